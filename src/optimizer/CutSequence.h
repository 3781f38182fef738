#pragma once
// The order of cuts that saws a page out of its sheet: straight cuts from edge to edge of the
// piece being cut (guillotine cuts). First the cuts across the whole sheet, which give strips;
// then the cuts inside each strip, across it; and so on, stage by stage, until every piece is a
// part or an offcut. Qt-free; thread-safe.
//
// Units: rectangles are in kerf-inflated sheet mm, as in the page code (a cell is a part plus one
// kerf on its right and below). Positions, lengths and sizes of the results are real sheet mm.

#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/PlanModel.h"

namespace mako68 {

struct CutRect {
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    std::int32_t Right() const { return x + w; }
    std::int32_t Bottom() const { return y + h; }
    friend bool operator==(const CutRect&, const CutRect&) = default;
};

struct CutCell {
    int kind = 0;
    CutRect rect;
};

// A piece left when the cutting is done: a part or an offcut.
struct CutPiece {
    int kind = 0;                        // 0: offcut
    CutRect rect;                        // inflated
    std::int32_t length = 0, width = 0;  // real size along x and y
    bool usable = false;                 // an offcut at least as large as the usable size
    int freedBy = 0;  // number of the cut that frees it; 0 when no cut was needed
};

struct Cut {
    int number = 0;             // 1-based, in sawing order
    int stage = 0;              // 1: across the whole sheet
    bool alongY = false;        // the line runs along y (it cuts at an x position); else along x
    std::int32_t position = 0;  // real mm from the sheet edge to the near side of the kerf
    std::int32_t size = 0;      // real width of the piece between this cut and the one before
    std::int32_t length = 0;    // real length of the cut
    CutRect region;             // inflated: the piece it cuts through
    std::int32_t line = 0;      // inflated coordinate of the cut line (a cell edge)
    std::vector<int> freed;     // indices into CutSequence::pieces
};

struct CutSequence {
    bool guillotine = true;
    // When not guillotine: why, and the piece no straight cut divides.
    std::string problem;
    CutRect stuck;
    int stages = 0;
    std::vector<Cut> cuts;
    std::vector<CutPiece> pieces;
};

// An offcut counts as usable when it can hold a minLength x minWidth piece, either way round.
struct UsableOffcut {
    std::int32_t minLength = 300;
    std::int32_t minWidth = 300;
};

// The sequence for cells on a sheet of sheetLenK x sheetWidK (both inflated) sawn with `kerf`.
// Of the two directions for the first cuts the one needing fewer cuts, then fewer stages, is
// taken; on a tie, cuts at x positions first. Cells outside the sheet, overlapping cells and
// layouts without a straight cut through a piece holding several cells are reported as not
// guillotine.
CutSequence DecomposeCells(std::int32_t sheetLenK, std::int32_t sheetWidK, std::int32_t kerf,
                           const std::vector<CutCell>& cells, UsableOffcut usable = {});

// The cells of page `page` (1..PageCount) as the page code places them.
std::vector<CutCell> PageCells(const PlanModel& model, int page);

// DecomposeCells for one page of the plan.
CutSequence DecomposePage(const PlanModel& model, int page, UsableOffcut usable = {});

}  // namespace mako68
