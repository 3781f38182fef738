// The bar calculation on small tasks worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bar/BarCalculation.h"
#include "bar/BarTask.h"
#include "bar/CountedCutSearch.h"
#include "bar/PatternCuts.h"
#include "bar/PatternStore.h"

namespace mako68 {
namespace {

struct ExpectedRow {
    std::int64_t bars;
    std::vector<std::int32_t> pieces;
    std::int64_t remainder;
    bool leftover;
};

void ExpectRows(const BarResult& result, const std::vector<ExpectedRow>& expected) {
    ASSERT_EQ(result.status, BarStatus::Solved) << result.message;
    ASSERT_EQ(result.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        EXPECT_EQ(result.rows[r].bars, expected[r].bars);
        EXPECT_EQ(result.rows[r].pieces, expected[r].pieces);
        EXPECT_EQ(result.rows[r].remainder, expected[r].remainder);
        EXPECT_EQ(result.rows[r].leftover, expected[r].leftover);
    }
}

BarTask Task(std::int32_t stock, float kerf, std::vector<BarPartRow> rows) {
    return {stock, kerf, CleanBarParts(stock, rows)};
}

TEST(BarCalculation, WorkedExampleRowByRow) {
    const BarResult result =
        CalculateBarPlan(Task(6000, 3.0f, {{2000, 10}, {1500, 12}, {1200, 8}, {800, 20}}));
    EXPECT_EQ(result.patterns, 15);  // 4 single-kind, 6 pairs, 4 triples, 1 quadruple, no ties
    ExpectRows(result, {{6, {1, 1, 0, 3}, 85, false},
                        {3, {1, 1, 2, 0}, 88, false},
                        {1, {0, 3, 1, 0}, 288, false},
                        {1, {1, 0, 1, 2}, 1188, true}});
    EXPECT_EQ(result.totalBars, 11);
    const std::vector<std::int32_t> effective = {2003, 1503, 1203, 803};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(result.kinds[k].effective, effective[k]);
        EXPECT_EQ(result.kinds[k].produced, result.kinds[k].quantity);
    }
    const std::vector<std::vector<std::string>> grid = {
        {"  ", " 用料", "零件1  ", "零件2  ", "零件3  ", "零件4  ", " 剩余"},
        {" 长度", "6000 ", "2000 ", "1500 ", "1200 ", "800 ", " (mm)"},
        {" 数量", " (11)", "10  ", "12  ", "8  ", "20  ", ""},
        {" 裁法1", "6  ", "1  ", "1  ", "", "3  ", "85 "},
        {" 裁法2", "3  ", "1  ", "1  ", "2  ", "", "88 "},
        {" 裁法3", "1  ", "", "3  ", "1  ", "", "288 "},
        {"*裁法4", "1  ", "1  ", "", "1  ", "2  ", "1188 "},
    };
    EXPECT_EQ(BarResultGrid(result), grid);
}

TEST(BarCalculation, SmallTasksByHand) {
    // Kerf 0: each kind fills a bar exactly.
    ExpectRows(CalculateBarPlan(Task(6000, 0.0f, {{2000, 3}, {1500, 4}})),
               {{1, {3, 0}, 0, false}, {1, {0, 4}, 0, false}});
    // One kind: floor(Q / m) bars of m pieces, the rest on one leftover bar.
    ExpectRows(CalculateBarPlan(Task(6000, 0.0f, {{1000, 17}})),
               {{2, {6}, 0, false}, {1, {5}, 1000, true}});
    // Fewer pieces than fit one bar: no programme row at all.
    ExpectRows(CalculateBarPlan(Task(6000, 0.0f, {{1000, 4}})), {{1, {4}, 2000, true}});
    // A part as long as the stock fits exactly when there is no kerf.
    ExpectRows(CalculateBarPlan(Task(6000, 0.0f, {{7000, 2}})), {{2, {1}, 0, false}});
}

TEST(BarCalculation, ProgrammeTiesGoToTheLastCandidate) {
    // Here several columns share the least reduced cost and several rows the least ratio. Taking
    // the last of each gives this plan; taking the first gives another plan of 11 bars,
    // (7: 2,1,0) (2: 0,6,1) *(1: 1,2,2) *(1: 0,0,7).
    ExpectRows(CalculateBarPlan(Task(6000, 0.0f, {{2500, 15}, {900, 21}, {600, 11}})),
               {{7, {2, 1, 0}, 100, false},
                {2, {0, 6, 1}, 0, false},
                {1, {0, 2, 7}, 0, false},
                {1, {1, 0, 2}, 2300, true}});
    // The entering rule alone: the first of the least reduced costs gives
    // (13: 0,2,0) (12: 1,1,0) (11: 0,0,2).
    ExpectRows(
        CalculateBarPlan(Task(1757, 2.5f, {{891, 12}, {824, 38}, {700, 22}})),
        {{22, {0, 1, 1}, 229, false}, {12, {1, 1, 0}, 37, false}, {2, {0, 2, 0}, 105, false}});
}

TEST(BarCalculation, EmptyTaskShowsTheHeadingsOnly) {
    const BarResult result = CalculateBarPlan(Task(6000, 3.0f, {{0, 5}, {1200, 0}, {-4, 2}}));
    ASSERT_EQ(result.status, BarStatus::Solved);
    EXPECT_TRUE(result.rows.empty());
    const std::vector<std::vector<std::string>> grid = {
        {"  ", " 用料", " 剩余"}, {" 长度", "6000 ", " (mm)"}, {" 数量", " (0)", ""}};
    EXPECT_EQ(BarResultGrid(result), grid);
}

TEST(BarTask, EffectiveLengthRoundsHalvesToEven) {
    struct Case {
        std::int32_t length;
        float kerf;
        std::int32_t effective;
    };
    for (const Case& c : {Case{1000, 2.5f, 1002}, Case{1001, 2.5f, 1004}, Case{1000, 3.0f, 1003},
                          Case{999, 0.5f, 1000}, Case{1000, 0.5f, 1000}, Case{1000, 0.6f, 1001},
                          Case{1000, 0.0f, 1000}}) {
        EXPECT_EQ(EffectiveLength(c.length, c.kerf), c.effective) << c.length << " + " << c.kerf;
    }
}

TEST(BarTask, CleanUpClampsDropsAndOrdersStably) {
    const std::vector<BarPartRow> rows = {{800, 5},  {7000, 1}, {0, 9},    {1200, 0},
                                          {1200, 3}, {800, 2},  {6500, 4}, {1500, -1}};
    const std::vector<BarPartRow> kinds = CleanBarParts(6000, rows);
    ASSERT_EQ(kinds.size(), 5u);
    const std::vector<std::pair<int, int>> expected = {
        {6000, 1}, {6000, 4}, {1200, 3}, {800, 5}, {800, 2}};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(kinds[k].length, expected[k].first) << k;
        EXPECT_EQ(kinds[k].quantity, expected[k].second) << k;
    }
}

