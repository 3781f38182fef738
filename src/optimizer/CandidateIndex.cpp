#include "optimizer/CandidateIndex.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "optimizer/PlanModel.h"

namespace mako68 {

namespace {

constexpr float kNoWaste = -std::numeric_limits<float>::infinity();

void SetBit(std::uint64_t* bits, int i) {
    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
}
void ClearBit(std::uint64_t* bits, int i) {
    bits[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
}

// The full test over every kind, for stores the bit sets cannot narrow down.
CandidateIndex::Decision Decide(const PlanModel& m, int slot, const KindArray& v, float w) {
    const KindArray& c = m.CandPieces[slot];
    bool below = true;
    bool above = true;
    for (int j = 1; j <= m.PartKinds; ++j) {
        below = below && v[j] <= c[j];
        above = above && v[j] >= c[j];
    }
    if (w >= m.CandWaste[slot] && below) return {slot, true};
    if (w < m.CandWaste[slot] && above) return {slot, false};
    return {};
}

}  // namespace

void PiecesVector::Add(int kind, int count) {
    int i = 0;
    while (i < size && kinds[i] != kind) ++i;
    if (i == size) {
        kinds[size] = kind;
        counts[size] = 0;
        ++size;
    }
    counts[i] += count;
    if (counts[i] > 0) {
        mask |= std::uint64_t{1} << (kind - 1);
    } else {
        mask &= ~(std::uint64_t{1} << (kind - 1));
    }
}

void CandidateIndex::Ensure(const PlanModel& m) {
    if (!valid_ || maxPages_ != m.MaxPages || fixed_ != m.CandFixed || kinds_ != m.PartKinds ||
        count_ != m.CandCount) {
        Rebuild(m);
    }
}

void CandidateIndex::Rebuild(const PlanModel& m) {
    valid_ = true;
    maxPages_ = m.MaxPages;
    fixed_ = m.CandFixed;
    kinds_ = m.PartKinds;
    count_ = m.CandCount;
    words_ = (maxPages_ + 1 + 63) / 64;
    pos_.assign(static_cast<std::size_t>(maxPages_) + 1, 0);
    negSlots_.assign(static_cast<std::size_t>(words_), 0);
    kindSlots_.assign(static_cast<std::size_t>(words_) * (kMaxKinds + 1), 0);
    bucketRow_.clear();
    buckets_.clear();
    bucketLo_.clear();
    bucketHi_.clear();
    wideHi_ = 0;

    treeLo_ = fixed_ + 1;
    const int leaves = maxPages_ - 1 - fixed_;
    treeLeaves_ = 1;
    while (treeLeaves_ < leaves) treeLeaves_ *= 2;
    treeWaste_.assign(static_cast<std::size_t>(treeLeaves_) * 2, kNoWaste);
    treeSlot_.assign(static_cast<std::size_t>(treeLeaves_) * 2, 0);
    for (int i = 0; i < leaves; ++i) {
        treeWaste_[treeLeaves_ + i] = m.CandWaste[treeLo_ + i];
        treeSlot_[treeLeaves_ + i] = treeLo_ + i;
    }
    for (int i = treeLeaves_ - 1; i >= 1; --i) {
        const bool right = treeWaste_[2 * i + 1] > treeWaste_[2 * i];
        treeWaste_[i] = treeWaste_[2 * i + right];
        treeSlot_[i] = treeSlot_[2 * i + right];
    }

    const int last = std::min(count_, maxPages_);
    for (int s = 1; s <= last; ++s) {
        std::uint64_t pos = 0;
        bool negative = false;
        for (int j = 1; j <= kinds_; ++j) {
            if (m.CandPieces[s][j] > 0) pos |= std::uint64_t{1} << (j - 1);
            if (m.CandPieces[s][j] < 0) negative = true;
        }
        pos_[s] = 0;
        SetSlot(s, pos, negative);
    }
}

std::uint32_t CandidateIndex::Bucket(std::uint64_t support) {
    auto [it, added] =
        bucketRow_.try_emplace(support, static_cast<std::uint32_t>(bucketRow_.size()));
    if (added) {
        buckets_.resize(buckets_.size() + static_cast<std::size_t>(words_), 0);
        bucketLo_.push_back(words_);
        bucketHi_.push_back(-1);
    }
    return it->second;
}

void CandidateIndex::SetSlot(int slot, std::uint64_t pos, bool negative) {
    const std::uint64_t old = pos_[slot];
    for (std::uint64_t b = old; b != 0; b &= b - 1) {
        ClearBit(&kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_], slot);
    }
    const std::uint32_t oldRow = Bucket(old);  // may grow buckets_, so before data()
    ClearBit(buckets_.data() + static_cast<std::size_t>(oldRow) * words_, slot);
    pos_[slot] = pos;
    for (std::uint64_t b = pos; b != 0; b &= b - 1) {
        SetBit(&kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_], slot);
    }
    // The bucket's word range only widens; a cleared bit leaves it as it was.
    const std::uint32_t row = Bucket(pos);
    SetBit(buckets_.data() + static_cast<std::size_t>(row) * words_, slot);
    bucketLo_[row] = std::min(bucketLo_[row], slot >> 6);
    bucketHi_[row] = std::max(bucketHi_[row], slot >> 6);
    if (std::popcount(pos) > 3) wideHi_ = std::max(wideHi_, slot);
    if (negative) {
        SetBit(negSlots_.data(), slot);
    } else {
        ClearBit(negSlots_.data(), slot);
    }
}

