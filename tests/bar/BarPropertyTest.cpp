// The bar calculation on seeded random tasks: what must hold for any task, and the fast pattern
// search against the plain nested loops.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bar/BarCalculation.h"
#include "bar/BarImprovement.h"
#include "bar/BarTask.h"

namespace mako68 {
namespace {

// Bounds for random tasks: the number of part kinds, the stock and kerf, lengths drawn from
// [shortest, longest], and quantities from [1, mostPieces].
struct TaskShape {
    int kinds;
    std::int32_t stock;
    float kerf;
    std::int32_t shortest;
    std::int32_t longest;
    std::int32_t mostPieces;
    int tasks;  // seeds 1..tasks
};

BarTask SeededTask(const TaskShape& shape, unsigned seed) {
    // A fixed seed repeats the same draws on each run, so a failing task can be reproduced from
    // the seed in its trace.
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> length(shape.shortest, shape.longest);
    // Quantities start at 1, so no generated row has a zero quantity.
    std::uniform_int_distribution<std::int32_t> quantity(1, shape.mostPieces);
    std::vector<BarPartRow> rows;
    // Length is drawn before quantity on each row. Changing that order changes every seeded task.
    for (int k = 0; k < shape.kinds; ++k) rows.push_back({length(random), quantity(random)});
    // The task holds the parts as CleanBarParts returns them for this stock, not the raw draws.
    // ExpectSoundPlan compares against those cleaned parts.
    return {shape.stock, shape.kerf, CleanBarParts(shape.stock, rows)};
}

// Checks a plan against its task without knowing the best answer. Every row must fit the stock
// with an exact remainder, each kind must be cut to exactly its quantity, and the bar count must
// reach the length bound.
void ExpectSoundPlan(const BarTask& task, const BarResult& result) {
    ASSERT_EQ(result.status, BarStatus::Solved) << result.message;
    // The checks below pair result.kinds[k] with task.parts[k] by index, so kinds and cleaned
    // parts must match one to one.
    ASSERT_EQ(result.kinds.size(), task.parts.size());
    // Sums are 64-bit because stock 100000 and quantities up to 5000 can push pieces times
    // effective lengths past the 32-bit range.
    std::vector<std::int64_t> cut(task.parts.size(), 0);
    std::int64_t bars = 0;
    std::int64_t demand = 0;
    bool leftoverSeen = false;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        const BarResultRow& row = result.rows[r];
        EXPECT_GE(row.bars, 1);
        std::int64_t used = 0;
        std::int64_t pieces = 0;
        for (std::size_t k = 0; k < row.pieces.size(); ++k) {
            EXPECT_GE(row.pieces[k], 0);
            // Used length counts effective lengths. With kerf 3, pieces [1,1,0,3] of 2003, 1503,
            // 1203 and 803 give 5915.
            used += static_cast<std::int64_t>(row.pieces[k]) * result.kinds[k].effective;
            pieces += row.pieces[k];
            cut[k] += row.bars * row.pieces[k];
        }
        EXPECT_LE(used, task.stock);
        EXPECT_EQ(row.remainder, task.stock - used);
        EXPECT_GT(pieces, 0);
        // Leftover rows must come last. Once one is seen, any later non-leftover row fails.
        EXPECT_TRUE(row.leftover || !leftoverSeen) << "a programme row after a leftover bar";
        leftoverSeen = leftoverSeen || row.leftover;
        bars += row.bars;
    }
    for (std::size_t k = 0; k < task.parts.size(); ++k) {
        // cut[k] sums bars times pieces over all rows, so it must equal the quantity exactly,
        // neither short nor over.
        EXPECT_EQ(cut[k], task.parts[k].quantity) << "kind " << k + 1;
        EXPECT_EQ(result.kinds[k].produced, task.parts[k].quantity) << "kind " << k + 1;
        demand += static_cast<std::int64_t>(task.parts[k].quantity) * result.kinds[k].effective;
    }
    EXPECT_EQ(result.totalBars, bars);
    // No plan can use fewer bars than the total effective demand divided by the stock. So this
    // must hold for any correct plan.
    EXPECT_GE(result.totalBars * task.stock, demand);
}

TEST(BarProperties, SeededTasksGiveSoundRepeatablePlansEqualToThePlainSearch) {
    // Each shape runs for seeds 1 to tasks. The trailing comments name the case each shape is
    // meant to exercise.
    const TaskShape shapes[] = {
        {1, 6000, 3.0f, 100, 5990, 40, 8},        // one kind, leftover bar or not
        {3, 6000, 0.0f, 1000, 3000, 30, 12},      // kerf 0: exact fits and ties
        {4, 6000, 2.5f, 300, 2500, 60, 12},       // halves to even
        {6, 6000, 3.0f, 400, 2900, 50, 12},       // the help text's size of task
        {8, 12000, 3.0f, 600, 4000, 80, 8},       //
        {10, 6000, 0.0f, 500, 600, 20, 4},        // near-equal lengths: many ties
        {12, 3000, 5.0f, 300, 1500, 25, 4},       //
        {17, 6000, 3.0f, 900, 3000, 30, 2},       // more than 8192 patterns: compaction
        {5, 100000, 0.5f, 7000, 60000, 5000, 4},  // long stock, large quantities
        {7, 4000, 0.0f, 59, 97, 50, 2},           // short parts: counted search, tie floods
        {6, 3000, 2.0f, 40, 90, 30, 2},           //
    };
    for (const TaskShape& shape : shapes) {
        for (int seed = 1; seed <= shape.tasks; ++seed) {
            SCOPED_TRACE(std::to_string(shape.kinds) + " kinds, stock " +
                         std::to_string(shape.stock) + ", seed " + std::to_string(seed));
            const BarTask task = SeededTask(shape, static_cast<unsigned>(seed));
            const BarResult first = CalculateBarPlan(task);
            ExpectSoundPlan(task, first);
            // A second call must return an equal result, ties included.
            EXPECT_EQ(CalculateBarPlan(task), first) << "second run differs";
            BarOptions plain;
            plain.plainEnumeration = true;
            // plainEnumeration selects the plain nested loops. It must give the very same plan,
            // not just the same bar count.
            EXPECT_EQ(CalculateBarPlan(task, plain), first) << "plain search differs";
        }
    }
}

TEST(BarProperties, ImprovementNeverAddsBarsAndCutsTheQuantitiesExactly) {
    const TaskShape shapes[] = {
        {4, 6000, 3.0f, 300, 2500, 60, 6},
        {8, 6000, 0.0f, 700, 3100, 40, 6},
        {12, 3000, 5.0f, 300, 1500, 25, 4},
        {20, 50, 0.0f, 10, 35, 5, 6},  // short stock, many small kinds: room to improve
    };
    int improved = 0;
    for (const TaskShape& shape : shapes) {
        for (int seed = 1; seed <= shape.tasks; ++seed) {
            SCOPED_TRACE(std::to_string(shape.kinds) + " kinds, seed " + std::to_string(seed));
            const BarTask task = SeededTask(shape, static_cast<unsigned>(seed));
            const BarResult given = CalculateBarPlan(task);
            BarImproveControl control;
            // The same control, with effort 2, is passed to both runs below, so the repeat
            // compares like with like.
            control.effort = 2;
            const BarImprovement better = ImproveBarPlan(task, given, control);
            EXPECT_EQ(better.barsBefore, given.totalBars);
            EXPECT_LE(better.result.totalBars, given.totalBars);
            // improved must be true exactly when the bar count fell.
            EXPECT_EQ(better.improved, better.result.totalBars < given.totalBars);
            if (!better.improved) {
                // An unimproved result must be the given plan itself, not another plan with the
                // same count.
                EXPECT_EQ(better.result, given);
            }
            ExpectSoundPlan(task, better.result);
            EXPECT_EQ(ImproveBarPlan(task, given, control).result, better.result)
                << "second run differs";
            improved += better.improved ? 1 : 0;
        }
    }
    EXPECT_GT(improved, 0) << "no task improved: the checks above saw only given plans";
}

// 100 pieces of 21 lengths on bars of 50 (kerf 0), 1,212 mm in all: at least 25 bars. The
// calculation takes 26; the improvement reaches 25, and a stopped one keeps the 26.
TEST(BarProperties, ImprovementReachesTheLengthBound) {
    const std::vector<BarPartRow> rows = {{35, 4}, {34, 3}, {33, 1}, {32, 3}, {31, 1}, {29, 1},
                                          {28, 1}, {27, 2}, {26, 3}, {25, 5}, {24, 4}, {23, 3},
                                          {21, 2}, {20, 2}, {18, 2}, {17, 2}, {16, 1}, {15, 2},
                                          {14, 3}, {13, 2}, {11, 3}};
    // The parts go through CleanBarParts for stock 50 with kerf 0, so effective lengths equal the
    // lengths.
    const BarTask task{50, 0.0f, CleanBarParts(50, rows)};
    const BarResult given = CalculateBarPlan(task);
    // Asserted first: if the calculation already reached 25, the improvement would have nothing to
    // show.
    ASSERT_EQ(given.totalBars, 26);
    const BarImprovement better = ImproveBarPlan(task, given);
    EXPECT_TRUE(better.improved);
    EXPECT_EQ(better.result.totalBars, 25);
    ExpectSoundPlan(task, better.result);
    EXPECT_EQ(BarImprovementText(better), "优化改进：少用 1 根棒料（26 → 25）");

    // The abort flag is true before the call, so the improvement is stopped from its start.
    std::atomic<bool> abort{true};
    BarImproveControl stopped;
    stopped.abort = &abort;
    // A stopped improvement reports aborted and returns the given 26-bar plan unchanged.
    const BarImprovement kept = ImproveBarPlan(task, given, stopped);
    EXPECT_TRUE(kept.aborted);
    EXPECT_EQ(kept.result, given);
}

}  // namespace
}  // namespace mako68
