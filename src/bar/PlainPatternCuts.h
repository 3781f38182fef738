#pragma once
// The mixed patterns by the plain nested loops, every count of every kind from 1 up, with no
// shortcut but the end of a loop once its pieces alone overflow the bar. Slow; it is the yardstick
// the fast search must equal pattern for pattern. Qt-free.

#include <cstdint>
#include <vector>

#include "bar/BarTask.h"
#include "bar/PatternStore.h"

namespace mako68 {

// Same patterns in the same order as AddMixedPatterns.
void AddMixedPatternsPlain(PatternStore& store, const std::vector<BarKind>& kinds,
                           std::int32_t stock);

}  // namespace mako68
