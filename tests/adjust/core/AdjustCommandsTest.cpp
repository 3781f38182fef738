/*
 * Tests AdjustSession's editing commands on one- to three-page plans built by AdjustPlanOf. The
 * tests cover loading, growing and shrinking a block, turning, swapping parts, deleting blocks and
 * pages, sheet counts, adding pages, page moves under a conflict, completion figures, undo and
 * redo, and picking a block by mouse. Each test runs commands and checks the Outcome's changed
 * flag, message or page question, together with the working copy's pieces, placed counts, sheets
 * and page count.
 */
#include <gtest/gtest.h>

#include "../AdjustFixtures.h"
#include "adjust/AdjustFigures.h"
#include "adjust/AdjustSession.h"
#include "adjust/AdjustTexts.h"

namespace mako68 {
namespace {

using test::AdjustPlanOf;

// Kind 1 is 100 x 100 (free), kind 2 is 200 x 100 (grain fixed), on a 1000 x 600 sheet.
PlanModel OnePage(Block block, int sheets, int qty1, int qty2 = 10) {
    // The block and sheet count fill the plan's only page. Kind 2 asks for 10 unless qty2 is
    // given.
    return AdjustPlanOf(1000, 600, {{100, 100, qty1}, {200, 100, qty2, 1}}, {{{block}, sheets}});
}

TEST(AdjustLoad, CopiesThePagesAndCountsWhatIsPlaced) {
    // Page 1 holds kind 1 in 2 x 3 and kind 2 in 1 x 2 on 4 sheets. Page 2 holds one kind-1 piece
    // on 3 sheets.
    const PlanModel plan = AdjustPlanOf(
        1000, 600, {{100, 100, 30}, {200, 100, 5, 1}},
        {{{{1, 'X', 2, 3, 0, 0}, {2, 'X', 1, 2, 200, 0}}, 4}, {{{1, 'Y', 1, 1, 0, 0}}, 3}});
    const AdjustSession s(plan);
    EXPECT_EQ(s.copy().pageCount, 2);
    EXPECT_EQ(s.copy().placed[1], 6 * 4 + 3);
    // Kind 2 has 2 pieces a sheet on 4 sheets. The demand is 30 + 5 and the sheets are 4 + 3.
    EXPECT_EQ(s.copy().placed[2], 8);
    EXPECT_EQ(s.totalDemand(), 35);
    EXPECT_EQ(s.loadedSheets(), 7);
    EXPECT_EQ(s.view().page, 1);
    EXPECT_EQ(s.view().block, 1);
    EXPECT_TRUE(s.view().selected);
    EXPECT_EQ(s.view().part, 1);
    // Kind 2 has 8 of its 5 and is done, while kind 1 has 27 of 30, so kind 1 is the last
    // incomplete kind.
    EXPECT_EQ(s.LastIncomplete(), 1);
    EXPECT_EQ(PageUtilText(s), "16.7%");  // 6 x 10000 + 2 x 20000 of 600000
}

TEST(AdjustGrow, AddsAWholeColumnOfPiecesPerSheetWithinTheDemand) {
    // A block of 2 columns and 3 rows cut from 4 sheets: 24 placed; a column adds 12.
    struct Case {
        int qty;
        int placedAfter;
        std::string message;
    };
    // With 36 the 12 extra pieces fit exactly. With 35 they overshoot and are refused. With 24 the
    // part is already complete.
    const Case cases[] = {
        {36, 36, ""},
        {35, 24, adjust_text::PartOverplaced(1)},  // 11 left
        {24, 24, adjust_text::PartComplete(1)},
    };
    for (const Case& c : cases) {
        AdjustSession s(OnePage({1, 'X', 2, 3, 0, 0}, 4, c.qty));
        const Outcome out = s.AddColumn();
        EXPECT_EQ(out.message, c.message) << c.qty;
        // In these cases a message comes only with a refused step, and an accepted step leaves the
        // message empty.
        EXPECT_EQ(out.changed, c.message.empty());
        EXPECT_EQ(s.copy().placed[1], c.placedAfter);
        // pieces holds the count per sheet, so placed is divided by the 4 sheets.
        EXPECT_EQ(s.copy().pieces[1][1], c.placedAfter / 4);
        EXPECT_EQ(s.Blocks()[0].nx, c.message.empty() ? 3 : 2);
    }
}

TEST(AdjustGrow, StopsAtTheFitLimitAndShrinksDownToOne) {
    AdjustSession s(OnePage({1, 'X', 9, 1, 0, 0}, 1, 100));
    EXPECT_TRUE(s.AddColumn().changed);   // 10 columns reach x = 1000
    EXPECT_FALSE(s.AddColumn().changed);  // no 11th within Le + k
    EXPECT_TRUE(s.AddRow().changed);
    // 10 columns x 2 rows on one sheet.
    EXPECT_EQ(s.copy().placed[1], 20);
    EXPECT_TRUE(s.RemoveRow().changed);
    EXPECT_FALSE(s.RemoveRow().changed);  // one row left
    // Nine removals bring 10 columns down to 1, and a tenth is refused.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(s.RemoveColumn().changed);
    EXPECT_FALSE(s.RemoveColumn().changed);
    EXPECT_EQ(s.copy().placed[1], 1);
}

TEST(AdjustTurn, LeavesOneTurnedPieceOrRefusesAFixedGrain) {
    AdjustSession free(OnePage({1, 'X', 4, 3, 0, 0}, 2, 30));
    EXPECT_TRUE(free.Turn().changed);
    // 12 pieces a sheet become 1, so placed drops by 11 on each of the 2 sheets: 24 to 2.
    EXPECT_EQ(free.copy().placed[1], 24 - 11 * 2);
    EXPECT_EQ(free.Blocks()[0], (Block{1, 'Y', 1, 1, 0, 0}));
    EXPECT_EQ(free.view().orient, 'Y');

    // Kind 2 carries the fixed flag. The refused turn leaves the working copy and the view's
    // orientation as they were.
    AdjustSession fixed(OnePage({2, 'X', 4, 3, 0, 0}, 2, 30, 30));
    const WorkingCopy before = fixed.copy();
    EXPECT_FALSE(fixed.Turn().changed);
    EXPECT_EQ(fixed.copy(), before);
    EXPECT_EQ(fixed.view().orient, 'X');
}

TEST(AdjustPutPart, SwapsTheBlockForOnePieceOfTheCurrentPart) {
    // The 2 x 2 block of kind 1 on 2 sheets places 8. After the swap, kind 1 has 0 and kind 2 has
    // one piece on each sheet.
    AdjustSession s(OnePage({1, 'X', 2, 2, 0, 0}, 2, 20, 10));
    s.ChoosePart(2);
    EXPECT_TRUE(s.PutPart().changed);
    EXPECT_EQ(s.Blocks()[0], (Block{2, 'X', 1, 1, 0, 0}));
    EXPECT_EQ(s.copy().placed[1], 0);
    EXPECT_EQ(s.copy().placed[2], 2);

    // A page of 0 sheets has nothing to give.
    AdjustSession zero(OnePage({1, 'X', 1, 1, 0, 0}, 0, 5));
    zero.ChoosePart(2);
    EXPECT_EQ(zero.PutPart().message, adjust_text::PartShort(2, 0));
    EXPECT_EQ(adjust_text::PartShort(2, 0), "2号零件不足0块.");
}

TEST(AdjustDelete, TheOnlyBlockGoesOnlyWithItsPage) {
    // The only block on the only page: nothing is deleted and no page question is raised.
    AdjustSession alone(OnePage({1, 'X', 1, 1, 0, 0}, 1, 5));
    const Outcome none = alone.DeleteBlock();
    EXPECT_FALSE(none.changed);
    EXPECT_FALSE(none.askDeletePage);
    EXPECT_FALSE(alone.DeletePageQuestion().has_value());

    AdjustSession two(AdjustPlanOf(1000, 600, {{100, 100, 20}},
                                   {{{{1, 'X', 2, 1, 0, 0}}, 2}, {{{1, 'X', 1, 1, 0, 0}}, 3}}));
    ASSERT_TRUE(two.NextPage().message.empty());
    // Deleting the only block of page 2 only asks first. The page stays until DeletePage runs.
    const Outcome ask = two.DeleteBlock();
    EXPECT_TRUE(ask.askDeletePage);
    EXPECT_EQ(two.copy().pageCount, 2);
    EXPECT_EQ(two.DeletePageQuestion(), "删除当前方案的第2页?");
    EXPECT_TRUE(two.DeletePage().changed);
    EXPECT_EQ(two.copy().pageCount, 1);
    EXPECT_EQ(two.view().page, 1);
    // Only page 1 is left: 2 pieces on 2 sheets.
    EXPECT_EQ(two.copy().placed[1], 4);
}

TEST(AdjustDelete, ABlockAmongOthersGoesWithoutAQuestion) {
    AdjustSession s(AdjustPlanOf(1000, 600, {{100, 100, 20}, {200, 100, 20}},
                                 {{{{1, 'X', 2, 1, 0, 0}, {2, 'X', 1, 3, 200, 0}}, 2}}));
    // Deleting block 2 moves the selection to block 1, and kind 2 loses all its pieces.
    s.SelectBlock(2);
    EXPECT_TRUE(s.DeleteBlock().changed);
    EXPECT_EQ(s.Blocks().size(), 1u);
    EXPECT_EQ(s.view().block, 1);
    EXPECT_EQ(s.copy().placed[2], 0);
    EXPECT_EQ(s.copy().pieces[1][2], 0);
}

TEST(AdjustSheets, RaisedOnlyAsFarAsTheDemandAllowsAndLoweredToZero) {
    // 3 per sheet on 2 sheets, 9 more wanted: 2 -> 10 stops at 5.
    AdjustSession s(OnePage({1, 'X', 3, 1, 0, 0}, 2, 15));
    EXPECT_TRUE(s.SetSheets(10).changed);
    EXPECT_EQ(s.copy().sheets[1], 5);
    EXPECT_EQ(s.copy().placed[1], 15);
    // Lowering to 0 empties the page but keeps it, so the page count stays 1.
    EXPECT_FALSE(s.SetSheets(6).changed);  // complete: stays 5
    EXPECT_TRUE(s.SetSheets(0).changed);
    EXPECT_EQ(s.copy().sheets[1], 0);
    EXPECT_EQ(s.copy().placed[1], 0);
    EXPECT_EQ(s.copy().pageCount, 1);
}

TEST(AdjustAddPage, OnePieceOfAnIncompletePartOnANewSheet) {
    // Kind 1 has 2 of 2 and kind 2 wants 0, so there is nothing left for a new page.
    AdjustSession done(OnePage({1, 'X', 2, 1, 0, 0}, 1, 2, 0));
    EXPECT_EQ(done.AddPage().message, adjust_text::kAllPlaced);
    EXPECT_EQ(done.copy().pageCount, 1);

    // Kind 2 wants 3 and has none placed, so the new page gets one kind-2 piece on 1 sheet.
    AdjustSession s(OnePage({1, 'X', 2, 1, 0, 0}, 1, 2, 3));
    EXPECT_TRUE(s.AddPage().changed);
    EXPECT_EQ(s.copy().pageCount, 2);
    EXPECT_EQ(s.view().page, 2);
    EXPECT_EQ(s.Blocks(), (std::vector<Block>{{2, 'X', 1, 1, 0, 0}}));
    EXPECT_EQ(s.copy().sheets[2], 1);
    EXPECT_EQ(s.copy().placed[2], 1);
}

TEST(AdjustPages, AConflictHoldsThePageExceptForHomeAndEnd) {
    // On page 1 the 2 x 2 block spans x 0..200, and the piece at x = 150 overlaps it. That overlap
    // is the conflict.
    AdjustSession s(AdjustPlanOf(1000, 600, {{100, 100, 50}},
                                 {{{{1, 'X', 2, 2, 0, 0}, {1, 'X', 1, 1, 150, 0}}, 1},
                                  {{{1, 'X', 1, 1, 0, 0}}, 1},
                                  {{{1, 'X', 1, 1, 0, 0}}, 1}}));
    ASSERT_TRUE(s.HasConflict());
    EXPECT_EQ(s.NextPage().message, adjust_text::kConflict);
    EXPECT_EQ(s.PreviousPage().message, adjust_text::kConflict);
    EXPECT_EQ(s.TurnTo(2).message, adjust_text::kConflict);
    EXPECT_EQ(s.view().page, 1);
    s.LastPage();
    EXPECT_EQ(s.view().page, 3);
    // Page 3 has no conflict, so NextPage works there and wraps to page 1. Back on page 1 the hold
    // applies again.
    EXPECT_TRUE(s.NextPage().message.empty());  // wraps
    EXPECT_EQ(s.view().page, 1);
    s.FirstPage();
    EXPECT_EQ(s.view().page, 1);
    EXPECT_EQ(s.PreviousPage().message, adjust_text::kConflict);
}

TEST(AdjustFigures, CompletionAboveAHundredKeepsTheBarFull) {
    // 12 of 10 and 3 of 5 placed.
    AdjustSession s(AdjustPlanOf(1000, 600, {{100, 100, 10}, {200, 100, 5}},
                                 {{{{1, 'X', 4, 3, 0, 0}, {2, 'X', 1, 3, 400, 0}}, 1}}));
    Completion c = CompletionOf(s);
    EXPECT_EQ(c.text, "100%");  // 15 / 15
    EXPECT_EQ(c.bar, 100);
    // A star follows each count that differs from its demand, above or below. In the second plan,
    // 3 of 3 has none.
    EXPECT_EQ(c.placed, (std::vector<std::string>{" 12*", " 3*"}));
    EXPECT_EQ(s.LastIncomplete(), 2);

    AdjustSession over(AdjustPlanOf(1000, 600, {{100, 100, 10}, {200, 100, 3}},
                                    {{{{1, 'X', 4, 3, 0, 0}, {2, 'X', 1, 3, 400, 0}}, 1}}));
    c = CompletionOf(over);
    EXPECT_EQ(c.text, "115%");  // 15 / 13 in whole hundredths
    EXPECT_EQ(c.bar, 100);
    EXPECT_EQ(c.placed, (std::vector<std::string>{" 12*", " 3"}));
    // Every kind has reached its demand, so no kind is incomplete.
    EXPECT_EQ(over.LastIncomplete(), 0);
}

TEST(AdjustUndo, StepsBackAndForwardAndASheetDragIsOneStep) {
    AdjustSession s(OnePage({1, 'X', 1, 1, 0, 0}, 1, 20));
    const WorkingCopy loaded = s.copy();
    // The five sheet changes between BeginStep and EndStep undo as one step.
    s.BeginStep();
    for (int n = 2; n <= 6; ++n) s.SetSheets(n);
    s.EndStep();
    // 2 columns on 6 sheets place 12 of the 20 wanted.
    ASSERT_TRUE(s.AddColumn().changed);
    const WorkingCopy last = s.copy();
    EXPECT_TRUE(s.Undo());
    EXPECT_EQ(s.copy().sheets[1], 6);
    EXPECT_TRUE(s.Undo());
    EXPECT_EQ(s.copy(), loaded);
    EXPECT_FALSE(s.Undo());
    EXPECT_TRUE(s.Redo());
    EXPECT_TRUE(s.Redo());
    EXPECT_EQ(s.copy(), last);
    EXPECT_FALSE(s.Redo());
    EXPECT_TRUE(s.Undo());
    // The block is back to one column, so this is refused.
    s.RemoveColumn();  // nothing to remove: the redo history stays
    EXPECT_TRUE(s.CanRedo());
    // The sheets are 6 here, so setting 1 is a real change.
    s.SetSheets(1);  // a new change drops it
    EXPECT_FALSE(s.CanRedo());
}

}  // namespace
}  // namespace mako68

