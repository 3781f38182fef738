#pragma once
// The arguments and task file every sub-command reads the same way: TASK.json (or - for standard
// input), an optional --json and an optional --improve [EFFORT].

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CoverSearch.h"

struct TaskInput {
    nlohmann::json root;
    bool json = false;
    int improve = 0;  // effort of the improvement stage; 0: not asked for
};

// Reads the arguments of `command` and parses its task file; on failure returns false with a
// one-line message for standard error.
bool ReadTaskInput(const std::string& command, const std::vector<std::string>& args,
                   TaskInput& input, std::string& error);
