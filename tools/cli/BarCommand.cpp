// mako68-cli bar: the bar cutting calculation on a task given as JSON.
//   {"stock": 6000, "kerf": 3, "material": "...", "parts": [{"length": 2000, "quantity": 10}, ...]}
// With --pdf OUT.pdf the printed list is written to OUT.pdf as well ("material" heads it).
// Parts in the given order stand for the order of the task's rows; they are cleaned as the
// window cleans them before calculating.
#include <QDateTime>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "HeadlessPdf.h"
#include "Output.h"
#include "TaskInput.h"
#include "bar/BarCalculation.h"
#include "bar/BarImprovement.h"
#include "bar/BarTask.h"
#include "bar/PrintSbTab.h"

namespace {

using mako68::BarPartRow;
using mako68::BarResult;
using mako68::BarTask;

// Exit status 2 marks bad input, apart from 1, which RunBarCommand returns when the calculation or
// the output fails.
int BadInput(const std::string& message) {
    std::fprintf(stderr, "mako68-cli bar: %s\n", message.c_str());
    return 2;
}

// A whole number in the range of int32_t, or nothing.
std::optional<std::int32_t> WholeNumber(const nlohmann::json& value) {
    // Integers and floats with no fraction both pass, so 2000.0 gives 2000. 2000.5, NaN and
    // infinity give nothing.
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    // The range is checked on the double before any cast, so only values that fit in int32_t are
    // converted.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    // Integers are read through int64 instead of double; the range check above guarantees that the
    // narrowing fits.
    if (value.is_number_integer()) return static_cast<std::int32_t>(value.get<std::int64_t>());
    return static_cast<std::int32_t>(number);
}

// Reads the task; on bad input returns the one-line reason in `error`.
// Writes the printed list; false with a message on standard error when it fails.
bool WriteListPdf(const BarResult& result, const std::string& material, const std::string& path) {
    mako68::BarPrintTable table = mako68::MakeBarPrintTable(result);
    table.material = QString::fromStdString(material);
    // The print time heads the list together with the material.
    table.printedAt = PrintClock();
    QString error;
    // The callback draws the table on whatever surface the headless writer provides.
    const bool written = WriteHeadlessPdf(
        QString::fromStdString(path), QStringLiteral("条材下料套裁方案列表"),
        [&table](mako68::PrintSurface& surface) { mako68::PrintSbTab(surface, table); }, &error);
    // On failure the reason is printed here, and the caller turns false into exit status 1.
    if (!written) {
        std::fprintf(stderr, "mako68-cli bar: %s\n", error.toStdString().c_str());
    }
    return written;
}

std::optional<BarTask> ReadTask(const nlohmann::json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the task must be a JSON object";
        return std::nullopt;
    }
    // Fields the JSON leaves out, such as kerf, keep BarTask's defaults.
    BarTask task;
    if (!root.contains("stock")) {
        error = "\"stock\" is missing";
        return std::nullopt;
    }
    const auto stock = WholeNumber(root["stock"]);
    if (!stock) {
        error = "\"stock\" must be a whole number of mm";
        return std::nullopt;
    }
    task.stock = *stock;
    if (root.contains("kerf")) {
        const auto& kerf = root["kerf"];
        // Unlike stock, kerf may have a fraction; it is narrowed to float.
        if (!kerf.is_number()) {
            error = "\"kerf\" must be a number of mm";
            return std::nullopt;
        }
        task.kerf = static_cast<float>(kerf.get<double>());
    }
    if (!root.contains("parts") || !root["parts"].is_array()) {
        error = "\"parts\" must be an array of {\"length\", \"quantity\"}";
        return std::nullopt;
    }
    std::size_t index = 0;
    // Parts are counted from 1, so messages number them the way a reader would.
    for (const auto& part : root["parts"]) {
        ++index;
        const std::string where = "part " + std::to_string(index) + ": ";
        if (!part.is_object() || !part.contains("length") || !part.contains("quantity")) {
            error = where + "needs \"length\" and \"quantity\"";
            return std::nullopt;
        }
        const auto length = WholeNumber(part["length"]);
        const auto quantity = WholeNumber(part["quantity"]);
        if (!length || !quantity) {
            error = where + "\"length\" and \"quantity\" must be whole numbers";
            return std::nullopt;
        }
        // The first bad part stops reading. Zero or negative values pass here and are removed
        // later by CleanBarParts.
        task.parts.push_back({*length, *quantity});
    }
    return task;
}

