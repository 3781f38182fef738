/*
 * Builds a bar plan as a covering problem and uses it to beat a finished plan. A Pricer answers
 * SolveCover's column queries with the pattern of greatest total price under per-kind bounds, by a
 * bounded knapsack on lengths divided by their common divisor, or greedily when the scaled
 * capacity exceeds kMostCells. The cover's uses become rows, RemoveSurplus trims them so every
 * quantity is met exactly, and they go into a BarTable for MakeBarResult. Effort is a budget of
 * pricing work units, so equal input gives equal output.
 */
#include "bar/BarImprovement.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "core/BoundedKnapsack.h"
#include "core/CoverSearch.h"

namespace mako68 {

namespace {

// Capacities above this are priced greedily: a table of that many cells per pattern is too slow.
constexpr std::int64_t kMostCells = 400000;

class Pricer {
public:
    // Dividing stock and every effective length by their gcd keeps the same patterns feasible but
    // shrinks the table: stock 6000 with lengths 1500 and 2000 gives unit 500, capacity 12, sizes
    // 3 and 4. The max keeps the divisor from being zero.
    Pricer(const std::vector<BarKind>& kinds, std::int32_t stock) : kinds_(kinds), stock_(stock) {
        int g = stock;
        for (const BarKind& k : kinds) g = std::gcd(g, k.effective);
        unit_ = std::max(g, 1);
        cap_ = stock / unit_;
    }

    std::int64_t Work() const { return knapsack_.Work() + greedyWork_; }

    // The pattern of greatest total price under the bounds; exact by a bounded knapsack.
    CoverColumn Best(const std::vector<double>& prices, const std::vector<std::int32_t>& bounds) {
        // The limit is tested on the scaled capacity, not on the stock in millimetres.
        if (cap_ > kMostCells) return Greedy(prices, bounds);
        std::vector<KnapsackItem> items;
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            items.push_back(
                {kinds_[k].effective / unit_, prices[k], std::min(bounds[k], kinds_[k].perBar)});
        }
        const std::vector<int> copies = knapsack_.Solve(items, static_cast<int>(cap_));
        return CoverColumn(copies.begin(), copies.end());
    }

    CoverColumn Single(int kind, std::int32_t bound) const {
        CoverColumn counts(kinds_.size(), 0);
        // At least one piece is given even when the bound is zero or less.
        counts[kind] = std::max(1, std::min(bound, kinds_[kind].perBar));
        return counts;
    }

private:
    // Fills the stock with kinds in falling order of price per unit of effective length, each as
    // many times as fit and its bound allows; kinds with no positive price or bound are skipped.
    // The stable sort keeps kind order among equal ratios.
    CoverColumn Greedy(const std::vector<double>& prices, const std::vector<std::int32_t>& bounds) {
        const int n = static_cast<int>(kinds_.size());
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return prices[a] / kinds_[a].effective > prices[b] / kinds_[b].effective;
        });
        CoverColumn counts(n, 0);
        std::int64_t free = stock_;
        for (const int k : order) {
            if (prices[k] <= 0 || bounds[k] <= 0) continue;
            const std::int64_t fit = free / kinds_[k].effective;
            counts[k] = static_cast<std::int32_t>(std::min<std::int64_t>(fit, bounds[k]));
            free -= static_cast<std::int64_t>(counts[k]) * kinds_[k].effective;
        }
        // Greedy work is counted as one unit per kind, so the budget still advances when only
        // greedy pricing runs.
        greedyWork_ += n;
        return counts;
    }

    const std::vector<BarKind>& kinds_;
    std::int32_t stock_;
    BoundedKnapsack knapsack_;
    std::int64_t greedyWork_ = 0;
    int unit_ = 1;
    std::int64_t cap_ = 0;
};

// A pattern and the number of bars cut by it.
struct Row {
    std::int64_t bars;
    CoverColumn pieces;
};

// Takes surplus pieces off single bars so that the rows meet the quantities exactly.
void RemoveSurplus(std::vector<Row>& rows, const std::vector<BarKind>& kinds) {
    const std::size_t n = kinds.size();
    std::vector<std::int64_t> surplus(n, 0);
    // Starting from minus the quantity, surplus ends as the pieces produced beyond demand;
    // negative would mean short.
    for (std::size_t k = 0; k < n; ++k) surplus[k] = -kinds[k].quantity;
    for (const Row& r : rows) {
        for (std::size_t k = 0; k < n; ++k) surplus[k] += r.bars * r.pieces[k];
    }
    // Rows are walked from last to first, so single-bar rows appended at the end are not visited
    // again.
    for (std::size_t i = rows.size(); i-- > 0;) {
        // Each pass splits one bar off the row and removes up to the surplus from its pieces.
        // Example: surplus 3, row of 5 bars with 2 pieces: the first split removes 2 (surplus 1),
        // the second removes 1, leaving 3 bars of 2, one of 0 and one of 1.
        for (;;) {
            bool helps = false;
            for (std::size_t k = 0; k < n; ++k)
                helps = helps || (surplus[k] > 0 && rows[i].pieces[k] > 0);
            if (!helps || rows[i].bars == 0) break;
            Row one{1, rows[i].pieces};
            for (std::size_t k = 0; k < n; ++k) {
                const auto cut =
                    static_cast<std::int32_t>(std::min<std::int64_t>(surplus[k], one.pieces[k]));
                if (cut <= 0) continue;
                one.pieces[k] -= cut;
                surplus[k] -= cut;
            }
            --rows[i].bars;
            rows.push_back(one);
        }
    }
    // Merge equal patterns, drop empty ones, most bars first (first met first among equals).
    std::map<CoverColumn, std::size_t> seen;
    std::vector<Row> merged;
    for (const Row& r : rows) {
        const bool empty =
            std::all_of(r.pieces.begin(), r.pieces.end(), [](std::int32_t p) { return p == 0; });
        if (r.bars == 0 || empty) continue;
        // Keyed by the pattern, so equal patterns add their bars to the first row that had them;
        // rows emptied by removal were dropped above.
        const auto [it, added] = seen.emplace(r.pieces, merged.size());
        if (added) {
            merged.push_back(r);
        } else {
            merged[it->second].bars += r.bars;
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Row& a, const Row& b) { return a.bars > b.bars; });
    rows = std::move(merged);
}

}  // namespace

