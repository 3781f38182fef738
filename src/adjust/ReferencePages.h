#pragma once
// The reference pages: the plan's pages as they stood when the adjustment opened, from which a
// page can be copied into the working copy. Qt-free.

#include <string>
#include <vector>

#include "adjust/WorkingCopy.h"

namespace mako68 {

struct ReferencePage {
    std::string code;
    KindArray pieces{};
};

// Pages 1..R of the loaded copy, at [r - 1]; sheet counts are not part of them.
std::vector<ReferencePage> ReferenceList(const WorkingCopy& loaded);

// Removes the blocks of no cells (0 columns or 0 rows) from the page's code and returns the
// blocks left.
std::vector<Block> DropEmptyBlocks(ReferencePage& page);

// Σ C_ref(r, i) × Ai' / Ae, "0%".
std::string ReferenceUtilText(const AdjustSheet& sheet, const ReferencePage& page);

// Texts of the reference grid: header " 序号", rows "  r", columns " P" and the part number in
// two characters, cells the count in four characters or empty when 0.
std::string ReferenceRowHeader(int r);
std::string ReferenceColumnHeader(int part);
std::string ReferenceCell(std::int32_t pieces);

}  // namespace mako68
