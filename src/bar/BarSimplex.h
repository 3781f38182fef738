#pragma once
// The linear programme over the candidate patterns: minimise the total remainder subject to
// producing every quantity exactly, by a two-phase simplex in single precision. Qt-free.

#include <vector>

#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

enum class BarLpStatus {
    Solved,
    NoPivotRow,       // an entering column had no positive entry in any constraint row
    PivotCapReached,  // stopped after the pivot cap, as for a missing pivot row
};

struct BarLpSolution {
    BarLpStatus status = BarLpStatus::Solved;
    // Per constraint row (kind order): the pattern in the basis (0-based), or -1 when an
    // artificial column is still there.
    std::vector<int> basisPattern;
    std::vector<float> values;  // the basic variable of each row: bars cut with that pattern
    int pivots = 0;
};

// Pivots allowed before the simplex gives up. Random tasks of up to 20 kinds took at most about
// 30 per kind; the cap ends a cycling run in well under a second instead of never.
int DefaultPivotCap(int kinds);

BarLpSolution SolveBarLp(const PatternStore& patterns, const std::vector<BarKind>& kinds,
                         int pivotCap);

}  // namespace mako68
