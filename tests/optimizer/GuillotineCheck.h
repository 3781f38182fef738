#pragma once
// How many stages of guillotine cuts a page needs: each stage cuts every piece of the stage
// before from edge to edge, all in one direction, the direction turning from stage to stage;
// a piece is done when it is one part's cell or holds none, or one part filling it along one
// side (the rest is trimmed off as waste; a trim is not a stage).

#include <vector>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"

namespace mako68::testing {

// The fewest stages that cut the page's blocks out of the sheet, or -1 when no guillotine
// sequence does (overlapping or interlocked cells).
int GuillotineStages(const PlanModel& m, const std::vector<Block>& blocks);

}  // namespace mako68::testing
