#pragma once
// The arguments and task file every sub-command reads the same way: TASK.json (or - for standard
// input) and an optional --json.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct TaskInput {
    nlohmann::json root;
    bool json = false;
};

// The bytes of a task file, or of standard input for "-"; on failure false with the message.
bool ReadTaskText(const std::string& path, std::string& text, std::string& error);

// Reads the arguments of `command` and parses its task file; on failure returns false with a
// one-line message for standard error.
bool ReadTaskInput(const std::string& command, const std::vector<std::string>& args,
                   TaskInput& input, std::string& error);
