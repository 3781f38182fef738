#pragma once
// The cutting card: one plan page printed with its header, the dimensioned sheet and the list
// of the parts on it. User units are millimetres of the sheet around a 2 : 1 reference frame.

#include "optimizer/PlanModel.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// The reference frame X x Y (mm) that holds the kerf-inflated sheet at 2 : 1.
struct PlanPageFrame {
    double X = 0;
    double Y = 0;
};
PlanPageFrame PlanPageFrameOf(const PlanModel& model);

// The grid of the parts list under the sheet for n listed kinds: C columns, R rows.
struct PartsGrid {
    int columns = 0;
    int rows = 0;
};
PartsGrid PartsGridOf(int listedKinds);

// Prints page p (1..PageCount) of the assembled plan and ends the printed page.
void PrintPlanPage(PrintSurface& surface, const PlanModel& model, int p,
                   const PrintContext& context);

}  // namespace mako68
