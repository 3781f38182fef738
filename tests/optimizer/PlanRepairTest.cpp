#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanRepair.h"

namespace mako68 {
namespace {

// Kinds of area 1 on a sheet of area 100.
PlanModel Model(const std::vector<int>& demand) {
    PlanModel m;
    m.PartKinds = static_cast<int>(demand.size());
    for (int j = 1; j <= m.PartKinds; ++j) {
        m.PartQty[j] = demand[j - 1];
        m.PartArea[j] = 1;
    }
    m.SheetArea = 100;
    m.MaxPages = 10;
    ResetPlanArrays(m);
    return m;
}

void AddPage(PlanModel& m, const std::vector<int>& pieces, int sheets, std::string code = {}) {
    const int p = ++m.PageCount;
    double used = 0;
    for (int j = 1; j <= m.PartKinds; ++j) {
        m.PagePieces[p][j] = pieces[j - 1];
        used += pieces[j - 1];
    }
    m.PageSheets[p] = sheets;
    m.PageWaste[p] = m.SheetArea - used;
    if (code.empty()) {
        for (int j = 1; j <= m.PartKinds; ++j) {
            if (pieces[j - 1] > 0) code += BlockCode(Block{j, 'X', pieces[j - 1], 1, 0, 0});
        }
    }
    m.PageCode[p] = code;
}

// A solved tableau of d rows naming, per row, the basis column and its value.
LpTableau Solved(int d, int candidates, const std::vector<std::pair<float, float>>& rows) {
    LpTableau t(d + 3, candidates + d + 3);
    for (int r = 1; r <= d; ++r) {
        t.At(r, 1) = rows[r - 1].first;
        t.At(r, t.RhsColumn()) = rows[r - 1].second;
    }
    return t;
}

TEST(PagesFromSolution, SheetCountsNeverPassTheDemand) {
    // Candidate 1 holds 2 of kind 1 and 1 of kind 2, candidate 2 holds 1 of kind 2. A blown-up
    // solution asks for 36839.7 sheets of candidate 1: it gets the 5 that kind 1 allows, and
    // candidate 2 the 1 piece of kind 2 still open. Row 3 is an artificial at a zero level.
    PlanModel m = Model({10, 6, 4});
    m.CandCount = 2;
    m.CandPieces[1][1] = 2;
    m.CandPieces[1][2] = 1;
    m.CandCode[1] = "c1";
    m.CandPieces[2][2] = 1;
    m.CandCode[2] = "c2";
    PagesFromSolution(m, Solved(3, 2, {{2, 36839.7f}, {3, 3.9f}, {6, 0}}));
    ASSERT_EQ(m.PageCount, 2);
    EXPECT_EQ(m.PageSheets[1], 5);
    EXPECT_EQ(m.PageCode[1], "c1");
    EXPECT_EQ(m.PageWaste[1], 97);
    EXPECT_EQ(m.PageSheets[2], 1);
    EXPECT_EQ(m.PagePieces[2][2], 1);
}

TEST(PagesFromSolution, SoundSolutionsAreTakenAsRoundedDown) {
    struct Case {
        const char* name;
        float value;
        int wantPages;
        int wantSheets;
    };
    const Case cases[] = {
        {"2.5 sheets", 2.5f, 1, 2},
        {"just below one sheet", 0.9998f, 0, 0},
        {"exactly the demand", 5.0f, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanModel m = Model({10});
        m.CandCount = 1;
        m.CandPieces[1][1] = 2;
        PagesFromSolution(m, Solved(1, 1, {{2, c.value}}));
        EXPECT_EQ(m.PageCount, c.wantPages);
        EXPECT_EQ(m.PageSheets[1], c.wantSheets);
    }
}

TEST(PlanRepair, EmptyBlocksAndWeakPagesGo) {
    PlanModel m = Model({20, 20});
    const std::string empty = BlockCode(Block{1, 'X', 3, 0, 0, 0});
    AddPage(m, {0, 0}, 1, empty);
    AddPage(m, {30, 20}, 2,
            BlockCode(Block{1, 'X', 30, 1, 0, 0}) + empty + BlockCode(Block{2, 'X', 20, 1, 0, 1}));
    AddPage(m, {50, 0}, 1);  // waste exactly half a sheet stays
    AddPage(m, {49, 0}, 1);
    RemoveEmptyBlocks(m);
    ASSERT_EQ(m.PageCount, 3);
    EXPECT_EQ(BlockCount(m.PageCode[1]), 2);
    EXPECT_EQ(m.PageSheets[1], 2);
    DropWeakPages(m);
    ASSERT_EQ(m.PageCount, 2);
    EXPECT_EQ(m.PagePieces[2][1], 50);
    EXPECT_TRUE(m.PageCode[3].empty());
}

TEST(PlanRepair, AddSheetsWhereTheRemainderCoversThePage) {
    PlanModel m = Model({14, 7});
    AddPage(m, {4, 1}, 2);
    AddPage(m, {2, 3}, 1);
    AddPage(m, {1, 1}, 0);
    AddSheets(m);  // 4 and 2 remain: page 1 gains a sheet, then 0 and 1 fit neither page
    EXPECT_EQ(m.PageSheets[1], 3);
    EXPECT_EQ(m.PageSheets[2], 1);
    EXPECT_EQ(m.PageSheets[3], 0);
}

TEST(PlanRepair, MergePagesWithEqualPieces) {
    PlanModel m = Model({20, 20});
    AddPage(m, {3, 1}, 2,
            BlockCode(Block{1, 'X', 3, 1, 0, 0}) + BlockCode(Block{2, 'X', 1, 1, 0, 1}));
    AddPage(m, {2, 2}, 1);
    AddPage(m, {3, 1}, 4,
            BlockCode(Block{2, 'X', 1, 1, 0, 0}) + BlockCode(Block{1, 'X', 3, 1, 0, 1}));
    AddPage(m, {2, 2}, 1);
    MergePages(m);
    ASSERT_EQ(m.PageCount, 2);
    EXPECT_EQ(m.PageSheets[1], 6);  // the layout of the first page is kept
    EXPECT_EQ(DecodeBlock(m.PageCode[1], 0).kind, 1);
    EXPECT_EQ(m.PageSheets[2], 2);
}

}  // namespace
}  // namespace mako68
