/*
 * Turns a finished plan list and the model's part kinds into CSV text, appending one DelimitedLine
 * per row; the cells are the list's display texts with their padding blanks cut off.
 */
#include "exchange/PlanCsv.h"

#include <vector>

#include "exchange/DelimitedText.h"

namespace mako68 {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only plain spaces are cut: "  12 " gives "12", and an all-blank text gives an empty string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PlanListCsv(const PlanModel& model, const PlanList& list) {
    std::vector<std::string> heading{"序号", "用料", "利用率"};
    for (int j = 1; j <= model.PartKinds; ++j) heading.push_back(std::to_string(j) + " P");
    std::string csv = DelimitedLine(heading);
    for (const PlanListRow& row : list.rows) {
        std::vector<std::string> cells{Trim(row.label), Trim(row.sheets), Trim(row.util)};
        for (const std::string& pieces : row.pieces) cells.push_back(Trim(pieces));
        // Pads a short row with empty cells, or drops extra piece counts, so each row has exactly
        // the heading's width.
        cells.resize(heading.size());
        csv += DelimitedLine(cells);
    }
    csv += DelimitedLine({"材料利用率：", Trim(list.overallText)});
    return csv;
}

std::string PartsListCsv(const PlanModel& model) {
    std::string csv = DelimitedLine({"序号", "长度", "宽度", "数量", "定向", "名称"});
    // Kinds are 1-based, as in the model's arrays.
    for (int j = 1; j <= model.PartKinds; ++j) {
        csv += DelimitedLine({std::to_string(j), std::to_string(model.PartLen[j]),
                              std::to_string(model.PartWid[j]), std::to_string(model.PartQty[j]),
                              model.PartFixed[j] != 0 ? "1" : "0", model.PartName[j]});
    }
    return csv;
}

}  // namespace mako68
