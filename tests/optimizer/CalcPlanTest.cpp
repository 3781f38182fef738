/*
 * Runs the whole plan calculation end to end through the shared fixtures, and each run's model
 * must pass the fixture checks, with every kind's PartWork reaching its PartQty. Tasks come from
 * fixed fixtures, from seeds and from hand-picked edge cases, run at several search levels. The
 * later tests drive CalcPlan directly with a CalcControl to check four things: results do not
 * depend on the thread count, an abort leaves PlanValid at 0, scaled quantities come back
 * restored, and progress is reported as expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "PlanFixtures.h"

namespace mako68 {
namespace {

using testing::Calculate;
using testing::ExpectSoundPlan;

TEST(CalcPlan, DefaultTaskMeetsDemand) {
    const PlanModel m = Calculate(testing::DefaultTask(), CalcParams{});
    ExpectSoundPlan(m);
    for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]);
}

TEST(CalcPlan, Atp30MeetsDemandWithSaneSheetCount) {
    const PlanModel m = Calculate(testing::Atp30Task(), CalcParams{});
    ExpectSoundPlan(m);
    for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
    // The area bound is 8 sheets; a runaway pattern count once gave tens of thousands.
    EXPECT_LE(m.TotalSheets, 10);
}

// Sixty seeds at three levels make 180 runs. Seed 5, for example, gives 1 + 35 % 40 = 36 kinds, a
// quantity cap of 60 since 5 % 3 is 2, and a side cap of 2400 since 5 % 4 is 1; every third seed
// raises the quantity cap to 400, and seeds divisible by 4 keep sides to 300.
TEST(CalcPlan, RandomTasksGiveSoundPlans) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (int level : {0, 1, 5}) {
            const int kinds = 1 + static_cast<int>(seed * 7 % 40);
            SCOPED_TRACE("seed " + std::to_string(seed) + " kinds " + std::to_string(kinds) +
                         " level " + std::to_string(level));
            CalcParams params;
            params.level = level;
            const int maxQty = seed % 3 == 0 ? 400 : 60;
            const int maxSide = seed % 4 == 0 ? 300 : seed % 4 == 1 ? 2400 : 1200;
            const PlanModel m =
                Calculate(testing::RandomTask(seed, kinds, maxQty, maxSide), params);
            ExpectSoundPlan(m);
            testing::ExpectSoundCandidates(m);
            for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
        }
    }
}

TEST(CalcPlan, RandomSheetsKerfsAndSettingsGiveSoundPlans) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        // Returns a value in [lo, hi] inclusive, since rng() % (hi - lo + 1) lies in 0..hi - lo;
        // uniform(0, 12) can give 0, so sheets without kerf are drawn too.
        const auto uniform = [&rng](int lo, int hi) {
            return lo + static_cast<int>(rng() % static_cast<std::uint32_t>(hi - lo + 1));
        };
        const int length = uniform(300, 6000);
        const int width = uniform(200, 3000);
        const int kerf = uniform(0, 12);
        std::vector<testing::TestPart> parts;
        const int kinds = uniform(1, 64);
        for (int i = 0; i < kinds; ++i) {
            // Braced initialisers are evaluated left to right, so each seed draws the same part
            // list every time. Sides run from 6 up to the whole sheet, and the fourth field, which
            // the edge cases below set to 1 for grain-fixed parts, is 1 about one draw in three.
            parts.push_back({uniform(6, length), uniform(6, width), uniform(1, 80),
                             uniform(0, 2) == 0 ? 1 : 0});
        }
        CalcParams params;
        params.level = uniform(0, 3);
        // deepSearch and scalingEnabled are each on for one draw in four, and every seed runs with
        // two threads.
        params.deepSearch = uniform(0, 3) == 0;
        params.scalingEnabled = uniform(0, 3) == 0;
        params.scalingValue = uniform(0, 50);
        params.threads = 2;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PlanModel m = Calculate(testing::MakeTask(length, width, kerf, parts), params);
        ExpectSoundPlan(m);
        testing::ExpectSoundCandidates(m);
        for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
    }
}

TEST(CalcPlan, EdgeTasksGiveSoundPlans) {
    using testing::MakeTask;
    struct Case {
        const char* name;
        Task task;
    };
    const std::vector<Case> cases = {
        {"one kind", MakeTask(2440, 1220, 4, {{600, 400, 25}})},
        {"part of the whole sheet", MakeTask(2440, 1220, 4, {{2440, 1220, 3}, {500, 300, 7}})},
        {"parts beyond the sheet are cut down", MakeTask(2440, 1220, 4, {{3000, 1500, 2, 1}})},
        {"more than 255 tiny parts along the sheet",
         MakeTask(30000, 1220, 0, {{6, 6, 5000}, {10, 8, 900, 1}})},
        {"grain-fixed only", MakeTask(2440, 1220, 3, {{300, 900, 14, 1}, {1100, 200, 9, 1}})},
        {"large kerf", MakeTask(2440, 1220, 40, {{500, 500, 12}, {300, 200, 30}})},
        {"equal areas", MakeTask(2440, 1220, 4, {{600, 400, 9}, {400, 600, 9, 1}, {800, 300, 9}})},
    };
    // Each edge case runs at level 0 and at level 5.
    for (const Case& c : cases) {
        for (int level : {0, 5}) {
            SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(level));
            CalcParams params;
            params.level = level;
            const PlanModel m = Calculate(c.task, params);
            ExpectSoundPlan(m);
            testing::ExpectSoundCandidates(m);
            for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
        }
    }
}

}  // namespace
}  // namespace mako68

namespace mako68 {
namespace {

// The whole model as the plan's readers see it.
void ExpectSamePlan(const PlanModel& a, const PlanModel& b) {
    // Asserted rather than expected, so differing page counts end the check before the loops pair
    // up pages that do not correspond.
    ASSERT_EQ(a.PageCount, b.PageCount);
    EXPECT_EQ(a.TotalSheets, b.TotalSheets);
    EXPECT_EQ(a.CandCount, b.CandCount);
    for (int p = 1; p <= a.PageCount; ++p) {
        EXPECT_EQ(a.PageCode[p], b.PageCode[p]) << p;
        EXPECT_EQ(a.PageSheets[p], b.PageSheets[p]) << p;
        EXPECT_EQ(a.PagePieces[p], b.PagePieces[p]) << p;
    }
    // Candidate codes and wastes must match slot by slot, so the candidate order must not depend
    // on threads either.
    for (int c = 1; c <= a.CandCount; ++c) {
        EXPECT_EQ(a.CandCode[c], b.CandCode[c]) << c;
        EXPECT_EQ(a.CandWaste[c], b.CandWaste[c]) << c;
    }
}

// The first run keeps the default thread count, and each later run changes only threads, keeping
// level 4 and the seed's deepSearch setting; any difference in pages, sheets or candidates then
// comes from the thread count alone.
TEST(CalcPlan, SamePlanOnEveryRunAndThreadCount) {
    for (const std::uint32_t seed : {7u, 21u, 64u}) {
        const Task task = testing::RandomTask(seed, 12 + static_cast<int>(seed % 20));
        CalcParams params;
        params.level = 4;
        params.deepSearch = seed % 2 == 1;
        const PlanModel first = Calculate(task, params);
        ExpectSoundPlan(first);
        for (const int threads : {1, 2, 3, 8}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " threads " + std::to_string(threads));
            params.threads = threads;
            ExpectSamePlan(first, Calculate(task, params));
        }
    }
}

TEST(CalcPlan, AbortLeavesThePlanInvalid) {
    const LoadedTask task = testing::Prepared(testing::RandomTask(5, 30));
    for (const float stopAt : {0.0f, 3.0f, 20.0f, 94.0f, 97.0f}) {
        SCOPED_TRACE("abort at " + std::to_string(stopAt));
        // A stopAt of 0 sets abort before CalcPlan starts. Otherwise the callback raises it at the
        // first report at or above stopAt, so 94 and 97 stop late in the run.
        std::atomic<bool> abort{stopAt == 0.0f};
        float last = 0;
        CalcControl control;
        control.abort = &abort;
        control.progress = [&](float p) {
            last = p;
            if (p >= stopAt) abort = true;
        };
        CalcParams params;
        params.threads = 2;
        PlanModel m;
        const PlanList list = CalcPlan(m, task, params, control);
        EXPECT_EQ(m.PlanValid, 0);
        if (stopAt < 97.0f) {  // stopped before merging and assembly
            // Stopped before 97, the last report seen is below 98 and no plan rows come back; the
            // 94 and 97 cases check only PlanValid.
            EXPECT_LT(last, 98.0f);
            EXPECT_TRUE(list.rows.empty());
        }
    }
}

TEST(CalcPlan, ScaledSearchStillCompletesTheFullDemand) {
    const Task task = testing::RandomTask(11, 20);
    CalcParams params;
    params.scalingEnabled = true;
    params.scalingValue = 10;
    const PlanModel m = Calculate(task, params);
    ExpectSoundPlan(m);
    const LoadedTask loaded = testing::Prepared(task);
    // loaded.kinds is zero-based while model kinds start at 1, hence j - 1. Even with scaling at
    // 10, PartQty must end equal to the task's own quantity, and PartWork must still reach it.
    for (int j = 1; j <= m.PartKinds; ++j) {
        EXPECT_EQ(m.PartQty[j], loaded.kinds[j - 1].qty) << "restored, kind " << j;
        EXPECT_GE(m.PartWork[j], m.PartQty[j]) << "kind " << j;
    }
}

TEST(CalcPlan, GreedyOnlyPlanOffersItsPagesAsPatterns) {
    CalcParams params;
    params.level = 0;
    const PlanModel m = Calculate(testing::RandomTask(3, 9), params);
    ExpectSoundPlan(m);
    // At level 0 the store is sized to 450 slots and CandCount ends at 0, yet the first PageCount
    // candidate slots still hold the greedy pages.
    EXPECT_EQ(m.MaxPages, 450);
    EXPECT_EQ(m.CandCount, 0);
    // Copied before assembly orders the pages: the same patterns, in the earlier order.
    std::vector<std::string> pages;
    std::vector<std::string> candidates;
    for (int p = 1; p <= m.PageCount; ++p) {
        pages.push_back(m.PageCode[p]);
        candidates.push_back(m.CandCode[p]);
        bool same = false;
        // Each page must match some slot by both code and piece counts. Comparing the sorted code
        // lists then shows the two hold the same codes the same number of times.
        for (int c = 1; c <= m.PageCount; ++c) {
            same = same || (m.CandCode[c] == m.PageCode[p] && m.CandPieces[c] == m.PagePieces[p]);
        }
        EXPECT_TRUE(same) << "page " << p;
    }
    std::sort(pages.begin(), pages.end());
    std::sort(candidates.begin(), candidates.end());
    EXPECT_EQ(pages, candidates);
}

TEST(CalcPlan, ProgressRisesThroughTheFixedPoints) {
    const LoadedTask task = testing::Prepared(testing::RandomTask(9, 18));
    for (const int level : {0, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::vector<float> seen;
        CalcControl control;
        control.progress = [&seen](float p) { seen.push_back(p); };
        CalcParams params;
        params.level = level;
        PlanModel m;
        CalcPlan(m, task, params, control);
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_EQ(seen.front(), 1.0f);
        EXPECT_EQ(seen.back(), 99.0f);
        // Level 0 must pass 2, 97 and 98, and a search adds 3, 4 and 94 to 96. Reports strictly
        // between 7 and 94 must appear exactly when level is above 0.
        std::vector<float> fixed = {2, 97, 98};
        if (level > 0) fixed = {2, 3, 4, 94, 95, 96, 97, 98};
        for (const float p : fixed) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), p), seen.end()) << p;
        }
        const bool searched =
            std::any_of(seen.begin(), seen.end(), [](float p) { return p > 7.0f && p < 94.0f; });
        EXPECT_EQ(searched, level > 0);
    }
}

TEST(CalcPlan, NoKindsLeavesAnEmptyPlan) {
    PlanModel m;
    // A default LoadedTask has no kinds, and the result must be zero kinds, zero pages and an
    // empty list.
    const PlanList list = CalcPlan(m, LoadedTask{}, CalcParams{});
    EXPECT_EQ(m.PartKinds, 0);
    EXPECT_EQ(m.PageCount, 0);
    EXPECT_TRUE(list.rows.empty());
}

}  // namespace
}  // namespace mako68
