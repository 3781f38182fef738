#include "bar/PatternStore.h"

#include <algorithm>
#include <utility>

namespace mako68 {

PatternStore::PatternStore(std::vector<std::int32_t> effectiveLengths)
    : kinds_(static_cast<int>(effectiveLengths.size())), lengths_(std::move(effectiveLengths)) {}

int PatternStore::AddK() {
    if (size_ == kCapacity) Compact();
    ++size_;
    counts_.resize(Offset(size_), 0);
    remainders_.resize(static_cast<std::size_t>(size_), 0.0f);
    return size_ - 1;
}

namespace {

// Max-tree over positions answering "first position holding the greatest key in a suffix".
// Reproduces a selection sort that swaps in the first maximum, in n log n instead of n^2.
class FirstMaxTree {
public:
    explicit FirstMaxTree(const std::vector<std::int64_t>& keys) : keys_(keys) {
        while (leaves_ < static_cast<int>(keys_.size())) leaves_ *= 2;
        tree_.assign(static_cast<std::size_t>(2 * leaves_), -1);
        for (int i = 0; i < static_cast<int>(keys_.size()); ++i) tree_[leaves_ + i] = i;
        for (int node = leaves_ - 1; node >= 1; --node) Pull(node);
    }

    void Swap(int a, int b) {
        std::swap(keys_[a], keys_[b]);
        Refresh(a);
        Refresh(b);
    }

    // First position in [from, end) with the greatest key. `Better` breaks ties by position, so
    // the nodes may be combined in any order.
    int FirstMaxFrom(int from) const {
        int best = -1;
        for (int lo = from + leaves_, hi = 2 * leaves_; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1) best = Better(best, tree_[lo++]);
            if (hi & 1) best = Better(best, tree_[--hi]);
        }
        return best;
    }

private:
    int Better(int a, int b) const {
        if (a < 0) return b;
        if (b < 0) return a;
        if (keys_[b] > keys_[a]) return b;
        if (keys_[a] > keys_[b]) return a;
        return std::min(a, b);
    }
    void Pull(int node) { tree_[node] = Better(tree_[2 * node], tree_[2 * node + 1]); }
    void Refresh(int position) {
        for (int node = (position + leaves_) / 2; node >= 1; node /= 2) Pull(node);
    }

    std::vector<std::int64_t> keys_;
    int leaves_ = 1;
    std::vector<int> tree_;
};

}  // namespace

void PatternStore::Compact() {
    ++compactions_;
    std::vector<std::int64_t> used(static_cast<std::size_t>(size_), 0);
    for (int j = 0; j < size_; ++j) {
        for (int k = 0; k < kinds_; ++k) {
            used[j] += static_cast<std::int64_t>(Count(j, k)) * lengths_[k];
        }
    }
    // Longest used first. Only the kept positions matter, and position p is final once the
    // selection has passed it, so the selection stops there.
    std::vector<int> order(static_cast<std::size_t>(size_));
    for (int j = 0; j < size_; ++j) order[j] = j;
    FirstMaxTree tree(used);
    const int kept = kKeptOnCompaction - 1;
    for (int p = 0; p < kept && p < size_ - 1; ++p) {
        const int q = tree.FirstMaxFrom(p);
        if (q != p) {
            tree.Swap(p, q);
            std::swap(order[p], order[q]);
        }
    }
    std::vector<std::int32_t> counts(Offset(kept));
    std::vector<float> remainders(static_cast<std::size_t>(kept));
    for (int p = 0; p < kept; ++p) {
        std::copy_n(counts_.begin() + static_cast<std::ptrdiff_t>(Offset(order[p])), kinds_,
                    counts.begin() + static_cast<std::ptrdiff_t>(Offset(p)));
        remainders[p] = remainders_[order[p]];
    }
    counts_ = std::move(counts);
    remainders_ = std::move(remainders);
    size_ = kept;
}

}  // namespace mako68
