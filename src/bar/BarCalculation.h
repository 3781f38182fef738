#pragma once
// The bar cutting calculation: candidate patterns, the linear programme, rounding, leftover bars
// and the result list, on a cleaned task. Qt-free; one call is independent of every other, so
// calls may run on any thread.

#include <atomic>

#include "bar/BarResult.h"
#include "bar/BarTask.h"

namespace mako68 {

struct BarOptions {
    int pivotCap = 0;               // 0: DefaultPivotCap(kinds)
    bool plainEnumeration = false;  // mixed patterns by the plain loops (the yardstick)
    // Set from another thread to end the pattern search early; the result is then Stopped.
    const std::atomic<bool>* stop = nullptr;
};

// Calculates the plan of a task whose parts are cleaned (CleanBarParts, or the clean-up on the
// database). A task CheckBarTask refuses comes back Refused with its message and no rows.
BarResult CalculateBarPlan(const BarTask& task, const BarOptions& options = {});

}  // namespace mako68
