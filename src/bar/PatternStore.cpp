#include "bar/PatternStore.h"

#include <algorithm>
#include <utility>

namespace mako68 {

PatternStore::PatternStore(std::vector<std::int32_t> effectiveLengths)
    : kinds_(static_cast<int>(effectiveLengths.size())), lengths_(std::move(effectiveLengths)) {}

int PatternStore::AddK() {
    if (size_ == kCapacity) Compact();
    ++size_;
    counts_.resize(Offset(size_));  // zeros
    remainders_.resize(static_cast<std::size_t>(size_));
    used_.push_back(-1);  // not known until the caller has written the counts
    return size_ - 1;
}

int PatternStore::AddPattern(std::span<const int> which, std::span<const std::int32_t> counts,
                             float remainder, std::int64_t used) {
    const int j = AddK();
    for (std::size_t d = 0; d < which.size(); ++d) Count(j, which[d]) = counts[d];
    remainders_[j] = remainder;
    used_[j] = used;
    return j;
}

std::uint64_t PatternStore::SkipAppends(std::uint64_t count, std::int64_t used) {
    if (compactions_ == 0) return 0;
    const int kept = kKeptOnCompaction - 1;
    UpdateUsedLengths();
    const std::int64_t shortestKept = used_[kept - 1];
    if (used > shortestKept) return 0;
    for (int j = kept; j < size_; ++j) {
        if (used_[j] > shortestKept) return 0;
    }
    const auto room = static_cast<std::uint64_t>(kCapacity - size_);
    if (count <= room) return 0;
    // Every compaction in the run only drops; the last one leaves `last` patterns to be added.
    const std::uint64_t beyond = count - room;
    const auto period = static_cast<std::uint64_t>(kCapacity - kept);
    const std::uint64_t last = (beyond - 1) % period + 1;
    compactions_ += static_cast<std::int64_t>((beyond + period - 1) / period);
    size_ = kept;
    counts_.resize(Offset(kept));
    remainders_.resize(static_cast<std::size_t>(kept));
    used_.resize(static_cast<std::size_t>(kept));
    usedKnown_ = kept;
    return count - last;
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

void PatternStore::UpdateUsedLengths() {
    for (int j = usedKnown_; j < size_; ++j) {
        if (used_[j] >= 0) continue;
        std::int64_t used = 0;
        for (int k = 0; k < kinds_; ++k)
            used += static_cast<std::int64_t>(Count(j, k)) * lengths_[k];
        used_[j] = used;
    }
    usedKnown_ = size_;
}

void PatternStore::Compact() {
    ++compactions_;
    UpdateUsedLengths();
    const int kept = kKeptOnCompaction - 1;
    if (compactions_ == 1) {
        // Full from now on: keep the room so that growing back to capacity never reallocates.
        counts_.reserve(Offset(kCapacity));
        scratchCounts_.reserve(Offset(kCapacity));
        scratchRemainders_.reserve(static_cast<std::size_t>(kCapacity));
    } else {
        // After a compaction the kept patterns stand longest first. When none added since is
        // longer than the last kept one, the selection finds every kept pattern in its place
        // and the compaction only drops the others.
        const std::int64_t shortestKept = used_[kept - 1];
        bool dropOnly = true;
        for (int j = kept; j < size_ && dropOnly; ++j) dropOnly = used_[j] <= shortestKept;
        if (dropOnly) {
            size_ = kept;
            counts_.resize(Offset(kept));
            remainders_.resize(static_cast<std::size_t>(kept));
            used_.resize(static_cast<std::size_t>(kept));
            usedKnown_ = kept;
            return;
        }
    }
    // Longest used first. Only the kept positions matter, and position p is final once the
    // selection has passed it, so the selection stops there.
    std::vector<int> order(static_cast<std::size_t>(size_));
    for (int j = 0; j < size_; ++j) order[j] = j;
    FirstMaxTree tree(used_);
    for (int p = 0; p < kept && p < size_ - 1; ++p) {
        const int q = tree.FirstMaxFrom(p);
        if (q != p) {
            tree.Swap(p, q);
            std::swap(order[p], order[q]);
        }
    }
    scratchCounts_.resize(Offset(kept));
    scratchRemainders_.resize(static_cast<std::size_t>(kept));
    std::vector<std::int64_t> used(static_cast<std::size_t>(kept));
    for (int p = 0; p < kept; ++p) {
        std::copy_n(counts_.begin() + static_cast<std::ptrdiff_t>(Offset(order[p])), kinds_,
                    scratchCounts_.begin() + static_cast<std::ptrdiff_t>(Offset(p)));
        scratchRemainders_[p] = remainders_[order[p]];
        used[p] = used_[order[p]];
    }
    counts_.swap(scratchCounts_);
    remainders_.swap(scratchRemainders_);
    used_ = std::move(used);
    usedKnown_ = kept;
    size_ = kept;
}

}  // namespace mako68
