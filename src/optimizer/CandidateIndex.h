#pragma once
// Lookup structure over the candidate store, derived from CandPieces and CandWaste: finds the
// first stored candidate that decides the dominance test without reading every slot, and the
// most wasteful evictable slot. Kept in step by the store; rebuilt whenever it is stale.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mako68 {

struct PlanModel;

// A candidate's pieces as at most three distinct kinds (counts summed per kind).
struct PiecesVector {
    int kinds[3] = {0, 0, 0};
    int counts[3] = {0, 0, 0};
    int size = 0;
    std::uint64_t mask = 0;  // bit k - 1 for every kind k with a positive count

    void Add(int kind, int count);
};

class CandidateIndex {
public:
    // Outcome of the dominance scan: the deciding slot (0 when none) and whether the new
    // candidate is dominated by it (else it dominates it).
    struct Decision {
        int slot = 0;
        bool dominated = false;
    };

    void Invalidate() { valid_ = false; }
    // Rebuilds from the model when stale or built for another store shape.
    void Ensure(const PlanModel& m);
    // First slot in start..CandCount deciding the dominance test for pieces v at waste w.
    Decision FirstDeciding(const PlanModel& m, int start, const PiecesVector& v, float w) const;
    // Slot of largest CandWaste in CandFixed + 1..MaxPages - 1, the first of equal ones; 0 if
    // the range is empty.
    int WorstSlot() const;
    // Records that slot now holds pieces v and waste w (the caller writes the same contents),
    // and that CandCount is count.
    void Store(int slot, const PiecesVector& v, float w, int count);

private:
    void Rebuild(const PlanModel& m);
    void SetSlot(int slot, std::uint64_t pos, bool negative);
    void SetWaste(int slot, float w);
    std::uint64_t* Bucket(std::uint64_t support);
    const std::uint64_t* FindBucket(std::uint64_t support) const;

    bool valid_ = false;
    int count_ = 0;
    int fixed_ = 0;
    int maxPages_ = 0;
    int kinds_ = 0;
    int words_ = 0;
    std::vector<std::uint64_t> pos_;        // per slot: kinds with pieces > 0
    std::vector<std::uint64_t> negSlots_;   // bitset of slots holding a negative count
    std::vector<std::uint64_t> kindSlots_;  // per kind: bitset of slots holding it
    std::unordered_map<std::uint64_t, std::uint32_t> bucketRow_;  // support -> bitset row
    std::vector<std::uint64_t> buckets_;  // bitsets of slots by exact support
    // Tournament tree over the evictable slots: the larger waste wins, the lower slot on ties.
    int treeLo_ = 0;
    int treeLeaves_ = 0;
    std::vector<float> treeWaste_;
    std::vector<int> treeSlot_;
};

}  // namespace mako68
