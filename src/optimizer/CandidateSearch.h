#pragma once
// The driver's enumeration of kind pairs and triples that fills the candidate store. Triple
// layouts may be computed on several threads; they are admitted in enumeration order, so the
// store ends the same for any thread count.

#include <atomic>
#include <functional>

#include "optimizer/PlanModel.h"

namespace mako68 {

struct SearchControl {
    std::function<void(float)> progress;
    const std::atomic<bool>* abort = nullptr;
    bool deepSearch = false;
    int threads = 1;
};

// Pairs in RankArea order whose demand exceeds 85 % of a sheet. Progress runs from 4 by 3 % in
// all; returns the progress reached.
float SearchPairs(PlanModel& m, const SearchControl& control);

// Triples whose demand exceeds 85 % of a sheet; with deep search (or fewer than 16 kinds) in
// every order. The abort flag is read after every inner step; returns false when it was set.
bool SearchTriples(PlanModel& m, const SearchControl& control, float startProgress);

}  // namespace mako68
