// mako68-cli print: the panel task calculated as `panel` does, its printed documents written to
// one PDF (A4 landscape) without a display.
//   mako68-cli print TASK.json --pdf OUT.pdf [--documents cover,plan,parts,pages] [--cuts]
//                    [--improve [EFFORT]]
// Besides the panel task the file may name the task ("name"), the material ("sheet":
// {"material", "thickness"}), the organisation ("org") and the print settings ("print":
// {"title_font", "body_font", "head_font", "digit_font", "abs_coords", "table_borders",
// "line_width"}); what it leaves out is printed as the delivered settings print it.
#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "HeadlessPdf.h"
#include "PanelRequest.h"
#include "TaskInput.h"
#include "core/NumberText.h"
#include "optimizer/CalcPlan.h"
#include "optimizer/PlanImprovement.h"
#include "printing/PrintSet.h"

namespace {

using mako68::PrintedDocument;
using mako68::PrintInputs;

constexpr const char* kUsage =
    " (usage: mako68-cli print TASK.json --pdf OUT.pdf [--documents cover,plan,parts,pages] "
    "[--cuts] [--improve [EFFORT]])";

int BadInput(const std::string& message) {
    std::fprintf(stderr, "mako68-cli print: %s\n", message.c_str());
    return 2;
}

struct PrintArgs {
    std::string task;
    std::string pdf;
    std::vector<PrintedDocument> documents = mako68::FullPrintSet();
    bool cuts = false;  // a cut sequence page after each cutting card
    int improve = 0;    // effort of the improvement stage; 0: the calculated plan is printed
};

std::optional<PrintArgs> ReadArgs(const std::vector<std::string>& args, std::string& error) {
    PrintArgs out;
    bool haveTask = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--pdf" || arg == "--documents") {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value" + kUsage;
                return std::nullopt;
            }
            const std::string value = args[++i];
            if (arg == "--pdf") {
                out.pdf = value;
                continue;
            }
            const auto documents = mako68::ParsePrintSet(QString::fromStdString(value));
            if (!documents) {
                error =
                    "--documents takes names of cover, plan, parts, pages" + std::string(kUsage);
                return std::nullopt;
            }
            out.documents = *documents;
        } else if (arg == "--cuts") {
            out.cuts = true;
        } else if (arg == "--improve") {
            if (!ReadImproveOption(args, i, out.improve, error)) {
                error += kUsage;
                return std::nullopt;
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            error = "unknown option " + arg + kUsage;
            return std::nullopt;
        } else if (haveTask) {
            error = "one task file only" + std::string(kUsage);
            return std::nullopt;
        } else {
            out.task = arg;
            haveTask = true;
        }
    }
    if (!haveTask || out.pdf.empty()) {
        error = std::string(!haveTask ? "no task file" : "no --pdf file") + kUsage;
        return std::nullopt;
    }
    return out;
}

// A text field of an object, or `fallback` when absent; nullopt when present but not a text.
std::optional<QString> TextField(const nlohmann::json& object, const char* key,
                                 const QString& fallback) {
    if (!object.is_object() || !object.contains(key) || object[key].is_null()) return fallback;
    if (!object[key].is_string()) return std::nullopt;
    return QString::fromStdString(object[key].get<std::string>());
}

// A number as the data page shows it: whole numbers without a fraction.
QString FieldText(double value) {
    return QString::number(value, 'g', 15);
}

