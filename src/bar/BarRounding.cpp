/*
 * Turns the programme's fractional bar counts into whole bars in a BarTable, then appends one-bar
 * leftover rows for the pieces still missing. Row 0 of the table keeps the pieces produced so far,
 * and every step that gives a row more bars adds them to row 0 through AddBars, so FitsMissing
 * always measures against current totals. RoundBarSolution has to run first: AddLeftoverBars reads
 * the totals it leaves in row 0 and appends its rows after the programme rows.
 */
#include "bar/BarRounding.h"

#include <cmath>
#include <utility>

namespace mako68 {

namespace {

// A bar count below this is taken as no bar at all.
constexpr double kCountTolerance = 0.001;

// Column 0 holds the bar count, so pieces start at column 1; a row whose basis entry was an
// artificial stays all zero and has none.
bool HasPieces(const std::vector<float>& row) {
    for (std::size_t k = 1; k < row.size(); ++k)
        if (row[k] != 0.0f) return true;
    return false;
}

// Whether one more bar of the row stays within the quantities.
bool FitsMissing(const std::vector<float>& row, const std::vector<float>& totals,
                 const std::vector<BarKind>& kinds) {
    for (std::size_t k = 1; k < row.size(); ++k) {
        // Missing pieces against the pieces one bar of this row cuts: quantity 10 with 8 produced
        // leaves 2, so a row cutting 3 of that kind does not fit.
        if (static_cast<float>(kinds[k - 1].quantity) - totals[k] < row[k]) return false;
    }
    return true;
}

void AddBars(const std::vector<float>& row, float bars, std::vector<float>& totals) {
    for (std::size_t k = 1; k < row.size(); ++k) totals[k] += bars * row[k];
}

}  // namespace

BarTable RoundBarSolution(const BarLpSolution& solution, const PatternStore& patterns,
                          const std::vector<BarKind>& kinds) {
    const int n = static_cast<int>(kinds.size());
    BarTable table;
    table.cells.assign(static_cast<std::size_t>(n + 1),
                       std::vector<float>(static_cast<std::size_t>(n + 1), 0.0f));
    auto& r = table.cells;
    for (int row = 1; row <= n; ++row) {
        const int pattern = solution.basisPattern[row - 1];
        if (pattern >= 0) {
            for (int k = 1; k <= n; ++k)
                r[row][k] = static_cast<float>(patterns.Count(pattern, k - 1));
        }
        // An artificial left in the basis, or a value below 0 by rounding error, cuts no bar.
        const float bars = std::floor(solution.values[row - 1]);
        // Floor, not round: 3.7 bars become 3, so the programme rows never overproduce.
        r[row][0] = (bars > 0.0f && HasPieces(r[row])) ? bars : 0.0f;
        AddBars(r[row], r[row][0], r[0]);
    }
    for (int row = 1; row <= n; ++row) {
        // Only rows the rounding left without bars are tried here, each for a single bar, in row
        // order, with totals updated as each one is accepted.
        if (r[row][0] < kCountTolerance && HasPieces(r[row]) && FitsMissing(r[row], r[0], kinds)) {
            r[row][0] = 1.0f;
            AddBars(r[row], 1.0f, r[0]);
        }
    }
    // Exchange sort of rows 1..N by bar count, most first; whole rows swap, and row 0 stays in
    // place.
    for (int p = 1; p <= n - 1; ++p) {
        for (int q = p + 1; q <= n; ++q) {
            if (r[p][0] < r[q][0]) std::swap(r[p], r[q]);
        }
    }
    for (int row = 1; row <= n; ++row) {
        // After the sort the rows with bars form a prefix, so lpRows ends at the last of them and
        // every later row is cleared.
        if (r[row][0] <= kCountTolerance) {
            std::fill(r[row].begin(), r[row].end(), 0.0f);
        } else {
            table.lpRows = row;
        }
    }
    // One pass only: each programme row gains at most one more bar, and the totals grow as rows
    // are accepted.
    for (int row = 1; row <= table.lpRows; ++row) {
        if (FitsMissing(r[row], r[0], kinds)) {
            r[row][0] += 1.0f;
            AddBars(r[row], 1.0f, r[0]);
        }
    }
    // Cuts off the cleared rows so leftover bars are appended right after row lpRows.
    r.resize(static_cast<std::size_t>(table.lpRows + 1));
    return table;
}

void AddLeftoverBars(BarTable& table, const std::vector<BarKind>& kinds, std::int32_t stock) {
    const std::size_t n = kinds.size();
    auto& r = table.cells;
    while (true) {
        std::vector<float> bar(n + 1, 0.0f);
        bar[0] = 1.0f;
        // Each pass builds one bar from an empty stock; kinds are taken in kind order, and a kind
        // longer than the space still free is skipped while shorter ones may still fill it.
        std::int64_t free = stock;
        bool any = false;
        for (std::size_t k = 1; k <= n; ++k) {
            while (r[0][k] < static_cast<float>(kinds[k - 1].quantity) &&
                   kinds[k - 1].effective <= free) {
                bar[k] += 1.0f;
                r[0][k] += 1.0f;
                free -= kinds[k - 1].effective;
                any = true;
            }
        }
        // When every quantity is met, or no missing piece fits an empty bar, the new bar holds
        // nothing and appending stops.
        if (!any) break;
        r.push_back(std::move(bar));
    }
}

}  // namespace mako68
