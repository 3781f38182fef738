#pragma once
// Candidate patterns: one per part kind alone, and for every combination of two to five kinds
// the combination of piece counts leaving the least remainder on one bar, plus every combination
// that ties with the best found so far. Qt-free.

#include <cstdint>
#include <vector>

#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

// Appends pattern k holding m(k) pieces of kind k, for every kind in order.
void AddSingleKindPatterns(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock);

// Cut2 .. Cut5: the kinds are 0-based indices a < b < ... (so kind a is the longest).
void Cut2(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, std::int32_t stock);
void Cut3(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c,
          std::int32_t stock);
void Cut4(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c, int d,
          std::int32_t stock);
void Cut5(PatternStore& store, const std::vector<BarKind>& kinds, int a, int b, int c, int d, int e,
          std::int32_t stock);

// Every pair, then every triple, quadruple and quintuple of kinds, each in lexicographic order.
void AddMixedPatterns(PatternStore& store, const std::vector<BarKind>& kinds, std::int32_t stock);

}  // namespace mako68
