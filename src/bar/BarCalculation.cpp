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
        BarResult refused;
        refused.status = BarStatus::Refused;
        refused.message = *refusal;
        refused.stock = task.stock;
        refused.kerf = task.kerf;
        return refused;
    }
    const std::vector<BarKind> kinds = MakeBarKinds(task);
    std::vector<std::int32_t> lengths;
    for (const BarKind& kind : kinds) lengths.push_back(kind.effective);

    PatternStore patterns(std::move(lengths));
    AddSingleKindPatterns(patterns, kinds, task.stock);
    if (options.plainEnumeration) {
        AddMixedPatternsPlain(patterns, kinds, task.stock);
    } else {
        AddMixedPatterns(patterns, kinds, task.stock);
    }

    const int cap =
        options.pivotCap > 0 ? options.pivotCap : DefaultPivotCap(static_cast<int>(kinds.size()));
    const BarLpSolution solution = SolveBarLp(patterns, kinds, cap);
    if (solution.status != BarLpStatus::Solved) {
        BarResult stopped;
        stopped.stock = task.stock;
        stopped.kerf = task.kerf;
        stopped.patterns = patterns.Size();
        stopped.pivots = solution.pivots;
        if (solution.status == BarLpStatus::NoPivotRow) {
            stopped.status = BarStatus::NoPivotRow;
            stopped.message = "计算中止：线性规划找不到主元行，未得出下料方案";
        } else {
            stopped.status = BarStatus::PivotCapReached;
            stopped.message = "计算中止：线性规划迭代 " + std::to_string(solution.pivots) +
                              " 次仍未结束，未得出下料方案";
        }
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
