#pragma once
// Greedy filling of one sheet, guillotine fashion, starting with a block of kind k.

#include <string>

#include "optimizer/PlanModel.h"

namespace mako68 {

// Fills one sheet from the pieces still needed (PartRem) and returns its page code, empty when
// nothing fits. Leaves in PartWork, per kind, the pieces that were not placed.
std::string BuildPage(PlanModel& m, int k);

}  // namespace mako68
