#pragma once
// Full-sheet candidate patterns for the pattern LP: the best single-kind pattern of every kind,
// and patterns of pairs and triples of kinds, admitted to the candidate store.
//
// Pairs and triples come in two steps so that layouts can be computed on several threads and
// admitted in the original order with the same result: Compute* only reads the part and sheet
// values (PartQty, cells, areas, PartFixed, PartTotArea, sheet sizes) and may run concurrently
// with anything that does not write those; Admit* writes the store and PartWork and must be
// called in enumeration order on one thread. Make*Patterns(...) = Admit*(Compute*(...)).

#include <array>
#include <cstdint>

#include "optimizer/BlockCode.h"
#include "optimizer/CandidateStore.h"
#include "optimizer/PairLayouts.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// A laid-out pattern, coded only when admitted.
struct PatternLayout {
    std::array<int, 3> kinds{};  // pairs: a, b; triples: b, c, a
    std::array<int, 3> pieces{};
    int kindCount = 0;
    std::int64_t waste = 0;  // SheetArea minus the pieces' area
    std::array<Block, 3> blocks{};
    int blockCount = 0;
};

struct PairLayouts {
    std::array<PatternLayout, 2> items{};  // side by side, then stacked
    int count = 0;
};

struct TripleLayouts {
    std::array<PatternLayout, 4> items{};  // one per base section, in section order
    int count = 0;
};

// Slots 1..PartKinds: the best pattern of each kind alone, with a second block of the same kind
// beside a part of the base (capped by PartWork). Sets CandPieces(k, k), CandWaste, CandCode.
void MakeSinglePatterns(PlanModel& m);

PairLayouts ComputePairPatterns(const PlanModel& m, int a, int b);
void AdmitPairPatterns(PlanModel& m, const PairLayouts& layouts);
void MakePairPatterns(PlanModel& m, int a, int b);

// Base kind a, strip kinds b and c; the same kind may be named more than once.
TripleLayouts ComputeTriplePatterns(const PlanModel& m, int a, int b, int c);
void AdmitTriplePatterns(PlanModel& m, const TripleLayouts& layouts);
void MakeTriplePatterns(PlanModel& m, int a, int b, int c);

}  // namespace mako68
