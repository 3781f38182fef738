#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "GuillotineCheck.h"
#include "PlanFixtures.h"
#include "optimizer/CutSequence.h"
#include "optimizer/GuillotinePatterns.h"
#include "optimizer/PlanImprovement.h"

namespace mako68 {
namespace {

using testing::MakeTask;
using testing::Prepared;
using testing::TestPart;

// The pages of a plan as one text, to compare plans.
std::string PlanText(const PlanModel& m) {
    std::string text;
    for (int p = 1; p <= m.PageCount; ++p) {
        text += std::to_string(m.PageSheets[p]) + ':' + m.PageCode[p] + '\n';
    }
    return text;
}

// A workshop-like task on a random board: sizes, kerf and grain drawn from the seed.
Task RandomBoardTask(std::uint32_t seed) {
    std::mt19937 rng(seed);
    const auto uniform = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const int length = uniform(1800, 3000);
    const int width = uniform(900, 1600);
    const int kerf = uniform(0, 6);
    std::vector<TestPart> parts;
    const int kinds = uniform(4, 18);
    for (int k = 0; k < kinds; ++k) {
        const int a = uniform(50, width - 10);
        const int b = uniform(40, width - 10);
        parts.push_back({a, b, uniform(1, 25), uniform(0, 3) == 0 ? 1 : 0});
    }
    return MakeTask(length, width, kerf, parts);
}

// The stage count the property test relies on, on layouts of known depth (one kind of 100 x 100
// and one of 200 x 100 on a 400 x 400 sheet, kerf 0).
TEST(PlanImprovementTest, GuillotineStagesOfKnownLayouts) {
    const PlanModel m = testing::InputModel(400, 400, 0, {{100, 100, 99}, {200, 100, 99}});
    const struct {
        const char* layout;
        std::vector<Block> blocks;
        int stages;
    } cases[] = {
        // One cut takes off the strip; the waste above the part is trimmed, not a stage.
        {"one part in the corner", {{1, 'X', 1, 1, 0, 0}}, 1},
        {"a full grid", {{1, 'X', 4, 4, 0, 0}}, 2},
        // Rows of the left strip do not line up with the turned part on the right: strips
        // first, then rows, then the two parts of the middle row.
        {"strips, rows, parts",
         {{2, 'X', 1, 1, 0, 0},
          {1, 'X', 2, 1, 0, 100},
          {2, 'X', 1, 1, 0, 200},
          {2, 'Y', 1, 1, 200, 0},
          {1, 'X', 1, 1, 200, 200}},
         3},
        // The square stands in a row as high as the turned long part beside it and is trimmed;
        // the turned parts on the right straddle the row's cut, so strips come first.
        {"strips, rows, parts with a trim",
         {{2, 'Y', 1, 1, 0, 0},
          {1, 'X', 1, 1, 100, 0},
          {2, 'X', 1, 1, 0, 200},
          {2, 'Y', 2, 1, 200, 100}},
         3},
        // A pinwheel of four long parts round a square: no guillotine cut at all.
        {"pinwheel",
         {{2, 'X', 1, 1, 0, 0},
          {2, 'Y', 1, 1, 200, 0},
          {2, 'X', 1, 1, 100, 200},
          {2, 'Y', 1, 1, 0, 100},
          {1, 'X', 1, 1, 100, 100}},
         -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testing::GuillotineStages(m, c.blocks), c.stages) << c.layout;
    }
}

// The best three-stage pattern without bounds by the plain recurrence: the best row of each
// height at each width, the best strip of each width as a stack of rows, the best sheet as a line
// of strips; both ways of running the strips.
double PlainBestValue(const PlanModel& m, const std::vector<double>& prices) {
    struct Type {
        int w, h;
        double value;
    };
    double best = 0;
    for (const bool across : {false, true}) {
        const int width = across ? m.SheetWidK : m.SheetLenK;
        const int height = across ? m.SheetLenK : m.SheetWidK;
        std::vector<Type> types;
        for (int j = 1; j <= m.PartKinds; ++j) {
            const int a = m.PartLenK[j];
            const int b = m.PartWidK[j];
            types.push_back(across ? Type{b, a, prices[j - 1]} : Type{a, b, prices[j - 1]});
            if (m.PartFixed[j] == 0) {
                types.push_back(across ? Type{a, b, prices[j - 1]} : Type{b, a, prices[j - 1]});
            }
        }
        // An unbounded knapsack over (size, value) items within a capacity.
        const auto knapsack = [](const std::vector<std::pair<int, double>>& items, int capacity) {
            std::vector<double> v(capacity + 1, 0.0);
            for (int c = 1; c <= capacity; ++c) {
                for (const auto& [size, value] : items) {
                    if (size <= c) v[c] = std::max(v[c], v[c - size] + value);
                }
            }
            return v[capacity];
        };
        std::vector<std::pair<int, double>> strips;
        for (const Type& s : types) {
            if (s.w > width || s.h > height) continue;
            std::vector<std::pair<int, double>> rows;
            for (const Type& r : types) {
                if (r.w > s.w || r.h > height) continue;
                std::vector<std::pair<int, double>> parts;
                for (const Type& t : types) {
                    if (t.h <= r.h && t.w <= s.w) parts.emplace_back(t.w, t.value);
                }
                rows.emplace_back(r.h, knapsack(parts, s.w));
            }
            strips.emplace_back(s.w, knapsack(rows, height));
        }
        best = std::max(best, knapsack(strips, width));
    }
    return best;
}

// With bounds that cannot bind, the patterns are the best three-stage ones: the sheet bound
// the benchmark reports rests on this.
TEST(PlanImprovementTest, UnboundedPatternsAreTheBestThreeStageOnes) {
    std::mt19937 rng(2024);
    const auto uniform = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int length = uniform(30, 90);
        const int width = uniform(20, 60);
        std::vector<TestPart> parts;
        const int kinds = uniform(2, 6);
        for (int k = 0; k < kinds; ++k) {
            parts.push_back({uniform(3, width), uniform(3, width), 1, uniform(0, 3) == 0 ? 1 : 0});
        }
        const PlanModel m = testing::InputModel(length, width, 0, parts);
        std::vector<double> prices;
        for (int k = 0; k < kinds; ++k) prices.push_back(uniform(1, 1000) / 997.0);
        GuillotinePatterns patterns(m);
        double value = 0;
        for (const GuillotinePattern& p :
             patterns.Best(prices, std::vector<std::int32_t>(kinds, 1 << 28))) {
            value = std::max(value, p.value);
            EXPECT_LE(testing::GuillotineStages(m, p.blocks), 3);
        }
        EXPECT_NEAR(value, PlainBestValue(m, prices), 1e-9);
    }
}

struct Improved {
    PlanModel model;
    std::string before;
    PanelImprovement result;
};

Improved Improve(const Task& task, int threads, int effort = 2) {
    Improved run;
    CalcParams params;
    params.level = 3;
    params.threads = threads;
    CalcPlan(run.model, Prepared(task), params);
    run.before = PlanText(run.model);
    PanelImproveControl control;
    control.effort = effort;
    run.result = ImprovePanelPlan(run.model, control);
    return run;
}

TEST(PlanImprovementTest, SeededTasksNeverGetWorseAndStayCuttable) {
    int improved = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Task task = RandomBoardTask(seed);
        const Improved run = Improve(task, 1);
        const PlanModel& m = run.model;
        EXPECT_LE(run.result.sheetsAfter, run.result.sheetsBefore);
        EXPECT_EQ(m.TotalSheets, run.result.sheetsAfter);
        testing::ExpectSoundPlan(m);
        for (int j = 1; j <= m.PartKinds; ++j) {
            EXPECT_GE(m.PartWork[j], static_cast<float>(m.PartQty[j])) << "kind " << j;
        }
        if (!run.result.improved) {
            EXPECT_EQ(PlanText(m), run.before);
            continue;
        }
        ++improved;
        // Every page is three-stage, so no such bound may be above the plan.
        EXPECT_LE(ThreeStageBound(m), m.TotalSheets);
        EXPECT_TRUE(run.result.sheetsAfter < run.result.sheetsBefore ||
                    run.result.pagesAfter < run.result.pagesBefore);
        for (int p = 1; p <= m.PageCount; ++p) {
            const std::vector<Block> blocks = DecodePageCode(m.PageCode[p]);
            const int stages = testing::GuillotineStages(m, blocks);
            EXPECT_GE(stages, 1) << "page " << p;
            EXPECT_LE(stages, 3) << "page " << p;
            // The saw's cut sequence takes the page apart too, trims and all.
            EXPECT_TRUE(DecomposePage(m, p).guillotine) << "page " << p;
            for (const Block& b : blocks) {
                if (m.PartFixed[b.kind] != 0) {
                    EXPECT_EQ(b.orient, 'X') << "page " << p;
                }
                EXPECT_LE(b.nx, kMaxBlockLines);
                EXPECT_LE(b.ny, kMaxBlockLines);
            }
        }

        // The same plan on a second run and with two threads.
        EXPECT_EQ(PlanText(Improve(task, 1).model), PlanText(m));
        EXPECT_EQ(PlanText(Improve(task, 2).model), PlanText(m));
    }
    // The stage must find something on tasks like these, or the checks above test nothing.
    EXPECT_GT(improved, 0);
}