TEST(BarTask, RefusalsNameTheCause) {
    // With a kerf a part as long as the stock no longer fits: refused, named by its number.
    const BarResult tooLong = CalculateBarPlan(Task(6000, 3.0f, {{2000, 1}, {7000, 1}}));
    EXPECT_EQ(tooLong.status, BarStatus::Refused);
    EXPECT_NE(tooLong.message.find("零件1"), std::string::npos) << tooLong.message;
    EXPECT_NE(tooLong.message.find("6003"), std::string::npos) << tooLong.message;
    EXPECT_TRUE(tooLong.rows.empty());

    EXPECT_TRUE(CheckBarStock(0, 0.0f).has_value());
    EXPECT_TRUE(CheckBarStock(6000, -1.0f).has_value());
    EXPECT_TRUE(CheckBarStock(6000, 1e30f).has_value());
    EXPECT_TRUE(CheckBarStock(kMaxBarStock + 1, 0.0f).has_value());
    EXPECT_FALSE(CheckBarStock(6000, 0.0f).has_value());
    EXPECT_EQ(CalculateBarPlan(Task(6000, 0.0f, {{100, kMaxBarQuantity + 1}})).status,
              BarStatus::Refused);
    // Rows that were not cleaned are not calculated.
    EXPECT_EQ(CalculateBarPlan({6000, 0.0f, {{100, 1}, {200, 1}}}).status, BarStatus::Refused);
}

