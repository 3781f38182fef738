/*
 * Finds the mixed patterns of one kind combination by counting instead of looping through every
 * count combination. Run copies the kind data, and BuildTables then fills, per depth, how many
 * count combinations reach each sum and the largest reachable sum at or below each length. Walk,
 * with Innermost, follows the loops only until the least remainder is met. From there Rank, Unrank
 * and Next list the remaining exact ties in loop order, and PatternStore::SkipAppends may let
 * whole runs of them be skipped. The state of one run sits in members, so Run must finish before
 * the object is reused.
 */
#include "bar/CountedCutSearch.h"

#include <algorithm>
#include <limits>

namespace mako68 {

namespace {
// Counting pays once the loops would visit this many times more nodes than the tables have
// entries.
constexpr double kLoopsPerTableEntry = 16.0;
// Counts stay exact in 64 bits below this many count combinations.
constexpr double kMostCombinations = 1e18;
}  // namespace

CountedCutSearch::CountedCutSearch(const std::vector<BarKind>& kinds, std::int32_t stock)
    : kinds_(kinds), stock_(stock) {}

bool CountedCutSearch::Suits(std::span<const int> which) const {
    const int n = static_cast<int>(which.size());
    if (n < 2 || n > kMost) return false;
    double loops = 1.0;
    // The last kind is left out of the product because its count is settled arithmetically, not
    // looped.
    for (int d = 0; d + 1 < n; ++d) loops *= std::max(1, kinds_[which[d]].perBar);
    // Example: stock 6000 and three kinds whose first two fit 1000 and 2000 pieces give 2e6 loops,
    // against 16·3·6001 = 288048 table entries, so counting is chosen.
    return loops > kLoopsPerTableEntry * n * static_cast<double>(stock_ + 1) &&
           loops < kMostCombinations;
}

std::uint64_t CountedCutSearch::Ways(int depth, std::int64_t sum) const {
    // Sums outside 0..stock have no combinations, so callers may pass negative or oversized
    // remainders.
    if (sum < 0 || sum > stock_) return 0;
    return ways_[depth][static_cast<std::size_t>(sum)];
}

void CountedCutSearch::BuildTables() {
    const auto size = static_cast<std::size_t>(stock_ + 1);
    for (int d = n_ - 1; d >= 0; --d) {
        std::vector<std::uint64_t>& ways = ways_[d];
        ways.assign(size, 0);
        const std::int64_t length = length_[d];
        // The deepest kind alone reaches only whole multiples of its length, from 1 up to its most
        // pieces.
        if (d == n_ - 1) {
            for (std::int64_t c = 1; c <= most_[d] && c * length <= stock_; ++c)
                ways[c * length] = 1;
        } else {
            // Sum over c = 1..most of ways[d + 1][x - c * length], kept as a running sum per
            // residue; unsigned wrap-around in the differences cancels out.
            const std::vector<std::uint64_t>& deeper = ways_[d + 1];
            // Example: length 3, most 2, and deeper nonzero only at 4 give ways[7] = 0 + 1 = 1 and
            // ways[10] = 1 + 0 − 0 = 1. ways[13] = 1 + 0 − 1 = 0, because three pieces exceed
            // most.
            const std::int64_t past = (most_[d] + 1) * length;
            for (std::int64_t x = length; x <= stock_; ++x) {
                std::uint64_t sum = ways[x - length] + deeper[x - length];
                if (x - past >= 0) sum -= deeper[x - past];
                ways[x] = sum;
            }
        }
        // reach turns the sparse nonzero sums into an O(1) lookup of the largest sum fitting in a
        // given free length.
        std::vector<std::int32_t>& reach = reach_[d];
        reach.resize(size);
        std::int32_t last = -1;
        for (std::size_t x = 0; x < size; ++x) {
            if (ways[x] != 0) last = static_cast<std::int32_t>(x);
            reach[x] = last;
        }
    }
}

void CountedCutSearch::Append(PatternStore& store, const std::int32_t* counts,
                              std::int64_t remainder) {
    std::int64_t used = 0;
    for (int d = 0; d < n_; ++d) used += counts[d] * length_[d];
    const auto size = static_cast<std::size_t>(n_);
    store.AddPattern(std::span<const int>(which_, size),
                     std::span<const std::int32_t>(counts, size), static_cast<float>(remainder),
                     used);
}

void CountedCutSearch::Run(PatternStore& store, std::span<const int> which) {
    n_ = static_cast<int>(which.size());
    for (int d = 0; d < n_; ++d) {
        which_[d] = which[d];
        length_[d] = kinds_[which[d]].effective;
        most_[d] = kinds_[which[d]].perBar;
    }
    BuildTables();
    // The longest sum that all kinds reach together gives the least remainder of the whole
    // combination. With no fitting combination it is −1 and least becomes the int64 maximum.
    const std::int32_t longest = reach_[0][static_cast<std::size_t>(stock_)];
    const std::int64_t least =
        longest >= 0 ? stock_ - longest : std::numeric_limits<std::int64_t>::max();
    best_ = length_[0];
    std::fill(std::begin(bestCounts_), std::end(bestCounts_), 0);
    reached_ = false;
    // Walking is needed only when some combination beats the starting best L(a). Otherwise the
    // target stays L(a), and every tie with it is appended from rank 0.
    target_ = std::min(best_, least);
    const bool walk = least < best_;
    if (walk && Walk(store, 0, 0)) {
        // Not reached: the walk saw every combination (cannot happen while the least remainder
        // is one of them, but then nothing is left to count).
        Append(store, bestCounts_, best_);
        return;
    }

    // From here on only ties with the target are appended: the count combinations that fill
    // exactly `used` mm, in loop order after the one that reached it.
    const std::int64_t used = stock_ - target_;
    // Every combination filling exactly `used` ties with the target, and total counts them all.
    const std::uint64_t total = Ways(0, used);
    // The walk already appended every tie up to bestCounts_ and holds that one back for the end,
    // so the counted ties start just after its rank.
    std::uint64_t next = walk ? Rank(bestCounts_) + 1 : 0;
    std::int32_t counts[kMost] = {};
    while (next < total) {
        // The store may drop a leading run of these ties without changing what it finally keeps.
        next += store.SkipAppends(total - next, used);
        if (next >= total) break;
        Unrank(next, counts);
        // Capping each block at the store's capacity means SkipAppends is asked again after at
        // most one storeful of appends.
        const std::uint64_t chunk = std::min<std::uint64_t>(
            total - next, static_cast<std::uint64_t>(PatternStore::kCapacity));
        for (std::uint64_t i = 0; i < chunk; ++i) {
            if (i > 0) Next(counts);
            Append(store, counts, target_);
        }
        next += chunk;
    }
    // As in the loop search, the best combination comes last. It is all zeros with remainder L(a)
    // when nothing beat L(a).
    Append(store, bestCounts_, best_);
}

bool CountedCutSearch::Walk(PatternStore& store, int depth, std::int64_t used) {
    if (depth == n_ - 1) {
        Innermost(store, used);
        return !reached_;
    }
    for (std::int64_t c = 1; c <= most_[depth]; ++c) {
        // free is what this count leaves for the deeper kinds.
        const std::int64_t free = stock_ - used - c * length_[depth];
        if (free < 0) break;
        const std::int32_t deepest = reach_[depth + 1][static_cast<std::size_t>(free)];
        if (deepest < 0) break;                // no deeper count fits, nor with more of this
        if (free - deepest > best_) continue;  // nothing in there ties or beats the best
        counts_[depth] = static_cast<std::int32_t>(c);
        if (!Walk(store, depth + 1, stock_ - free)) return false;
    }
    return true;
}

void CountedCutSearch::Innermost(PatternStore& store, std::int64_t used) {
    const int d = n_ - 1;
    const std::int64_t free = stock_ - used;
    const std::int64_t length = length_[d];
    // The same arithmetic as the loop search keeps both searches' output identical up to the point
    // where the walk stops.
    const auto [first, last] = InnermostCountRange(free, length, most_[d], best_);
    if (first > last) return;
    counts_[d] = static_cast<std::int32_t>(first);
    const std::int64_t remainder = free - first * length;
    if (remainder == best_) {
        Append(store, counts_, best_);
    } else {
        best_ = remainder;
        std::copy(std::begin(counts_), std::end(counts_), std::begin(bestCounts_));
    }
    if (last > first) {
        counts_[d] = static_cast<std::int32_t>(last);
        best_ = free - last * length;
        std::copy(std::begin(counts_), std::end(counts_), std::begin(bestCounts_));
    }
    // Once the least remainder is held, later combinations can only tie, and those are handed to
    // the counting part.
    if (best_ == target_) reached_ = true;
}

std::uint64_t CountedCutSearch::Rank(const std::int32_t* counts) const {
    const std::int64_t target = stock_ - target_;
    std::uint64_t rank = 0;
    std::int64_t used = 0;
    for (int d = 0; d < n_; ++d) {
        // Each smaller count at depth d adds every exact fill of the deeper kinds that it allows.
        for (std::int64_t c = 1; c < counts[d]; ++c) {
            const std::int64_t u = used + c * length_[d];
            rank += d == n_ - 1 ? (u == target ? 1 : 0) : Ways(d + 1, target - u);
        }
        used += counts[d] * length_[d];
    }
    return rank;
}

void CountedCutSearch::Unrank(std::uint64_t rank, std::int32_t* counts) const {
    const std::int64_t target = stock_ - target_;
    std::int64_t used = 0;
    for (int d = 0; d < n_; ++d) {
        // The rank falls into the block of the count c, which is chosen; the blocks before it are
        // subtracted.
        for (std::int64_t c = 1; c <= most_[d]; ++c) {
            const std::int64_t u = used + c * length_[d];
            const std::uint64_t ways =
                d == n_ - 1 ? (u == target ? 1 : 0) : Ways(d + 1, target - u);
            if (rank < ways) {
                counts[d] = static_cast<std::int32_t>(c);
                used = u;
                break;
            }
            rank -= ways;
        }
    }
}

bool CountedCutSearch::Next(std::int32_t* counts) const {
    const std::int64_t target = stock_ - target_;
    std::int64_t prefix[kMost + 1] = {};
    for (int d = 0; d < n_; ++d) prefix[d + 1] = prefix[d] + counts[d] * length_[d];
    // The last kind's count follows from the others, so the deepest that can move is the one
    // before it.
    for (int d = n_ - 2; d >= 0; --d) {
        // Next looks for the shallowest change that still leaves an exact fill for the deeper
        // kinds. Each kind after it then restarts at the smallest count that keeps a fill
        // possible.
        for (std::int64_t c = counts[d] + 1; c <= most_[d]; ++c) {
            const std::int64_t u = prefix[d] + c * length_[d];
            if (u > target) break;
            if (Ways(d + 1, target - u) == 0) continue;
            counts[d] = static_cast<std::int32_t>(c);
            std::int64_t rest = target - u;
            for (int e = d + 1; e < n_ - 1; ++e) {
                for (std::int64_t y = 1; y <= most_[e]; ++y) {
                    if (Ways(e + 1, rest - y * length_[e]) != 0) {
                        counts[e] = static_cast<std::int32_t>(y);
                        rest -= y * length_[e];
                        break;
                    }
                }
            }
            // The remaining length is an exact multiple here, because the deeper table said it is
            // reachable.
            counts[n_ - 1] = static_cast<std::int32_t>(rest / length_[n_ - 1]);
            return true;
        }
    }
    return false;
}

}  // namespace mako68
