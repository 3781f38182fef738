/*
 * Builds a panel task from parts-list bytes plus the sheet size and kerf given as text. The sheet
 * is checked first, then the kerf, then the bytes are opened and their rows read; the first
 * failure fills `error` and returns nullopt, so later steps never run on bad input. Each part read
 * keeps its order and has its length, width, quantity and grain converted with double() into the
 * task's part records.
 */
#include "SheetTask.h"

#include <regex>

#include "exchange/PartsSheet.h"

namespace {

// A missing number, a negative one, or zero when zeroAllowed is false all give nullopt.
std::optional<double> PositiveNumber(const std::string& text, bool zeroAllowed) {
    const std::optional<double> value = mako68::CellNumber(text);
    if (!value || *value < 0 || (!zeroAllowed && *value == 0)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<mako68::Task> TaskFromPartsSheet(std::string_view bytes, const std::string& sheet,
                                               const std::string& kerf, std::string& error) {
    // Digits and dots either side of x, X, * or ×, spaces allowed around them; "2440 x 1220" gives
    // groups "2440" and "1220", and whether "1.2.3" is a number is left to CellNumber.
    static const std::regex kSize(R"(^\s*([0-9.]+)\s*(?:x|X|\*|×)\s*([0-9.]+)\s*$)");
    std::smatch size;
    std::optional<double> length, width;
    if (std::regex_match(sheet, size, kSize)) {
        // Zero is rejected for both sides, while the kerf below may be 0.
        length = PositiveNumber(size[1], false);
        width = PositiveNumber(size[2], false);
    }
    if (!length || !width) {
        error = "--sheet must be LENGTHxWIDTH in mm, such as 2440x1220";
        return std::nullopt;
    }
    const std::optional<double> cut = PositiveNumber(kerf, true);
    if (!cut) {
        error = "--kerf must be a number of mm, 0 or more";
        return std::nullopt;
    }
    const std::optional<mako68::PartsSheet> parts = mako68::OpenPartsSheet(bytes, error);
    if (!parts) return std::nullopt;
    const mako68::SheetParts read =
        mako68::ReadSheetParts(parts->records, parts->columns, parts->hasHeading);
    // Only the first problem is spelt out; with three problems the message reads "line N: reason
    // (and 2 more bad rows)".
    if (!read.problems.empty()) {
        error = "line " + std::to_string(read.problems.front().line) + ": " +
                read.problems.front().reason;
        if (read.problems.size() > 1) {
            error += " (and " + std::to_string(read.problems.size() - 1) + " more bad rows)";
        }
        return std::nullopt;
    }
    // The calculation takes at most 64 kinds; a longer list would lose rows unnoticed.
    if (read.parts.size() > static_cast<std::size_t>(mako68::kMaxKinds)) {
        error = "the parts list has " + std::to_string(read.parts.size()) +
                " rows; a task takes at most " + std::to_string(mako68::kMaxKinds);
        return std::nullopt;
    }
    mako68::Task task;
    task.sheet.length = *length;
    task.sheet.width = *width;
    task.sheet.kerf = *cut;
    for (const mako68::SheetPart& part : read.parts) {
        task.parts.push_back({double(part.length), double(part.width), double(part.quantity),
                              double(part.grain), part.name});
    }
    return task;
}
