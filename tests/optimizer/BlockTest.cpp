#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanFixtures.h"
#include "optimizer/BlockCode.h"
#include "optimizer/BlockMakers.h"
#include "optimizer/PageBuilder.h"

namespace mako68 {
namespace {

TEST(BlockCode, HexHelpers) {
    struct Case {
        std::int64_t n;
        const char* hex2;
        const char* hex4;
    };
    const Case cases[] = {
        {0, "00", "1000"},      {5, "05", "1005"},     {26, "1A", "101A"},  {255, "FF", "10FF"},
        {256, "00", "1100"},    {-5, "05", "1005"},    {605, "5D", "125D"}, {61439, "FF", "FFFF"},
        {65535, "FF", "10FFF"}, {70000, "70", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Hex2Code(c.n), c.hex2);
        EXPECT_EQ(Hex4Code(c.n), c.hex4);
    }
    EXPECT_EQ(Hex2Val("1A"), 26);
    EXPECT_EQ(Hex2Val("ff"), 255);
    EXPECT_EQ(Hex4Val("125D"), 605);
    EXPECT_EQ(Hex4Val("1000"), 0);
    EXPECT_EQ(Hex4Val("FFFF"), 61439);
}

TEST(BlockCode, BlocksRoundTripAndPartialBlocksAreIgnored) {
    const Block b{3, 'X', 4, 2, 0, 605};
    EXPECT_EQ(BlockCode(b), "03X04021000125D");
    EXPECT_EQ(DecodeBlock("03X04021000125D", 0), b);
    const Block turned{64, 'Y', 255, 1, 61439, 7};
    const std::string page = BlockCode(b) + BlockCode(turned) + BlockCode(b);
    EXPECT_EQ(BlockCount(page), 3);
    EXPECT_EQ(BlockCount(page.substr(0, 44)), 2);
    const std::vector<Block> blocks = DecodePageCode(page.substr(0, 44));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1], turned);
}

// Sheet 2440 x 1220 with kerf 5; kind 1 is 600 x 400 (cell 605 x 405).
PlanModel OneKindSheet(float remaining, int fixed = 0) {
    PlanModel m;
    m.PartKinds = 1;
    m.Kerf = 5;
    m.SheetLenK = 2445;
    m.SheetWidK = 1225;
    m.SheetArea = 2445 * 1225;
    m.PartLen[1] = 600;
    m.PartWid[1] = 400;
    m.PartLenK[1] = 605;
    m.PartWidK[1] = 405;
    m.PartArea[1] = 605 * 405;
    m.PartFixed[1] = fixed;
    m.PartWork[1] = remaining;
    return m;
}

