#pragma once
// An improvement stage after the calculation: a plan of three-stage guillotine patterns by column
// generation (knapsack pricing over strips and rows) and diving to whole sheets, and, while that
// leaves a gap to the programme's optimum, sheet-by-sheet runs whose prices learn from the waste
// each kind left behind (value correction); the better plan counts. It replaces the
// calculated plan only when it needs fewer sheets, or as many sheets on fewer pages; otherwise,
// and when aborted, the plan stays as it was. The calculation itself is not touched.
// Deterministic: effort is counted in work units, not time, and no threads are used.
// Qt-free; runs on the calculating thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "core/CoverSearch.h"
#include "optimizer/CalcPlan.h"
#include "optimizer/PlanAssembly.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// Work units (knapsack table cells) one step of effort allows.
inline constexpr std::int64_t kPanelWorkPerEffort = 100'000'000;

struct PanelImproveControl {
    int effort = kDefaultImproveEffort;   // 1..100
    std::function<void(float)> progress;  // percent of the effort spent
    const std::atomic<bool>* abort = nullptr;
};

struct PanelImprovement {
    bool improved = false;  // the model now holds the improved, assembled plan
    bool aborted = false;   // stopped by the abort mark; the model is unchanged
    std::int32_t sheetsBefore = 0;
    std::int32_t sheetsAfter = 0;
    int pagesBefore = 0;
    int pagesAfter = 0;
    PlanList list;  // the plan list rows when improved
};

// What the plan list's status says about an improvement run: sheets (and pages) saved, or that
// the calculated plan was kept.
std::string PanelImprovementText(const PanelImprovement& result);

// CalcPlan, then, when params.improveEffort > 0 and the calculation completed, the improvement
// stage; progress runs over both. An abort during the improvement keeps the calculated plan
// (PlanValid -1, improvementStopped set).
PlanList CalcPlanImproved(PlanModel& model, const LoadedTask& task, const CalcParams& params,
                          const CalcControl& control = {});

// Improves the assembled plan of a completed calculation in model (PlanValid = -1). Anything
// else is left alone and reported as not improved.
PanelImprovement ImprovePanelPlan(PlanModel& model, const PanelImproveControl& control = {});

// A lower bound on the sheets of any plan of three-stage patterns for the prepared model: the
// area bound, or the covering programme over all such patterns when that is higher. The pricing
// is exact without per-kind bounds, and every round's prices give a valid bound, so the result
// holds even when maxWork stops the rounds early.
std::int64_t ThreeStageBound(const PlanModel& model, std::int64_t maxWork = 2'000'000'000);

}  // namespace mako68
