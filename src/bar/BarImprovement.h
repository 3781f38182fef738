#pragma once
// An improvement of a finished bar plan: the covering programme over all patterns by column
// generation (exact bounded-knapsack pricing) and diving to whole bars. It keeps the given
// result unless it needs fewer bars; its rows meet every quantity exactly. Deterministic;
// effort is counted in work units, not time. Qt-free; calls may run on any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bar/BarResult.h"
#include "bar/BarTask.h"
#include "core/CoverSearch.h"

namespace mako68 {

// Work units one step of effort allows (knapsack cells priced).
inline constexpr std::int64_t kBarWorkPerEffort = 100'000'000;

struct BarImproveControl {
    int effort = kDefaultImproveEffort;   // 1..100
    std::function<void(float)> progress;  // percent of the effort spent
    const std::atomic<bool>* abort = nullptr;
};

struct BarImprovement {
    BarResult result;  // the better plan, or the given one
    std::int64_t barsBefore = 0;
    bool improved = false;  // result has fewer bars than the given plan
    bool aborted = false;   // stopped by the abort mark; result is the given plan
};

// What the result says about an improvement run: bars saved, or that the calculated plan was kept.
std::string BarImprovementText(const BarImprovement& result);

// The covered plan alone, its rows meeting every quantity exactly; nothing when aborted or when
// the task is refused. Also for tasks too long for the full calculation.
std::optional<BarResult> CoverBarPlan(const BarTask& task, const BarImproveControl& control = {});

// Improves `given` (a solved result of CalculateBarPlan on the same cleaned task).
BarImprovement ImproveBarPlan(const BarTask& task, const BarResult& given,
                              const BarImproveControl& control = {});

}  // namespace mako68
