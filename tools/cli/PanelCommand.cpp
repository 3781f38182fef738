// mako68-cli panel: the panel cutting calculation on a task given as JSON.
//   {"sheet": {"length": 2440, "width": 1220, "kerf": 3},
//    "parts": [{"length": 600, "width": 400, "quantity": 5, "fixed": false, "name": "侧板"}],
//    "level": 5, "deep": false, "scale": null}
// The task is repaired and sorted as the program does before every calculation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "Output.h"
#include "PanelRequest.h"
#include "TaskInput.h"
#include "optimizer/CalcPlan.h"
#include "optimizer/PlanImprovement.h"
#include "optimizer/LoadRepairs.h"
#include "optimizer/TaskLoading.h"

namespace {

using mako68::LoadedTask;
using mako68::PlanList;
using mako68::PlanModel;
using Json = nlohmann::ordered_json;

int BadInput(const std::string& message) {
    std::fprintf(stderr, "mako68-cli panel: %s\n", message.c_str());
    return 2;
}

// Columns a text takes in a terminal: wide (CJK) characters take two.
std::size_t Columns(const std::string& text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Every three- and four-byte sequence in these tables is a CJK character.
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string Pad(const std::string& text, std::size_t width, bool left) {
    const std::size_t used = Columns(text);
    const std::string pad(width > used ? width - used : 0, ' ');
    return left ? text + pad : pad + text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void PrintTable(const PlanModel& m, const PlanList& list) {
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> heading = {"页", "用料", "利用率"};
    for (int j = 1; j <= m.PartKinds; ++j) heading.push_back(std::to_string(j));
    grid.push_back(heading);
    for (const auto& row : list.rows) {
        std::vector<std::string> cells = {Trim(row.label), Trim(row.sheets), row.util};
        for (const auto& cell : row.pieces) cells.push_back(Trim(cell));
        cells.resize(heading.size());
        grid.push_back(std::move(cells));
    }
    std::vector<std::size_t> widths(heading.size(), 0);
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Columns(row[c]));
    }
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            line += Pad(grid[r][c], widths[c], c == 0);
            if (c + 1 < grid[r].size()) line += " |";
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::printf("%s\n", line.c_str());
    }
    std::printf("材料利用率：%s\n", list.overallText.c_str());
}

Json WholeOrReal(double value) {
    if (value == std::floor(value) && std::fabs(value) < 9e15) {
        return Json(static_cast<std::int64_t>(value));
    }
    return Json(value);
}

Json RepairJson(const mako68::LoadRepair& repair) {
    using mako68::RepairAction;
    Json item;
    item["row"] = repair.row < 0 ? Json(nullptr) : Json(repair.row + 1);
    item["kind"] = repair.serial > 0 ? Json(repair.serial) : Json(nullptr);
    item["name"] = repair.name;
    item["action"] = repair.action == RepairAction::Changed   ? "changed"
                     : repair.action == RepairAction::Skipped ? "skipped"
                                                              : "left_out";
    item["field"] =
        repair.action == RepairAction::LeftOut ? Json(nullptr) : Json(RepairFieldKey(repair.field));
    item["old"] = repair.oldValue ? WholeOrReal(*repair.oldValue) : Json(nullptr);
    item["new"] = repair.action == RepairAction::Changed ? Json(repair.newValue) : Json(nullptr);
    item["text"] = mako68::DescribeLoadRepair(repair);
    return item;
}

void PrintJson(const PlanModel& m, const PlanList& list,
               const std::vector<mako68::LoadRepair>& repairs,
               const std::optional<mako68::PanelImprovement>& improvement) {
    Json out;
    out["sheet"] = Json{{"length", m.SheetLenK - m.Kerf},
                        {"width", m.SheetWidK - m.Kerf},
                        {"kerf", m.Kerf},
                        {"length_k", m.SheetLenK},
                        {"width_k", m.SheetWidK}};
    out["parts"] = Json::array();
    for (int j = 1; j <= m.PartKinds; ++j) {
        out["parts"].push_back(Json{{"kind", j},
                                    {"length", m.PartLen[j]},
                                    {"width", m.PartWid[j]},
                                    {"quantity", m.PartQty[j]},
                                    {"fixed", m.PartFixed[j] != 0},
                                    {"name", m.PartName[j]},
                                    {"produced", WholeOrReal(m.PartWork[j])}});
    }
    out["pages"] = Json::array();
    for (int p = 1; p <= m.PageCount; ++p) {
        Json pieces = Json::array();
        for (int j = 1; j <= m.PartKinds; ++j) pieces.push_back(m.PagePieces[p][j]);
        out["pages"].push_back(Json{{"sheets", m.PageSheets[p]},
                                    {"code", m.PageCode[p]},
                                    {"pieces", std::move(pieces)},
                                    {"waste", WholeOrReal(m.PageWaste[p])},
                                    {"util", m.PageUtilText[p]}});
    }
    out["total_sheets"] = m.TotalSheets;
    out["overall_util"] = list.overallText;
    out["lp_failed"] = m.LpFailed != 0;
    if (improvement) {
        out["improvement"] = Json{{"improved", improvement->improved},
                                  {"sheets_before", improvement->sheetsBefore},
                                  {"sheets_after", improvement->sheetsAfter},
                                  {"pages_before", improvement->pagesBefore},
                                  {"pages_after", improvement->pagesAfter},
                                  {"text", mako68::PanelImprovementText(*improvement)}};
    }
    out["repairs"] = Json::array();
    for (const mako68::LoadRepair& repair : repairs) out["repairs"].push_back(RepairJson(repair));
    std::printf("%s\n", out.dump().c_str());
}

}  // namespace

int RunPanelCommand(const std::vector<std::string>& args) {
    TaskInput input;
    std::string error;
    if (!ReadTaskInput("panel", args, input, error)) return BadInput(error);
    const nlohmann::json& root = input.root;
    const bool json = input.json;
    std::optional<PanelRequest> request = ReadPanelRequest(root, error);
    if (!request) return BadInput(error);

    LoadedTask loaded = mako68::LoadTaskParts(request->task);
    if (loaded.kinds.empty()) return BadInput("no part could be read");
    // The task is planned as repaired; what changed is told, as the program tells it.
    std::vector<mako68::LoadRepair> repairs = mako68::ListLoadRepairs(request->task, loaded);
    for (const mako68::LoadRepair& repair : repairs) {
        std::fprintf(stderr, "mako68-cli panel: %s\n", mako68::DescribeLoadRepair(repair).c_str());
    }
    mako68::SortTaskParts(loaded);
    mako68::NumberLoadRepairs(repairs, loaded);
    request->params.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    PlanModel model;
    PlanList list = mako68::CalcPlan(model, loaded, request->params);
    std::optional<mako68::PanelImprovement> improvement;
    if (input.improve > 0) {
        mako68::PanelImproveControl control;
        control.effort = input.improve;
        improvement = mako68::ImprovePanelPlan(model, control);
        if (improvement->improved) list = improvement->list;
    }
    if (json) {
        PrintJson(model, list, repairs, improvement);
    } else {
        PrintTable(model, list);
        if (improvement) std::printf("%s\n", mako68::PanelImprovementText(*improvement).c_str());
    }
    return FinishOutput("panel");
}
