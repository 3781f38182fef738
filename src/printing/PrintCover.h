#pragma once
// The cover "板材下料方案工艺清单及图纸" of the printed set.

#include "optimizer/PlanModel.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// Shows the sheet count and the utilisation only when the plan is current (PlanValid).
void PrintCover(PrintSurface& surface, const PlanModel& model, const PrintContext& context);

}  // namespace mako68
