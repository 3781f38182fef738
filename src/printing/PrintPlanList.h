#pragma once
// The plan list "下料方案工艺清单": one table row per plan page with its sheet count, its waste
// and the count of every part kind, as many printed pages as the rows need.

#include "optimizer/PlanModel.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// Table rows on one printed page for a plan of `pageCount` pages.
int PlanListRowsPerPage(int pageCount);

void PrintPlanList(PrintSurface& surface, const PlanModel& model, const PrintContext& context);

}  // namespace mako68