std::string BarImprovementText(const BarImprovement& r) {
    // An abort is reported before the improvement check; the saving is barsBefore minus the new
    // total.
    if (r.aborted) return "优化改进已中止，保留原方案";
    if (!r.improved) return "优化改进：未找到更省料的方案，保留原方案";
    return "优化改进：少用 " + std::to_string(r.barsBefore - r.result.totalBars) + " 根棒料（" +
           std::to_string(r.barsBefore) + " → " + std::to_string(r.result.totalBars) + "）";
}

std::optional<BarResult> CoverBarPlan(const BarTask& task, const BarImproveControl& control) {
    // A refused task or one without parts gives nothing, as an abort does.
    if (CheckBarTask(task) || task.parts.empty()) return std::nullopt;
    const std::vector<BarKind> kinds = MakeBarKinds(task);
    std::vector<std::int32_t> demand;
    for (const BarKind& k : kinds) demand.push_back(k.quantity);

    Pricer pricer(kinds, task.stock);
    // Effort below 1 counts as 1; effort 10 allows 1e9 work units.
    const std::int64_t budget = std::max(1, control.effort) * kBarWorkPerEffort;
    const auto aborted = [&control] {
        return control.abort != nullptr && control.abort->load(std::memory_order_relaxed);
    };
    CoverLimits limits;
    // The stop test handed to SolveCover: it reports progress capped at 100 percent and asks to
    // stop once the work reaches the budget or the abort mark is set.
    limits.spent = [&] {
        if (control.progress) {
            control.progress(100.0f * static_cast<float>(std::min(pricer.Work(), budget)) /
                             static_cast<float>(budget));
        }
        return pricer.Work() >= budget || aborted();
    };
    const CoverResult cover = SolveCover(
        demand, [&pricer](int k, std::int32_t bound) { return pricer.Single(k, bound); },
        [&pricer](const std::vector<double>& prices, const std::vector<std::int32_t>& bounds) {
            return std::vector<CoverColumn>{pricer.Best(prices, bounds)};
        },
        limits);
    // Only an abort discards the cover; reaching the budget keeps what was found.
    if (aborted()) return std::nullopt;

    std::vector<Row> rows;
    for (const CoverUse& use : cover.uses) rows.push_back({use.copies, cover.columns[use.column]});
    RemoveSurplus(rows, kinds);

    BarTable table;
    // Row 0 stays zero; rows from 1 hold bars in column 0 and pieces in columns 1 to n, as
    // MakeBarResult reads them. Setting lpRows to all rows marks none as leftover.
    table.cells.assign(rows.size() + 1, std::vector<float>(kinds.size() + 1, 0.0f));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        table.cells[r + 1][0] = static_cast<float>(rows[r].bars);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            table.cells[r + 1][k + 1] = static_cast<float>(rows[r].pieces[k]);
        }
    }
    table.lpRows = static_cast<int>(rows.size());
    BarResult result = MakeBarResult(task, kinds, table);
    result.patterns = static_cast<int>(cover.columns.size());
    return result;
}

BarImprovement ImproveBarPlan(const BarTask& task, const BarResult& given,
                              const BarImproveControl& control) {
    BarImprovement out;
    out.result = given;
    out.barsBefore = given.totalBars;
    // An unsolved plan or an empty task comes back unchanged, neither improved nor aborted.
    if (given.status != BarStatus::Solved || task.parts.empty()) return out;

    std::int64_t length = 0;
    for (const BarKind& k : MakeBarKinds(task)) {
        length += static_cast<std::int64_t>(k.quantity) * k.effective;
    }
    // A plan at the length bound cannot be beaten.
    if (given.totalBars <= (length + task.stock - 1) / task.stock) return out;

    std::optional<BarResult> covered = CoverBarPlan(task, control);
    // Any missing covered plan is reported as aborted, keeping the given result.
    if (!covered) {
        out.aborted = true;
        return out;
    }
    // A tie keeps the given plan.
    if (covered->totalBars >= given.totalBars) return out;
    out.result = std::move(*covered);
    out.improved = true;
    return out;
}

}  // namespace mako68
