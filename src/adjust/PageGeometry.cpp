/*
 * Works out block rectangles from cell sizes and counts, and answers the session's geometry
 * questions about them: conflicts, fit limits, hits and snapping. Rectangles use whole
 * millimetres, while hits and snapping take the pointer's fractional position.
 */
#include "adjust/PageGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace mako68 {

// Width is nx cells and height is ny cells; 3 columns of 40 mm cells make a block 120 wide.
MmRect BlockRect(const AdjustSheet& sheet, const Block& block) {
    return {block.x, block.y, block.nx * sheet.CellWidth(block.kind, block.orient),
            block.ny * sheet.CellHeight(block.kind, block.orient)};
}

std::vector<MmRect> BlockRects(const AdjustSheet& sheet, const std::vector<Block>& blocks) {
    std::vector<MmRect> rects;
    rects.reserve(blocks.size());
    for (const Block& b : blocks) rects.push_back(BlockRect(sheet, b));
    return rects;
}

std::vector<bool> ConflictMarks(const AdjustSheet& sheet, const std::vector<MmRect>& rects) {
    std::vector<bool> marked(rects.size(), false);
    for (std::size_t a = 0; a < rects.size(); ++a) {
        // A 1 mm tolerance applies, so a right edge at exactly sheet.le + 1 is not out of the
        // sheet.
        if (rects[a].right() > sheet.le + 1 || rects[a].bottom() > sheet.we + 1) marked[a] = true;
    }
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const MmRect& ra = rects[a];
            const MmRect& rb = rects[b];
            // Touching blocks, or blocks overlapping by 1 mm, are not marked: a.right 100 and
            // b.left 99 give 99 + 1 < 100, which is false.
            if (ra.left + 1 < rb.right() && rb.left + 1 < ra.right() && ra.top + 1 < rb.bottom() &&
                rb.top + 1 < ra.bottom()) {
                marked[a] = marked[b] = true;
            }
        }
    }
    return marked;
}

FitLimits FitLimitsOf(const AdjustSheet& sheet, const Block& block) {
    const std::int32_t w = sheet.CellWidth(block.kind, block.orient);
    const std::int32_t h = sheet.CellHeight(block.kind, block.orient);
    FitLimits f;
    // With le 1000, kerf 5, x 0 and w 201, the result is 1005 / 201 = 5 columns. A zero cell size
    // leaves the limit at 0.
    if (w > 0) f.columns = std::min((sheet.le + sheet.kerf - block.x) / w, kMaxBlockLines);
    if (h > 0) f.rows = std::min((sheet.we + sheet.kerf - block.y) / h, kMaxBlockLines);
    return f;
}

int HitBlock(const std::vector<MmRect>& rects, double x, double y) {
    for (std::size_t b = 0; b < rects.size(); ++b) {
        const MmRect& r = rects[b];
        // Points on an edge hit nothing, and where blocks overlap the lowest number wins.
        if (r.left < x && x < r.right() && r.top < y && y < r.bottom()) {
            return static_cast<int>(b) + 1;
        }
    }
    return 0;
}

bool CornerTaken(const std::vector<MmRect>& rects, MmPoint corner) {
    for (const MmRect& r : rects) {
        if (r.left == corner.x && r.top == corner.y) return true;
    }
    return false;
}

MmPoint NearP(const AdjustSheet& sheet, const std::vector<MmRect>& rects, double x, double y,
              int dragged) {
    const auto distance = [&](double cx, double cy) {
        return RoundHalfEven(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)));
    };
    // The starting best is the sheet's rounded diagonal, so a corner farther away than that never
    // wins.
    std::int64_t best = RoundHalfEven(std::sqrt(static_cast<double>(sheet.le) * sheet.le +
                                                static_cast<double>(sheet.we) * sheet.we));
    MmPoint bestPoint{0, 0};
    const auto consider = [&](MmPoint c) {
        if (CornerTaken(rects, c)) return;
        const std::int64_t d = distance(c.x, c.y);
        if (d < best) {
            best = d;
            bestPoint = c;
        }
    };
    for (std::size_t b = 0; b < rects.size(); ++b) {
        if (static_cast<int>(b) + 1 == dragged) continue;
        consider({rects[b].left, rects[b].bottom()});
        consider({rects[b].right(), rects[b].top});
    }
    // The origin is not checked with CornerTaken, and it wins only when strictly nearer than every
    // corner.
    if (distance(0, 0) < best) bestPoint = {0, 0};
    return bestPoint;
}

}  // namespace mako68
