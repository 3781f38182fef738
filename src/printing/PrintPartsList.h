#pragma once
// The parts list "材料及零件清单": the task's parts as read from its table, 32 to a printed page
// in two halves of 16 rows.

#include <vector>

#include "optimizer/TaskLoading.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// `parts` are the task's part kinds as LoadTaskParts reads them, kind i at parts[i - 1].
void PrintPartsList(PrintSurface& surface, const std::vector<PartKind>& parts,
                    const PrintContext& context);

}  // namespace mako68