// Sheet 1000 x 600, kerf 0: one of kind 1 (450 x 250), one of kind 2 (400 x 250), five of kind 3
// (400 x 150), 512,500 mm² of 600,000. The calculation cuts them from two sheets; one sheet
// holds them all in three stages (strips 450, 400 and 150 wide, then rows, then parts):
//
//     0          450         850   1000
//   0 +-----------+-----------+-----+
//     |  1        |  3        |     |
//     |  450x250  +-----------+ 3   | 150
// 250 +---------+-+  3        | 150 |
//     |  2      | +-----------+ x   | 300
//     |  400x250| |  3        | 400 |
//     |         | +-----------+-----+ 450 (400 in the last strip)
// 500 +---------+ |  3        |     |
//     |  waste  | |           |     |
// 600 +---------+-+-----------+-----+
TEST(PlanImprovementTest, SavesTheSecondSheetOfASmallTask) {
    const Task task = MakeTask(1000, 600, 0, {{450, 250, 1}, {400, 250, 1}, {400, 150, 5}});
    PlanModel m;
    CalcPlan(m, Prepared(task), CalcParams{});
    ASSERT_EQ(m.TotalSheets, 2);
    const PanelImprovement r = ImprovePanelPlan(m);
    EXPECT_TRUE(r.improved);
    EXPECT_EQ(r.sheetsBefore, 2);
    ASSERT_EQ(m.TotalSheets, 1);
    ASSERT_EQ(m.PageCount, 1);
    const int stages = testing::GuillotineStages(m, DecodePageCode(m.PageCode[1]));
    EXPECT_GE(stages, 1);
    EXPECT_LE(stages, 3);
    testing::ExpectSoundPlan(m);
    EXPECT_EQ(PanelImprovementText(r), "优化改进：少用 1 张板材（2 → 1），少 1 种裁法");
}

