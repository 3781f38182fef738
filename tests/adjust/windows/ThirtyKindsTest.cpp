// The adjustment of a computed plan of thirty kinds, walked through as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "../../optimizer/PlanFixtures.h"
#include "WindowFixtures.h"
#include "adjust/windows/PageCanvas.h"
#include "adjust/windows/frmCKFA.h"
#include "adjust/windows/frmManD.h"

namespace mako68 {
namespace {

using test::Shot;

TEST(AdjustThirtyKinds, MoveGrowUndoDeleteCopyAndConfirm) {
    PlanModel plan = testing::Calculate(testing::RandomTask(7, 30), CalcParams{});
    ASSERT_GT(plan.PageCount, 3);
    ScriptedPrompts prompts;
    std::optional<WorkingCopy> confirmed;
    AdjustHost host = test::TestHost(prompts, QStringLiteral("2440"), QStringLiteral("1220"));
    host.confirm = [&](const WorkingCopy& copy) { confirmed = copy; };
    auto* w = new frmManD(plan, host);
    w->show();
    QApplication::setActiveWindow(w);
    AdjustSession& s = w->session();
    PageCanvas* pt = w->PT();
    const auto at = [pt](const MmRect& r, int dx, int dy) {
        return pt->toCanvas(QPointF(r.left + r.width / 2.0 + dx, r.top + r.height / 2.0 + dy))
            .toPoint();
    };

    // Drag the last block of page 1 by 200 mm towards the origin: it lands on a free corner.
    const std::vector<MmRect> rects = s.Rects();
    const MmRect last = rects.back();
    QTest::mousePress(pt, Qt::LeftButton, {}, at(last, 0, 0));
    QTest::mouseMove(pt, at(last, -200, -200));
    QTest::mouseRelease(pt, Qt::LeftButton, {}, at(last, -200, -200));
    // It stays, or its corner is the origin or a corner of another block.
    const std::vector<MmRect> after = s.Rects();
    const MmRect moved = after.back();
    bool snapped = moved == last || (moved.left == 0 && moved.top == 0);
    for (std::size_t b = 0; b + 1 < after.size(); ++b) {
        snapped |= MmPoint{moved.left, moved.top} == MmPoint{after[b].left, after[b].bottom()} ||
                   MmPoint{moved.left, moved.top} == MmPoint{after[b].right(), after[b].top};
    }
    EXPECT_TRUE(snapped);
    Shot(w, QStringLiteral("thirty-selected"));

    // Add columns to the first block until it collides or the demand stops it.
    QTest::mouseClick(pt, Qt::LeftButton, {}, at(s.Rects().front(), 0, 0));
    for (int i = 0; i < 6 && !s.HasConflict(); ++i) QTest::keyClick(pt, Qt::Key_Right);
    Shot(w, QStringLiteral("thirty-grow"));
    while (s.CanUndo()) QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.copy(), s.loaded());

    // Delete page 2, copy the first reference page and give it sheets.
    QTest::keyClick(pt, Qt::Key_PageDown);
    prompts.AnswerMessage(PromptAnswer::Yes);
    w->control<QPushButton>("ComDelFa")->click();
    EXPECT_EQ(s.copy().pageCount, plan.PageCount - 1);
    Shot(w, QStringLiteral("thirty-grid-stars"));

    // Now parts are missing: grow a block of one of them until it collides, look, undo.
    const WorkingCopy deleted = s.copy();
    for (int p = 1; p <= s.copy().pageCount && !s.HasConflict(); ++p) {
        QTest::keyClick(pt, Qt::Key_Home);
        for (int k = 1; k < p; ++k) QTest::keyClick(pt, Qt::Key_PageDown);
        const std::vector<Block> blocks = s.Blocks();
        for (std::size_t b = 0; b < blocks.size() && !s.HasConflict(); ++b) {
            if (s.copy().placed[blocks[b].kind] >= s.sheet().qty[blocks[b].kind]) continue;
            QTest::mouseClick(pt, Qt::LeftButton, {}, at(s.Rects()[b], 0, 0));
            for (int i = 0; i < 8 && !s.HasConflict(); ++i) QTest::keyClick(pt, Qt::Key_Right);
        }
    }
    EXPECT_TRUE(s.HasConflict());
    Shot(w, QStringLiteral("thirty-conflict"));
    QTest::keyClick(pt, Qt::Key_PageDown);  // held by the conflict
    EXPECT_FALSE(prompts.asked().empty());
    while (s.copy() != deleted && s.CanUndo()) QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.copy(), deleted);
    w->control<QPushButton>("GetCKY")->click();
    ASSERT_NE(w->referenceWindow(), nullptr);
    Shot(w->referenceWindow(), QStringLiteral("thirty-reference"));
    w->referenceWindow()->control<QScrollBar>("SelDjy")->setValue(2);
    w->referenceWindow()->control<QPushButton>("CommQuit")->click();
    QApplication::processEvents();
    EXPECT_EQ(s.view().page, plan.PageCount);
    w->control<QScrollBar>("YlksDecAdd")->setValue(plan.PageSheets[2]);
    EXPECT_EQ(s.copy().sheets[plan.PageCount], plan.PageSheets[2]);
    EXPECT_EQ(s.copy().placed, s.loaded().placed);

    w->control<QPushButton>("CommQuit")->click();
    ASSERT_TRUE(confirmed.has_value());
    ConfirmAdjustment(*confirmed, plan);
    testing::ExpectSoundPlan(plan);
}

}  // namespace
}  // namespace mako68
