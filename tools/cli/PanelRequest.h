#pragma once
// The panel task of a JSON file, as the panel and print commands read it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "optimizer/CalcPlan.h"
#include "optimizer/TaskLoading.h"

struct PanelRequest {
    mako68::Task task;
    mako68::CalcParams params;
};

// Reads the task and the calculation parameters; on bad input returns nullopt with the one-line
// reason in `error`.
std::optional<PanelRequest> ReadPanelRequest(const nlohmann::json& root, std::string& error);
