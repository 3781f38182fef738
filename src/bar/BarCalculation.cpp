/*
 * Runs one bar cutting calculation: kinds are made from the parts, a PatternStore is filled with
 * single-kind then mixed patterns, the linear programme is solved under a pivot cap, and its
 * solution is rounded, topped up with leftover bars and made into a BarResult. A refusal, a
 * stopped search or an unsolved programme ends early with an unsolved result holding the task's
 * stock and kerf.
 */
#include "bar/BarCalculation.h"

#include <string>

#include "bar/BarRounding.h"
#include "bar/BarSimplex.h"
#include "bar/PatternCuts.h"
#include "bar/PatternStore.h"
#include "bar/PlainPatternCuts.h"

namespace mako68 {

BarResult CalculateBarPlan(const BarTask& task, const BarOptions& options) {
    if (auto refusal = CheckBarTask(task)) {
        return UnsolvedBarResult(BarStatus::Refused, *refusal, task.stock, task.kerf);
    }
    const std::vector<BarKind> kinds = MakeBarKinds(task);
    std::vector<std::int32_t> lengths;
    // The store takes the effective lengths in the same order as kinds.
    for (const BarKind& kind : kinds) lengths.push_back(kind.effective);

    PatternStore patterns(std::move(lengths));
    AddSingleKindPatterns(patterns, kinds, task.stock);
    if (options.plainEnumeration) {
        AddMixedPatternsPlain(patterns, kinds, task.stock);
    } else if (!AddMixedPatterns(patterns, kinds, task.stock, options.stop)) {
        return UnsolvedBarResult(BarStatus::Stopped, "计算已停止", task.stock, task.kerf);
    }

    // A pivotCap of zero or less falls back to DefaultPivotCap for the number of kinds.
    const int cap =
        options.pivotCap > 0 ? options.pivotCap : DefaultPivotCap(static_cast<int>(kinds.size()));
    const BarLpSolution solution = SolveBarLp(patterns, kinds, cap);
    if (solution.status != BarLpStatus::Solved) {
        const bool noPivotRow = solution.status == BarLpStatus::NoPivotRow;
        BarResult stopped = UnsolvedBarResult(
            noPivotRow ? BarStatus::NoPivotRow : BarStatus::PivotCapReached,
            noPivotRow ? std::string("计算中止：线性规划找不到主元行，未得出下料方案")
                       : "计算中止：线性规划迭代 " + std::to_string(solution.pivots) +
                             " 次仍未结束，未得出下料方案",
            task.stock, task.kerf);
        // A failed programme still reports its pattern count and the pivots it made.
        stopped.patterns = patterns.Size();
        stopped.pivots = solution.pivots;
        return stopped;
    }

    BarTable table = RoundBarSolution(solution, patterns, kinds);
    AddLeftoverBars(table, kinds, task.stock);
    BarResult result = MakeBarResult(task, kinds, table);
    result.patterns = patterns.Size();
    result.pivots = solution.pivots;
    return result;
}

}  // namespace mako68
