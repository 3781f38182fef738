#pragma once
// The mixed-pattern search of one combination of kinds by counting instead of looping, for long
// bars and short parts, where the loops would visit billions of count combinations and most of
// them tie at the least remainder. It appends exactly the patterns of the loops, in their order:
// the count combinations are walked in the loops' order only until the least remainder of the
// combination is met; the combinations tying with it after that are counted and ranked, and of
// them only those a compaction of the store keeps are written. Qt-free, not thread-safe (one
// object per thread).

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

// The counts of the innermost kind that matter once the others leave `free` of the bar: the
// remainder falls with every further piece, so only `first`, the first count not worse than the
// least remainder `best` so far, can tie with it, and `last`, the last count that fits, is the
// new best. Empty (first > last) when no count fits or none reaches `best`.
struct InnermostCounts {
    std::int64_t first = 1;
    std::int64_t last = 0;
};

inline InnermostCounts InnermostCountRange(std::int64_t free, std::int64_t length,
                                           std::int64_t most, std::int64_t best) {
    if (free < length) return {};
    const std::int64_t excess = free - best;
    return {excess <= 0 ? 1 : std::max<std::int64_t>(1, (excess + length - 1) / length),
            std::min(most, free / length)};
}

class CountedCutSearch {
public:
    CountedCutSearch(const std::vector<BarKind>& kinds, std::int32_t stock);

    // Whether counting is the cheaper way for this combination (and its counts stay in range).
    bool Suits(std::span<const int> which) const;

    // Appends the patterns of the combination `which` (kinds a < b < ..., 0-based).
    void Run(PatternStore& store, std::span<const int> which);

private:
    static constexpr int kMost = 5;

    void BuildTables();
    // Walks the combinations in loop order until the least remainder is reached; false when the
    // walk was cut there.
    bool Walk(PatternStore& store, int depth, std::int64_t used);
    void Innermost(PatternStore& store, std::int64_t used);
    void Append(PatternStore& store, const std::int32_t* counts, std::int64_t remainder);
    std::uint64_t Ways(int depth, std::int64_t sum) const;  // count tables, 0 outside
    std::uint64_t Rank(const std::int32_t* counts) const;
    void Unrank(std::uint64_t rank, std::int32_t* counts) const;
    bool Next(std::int32_t* counts) const;

    const std::vector<BarKind>& kinds_;
    const std::int64_t stock_;
    int n_ = 0;
    int which_[kMost] = {};
    std::int64_t length_[kMost] = {};
    std::int64_t most_[kMost] = {};
    // ways_[d][x]: count combinations of kinds d.. (each 1..most) whose pieces add up to x;
    // reach_[d][x]: the largest such sum not above x, -1 for none.
    std::vector<std::uint64_t> ways_[kMost];
    std::vector<std::int32_t> reach_[kMost];

    // State of one run.
    std::int64_t target_ = 0;  // the least remainder of the combination, or L(a)
    std::int64_t best_ = 0;
    std::int32_t counts_[kMost] = {};
    std::int32_t bestCounts_[kMost] = {};
    bool reached_ = false;
};

}  // namespace mako68
