#pragma once
// From the programme's fractional solution to whole bars: rounding down with a few greedy
// additions, then leftover bars for the pieces still missing. Qt-free.

#include <cstdint>
#include <vector>

#include "bar/BarSimplex.h"
#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

// The result table R in single precision, columns 0..N. Row 0: column k the pieces of kind k
// produced so far. Rows 1..: column 0 the bars cut with the row's pattern, column k its pieces
// of kind k per bar.
struct BarTable {
    std::vector<std::vector<float>> cells;
    int lpRows = 0;  // p: rows 1..p come from the programme, later rows are leftover bars

    int Rows() const { return static_cast<int>(cells.size()) - 1; }
};

// Rounds the programme's bar counts down, gives one bar to an unused pattern that still fits the
// missing pieces, orders the rows by bars (most first), drops the unused ones and makes one pass
// adding a bar to every row that still fits. A row whose pattern holds no piece never gets a bar.
BarTable RoundBarSolution(const BarLpSolution& solution, const PatternStore& patterns,
                          const std::vector<BarKind>& kinds);

// Appends one-bar rows for the missing pieces, filling each bar with the longest kinds first,
// until a bar would stay empty.
void AddLeftoverBars(BarTable& table, const std::vector<BarKind>& kinds, std::int32_t stock);

}  // namespace mako68
