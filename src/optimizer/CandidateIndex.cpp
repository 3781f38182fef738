/*
 * Keeps three bitset indexes over the candidate slots and a tournament tree over their waste, all
 * derived from CandPieces and CandWaste. The bitsets are one row per kind of the slots holding it,
 * one row per exact support (the set of kinds with a positive count), and one row of slots holding
 * a negative count. Ensure rebuilds everything from the model when the index was invalidated or
 * the store's shape changed. Store then updates one slot at a time. FirstDeciding intersects the
 * rows so that only slots that can decide the dominance test are compared in full, and WorstSlot
 * reads the tree's root.
 */
#include "optimizer/CandidateIndex.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "optimizer/PlanModel.h"

namespace mako68 {

namespace {

// Padding leaves of the tournament tree carry this waste, so a padding leaf never beats a real
// slot.
constexpr float kNoWaste = -std::numeric_limits<float>::infinity();

// Slot i is bit i & 63 of word i >> 6; slot 70, for example, is bit 6 of word 1.
bool TestBit(const std::uint64_t* bits, int i) {
    return (bits[i >> 6] >> (i & 63)) & 1U;
}
void SetBit(std::uint64_t* bits, int i) {
    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
}
void ClearBit(std::uint64_t* bits, int i) {
    bits[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
}

// The full test over every kind, for stores the bit sets cannot narrow down.
CandidateIndex::Decision Decide(const PlanModel& m, int slot, const KindArray& v, float w) {
    // The new candidate is dominated when its waste is at least the slot's and no kind count
    // exceeds the slot's. It dominates when its waste is lower and every count is at least the
    // slot's. Kinds run 1..PartKinds, and slot 0 means neither.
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

// A kind already present has its count summed into its entry, and a new kind takes the next entry
// starting from 0. The mask follows the summed count: Add(5, 2) then Add(5, -2) clears bit 4 but
// keeps the entry for kind 5, which FirstDeciding still compares.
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

// Rebuild drops all incremental updates, so it runs only when the index is invalid or one of the
// four shape values it was built from has changed.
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
    // Rows hold one bit per slot 0..MaxPages, rounded up to whole words, so MaxPages 100 gives 101
    // bits in 2 words. kindSlots_ has one row per kind 0..kMaxKinds, with row k at offset k *
    // words_.
    words_ = (maxPages_ + 1 + 63) / 64;
    pos_.assign(static_cast<std::size_t>(maxPages_) + 1, 0);
    negSlots_.assign(static_cast<std::size_t>(words_), 0);
    kindSlots_.assign(static_cast<std::size_t>(words_) * (kMaxKinds + 1), 0);
    // Bucket creates support rows on demand, so clearing the map drops every bucket.
    bucketRow_.clear();
    buckets_.clear();

    // The leaves are slots CandFixed + 1..MaxPages - 1, padded to a power of two. With CandFixed
    // 10 and MaxPages 20 there are 9 real leaves out of 16, and the other 7 keep kNoWaste and slot
    // 0. With an empty range the single leaf holds slot 0, so WorstSlot returns 0.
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
        // The right child wins only with strictly more waste, so equal waste keeps the left, lower
        // slot.
        const bool right = treeWaste_[2 * i + 1] > treeWaste_[2 * i];
        treeWaste_[i] = treeWaste_[2 * i + right];
        treeSlot_[i] = treeSlot_[2 * i + right];
    }

    // Slots past CandCount stay out of the bitsets until Store records them.
    const int last = std::min(count_, maxPages_);
    for (int s = 1; s <= last; ++s) {
        std::uint64_t pos = 0;
        bool negative = false;
        for (int j = 1; j <= kinds_; ++j) {
            if (m.CandPieces[s][j] > 0) pos |= std::uint64_t{1} << (j - 1);
            if (m.CandPieces[s][j] < 0) negative = true;
        }
        // With an old support of 0, SetSlot clears no kind row and only touches the support-0
        // bucket, which that first call also creates.
        pos_[s] = 0;
        SetSlot(s, pos, negative);
    }
}

// Returns the row for an exact support, appending a zeroed row when the support is new. The append
// may move buckets_, so the returned pointer is only good until the next call.
std::uint64_t* CandidateIndex::Bucket(std::uint64_t support) {
    auto [it, added] =
        bucketRow_.try_emplace(support, static_cast<std::uint32_t>(bucketRow_.size()));
    if (added) buckets_.resize(buckets_.size() + static_cast<std::size_t>(words_), 0);
    return buckets_.data() + static_cast<std::size_t>(it->second) * words_;
}

// Adds no row; nullptr means no slot has ever had this support.
const std::uint64_t* CandidateIndex::FindBucket(std::uint64_t support) const {
    const auto it = bucketRow_.find(support);
    if (it == bucketRow_.end()) return nullptr;
    return buckets_.data() + static_cast<std::size_t>(it->second) * words_;
}

// The slot leaves the kind rows and bucket of its old support before joining those of the new one,
// so it sits only in the bucket of its current support.
void CandidateIndex::SetSlot(int slot, std::uint64_t pos, bool negative) {
    const std::uint64_t old = pos_[slot];
    for (std::uint64_t b = old; b != 0; b &= b - 1) {
        ClearBit(&kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_], slot);
    }
    ClearBit(Bucket(old), slot);
    pos_[slot] = pos;
    for (std::uint64_t b = pos; b != 0; b &= b - 1) {
        SetBit(&kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_], slot);
    }
    SetBit(Bucket(pos), slot);
    if (negative) {
        SetBit(negSlots_.data(), slot);
    } else {
        ClearBit(negSlots_.data(), slot);
    }
}