TEST(BarCalculation, PivotCapStopsLikeAMissingPivotRow) {
    BarOptions options;
    options.pivotCap = 2;
    const BarResult result =
        CalculateBarPlan(Task(6000, 3.0f, {{2000, 10}, {1500, 12}, {1200, 8}, {800, 20}}), options);
    EXPECT_EQ(result.status, BarStatus::PivotCapReached);
    EXPECT_EQ(result.pivots, 2);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(result.message.empty());
}

// The patterns of a store, each as its counts and remainder.
std::vector<std::pair<std::vector<std::int32_t>, float>> Patterns(const PatternStore& store) {
    std::vector<std::pair<std::vector<std::int32_t>, float>> out;
    for (int j = 0; j < store.Size(); ++j) {
        const auto counts = store.Counts(j);
        out.emplace_back(std::vector<std::int32_t>(counts.begin(), counts.end()),
                         store.Remainder(j));
    }
    return out;
}

TEST(PatternCuts, TiesStayAndTheBestComesLast) {
    // Stock 100, lengths 40 and 20. Cut2 starts with best = 40:
    //   (1,1) r=40 ties the start  -> kept at once
    //   (1,2) r=20, (1,3) r=0      -> better, best (1,3)
    //   (2,1) r=0 ties             -> kept at once
    //   the best (1,3) is appended last
    const std::vector<BarKind> kinds = MakeBarKinds({100, 0.0f, {{40, 1}, {20, 1}}});
    PatternStore store({40, 20});
    AddSingleKindPatterns(store, kinds, 100);
    AddMixedPatterns(store, kinds, 100);
    const std::vector<std::pair<std::vector<std::int32_t>, float>> expected = {
        {{2, 0}, 20.0f}, {{0, 5}, 0.0f}, {{1, 1}, 40.0f}, {{2, 1}, 0.0f}, {{1, 3}, 0.0f}};
    EXPECT_EQ(Patterns(store), expected);
}

TEST(PatternCuts, NoMixedFitGivesAnEmptyPattern) {
    // 60 + 50 exceed the stock: the pair's pattern is empty with remainder L(a), and the plan
    // still cuts each kind on its own.
    const std::vector<BarKind> kinds = MakeBarKinds({100, 0.0f, {{60, 3}, {50, 3}}});
    PatternStore store({60, 50});
    AddSingleKindPatterns(store, kinds, 100);
    AddMixedPatterns(store, kinds, 100);
    ASSERT_EQ(store.Size(), 3);
    EXPECT_EQ(Patterns(store)[2], (std::pair<std::vector<std::int32_t>, float>{{0, 0}, 60.0f}));
    ExpectRows(CalculateBarPlan({100, 0.0f, {{60, 3}, {50, 3}}}),
               {{3, {1, 0}, 40, false}, {1, {0, 2}, 0, false}, {1, {0, 1}, 50, true}});
}

TEST(PatternStore, CompactionKeepsTheLongestUsedInSelectionOrder) {
    // Used lengths cycle through 0..9 so that equal keys are frequent; the kept order must be
    // that of a selection sort which swaps in the first maximum.
    PatternStore store({1});
    std::vector<std::int32_t> keys;
    for (int j = 0; j < PatternStore::kCapacity; ++j) {
        const int slot = store.AddK();
        store.Count(slot, 0) = (j * 7) % 10;
        store.Remainder(slot) = static_cast<float>(j);  // identifies the pattern
        keys.push_back(store.Count(slot, 0));
    }
    std::vector<int> ids(keys.size());
    for (std::size_t j = 0; j < ids.size(); ++j) ids[j] = static_cast<int>(j);
    for (std::size_t p = 0; p + 1 < keys.size(); ++p) {  // the plain selection sort
        std::size_t best = p;
        for (std::size_t q = p + 1; q < keys.size(); ++q)
            if (keys[q] > keys[best]) best = q;
        std::swap(keys[p], keys[best]);
        std::swap(ids[p], ids[best]);
    }
    const int fresh = store.AddK();
    EXPECT_EQ(fresh, PatternStore::kKeptOnCompaction - 1);
    EXPECT_EQ(store.Size(), PatternStore::kKeptOnCompaction);
    EXPECT_EQ(store.Count(fresh, 0), 0);
    for (int p = 0; p < fresh; ++p) {
        ASSERT_EQ(store.Remainder(p), static_cast<float>(ids[p])) << "position " << p;
        ASSERT_EQ(store.Count(p, 0), keys[p]) << "position " << p;
    }
}

