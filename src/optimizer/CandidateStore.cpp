/*
 * Admits a pair or triple candidate to the store. The pieces are summed per kind into PartWork,
 * and the candidate is rejected if any kind exceeds PartQty. The candidate index then looks, from
 * the given scan start, for a stored candidate that decides it: one that dominates it (reject) or
 * one it replaces. Otherwise it takes a new slot, or, when the store is full, displaces the worst
 * slot only if its waste is lower.
 */
#include "optimizer/CandidateStore.h"

#include <algorithm>

#include "optimizer/CandidateIndex.h"

namespace mako68 {

namespace {

int Admit(PlanModel& m, const PiecesVector& v, float waste, int scanStart) {
    // PartWork carries the candidate's pieces vector while it is tested.
    std::fill(m.PartWork.begin(), m.PartWork.end(), 0.0f);
    // Repeated kinds add up: a pair with a == b, pa = 2 and pb = 3 is tested as 5 pieces of that
    // kind.
    for (int i = 0; i < v.size; ++i) m.PartWork[v.kinds[i]] += static_cast<float>(v.counts[i]);
    for (int i = 0; i < v.size; ++i) {
        if (m.PartWork[v.kinds[i]] > static_cast<float>(m.PartQty[v.kinds[i]])) return 0;
    }

    CandidateIndex& index = m.candIndex;
    index.Ensure(m);
    const CandidateIndex::Decision d = index.FirstDeciding(m, scanStart, v, waste);
    if (d.slot != 0) {
        if (d.dominated) return 0;
        m.CandPieces[d.slot] = {};
        index.Store(d.slot, v, waste, m.CandCount);
        return d.slot;
    }

    m.CandCount += 1;
    if (m.CandCount < m.MaxPages) {
        index.Store(m.CandCount, v, waste, m.CandCount);
        return m.CandCount;
    }
    // The store is full, so the increment is undone and the count stays at MaxPages - 1.
    m.CandCount = m.MaxPages - 1;
    const int worst = index.WorstSlot();
    // Slot 0 from WorstSlot means nothing can be displaced; a waste equal to the worst one's also
    // loses.
    if (worst == 0 || waste >= m.CandWaste[worst]) {
        index.Ensure(m);
        return 0;
    }
    m.CandPieces[worst] = {};
    index.Store(worst, v, waste, m.CandCount);
    return worst;
}

}  // namespace

int StorePairCand(PlanModel& m, int a, int b, int pa, int pb, float waste) {
    PiecesVector v;
    v.Add(a, pa);
    v.Add(b, pb);
    return Admit(m, v, waste, 2 * m.PartKinds + 1);
}

int StoreTripleCand(PlanModel& m, int b, int c, int a, int pb, int pc, int pa, float waste) {
    PiecesVector v;
    v.Add(b, pb);
    v.Add(c, pc);
    v.Add(a, pa);
    return Admit(m, v, waste, m.CandFixed + 1);
}

void InvalidateCandidateIndex(PlanModel& m) {
    m.candIndex.Invalidate();
}

}  // namespace mako68
