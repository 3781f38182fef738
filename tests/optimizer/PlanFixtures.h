#pragma once
// Tasks and plan checks shared by the optimizer's tests.

#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/CalcPlan.h"
#include "optimizer/PlanModel.h"
#include "optimizer/TaskLoading.h"

namespace mako68::testing {

struct TestPart {
    int length;
    int width;
    int quantity;
    int fixed = 0;
};

Task MakeTask(int sheetLength, int sheetWidth, int kerf, const std::vector<TestPart>& parts);

// Loaded and sorted, as the calculate command hands a task to CalcPlan.
LoadedTask Prepared(const Task& task);

// The delivered default task: a bookcase on 2440 x 1220 board, kerf 4.
Task DefaultTask();

// A literature instance of 38 kinds and 192 parts (sizes x 10 as millimetres, kerf 0, all
// free) on which a blown-up simplex once produced tens of thousands of sheets.
Task Atp30Task();

// Seeded task on 2440 x 1220, kerf 4: kinds of 60..maxSide x 40..maxSide, quantities
// 1..maxQty, about one in four grain-fixed.
Task RandomTask(std::uint32_t seed, int kinds, int maxQty = 60, int maxSide = 1200);

// A model holding exactly these kinds, in this order (no repair, no sort), with cleared page and
// candidate arrays of maxPages slots.
PlanModel InputModel(int sheetLength, int sheetWidth, int kerf, const std::vector<TestPart>& kinds,
                     int maxPages = 1200);

// Runs the calculation on a fresh model.
PlanModel Calculate(const Task& task, const CalcParams& params);

// Checks every invariant of a computed plan; failures are reported through gtest.
void ExpectSoundPlan(const PlanModel& m);

// Checks the candidate store the same way: every candidate's blocks lie inside the sheet without
// overlapping, sum to its pieces and leave its waste.
void ExpectSoundCandidates(const PlanModel& m);

}  // namespace mako68::testing