void CandidateIndex::SetWaste(int slot, float w) {
    const int leaf = slot - treeLo_;
    if (leaf < 0 || leaf >= treeLeaves_ || treeSlot_[treeLeaves_ + leaf] != slot) return;
    int i = treeLeaves_ + leaf;
    treeWaste_[i] = w;
    for (i /= 2; i >= 1; i /= 2) {
        const bool right = treeWaste_[2 * i + 1] > treeWaste_[2 * i];
        treeWaste_[i] = treeWaste_[2 * i + right];
        treeSlot_[i] = treeSlot_[2 * i + right];
    }
}

int CandidateIndex::WorstSlot() const {
    if (treeLeaves_ == 0 || treeSlot_.size() < 2) return 0;
    return treeSlot_[1];
}

void CandidateIndex::Store(int slot, const PiecesVector& v, float w, int count) {
    SetSlot(slot, v.mask, false);
    SetWaste(slot, w);
    count_ = count;
}

CandidateIndex::Decision CandidateIndex::FirstDeciding(const PlanModel& m, int start,
                                                       const PiecesVector& v, float w) const {
    const int last = count_;
    if (start < 1) start = 1;
    if (start > last) return {};

    if (v.mask == 0) {
        KindArray full{};
        for (int i = 0; i < v.size; ++i) full[v.kinds[i]] = v.counts[i];
        for (int s = start; s <= last; ++s) {
            const Decision d = Decide(m, s, full, w);
            if (d.slot != 0) return d;
        }
        return {};
    }

    // Only a slot holding every kind of the candidate (and no negative count) can dominate
    // it; only a slot holding nothing beyond its kinds can be dominated by it. Each source is
    // scanned up to the first slot deciding so far.
    const KindArray* pieces = m.CandPieces.data();
    const int firstWord = start >> 6;
    const std::uint64_t firstMask = ~std::uint64_t{0} << (start & 63);
    Decision found;
    int limit = last;  // only slots up to here can still come first

    // Dominating slots among those the rows have in common (and no negative count).
    const auto scanDominators = [&](const std::uint64_t* const* rows, int rowCount, int fromWord,
                                    int lastSlot) {
        for (int word = fromWord; word <= (std::min(limit, lastSlot) >> 6); ++word) {
            std::uint64_t bits = ~negSlots_[word];
            for (int i = 0; i < rowCount; ++i) bits &= rows[i][word];
            if (word == firstWord) bits &= firstMask;
            for (; bits != 0; bits &= bits - 1) {
                const int s = word * 64 + std::countr_zero(bits);
                if (s > limit) return;
                if (w < m.CandWaste[s]) continue;
                const KindArray& c = pieces[s];
                bool below = true;
                for (int i = 0; i < v.size && below; ++i) below = v.counts[i] <= c[v.kinds[i]];
                if (below) {
                    found = {s, true};
                    limit = s - 1;
                    return;
                }
            }
        }
    };
    const std::uint64_t* superRows[3];
    int superCount = 0;
    for (std::uint64_t b = v.mask; b != 0; b &= b - 1) {
        superRows[superCount++] =
            &kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_];
    }
    if (superCount < 3) {
        scanDominators(superRows, superCount, firstWord, last);
    } else {
        // A slot holding all three kinds holds exactly them, unless it holds more than three.
        scanDominators(superRows, superCount, firstWord, wideHi_);
        const auto it = bucketRow_.find(v.mask);
        if (it != bucketRow_.end()) {
            const std::uint64_t* bucket[1] = {buckets_.data() +
                                              static_cast<std::size_t>(it->second) * words_};
            scanDominators(bucket, 1, std::max(firstWord, bucketLo_[it->second]),
                           bucketHi_[it->second] * 64 + 63);
        }
    }

    for (std::uint64_t sub = v.mask;; sub = (sub - 1) & v.mask) {
        const auto it = bucketRow_.find(sub);
        if (it != bucketRow_.end()) {
            const std::uint32_t row = it->second;
            const std::uint64_t* bucket = buckets_.data() + static_cast<std::size_t>(row) * words_;
            const int from = std::max(firstWord, bucketLo_[row]);
            const int to = std::min(limit >> 6, bucketHi_[row]);
            bool done = false;
            for (int word = from; word <= to && !done; ++word) {
                std::uint64_t bits = bucket[word];
                if (word == firstWord) bits &= firstMask;
                for (; bits != 0; bits &= bits - 1) {
                    const int s = word * 64 + std::countr_zero(bits);
                    if (s > limit) {
                        done = true;
                        break;
                    }
                    if (w >= m.CandWaste[s]) continue;
                    const KindArray& c = pieces[s];
                    bool above = true;
                    for (int i = 0; i < v.size && above; ++i) above = v.counts[i] >= c[v.kinds[i]];
                    if (above) {
                        found = {s, false};
                        limit = s - 1;
                        done = true;
                        break;
                    }
                }
            }
        }
        if (sub == 0) break;
    }
    return found;
}

}  // namespace mako68
