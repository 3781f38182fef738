#pragma once
// What the main window asks of the calculation side: the commands that compute and show a plan,
// and the notice that the plan no longer matches the task. The window runs them on its own
// thread; while none is installed these commands tell the user they are not available yet.

#include <functional>

namespace mako68 {

class PlanCommands {
public:
    virtual ~PlanCommands() = default;

    // The calculate command: always starts the calculation (which ends on the plan list).
    virtual void Calculate() = 0;
    // Calculates first when the plan is stale, then shows the plan list page.
    virtual void ShowPlanList() = 0;
    // Calculates first when the plan is stale, draws page 1 and shows the diagram page.
    virtual void ShowDiagrams() = 0;
    // Calculates first when the plan is stale, then opens the adjustment window.
    virtual void AdjustPlan() = 0;
    // The task or a calculation parameter changed: the plan is stale.
    virtual void InvalidatePlan() = 0;
    // Runs `then` once the plan is current: at once, or after the calculation it starts.
    virtual void WhenPlanCurrent(std::function<void()> then) { then(); }
};

}  // namespace mako68