// Slots outside the tree, and padding leaves whose slot is 0, are ignored. After the leaf changes,
// every ancestor up to the root is replayed with the same tie rule as Rebuild.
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

// Stored candidates are recorded as holding no negative count.
void CandidateIndex::Store(int slot, const PiecesVector& v, float w, int count) {
    SetSlot(slot, v.mask, false);
    SetWaste(slot, w);
    count_ = count;
}

// Scans slots start..count_ in rising order and returns the first one that decides; a start below
// 1 is raised to 1.
CandidateIndex::Decision CandidateIndex::FirstDeciding(const PlanModel& m, int start,
                                                       const PiecesVector& v, float w) const {
    const int last = count_;
    if (start < 1) start = 1;
    if (start > last) return {};

    // With no positive count the candidate gives the bitsets no kinds to select by, so every slot
    // gets the full test.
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
    // it; only a slot holding nothing beyond its kinds can be dominated by it.
    const std::uint64_t* superRows[3];
    int superCount = 0;
    // Takes one row per set kind, at most three since a PiecesVector holds three kinds.
    for (std::uint64_t b = v.mask; b != 0; b &= b - 1) {
        superRows[superCount++] =
            &kindSlots_[static_cast<std::size_t>(std::countr_zero(b) + 1) * words_];
    }
    const std::uint64_t* subRows[8];
    int subCount = 0;
    // Walks every subset of the mask down to 0; mask 101 gives 101, 100, 001, 000, at most 8 in
    // all. Only subsets that some slot has had get a row.
    for (std::uint64_t sub = v.mask;; sub = (sub - 1) & v.mask) {
        if (const std::uint64_t* row = FindBucket(sub)) subRows[subCount++] = row;
        if (sub == 0) break;
    }

    const KindArray* pieces = m.CandPieces.data();
    for (int word = start >> 6; word <= (last >> 6); ++word) {
        // super holds the slots with no negative count that contain every kind of v. sub holds the
        // slots whose positive kinds all lie within v's.
        std::uint64_t super = ~negSlots_[word];
        for (int i = 0; i < superCount; ++i) super &= superRows[i][word];
        std::uint64_t sub = 0;
        for (int i = 0; i < subCount; ++i) sub |= subRows[i][word];
        std::uint64_t bits = super | sub;
        // Bits below start in the first word and above last in the last word are dropped. Last 70
        // keeps bits 0..6 of word 1, and at bit 63 the whole word stays.
        if (word == (start >> 6)) bits &= ~std::uint64_t{0} << (start & 63);
        if (word == (last >> 6) && (last & 63) != 63) bits &= (std::uint64_t{2} << (last & 63)) - 1;
        for (; bits != 0; bits &= bits - 1) {
            const int s = word * 64 + std::countr_zero(bits);
            const KindArray& c = pieces[s];
            const float cw = m.CandWaste[s];
            // Only v's kinds need comparing. For a super slot every other kind is at least 0,
            // where v has 0. For a sub slot every other kind is at most 0.
            if (w >= cw && TestBit(&super, s & 63)) {
                bool below = true;
                for (int i = 0; i < v.size && below; ++i) below = v.counts[i] <= c[v.kinds[i]];
                if (below) return {s, true};
            }
            if (w < cw && TestBit(&sub, s & 63)) {
                bool above = true;
                for (int i = 0; i < v.size && above; ++i) above = v.counts[i] >= c[v.kinds[i]];
                if (above) return {s, false};
            }
        }
    }
    return {};
}

}  // namespace mako68
