/*
 * Checks the store's admission calls, StorePairCand and StoreTripleCand, each of which returns the
 * slot a new pattern should go in, or 0 to refuse it. Store builds a model with the given demand
 * and slot count, and Put writes a candidate's counts and waste. AdmitPair and AdmitTriple write
 * into whatever slot comes back, because the store only chooses the slot. One test steps through
 * each rule by hand; the other replays 4000 random admissions against ReferenceAdmit, a plain scan
 * of the same rules, for three store sizes.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "optimizer/CandidateStore.h"

namespace mako68 {
namespace {

// A store of `maxPages` slots for kinds of the given demand; slots 1..fixed hold the given
// fixed candidates.
PlanModel Store(const std::vector<int>& demand, int maxPages) {
    PlanModel m;
    m.PartKinds = static_cast<int>(demand.size());
    for (int j = 1; j <= m.PartKinds; ++j) m.PartQty[j] = demand[j - 1];
    m.MaxPages = maxPages;
    ResetPlanArrays(m);
    return m;
}

void Put(PlanModel& m, int slot, const std::vector<std::pair<int, int>>& pieces, float waste) {
    m.CandPieces[slot] = {};
    // Counts are added, so a kind listed twice sums: {{1, 2}, {1, 3}} stores 5 of kind 1.
    for (const auto& [kind, count] : pieces) m.CandPieces[slot][kind] += count;
    m.CandWaste[slot] = waste;
}

// Admits a pair the way the generators do: on a slot, writes the candidate there.
int AdmitPair(PlanModel& m, int a, int b, int pa, int pb, float waste) {
    const int s = StorePairCand(m, a, b, pa, pb, waste);
    if (s != 0) Put(m, s, {{a, pa}, {b, pb}}, waste);
    return s;
}

int AdmitTriple(PlanModel& m, int b, int c, int a, int pb, int pc, int pa, float waste) {
    const int s = StoreTripleCand(m, b, c, a, pb, pc, pa, waste);
    if (s != 0) Put(m, s, {{b, pb}, {c, pc}, {a, pa}}, waste);
    return s;
}

TEST(CandidateStore, AdmissionRules) {
    // Two kinds: singles in slots 1..2, one quick-plan page in slot 3; pairs are compared from
    // slot 5 (2 x kinds + 1), triples from slot 4 (CandFixed + 1).
    PlanModel m = Store({10, 10}, 8);
    Put(m, 1, {{1, 4}}, 50);
    Put(m, 2, {{2, 4}}, 50);
    Put(m, 3, {{1, 2}, {2, 2}}, 10);
    m.CandFixed = 3;
    m.CandCount = 3;

    EXPECT_EQ(AdmitPair(m, 1, 2, 11, 1, 5), 0) << "beyond the demand of kind 1";
    // Even a refused pair leaves its summed counts in PartWork: 11 of kind 1 here.
    EXPECT_EQ(m.PartWork[1], 11.0f);
    EXPECT_EQ(AdmitTriple(m, 1, 2, 1, 2, 2, 2, 30), 4) << "a new slot";
    EXPECT_EQ(m.PartWork[1], 4.0f) << "pieces of a kind named twice are added";
    EXPECT_EQ(AdmitPair(m, 1, 2, 2, 2, 30), 5) << "slot 4 is not scanned for pairs";
    EXPECT_EQ(AdmitTriple(m, 1, 2, 1, 2, 2, 0, 30), 0) << "slot 4 holds as much at the same waste";
    EXPECT_EQ(AdmitTriple(m, 1, 1, 2, 1, 1, 2, 35), 0) << "slot 4 holds more for less waste";
    // The pair holds 2 of kind 1 and 3 of kind 2 at waste 20. Slot 5 holds 2 and 2 at waste 30, so
    // the new pattern holds at least as much of every kind for less waste.
    EXPECT_EQ(AdmitPair(m, 2, 1, 3, 2, 20), 5) << "dominates slot 5 and takes it";
    EXPECT_EQ(m.CandPieces[5][2], 3);
    EXPECT_EQ(AdmitPair(m, 1, 2, 3, 1, 25), 6) << "neither dominates";
    // The counts 4 and 3 at waste 10 dominate slots 4, 5 and 6, but the scan meets slot 4 first.
    EXPECT_EQ(AdmitTriple(m, 1, 2, 2, 4, 3, 0, 10), 4) << "the first deciding slot wins";
    EXPECT_EQ(m.CandCount, 6);

    // Store full at slot 7 (MaxPages - 1): the worst of slots 4..7 gives way to less waste.
    EXPECT_EQ(AdmitPair(m, 1, 2, 0, 5, 40), 7);
    EXPECT_EQ(m.CandCount, 7);
    // The counts 6 and 0 neither beat nor lose to any slot, so the store is full. The worst of
    // slots 4..7 is slot 7 at waste 40, and 40 is not less than 40.
    EXPECT_EQ(AdmitPair(m, 1, 2, 6, 0, 40), 0) << "equal to the worst waste is dropped";
    EXPECT_EQ(m.CandCount, 7);
    EXPECT_EQ(AdmitPair(m, 1, 2, 6, 0, 39), 7) << "the worst slot is replaced";
    EXPECT_EQ(m.CandPieces[7][2], 0);
    EXPECT_EQ(m.CandPieces[7][1], 6);
}

// The admission rules read plainly, to check the store's index against.
int ReferenceAdmit(PlanModel& m, const KindArray& v, float w, int start) {
    // Refuses any count over demand. Then the first slot from start that decides wins: a slot
    // holding at least as much of every kind at no more waste refuses the pattern, and one holding
    // at most as much at more waste gives up its slot. Otherwise a new slot is taken while the
    // count stays below MaxPages. Once the store is full, only the worst slot after CandFixed is
    // replaced, and only for strictly less waste.
    for (int j = 1; j <= m.PartKinds; ++j) {
        if (v[j] > m.PartQty[j]) return 0;
    }
    for (int i = start; i <= m.CandCount; ++i) {
        bool below = true;
        bool above = true;
        for (int j = 1; j <= m.PartKinds; ++j) {
            below = below && v[j] <= m.CandPieces[i][j];
            above = above && v[j] >= m.CandPieces[i][j];
        }
        if (w >= m.CandWaste[i] && below) return 0;
        if (w < m.CandWaste[i] && above) return i;
    }
    if (++m.CandCount < m.MaxPages) return m.CandCount;
    m.CandCount = m.MaxPages - 1;
    int worst = 0;
    for (int i = m.CandFixed + 1; i <= m.MaxPages - 1; ++i) {
        if (worst == 0 || m.CandWaste[i] > m.CandWaste[worst]) worst = i;
    }
    if (worst == 0 || w >= m.CandWaste[worst]) return 0;
    return worst;
}

TEST(CandidateStore, IndexAgreesWithThePlainRules) {
    std::mt19937 rng(42);
    for (const int maxPages : {16, 40, 300}) {
        const int kinds = 5;
        PlanModel fast = Store({20, 20, 20, 20, 20}, maxPages);
        for (int k = 1; k <= kinds; ++k) Put(fast, k, {{k, 3}}, 100);
        // Wide quick-plan pages; pairs are compared from slot 11, so the last two take part.
        for (int page = 1; page <= 7; ++page) {
            Put(fast, kinds + page, {{1, page % 3}, {2, 1}, {3, 2}, {4, 1}, {5, page % 2}}, 40);
        }
        fast.CandFixed = kinds + 7;
        fast.CandCount = fast.CandFixed;
        PlanModel plain = fast;
        for (int step = 0; step < 4000; ++step) {
            SCOPED_TRACE("store " + std::to_string(maxPages) + " step " + std::to_string(step));
            const bool triple = rng() % 2 == 0;
            const int a = 1 + static_cast<int>(rng() % kinds);
            const int b = 1 + static_cast<int>(rng() % kinds);
            const int c = 1 + static_cast<int>(rng() % kinds);
            // A triple naming one kind three times can reach 8 + 8 + 5 = 21 pieces of it, past the
            // demand of 20, so refusals for demand are drawn too.
            const int pa = static_cast<int>(rng() % 9);
            const int pb = 1 + static_cast<int>(rng() % 8);
            const int pc = static_cast<int>(rng() % 6);
            const float w = static_cast<float>(rng() % 60);
            KindArray v{};
            v[a] += pa;
            v[b] += pb;
            if (triple) v[c] += pc;
            // The reference model's slot is written as the generators would, so both models stay
            // alike for the next step.
            const int want =
                ReferenceAdmit(plain, v, w, triple ? plain.CandFixed + 1 : 2 * kinds + 1);
            if (want != 0) {
                plain.CandPieces[want] = v;
                plain.CandWaste[want] = w;
            }
            const int got = triple ? AdmitTriple(fast, b, c, a, pb, pc, pa, w)
                                   : AdmitPair(fast, a, b, pa, pb, w);
            // The slot and CandCount must both agree; CandCount also covers the full-store case,
            // where the count is clamped back.
            ASSERT_EQ(got, want);
            ASSERT_EQ(fast.CandCount, plain.CandCount);
        }
    }
}

}  // namespace
}  // namespace mako68
