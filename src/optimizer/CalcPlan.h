#pragma once
// The panel optimizer's driver: a greedy quick plan, a pool of candidate patterns, the pattern
// LP, and the repair and completion of its rounded solution. Touches no global state, so it can
// run on a worker thread; the caller owns the model it writes.

#include <atomic>
#include <functional>

#include "optimizer/PlanAssembly.h"
#include "optimizer/PlanModel.h"
#include "optimizer/TaskLoading.h"

namespace mako68 {

struct CalcParams {
    int level = 5;                // precision slider 0..10; 0 builds the greedy plan only
    bool deepSearch = false;      // "深度搜索(很费时间)": every order of every kind triple
    bool scalingEnabled = false;  // "调控程度" ticked
    int scalingValue = 10;        // its slider, 0..50
    int threads = 1;              // workers computing triple layouts; the plan is the same for any
    int improveEffort = 0;  // "优化改进": effort of the improvement stage, 0 off; CalcPlan
                            // itself ignores it (see CalcPlanImproved)
};

struct CalcControl {
    // Progress in percent, called on the calculating thread at fixed points.
    std::function<void(float)> progress;
    // Set by another thread to stop the calculation at its next check point.
    const std::atomic<bool>* abort = nullptr;
};

// The calculation level and page capacity the precision slider stands for.
inline int CalcLevelOf(int level) {
    return level * 100 + 300;
}
inline int MaxPagesOf(int level) {
    return CalcLevelOf(level) * 3 / 2;
}

// Computes the plan of a loaded and sorted task into model (its input, working arrays and plan).
// Completed: PlanValid = -1 and the plan is assembled; the returned list holds its rows.
// Aborted: PlanValid = 0, the model holds the partial plan, unassembled, and the list is empty.
// A task without kinds leaves the model's plan cleared and returns an empty list.
PlanList CalcPlan(PlanModel& model, const LoadedTask& task, const CalcParams& params,
                  const CalcControl& control = {});

}  // namespace mako68
