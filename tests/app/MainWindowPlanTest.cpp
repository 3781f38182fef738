/*
 * Drives the main window's plan commands through MainWindowFixture: calculating, the plan list
 * grid, walking the diagram pages, the improve setting, stopping with QuitCal, and repainting. The
 * fixture counts each CalcController::started emission in runs, so a test can tell a real
 * calculation from a command that reuses a current plan. Finish waits for the worker and then
 * processes events, because the finished plan reaches the pages through the event loop. Page
 * processes events before grabbing Pic00, so pending repaints are in the image.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "../app_panes/MainWindowFixture.h"
#include "app/CalcController.h"
#include "app/PlanPages.h"
#include "app/panes/MainToolbar.h"
#include "app/panes/ProgressPanel.h"
#include "presentation/DiagramPage.h"
#include "presentation/GradientPainters.h"
#include "presentation/PlanListPage.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

struct MainWindowPlan : ::testing::Test {
    MainWindowPlan() {
        // Connected in the constructor so every calculation in the test is counted, including one
        // started by the test's first command.
        QObject::connect(w.Calc(), &CalcController::started, [this] { ++runs; });
    }
    void Finish() {
        w.Calc()->waitForFinished();
        QApplication::processEvents();
    }
    QImage Page() {
        QApplication::processEvents();
        return w.Pic00()->grab().toImage();
    }

    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    int runs = 0;
};

TEST_F(MainWindowPlan, CalculateListsTheDefaultTaskAndTheDiagramsWalkEveryPage) {
    // The command is looked up by the object name "Label1". Pmsg and QuitCal are checked before
    // Finish because they are visible only while the worker runs.
    w.RunCommand(CommandOf(QStringLiteral("Label1")));  // "方案"
    EXPECT_TRUE(w.Pmsg()->isVisible());
    EXPECT_TRUE(w.QuitCal()->isVisible());
    Finish();
    const PlanModel& plan = w.Plan();
    // In these tests PlanValid is -1 for a current plan and 0 for a stale or aborted one.
    ASSERT_EQ(plan.PlanValid, -1);
    ASSERT_GT(plan.PageCount, 1);
    EXPECT_EQ(w.CurrentPage(), kPlanListPage);
    EXPECT_TRUE(w.PedGf()->isVisible());
    EXPECT_FALSE(w.Pmsg()->isVisible());
    EXPECT_EQ(w.StatusText(), kPlanListStatus);
    const PlanListGrid& gf = *w.PlanListArea()->panel()->grid();
    // The grid has PageCount + 4 rows and PartKinds + 3 columns. For example, with 5 pages and 3
    // kinds it is 9 by 6, and the " 合计" label is in column 0 of row 6.
    EXPECT_EQ(gf.rows(), plan.PageCount + 4);
    EXPECT_EQ(gf.cols(), plan.PartKinds + 3);
    EXPECT_EQ(gf.text(plan.PageCount + 1, 0), QStringLiteral(" 合计"));
    MainWindowFixture::Shot(&w, QStringLiteral("plan-list"));

    // Calculating again without a change computes nothing.
    w.RunCommand(MainCommand::Calculate);
    // The plan is still current, so no worker starts and runs stays at 1.
    EXPECT_FALSE(w.Calc()->running());
    EXPECT_EQ(runs, 1);

    w.PlanListArea()->panel()->goDiagramsButton()->click();
    DiagramPage& prn = *w.PedPrn();
    EXPECT_EQ(w.CurrentPage(), kDiagramPage);
    EXPECT_EQ(prn.box()->page(), 1);
    EXPECT_EQ(prn.label("GjY")->text(), QStringLiteral("共 %1 页").arg(plan.PageCount));
    MainWindowFixture::Shot(&w, QStringLiteral("diagram-page-1"));
    // This loop runs PageCount times from page 1, which takes it one step past the last page to
    // check that nextPage wraps round. With 3 pages the expected pages are 2, 3, 1.
    for (int i = 2; i <= plan.PageCount + 1; ++i) {
        prn.nextPage();
        EXPECT_EQ(prn.box()->page(), (i - 1) % plan.PageCount + 1);
    }
    // Browsing the diagrams never starts a calculation.
    EXPECT_EQ(runs, 1);

    // A click on the diagram box leads back to the plan list.
    emit prn.box()->clicked();
    EXPECT_EQ(w.CurrentPage(), kPlanListPage);
}

TEST_F(MainWindowPlan, TheImproveSettingRunsTheImprovementAfterTheCalculation) {
    w.RunCommand(MainCommand::Calculate);
    Finish();
    const std::int32_t calculated = w.Plan().TotalSheets;
    auto* toolbar = static_cast<MainToolbar*>(w.Tbar());
    QAction* entry = toolbar->Button(QStringLiteral("BarFACL"))->menu()->actions().value(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("优化改进"));
    EXPECT_FALSE(entry->isChecked());

    // Triggering the first entry of the BarFACL menu toggles Settings().improve. It also marks the
    // plan stale, so the next Calculate runs again instead of reusing the plan.
    entry->trigger();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(w.Settings().improve);
    EXPECT_EQ(w.Plan().PlanValid, 0);  // a calculation parameter changed
    w.RunCommand(MainCommand::Calculate);
    Finish();
    ASSERT_EQ(w.Plan().PlanValid, -1);
    // The improved plan may not use more sheets than the plain calculation did.
    EXPECT_LE(w.Plan().TotalSheets, calculated);
    // Status text starting with "优化改进" tells the improvement run apart from a plain calculation.
    EXPECT_TRUE(w.StatusText().startsWith(QStringLiteral("优化改进")));
    MainWindowFixture::Shot(&w, QStringLiteral("plan-list-improved"));

    entry->trigger();
    EXPECT_FALSE(w.Settings().improve);
}

TEST_F(MainWindowPlan, QuitCalStopsTheCalculationOnTheDataPage) {
    // On a stale plan ShowDiagrams starts the calculation at once, so the worker is already
    // running when this returns.
    w.RunCommand(MainCommand::ShowDiagrams);
    ASSERT_TRUE(w.Calc()->running());
    // The progress panel and its stop button lie above the page just turned to.
    for (QWidget* overlay : {static_cast<QWidget*>(w.Pmsg()), static_cast<QWidget*>(w.QuitCal())}) {
        // childAt at the overlay's centre has to hit the overlay itself or one of its children;
        // otherwise the turned-to page is drawn over it.
        const QWidget* top = w.Pic00()->childAt(overlay->geometry().center());
        EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top))
            << overlay->objectName().toStdString();
    }
    MainWindowFixture::Shot(&w, QStringLiteral("calculating"));
    // QuitCal switches to the data page and hides the progress panel immediately, before the
    // worker has finished.
    w.QuitCal()->click();
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    EXPECT_FALSE(w.Pmsg()->isVisible());
    Finish();
    // After the aborted worker ends, the plan stays stale and the window stays on the data page.
    EXPECT_EQ(w.Plan().PlanValid, 0);
    EXPECT_EQ(w.CurrentPage(), kDataPage);

    // The next command that shows the plan calculates.
    w.RunCommand(MainCommand::ShowPlanList);
    Finish();
    // The second run is the one started by ShowPlanList.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(w.Plan().PlanValid, -1);
    EXPECT_EQ(w.CurrentPage(), kPlanListPage);
}

// Each page is grabbed twice in a row, and again after a detour to (page + 1) % 3. All grabs must
// match pixel for pixel.
TEST_F(MainWindowPlan, PagesRepaintTheSameFramesEveryTime) {
    w.RunCommand(MainCommand::ShowDiagrams);
    Finish();
    for (const int page : {kDataPage, kPlanListPage, kDiagramPage}) {
        SCOPED_TRACE(page);
        w.TurnPg(page);
        const QImage first = Page();
        w.TurnPg(page);
        EXPECT_EQ(Page(), first);
        w.TurnPg((page + 1) % 3);
        w.TurnPg(page);
        EXPECT_EQ(Page(), first);
    }

    // The list panel: framed on its page from colour B at its edge to A eight pixels out, and
    // wearing the frame's panel colour.
    w.TurnPg(kPlanListPage);
    const QImage list = Page();
    const QRect panel = w.PedGf()->geometry();
    // The top contents margin of Pic00 is added so that the panel's vertical centre lands at the
    // right row of the grabbed image.
    const int y = panel.center().y() + w.Pic00()->contentsMargins().top();
    const GradientRings rings = FrameGradientRings(kDefaultFrameColorA, kDefaultFrameColorB);
    // Ring i is compared with the pixel i to the left of the panel edge, for i from 1 to
    // kGradientRings - 1. Ring 0 is not checked.
    for (int i = 1; i < kGradientRings; ++i) {
        EXPECT_EQ(ToWinColor(list.pixelColor(panel.left() - i, y)), rings.ring[i]) << i;
    }
    // Four pixels inside the panel edge must already show the frame's panel colour.
    EXPECT_EQ(ToWinColor(list.pixelColor(panel.left() + 4, y)), rings.panelColor);
}

}  // namespace
}  // namespace mako68
