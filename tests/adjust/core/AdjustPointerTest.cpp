#include <gtest/gtest.h>

#include "../AdjustFixtures.h"
#include "adjust/AdjustSession.h"
#include "adjust/AdjustTexts.h"

namespace mako68 {
namespace {

using test::AdjustPlanOf;

// A press at `from`, one move and the release at `to`.
Outcome Gesture(AdjustSession& s, MmPoint from, double toX, double toY) {
    s.MouseDown(from.x, from.y);
    s.MouseMove(toX, toY);
    return s.MouseUp(toX, toY);
}

// 1000 x 600, kind 1 is 100 x 100; A (0,0)-(200,100) and B (500,300)-(600,400).
PlanModel TwoBlocks(int sheets = 1, int qty = 50) {
    return AdjustPlanOf(1000, 600, {{100, 100, qty}},
                        {{{{1, 'X', 2, 1, 0, 0}, {1, 'X', 1, 1, 500, 300}}, sheets}});
}

TEST(AdjustPointer, TenMillimetresSelectElevenMoveToTheNearestFreeCorner) {
    AdjustSession s(TwoBlocks());
    EXPECT_FALSE(Gesture(s, {550, 350}, 560, 340).changed);
    EXPECT_EQ(s.view().block, 2);
    EXPECT_TRUE(s.view().selected);
    EXPECT_FALSE(s.PointerOutline().has_value());

    // Outline at (511, 300): A's top-right corner (200, 0) is the nearest reference point.
    EXPECT_TRUE(Gesture(s, {550, 350}, 561, 350).changed);
    EXPECT_EQ(s.Blocks()[1], (Block{1, 'X', 1, 1, 200, 0}));
    EXPECT_EQ(s.view().block, 2);
}

TEST(AdjustPointer, ADropOnATakenCornerOrOnItsOwnChangesNothing) {
    AdjustSession onA(TwoBlocks());
    const WorkingCopy before = onA.copy();
    EXPECT_FALSE(Gesture(onA, {550, 350}, 60, 60).changed);  // snaps to the origin, A's corner
    EXPECT_EQ(onA.copy(), before);

    AdjustSession own(AdjustPlanOf(1000, 600, {{100, 100, 50}},
                                   {{{{1, 'X', 1, 1, 0, 0}, {1, 'X', 1, 1, 600, 300}}, 1}}));
    const WorkingCopy ownBefore = own.copy();
    EXPECT_FALSE(Gesture(own, {50, 50}, 65, 65).changed);
    EXPECT_EQ(own.copy(), ownBefore);
    EXPECT_FALSE(own.CanUndo());
}

TEST(AdjustPointer, ABandMakesOnePieceAtTheCornerNearestItsTopLeft) {
    AdjustSession s(TwoBlocks());
    // Drawn from bottom right to top left: the band's corner is the release point (220, 110),
    // nearest to A's top-right corner (200, 0).
    s.MouseDown(900, 500);
    s.MouseMove(220, 110);
    ASSERT_TRUE(s.PointerOutline().has_value());
    EXPECT_DOUBLE_EQ(s.PointerOutline()->left, 220);
    EXPECT_DOUBLE_EQ(s.PointerOutline()->width, 680);
    EXPECT_DOUBLE_EQ(s.PointerOutline()->height, 390);
    EXPECT_TRUE(s.MouseUp(220, 110).changed);
    EXPECT_EQ(s.Blocks().size(), 3u);
    EXPECT_EQ(s.Blocks()[2], (Block{1, 'X', 1, 1, 200, 0}));
    EXPECT_EQ(s.view().block, 3);
    EXPECT_EQ(s.copy().placed[1], 4);
}

TEST(AdjustPointer, ABandThatFindsNoPartTellsWhy) {
    struct Case {
        const char* what;
        int sheets;
        int qty;
        std::string message;
    };
    const Case cases[] = {
        {"a page of no sheets", 0, 50, adjust_text::kNothingFits},
        {"every part placed", 1, 3, adjust_text::kAllPlaced},
        {"not a whole piece per sheet left", 4, 14, adjust_text::kNothingFits},
    };
    for (const Case& c : cases) {
        AdjustSession s(TwoBlocks(c.sheets, c.qty));
        const Outcome out = Gesture(s, {700, 100}, 900, 250);
        EXPECT_FALSE(out.changed) << c.what;
        EXPECT_EQ(out.message, c.message) << c.what;
        EXPECT_FALSE(s.view().selected) << c.what;
    }
}

TEST(AdjustPointer, APieceThatFitsOnlyTurnedIsPlacedUnturnedAndShowsAsAConflict) {
    // Kind 1 is 700 x 100 with free grain; right of A only 300 mm are left.
    AdjustSession s(AdjustPlanOf(1000, 800, {{700, 100, 5}}, {{{{1, 'X', 1, 1, 0, 0}}, 1}}));
    EXPECT_TRUE(Gesture(s, {720, 20}, 800, 200).changed);
    EXPECT_EQ(s.Blocks()[1], (Block{1, 'X', 1, 1, 700, 0}));
    EXPECT_TRUE(s.HasConflict());
}

TEST(AdjustPointer, AnOutlineBeyondNinetyEightPercentIsDropped) {
    AdjustSession s(TwoBlocks());
    const WorkingCopy before = s.copy();
    // A band whose left edge stays at the press point, 985 mm: beyond 980.
    EXPECT_FALSE(Gesture(s, {985, 100}, 999, 120).changed);
    // Drawn up from the bottom edge: its top 590 lies beyond 588.
    EXPECT_FALSE(Gesture(s, {700, 599}, 720, 590).changed);
    EXPECT_EQ(s.copy(), before);
}

}  // namespace
}  // namespace mako68
