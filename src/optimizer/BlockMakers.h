#pragma once
// Sizing one block of identical parts for a free rectangle, and choosing the best block for it.
// Sizes are kerf-inflated millimetres. The makers cap a block by the pieces still free for the
// pattern being built, PartWork(k) rounded half to even. Sizes are worked out in full, so that
// every choice made from them is the one the counts call for; whoever places a block or stores
// a pattern cuts it back to 255 columns and rows with CodableBlock.

#include <cstdint>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// A sized block and the waste it leaves in its rectangle (w * h - pieces * PartArea).
// found is false (and nx = ny = 0) when no cell fits; a found block may still hold no piece
// when PartWork(k) is 0 or below.
struct BlockFit {
    Block block;
    std::int64_t waste = 0;
    bool found = false;

    int Pieces() const { return block.Pieces(); }
};

// Cell of kind k in orientation 'X' (PartLenK along x) or 'Y' (turned).
inline int CellWidth(const PlanModel& m, int k, char orient) {
    return orient == 'Y' ? m.PartWidK[k] : m.PartLenK[k];
}
inline int CellHeight(const PlanModel& m, int k, char orient) {
    return orient == 'Y' ? m.PartLenK[k] : m.PartWidK[k];
}

// A rectangle of the sheet, kerf-inflated millimetres from its corner.
struct SheetRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The area a block covers.
inline SheetRect BlockRect(const PlanModel& m, const Block& b) {
    return {b.x, b.y, b.nx * CellWidth(m, b.kind, b.orient),
            b.ny * CellHeight(m, b.kind, b.orient)};
}

// Cells of size cell that fit along len; 0 when cell is not positive. Lengths are kerf-inflated
// millimetres, far inside int.
inline int FitCount(int len, int cell) {
    if (cell <= 0 || len < cell) return 0;
    return len / cell;
}

// The block as placed: cut back to a codable size, its waste in the rectangle w x h to match.
BlockFit CodableFit(const PlanModel& m, const BlockFit& f, int w, int h);

// Full-height columns of kind k unturned in the rectangle w x h at (x, y).
BlockFit BlockXCols(const PlanModel& m, int k, int w, int h, int x, int y);
// Full-width rows of kind k unturned.
BlockFit BlockXRows(const PlanModel& m, int k, int w, int h, int x, int y);
// Full-height columns of kind k turned; nothing for a grain-fixed kind.
BlockFit BlockYCols(const PlanModel& m, int k, int w, int h, int x, int y);
// Full-width rows of kind k turned; nothing for a grain-fixed kind.
BlockFit BlockYRows(const PlanModel& m, int k, int w, int h, int x, int y);

// The block of any kind with PartWork != 0 that leaves the least waste (at least one piece);
// ties go to the lower kind and the earlier maker. found = false when nothing fits.
BlockFit BestBlock(const PlanModel& m, int w, int h, int x, int y);
// The same for the one kind k, makers tried as rows before columns.
BlockFit BestBlockOfKind(const PlanModel& m, int k, int w, int h, int x, int y);

}  // namespace mako68
