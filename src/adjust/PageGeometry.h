#pragma once
// Where the blocks of an adjusted page lie, in kerf-inflated sheet millimetres with y growing
// downward: block rectangles, the conflict marks, the fit limits, the hit test and the snapping
// of an outline's corner to the nearest free reference point. Qt-free.

#include <cstdint>
#include <vector>

#include "adjust/WorkingCopy.h"

namespace mako68 {

struct MmRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t right() const { return left + width; }
    std::int32_t bottom() const { return top + height; }
    friend bool operator==(const MmRect&, const MmRect&) = default;
};

struct MmPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const MmPoint&, const MmPoint&) = default;
};

// c columns and r rows of the block's cells from its corner.
MmRect BlockRect(const AdjustSheet& sheet, const Block& block);
std::vector<MmRect> BlockRects(const AdjustSheet& sheet, const std::vector<Block>& blocks);

// One flag per block: out of the sheet (right edge beyond Le + 1 or bottom beyond We + 1), or
// overlapping another block by more than 1 mm in both directions.
std::vector<bool> ConflictMarks(const AdjustSheet& sheet, const std::vector<MmRect>& rects);

// Largest column and row counts that fit from the block's corner up to Le + k and We + k, never
// more than a block code can hold.
struct FitLimits {
    int columns = 0;
    int rows = 0;
};
FitLimits FitLimitsOf(const AdjustSheet& sheet, const Block& block);

// The first block (1-based) whose rectangle holds (x, y) strictly inside; 0 when none.
int HitBlock(const std::vector<MmRect>& rects, double x, double y);

// The reference point nearest to (x, y): a bottom-left or top-right corner of a block other than
// `dragged` (1-based, 0 for none) on which no block's top-left corner lies, or the sheet's
// origin, which is compared last and never left out. Distances are rounded half to even and only
// a strictly smaller one replaces the best.
MmPoint NearP(const AdjustSheet& sheet, const std::vector<MmRect>& rects, double x, double y,
              int dragged);

// True when some block's top-left corner is exactly `corner`.
bool CornerTaken(const std::vector<MmRect>& rects, MmPoint corner);

}  // namespace mako68
