/*
 * Adds the mixed patterns of every combination of two to five kinds by running all count loops in
 * full, the innermost included. The search does not prune, does not count, and has no stop flag.
 * Remainders are compared in single precision with a tolerance, so near-equal remainders count as
 * ties.
 */
#include "bar/PlainPatternCuts.h"

#include <array>
#include <cmath>

#include "bar/PatternCuts.h"

namespace mako68 {

namespace {

// Two remainders within this distance are one remainder.
constexpr float kTieTolerance = 0.00001f;

// One combination of kinds: remainders and the best in single precision, compared with the
// tolerance.
class PlainCut {
public:
    PlainCut(PatternStore& store, const std::vector<BarKind>& kinds, std::span<const int> which,
             std::int32_t stock)
        : store_(store), n_(static_cast<int>(which.size())), stock_(static_cast<float>(stock)) {
        for (int d = 0; d < n_; ++d) {
            which_[d] = which[d];
            length_[d] = kinds[which_[d]].effective;
            most_[d] = kinds[which_[d]].perBar;
        }
        best_ = static_cast<float>(length_[0]);
    }

    void Run() {
        Loop(0, 0);
        Append(bestCounts_);
    }

private:
    void Loop(int d, std::int64_t used) {
        for (std::int32_t c = 1; c <= most_[d]; ++c) {
            counts_[d] = c;
            const std::int64_t withThis = used + static_cast<std::int64_t>(c) * length_[d];
            const float r = stock_ - static_cast<float>(withThis);
            // A larger count only shortens what is left, so the loop at this depth ends.
            if (r < 0.0f) break;
            if (d + 1 < n_) {
                Loop(d + 1, withThis);
                continue;
            }
            const float diff = r - best_;
            // A worse remainder is skipped, not ended: further pieces still lower it.
            if (diff > kTieTolerance) continue;
            // Only a remainder below the best by more than the tolerance replaces it. Anything
            // closer is appended as a tie.
            if (std::fabs(diff) > kTieTolerance) {
                best_ = r;
                bestCounts_ = counts_;
            } else {
                Append(counts_);
            }
        }
    }

    void Append(const std::array<std::int32_t, kMostMixedKinds>& counts) {
        const int j = store_.AddK();
        for (int d = 0; d < n_; ++d) store_.Count(j, which_[d]) = counts[d];
        // Ties are written with the current best, not their own near-equal remainder.
        store_.Remainder(j) = best_;
    }

    PatternStore& store_;
    std::array<int, kMostMixedKinds> which_{};
    const int n_;
    const float stock_;
    std::array<std::int32_t, kMostMixedKinds> length_{};
    std::array<std::int32_t, kMostMixedKinds> most_{};
    std::array<std::int32_t, kMostMixedKinds> counts_{};
    std::array<std::int32_t, kMostMixedKinds> bestCounts_{};
    float best_ = 0.0f;
};

}  // namespace

void AddMixedPatternsPlain(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock) {
    const int n = static_cast<int>(kinds.size());
    for (int size = 2; size <= kMostMixedKinds && size <= n; ++size) {
        ForEachKindCombination(n, size, [&](std::span<const int> which) {
            PlainCut(store, kinds, which, stock).Run();
        });
    }
}

}  // namespace mako68
