/*
 * Builds and runs the main window. The constructor creates the toolbar, the stacked page area with
 * an empty fallback page, and a one-panel status bar, then builds the pages and wires them. Load()
 * sizes and centres the window, opens the working copy and the three data controls, sets the
 * caption and status text, lays out the pages and shows the data page. TurnPg looks pages up in
 * pages_, keeps the calculation overlays on top and updates the status text and the progress panel
 * colour. QuitPro runs once: it emits Quitting, closes the data controls and then the working
 * copy, writes the copy back and emits Ended.
 */
#include "app/fMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>
#include <ctime>

#include "app/CalcController.h"
#include "app/PlanPages.h"
#include "app/panes/MainToolbar.h"
#include "app/storage/WorkFiles.h"
#include "printing/widgets/PanelPrintCommands.h"
#include "taskdata/DefaultTask.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {

fMain::fMain(ProgramPaths paths, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      paths_(std::move(paths)),
      prompts_(prompts),
      dbIni_(QStringLiteral("DbIni"), this),
      dbCL_(QStringLiteral("DbCL"), this),
      dbLj_(QStringLiteral("DbLj"), this) {
    setObjectName(QStringLiteral("fMain"));
    // A window of its own even when the splash window is its parent, without minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // toolbar_ and tbar_ are the same object: toolbar_ keeps the MainToolbar type for SetChecked
    // and KeyTriggered, and tbar_ serves Tbar().
    toolbar_ = new MainToolbar(this);
    tbar_ = toolbar_;
    tbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tbar_);

    pic00_ = new QStackedWidget(this);
    pic00_->setObjectName(QStringLiteral("Pic00"));
    // noPage_ is what TurnPg shows for a page number that has no entry in pages_, so an unknown
    // number never leaves an old page on screen.
    noPage_ = new QWidget(pic00_);
    pic00_->addWidget(noPage_);
    setCentralWidget(pic00_);

    smsg_ = new QStatusBar(this);
    smsg_->setObjectName(QStringLiteral("Smsg"));
    smsg_->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(smsg_);
    statusPanel_->setObjectName(QStringLiteral("SmsgPanel1"));
    smsg_->addWidget(statusPanel_, 1);
    setStatusBar(smsg_);

    // BuildPages must come first because ConnectPages connects to pedDg_, phelpS_ and
    // diagramPage_, which BuildPages creates.
    BuildPages();
    ConnectPages();
}

fMain::~fMain() {
    // Pages torn down by the widget base still send notices; this part is gone by then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

QString fMain::ApplicationTitle() {
    return QStringLiteral("mako68 板材下料优化");
}

QString fMain::StandardStatusText() {
    return QStringLiteral("选择或新建下料任务，编辑零件数据后按“方案处理”计算下料方案。");
}

void fMain::Load() {
    setFixedSize(kFormWidth, kFormHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the fixed-size window, e.g. an available area of 1920x1040 has centre (959,519)
        // and an 800x600 rect has centre (399,299), so the window moves to (560,220).
        move(screen->availableGeometry().center() - rect().center());
    }

    // Some windows pick at random (the tip of the day); every run starts them differently.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    OpenDataSources();

    // Needs orgName_, which OpenDataSources sets; the caption is a space, the title, ten spaces,
    // then "=== name ===".
    setWindowTitle(QLatin1Char(' ') + ApplicationTitle() + QString(10, u' ') +
                   QStringLiteral("=== ") + orgName_ + QStringLiteral(" ==="));
    ShowStatus(StandardStatusText());
    smsg_->raise();

    LayOutPages();
    // Runs after LayOutPages so that the data page has been started before it is shown.
    TurnPg(kDataPage);
}

void fMain::OpenDataSources() {
    // Without a working copy every source stays empty and the window still opens.
    (void)workDb_.Open(paths_.WorkPath);

    (void)OpenSettings(dbIni_, workDb_);
    // settings_ is filled before the toolbar check, the side pane and the org name read it.
    GetSysIni(dbIni_.Record(), settings_);
    toolbar_->SetChecked(QStringLiteral("SbYHGJ"), settings_.improve);
    ResetSidePane();
    orgName_ = OrgNameOf(settings_);

    (void)OpenPartsTable(dbLj_, workDb_, taskdb::kDefaultTask);
    (void)OpenCatalogue(dbCL_, workDb_);

    // Only when the working copy is open and ResetNonameTabDatas succeeds is dbLj_ reopened, so it
    // reads the table as that step left it.
    if (workDb_.IsOpen() && ResetNonameTabDatas(workDb_).ok()) (void)dbLj_.Reopen();
}

void fMain::QuitPro() {
    // Both closeEvent and the splash window can call this; the flag makes a second call return at
    // once.
    if (quit_) return;
    quit_ = true;
    // The data page lets go of its data before the controls close, and the working copy is closed
    // before SaveWorkCopy writes it back.
    pedDg_->FinishEditing();
    pedDg_->ReleaseData();
    emit Quitting();
    dbCL_.Close();
    dbLj_.Close();
    dbIni_.Close();
    workDb_.Close();
    (void)SaveWorkCopy(paths_);
    emit Ended();
}

void fMain::TurnPg(int page) {
    const auto it = pages_.find(page);
    // currentPage_ becomes -1 for a page number not in pages_, which selects no status text below.
    currentPage_ = it == pages_.end() ? -1 : page;
    pic00_->setCurrentWidget(it == pages_.end() ? noPage_ : it->second);
    // The page just shown was raised; the calculation's panel stays above every page.
    RaiseOverlays();
    switch (currentPage_) {
        case kDataPage:
            ShowStatus(QStringLiteral("在这里可以进行下料任务数据的编辑修改。"));
            break;
        case kPlanListPage:
            ShowStatus(kPlanListStatus);
            break;
        case kDiagramPage:
            ShowStatus(QStringLiteral("在这里可以进行下料方案图表的浏览和打印。"));
            // So that the page keys turn pages at once.
            it->second->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
    // Must follow the currentPage_ update, since the colour chosen depends on it.
    PaintPageColours();
}

void fMain::SetPage(int page, QWidget* widget) {
    // A different widget for a page already registered replaces the old one, which is taken out of
    // the stack and deleted later; registering the same widget again keeps it.
    if (const auto old = pages_.find(page); old != pages_.end() && old->second != widget) {
        pic00_->removeWidget(old->second);
        old->second->deleteLater();
    }
    pages_[page] = widget;
    // Guards against adding a widget to the stack twice.
    if (pic00_->indexOf(widget) < 0) pic00_->addWidget(widget);
}

void fMain::ShowStatus(const QString& text) {
    statusPanel_->setText(text);
}

QString fMain::StatusText() const {
    return statusPanel_->text();
}

void fMain::closeEvent(QCloseEvent* event) {
    QuitPro();
    event->accept();
}

void fMain::changeEvent(QEvent* event) {
    // Stay above the full-screen splash window behind it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) raise();
    QMainWindow::changeEvent(event);
}

}  // namespace mako68
