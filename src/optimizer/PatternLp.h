#pragma once
// The pattern-count linear program: how many sheets to cut with each candidate so that every
// kind's demand is met exactly at least total waste. A two-phase simplex on a dense tableau held
// in single precision, the rounding behaviour the plans depend on.

#include <cstdint>
#include <vector>

#include "optimizer/PlanModel.h"

namespace mako68 {

// Rows 0..d + 2 and columns 0..d + n + 2 (d = PartKinds, n = CandCount); row 0 and column 0
// hold nothing. Constraint row r keeps in column 1 the number of its basis column and in the
// last column its value; candidate c is column c + 1.
class LpTableau {
public:
    LpTableau() = default;
    LpTableau(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int RhsColumn() const { return columns_ - 1; }
    float& At(int row, int column) {
        return cells_[static_cast<std::size_t>(row) * columns_ + column];
    }
    float At(int row, int column) const {
        return cells_[static_cast<std::size_t>(row) * columns_ + column];
    }
    float* Row(int row) { return cells_.data() + static_cast<std::size_t>(row) * columns_; }

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<float> cells_;
};

struct PatternLpResult {
    LpTableau LpTab;
    int pivots = 0;
};

// Without a cap, degenerate ties could pivot forever; reaching it counts as no solution.
inline constexpr int kLpMaxPivots = 5000;

// Reads PartKinds, CandCount, CandPieces, CandWaste, PartQty and LpEps; sets LpFailed to -1
// when no exact solution was found (no constraint rows, an unbounded ratio test, an artificial
// left at a non-zero level, or the pivot cap reached), else 0.
PatternLpResult SolvePatternLp(PlanModel& model, int maxPivots = kLpMaxPivots);

}  // namespace mako68
