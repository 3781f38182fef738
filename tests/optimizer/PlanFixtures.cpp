/*
 * Builds the tasks and models the optimizer tests share, and checks computed plans and candidate
 * stores against their invariants. Tasks come from fixed part lists or a seeded generator and
 * reach CalcPlan through Prepared. InputModel skips loading and sorting, so its kinds keep the
 * given order. Both checks pass each layout through ExpectSoundLayout and report through gtest
 * expectations, so one run lists every broken rule.
 */
#include "PlanFixtures.h"

#include <gtest/gtest.h>

#include <random>

#include "optimizer/BlockCode.h"
#include "optimizer/BlockMakers.h"

namespace mako68::testing {

Task MakeTask(int sheetLength, int sheetWidth, int kerf, const std::vector<TestPart>& parts) {
    Task task;
    task.sheet.length = sheetLength;
    task.sheet.width = sheetWidth;
    task.sheet.kerf = kerf;
    for (const TestPart& p : parts) {
        task.parts.push_back(
            TaskPartRow{static_cast<double>(p.length), static_cast<double>(p.width),
                        static_cast<double>(p.quantity), static_cast<double>(p.fixed), "件"});
    }
    return task;
}

LoadedTask Prepared(const Task& task) {
    // Sorting must follow loading, the order in which the calculate command hands a task to
    // CalcPlan.
    LoadedTask loaded = LoadTaskParts(task);
    SortTaskParts(loaded);
    return loaded;
}

Task DefaultTask() {
    return MakeTask(2440, 1220, 4,
                    {{2000, 350, 2, -1},
                     {764, 350, 2, 0},
                     {762, 330, 4, 0},
                     {1990, 790, 1, -1},
                     {1990, 397, 2, -1},
                     {764, 80, 1, 0},
                     {396, 180, 2, -1},
                     {300, 150, 4, 0}});
}

Task Atp30Task() {
    const int items[][3] = {{324, 27, 9}, {111, 20, 8}, {358, 13, 6}, {74, 43, 6},  {190, 19, 3},
                            {178, 37, 2}, {254, 21, 7}, {57, 31, 3},  {110, 7, 6},  {172, 25, 5},
                            {158, 39, 9}, {311, 39, 4}, {158, 18, 7}, {69, 32, 6},  {59, 28, 5},
                            {345, 23, 7}, {210, 13, 5}, {339, 20, 9}, {332, 24, 2}, {104, 46, 3},
                            {138, 12, 7}, {212, 32, 5}, {320, 40, 1}, {174, 14, 2}, {343, 37, 1},
                            {139, 40, 3}, {157, 19, 3}, {360, 58, 4}, {337, 19, 6}, {59, 55, 3},
                            {319, 53, 3}, {215, 7, 7},  {238, 14, 6}, {243, 32, 4}, {213, 18, 6},
                            {214, 34, 4}, {328, 50, 6}, {205, 32, 9}};
    std::vector<TestPart> parts;
    // Sizes are scaled by 10, and every kind is left free with fixed 0.
    for (const auto& item : items) parts.push_back({item[0] * 10, item[1] * 10, item[2], 0});
    return MakeTask(9270, 1520, 0, parts);
}

Task RandomTask(std::uint32_t seed, int kinds, int maxQty, int maxSide) {
    // std::mt19937 is fully specified by the standard, so a seed yields the same task everywhere.
    std::mt19937 rng(seed);
    const auto uniform = [&rng](int lo, int hi) {
        // Draws from the inclusive range lo..hi by a modulo of the raw value; uniform(0, 3) has
        // four outcomes, so about one kind in four gets fixed 1.
        return lo + static_cast<int>(rng() % static_cast<std::uint32_t>(hi - lo + 1));
    };
    std::vector<TestPart> parts;
    for (int i = 0; i < kinds; ++i) {
        parts.push_back({uniform(60, maxSide), uniform(40, maxSide), uniform(1, maxQty),
                         uniform(0, 3) == 0 ? 1 : 0});
    }
    return MakeTask(2440, 1220, 4, parts);
}

PlanModel InputModel(int sheetLength, int sheetWidth, int kerf, const std::vector<TestPart>& kinds,
                     int maxPages) {
    LoadedTask loaded;
    loaded.sheetLength = sheetLength;
    loaded.sheetWidth = sheetWidth;
    loaded.kerf = kerf;
    for (const TestPart& p : kinds) {
        loaded.kinds.push_back(
            PartKind{p.length, p.width, p.quantity, p.fixed, "", p.length * p.width});
    }
    PlanModel m;
    PrepareOptimizerInput(m, loaded, std::nullopt);
    // MaxPages is set before ResetPlanArrays, so the cleared page and candidate arrays take that
    // size.
    m.MaxPages = maxPages;
    ResetPlanArrays(m);
    return m;
}

PlanModel Calculate(const Task& task, const CalcParams& params) {
    PlanModel m;
    CalcPlan(m, Prepared(task), params);
    return m;
}

namespace {

// Blocks of a pattern: valid codes, inside the kerf-inflated sheet, no two overlapping, and
// their pieces summing to the pattern's counts. Returns the used area.
std::int64_t ExpectSoundLayout(const PlanModel& m, const std::string& code, const KindArray& want,
                               bool emptyBlocksAllowed) {
    // A code is a run of fixed-length block codes, so its length must be a multiple of
    // kBlockCodeLength.
    EXPECT_EQ(code.size() % kBlockCodeLength, 0u);
    const std::vector<Block> blocks = DecodePageCode(code);
    KindArray pieces{};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        EXPECT_TRUE(b.kind >= 1 && b.kind <= m.PartKinds) << "block " << i;
        // Returns early on a bad kind, since the kind indexes PartFixed and the piece counts
        // below.
        if (b.kind < 1 || b.kind > m.PartKinds) return 0;
        // A grain-fixed kind may lie only as X; Y is allowed only for free kinds.
        EXPECT_TRUE(b.orient == 'X' || (b.orient == 'Y' && m.PartFixed[b.kind] == 0));
        // Re-encoding each decoded block must give back exactly its own slice of the code.
        EXPECT_EQ(BlockCode(b), code.substr(i * kBlockCodeLength, kBlockCodeLength));
        // Candidates may hold blocks with no pieces; pages may not.
        if (!emptyBlocksAllowed) {
            EXPECT_GE(b.Pieces(), 1) << "block " << i;
        }
        const SheetRect r = BlockRect(m, b);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, m.SheetLenK) << "block " << i;
        EXPECT_LE(r.y + r.h, m.SheetWidK) << "block " << i;
        pieces[b.kind] += b.Pieces();
        for (std::size_t j = 0; j < i; ++j) {
            const SheetRect o = BlockRect(m, blocks[j]);
            // Half-open overlap test: a rectangle ending at x = 100 and one starting at x = 100
            // only touch and pass.
            const bool overlap =
                r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_FALSE(overlap) << "blocks " << j << " and " << i;
        }
    }
    std::int64_t used = 0;
    for (int j = 1; j <= m.PartKinds; ++j) {
        EXPECT_EQ(pieces[j], want[j]) << "kind " << j;
        // The used area is the counts the layout claims times each kind's area, summed in 64 bits.
        used += std::int64_t{want[j]} * m.PartArea[j];
    }
    return used;
}

}  // namespace

