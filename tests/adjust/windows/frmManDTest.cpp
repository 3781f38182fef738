/*
 * Drives the adjustment window with real mouse and key events on its canvas. It checks the labels
 * and grid it shows, selecting, dragging and banding blocks, key edits, page turns held by a
 * conflict, the sheet bar and the reference page window, and the confirm, cancel and close paths.
 * The AdjustWindow fixture builds a two-page plan, opens the window through a scripted host, and
 * records what the host is told.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "../AdjustFixtures.h"
#include "WindowFixtures.h"
#include "adjust/AdjustTexts.h"
#include "adjust/windows/PageCanvas.h"
#include "adjust/windows/frmCKFA.h"
#include "adjust/windows/frmManD.h"

namespace mako68 {
namespace {

using test::AdjustPlanOf;

using test::Shot;

// Each test gets a fresh window. The host callbacks count into the fixture's fields, so tests read
// confirm, cancel and close results from there.
struct AdjustWindow : ::testing::Test {
    // A small sheet, 100 x 60 mm, so that one millimetre spans several pixels. Kind 1 is
    // 20 x 10: A at the origin, B at (50, 30). Page 2 holds one piece of kind 2.
    explicit AdjustWindow(
        PlanModel p = AdjustPlanOf(100, 60, {{20, 10, 40}, {30, 20, 4, 1}},
                                   {{{{1, 'X', 1, 1, 0, 0}, {1, 'X', 1, 1, 50, 30}}, 2},
                                    {{{2, 'X', 1, 1, 0, 0}}, 1}}))
        : plan(std::move(p)) {
        // Prompts answer from the scripted queue; a test queues an answer with AnswerMessage
        // before the action that asks.
        AdjustHost host = test::TestHost(prompts, QStringLiteral("100"), QStringLiteral("60"));
        host.utilisation = QStringLiteral("88.00%");
        host.confirm = [this](const WorkingCopy& copy) { confirmed.push_back(copy); };
        host.cancel = [this] { ++cancelled; };
        host.closed = [this] { ++closed; };
        w = new frmManD(plan, host);
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // When the window deletes itself on close, the QPointer reads null and deleting null does
    // nothing.
    ~AdjustWindow() override { delete w.data(); }

    // Converts sheet millimetres to canvas pixels, so tests state positions on the sheet.
    QPoint At(double x, double y) const { return w->PT()->toCanvas({x, y}).toPoint(); }
    void Drag(QPointF from, QPointF to) {
        QTest::mousePress(w->PT(), Qt::LeftButton, {}, At(from.x(), from.y()));
        QTest::mouseMove(w->PT(), At(to.x(), to.y()));
        QTest::mouseRelease(w->PT(), Qt::LeftButton, {}, At(to.x(), to.y()));
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(w->PT(), static_cast<Qt::Key>(key), mods);
    }
    QString Text(const char* name) const { return w->control<QLabel>(name)->text(); }
    QString LastAsked() const {
        return prompts.asked().empty() ? QString() : prompts.asked().back().text;
    }

    PlanModel plan;
    ScriptedPrompts prompts;
    QPointer<frmManD> w;
    std::vector<WorkingCopy> confirmed;
    int cancelled = 0;
    int closed = 0;
};

TEST_F(AdjustWindow, ShowsTheFirstPageItsFiguresAndTheGrid) {
    EXPECT_EQ(w->size(), QSize(794, 568));
    EXPECT_EQ(Text("ZYS"), QStringLiteral("共 2 页"));
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 1 页"));
    EXPECT_EQ(Text("YlKs"), QStringLiteral("2"));
    EXPECT_EQ(Text("Zqks"), QStringLiteral("2"));
    EXPECT_EQ(Text("LabCLLW"), QStringLiteral("100×60"));
    EXPECT_EQ(Text("YLzSL"), QStringLiteral("3"));
    EXPECT_EQ(Text("ClLyl"), QStringLiteral("88.00%"));  // the plan's, until a page is drawn
    // Two pieces of kind 1 on each of 2 sheets plus 1 of kind 2 make 5 of the 44 wanted, 11.4%,
    // shown as a whole percent.
    EXPECT_EQ(Text("Ywc"), QStringLiteral("11%"));  // 4 + 1 of 44
    const QTableWidget* glj = w->control<QTableWidget>("GLJ");
    EXPECT_EQ(glj->item(0, 4)->text(), QStringLiteral(" 4*"));
    EXPECT_EQ(glj->item(1, 5)->text(), QStringLiteral("定向"));
    EXPECT_EQ(w->control<QPushButton>("CommQuit")->toolTip(), QStringLiteral("确定调整结果并返回"));
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("方案调整       === 车间 ===")));
}

// A 10 mm drag only selects B and leaves nothing to undo; the 11 mm drag moves it.
TEST_F(AdjustWindow, TenMillimetresSelectElevenDragAndTheDropSnaps) {
    Drag({60, 35}, {70, 35});
    EXPECT_EQ(w->session().view().block, 2);
    EXPECT_EQ(Text("DqQK"), QStringLiteral("2"));
    EXPECT_EQ(Text("Qx0"), QStringLiteral("50"));
    EXPECT_FALSE(w->session().CanUndo());

    // The outline at (61, 30) snaps to A's top-right corner.
    Drag({60, 35}, {71, 35});
    // B's outline at (61, 30) lies about 50 mm from A's top-right corner (20, 0).
    EXPECT_EQ(w->session().Blocks()[1], (Block{1, 'X', 1, 1, 20, 0}));
    EXPECT_EQ(Text("Qx0"), QStringLiteral("20"));
    Shot(w, QStringLiteral("adjust-selected"));
    // Ctrl+Z and Ctrl+Y undo and redo through the canvas, and the block fields follow.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->session().Blocks()[1], (Block{1, 'X', 1, 1, 50, 30}));
    EXPECT_EQ(Text("Qx0"), QStringLiteral("50"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->session().Blocks()[1].x, 20);

    // A band drawn up and to the left shows its size, then snaps to the corner (70, 30).
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The band runs from (95, 55) up-left to (75, 40), 20 x 15 mm. Its corner at (75, 40) lies
    // 11.2 mm from B's top-right (70, 30) and 25 mm from B's bottom-left (50, 40).
    QTest::mousePress(w->PT(), Qt::LeftButton, {}, At(95, 55));
    QTest::mouseMove(w->PT(), At(75, 40));
    EXPECT_EQ(Text("Qx"), QStringLiteral("20"));
    EXPECT_EQ(Text("Qy"), QStringLiteral("15"));
    QTest::mouseRelease(w->PT(), Qt::LeftButton, {}, At(75, 40));
    EXPECT_EQ(w->session().Blocks().back(), (Block{1, 'X', 1, 1, 70, 30}));
    EXPECT_EQ(Text("Zqks"), QStringLiteral("3"));
}

// The click without movement selects A. Two Right keys make 3 columns, so A's pieces become 3 a
// sheet on 2 sheets, plus B's 2: the " 8*" count.
TEST_F(AdjustWindow, KeysEditAndTurnPagesAndAConflictHoldsThePage) {
    Drag({10, 5}, {10, 5});  // select A
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(w->session().Blocks()[0].nx, 3);
    EXPECT_EQ(Text("QnX"), QStringLiteral("3"));
    EXPECT_EQ(w->control<QTableWidget>("GLJ")->item(0, 4)->text(), QStringLiteral(" 8*"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // At 60 x 40 A overlaps B at (50, 30) by 10 mm both ways.
    Key(Qt::Key_Down);  // A reaches 60 x 40 over B: a conflict
    ASSERT_TRUE(w->session().HasConflict());
    Shot(w, QStringLiteral("adjust-conflict"));
    // With a conflict the page cannot be left: the prompt appears and the page number stays at 1.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(LastAsked(), QString::fromStdString(adjust_text::kConflict));
    EXPECT_EQ(prompts.asked().back().title, QStringLiteral("操作提示"));
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 1 页"));
    w->control<QScrollBar>("HDjY")->setValue(2);  // springs back
    EXPECT_EQ(w->control<QScrollBar>("HDjY")->value(), 1);
    Key(Qt::Key_End);
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 2 页"));
    // Page 2 holds one 30 x 20 piece on a 100 x 60 sheet: 600 of 6000 mm², 10.0%.
    EXPECT_EQ(Text("ClLyl"), QStringLiteral("10.0%"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_FALSE(w->session().HasConflict());
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 2 页"));
    // With no answer queued the prompt gives No, so the page stays; the queued Yes lets the second
    // Delete remove it.
    Key(Qt::Key_Delete);  // the page's only block: asked, answered No
    EXPECT_EQ(LastAsked(), QStringLiteral("删除当前方案的第2页?"));
    EXPECT_EQ(w->session().copy().pageCount, 2);
    prompts.AnswerMessage(PromptAnswer::Yes);
    Key(Qt::Key_Delete);
    EXPECT_EQ(w->session().copy().pageCount, 1);
    // Insert adds a page after the last and turns to it.
    Key(Qt::Key_Insert);
    EXPECT_EQ(w->session().copy().pageCount, 2);
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 2 页"));
}

// The sheet bar is clamped to what the demand allows. The reference window lists the plan's pages,
// and confirming it appends the chosen page with 0 sheets as one undoable step.
TEST_F(AdjustWindow, TheSheetBarAndTheReferencePage) {
    auto* sheets = w->control<QScrollBar>("YlksDecAdd");
    sheets->setValue(30);  // 2 a sheet on 2 sheets, 40 wanted: 20 at most
    EXPECT_EQ(Text("YlKs"), QStringLiteral("20"));
    EXPECT_EQ(sheets->value(), 20);

    w->control<QPushButton>("GetCKY")->click();
    frmCKFA* ckfa = w->referenceWindow();
    ASSERT_NE(ckfa, nullptr);
    EXPECT_EQ(ckfa->Gf()->rowCount(), 2);
    EXPECT_EQ(ckfa->Gf()->item(1, 0)->text(), QStringLiteral("  2"));
    EXPECT_EQ(ckfa->Gf()->horizontalHeaderItem(1)->text(), QStringLiteral(" P 1"));
    EXPECT_EQ(ckfa->Gf()->item(0, 1)->text(), QStringLiteral("   2"));
    ckfa->control<QScrollBar>("SelDjy")->setValue(2);
    EXPECT_EQ(ckfa->control<QLabel>("DJY")->text(), QStringLiteral("第 2 页"));
    Shot(ckfa, QStringLiteral("reference"));
    ckfa->control<QPushButton>("CommQuit")->click();
    QApplication::processEvents();
    EXPECT_EQ(w->session().copy().pageCount, 3);
    EXPECT_EQ(Text("DJY"), QStringLiteral("第 3 页"));
    EXPECT_EQ(Text("YlKs"), QStringLiteral("0"));
    // Makes the main window active again after the reference window, before sending Ctrl+Z.
    QApplication::setActiveWindow(w);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->session().copy().pageCount, 2);
}

// Confirming hands the host the working copy with page 1 at 0 sheets, reports the close once, and
// deletes the window.
TEST_F(AdjustWindow, ConfirmCancelAndTheCloseBox) {
    w->control<QScrollBar>("YlksDecAdd")->setValue(0);
    w->control<QPushButton>("CommQuit")->click();
    QApplication::processEvents();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].sheets[1], 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(w.isNull());
}

// Cancelling reports cancel and close but never calls confirm.
TEST_F(AdjustWindow, CancelAndCloseWriteNothing) {
    w->control<QPushButton>("CommESC")->click();
    QApplication::processEvents();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace mako68
