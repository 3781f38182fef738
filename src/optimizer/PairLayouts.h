#pragma once
// Two-block patterns of kinds a and b in one rectangle: side by side or one above the other.

#include <array>
#include <cstdint>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// The least-waste two-block pattern found; found = false when no combination placed a piece.
// Blocks without pieces are left out, so blockCount is 1 or 2 when found. Blocks are sized in
// full and may hold more lines than a code can; whoever stores them cuts them back.
struct PairLayout {
    bool found = false;
    std::int64_t waste = 0;
    int pa = 0;
    int pb = 0;
    std::array<Block, 2> blocks{};
    int blockCount = 0;
};

// Blocks share the top edge y0, the taller one on the left at x0. Quantities cap both blocks.
PairLayout PairSideBySide(const PlanModel& m, int a, int b, int w, int h, int x0, int y0);
// Blocks share the left edge x0, the wider one on top at y0.
PairLayout PairStacked(const PlanModel& m, int a, int b, int w, int h, int x0, int y0);

// The layout PairStacked (or PairSideBySide) returns when its waste is below limit; found =
// false otherwise. Cheaper, since layouts that cannot get below the limit are not recorded.
PairLayout PairLayoutBelow(const PlanModel& m, bool stacked, int a, int b, int w, int h, int x0,
                           int y0, std::int64_t limit);

}  // namespace mako68
