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
    std::string pdf;  // --pdf OUT.pdf: where the printout goes; empty for none
    int improve = 0;  // effort of the improvement stage; 0: not asked for
};

// The bytes of a task file, or of standard input for "-"; on failure false with the message.
bool ReadTaskText(const std::string& path, std::string& text, std::string& error);

// Parses the JSON task read from `path`; a NUL byte or anything after the JSON value is bad
// input. On failure returns false with the message.
bool ParseTaskJson(const std::string& text, const std::string& path, nlohmann::json& root,
                   std::string& error);

// Reads "--improve [EFFORT]" standing at args[i], moving i past an effort given; on a bad effort
// returns false with the reason.
bool ReadImproveOption(const std::vector<std::string>& args, std::size_t& i, int& effort,
                       std::string& error);

// Reads the arguments of `command` and parses its task file; on failure returns false with a
// one-line message for standard error. `--pdf` is accepted only where `pdfAllowed`.
bool ReadTaskInput(const std::string& command, const std::vector<std::string>& args,
                   TaskInput& input, std::string& error, bool pdfAllowed = false);