void ExpectSoundPlan(const PlanModel& m) {
    // ASSERT leaves the function at once, so no page is checked when PlanValid is not -1.
    ASSERT_EQ(m.PlanValid, -1);
    std::int64_t totalSheets = 0;
    KindArray produced{};
    for (int p = 1; p <= m.PageCount; ++p) {
        SCOPED_TRACE("page " + std::to_string(p) + " code " + m.PageCode[p]);
        EXPECT_FALSE(m.PageCode[p].empty());
        EXPECT_GE(m.PageSheets[p], 1);
        const std::int64_t used = ExpectSoundLayout(m, m.PageCode[p], m.PagePieces[p], false);
        // Each page adds its pieces once for every sheet cut from it.
        for (int j = 1; j <= m.PartKinds; ++j) produced[j] += m.PagePieces[p][j] * m.PageSheets[p];
        // The used area is summed in single precision: exact below 2^24 mm², within its
        // rounding on larger sheets.
        EXPECT_NEAR(m.PageWaste[p], static_cast<double>(m.SheetArea - used),
                    static_cast<double>(used) * 4e-7);
        if (p > 1) {
            // Pages must come in non-decreasing order of waste.
            EXPECT_LE(m.PageWaste[p - 1], m.PageWaste[p]);
        }
        totalSheets += m.PageSheets[p];
    }
    EXPECT_EQ(totalSheets, m.TotalSheets);
    for (int j = 1; j <= m.PartKinds; ++j) {
        // PartWork holds floats, so the produced counts are converted before the exact comparison.
        EXPECT_EQ(static_cast<float>(produced[j]), m.PartWork[j]) << "kind " << j;
    }
}

void ExpectSoundCandidates(const PlanModel& m) {
    for (int c = 1; c <= m.CandCount; ++c) {
        SCOPED_TRACE("candidate " + std::to_string(c) + " code " + m.CandCode[c]);
        const std::int64_t used = ExpectSoundLayout(m, m.CandCode[c], m.CandPieces[c], true);
        // Candidate waste must match exactly, with no tolerance, unlike page waste.
        EXPECT_EQ(m.CandWaste[c], static_cast<float>(m.SheetArea - used));
    }
}

}  // namespace mako68::testing
