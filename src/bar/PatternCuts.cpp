#include "bar/PatternCuts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace mako68 {

namespace {

constexpr int kMostKinds = 5;

// One search over the count combinations of a few kinds. It visits the fitting combinations in
// the order of nested loops (first kind outermost, each count from 1 up), but skips the counts
// that cannot fit and settles the innermost loop arithmetically: there the remainder falls with
// every further piece, so past the first count that is not worse than the best, every count is
// strictly better and only the last one that fits remains.
class CutSearch {
public:
    CutSearch(PatternStore& store, const std::vector<BarKind>& kinds,
              std::initializer_list<int> which, std::int32_t stock)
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
        if (free < length) return;
        const std::int64_t last = std::min<std::int64_t>(most_[d], free / length);
        const std::int64_t excess = free - best_;
        const std::int64_t first =
            excess <= 0 ? 1 : std::max<std::int64_t>(1, (excess + length - 1) / length);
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

    void Append(const std::array<std::int32_t, kMostKinds>& counts, std::int64_t remainder) {
        const int j = store_.AddK();
        for (int d = 0; d < n_; ++d) store_.Count(j, kind_[d]) = counts[d];
        store_.Remainder(j) = static_cast<float>(remainder);
    }

    PatternStore& store_;
    const std::int64_t stock_;
    const int n_;
    std::array<int, kMostKinds> kind_{};
    std::array<std::int32_t, kMostKinds> length_{};
    std::array<std::int32_t, kMostKinds> most_{};
    std::array<std::int64_t, kMostKinds + 1> tail_{};
    std::array<std::int32_t, kMostKinds> counts_{};
    std::array<std::int32_t, kMostKinds> bestCounts_{};  // all 0 until a combination beats L(a)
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

void Cut2(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b,
          std::int32_t stock) {
    CutSearch(store, kinds, {a, b}, stock).Run();
}

void Cut3(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c,
          std::int32_t stock) {
    CutSearch(store, kinds, {a, b, c}, stock).Run();
}

void Cut4(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c, int d,
          std::int32_t stock) {
    CutSearch(store, kinds, {a, b, c, d}, stock).Run();
}

void Cut5(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c, int d, int e,
          std::int32_t stock) {
    CutSearch(store, kinds, {a, b, c, d, e}, stock).Run();
}

void AddMixedPatterns(PatternStore& store, const std::vector<BarKind>& kinds, std::int32_t stock) {
    const int n = static_cast<int>(kinds.size());
    for (int a = 0; a < n - 1; ++a)
        for (int b = a + 1; b < n; ++b) Cut2(store, kinds, a, b, stock);
    if (n > 2) {
        for (int a = 0; a < n - 2; ++a)
            for (int b = a + 1; b < n - 1; ++b)
                for (int c = b + 1; c < n; ++c) Cut3(store, kinds, a, b, c, stock);
    }
    if (n > 3) {
        for (int a = 0; a < n - 3; ++a)
            for (int b = a + 1; b < n - 2; ++b)
                for (int c = b + 1; c < n - 1; ++c)
                    for (int d = c + 1; d < n; ++d) Cut4(store, kinds, a, b, c, d, stock);
    }
    if (n > 4) {
        for (int a = 0; a < n - 4; ++a)
            for (int b = a + 1; b < n - 3; ++b)
                for (int c = b + 1; c < n - 2; ++c)
                    for (int d = c + 1; d < n - 1; ++d)
                        for (int e = d + 1; e < n; ++e) Cut5(store, kinds, a, b, c, d, e, stock);
    }
}

}  // namespace mako68
