/*
 * Reads a sub-command's arguments and its JSON task. ReadTaskInput walks the arguments, fills the
 * TaskInput options and requires exactly one path; ReadTaskText then takes the bytes, from
 * standard input for "-", and ParseTaskJson turns them into input.root. Each function reports
 * failure by returning false with the message in `error`.
 */
#include "TaskInput.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

bool ReadTaskText(const std::string& path, std::string& text, std::string& error) {
    // Standard input is read to its end; this branch never fails.
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    // Binary mode passes the bytes unchanged, with no newline translation.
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

bool ParseTaskJson(const std::string& text, const std::string& path, nlohmann::json& root,
                   std::string& error) {
    // Messages name "standard input" rather than "-".
    const std::string source = path == "-" ? std::string("standard input") : path;
    // The parser takes a NUL byte for the end of the text; what follows it would pass unread.
    if (text.find('\0') != std::string::npos) {
        error = source + " is not valid JSON: it holds a NUL byte";
        return false;
    }
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = source + " is not valid JSON";
        return false;
    }
    return true;
}

bool ReadImproveOption(const std::vector<std::string>& args, std::size_t& i, int& effort,
                       std::string& error) {
    effort = mako68::kDefaultImproveEffort;
    // When --improve is last, or the next argument is not all digits, i stays put and the default
    // effort holds, so that argument is handled as a path or option next.
    const std::string next = i + 1 < args.size() ? args[i + 1] : std::string();
    if (!next.empty() && next.find_first_not_of("0123456789") == std::string::npos) {
        // More than three digits maps to 0 so stoi cannot overflow and the value is rejected;
        // "100" gives 100, but "0050" is refused despite meaning 50.
        const int given = next.size() > 3 ? 0 : std::stoi(next);
        if (given < 1 || given > 100) {
            error = "--improve takes an effort of 1..100";
            return false;
        }
        effort = given;
        ++i;
    }
    return true;
}

bool ReadTaskInput(const std::string& command, const std::vector<std::string>& args,
                   TaskInput& input, std::string& error, bool pdfAllowed) {
    const std::string usage = " (usage: mako68-cli " + command +
                              " TASK.json [--json] [--improve [EFFORT]]" +
                              (pdfAllowed ? " [--pdf OUT.pdf])" : ")");
    std::optional<std::string> path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            input.json = true;
        } else if (pdfAllowed && arg == "--pdf") {
            // An empty argument after --pdf counts as no file name.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "--pdf needs a file name" + usage;
                return false;
            }
            input.pdf = args[++i];
        } else if (arg == "--improve") {
            if (!ReadImproveOption(args, i, input.improve, error)) {
                error += usage;
                return false;
            }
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
    return ParseTaskJson(text, *path, input.root, error);
}
