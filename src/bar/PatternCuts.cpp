#include "bar/PatternCuts.h"

#include <algorithm>
#include <array>

#include "bar/CountedCutSearch.h"

namespace mako68 {

namespace {

// One search over the count combinations of a few kinds. It visits the fitting combinations in
// the order of nested loops (first kind outermost, each count from 1 up), but skips the counts
// that cannot fit and settles the innermost loop arithmetically: there the remainder falls with
// every further piece, so past the first count that is not worse than the best, every count is
// strictly better and only the last one that fits remains.
class CutSearch {
public:
    CutSearch(PatternStore& store, const std::vector<BarKind>& kinds, std::span<const int> which,
              std::int32_t stock)
        : store_(store), stock_(stock), n_(static_cast<int>(which.size())) {
        int d = 0;
        for (int k : which) {
            kind_[d] = k;
            length_[d] = kinds[k].effective;
            most_[d] = kinds[k].perBar;
            ++d;
        }
        tail_[n_] = 0;
        for (d = n_ - 1; d >= 0; --d) tail_[d] = tail_[d + 1] + length_[d];
        best_ = length_[0];
    }

    void Run() {
        Loop(0, 0);
        Append(bestCounts_, best_);
    }

private:
    void Loop(int d, std::int64_t used) {
        if (d == n_ - 1) {
            Innermost(used);
            return;
        }
        for (std::int32_t c = 1; c <= most_[d]; ++c) {
            const std::int64_t withThis = used + static_cast<std::int64_t>(c) * length_[d];
            if (withThis + tail_[d + 1] > stock_) break;  // no deeper count fits any more
            counts_[d] = c;
            Loop(d + 1, withThis);
        }
    }

    void Innermost(std::int64_t used) {
        const int d = n_ - 1;
        const std::int64_t free = stock_ - used;
        const std::int64_t length = length_[d];
        const auto [first, last] = InnermostCountRange(free, length, most_[d], best_);
        if (first > last) return;
        counts_[d] = static_cast<std::int32_t>(first);
        const std::int64_t remainder = free - first * length;
        if (remainder == best_) {
            Append(counts_, best_);
        } else {
            best_ = remainder;
            bestCounts_ = counts_;
        }
        if (last > first) {
            counts_[d] = static_cast<std::int32_t>(last);
            best_ = free - last * length;
            bestCounts_ = counts_;
        }
    }

    void Append(const std::array<std::int32_t, kMostMixedKinds>& counts, std::int64_t remainder) {
        std::int64_t used = 0;
        for (int d = 0; d < n_; ++d) used += static_cast<std::int64_t>(counts[d]) * length_[d];
        const auto size = static_cast<std::size_t>(n_);
        store_.AddPattern(std::span<const int>(kind_.data(), size),
                          std::span<const std::int32_t>(counts.data(), size),
                          static_cast<float>(remainder), used);
    }

    PatternStore& store_;
    const std::int64_t stock_;
    const int n_;
    std::array<int, kMostMixedKinds> kind_{};
    std::array<std::int32_t, kMostMixedKinds> length_{};
    std::array<std::int32_t, kMostMixedKinds> most_{};
    std::array<std::int64_t, kMostMixedKinds + 1> tail_{};
    std::array<std::int32_t, kMostMixedKinds> counts_{};
    std::array<std::int32_t, kMostMixedKinds>
        bestCounts_{};  // all 0 until a combination beats L(a)
    std::int64_t best_ = 0;
};

}  // namespace

void AddSingleKindPatterns(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int j = store.AddK();
        store.Count(j, static_cast<int>(k)) = kinds[k].perBar;
        store.Remainder(j) = static_cast<float>(stock - static_cast<std::int64_t>(kinds[k].perBar) *
                                                            kinds[k].effective);
    }
}

void ForEachKindCombination(int kinds, int size,
                            const std::function<void(std::span<const int>)>& visit) {
    std::array<int, kMostMixedKinds> which{};
    // Recursion over the loop depths; the last kind of a depth leaves room for the deeper ones.
    const std::function<void(int, int)> loop = [&](int depth, int from) {
        if (depth == size) {
            visit(std::span<const int>(which.data(), static_cast<std::size_t>(size)));
            return;
        }
        for (int k = from; k <= kinds - (size - depth); ++k) {
            which[depth] = k;
            loop(depth + 1, k + 1);
        }
    };
    loop(0, 0);
}

bool AddMixedPatterns(PatternStore& store, const std::vector<BarKind>& kinds, std::int32_t stock,
                      const std::atomic<bool>* stop) {
    const int n = static_cast<int>(kinds.size());
    bool stopped = false;
    CountedCutSearch counted(kinds, stock);
    for (int size = 2; size <= kMostMixedKinds && size <= n && !stopped; ++size) {
        ForEachKindCombination(n, size, [&](std::span<const int> which) {
            if (stopped || (stop && stop->load(std::memory_order_relaxed))) {
                stopped = true;
                return;
            }
            if (counted.Suits(which)) {
                counted.Run(store, which);
            } else {
                CutSearch(store, kinds, which, stock).Run();
            }
        });
    }
    return !stopped;
}

}  // namespace mako68
