// mako68-cli panel: the panel cutting calculation on a task given as JSON,
//   {"sheet": {"length": 2440, "width": 1220, "kerf": 3},
//    "parts": [{"length": 600, "width": 400, "quantity": 5, "fixed": false, "name": "侧板"}],
//    "level": 5, "deep": false, "scale": null}
// or on a parts list in CSV/TSV with --sheet LENGTHxWIDTH --kerf K. The task is repaired and
// sorted as the program does before every calculation. Output: the plan table, --json, or --csv
// (the plan list as the program exports it); --cuts adds each page's cut sequence.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Commands.h"
#include "Output.h"
#include "PanelCuts.h"
#include "PanelRequest.h"
#include "SheetTask.h"
#include "TaskInput.h"
#include "exchange/CutSequenceText.h"
#include "exchange/PlanCsv.h"
#include "optimizer/CalcPlan.h"
#include "optimizer/PlanImprovement.h"
#include "optimizer/LoadRepairs.h"
#include "optimizer/TaskLoading.h"

namespace {

using mako68::CalcParams;
using mako68::LoadedTask;
using mako68::PlanList;
using mako68::PlanModel;
using mako68::Task;
using Json = nlohmann::ordered_json;

// Exit status 2 marks bad input; the message goes to standard error with the command prefixed.
int BadInput(const std::string& message) {
    std::fprintf(stderr, "mako68-cli panel: %s\n", message.c_str());
    return 2;
}

// Width is measured with mako68::TextColumns rather than the byte count, since the headings are
// multi-byte UTF-8. With left true the text is padded on the right; otherwise it is right-aligned.
std::string Pad(const std::string& text, std::size_t width, bool left) {
    const std::size_t used = mako68::TextColumns(text);
    const std::string pad(width > used ? width - used : 0, ' ');
    return left ? text + pad : pad + text;
}

// Trims spaces only, not tabs: "  12 " becomes "12", and an all-space cell becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Builds the whole grid first, because the column widths depend on every row. The columns are
// page, sheets and utilisation, then one column per part kind numbered 1..PartKinds. The first
// column is left-aligned and the rest right-aligned, and the overall utilisation comes last.
void PrintTable(const PlanModel& m, const PlanList& list) {
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> heading = {"页", "用料", "利用率"};
    for (int j = 1; j <= m.PartKinds; ++j) heading.push_back(std::to_string(j));
    grid.push_back(heading);
    for (const auto& row : list.rows) {
        std::vector<std::string> cells = {Trim(row.label), Trim(row.sheets), row.util};
        for (const auto& cell : row.pieces) cells.push_back(Trim(cell));
        // A row with fewer piece cells than kinds gets empty cells, and a longer row is cut down
        // to the heading's width.
        cells.resize(heading.size());
        grid.push_back(std::move(cells));
    }
    std::vector<std::size_t> widths(heading.size(), 0);
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], mako68::TextColumns(row[c]));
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

// Whole values become JSON integers (12.0 prints as 12, 12.5 stays real). The 9e15 bound keeps the
// cast inside the range where every integer is exact in a double, and NaN fails the equality and
// stays real.
Json WholeOrReal(double value) {
    if (value == std::floor(value) && std::fabs(value) < 9e15) {
        return Json(static_cast<std::int64_t>(value));
    }
    return Json(value);
}

