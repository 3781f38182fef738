/*
 * Tests PlanPages on its own, wired to a real PlanModel, PlanListPanel, DiagramPage and
 * CalcController. In place of the main window, PlanPagesHooks record each task load, page turn,
 * status line, progress panel state and adjust-window request. In these tests, turned reads 0, 1
 * and 2 as the data page, the plan list and the diagram page. The calculation given to the
 * controller wraps CalcPlan in a hold loop, so a test can abort a run at a moment it chooses,
 * whatever the machine's speed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>
#include <atomic>
#include <vector>

#include "app/PlanPages.h"
#include "core/NumberText.h"

namespace mako68 {
namespace {

// A task as the loader sees it: sheet 2440 x 1220, kerf 3, parts (length, width, quantity).
Task MakeTask(const std::vector<std::array<double, 3>>& parts) {
    // Each part gets 0 as its fourth field and an empty name.
    Task task;
    task.sheet = {"中纤板", 2440, 1220, 18, 3};
    for (const auto& p : parts) task.parts.push_back({p[0], p[1], p[2], 0.0, {}});
    return task;
}

// 64 kinds of pieces between 100 and 700 mm, 20 of each: a long search at level 10.
Task BigTask() {
    std::vector<std::array<double, 3>> parts;
    // Lengths run from 100 to 667 in steps of 9. Widths cycle from 80 to 140 in steps of 5,
    // repeating every 13 kinds. At 20 each that makes 1280 pieces.
    for (int i = 0; i < 64; ++i) parts.push_back({100.0 + 9 * i, 80.0 + 5 * (i % 13), 20});
    return MakeTask(parts);
}

struct PlanCommands : testing::Test {
    PlanCommands() {
        PlanPagesHooks hooks;
        // Each load reads the task member as it is at that moment, then loads and sorts it.
        // Reassigning task between commands therefore changes what the next calculation sees.
        hooks.loadTask = [this]() -> std::optional<LoadedTask> {
            ++loads;
            LoadedTask loaded = LoadTaskParts(task);
            SortTaskParts(loaded);
            return loaded;
        };
        hooks.params = [this] { return params; };
        hooks.turnPage = [this](int page) { turned.push_back(page); };
        hooks.status = [this](const QString& text) { status = text; };
        hooks.progressPanel = [this](bool shown) { progressShown = shown; };
        hooks.adjustWindow = [this] { ++adjustWindows; };
        pages = std::make_unique<PlanPages>(model, planList, diagrams, calc, std::move(hooks));
        QObject::connect(&calc, &CalcController::started, [this] { ++runs; });
        // Gives the diagram page a size before any plan is drawn on it.
        diagrams.layOut(800, 514);
    }

    // Lets the finished calculation publish its plan.
    void Finish() {
        calc.waitForFinished();
        QCoreApplication::processEvents();
    }

    Task task = MakeTask({{800, 600, 4}, {500, 400, 6}, {300, 200, 10}});
    CalcParams params{.level = 1};
    PlanModel model;
    PlanListPanel planList;
    DiagramPage diagrams;
    // When held, the calculation reports progress until QuitCal is pressed and only then runs,
    // so the abort is seen however fast the machine plans.
    std::atomic<bool> hold{false};
    // While held, this reports 50 % progress every 5 ms until aborted or for at most 20 s.
    // CalcPlan then receives the same control, so an abort raised during the hold reaches it too.
    CalcController calc{model, [this](PlanModel& m, const LoadedTask& t, const CalcParams& p,
                                      const CalcControl& c) {
                            const QDeadlineTimer limit(20000);
                            while (hold && !c.abort->load() && !limit.hasExpired()) {
                                c.progress(50.0f);
                                QThread::msleep(5);
                            }
                            return CalcPlan(m, t, p, c);
                        }};
    std::unique_ptr<PlanPages> pages;
    std::vector<int> turned;
    QString status;
    bool progressShown = false;
    int loads = 0;
    int runs = 0;
    int adjustWindows = 0;
};

TEST_F(PlanCommands, CalculateShowsThePlanListAndASecondClickComputesNothing) {
    // startCalc returns true when a worker starts. Until the worker finishes, the progress panel
    // is up, the status reads calculating, and the plan is stale.
    ASSERT_TRUE(pages->startCalc());
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(status, kCalculatingStatus);
    EXPECT_EQ(model.PlanValid, 0);
    Finish();

    EXPECT_EQ(model.PlanValid, -1);
    ASSERT_GT(model.PageCount, 0);
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(status, kPlanListStatus);
    // By the time the plan is published, the plan list has been turned to twice.
    EXPECT_EQ(turned, (std::vector<int>{1, 1}));
    const PlanListGrid& gf = *planList.grid();
    EXPECT_EQ(gf.rows(), model.PageCount + 4);
    // Three part kinds plus three further columns.
    EXPECT_EQ(gf.cols(), 3 + 3);
    EXPECT_EQ(gf.text(model.PageCount + 1, 0), QStringLiteral(" 合计"));
    EXPECT_EQ(gf.text(model.PageCount + 2, 0), QStringLiteral(" 需求"));
    // The demand row shows the quantity 4, padded to four characters, in column 3.
    EXPECT_EQ(gf.text(model.PageCount + 2, 3), QStringLiteral("   4"));
    EXPECT_EQ(diagrams.label("GjY")->text(), QStringLiteral("共 %1 页").arg(model.PageCount));

    turned.clear();
    // On a current plan startCalc returns false and starts no worker. The task is still loaded
    // again, and the plan list is turned to once.
    EXPECT_FALSE(pages->startCalc());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loads, 2);  // the task is still read and repaired
    EXPECT_EQ(turned, (std::vector<int>{1}));
}

TEST_F(PlanCommands, AOnePagePlanShowsItsOwnFiguresNotThoseOfThePlanBefore) {
    // A multi-page plan comes first, so the labels hold figures that the one-page plan must
    // replace.
    task = MakeTask({{2000, 1000, 3}, {1500, 700, 2}, {600, 400, 7}});
    pages->Calculate();
    Finish();
    ASSERT_GT(model.PageCount, 1);
    const QString before = diagrams.label("LabZLyL")->text();

    task = MakeTask({{2000, 1000, 1}});  // one sheet
    // Marks the plan stale so that Calculate runs on the new one-sheet task.
    pages->InvalidatePlan();
    pages->Calculate();
    Finish();
    ASSERT_EQ(model.PageCount, 1);
    ASSERT_EQ(model.TotalSheets, 1);
    // Utilisation is taken from page 1's waste (PageWaste is indexed from 1), over the sheet area,
    // formatted with 2 decimals.
    const QString util = QString::fromStdString(FormatPercent(
        (model.SheetArea - model.PageWaste[1]) / static_cast<double>(model.SheetArea), 2));
    EXPECT_EQ(planList.overallUtilLabel()->text(), util);
    EXPECT_EQ(diagrams.label("LabZLyL")->text(), util);
    EXPECT_NE(diagrams.label("LabZLyL")->text(), before);
    EXPECT_EQ(diagrams.label("LabCLzKs")->text(), QStringLiteral("1"));
}

TEST_F(PlanCommands, ShowDiagramsCalculatesFirstOnlyWhenThePlanIsStale) {
    pages->ShowDiagrams();
    Finish();
    EXPECT_EQ(runs, 1);
    // The plan list is turned to twice by the calculation, then the diagram page is shown.
    EXPECT_EQ(turned, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(diagrams.box()->page(), 1);
    EXPECT_FALSE(diagrams.box()->diagram().cells.empty());

    // Browse on, then ask again: page 1 is drawn and the captions say so; nothing recalculates.
    diagrams.nextPage();
    turned.clear();
    pages->ShowDiagrams();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(turned, (std::vector<int>{2}));
    EXPECT_EQ(diagrams.box()->page(), 1);
    EXPECT_EQ(diagrams.currentPage(), 1);
    EXPECT_EQ(diagrams.label("Pages")->text(), QStringLiteral("第 1 页"));

    // A change of the task makes the next command calculate again.
    pages->InvalidatePlan();
    turned.clear();
    pages->ShowPlanList();
    Finish();
    EXPECT_EQ(runs, 2);
    // After the change, ShowPlanList recalculates and turns to the plan list three times.
    EXPECT_EQ(turned, (std::vector<int>{1, 1, 1}));
}

TEST_F(PlanCommands, AdjustPlanOpensTheWindowOnACurrentPlan) {
    // On a stale plan AdjustPlan starts the calculation and opens the window only once the plan
    // has arrived.
    pages->AdjustPlan();
    EXPECT_EQ(adjustWindows, 0);  // not before the plan is there
    Finish();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(adjustWindows, 1);
    // On a current plan the window opens at once, without a new run.
    pages->AdjustPlan();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(adjustWindows, 2);

    // Aborted on the way: the window does not open.
    pages->InvalidatePlan();
    // The hold keeps the run going until quitCalc, so the abort always lands while the worker is
    // running.
    hold = true;
    task = BigTask();
    params = {.level = 10, .deepSearch = true};
    pages->AdjustPlan();
    pages->quitCalc();
    Finish();
    hold = false;
    EXPECT_EQ(adjustWindows, 2);
}

TEST_F(PlanCommands, NoPartsNoCalculation) {
    // With no parts, no worker starts and no page is turned. The status says there are no parts.
    task = MakeTask({});
    EXPECT_FALSE(pages->startCalc());
    pages->ShowDiagrams();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(turned.empty());
    EXPECT_EQ(model.PlanValid, 0);
    EXPECT_EQ(status, kNoPartsStatus);
}

TEST_F(PlanCommands, AbortLeavesThePlanStaleOnTheDataPage) {
    hold = true;
    task = BigTask();
    params = {.level = 10, .deepSearch = true};
    pages->ShowDiagrams();
    ASSERT_TRUE(calc.running());
    // The window's own events go on meanwhile: Timer1 ticks and the bar shows the progress.
    QDeadlineTimer deadline(20000);
    // Waits, for at most 20 s, until the timer has raised the sign of life twice while the worker
    // runs. This shows the event loop is not blocked during the calculation.
    while (calc.signOfLife() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_GE(calc.signOfLife(), 2);
    ASSERT_TRUE(calc.running());
    pages->quitCalc();
    hold = false;
    // quitCalc hides the progress panel and turns to the data page at once, before the worker
    // ends.
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(turned.back(), 0);
    Finish();
    EXPECT_FALSE(calc.running());
    EXPECT_EQ(model.PlanValid, 0);
    EXPECT_EQ(turned, (std::vector<int>{1, 0}));  // the diagrams are not shown after an abort
    EXPECT_EQ(status, kAbortedStatus);
    // After an abort the overall utilisation label is hidden.
    EXPECT_TRUE(planList.overallUtilLabel()->isHidden());

    // The next command calculates again.
    task = MakeTask({{800, 600, 4}});
    params = {.level = 1};
    pages->ShowPlanList();
    Finish();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(model.PlanValid, -1);
}

TEST_F(PlanCommands, AChangeDuringTheCalculationLeavesThePlanStale) {
    ASSERT_TRUE(pages->startCalc());
    // The plan is marked stale while the worker runs. The finished plan is still stored, with
    // pages, but it stays stale.
    pages->InvalidatePlan();
    Finish();
    EXPECT_GT(model.PageCount, 0);
    EXPECT_EQ(model.PlanValid, 0);
}

// CalcController on its own: the timer runs at 300 ms while a calculation is active and stops
// after the worker ends.
TEST(CalcController, TimerShowsProgressAndSignOfLife) {
    PlanModel model;
    CalcController calc(model);
    std::vector<float> shown;
    std::vector<int> life;
    QObject::connect(&calc, &CalcController::progressShown, [&](float p) { shown.push_back(p); });
    QObject::connect(&calc, &CalcController::signOfLifeChanged, [&](int v) { life.push_back(v); });
    EXPECT_EQ(calc.timer()->interval(), 300);
    LoadedTask task = LoadTaskParts(BigTask());
    SortTaskParts(task);
    ASSERT_TRUE(calc.start(task, {.level = 3}));
    EXPECT_TRUE(calc.timer()->isActive());
    // The timeout signal is fired 101 times by hand. The sign of life counts modulo 100, so the
    // last value is 101 % 100 = 1.
    for (int i = 0; i < 101; ++i) QMetaObject::invokeMethod(calc.timer(), "timeout");
    EXPECT_EQ(life.back(), 101 % 100);  // modulo 100
    calc.abort();
    calc.waitForFinished();
    EXPECT_FALSE(calc.timer()->isActive());
    ASSERT_FALSE(shown.empty());
    // Progress starts at 1 or more and never falls.
    EXPECT_GE(shown.front(), 1.0f);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

}  // namespace
}  // namespace mako68
