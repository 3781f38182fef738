/*
 * Checks two calls. DecomposeCells turns a sheet and the cells placed on it into staged straight
 * cuts, the pieces each cut frees and the offcuts left over; DecomposePage does the same for a
 * page of a computed plan. Small drawn layouts pin down cut positions, stages, kerf handling and
 * when an offcut counts as usable. They also cover the reports for layouts no straight cut
 * divides, for overlapping cells and for cells past the sheet. A seeded run over computed plans
 * then checks every page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PlanFixtures.h"
#include "optimizer/CutSequence.h"

namespace mako68 {
namespace {

// Cells are given in inflated mm (part + kerf); kerf 0 keeps the drawings exact unless a test
// is about the kerf.

std::vector<std::string> Describe(const CutSequence& s) {
    std::vector<std::string> out;
    // A cut with alongY runs along y at a fixed x, so it prints as x=; for example, "1x=400 len
    // 500" is a stage-1 cut at x 400, 500 long.
    for (const Cut& c : s.cuts) {
        out.push_back(std::to_string(c.stage) + (c.alongY ? "x" : "y") + "=" +
                      std::to_string(c.position) + " len " + std::to_string(c.length));
    }
    return out;
}

int PartsFreed(const CutSequence& s) {
    // Pieces of kind 0 are offcuts, as the offcut tests below read them.
    return static_cast<int>(std::count_if(s.pieces.begin(), s.pieces.end(),
                                          [](const CutPiece& p) { return p.kind != 0; }));
}

TEST(CutSequence, TwoStagePage) {
    // 1000 x 500 sheet, kerf 0: two strips across x, the first holding two parts.
    //   0        400      1000
    //   +--------+--------+  0
    //   |   1    |        |
    //   +--------+   3    |  250
    //   |   2    |        |
    //   +--------+--------+  500
    const std::vector<CutCell> cells{
        {1, {0, 0, 400, 250}}, {2, {0, 250, 400, 250}}, {3, {400, 0, 600, 500}}};
    const CutSequence s = DecomposeCells(1000, 500, 0, cells);
    ASSERT_TRUE(s.guillotine) << s.problem;
    EXPECT_EQ(s.stages, 2);
    // Stage 1 splits the sheet at x 400 over its full 500 height, and stage 2 splits the left
    // strip at y 250 across its 400 width.
    EXPECT_EQ(Describe(s), (std::vector<std::string>{"1x=400 len 500", "2y=250 len 400"}));
    EXPECT_EQ(PartsFreed(s), 3);
    // Cut 1 frees the piece of kind 3 (the last strip); cut 2 frees kinds 1 and 2.
    ASSERT_EQ(s.cuts[0].freed.size(), 1u);
    EXPECT_EQ(s.pieces[s.cuts[0].freed[0]].kind, 3);
    EXPECT_EQ(s.cuts[1].freed.size(), 2u);
}

TEST(CutSequence, ThreeStagePageWithKerfAndOffcuts) {
    // 2444 x 1224 inflated sheet (2440 x 1220 real), kerf 4. Strip A (y 0..604) holds kind 1
    // twice and a stack of kind 2; the rest below is offcut.
    //   0          804        1608        2444
    //   +----------+----------+-----+------+  0
    //   |    1     |    1     |  2  |      |
    //   |          |          +-----+      |  302
    //   |          |          |  2  |      |
    //   +----------+----------+-----+------+  604
    //   |             offcut               |
    //   +----------------------------------+  1224
    const std::vector<CutCell> cells{{1, {0, 0, 804, 604}},
                                     {1, {804, 0, 804, 604}},
                                     {2, {1608, 0, 404, 302}},
                                     {2, {1608, 302, 404, 302}}};
    const CutSequence s = DecomposeCells(2444, 1224, 4, cells);
    ASSERT_TRUE(s.guillotine) << s.problem;
    EXPECT_EQ(s.stages, 3);
    // Each cut sits one kerf before the cell edge it follows. That gives y 604 - 4 = 600 across
    // 2444 - 4 = 2440, then x 804 - 4 = 800, 1608 - 4 = 1604 and 1608 + 404 - 4 = 2008, and y 302
    // - 4 = 298 across the stack's 404 - 4 = 400.
    EXPECT_EQ(Describe(s),
              (std::vector<std::string>{"1y=600 len 2440", "2x=800 len 600", "2x=1604 len 600",
                                        "2x=2008 len 600", "3y=298 len 400"}));
    EXPECT_EQ(s.cuts[2].size, 800);  // the second part of kind 1, kerf not counted
    EXPECT_EQ(PartsFreed(s), 4);
    // Offcuts: the strip below (2440 x 616) and the end of strip A (428 x 600), both usable.
    std::vector<std::pair<int, int>> offcuts;
    for (const CutPiece& p : s.pieces) {
        if (p.kind == 0) {
            offcuts.emplace_back(p.length, p.width);
            EXPECT_TRUE(p.usable);
        }
    }
    std::sort(offcuts.begin(), offcuts.end());
    // Below strip A, 1224 - 604 - 4 = 616 is left; beyond the stack, 2444 - 2012 - 4 = 428 is
    // left.
    EXPECT_EQ(offcuts, (std::vector<std::pair<int, int>>{{428, 600}, {2440, 616}}));
}

TEST(CutSequence, UsableOffcutSizeIsTheUsers) {
    const std::vector<CutCell> cells{{1, {0, 0, 800, 500}}};
    for (const auto& [minSide, usable] : {std::pair{150, true}, std::pair{250, false}}) {
        const CutSequence s = DecomposeCells(1000, 500, 0, cells, {minSide, minSide});
        ASSERT_EQ(s.pieces.size(), 2u);
        // The 800-long part leaves a 200 x 500 offcut, and 200 clears a minimum side of 150 but
        // not one of 250.
        EXPECT_EQ(s.pieces[1].length, 200);
        EXPECT_EQ(s.pieces[1].usable, usable) << minSide;
    }
}

TEST(CutSequence, ReportsLayoutsNoStraightCutDivides) {
    // A pinwheel: every line through the sheet crosses a part.
    //   +-----+--+
    //   |  1  |  |
    //   +--+--+ 2|
    //   |  |5 |  |
    //   |4 +--+--+
    //   |  |  3  |
    //   +--+-----+
    const std::vector<CutCell> pinwheel{{1, {0, 0, 200, 100}},
                                        {2, {200, 0, 100, 200}},
                                        {3, {100, 200, 200, 100}},
                                        {4, {0, 100, 100, 200}},
                                        {5, {100, 100, 100, 100}}};
    const CutSequence s = DecomposeCells(300, 300, 0, pinwheel);
    EXPECT_FALSE(s.guillotine);
    EXPECT_FALSE(s.problem.empty());
    // stuck gives the region where no cut was found, here the whole sheet.
    EXPECT_EQ(s.stuck, (CutRect{0, 0, 300, 300}));

    const std::vector<CutCell> overlapping{{1, {0, 0, 200, 100}}, {2, {150, 50, 100, 100}}};
    EXPECT_FALSE(DecomposeCells(300, 300, 0, overlapping).guillotine);
    const std::vector<CutCell> outside{{1, {250, 0, 100, 100}}};
    EXPECT_FALSE(DecomposeCells(300, 300, 0, outside).guillotine);
}

TEST(CutSequence, EmptyPageAndWholeSheetPart) {
    // With no cells, one offcut covers the sheet; with one cell covering the sheet, one piece of
    // that kind is left. Neither needs a cut.
    const CutSequence empty = DecomposeCells(500, 400, 0, {});
    EXPECT_TRUE(empty.cuts.empty());
    ASSERT_EQ(empty.pieces.size(), 1u);
    EXPECT_EQ(empty.pieces[0].kind, 0);
    const CutSequence whole = DecomposeCells(500, 400, 0, {{7, {0, 0, 500, 400}}});
    EXPECT_TRUE(whole.cuts.empty());
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_EQ(whole.pieces[0].kind, 7);
}

bool Crosses(const Cut& cut, const CutRect& cell) {
    const std::int32_t lo = cut.alongY ? cell.x : cell.y;
    const std::int32_t hi = cut.alongY ? cell.Right() : cell.Bottom();
    const std::int32_t from = cut.alongY ? cut.region.y : cut.region.x;
    const std::int32_t to = cut.alongY ? cut.region.Bottom() : cut.region.Right();
    const std::int32_t along0 = cut.alongY ? cell.y : cell.x;
    const std::int32_t along1 = cut.alongY ? cell.Bottom() : cell.Right();
    // The bounds are open, so a cut along a cell's edge does not cross it. The cell must also
    // overlap the cut's region along the cut: a cut at x 400 over y 0..500 crosses a cell spanning
    // x 300..500 and y 100..200, but not one at y 600..700.
    return lo < cut.line && cut.line < hi && along0 < to && from < along1;
}

TEST(CutSequence, CutsOfSeededPlansFreeExactlyTheirCellsAndNeverCrossOne) {
    CalcParams params;
    params.level = 2;
    int pagesChecked = 0;
    // Twelve seeds at level 2 give 3 to 11 kinds each, from 3 + seed % 9.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const PlanModel m =
            testing::Calculate(testing::RandomTask(seed, 3 + static_cast<int>(seed % 9)), params);
        for (int p = 1; p <= m.PageCount; ++p) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " page " + std::to_string(p));
            const std::vector<CutCell> cells = PageCells(m, p);
            const CutSequence s = DecomposePage(m, p);
            ++pagesChecked;
            ASSERT_TRUE(s.guillotine) << s.problem;
            std::int64_t area = 0;
            std::vector<CutRect> parts;
            for (const CutPiece& piece : s.pieces) {
                area += std::int64_t{piece.rect.w} * piece.rect.h;
                if (piece.kind != 0) parts.push_back(piece.rect);
                if (!s.cuts.empty()) {
                    // When the page needed any cut, every piece, part or offcut, must name the cut
                    // that freed it.
                    EXPECT_GE(piece.freedBy, 1);
                }
            }
            std::vector<CutRect> want;
            for (const CutCell& c : cells) want.push_back(c.rect);
            const auto order = [](const CutRect& a, const CutRect& b) {
                return std::tie(a.x, a.y) < std::tie(b.x, b.y);
            };
            std::sort(parts.begin(), parts.end(), order);
            std::sort(want.begin(), want.end(), order);
            // Sorted by corner, the freed parts must equal the page's cells exactly, with none
            // lost or added.
            EXPECT_EQ(parts, want);
            // Parts and offcuts tile the sheet (slivers thinner than the kerf aside).
            EXPECT_LE(area, std::int64_t{m.SheetLenK} * m.SheetWidK);
            for (const Cut& cut : s.cuts) {
                for (const CutCell& c : cells) EXPECT_FALSE(Crosses(cut, c.rect));
                EXPECT_GT(cut.length, 0);
                EXPECT_GT(cut.size, 0);
            }
        }
    }
    // Makes sure the loops above checked more than 24 pages in all.
    EXPECT_GT(pagesChecked, 24);
}

}  // namespace
}  // namespace mako68