// Row is shifted to 1-based and a negative row becomes null. A serial of 0 or less gives a null
// kind, and field, old and new are null where the action has none.
Json RepairJson(const mako68::LoadRepair& repair) {
    using mako68::RepairAction;
    Json item;
    // The repair of internal row 0 is reported as row 1.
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

// The model holds sheet sizes with one kerf added (the _k fields). Subtracting Kerf reports the
// sheet as given: SheetLenK 2443 with Kerf 3 prints length 2440.
void PrintJson(const PlanModel& m, const PlanList& list,
               const std::vector<mako68::LoadRepair>& repairs, bool cuts,
               const std::optional<mako68::PanelImprovement>& improvement) {
    Json out;
    out["sheet"] = Json{{"length", m.SheetLenK - m.Kerf},
                        {"width", m.SheetWidK - m.Kerf},
                        {"kerf", m.Kerf},
                        {"length_k", m.SheetLenK},
                        {"width_k", m.SheetWidK}};
    out["parts"] = Json::array();
    // Model arrays are indexed from 1, so kinds run 1..PartKinds and pages 1..PageCount.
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
        // Pieces are listed in kind order, so entry i of a page's pieces belongs to parts[i].
        for (int j = 1; j <= m.PartKinds; ++j) pieces.push_back(m.PagePieces[p][j]);
        out["pages"].push_back(Json{{"sheets", m.PageSheets[p]},
                                    {"code", m.PageCode[p]},
                                    {"pieces", std::move(pieces)},
                                    {"waste", WholeOrReal(m.PageWaste[p])},
                                    {"util", m.PageUtilText[p]}});
        // The cut sequence is attached to the page just pushed, and only when --cuts was given.
        if (cuts) out["pages"].back()["cuts"] = CutSequenceJson(m, p);
    }
    out["total_sheets"] = m.TotalSheets;
    out["overall_util"] = list.overallText;
    out["lp_failed"] = m.LpFailed != 0;
    // The improvement block appears whenever --improve ran, including when it found nothing
    // better.
    if (improvement) {
        out["improvement"] = Json{{"improved", improvement->improved},
                                  {"sheets_before", improvement->sheetsBefore},
                                  {"sheets_after", improvement->sheetsAfter},
                                  {"pages_before", improvement->pagesBefore},
                                  {"pages_after", improvement->pagesAfter},
                                  {"text", mako68::PanelImprovementText(*improvement)}};
    }
    out["repairs"] = Json::array();
    // Repairs are always an array, empty when the task was read unchanged.
    for (const mako68::LoadRepair& repair : repairs) out["repairs"].push_back(RepairJson(repair));
    std::printf("%s\n", out.dump().c_str());
}

// Options of the panel command as read from the command line; sheet and kerf stay unset unless
// given, so a JSON task can refuse them.
struct PanelArgs {
    std::string path;
    bool json = false;
    bool csv = false;
    bool cuts = false;
    int improve = 0;  // effort of the improvement stage; 0: not asked for
    std::optional<std::string> sheet;
    std::optional<std::string> kerf;
};

// Reads the arguments in one pass: flags may come in any order or repeat, and --sheet and --kerf
// take the next argument. --improve is parsed by ReadImproveOption, which is handed the index
// because EFFORT is optional.
std::optional<PanelArgs> ReadArgs(const std::vector<std::string>& args, std::string& error) {
    const std::string usage =
        " (usage: mako68-cli panel TASK.json|PARTS.csv [--json|--csv] [--improve [EFFORT]] "
        "[--cuts] [--sheet LENGTHxWIDTH --kerf K])";
    PanelArgs out;
    bool havePath = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json" || arg == "--csv" || arg == "--cuts") {
            (arg == "--json" ? out.json : arg == "--csv" ? out.csv : out.cuts) = true;
        } else if (arg == "--sheet" || arg == "--kerf") {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value" + usage;
                return std::nullopt;
            }
            (arg == "--sheet" ? out.sheet : out.kerf) = args[++i];
        } else if (arg == "--improve") {
            if (!ReadImproveOption(args, i, out.improve, error)) {
                error += usage;
                return std::nullopt;
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            error = "unknown option " + arg + usage;
            return std::nullopt;
        } else if (havePath) {
            error = "one task file only" + usage;
            return std::nullopt;
        } else {
            out.path = arg;
            havePath = true;
        }
    }
    // Each failing check overwrites error, so only the last message is reported: no path together
    // with --json --csv reports the --json/--csv clash.
    if (!havePath) error = "no task file" + usage;
    if (out.json && out.csv) error = "--json and --csv exclude each other" + usage;
    if (out.csv && out.cuts) error = "--cuts goes with the table or --json, not --csv" + usage;
    if (!error.empty()) return std::nullopt;
    return out;
}