// Reads the texts and settings the documents print besides the plan.
bool ReadPrintContext(const nlohmann::json& root, const mako68::Task& task,
                      mako68::PrintContext& context, std::string& error) {
    const nlohmann::json& sheet = root["sheet"];
    const auto name = TextField(root, "name", QStringLiteral("NONAME"));
    const auto material = TextField(sheet, "material", QString());
    const auto org = TextField(root, "org", QStringLiteral("创造经济效益，提高工作效率"));
    if (!name || !material || !org) {
        error = "\"name\", \"org\" and sheet \"material\" must be texts";
        return false;
    }
    double thickness = 0;
    if (sheet.contains("thickness") && !sheet["thickness"].is_null()) {
        if (!sheet["thickness"].is_number()) {
            error = "sheet: \"thickness\" must be a number of mm";
            return false;
        }
        thickness = sheet["thickness"].get<double>();
    }
    context.task.taskName = *name;
    context.task.materialName = *material;
    context.task.length = FieldText(task.sheet.length);
    context.task.width = FieldText(task.sheet.width);
    context.task.thickness = FieldText(thickness);
    context.task.kerf = FieldText(task.sheet.kerf);
    context.orgName = *org;

    context.settings = mako68::DefaultPrintSettings();
    if (!root.contains("print") || root["print"].is_null()) return true;
    const nlohmann::json& print = root["print"];
    if (!print.is_object()) {
        error = "\"print\" must be an object of print settings";
        return false;
    }
    mako68::PrintSettings& s = context.settings;
    for (auto [key, font] : {std::pair{"title_font", &s.TitleFont},
                             {"body_font", &s.BodyFont},
                             {"head_font", &s.HeadFont},
                             {"digit_font", &s.DigitFont}}) {
        const auto value = TextField(print, key, *font);
        if (!value) {
            error = std::string("print: \"") + key + "\" must be a font name";
            return false;
        }
        *font = *value;
    }
    for (auto [key, flag] :
         {std::pair{"abs_coords", &s.AbsCoords}, {"table_borders", &s.TableBorders}}) {
        if (!print.contains(key) || print[key].is_null()) continue;
        if (!print[key].is_boolean()) {
            error = std::string("print: \"") + key + "\" must be true or false";
            return false;
        }
        *flag = print[key].get<bool>();
    }
    if (print.contains("line_width") && !print["line_width"].is_null()) {
        const nlohmann::json& width = print["line_width"];
        if (!width.is_number_integer() || width.get<int>() < 1 || width.get<int>() > 16) {
            error = "print: \"line_width\" must be a whole number 1..16";
            return false;
        }
        s.LineWidth = width.get<int>();
    }
    return true;
}

}  // namespace

int RunPrintCommand(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<PrintArgs> printArgs = ReadArgs(args, error);
    if (!printArgs) return BadInput(error);
    TaskInput input;
    if (!ReadTaskInput("print", {printArgs->task}, input, error)) return BadInput(error);
    std::optional<PanelRequest> request = ReadPanelRequest(input.root, error);
    if (!request) return BadInput(error);
    PrintInputs inputs;
    if (!ReadPrintContext(input.root, request->task, inputs.context, error)) return BadInput(error);

    mako68::LoadedTask loaded = mako68::LoadTaskParts(request->task);
    if (loaded.kinds.empty()) return BadInput("no part could be read");
    inputs.parts = loaded.kinds;  // the parts list shows the task's rows in table order
    mako68::SortTaskParts(loaded);
    request->params.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    mako68::PlanModel model;
    mako68::PlanList list = mako68::CalcPlan(model, loaded, request->params);
    if (printArgs->improve > 0) {
        // What is printed is the plan the workshop cuts: the improved one when there is one.
        mako68::PanelImproveControl control;
        control.effort = printArgs->improve;
        const mako68::PanelImprovement improvement = mako68::ImprovePanelPlan(model, control);
        if (improvement.improved) list = improvement.list;
    }
    inputs.plan = &model;
    inputs.context.cutSequences = printArgs->cuts;
    inputs.context.task.utilText = QString::fromStdString(list.overallText);
    const QDateTime now = PrintClock();
    inputs.context.clock = [now] { return now; };

    const QString pdf = QString::fromStdString(printArgs->pdf);
    QString writeError;
    if (!WriteHeadlessPdf(
            pdf, QStringLiteral("下料方案 ") + inputs.context.task.taskName,
            [&](mako68::PrintSurface& surface) {
                mako68::PrintDocuments(surface, printArgs->documents, inputs);
            },
            &writeError)) {
        std::fprintf(stderr, "mako68-cli print: cannot write %s: %s\n", printArgs->pdf.c_str(),
                     writeError.toStdString().c_str());
        return 1;
    }
    return 0;
}
