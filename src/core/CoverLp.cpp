/*
 * Solves the covering programme by revised simplex with an explicit basis inverse. The constructor
 * inverts a diagonal start basis. Each Solve round recomputes the duals, prices every held column
 * and every surplus, runs the ratio test on the column from Ftran, and updates the inverse and the
 * primal values in Pivot. Columns added later enter only through Solve, and Objective and Values
 * read the current basis.
 */
#include "core/CoverLp.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace mako68 {

namespace {
// A column enters only when its reduced cost is below -kCostEps; a row whose u is at most
// kPivotEps cannot leave.
constexpr double kCostEps = 1e-9;
constexpr double kPivotEps = 1e-9;
}  // namespace

// Throws when start has not one column per row or a diagonal entry is not positive. Only the
// diagonal is inverted: demand 7 on diagonal 3 starts at 7/3.
CoverLp::CoverLp(std::vector<double> demand, const std::vector<std::vector<double>>& start)
    : demand_(std::move(demand)) {
    const int n = Rows();
    if (static_cast<int>(start.size()) != n) throw std::invalid_argument("one start column a row");
    inverse_.assign(static_cast<std::size_t>(n) * n, 0.0);
    primal_.assign(n, 0.0);
    for (int r = 0; r < n; ++r) {
        const double diag = start[r].at(r);
        if (!(diag > 0)) throw std::invalid_argument("start column without its own row");
        columns_.push_back(start[r]);
        basis_.push_back(r);
        inverse_[static_cast<std::size_t>(r) * n + r] = 1.0 / diag;
        primal_[r] = demand_[r] / diag;
    }
    ComputeDuals();
}

int CoverLp::AddColumn(std::vector<double> column) {
    columns_.push_back(std::move(column));
    return static_cast<int>(columns_.size()) - 1;
}

// Each structural column costs 1 and each surplus 0, so the duals are the sum of the inverse rows
// whose basic variable is structural.
void CoverLp::ComputeDuals() {
    const int n = Rows();
    duals_.assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        if (basis_[i] < 0) continue;  // a surplus costs nothing
        const double* row = &inverse_[static_cast<std::size_t>(i) * n];
        for (int r = 0; r < n; ++r) duals_[r] += row[r];
    }
}

std::vector<double> CoverLp::Ftran(const std::vector<double>& column) const {
    const int n = Rows();
    std::vector<double> u(n, 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = &inverse_[static_cast<std::size_t>(i) * n];
        double sum = 0;
        for (int r = 0; r < n; ++r) sum += row[r] * column[r];
        u[i] = sum;
    }
    return u;
}

// The leaving row is divided by the pivot and eliminated from the other rows; values just below
// zero from rounding are set to 0.
void CoverLp::Pivot(int leave, int entering, const std::vector<double>& u) {
    const int n = Rows();
    const double pivot = u[leave];
    double* prow = &inverse_[static_cast<std::size_t>(leave) * n];
    for (int r = 0; r < n; ++r) prow[r] /= pivot;
    primal_[leave] /= pivot;
    for (int i = 0; i < n; ++i) {
        if (i == leave || u[i] == 0) continue;
        const double f = u[i];
        double* row = &inverse_[static_cast<std::size_t>(i) * n];
        for (int r = 0; r < n; ++r) row[r] -= f * prow[r];
        primal_[i] -= f * primal_[leave];
        if (primal_[i] < 0 && primal_[i] > -1e-12) primal_[i] = 0;
    }
    basis_[leave] = entering;
}

bool CoverLp::Solve(int maxPivots) {
    const int n = Rows();
    for (int pivots = 0; pivots < maxPivots; ++pivots) {
        ComputeDuals();
        // Entering: the most negative reduced cost; structural columns first, then surpluses.
        int entering = 0;
        double best = -kCostEps;
        bool found = false;
        // The reduced cost is 1 minus the duals times the column; the strict comparison keeps the
        // lowest index on ties.
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
            double reduced = 1.0;
            for (int r = 0; r < n; ++r) reduced -= duals_[r] * columns_[c][r];
            if (reduced < best) {
                best = reduced;
                entering = c;
                found = true;
            }
        }
        // A surplus column is -e(r) at no cost, so its reduced cost is the dual of row r.
        for (int r = 0; r < n; ++r) {
            if (duals_[r] < best) {
                best = duals_[r];
                entering = -1 - r;
                found = true;
            }
        }
        if (!found) return true;

        std::vector<double> column(n, 0.0);
        if (entering >= 0) {
            column = columns_[entering];
        } else {
            column[-1 - entering] = -1.0;
        }
        const std::vector<double> u = Ftran(column);
        int leave = -1;
        double ratio = 0;
        for (int i = 0; i < n; ++i) {
            if (u[i] <= kPivotEps) continue;
            const double q = primal_[i] / u[i];
            // Minimum ratio; on a tie within 1e-12 the row with the larger u leaves.
            if (leave < 0 || q < ratio - 1e-12 ||
                (std::fabs(q - ratio) <= 1e-12 && u[i] > u[leave])) {
                leave = i;
                ratio = q;
            }
        }
        if (leave < 0) return false;  // unbounded: cannot happen with positive costs
        Pivot(leave, entering, u);
    }
    // At the pivot limit the duals are recomputed so that Duals() matches the final basis.
    ComputeDuals();
    return false;
}

double CoverLp::Objective() const {
    double sum = 0;
    for (int i = 0; i < Rows(); ++i) {
        // Only structural variables count, each at the cost of one stock piece.
        if (basis_[i] >= 0) sum += primal_[i];
    }
    return sum;
}

std::vector<double> CoverLp::Values() const {
    std::vector<double> x(columns_.size(), 0.0);
    for (int i = 0; i < Rows(); ++i) {
        if (basis_[i] >= 0) x[basis_[i]] += primal_[i];
    }
    return x;
}

}  // namespace mako68
