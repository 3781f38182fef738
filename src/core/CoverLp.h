#pragma once
// A small covering linear programme: minimise the number of stock pieces sum x(c) subject to
// sum_c a(r, c) x(c) >= d(r), x >= 0, over columns that grow while it is solved (column
// generation). Revised simplex with an explicit basis inverse in double; every choice (entering
// column, leaving row) breaks ties by the lowest index, so results depend only on the input.
// Qt-free, no shared state; one object per thread.

#include <cstdint>
#include <vector>

namespace mako68 {

class CoverLp {
public:
    // demand: d(r) > 0 for every row. start: one column per row whose only positive entry is in
    // its own row (a one-kind pattern); together they form the first, feasible basis.
    CoverLp(std::vector<double> demand, const std::vector<std::vector<double>>& start);

    // Adds a column (one entry per row) and returns its index; the start columns are 0..rows-1.
    int AddColumn(std::vector<double> column);

    // Pivots to an optimum over the columns held, at most maxPivots times; true when optimal.
    bool Solve(int maxPivots = 100000);

    // Row prices of the current basis, and the objective and column values of its solution.
    const std::vector<double>& Duals() const { return duals_; }
    double Objective() const;
    std::vector<double> Values() const;
    int Rows() const { return static_cast<int>(demand_.size()); }

private:
    void ComputeDuals();
    std::vector<double> Ftran(const std::vector<double>& column) const;
    void Pivot(int row, int entering, const std::vector<double>& u);

    std::vector<double> demand_;
    std::vector<std::vector<double>> columns_;
    std::vector<int> basis_;       // per row: column index, or -1 - r for the surplus of row r
    std::vector<double> inverse_;  // rows x rows, row-major
    std::vector<double> primal_;   // basic values per row
    std::vector<double> duals_;
};

}  // namespace mako68
