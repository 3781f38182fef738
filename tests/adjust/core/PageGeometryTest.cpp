/*
 * Tests the page geometry helpers directly, with hand-built rectangles on a sheet from Sheet. The
 * helpers cover conflict marks for blocks off the sheet or overlapping, which block a point hits,
 * how many lines a block can reach from its corner, and NearP's choice of snap corner. Each table
 * case names its point in the failure message.
 */
#include <gtest/gtest.h>

#include "adjust/PageGeometry.h"

namespace mako68 {
namespace {

// Sets only length and width; kerf and the per-kind sizes keep the AdjustSheet defaults unless a
// test sets them.
AdjustSheet Sheet(int le, int we) {
    AdjustSheet s;
    s.le = le;
    s.we = we;
    return s;
}

// Marks need more than 1 mm of excess. "2 mm along x only" stays unmarked, so an overlap counts
// only when it exceeds 1 mm along both axes, and the third block there is untouched.
TEST(ConflictMarks, OutOfSheetBeyondOneMillimetreAndOverlapsOfMoreThanOne) {
    const AdjustSheet sheet = Sheet(1000, 600);
    struct Case {
        const char* what;
        std::vector<MmRect> rects;
        std::vector<bool> marked;
    };
    const Case cases[] = {
        {"exactly as long as the sheet", {{0, 0, 1000, 600}}, {false}},
        {"one more is tolerated", {{0, 0, 1001, 601}}, {false}},
        {"two more along x", {{0, 0, 1002, 600}}, {true}},
        {"two more along y", {{400, 0, 500, 602}}, {true}},
        {"shared edge", {{0, 0, 500, 300}, {500, 0, 500, 300}}, {false, false}},
        {"1 mm overlap", {{0, 0, 501, 301}, {500, 300, 400, 200}}, {false, false}},
        {"2 mm both ways",
         {{0, 0, 502, 302}, {500, 300, 400, 200}, {0, 400, 100, 100}},
         {true, true, false}},
        {"2 mm along x only", {{0, 0, 502, 300}, {500, 300, 400, 200}}, {false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(ConflictMarks(sheet, c.rects), c.marked) << c.what;
}

// A point on a block's edge or corner hits nothing; the result is the 1-based index of the first
// block holding it, 0 for none.
TEST(HitBlock, StrictlyInsideTheFirstBlockInOrder) {
    const std::vector<MmRect> rects = {{0, 0, 100, 100}, {50, 50, 100, 100}};
    EXPECT_EQ(HitBlock(rects, 60, 60), 1);  // both hold it: the first wins
    EXPECT_EQ(HitBlock(rects, 120, 120), 2);
    EXPECT_EQ(HitBlock(rects, 100, 20), 0);  // on the edge
    EXPECT_EQ(HitBlock(rects, 0, 0), 0);
}

// The kerf is 5, so the x limit is 1005 + 5 = 1010, and 1010 / 205 = 4.9 gives 4 columns. The
// turned block at (400, 300) measures columns by the 105 width against 605 - 300 + 5 = 310... no:
// against 1005 - 400 + 5 = 610, giving 5, and rows by the 205 length against 605 - 300 + 5 = 310,
// giving 1.
TEST(FitLimits, CountFromTheCornerUpToTheSheetPlusOneKerf) {
    AdjustSheet s = Sheet(1005, 605);
    s.kerf = 5;
    s.lenK[1] = 205;
    s.widK[1] = 105;
    const FitLimits x = FitLimitsOf(s, {1, 'X', 1, 1, 0, 0});
    EXPECT_EQ(x.columns, 4);  // 1010 / 205
    EXPECT_EQ(x.rows, 5);     // 610 / 105 (5.8)
    const FitLimits y = FitLimitsOf(s, {1, 'Y', 1, 1, 400, 300});
    EXPECT_EQ(y.columns, 5);  // 610 / 105
    EXPECT_EQ(y.rows, 1);     // 310 / 205
    s.lenK[1] = s.widK[1] = 2;
    // With 2 mm steps the count would run past 500, so it stops at kMaxBlockLines.
    EXPECT_EQ(FitLimitsOf(s, {1, 'X', 1, 1, 0, 0}).columns, kMaxBlockLines);
}

// Candidates are each block's bottom-left and top-right corners. In the rounding case the point
// (0, 202.5) lies 2.5 from (0, 200) and 1.5 from the second block's (0, 204); both round to 2, so
// the first candidate stays.
TEST(NearP, SnapsToTheNearestFreeCornerWithTheOriginLast) {
    const AdjustSheet sheet = Sheet(1000, 600);
    //  A(0,0)-(300,200)    B(300,0)-(500,200)
    //  candidates: A bottom-left (0,200), A top-right (300,0) taken by B,
    //              B bottom-left (300,200), B top-right (500,0)
    const std::vector<MmRect> ab = {{0, 0, 300, 200}, {300, 0, 200, 200}};
    struct Case {
        const char* what;
        std::vector<MmRect> rects;
        double x, y;
        int dragged;
        MmPoint want;
    };
    const Case cases[] = {
        {"nearest corner", {{0, 0, 300, 200}}, 290, 10, 0, {300, 0}},
        {"occupied corner skipped", ab, 290, 10, 0, {300, 200}},
        {"the dragged block's corners are no candidates", ab, 490, 10, 2, {0, 0}},
        {"origin compared last", ab, 5, 5, 0, {0, 0}},
        // (0,200) and (300,0) both lie 180.3 away: the first in block order stays.
        {"equal distances keep the first", {{0, 0, 300, 200}}, 150, 100, 0, {0, 200}},
        // 2.5 and 1.5 both round to 2: the later, nearer corner does not replace the first.
        {"distances rounded half to even",
         {{0, 0, 300, 200}, {0, 4, 300, 200}},
         0,
         202.5,
         0,
         {0, 200}},
        {"empty page", {}, 700, 500, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearP(sheet, c.rects, c.x, c.y, c.dragged), c.want) << c.what;
    }
}

}  // namespace
}  // namespace mako68