namespace mako68 {
namespace {

TEST(AdjustManyBlocks, BlocksBeyondTheThirtySecondAreReachedLikeTheOthers) {
    // 34 single pieces of 20 x 20 in a row of 17 and a row below.
    std::vector<Block> blocks;
    // 17 blocks a row, spaced 40 apart; b / 17 puts the second 17 at y = 40.
    for (int b = 0; b < 34; ++b) blocks.push_back({1, 'X', 1, 1, (b % 17) * 40, (b / 17) * 40});
    AdjustSession s(test::AdjustPlanOf(1000, 600, {{20, 20, 100}}, {{blocks, 1}}));
    // 17 x 40 - 30 = 650 lies in the last column (640..660), and y = 50 lies in the second row
    // (40..60), which is block 34.
    s.MouseDown(17 * 40 - 30, 50);  // inside block 34
    s.MouseUp(17 * 40 - 30, 50);
    EXPECT_EQ(s.view().block, 34);
    EXPECT_TRUE(s.view().selected);
    EXPECT_TRUE(s.AddColumn().changed);
    EXPECT_EQ(s.Blocks()[33].nx, 2);
    s.SelectBlock(33);
    EXPECT_TRUE(s.DeleteBlock().changed);
    EXPECT_EQ(s.Blocks().size(), 33u);
    // Block 34 grows to 2 pieces, making 35. Deleting the one-piece block 33 leaves 34.
    EXPECT_EQ(s.copy().placed[1], 34);
}

}  // namespace
}  // namespace mako68