TEST(PatternStore, SkippedAppendsLeaveTheStoreAsAddingThemWould) {
    // Two stores with the same history; then `count` patterns of used length `used`, added one
    // by one to the first, and to the second as the counted search does: ask what may be left
    // out, else add a store's worth and ask again. Keys cycle through 0..9, so the kept patterns
    // after a compaction reach down to 2 and those added after it are longer.
    const struct {
        int history;
        std::int32_t used;
        std::uint64_t count;
        bool skips;
    } cases[] = {
        {PatternStore::kCapacity + 100, 2, 50000, true},
        {PatternStore::kCapacity + 100, 0, 2049 * 7 + 7, true},
        {PatternStore::kCapacity + 100, 2, 100, false},   // fits before the next compaction
        {PatternStore::kCapacity + 100, 3, 50000, true},  // skips once they fill the kept ones
        {100, 2, 50000, true},                            // skips once compacted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("history " + std::to_string(c.history) + " used " + std::to_string(c.used) +
                     " count " + std::to_string(c.count));
        PatternStore added({1});
        PatternStore skipper({1});
        const auto add = [](PatternStore& store, std::int32_t used, int id) {
            const int slot = store.AddK();
            store.Count(slot, 0) = used;
            store.Remainder(slot) = static_cast<float>(id);
        };
        for (int j = 0; j < c.history; ++j) {
            add(added, (j * 7) % 10, j);
            add(skipper, (j * 7) % 10, j);
        }
        for (std::uint64_t i = 0; i < c.count; ++i)
            add(added, c.used, c.history + static_cast<int>(i));
        std::uint64_t skipped = 0;
        for (std::uint64_t next = 0; next < c.count;) {
            const std::uint64_t skip = skipper.SkipAppends(c.count - next, c.used);
            skipped += skip;
            next += skip;
            const std::uint64_t chunk = std::min<std::uint64_t>(
                c.count - next, skip > 0 ? c.count : PatternStore::kCapacity);
            for (std::uint64_t i = 0; i < chunk; ++i, ++next) {
                add(skipper, c.used, c.history + static_cast<int>(next));
            }
        }
        EXPECT_EQ(skipped > 0, c.skips);
        ASSERT_EQ(skipper.Size(), added.Size());
        EXPECT_EQ(skipper.Compactions(), added.Compactions());
        for (int p = 0; p < added.Size(); ++p) {
            ASSERT_EQ(skipper.Count(p, 0), added.Count(p, 0)) << "position " << p;
            ASSERT_EQ(skipper.Remainder(p), added.Remainder(p)) << "position " << p;
        }
    }
}

TEST(PatternCuts, CountingServesLongBarsWithShortPartsOnly) {
    const auto suits = [](const BarTask& task, std::vector<int> which) {
        return CountedCutSearch(MakeBarKinds(task), task.stock).Suits(which);
    };
    const BarTask shortParts{4000, 0.0f, {{97, 1}, {90, 1}, {80, 1}, {70, 1}, {59, 1}}};
    EXPECT_TRUE(suits(shortParts, {0, 1, 2, 3, 4}));
    EXPECT_FALSE(suits(shortParts, {0, 1}));
    const BarTask ordinary{6000, 3.0f, {{2000, 1}, {1500, 1}, {1200, 1}, {800, 1}, {500, 1}}};
    EXPECT_FALSE(suits(ordinary, {0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace mako68
