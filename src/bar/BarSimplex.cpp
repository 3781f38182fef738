/*
 * Solves the pattern programme with a dense single-precision tableau: every constraint row starts
 * with its own artificial column basic, phase 1 drives out artificials using objective row N+2,
 * and phase 2 then minimises total remainder on row N+1. Column 1 of each row stores the index of
 * its basic column as a float, which the final read-out turns back into a 0-based pattern or -1.
 * Only pattern columns ever enter, and the loop ends on optimality, a missing pivot row or the
 * pivot cap.
 */
#include "bar/BarSimplex.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace mako68 {

namespace {

// The tableau with 1-based rows 0..N+2 and columns 0..K+N+3:
// rows 1..N constraints, N+1 remainders (phase 2), N+2 phase-1 objective;
// column 1 the basic column of each row, 2..K+1 patterns, K+2..K+N+1 artificials,
// K+N+2 right-hand side. Every entry is single precision.
class Tableau {
public:
    // Columns 0..K+N+3 and rows 0..N+2; column 0 and row 0 are allocated but never used.
    Tableau(int kinds, int patterns)
        : n_(kinds),
          k_(patterns),
          columns_(patterns + kinds + 4),
          cells_(static_cast<std::size_t>(kinds + 3) * static_cast<std::size_t>(columns_), 0.0f) {}

    // Row-major: row r starts at r times the column count.
    float& At(int row, int column) {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)];
    }
    float* Row(int row) { return &At(row, 0); }
    int Rhs() const { return k_ + n_ + 2; }

private:
    int n_;
    int k_;
    int columns_;
    std::vector<float> cells_;
};

constexpr double kZeroTolerance = 0.000001;

}  // namespace

// For example 10 kinds allow 1500 pivots.
int DefaultPivotCap(int kinds) {
    return 1000 + 50 * kinds;
}

BarLpSolution SolveBarLp(const PatternStore& patterns, const std::vector<BarKind>& kinds,
                         int pivotCap) {
    const int n = static_cast<int>(kinds.size());
    const int k = patterns.Size();
    Tableau t(n, k);
    const int rhs = t.Rhs();
    for (int row = 1; row <= n; ++row) {
        // Each row's basic column starts as its artificial, column K+1+row; with 5 patterns, row 1
        // starts with column 7.
        t.At(row, 1) = static_cast<float>(k + 1 + row);
        for (int j = 1; j <= k; ++j)
            t.At(row, j + 1) = static_cast<float>(patterns.Count(j - 1, row - 1));
        t.At(row, k + 1 + row) = 1.0f;
        t.At(row, rhs) = static_cast<float>(kinds[row - 1].quantity);
    }
    // Phase-2 costs: each pattern's remainder; artificials cost nothing.
    for (int j = 1; j <= k; ++j) t.At(n + 1, j + 1) = patterns.Remainder(j - 1);
    // Phase-1 reduced costs of the patterns are minus their column sums, which is the sum of the
    // artificials expressed in the non-basic columns.
    for (int c = 2; c <= k + 1; ++c) {
        float sum = 0.0f;
        for (int row = 1; row <= n; ++row) sum += t.At(row, c);
        t.At(n + 2, c) = -sum;
    }

    BarLpSolution solution;
    int objective = n + 2;
    while (true) {
        // Entering column: the last of the most negative reduced costs.
        int enter = 0;
        float least = 0.0f;
        const float* cost = t.Row(objective);
        for (int c = 2; c <= k + 1; ++c) {
            if (cost[c] <= least) {
                least = cost[c];
                enter = c;
            }
        }
        // No negative reduced cost: phase 1 hands over to phase 2 once, and phase 2 is then
        // optimal. Phase 1 can end with artificials still basic, which the read-out reports as -1.
        if (least == 0.0f) {
            if (objective == n + 2) {
                objective = n + 1;
                continue;
            }
            break;
        }
        if (solution.pivots >= pivotCap) {
            solution.status = BarLpStatus::PivotCapReached;
            break;
        }
        // Ratio test: the last of the least ratios among rows with a positive entry.
        int pivotRow = 0;
        // Close to the largest float, so any real ratio is smaller.
        float leastRatio = 1e38f;
        for (int row = 1; row <= n; ++row) {
            const float entry = t.At(row, enter);
            if (entry > 0.0f) {
                const float ratio = t.At(row, rhs) / entry;
                if (ratio <= leastRatio) {
                    leastRatio = ratio;
                    pivotRow = row;
                }
            }
        }
        if (pivotRow == 0) {
            solution.status = BarLpStatus::NoPivotRow;
            break;
        }
        ++solution.pivots;
        t.At(pivotRow, 1) = static_cast<float>(enter);
        float* pivot = t.Row(pivotRow);
        const float pivotValue = pivot[enter];
        // Normalises the pivot row from column 2 through the right-hand side; column 1 holds the
        // basis index and must not be divided.
        for (int j = 2; j <= rhs; ++j) pivot[j] = pivot[j] / pivotValue;
        // In phase 1 this updates both objective rows, so the remainder row is already in reduced
        // form when phase 2 starts; in phase 2 row N+2 is no longer touched.
        for (int row = 1; row <= objective; ++row) {
            if (row == pivotRow) continue;
            float* target = t.Row(row);
            const float factor = target[enter];
            for (int j = 2; j <= rhs; ++j) {
                if (j == enter) continue;
                float value = target[j] - factor * pivot[j];
                // Snaps rounding noise to zero so a tiny negative reduced cost does not trigger
                // further pivots.
                if (std::fabs(static_cast<double>(value)) < kZeroTolerance) value = 0.0f;
                target[j] = value;
            }
        }
        // The entering column is skipped in the update loop above and set here to an exact unit
        // vector instead.
        for (int row = 1; row <= objective; ++row) t.At(row, enter) = 0.0f;
        t.At(pivotRow, enter) = 1.0f;
    }

    solution.basisPattern.resize(static_cast<std::size_t>(n));
    solution.values.resize(static_cast<std::size_t>(n));
    for (int row = 1; row <= n; ++row) {
        const int column = static_cast<int>(t.At(row, 1));
        // Column 2 is pattern 0; an artificial column, or the initial 0, gives -1.
        solution.basisPattern[row - 1] = column >= 2 && column <= k + 1 ? column - 2 : -1;
        solution.values[row - 1] = t.At(row, rhs);
    }
    return solution;
}

}  // namespace mako68
