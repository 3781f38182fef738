#include "core/CoverSearch.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/CoverLp.h"

namespace mako68 {

namespace {

constexpr double kImproving = 1e-9;
constexpr double kWhole = 1e-6;

class Search {
public:
    Search(const std::function<CoverColumn(int, std::int32_t)>& single, const CoverPricer& pricer,
           const CoverLimits& limits)
        : single_(single), pricer_(pricer), limits_(limits) {}

    // Adds a pattern to the pool unless it is there already; returns its index.
    int Pool(const CoverColumn& column) {
        const auto [it, added] = index_.emplace(column, static_cast<int>(pool_.size()));
        if (added) pool_.push_back(column);
        return it->second;
    }

    // Solves the programme of the missing pieces; returns the column values over the pool.
    std::vector<double> SolveResidual(const std::vector<std::int32_t>& missing, double& objective,
                                      bool& pricedOut, int rounds) {
        std::vector<int> rows;  // kinds still missing
        for (int k = 0; k < static_cast<int>(missing.size()); ++k) {
            if (missing[k] > 0) rows.push_back(k);
        }
        // A pattern counts for no more pieces than are missing: the programme then sees what one
        // more stock piece is really worth, and ties between partial patterns do not arise.
        const auto restrict = [&rows, &missing](const CoverColumn& c) {
            std::vector<double> out;
            out.reserve(rows.size());
            for (const int k : rows) out.push_back(static_cast<double>(std::min(c[k], missing[k])));
            return out;
        };
        std::vector<double> demand;
        std::vector<std::vector<double>> start;
        std::vector<int> lpToPool;
        for (const int k : rows) {
            demand.push_back(missing[k]);
            const int p = Pool(single_(k, missing[k]));
            start.push_back(restrict(pool_[p]));
            lpToPool.push_back(p);
        }
        CoverLp lp(std::move(demand), start);
        for (int p = 0; p < static_cast<int>(pool_.size()); ++p) {
            if (std::find(lpToPool.begin(), lpToPool.end(), p) != lpToPool.end()) continue;
            const std::vector<double> column = restrict(pool_[p]);
            bool any = false;
            for (const double v : column) any = any || v > 0;
            if (!any) continue;
            lp.AddColumn(column);
            lpToPool.push_back(p);
        }
        lp.Solve();
        pricedOut = false;
        for (int round = 0; round < rounds; ++round) {
            if (limits_.spent && limits_.spent()) break;
            std::vector<double> prices(missing.size(), 0.0);
            for (std::size_t i = 0; i < rows.size(); ++i) prices[rows[i]] = lp.Duals()[i];
            bool added = false;
            for (const CoverColumn& c : pricer_(prices, missing)) {
                double reduced = 1.0;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    reduced -= prices[rows[i]] * std::min(c[rows[i]], missing[rows[i]]);
                }
                if (reduced >= -kImproving) continue;
                const std::size_t before = pool_.size();
                const int p = Pool(c);
                if (pool_.size() == before) continue;  // known already: the programme has it
                lp.AddColumn(restrict(c));
                lpToPool.push_back(p);
                added = true;
            }
            if (!added) {
                pricedOut = true;
                break;
            }
            lp.Solve();
        }
        objective = lp.Objective();
        std::vector<double> values(pool_.size(), 0.0);
        const std::vector<double> x = lp.Values();
        for (std::size_t i = 0; i < x.size(); ++i) values[lpToPool[i]] += x[i];
        return values;
    }

    std::vector<CoverColumn> pool_;

private:
    std::map<CoverColumn, int> index_;
    const std::function<CoverColumn(int, std::int32_t)>& single_;
    const CoverPricer& pricer_;
    const CoverLimits& limits_;
};

}  // namespace

namespace {

enum class DiveKind {
    broad,   // every column the programme uses at least once, at its whole part, in one go
    narrow,  // only the most used column at its whole part, one round at a time
    upward,  // only the column nearest below a whole number, rounded up, one round at a time
};

// One dive from the full demand.
void Dive(Search& search, const CoverLimits& limits, const std::vector<std::int32_t>& demand,
          DiveKind kind, CoverResult& result, bool first) {
    std::vector<std::int32_t> missing = demand;
    const auto anyMissing = [&missing] {
        return std::any_of(missing.begin(), missing.end(), [](std::int32_t m) { return m > 0; });
    };
    const auto apply = [&](int column, std::int64_t copies) {
        result.uses.push_back({column, copies});
        result.pieces += copies;
        const CoverColumn& c = search.pool_[column];
        for (std::size_t k = 0; k < missing.size(); ++k) {
            const std::int64_t left = missing[k] - static_cast<std::int64_t>(c[k]) * copies;
            missing[k] = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
        }
    };
    while (anyMissing()) {
        double objective = 0;
        bool pricedOut = false;
        const std::vector<double> x = search.SolveResidual(
            missing, objective, pricedOut, first ? limits.maxRounds : limits.residualRounds);
        if (first) {
            result.rootBound = objective;
            result.rootPricedOut = pricedOut;
            first = false;
        }
        int most = -1;
        for (int p = 0; p < static_cast<int>(x.size()); ++p) {
            if (x[p] > kWhole && (most < 0 || x[p] > x[most] + kWhole)) most = p;
        }
        if (most < 0) break;  // nothing covers the rest: cannot happen with one-kind starts
        if (kind == DiveKind::upward) {
            // The smallest shortfall to a whole piece; a column at a whole value has none.
            int nearest = most;
            double gap = 1.0;
            for (int p = 0; p < static_cast<int>(x.size()); ++p) {
                if (x[p] <= kWhole) continue;
                const double up = std::ceil(x[p] - kWhole) - x[p];
                if (up < gap - kWhole) {
                    gap = up;
                    nearest = p;
                }
            }
            apply(nearest, std::max<std::int64_t>(
                               1, static_cast<std::int64_t>(std::ceil(x[nearest] - kWhole))));
            continue;
        }
        if (kind == DiveKind::narrow) {
            apply(most, std::max<std::int64_t>(
                            1, static_cast<std::int64_t>(std::floor(x[most] + kWhole))));
            continue;
        }
        bool fixed = false;
        for (int p = 0; p < static_cast<int>(x.size()); ++p) {
            const auto whole = static_cast<std::int64_t>(std::floor(x[p] + kWhole));
            if (whole >= 1) {
                apply(p, whole);
                fixed = true;
            }
        }
        if (!fixed) apply(most, 1);
    }
}

}  // namespace

CoverResult SolveCover(const std::vector<std::int32_t>& demand,
                       const std::function<CoverColumn(int, std::int32_t)>& single,
                       const CoverPricer& pricer, const CoverLimits& limits) {
    Search search(single, pricer, limits);
    CoverResult best;
    Dive(search, limits, demand, DiveKind::broad, best, true);
    // Narrower dives while the best leaves a gap to the bound and effort is left.
    const auto bound = static_cast<std::int64_t>(std::ceil(best.rootBound - 1e-6));
    for (const DiveKind kind : {DiveKind::narrow, DiveKind::upward}) {
        if (best.pieces <= bound || (limits.spent && limits.spent())) break;
        CoverResult other;
        Dive(search, limits, demand, kind, other, false);
        if (other.pieces < best.pieces) {
            other.rootBound = best.rootBound;
            other.rootPricedOut = best.rootPricedOut;
            best = std::move(other);
        }
    }
    best.columns = std::move(search.pool_);
    return best;
}

}  // namespace mako68
