#pragma once
// The plan list grid's structure, its clearing before a calculation and its filling from an
// assembled plan.

#include "optimizer/PlanAssembly.h"
#include "presentation/PlanListGrid.h"

namespace mako68 {

inline constexpr int kPlanListFixedCols = 3;

// Sets up the grid for `partKinds` kinds (0 counts as 1) and `maxPages` pages: PartKinds +
// MaxPages + 10 rows, PartKinds + 3 columns (0..2 fixed), widths, row numbers and headings;
// scrolls to row 1.
void InitPlanList(PlanListGrid& gf, int partKinds, int maxPages);

// InitPlanList, then every cell of rows 1 and below in columns 1 and beyond blanked.
void ClearPlanList(PlanListGrid& gf, int partKinds, int maxPages);

// Shrinks the grid to the plan's rows plus the heading and writes them; widens the columns whose
// texts would be cut; scrolls to row 1. The utilisation column of the summary rows is blanked,
// so an earlier longer plan leaves nothing.
void FillPlanList(PlanListGrid& gf, const PlanList& list);

}  // namespace mako68
