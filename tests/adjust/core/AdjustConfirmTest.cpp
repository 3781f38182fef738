/*
 * Tests ConfirmAdjustment and the reference pages. Confirming drops pages with no sheets and
 * rewrites the plan's pages, sheets and per-kind work. A reference page copies a loaded page's
 * code and pieces with its empty blocks removed, and is appended as a page with 0 sheets. Adding
 * pages stops at the plan's MaxPages.
 */
#include <gtest/gtest.h>

#include "../AdjustFixtures.h"
#include "adjust/AdjustSession.h"
#include "adjust/ReferencePages.h"

namespace mako68 {
namespace {

using test::AdjustPlanOf;

// Kind 1 is 100 x 100, kind 2 200 x 100, on 1000 x 600. Waste per page: 1: 500000, 2: 540000,
// 3: 560000.
PlanModel ThreePages() {
    // Per sheet, 5 x 20000, 6 x 10000 and 4 x 10000 of the 600000 are used, which gives the waste
    // figures above.
    return AdjustPlanOf(
        1000, 600, {{100, 100, 40}, {200, 100, 20}},
        {{{{2, 'X', 1, 5, 0, 0}}, 2}, {{{1, 'X', 3, 2, 0, 0}}, 3}, {{{1, 'X', 2, 2, 0, 0}}, 1}});
}

TEST(AdjustConfirm, PagesWithSheetsAreWrittenInOrderThenAssembled) {
    PlanModel plan = ThreePages();
    AdjustSession s(plan);
    ASSERT_TRUE(s.SetSheets(0).changed);  // page 1 dropped on confirm
    s.LastPage();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.AddColumn().changed);  // page 3: 5 x 2, least waste
    const PlanList list = ConfirmAdjustment(s.copy(), plan);
    ASSERT_EQ(plan.PageCount, 2);
    // Grown to 5 x 2, page 3 uses 100000 a sheet and comes first, ahead of the 3 x 2 page.
    EXPECT_EQ(plan.PageCode[1], BlockCode({1, 'X', 5, 2, 0, 0}));
    EXPECT_EQ(plan.PageSheets[1], 1);
    EXPECT_EQ(plan.PagePieces[1][1], 10);
    EXPECT_EQ(plan.PageCode[2], BlockCode({1, 'X', 3, 2, 0, 0}));
    EXPECT_EQ(plan.PageSheets[2], 3);
    EXPECT_EQ(plan.TotalSheets, 4);
    // Kind 1 gets 10 x 1 + 6 x 3 = 28. Kind 2 gets 0, because its only page had no sheets and was
    // dropped.
    EXPECT_FLOAT_EQ(plan.PartWork[1], 28);
    EXPECT_FLOAT_EQ(plan.PartWork[2], 0);
    EXPECT_EQ(list.rows.size(), 5u);
}

TEST(AdjustConfirm, ConfirmingTheLoadedCopyGivesThePlanBack) {
    PlanModel plan = ThreePages();
    // Assembled first, so the loaded copy is compared with the plan in AssemblePlan's form.
    AssemblePlan(plan);
    const PlanModel assembled = plan;
    ConfirmAdjustment(AdjustSession(plan).copy(), plan);
    EXPECT_EQ(plan.PageCount, assembled.PageCount);
    for (int p = 1; p <= plan.PageCount; ++p) {
        EXPECT_EQ(plan.PageCode[p], assembled.PageCode[p]);
        EXPECT_EQ(plan.PageSheets[p], assembled.PageSheets[p]);
        EXPECT_EQ(plan.PagePieces[p], assembled.PagePieces[p]);
    }
}

TEST(ReferencePages, AnEmptyBlockIsDroppedAndThePageArrivesWithNoSheets) {
    PlanModel plan = ThreePages();
    // Page 2 also holds a block of 0 columns between two others.
    plan.PageCode[2] = BlockCode({1, 'X', 3, 2, 0, 0}) + BlockCode({2, 'X', 0, 3, 400, 0}) +
                       BlockCode({1, 'X', 1, 1, 0, 300});
    // 6 from the 3 x 2 block plus the single piece. The empty block adds none.
    plan.PagePieces[2][1] = 7;
    AdjustSession s(plan);
    std::vector<ReferencePage> refs = ReferenceList(s.loaded());
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(DropEmptyBlocks(refs[1]).size(), 2u);
    EXPECT_EQ(refs[1].code, BlockCode({1, 'X', 3, 2, 0, 0}) + BlockCode({1, 'X', 1, 1, 0, 300}));
    // 7 x 10000 of 600000 is 11.67%, shown rounded as 12%.
    EXPECT_EQ(ReferenceUtilText(s.sheet(), refs[1]), "12%");
    EXPECT_EQ(ReferenceRowHeader(2), "  2");
    EXPECT_EQ(ReferenceColumnHeader(3), " P 3");
    EXPECT_EQ(ReferenceColumnHeader(12), " P12");
    EXPECT_EQ(ReferenceCell(7), "   7");
    EXPECT_EQ(ReferenceCell(0), "");

    const KindArray placed = s.copy().placed;
    // The new page arrives with 0 sheets, so the placed counts stay as they were.
    ASSERT_TRUE(s.AppendReferencePage(refs[1].code, refs[1].pieces).changed);
    EXPECT_EQ(s.copy().pageCount, 4);
    EXPECT_EQ(s.view().page, 4);
    EXPECT_EQ(s.copy().sheets[4], 0);
    EXPECT_EQ(s.copy().placed, placed);
    // 25 of 40 of kind 1 placed and 7 a sheet: two sheets at most.
    EXPECT_TRUE(s.SetSheets(3).changed);
    EXPECT_EQ(s.copy().sheets[4], 2);
    // The first Undo takes back the sheet change, the second the appended page.
    s.Undo();
    EXPECT_TRUE(s.Undo());
    EXPECT_EQ(s.copy().pageCount, 3);
}

TEST(ReferencePages, NoPageBeyondThePlanCapacity) {
    PlanModel plan = ThreePages();
    // The plan already has 3 pages, so both ways of adding a page are refused and the page count
    // stays 3.
    plan.MaxPages = 3;
    AdjustSession s(plan);
    EXPECT_TRUE(s.PageLimitRefusal().has_value());
    EXPECT_FALSE(s.AddPage().changed);
    EXPECT_FALSE(s.AppendReferencePage(plan.PageCode[1], plan.PagePieces[1]).changed);
    EXPECT_EQ(s.copy().pageCount, 3);
}

}  // namespace
}  // namespace mako68
