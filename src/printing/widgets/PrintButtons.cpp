/*
 * Builds the diagram page's print buttons from a table of five definitions. Each definition pairs
 * a PanelPrintCommands member with the documents that its preview and PDF hold. A left click calls
 * the member through its pointer; a right click opens a menu that calls Preview or SavePdf with a
 * copied document list. One HoverHint, parented to the page, watches every button and sends the
 * hint text to the page's status signal. The lambdas hold `commands` by reference, so it has to
 * outlive the buttons.
 */
#include "printing/widgets/PrintButtons.h"

#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "presentation/DiagramPage.h"
#include "printing/widgets/PanelPrintCommands.h"

namespace mako68 {
namespace {

// One row of the button table: the object name, the caption, the member a click runs, and what the
// right-click preview and PDF hold.
struct ButtonDefinition {
    const char* name;
    QString caption;
    void (PanelPrintCommands::*print)();
    std::vector<PrintedDocument> documents;  // what the preview and the PDF hold
    bool currentPageOnly;
};

const QString kHint = QStringLiteral("单击打印；右键单击可以预览或保存为 PDF 文件");

// Tells in the status bar, while the pointer is on a print button, where its preview is.
class HoverHint : public QObject {
public:
    // Parented to the page so Qt deletes it with the page; this is why holding the page by
    // reference is enough.
    explicit HoverHint(DiagramPage& page) : QObject(&page), page_(page) {}

protected:
    // Only Enter sends the hint; nothing here clears it on Leave. The base filter's result is
    // returned, so the event is not consumed and the button still receives it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) emit page_.statusTextRequested(kHint);
        return QObject::eventFilter(watched, event);
    }

private:
    DiagramPage& page_;
};

}  // namespace

void AddPrintButtons(DiagramPage& page, PanelPrintCommands& commands) {
    // Only the current-page row sets currentPageOnly, so its preview and PDF hold just the shown
    // page of PlanPages; the full-set row takes its list from FullPrintSet().
    const ButtonDefinition buttons[] = {
        {"ComPALLG", QStringLiteral("打印全套图纸"), &PanelPrintCommands::PrintFullSet,
         FullPrintSet(), false},
        {"ComP1Page",
         QStringLiteral("打印当前图页"),
         &PanelPrintCommands::PrintCurrentPage,
         {PrintedDocument::PlanPages},
         true},
        {"ComPFAQD",
         QStringLiteral("打印方案清单"),
         &PanelPrintCommands::PrintPlanList,
         {PrintedDocument::PlanList},
         false},
        {"ComPLJQD",
         QStringLiteral("打印零件清单"),
         &PanelPrintCommands::PrintPartsList,
         {PrintedDocument::PartsList},
         false},
        {"ComPrintFM",
         QStringLiteral("打印方案封面"),
         &PanelPrintCommands::PrintCover,
         {PrintedDocument::Cover},
         false},
    };
    QWidget* bar = page.infoPanel();
    // A single filter object is shared by all five buttons.
    auto* hint = new HoverHint(page);
    for (const ButtonDefinition& def : buttons) {
        auto* button = new QPushButton(def.caption, bar);
        button->setObjectName(QString::fromLatin1(def.name));
        button->setToolTip(QStringLiteral("打印前应在打印机设置的'属性'中设定纸张大小"));
        // CustomContextMenu makes a right click emit customContextMenuRequested, which the second
        // connection below turns into the preview/PDF menu.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        button->installEventFilter(hint);
        page.printButtonBar()->addWidget(button);
        // The member pointer and fields are copied out of `def` because `buttons` is a local array
        // that is gone by the time any click arrives.
        const auto print = def.print;
        // The button is the context object, so the connection ends when the button is deleted.
        QObject::connect(button, &QPushButton::clicked, button,
                         [&commands, print] { (commands.*print)(); });
        const std::vector<PrintedDocument> documents = def.documents;
        const bool currentPageOnly = def.currentPageOnly;
        QObject::connect(button, &QWidget::customContextMenuRequested, button,
                         [button, &commands, documents, currentPageOnly](const QPoint& at) {
                             QMenu menu(button);
                             QAction* preview = menu.addAction(QStringLiteral("打印预览..."));
                             QAction* pdf = menu.addAction(QStringLiteral("保存为 PDF 文件..."));
                             // `at` is in button coordinates and exec needs global ones; exec
                             // returns null when the menu is closed without a choice, and then
                             // neither branch runs.
                             const QAction* chosen = menu.exec(button->mapToGlobal(at));
                             if (chosen == preview) commands.Preview(documents, currentPageOnly);
                             if (chosen == pdf) commands.SavePdf(documents, currentPageOnly);
                         });
    }
}

}  // namespace mako68