TEST(BlockMakers, SizeBlocksByRoomAndRemainingPieces) {
    using Maker = BlockFit (*)(const PlanModel&, int, int, int, int, int);
    struct Case {
        const char* name;
        Maker maker;
        float remaining;
        int w, h;
        int wantNx, wantNy;
        char wantOrient;
    };
    const Case cases[] = {
        {"columns cut to what is free", BlockXCols, 5, 2445, 1225, 1, 3, 'X'},
        {"one partial column", BlockXCols, 2, 2445, 1225, 1, 2, 'X'},
        {"full columns", BlockXCols, 40, 2445, 1225, 4, 3, 'X'},
        {"rows cut to what is free", BlockXRows, 9, 2445, 1225, 4, 2, 'X'},
        {"one partial row", BlockXRows, 2, 2445, 1225, 2, 1, 'X'},
        {"turned columns", BlockYCols, 40, 2445, 1225, 6, 2, 'Y'},
        {"turned rows", BlockYRows, 7, 2445, 1225, 6, 1, 'Y'},
        {"half-way remaining rounds to even", BlockXRows, 2.5f, 2445, 1225, 2, 1, 'X'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanModel m = OneKindSheet(c.remaining);
        const BlockFit f = c.maker(m, 1, c.w, c.h, 10, 20);
        ASSERT_TRUE(f.found);
        EXPECT_EQ(f.block, (Block{1, c.wantOrient, c.wantNx, c.wantNy, 10, 20}));
        EXPECT_EQ(f.waste, std::int64_t{c.w} * c.h - std::int64_t{c.wantNx} * c.wantNy * 605 * 405);
    }
    const PlanModel m = OneKindSheet(5);
    EXPECT_FALSE(BlockXCols(m, 1, 604, 1225, 0, 0).found);
    EXPECT_FALSE(BlockXRows(m, 1, 2445, 404, 0, 0).found);
    const PlanModel fixed = OneKindSheet(5, 1);
    // Only the turned part would fit this rectangle.
    EXPECT_FALSE(BlockYCols(fixed, 1, 500, 700, 0, 0).found);
    EXPECT_FALSE(BlockYRows(fixed, 1, 500, 700, 0, 0).found);
    EXPECT_FALSE(BestBlock(fixed, 500, 700, 0, 0).found);
    EXPECT_FALSE(BestBlockOfKind(fixed, 1, 500, 700, 0, 0).found);
    EXPECT_TRUE(BestBlock(OneKindSheet(5), 500, 700, 0, 0).found);
}

TEST(BlockMakers, TiesGoToTheLowerKindAndTheEarlierMaker) {
    // A square part makes columns and rows, turned or not, of the same area.
    PlanModel m = OneKindSheet(4);
    m.PartKinds = 2;
    for (int k = 1; k <= 2; ++k) {
        m.PartLenK[k] = 400;
        m.PartWidK[k] = 400;
        m.PartArea[k] = 400 * 400;
        m.PartWork[k] = 4;
    }
    // 1200 x 400: three in a row whichever way; BestBlock tries X columns first.
    const BlockFit any = BestBlock(m, 1200, 400, 0, 0);
    EXPECT_EQ(any.block, (Block{1, 'X', 3, 1, 0, 0}));
    const BlockFit ofKind = BestBlockOfKind(m, 2, 1200, 400, 0, 0);
    EXPECT_EQ(ofKind.block, (Block{2, 'X', 3, 1, 0, 0}));
    // 400 x 1200 separates them: columns hold 3, rows (one per row, r \ nx = 4 >= 3) too;
    // BestBlockOfKind prefers rows, BestBlock columns, and both describe 1 x 3.
    EXPECT_EQ(BestBlockOfKind(m, 2, 400, 1200, 0, 0).block, (Block{2, 'X', 1, 3, 0, 0}));
    m.PartWork[1] = 0;  // a kind with nothing free takes no part in BestBlock
    EXPECT_EQ(BestBlock(m, 1200, 400, 0, 0).block.kind, 2);
}

TEST(BlockMakers, SizedInFullThenCutToWhatACodeHolds) {
    // Kind 1, an 8 x 6 strip, fits 305 x 266 times; 520 are free. In full its best block is one
    // row of 305, less area than the one 150 x 100 piece of kind 2, which so wins. Counting
    // only 255 cells a side would have made two rows of 255 and taken kind 1.
    PlanModel m = testing::InputModel(2440, 1600, 0, {{8, 6, 520, 1}, {150, 100, 1, 1}});
    m.PartWork[1] = 520;
    m.PartWork[2] = 1;
    EXPECT_EQ(BlockXCols(m, 1, 2440, 1600, 0, 0).block, (Block{1, 'X', 1, 266, 0, 0}));
    const BlockFit rows = BlockXRows(m, 1, 2440, 1600, 0, 0);
    EXPECT_EQ(rows.block, (Block{1, 'X', 305, 1, 0, 0}));
    EXPECT_EQ(BestBlock(m, 2440, 1600, 0, 0).block, (Block{2, 'X', 1, 1, 0, 0}));
    // Placed, the row is cut back to 255 pieces from the same corner.
    const BlockFit placed = CodableFit(m, rows, 2440, 1600);
    EXPECT_EQ(placed.block, (Block{1, 'X', 255, 1, 0, 0}));
    EXPECT_EQ(placed.waste, 2440 * 1600 - 255 * 48);
}

TEST(BuildPage, FillsTheSheetGuillotineFashion) {
    // Cells 605 x 405 on 2445 x 1225; 14 pieces needed: 4 x 3 columns, after which the strips
    // left (25 wide, 10 high) take no piece either way.
    PlanModel m = OneKindSheet(0);
    m.PartRem[1] = 14;
    const std::string code = BuildPage(m, 1);
    const std::vector<Block> blocks = DecodePageCode(code);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0], (Block{1, 'X', 4, 3, 0, 0}));
    int placed = 0;
    for (const Block& b : blocks) placed += b.Pieces();
    EXPECT_EQ(placed, 12);
    EXPECT_EQ(m.PartWork[1], 2.0f);

    m.PartRem[1] = 3;  // one partial column, nothing else to place
    EXPECT_EQ(BuildPage(m, 1), "01X010310001000");
    EXPECT_EQ(m.PartWork[1], 0.0f);
}

TEST(BuildPage, OverProducedStartKindGetsNoBlock) {
    // Kind 1 is over-produced by 3: a block of -3 pieces cannot be coded, so the page starts
    // with what the other kind needs.
    PlanModel m = OneKindSheet(0);
    m.PartKinds = 2;
    m.PartLenK[2] = m.PartWidK[2] = 305;
    m.PartArea[2] = 305 * 305;
    m.PartRem[1] = -3;
    m.PartRem[2] = 5;
    const std::vector<Block> blocks = DecodePageCode(BuildPage(m, 1));
    int second = 0;
    for (const Block& b : blocks) {
        EXPECT_EQ(b.kind, 2);
        second += b.Pieces();
    }
    EXPECT_EQ(second, 5);
    EXPECT_EQ(m.PartWork[1], -3.0f);
}

TEST(PlanModel, RemainingCountsAndTheirSignedSum) {
    PlanModel m;
    m.PartKinds = 2;
    m.MaxPages = 4;
    ResetPlanArrays(m);
    m.PartQty[1] = 10;
    m.PartQty[2] = 10;
    m.PageCount = 2;
    m.PagePieces[1][1] = 7;  // 7 x 1 sheet: 3 short
    m.PageSheets[1] = 1;
    m.PagePieces[2][2] = 5;  // 5 x 3 sheets: 5 too many
    m.PageSheets[2] = 3;
    UpdateRemaining(m, 2);
    EXPECT_EQ(m.PartRem[1], 3);
    EXPECT_EQ(m.PartRem[2], -5);
    EXPECT_FALSE(AnyRemaining(m));
    UpdateRemaining(m, 1);
    EXPECT_EQ(m.PartRem[2], 10);
    EXPECT_TRUE(AnyRemaining(m));
    UpdateRemaining(m, 0);
    EXPECT_EQ(m.PartRem[1], 10);
}

}  // namespace
}  // namespace mako68