TEST(PlanImprovementTest, AbortKeepsTheCalculatedPlan) {
    const Task task = testing::RandomTask(7, 20);
    // Stopped at once.
    {
        PlanModel m;
        CalcPlan(m, Prepared(task), CalcParams{});
        const std::string before = PlanText(m);
        std::atomic<bool> abort{true};
        PanelImproveControl control;
        control.abort = &abort;
        const PanelImprovement r = ImprovePanelPlan(m, control);
        EXPECT_TRUE(r.aborted);
        EXPECT_FALSE(r.improved);
        EXPECT_EQ(PlanText(m), before);
        EXPECT_EQ(m.PlanValid, -1);
    }
    // Stopped halfway through the improvement, through the calculation's own control.
    {
        PlanModel plain;
        CalcPlan(plain, Prepared(task), CalcParams{});
        PlanModel m;
        std::atomic<bool> abort{false};
        CalcControl control;
        control.abort = &abort;
        control.progress = [&abort](float p) {
            if (p >= 50) abort = true;  // the improvement has begun
        };
        CalcParams params;
        params.improveEffort = 10;
        const PlanList list = CalcPlanImproved(m, Prepared(task), params, control);
        EXPECT_TRUE(list.improvementStopped);
        EXPECT_EQ(list.improvementText, "优化改进已中止，保留原方案");
        EXPECT_EQ(m.PlanValid, -1);
        EXPECT_EQ(PlanText(m), PlanText(plain));
    }
}

TEST(PlanImprovementTest, OffLeavesTheCalculationAlone) {
    const Task task = testing::RandomTask(3, 12);
    PlanModel plain;
    CalcPlan(plain, Prepared(task), CalcParams{});
    PlanModel m;
    const PlanList list = CalcPlanImproved(m, Prepared(task), CalcParams{});
    EXPECT_EQ(PlanText(m), PlanText(plain));
    EXPECT_TRUE(list.improvementText.empty());
}

}  // namespace
}  // namespace mako68
