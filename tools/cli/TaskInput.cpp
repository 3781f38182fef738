#include "TaskInput.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

bool ReadTaskText(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool ReadTaskInput(const std::string& command, const std::vector<std::string>& args,
                   TaskInput& input, std::string& error) {
    const std::string usage = " (usage: mako68-cli " + command + " TASK.json [--json])";
    std::optional<std::string> path;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            input.json = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            error = "unknown option " + arg + usage;
            return false;
        } else if (path) {
            error = "one task file only" + usage;
            return false;
        } else {
            path = arg;
        }
    }
    if (!path) {
        error = "no task file" + usage;
        return false;
    }

    std::string text;
    if (!ReadTaskText(*path, text, error)) return false;
    input.root = nlohmann::json::parse(text, nullptr, false);
    if (input.root.is_discarded()) {
        error = (*path == "-" ? std::string("standard input") : *path) + " is not valid JSON";
        return false;
    }
    return true;
}
