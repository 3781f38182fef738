/*
 * Opens the adjustment window from the main window and checks how its result flows back into the
 * plan. Confirming replaces the plan's pages, which the list and the diagrams then show, and a
 * fresh calculation restores the computed pages. Cancel, the close box and a calculation started
 * under the open window all leave the plan as it was. Pages reduces a plan to its page codes and
 * sheet counts for comparison.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "../app_panes/MainWindowFixture.h"
#include "adjust/windows/PageCanvas.h"
#include "adjust/windows/frmManD.h"
#include "app/CalcController.h"
#include "presentation/DiagramPage.h"
#include "presentation/PlanListPage.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

struct Pages {
    std::vector<std::string> code;
    std::vector<std::int32_t> sheets;
    friend bool operator==(const Pages&, const Pages&) = default;
};

// Copies the 1-based PageCode and PageSheets into vectors so two plans compare by value with the
// defaulted equality.
Pages PagesOf(const PlanModel& m) {
    Pages p;
    for (int i = 1; i <= m.PageCount; ++i) {
        p.code.push_back(m.PageCode[i]);
        p.sheets.push_back(m.PageSheets[i]);
    }
    return p;
}

// Open runs the adjust command, waits for the calculation it starts, and returns the window it
// opened, or null if none was made.
struct MainWindowAdjust : ::testing::Test {
    // Opens the adjustment on the default task, calculating first.
    frmManD* Open() {
        w.RunCommand(MainCommand::AdjustPlan);
        w.Calc()->waitForFinished();
        QApplication::processEvents();
        auto* window = w.findChild<frmManD*>();
        if (window) QApplication::setActiveWindow(window);
        return window;
    }

    MainWindowFixture fixture;
    fMain& w = fixture.Window();
};

TEST_F(MainWindowAdjust, ConfirmWritesTheAdjustedPlanIntoTheListAndTheDiagrams) {
    frmManD* adjust = Open();
    ASSERT_NE(adjust, nullptr);
    const Pages computed = PagesOf(w.Plan());
    ASSERT_GT(computed.code.size(), 1u);
    const int pages = w.Plan().PageCount;

    // Grow the first block until it collides or can grow no more, look, and take it back.
    AdjustSession& s = adjust->session();
    adjust->PT()->setFocus();
    // Down keys grow the selected block until a conflict appears or twelve presses pass; undoing
    // all of them must give back the loaded copy exactly.
    for (int i = 0; i < 12 && !s.HasConflict(); ++i) {
        QTest::keyClick(adjust->PT(), Qt::Key_Down);
    }
    MainWindowFixture::Shot(adjust, QStringLiteral("adjust-default-task"));
    while (s.CanUndo()) QTest::keyClick(adjust, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.copy(), s.loaded());

    adjust->control<QScrollBar>("YlksDecAdd")->setValue(0);  // page 1 goes on confirm
    adjust->control<QPushButton>("CommQuit")->click();
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<frmManD*>(), nullptr);
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    // Page 1 had zero sheets and was dropped, so every view counts one page fewer.
    EXPECT_EQ(w.Plan().PageCount, pages - 1);
    EXPECT_EQ(w.PedPrn()->label("GjY")->text(), QStringLiteral("共 %1 页").arg(pages - 1));
    EXPECT_EQ(w.PlanListArea()->panel()->grid()->rows(), pages - 1 + 4);

    // The adjusted plan is what the diagrams show; a new calculation gives the computed one.
    w.RunCommand(MainCommand::ShowDiagrams);
    EXPECT_EQ(w.CurrentPage(), kDiagramPage);
    EXPECT_EQ(w.PedPrn()->box()->page(), 1);
    // Marking the plan stale makes Calculate compute again; the fresh pages equal those captured
    // before adjusting.
    w.MarkPlanStale();
    w.RunCommand(MainCommand::Calculate);
    w.Calc()->waitForFinished();
    QApplication::processEvents();
    EXPECT_EQ(PagesOf(w.Plan()), computed);
}

TEST_F(MainWindowAdjust, CancelAndTheCloseBoxKeepThePlan) {
    frmManD* adjust = Open();
    ASSERT_NE(adjust, nullptr);
    const Pages computed = PagesOf(w.Plan());
    // A change made through the session before cancelling must not reach the plan.
    adjust->session().SetSheets(0);
    adjust->control<QPushButton>("CommESC")->click();
    QApplication::processEvents();
    EXPECT_EQ(PagesOf(w.Plan()), computed);
    EXPECT_EQ(w.CurrentPage(), kDataPage);

    adjust = Open();
    ASSERT_NE(adjust, nullptr);
    adjust->session().SetSheets(0);
    adjust->close();
    QApplication::processEvents();
    EXPECT_EQ(PagesOf(w.Plan()), computed);
    EXPECT_EQ(w.CurrentPage(), kDataPage);

    // A calculation started under an open adjustment closes it unwritten.
    adjust = Open();
    ASSERT_NE(adjust, nullptr);
    // The recalculation replaces the plan under the open adjustment, and the window is closed
    // without confirm writing anything.
    w.MarkPlanStale();
    w.RunCommand(MainCommand::Calculate);
    w.Calc()->waitForFinished();
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<frmManD*>(), nullptr);
}

}  // namespace
}  // namespace mako68