// Columns a text takes in a terminal: CJK characters take two.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::uint32_t code = byte;
        std::size_t length = 1;
        // The lead byte gives the sequence length and its first bits: 0xF0 and up starts 4 bytes,
        // 0xE0 3 and 0xC0 2. Any other byte, including a stray continuation byte, counts as a
        // single character.
        if (byte >= 0xF0) {
            length = 4;
            code = byte & 0x07u;
        } else if (byte >= 0xE0) {
            length = 3;
            code = byte & 0x0Fu;
        } else if (byte >= 0xC0) {
            length = 2;
            code = byte & 0x1Fu;
        }
        // Each continuation byte adds 6 bits. A sequence cut short at the end of the text is
        // decoded from the bytes that are there.
        for (std::size_t j = 1; j < length && i + j < text.size(); ++j) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3Fu);
        }
        // Code points from U+2E80 to U+FFEF take two columns, so a CJK character of three bytes
        // counts as 2.
        width += (code >= 0x2E80 && code <= 0xFFEF) ? 2 : 1;
        i += length;
    }
    return width;
}

// The result grid as a text table: headings left-aligned, figures right-aligned.
void PrintGrid(const BarResult& result) {
    const auto grid = mako68::BarResultGrid(result);
    // The column count comes from the first row, the heading row.
    std::vector<std::size_t> widths(grid.front().size(), 0);
    for (const auto& row : grid)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const std::string& cell = grid[r][c];
            // Padding uses the display width, so columns holding CJK text still line up.
            const std::string pad(widths[c] - DisplayWidth(cell), ' ');
            const bool left = c == 0 || r == 0;
            line += left ? cell + pad : pad + cell;
            if (c + 1 < grid[r].size()) line += " |";
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::printf("%s\n", line.c_str());
    }
}

void PrintJson(const BarResult& result, const std::optional<mako68::BarImprovement>& improvement) {
    // ordered_json keeps the keys in the order they are set.
    nlohmann::ordered_json out;
    out["kinds"] = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < result.kinds.size(); ++k) {
        const auto& kind = result.kinds[k];
        nlohmann::ordered_json item;
        // Kinds are numbered from 1 in the output.
        item["kind"] = k + 1;
        item["length"] = kind.length;
        item["effective"] = kind.effective;
        item["quantity"] = kind.quantity;
        item["produced"] = kind.produced;
        out["kinds"].push_back(item);
    }
    out["rows"] = nlohmann::ordered_json::array();
    for (const auto& row : result.rows) {
        nlohmann::ordered_json item;
        item["bars"] = row.bars;
        item["pieces"] = row.pieces;
        item["remainder"] = row.remainder;
        item["leftover"] = row.leftover;
        out["rows"].push_back(item);
    }
    out["total_bars"] = result.totalBars;
    if (improvement) {
        out["improvement"] =
            nlohmann::ordered_json{{"improved", improvement->improved},
                                   {"bars_before", improvement->barsBefore},
                                   {"bars_after", improvement->result.totalBars},
                                   {"text", mako68::BarImprovementText(*improvement)}};
    }
    // dump() with no indent prints the whole result on one line.
    std::printf("%s\n", out.dump().c_str());
}

}  // namespace

int RunBarCommand(const std::vector<std::string>& args) {
    TaskInput input;
    std::string error;
    if (!ReadTaskInput("bar", args, input, error, true)) return BadInput(error);
    const nlohmann::json& root = input.root;
    const bool json = input.json;
    std::optional<BarTask> task = ReadTask(root, error);
    if (!task) return BadInput(error);
    std::string material;
    if (root.contains("material")) {
        if (!root["material"].is_string()) return BadInput("\"material\" must be a text");
        material = root["material"].get<std::string>();
    }
    // The stock and kerf are refused before the parts are cleaned, since cleaning is done against
    // the stock.
    if (auto refusal = mako68::CheckBarStock(task->stock, task->kerf)) return BadInput(*refusal);
    task->parts = mako68::CleanBarParts(task->stock, task->parts);
    if (task->parts.empty()) {
        return BadInput("no usable part: every part has a length below 1 or a quantity below 1");
    }

    BarResult result = mako68::CalculateBarPlan(*task);
    // A refusal counts as bad input (status 2); any other unsolved status is a calculation failure
    // (status 1).
    if (result.status == mako68::BarStatus::Refused) return BadInput(result.message);
    if (result.status != mako68::BarStatus::Solved) {
        std::fprintf(stderr, "mako68-cli bar: %s\n", result.message.c_str());
        return 1;
    }
    std::optional<mako68::BarImprovement> improvement;
    if (input.improve > 0) {
        mako68::BarImproveControl control;
        control.effort = input.improve;
        improvement = mako68::ImproveBarPlan(*task, result, control);
        // The improved result replaces the first one, so the printed output and the PDF both show
        // it.
        result = improvement->result;
    }
    if (json) {
        PrintJson(result, improvement);
    } else {
        PrintGrid(result);
        if (improvement) std::printf("%s\n", mako68::BarImprovementText(*improvement).c_str());
    }
    // If finishing the standard output fails, its status is returned and no PDF is written.
    if (const int status = FinishOutput("bar"); status != 0) return status;
    // The PDF is written only after the text output has finished without error.
    if (!input.pdf.empty() && !WriteListPdf(result, material, input.pdf)) return 1;
    return 0;
}
