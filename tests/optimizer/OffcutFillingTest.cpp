#include <gtest/gtest.h>

#include "PlanFixtures.h"
#include "optimizer/BlockCode.h"
#include "optimizer/OffcutFilling.h"

namespace mako68 {
namespace {

// Sheet 2440 x 1220, kerf 5; page 1 holds 4 x 2 of kind 1 (cells 605 x 405, a block of
// 2420 x 810 at the corner) and is cut `sheets` times; the demand of kind 1 is met exactly.
PlanModel PageWithOneBlock(int sheets, const testing::TestPart& second) {
    PlanModel m = testing::InputModel(2440, 1220, 5, {{600, 400, 8 * sheets}, second});
    m.PageCount = 1;
    m.PageCode[1] = BlockCode(Block{1, 'X', 4, 2, 0, 0});
    m.PagePieces[1][1] = 8;
    m.PageSheets[1] = sheets;
    m.PageWaste[1] = m.SheetArea - 8.0 * m.PartArea[1];
    return m;
}

TEST(FindOffcut, LargestFreeRectangleAtLeastTheCell) {
    PlanModel m = PageWithOneBlock(1, {500, 300, 1});
    m.MinLenK = 605;
    m.MinWidK = 405;
    const Offcut below = FindOffcut(m, 1);  // the 25-wide strip on the right is too narrow
    EXPECT_EQ(below.w, 2445);
    EXPECT_EQ(below.h, 415);
    EXPECT_EQ(below.x, 0);
    EXPECT_EQ(below.y, 810);
    m.MinWidK = 416;
    const Offcut none = FindOffcut(m, 1);
    EXPECT_EQ(none.w, 0);
    EXPECT_EQ(none.h, 0);
    m.MinLenK = 20;
    m.MinWidK = 20;
    const Offcut right = FindOffcut(m, 1);  // 25 x 1225 on the right is smaller than below
    EXPECT_EQ(right.y, 810);
}

TEST(FindOffcut, CandidatesAreClippedByLaterBlocks) {
    // A second block right of the first: the first block's right corner is taken by it, and
    // the largest rectangle left is the strip below both.
    PlanModel m = PageWithOneBlock(1, {500, 300, 1});
    m.PageCode[1] += BlockCode(Block{2, 'X', 1, 1, 2420, 0});
    m.MinLenK = 10;
    m.MinWidK = 10;
    const Offcut r = FindOffcut(m, 1);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 810);
    EXPECT_EQ(r.w, 2445);
    EXPECT_EQ(r.h, 415);
}

TEST(FillOffcut, SplitsThePageWhenAllItsSheetsWouldOverProduce) {
    // Kind 2 (cell 505 x 305): 23 wanted, 4 fit below the block; 4 x 10 > 23.
    PlanModel m = PageWithOneBlock(10, {500, 300, 23});
    UpdateRemaining(m, m.PageCount);
    const std::string before = m.PageCode[1];
    FillOffcut(m, 1);
    ASSERT_EQ(m.PageCount, 2);
    EXPECT_EQ(m.PageSheets[1], 5);
    EXPECT_EQ(m.PageCode[1], before);
    EXPECT_EQ(m.PageSheets[2], 5);
    EXPECT_EQ(m.PageCode[2], before + BlockCode(Block{2, 'X', 4, 1, 0, 810}));
    EXPECT_EQ(m.PagePieces[2][2], 4);
    EXPECT_EQ(m.PageWaste[2], m.PageWaste[1] - 4.0 * 505 * 305);
}

TEST(FillOffcut, AddsToThePageItselfWhenDemandAllows) {
    PlanModel m = PageWithOneBlock(2, {500, 300, 9});
    UpdateRemaining(m, m.PageCount);
    FillOffcut(m, 1);
    ASSERT_EQ(m.PageCount, 1);
    EXPECT_EQ(m.PagePieces[1][2], 4);
    EXPECT_EQ(m.PageSheets[1], 2);
    testing::ExpectSoundCandidates([&] {
        PlanModel view = m;  // the page's blocks, checked as a pattern
        view.CandCount = 1;
        view.CandCode[1] = m.PageCode[1];
        view.CandPieces[1] = m.PagePieces[1];
        view.CandWaste[1] = static_cast<float>(m.PageWaste[1]);
        return view;
    }());
}

TEST(FillOffcut, LeavesThePageWhenNothingFits) {
    struct Case {
        const char* name;
        testing::TestPart second;
    };
    const Case cases[] = {
        {"grain-fixed kind that fits only turned", {300, 500, 9, 1}},
        {"kind larger than every offcut", {1000, 900, 9, 0}},
        {"nothing needed", {500, 300, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanModel m = PageWithOneBlock(1, c.second);
        if (c.second.quantity == 1) m.PartQty[2] = 0;
        UpdateRemaining(m, m.PageCount);
        const std::string before = m.PageCode[1];
        FillOffcut(m, 1);
        EXPECT_EQ(m.PageCount, 1);
        EXPECT_EQ(m.PageCode[1], before);
    }
}

TEST(FillOffcut, OverProducedKindIsPassedOver) {
    // Kind 1 comes first and fits the offcut, but is over-produced (7 wanted, 8 on the page):
    // its block comes out empty, which must not make the filler choose it again forever.
    PlanModel m = PageWithOneBlock(1, {500, 300, 3});
    m.PartQty[1] = 7;
    UpdateRemaining(m, m.PageCount);
    ASSERT_EQ(m.PartRem[1], -1);
    FillOffcut(m, 1);
    EXPECT_EQ(m.PagePieces[1][1], 8);
    EXPECT_EQ(m.PagePieces[1][2], 3);
}

}  // namespace
}  // namespace mako68
