/*
 * Checks the five print buttons on the diagram page's info panel, and the parts-list print path
 * that writes to a PDF when no printer is installed. Before each test the fixture calculates the
 * default task, waits for it, and clicks through to the diagrams, so the buttons sit on a current
 * plan. Button looks up a push button by object name under infoPanel and gives null when there is
 * none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "../app_panes/MainWindowFixture.h"
#include "../printing/PdfPages.h"
#include "app/CalcController.h"
#include "presentation/DiagramPage.h"
#include "presentation/PlanListPage.h"
#include "printing/widgets/PrintOutput.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

struct MainWindowPrint : ::testing::Test {
    MainWindowPrint() {
        w.RunCommand(MainCommand::Calculate);
        w.Calc()->waitForFinished();
        QApplication::processEvents();
        w.PlanListArea()->panel()->goDiagramsButton()->click();
        QApplication::processEvents();
    }
    // The PDF asker is cleared because a test's asker captures that test's locals by reference.
    // Left set, it would outlive them.
    ~MainWindowPrint() override { SetPdfFileAsker({}); }

    QPushButton* Button(const char* name) {
        return w.PedPrn()->infoPanel()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    MainWindowFixture fixture;
    fMain& w = fixture.Window();
};

TEST_F(MainWindowPrint, TheDiagramPageCarriesTheFivePrintButtons) {
    // Each pair is an object name and its caption. All five buttons share one tooltip.
    const std::pair<const char*, const char*> buttons[] = {{"ComPALLG", "打印全套图纸"},
                                                           {"ComP1Page", "打印当前图页"},
                                                           {"ComPFAQD", "打印方案清单"},
                                                           {"ComPLJQD", "打印零件清单"},
                                                           {"ComPrintFM", "打印方案封面"}};
    for (const auto& [name, caption] : buttons) {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->toolTip(), QStringLiteral("打印前应在打印机设置的'属性'中设定纸张大小"));
        EXPECT_TRUE(button->isVisible());
        // The preview is on the right button: the status bar says so while the pointer is there.
        w.ShowStatus(QString());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        EXPECT_TRUE(w.StatusText().contains(QStringLiteral("预览"))) << name;
    }
    MainWindowFixture::Shot(&w, QStringLiteral("diagram-page-print-buttons"));
}

TEST_F(MainWindowPrint, ThePartsListAsksThenGoesToAPdfWhenThereIsNoPrinter) {
    // The PDF path is taken only without a printer, so the test cannot run on a machine that has
    // one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("零件清单.pdf"));
    int asked = 0;
    // The asker counts its calls and always answers with the temporary PDF path.
    SetPdfFileAsker([&](QWidget*, const QString&) {
        ++asked;
        return std::optional<QString>(pdf);
    });

    // Answered with Cancel, the click still shows the printing picture and the printing status,
    // but it never asks for a PDF file.
    fixture.Prompts().AnswerMessage(PromptAnswer::Cancel);
    Button("ComPLJQD")->click();
    EXPECT_TRUE(w.PedPrn()->printingPicture()->isVisible());
    EXPECT_EQ(w.StatusText(), QStringLiteral("正在打印 ......"));
    EXPECT_EQ(asked, 0);

    // Answered with Ok, the click asks for a file once and writes a one-page PDF. The second
    // recorded prompt is this click's question.
    fixture.Prompts().AnswerMessage(PromptAnswer::Ok);
    Button("ComPLJQD")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    ASSERT_EQ(fixture.Prompts().asked().size(), 2u);
    EXPECT_EQ(fixture.Prompts().asked()[1].text,
              QStringLiteral("  是否打印零件清单? \n准备好打印机，开始打印? "));
}

}  // namespace
}  // namespace mako68
