#include <gtest/gtest.h>

#include <vector>

#include "optimizer/PatternLp.h"

namespace mako68 {
namespace {

// A model with the given demands and candidates (pieces per kind, waste).
struct Candidate {
    std::vector<int> pieces;
    float waste;
};

PlanModel MakeModel(const std::vector<int>& demand, const std::vector<Candidate>& candidates) {
    PlanModel m;
    m.PartKinds = static_cast<int>(demand.size());
    for (int i = 1; i <= m.PartKinds; ++i) m.PartQty[i] = demand[i - 1];
    m.CandCount = static_cast<int>(candidates.size());
    m.CandPieces.assign(candidates.size() + 1, KindArray{});
    m.CandWaste.assign(candidates.size() + 1, 0.0f);
    for (int c = 1; c <= m.CandCount; ++c) {
        for (int i = 1; i <= m.PartKinds; ++i) m.CandPieces[c][i] = candidates[c - 1].pieces[i - 1];
        m.CandWaste[c] = candidates[c - 1].waste;
    }
    return m;
}

// Sheets per candidate read from the basis, as the driver reads them.
std::vector<float> Solution(const PlanModel& m, const LpTableau& t) {
    std::vector<float> x(m.CandCount + 1, 0.0f);
    for (int r = 1; r <= m.PartKinds; ++r) {
        const int column = static_cast<int>(t.At(r, 1));
        if (column >= 2 && column <= m.CandCount + 1) x[column - 1] = t.At(r, t.RhsColumn());
    }
    return x;
}

TEST(SolvePatternLp, SmallCases) {
    struct Case {
        const char* name;
        std::vector<int> demand;
        std::vector<Candidate> candidates;
        int wantFailed;
        std::vector<float> wantSheets;  // per candidate, index 0 unused
    };
    const std::vector<Case> cases = {
        {"one kind, 8 per sheet, demand 40", {40}, {{{8}, 1000.0f}}, 0, {0, 5.0f}},
        {"fractional count", {10}, {{{4}, 10.0f}}, 0, {0, 2.5f}},
        {"phase 2 prefers the mixed pattern",
         {4, 4},
         {{{2, 0}, 100.0f}, {{1, 1}, 10.0f}, {{0, 2}, 100.0f}},
         0,
         {0, 0.0f, 4.0f, 0.0f}},
        {"no candidate holds kind 2", {4, 3}, {{{2, 0}, 5.0f}}, -1, {}},
        {"no candidates", {4}, {}, -1, {}},
    };
    for (const Case& c : cases) {
        PlanModel m = MakeModel(c.demand, c.candidates);
        const PatternLpResult result = SolvePatternLp(m);
        EXPECT_EQ(m.LpFailed, c.wantFailed) << c.name;
        if (c.wantFailed != 0) continue;
        EXPECT_EQ(result.LpTab.Rows(), m.PartKinds + 3) << c.name;
        EXPECT_EQ(result.LpTab.Columns(), m.PartKinds + m.CandCount + 3) << c.name;
        const std::vector<float> x = Solution(m, result.LpTab);
        for (int cand = 1; cand <= m.CandCount; ++cand) {
            EXPECT_FLOAT_EQ(x[cand], c.wantSheets[cand]) << c.name << " candidate " << cand;
        }
    }
}

TEST(SolvePatternLp, EqualRatiosLeaveOnTheLastRow) {
    // The one candidate covers both kinds 2:2 with demands 4 and 4: both rows give ratio 2; the
    // later row wins the tie, so the candidate enters at row 2 and row 1 keeps its artificial at
    // level 0 (no failure).
    PlanModel m = MakeModel({4, 4}, {{{2, 2}, 1.0f}});
    const PatternLpResult result = SolvePatternLp(m);
    EXPECT_EQ(m.LpFailed, 0);
    EXPECT_EQ(result.LpTab.At(2, 1), 2.0f);
    EXPECT_EQ(result.LpTab.At(2, result.LpTab.RhsColumn()), 2.0f);
    EXPECT_EQ(result.LpTab.At(1, 1), 3.0f);  // artificial of row 1 = column n + 1 + 1
    EXPECT_EQ(result.LpTab.At(1, result.LpTab.RhsColumn()), 0.0f);
}

TEST(SolvePatternLp, PivotCapCountsAsFailure) {
    PlanModel m = MakeModel({4, 4}, {{{2, 0}, 100.0f}, {{1, 1}, 10.0f}, {{0, 2}, 100.0f}});
    const PatternLpResult capped = SolvePatternLp(m, 1);
    EXPECT_EQ(m.LpFailed, -1);
    EXPECT_EQ(capped.pivots, 1);
    const PatternLpResult free = SolvePatternLp(m);
    EXPECT_EQ(m.LpFailed, 0);
    EXPECT_GT(free.pivots, 1);
}

}  // namespace
}  // namespace mako68
