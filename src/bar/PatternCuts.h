#pragma once
// Candidate patterns: one per part kind alone, and for every combination of two to five kinds
// the combination of piece counts leaving the least remainder on one bar, plus every combination
// that ties with the best found so far. Qt-free.

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

// Appends pattern k holding m(k) pieces of kind k, for every kind in order.
void AddSingleKindPatterns(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock);

// Most kinds one mixed pattern combines.
inline constexpr int kMostMixedKinds = 5;

// Calls `visit` with every combination of `size` kinds a < b < ... out of `kinds`, in the order
// of nested loops (first kind outermost).
void ForEachKindCombination(int kinds, int size,
                            const std::function<void(std::span<const int>)>& visit);

// Every pair, then every triple, quadruple and quintuple of kinds, each in lexicographic order.
// Returns false when `stop` was set before the search finished (the store is then incomplete).
bool AddMixedPatterns(PatternStore& store, const std::vector<BarKind>& kinds, std::int32_t stock,
                      const std::atomic<bool>* stop = nullptr);

}  // namespace mako68
