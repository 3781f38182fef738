#include "bar/PlainPatternCuts.h"

#include <array>
#include <cmath>

namespace mako68 {

namespace {

constexpr int kMostKinds = 5;
constexpr float kTieTolerance = 0.00001f;

// One CutN call: remainders and the best in single precision, compared with the tolerance.
class PlainCut {
public:
    PlainCut(PatternStore& store, const std::vector<BarKind>& kinds,
             const std::array<int, 5>& which, int n, std::int32_t stock)
        : store_(store), which_(which), n_(n), stock_(static_cast<float>(stock)) {
        for (int d = 0; d < n_; ++d) {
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
            if (r < 0.0f) break;
            if (d + 1 < n_) {
                Loop(d + 1, withThis);
                continue;
            }
            const float diff = r - best_;
            if (diff > kTieTolerance) continue;
            if (std::fabs(diff) > kTieTolerance) {
                best_ = r;
                bestCounts_ = counts_;
            } else {
                Append(counts_);
            }
        }
    }

    void Append(const std::array<std::int32_t, kMostKinds>& counts) {
        const int j = store_.AddK();
        for (int d = 0; d < n_; ++d) store_.Count(j, which_[d]) = counts[d];
        store_.Remainder(j) = best_;
    }

    PatternStore& store_;
    const std::array<int, kMostKinds> which_;
    const int n_;
    const float stock_;
    std::array<std::int32_t, kMostKinds> length_{};
    std::array<std::int32_t, kMostKinds> most_{};
    std::array<std::int32_t, kMostKinds> counts_{};
    std::array<std::int32_t, kMostKinds> bestCounts_{};
    float best_ = 0.0f;
};

// Every combination of `size` kinds a < b < ..., in the order of the nested loops.
void EachCombination(PatternStore& store, const std::vector<BarKind>& kinds, std::int32_t stock,
                     int size, std::array<int, kMostKinds>& which, int depth, int from) {
    const int n = static_cast<int>(kinds.size());
    if (depth == size) {
        PlainCut(store, kinds, which, size, stock).Run();
        return;
    }
    for (int k = from; k <= n - (size - depth); ++k) {
        which[depth] = k;
        EachCombination(store, kinds, stock, size, which, depth + 1, k + 1);
    }
}

}  // namespace

void AddMixedPatternsPlain(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock) {
    std::array<int, kMostKinds> which{};
    for (int size = 2; size <= kMostKinds && size <= static_cast<int>(kinds.size()); ++size) {
        EachCombination(store, kinds, stock, size, which, 0, 0);
    }
}

}  // namespace mako68