// A JSON task starts with "{" (after a byte order mark and blanks); anything else is a parts list.
bool LooksLikeJson(std::string_view text) {
    // The three bytes are the UTF-8 byte order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or blank text is not JSON, so it goes on to be read as a parts list.
    return first != std::string_view::npos && text[first] == '{';
}

// A parts list needs both --sheet and --kerf and runs with default CalcParams; a JSON task must
// not have them, because it carries its own sheet and parameters.
std::optional<PanelRequest> ReadPanelTask(const PanelArgs& args, std::string& error) {
    std::string text;
    if (!ReadTaskText(args.path, text, error)) return std::nullopt;
    if (!LooksLikeJson(text)) {
        if (!args.sheet || !args.kerf) {
            error = "a parts list needs --sheet LENGTHxWIDTH and --kerf K";
            return std::nullopt;
        }
        std::optional<Task> task = TaskFromPartsSheet(text, *args.sheet, *args.kerf, error);
        if (!task) return std::nullopt;
        return PanelRequest{std::move(*task), CalcParams{}};
    }
    if (args.sheet || args.kerf) {
        error = "--sheet and --kerf are for a parts list; a JSON task names its sheet";
        return std::nullopt;
    }
    nlohmann::json root;
    if (!ParseTaskJson(text, args.path, root, error)) return std::nullopt;
    return ReadPanelRequest(root, error);
}

}  // namespace

int RunPanelCommand(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<PanelArgs> options = ReadArgs(args, error);
    if (!options) return BadInput(error);
    std::optional<PanelRequest> request = ReadPanelTask(*options, error);
    if (!request) return BadInput(error);

    // Only parts that LoadTaskParts can read become kinds; if none remain, the command stops with
    // status 2.
    LoadedTask loaded = mako68::LoadTaskParts(request->task);
    if (loaded.kinds.empty()) return BadInput("no part could be read");
    // The task is planned as repaired; what changed is told, as the program tells it.
    std::vector<mako68::LoadRepair> repairs = mako68::ListLoadRepairs(request->task, loaded);
    for (const mako68::LoadRepair& repair : repairs) {
        // Repairs go to standard error even with --json or --csv, so standard output carries only
        // the result.
        std::fprintf(stderr, "mako68-cli panel: %s\n", mako68::DescribeLoadRepair(repair).c_str());
    }
    mako68::SortTaskParts(loaded);
    mako68::NumberLoadRepairs(repairs, loaded);
    // hardware_concurrency may return 0, so at least one thread is used.
    request->params.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    PlanModel model;
    // CalcPlan fills model and returns the list that is printed.
    PlanList list = mako68::CalcPlan(model, loaded, request->params);
    std::optional<mako68::PanelImprovement> improvement;
    if (options->improve > 0) {
        mako68::PanelImproveControl control;
        control.effort = options->improve;
        improvement = mako68::ImprovePanelPlan(model, control);
        // The calculated list is kept unless the improvement stage reports a better plan.
        if (improvement->improved) list = improvement->list;
    }
    if (options->json) {
        PrintJson(model, list, repairs, options->cuts, improvement);
    } else if (options->csv) {
        // CSV output carries only the plan list; repairs are on standard error and the improvement
        // text is not printed.
        std::fputs(mako68::PlanListCsv(model, list).c_str(), stdout);
    } else {
        PrintTable(model, list);
        // The improvement summary is printed whenever --improve ran, even when it changed nothing.
        if (improvement) std::printf("%s\n", mako68::PanelImprovementText(*improvement).c_str());
        if (options->cuts) PrintCutSequences(model);
    }
    // A result that could not be fully written turns into exit status 1 here.
    return FinishOutput("panel");
}
