#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlanFixtures.h"
#include "optimizer/BlockCode.h"
#include "optimizer/CandidatePatterns.h"
#include "optimizer/PairLayouts.h"

namespace mako68 {
namespace {

using testing::InputModel;

// Sheet 2440 x 1220 with kerf 5 (2445 x 1225); a 600 x 400 part has a 605 x 405 cell.
TEST(MakeSinglePatterns, BestBaseOrBaseWithStrip) {
    struct Case {
        const char* name;
        int quantity;
        int fixed;
        float leftByQuickPlan;  // PartWork when the generator runs
        const char* wantCode;
        int wantPieces;
    };
    const Case cases[] = {
        // Columns base 1 x 3 (3 of 5, not 2 columns), rows base 4 x 1, turned columns 2 x 2,
        // turned rows 5 x 1: the last holds all five.
        {"free kind, demand met by the quick plan", 5, 0, 0, "01Y050110001000", 5},
        {"grain-fixed, demand met", 5, 1, 0, "01X040110001000", 4},
        // Columns base 2 x 3; beside 2 columns one more piece fits the strip's cap of 1.
        {"strip beside the kept columns", 7, 1, 1, "01X02031000100001X010114BA1000", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanModel m = InputModel(2440, 1220, 5, {{600, 400, c.quantity, c.fixed}});
        m.PartWork[1] = c.leftByQuickPlan;
        MakeSinglePatterns(m);
        EXPECT_EQ(m.CandCode[1], c.wantCode);
        EXPECT_EQ(m.CandPieces[1][1], c.wantPieces);
        testing::ExpectSoundCandidates([&] {
            PlanModel view = m;
            view.CandCount = 1;
            return view;
        }());
    }
}

TEST(PairLayouts, SideBySideAndStacked) {
    // Kerf 0: kind 1 is 1200 x 600 (2 wanted), kind 2 is 600 x 400 (10 wanted), both fixed.
    const PlanModel m = InputModel(2440, 1220, 0, {{1200, 600, 2, 1}, {600, 400, 10, 1}});
    // Two rows of kind 1 in one column on the left, then two columns of three rows of kind 2.
    const PairLayout side = PairSideBySide(m, 1, 2, 2440, 1220, 0, 0);
    ASSERT_TRUE(side.found);
    EXPECT_EQ(side.pa, 2);
    EXPECT_EQ(side.pb, 6);
    EXPECT_EQ(side.waste, 2440 * 1220 - 2 * 720000 - 6 * 240000);
    ASSERT_EQ(side.blockCount, 2);
    EXPECT_EQ(side.blocks[0], (Block{1, 'X', 1, 2, 0, 0}));
    EXPECT_EQ(side.blocks[1], (Block{2, 'X', 2, 3, 1200, 0}));
    // One row of two of kind 1 on top (as wide as four of kind 2), then four of kind 2.
    const PairLayout stacked = PairStacked(m, 1, 2, 2440, 1220, 0, 0);
    ASSERT_TRUE(stacked.found);
    EXPECT_EQ(stacked.blocks[0], (Block{1, 'X', 2, 1, 0, 0}));
    EXPECT_EQ(stacked.blocks[1], (Block{2, 'X', 4, 1, 0, 600}));
    // Kind 2's columns are capped by its demand too: three beside each other.
    const PlanModel few = InputModel(2440, 1220, 0, {{1200, 600, 2, 1}, {600, 400, 3, 1}});
    const PairLayout capped = PairStacked(few, 1, 2, 2440, 1220, 0, 0);
    ASSERT_TRUE(capped.found);
    EXPECT_EQ(capped.blocks[1], (Block{2, 'X', 3, 1, 0, 600}));
}

TEST(PairLayouts, FewerRowsUntilTheSecondKindOverflows) {
    struct Case {
        const char* name;
        int sheetLength;
        std::vector<testing::TestPart> kinds;  // both grain-fixed, kerf 0
        bool wantFound;
        std::int64_t wantWaste;
        int wantPa;
        int wantPb;
    };
    const Case cases[] = {
        // 3 rows of kind 1 waste 24000; 2 rows with 2 x 2 of kind 2 waste the same and do not
        // replace them; 1 row would need 8 of kind 2 and ends the loop.
        {"equal waste keeps the first",
         1200,
         {{600, 400, 6, 1}, {600, 200, 4, 1}},
         true,
         24000,
         6,
         0},
        // 305 columns of kind 2 fit below two rows of kind 1: 3 rows of them are 915 > 800,
        // which ends the loop before anything is taken, though a code holds only 255 columns.
        {"the demand test counts every column that fits",
         2440,
         {{2440, 600, 2, 1}, {8, 6, 800, 1}},
         false,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanModel m = InputModel(c.sheetLength, 1220, 0, c.kinds);
        const PairLayout stacked = PairStacked(m, 1, 2, m.SheetLenK, m.SheetWidK, 0, 0);
        ASSERT_EQ(stacked.found, c.wantFound);
        if (!c.wantFound) continue;
        EXPECT_EQ(stacked.waste, c.wantWaste);
        EXPECT_EQ(stacked.pa, c.wantPa);
        EXPECT_EQ(stacked.pb, c.wantPb);
    }
}

TEST(MakePairPatterns, AdmitsLayoutsThroughTheStore) {
    PlanModel m = InputModel(2440, 1220, 0, {{1200, 600, 2, 1}, {600, 400, 10, 1}});
    m.CandFixed = m.CandCount = 4;
    MakePairPatterns(m, 1, 2);
    // The stacked layout (2 + 4 pieces) holds less for more waste than the one side by side.
    ASSERT_EQ(m.CandCount, 5);
    EXPECT_EQ(m.CandCode[5], "01X01021000100002X020314B01000");
    EXPECT_EQ(m.CandPieces[5][1], 2);
    EXPECT_EQ(m.CandPieces[5][2], 6);
    EXPECT_EQ(m.CandWaste[5], static_cast<float>(2440 * 1220 - 2 * 720000 - 6 * 240000));

    // Alone, the stacked layout is stored with the wider block on top.
    PlanModel alone = InputModel(2440, 1220, 0, {{1200, 600, 2, 1}, {600, 400, 10, 1}});
    alone.CandFixed = alone.CandCount = 4;
    AdmitPairPatterns(alone, [&] {
        PairLayouts only = ComputePairPatterns(alone, 1, 2);
        only.items[0] = only.items[1];
        only.count = 1;
        return only;
    }());
    EXPECT_EQ(alone.CandCode[5], "01X02011000100002X040110001258");
}

TEST(MakeTriplePatterns, KindNamedTwiceSumsItsPieces) {
    // Base of kind 1 with kinds 1 and 2 in the strip beside it.
    PlanModel m = InputModel(2440, 1220, 4, {{700, 500, 12, 0}, {300, 200, 40, 0}});
    MakeSinglePatterns(m);
    m.CandFixed = m.CandCount = 2;
    MakeTriplePatterns(m, 1, 1, 2);
    ASSERT_GT(m.CandCount, 2);
    testing::ExpectSoundCandidates(m);
    bool kindTwiceWithStrip = false;
    for (int c = 3; c <= m.CandCount; ++c) {
        int firstKindBlocks = 0;
        for (const Block& b : DecodePageCode(m.CandCode[c])) firstKindBlocks += b.kind == 1;
        kindTwiceWithStrip = kindTwiceWithStrip || firstKindBlocks > 1;
    }
    EXPECT_TRUE(kindTwiceWithStrip);
}

TEST(MakeTriplePatterns, SkipsSectionsWhoseStripDemandIsSmall) {
    // Kinds 2 and 3 want far less than 90 % of what the base leaves free: nothing is tried.
    PlanModel m =
        InputModel(2440, 1220, 4, {{1000, 300, 3, 0}, {200, 100, 1, 0}, {150, 100, 1, 0}});
    m.CandFixed = m.CandCount = 3;
    MakeTriplePatterns(m, 1, 2, 3);
    EXPECT_EQ(m.CandCount, 3);
}

}  // namespace
}  // namespace mako68
