#pragma once
// The cut sequences of a plan's pages for mako68-cli panel --cuts: as text after the plan table,
// or as JSON beside each page.

#include <nlohmann/json.hpp>

#include "optimizer/PlanModel.h"

void PrintCutSequences(const mako68::PlanModel& model);

// {"guillotine", "problem", "stages", "cuts": [{"number", "stage", "at": "x"|"y", "position",
//  "size", "length", "frees": [{"kind", "length", "width", "usable"}]}]}; kind 0 is an offcut.
nlohmann::ordered_json CutSequenceJson(const mako68::PlanModel& model, int page);
