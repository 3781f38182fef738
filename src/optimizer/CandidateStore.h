#pragma once
// Admission of pair and triple candidates to the store: demand cap, dominance against stored
// candidates, eviction of the most wasteful one when the store is full.

#include <cstdint>

#include "optimizer/PlanModel.h"

namespace mako68 {

// Each returns the slot the candidate goes to, 0 when rejected. Before deciding it writes the
// candidate's pieces vector into PartWork. A returned slot has its CandPieces cleared (when it
// replaced or evicted a candidate); the caller then writes the pieces given here, CandWaste =
// waste and CandCode, exactly, since the store's index already assumes those contents.
// Dominance is scanned from slot 2 * PartKinds + 1 for pairs and CandFixed + 1 for triples.
int StorePairCand(PlanModel& m, int a, int b, int pa, int pb, float waste);
int StoreTripleCand(PlanModel& m, int b, int c, int a, int pb, int pc, int pa, float waste);

// Marks the store's index stale; needed after writing CandPieces or CandWaste other than
// through the store (the index is rebuilt on the next admission).
void InvalidateCandidateIndex(PlanModel& m);

}  // namespace mako68
