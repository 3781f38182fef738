#pragma once
// Whole stock pieces for a demand by column generation and diving: the covering programme is
// solved over a growing pool of patterns (a pricer proposes new ones from the row prices), the
// columns the solution uses at least once are fixed at their whole part, or the most used one at
// one piece when none is, and the rest of the demand is solved again, until nothing is missing.
// Deterministic: the result depends only on the demand, the start columns and the pricer.
// Qt-free; one call per thread.

#include <cstdint>
#include <functional>
#include <vector>

namespace mako68 {

// Effort of an improvement stage when none is chosen (a step of effort is a fixed amount of
// work, the same on every machine).
inline constexpr int kDefaultImproveEffort = 10;

// Pieces of each kind one stock piece cut with the pattern yields.
using CoverColumn = std::vector<std::int32_t>;

// Proposes patterns for row prices (per kind; 0 for kinds not missing) under per-pattern
// bounds (the missing pieces per kind). Patterns worth more than one stock piece improve the
// programme; the search checks that itself.
using CoverPricer = std::function<std::vector<CoverColumn>(
    const std::vector<double>& prices, const std::vector<std::int32_t>& bounds)>;

struct CoverLimits {
    // True once no more pricing is allowed (effort spent); the search then completes the
    // demand with the patterns it holds.
    std::function<bool()> spent;
    // Pricing rounds of the first programme, and of each later one (the rest of a demand),
    // before it is taken as solved.
    int maxRounds = 200;
    int residualRounds = 30;
};

struct CoverUse {
    int column = 0;  // index into CoverResult::columns
    std::int64_t copies = 0;
};

struct CoverResult {
    std::vector<CoverColumn> columns;  // the pool
    std::vector<CoverUse> uses;        // in the order fixed; the same column may come again
    double rootBound = 0;        // optimum of the first programme (a lower bound if priced out)
    bool rootPricedOut = false;  // the first programme ended with no improving pattern
    std::int64_t pieces = 0;     // stock pieces in all uses
};

// single(k, bound): a pattern of kind k alone with at least one piece, for the first basis.
CoverResult SolveCover(const std::vector<std::int32_t>& demand,
                       const std::function<CoverColumn(int kind, std::int32_t bound)>& single,
                       const CoverPricer& pricer, const CoverLimits& limits);

}  // namespace mako68
