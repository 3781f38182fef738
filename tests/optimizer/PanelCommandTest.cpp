/*
 * Runs the mako68-cli panel command end to end and checks its exit status, standard output and
 * standard error. Each task is written to a file in a folder named for the process, then run
 * through RunCli. Successful runs are parsed as JSON or split into CSV cells and cross-checked:
 * pieces per page times sheets must add up to each part's produced count, CSV rows must mirror the
 * JSON plan, and a GBK parts CSV must plan exactly like its JSON task. Every rejected input must
 * exit with status 2, print nothing on standard output and write exactly one line on standard
 * error.
 */
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/CliRun.h"

namespace mako68 {
namespace {

using CliResult = testing::CliRun;

// Runs mako68-cli panel on the given task text (through a file) with extra arguments.
CliResult Panel(const std::string& task, const std::string& args = "") {
    // Each test runs as its own process, several at once: a folder of its own per process.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mako68-panel-cli-" + std::to_string(getpid()));
    // create_directories also succeeds when the folder already exists, so a leftover folder from
    // an earlier run with the same pid does not stop the test.
    std::filesystem::create_directories(dir);
    const std::filesystem::path input = dir / "task.json";
    const std::filesystem::path err = dir / "stderr.txt";
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
    // before the CLI opens the file.
    std::ofstream(input) << task;
    // With the default empty args the command ends in a trailing space after the input path.
    const CliResult run = testing::RunCli(
        std::string(MAKO68_CLI) + " panel " + input.string() + " " + args, err);
    // Runs only after RunCli returns, so the task file exists for the whole run.
    std::filesystem::remove_all(dir);
    return run;
}

// Row 6 has quantity 0, which the CLI repairs to 1. The shelf row gives its shorter side as length
// and has no "fixed" key. "scale" is null.
const char* kBookcase = R"({"sheet": {"length": 2440, "width": 1220, "kerf": 4}, "parts": [
    {"length": 2000, "width": 350, "quantity": 2, "fixed": true, "name": "侧板"},
    {"length": 764, "width": 350, "quantity": 2, "fixed": false, "name": "顶底板"},
    {"length": 330, "width": 762, "quantity": 4, "name": "层板"},
    {"length": 1990, "width": 790, "quantity": 1, "fixed": true, "name": "背板"},
    {"length": 1990, "width": 397, "quantity": 2, "fixed": true, "name": "门板"},
    {"length": 764, "width": 80, "quantity": 0, "fixed": false, "name": "踢脚板"},
    {"length": 396, "width": 180, "quantity": 2, "fixed": true, "name": "抽屉面板"},
    {"length": 300, "width": 150, "quantity": 4, "fixed": false, "name": "抽屉侧板"}],
    "level": 5, "deep": false, "scale": null})";

TEST(PanelCommand, JsonPlanOfTheDefaultTask) {
    const CliResult run = Panel(kBookcase, "--json");
    ASSERT_EQ(run.status, 0) << run.err;
    // The quantity repair of row 6 is the only line on standard error; no other row of this task
    // is changed.
    EXPECT_EQ(run.err, "mako68-cli panel: 第 6 行（踢脚板）数量 0 → 1\n");
    const nlohmann::json plan = nlohmann::json::parse(run.out);
    EXPECT_EQ(plan["repairs"].size(), 1u);
    // Kerf is added to the sheet: 2440 + 4 = 2444 and 1220 + 4 = 1224.
    EXPECT_EQ(plan["sheet"]["length_k"], 2444);
    EXPECT_EQ(plan["sheet"]["width_k"], 1224);
    const auto& parts = plan["parts"];
    ASSERT_EQ(parts.size(), 8u);
    // The back panel's area, 1990 x 790 = 1,572,100, is above the doors' 1990 x 397 = 790,030 and
    // the sides' 2000 x 350 = 700,000.
    EXPECT_EQ(parts[0]["name"], "背板");  // sorted by area, largest first
    int shelf = -1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Kinds are numbered from 1 in sorted order, so the part at index i is kind i + 1.
        EXPECT_EQ(parts[i]["kind"], i + 1);
        EXPECT_GE(parts[i]["produced"].get<int>(), parts[i]["quantity"].get<int>());
        if (parts[i]["name"] == "层板") shelf = static_cast<int>(i);
        if (parts[i]["name"] == "踢脚板") {
            EXPECT_EQ(parts[i]["quantity"], 1);  // repaired
        }
    }
    ASSERT_GE(shelf, 0);
    // The shelf was given as 330 x 762 and is not fixed, so its sides are swapped to put 762
    // first.
    EXPECT_EQ(parts[shelf]["length"], 762);  // a free part is stored longer side first
    int sheets = 0;
    std::vector<int> produced(parts.size(), 0);
    for (const auto& page : plan["pages"]) {
        sheets += page["sheets"].get<int>();
        // Only the code's length is checked here: it must be a whole multiple of 15 characters.
        EXPECT_EQ(page["code"].get<std::string>().size() % 15, 0u);
        EXPECT_EQ(page["util"].get<std::string>().back(), '%');
        for (std::size_t j = 0; j < parts.size(); ++j) {
            // A page cut from 2 sheets with 3 pieces of kind j adds 6 to produced[j]; the sums
            // must equal each part's reported "produced".
            produced[j] += page["pieces"][j].get<int>() * page["sheets"].get<int>();
        }
    }
    EXPECT_EQ(plan["total_sheets"], sheets);
    for (std::size_t j = 0; j < parts.size(); ++j) EXPECT_EQ(parts[j]["produced"], produced[j]);
    EXPECT_TRUE(plan["overall_util"].is_string());
    EXPECT_FALSE(plan["lp_failed"].get<bool>());
}

TEST(PanelCommand, TableOfASixtyFourKindTask) {
    std::string task = R"({"sheet": {"length": 2440, "width": 1220, "kerf": 4}, "parts": [)";
    // Lengths run 100 to 1171 (100 + 17 x 63) and widths 60 to 879 (60 + 13 x 63), with quantities
    // cycling 1 to 9. Every part fits the sheet, so nothing is repaired.
    for (int i = 0; i < 64; ++i) {
        task += (i ? "," : "") + std::string(R"({"length": )") + std::to_string(100 + 17 * i) +
                R"(, "width": )" + std::to_string(60 + 13 * i) + R"(, "quantity": )" +
                std::to_string(1 + i % 9) + "}";
    }
    task += R"(], "level": 1})";
    const CliResult run = Panel(task);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;  // nothing to repair, nothing said
    EXPECT_NE(run.out.find("合计"), std::string::npos);
    EXPECT_NE(run.out.find("需求"), std::string::npos);
    EXPECT_NE(run.out.find("材料利用率："), std::string::npos);
    const std::string heading = run.out.substr(0, run.out.find('\n'));
    // The table's heading ends with the column of kind 64, the last kind.
    EXPECT_EQ(heading.substr(heading.size() - 3), "|64");  // a column per kind
}

TEST(PanelCommand, BadInputIsOneLineAndStatusTwo) {
    // Covers text that is not JSON, a top-level array, a missing sheet, empty or missing parts, a
    // string where a number is wanted, a part without length, and out-of-range level and scale.
    const char* cases[] = {
        "not json",
        "[1, 2]",
        R"({"parts": [{"length": 600, "width": 400, "quantity": 5}]})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}, "parts": []})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}})",
        R"({"sheet": {"length": "2440", "width": 1220, "kerf": 3}, "parts": [{"length": 6, "width": 4, "quantity": 5}]})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}, "parts": [{"length": "600", "width": 400, "quantity": 5}]})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}, "parts": [{"width": 400, "quantity": 5}]})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}, "parts": [{"length": 600, "width": 400, "quantity": 5}], "level": 11})",
        R"({"sheet": {"length": 2440, "width": 1220, "kerf": 3}, "parts": [{"length": 600, "width": 400, "quantity": 5}], "scale": 60})",
    };
    for (const char* task : cases) {
        SCOPED_TRACE(task);
        const CliResult run = Panel(task, "--json");
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        // The first newline is the last character, so standard error holds exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_EQ(Panel(kBookcase, "--bogus").status, 2);
    // 0 and 101 are rejected here, while 3 and a bare --improve are accepted in the kitchen test.
    EXPECT_EQ(Panel(kBookcase, "--improve 0").status, 2);
    EXPECT_EQ(Panel(kBookcase, "--improve 101").status, 2);
}

// A kitchen: carcass sides and bottoms, plinth strips along the grain, shelves and doors.
TEST(PanelCommand, ImproveReportsTheSheetsItSaves) {
    const char* kitchen = R"({"sheet": {"length": 2440, "width": 1220, "kerf": 4}, "parts": [
        {"length": 720, "width": 560, "quantity": 12}, {"length": 564, "width": 560, "quantity": 6},
        {"length": 2400, "width": 100, "quantity": 8, "fixed": true},
        {"length": 600, "width": 300, "quantity": 10},
        {"length": 716, "width": 396, "quantity": 8, "fixed": true}]})";
    // The plain run is the baseline: the improved run must report its sheet count as
    // sheets_before.
    const CliResult plain = Panel(kitchen, "--json");
    const CliResult run = Panel(kitchen, "--json --improve 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto before = nlohmann::json::parse(plain.out);
    const auto out = nlohmann::json::parse(run.out);
    const auto& improvement = out["improvement"];
    EXPECT_EQ(improvement["sheets_before"], before["total_sheets"]);
    EXPECT_EQ(improvement["sheets_after"], out["total_sheets"]);
    EXPECT_TRUE(improvement["improved"].get<bool>());
    EXPECT_LT(out["total_sheets"].get<int>(), before["total_sheets"].get<int>());
    // The plain run carries no "improvement" key at all, not an empty one.
    EXPECT_EQ(before.count("improvement"), 0u);

    // A bare --improve with no count still succeeds and prints its saving in the table.
    const CliResult table = Panel(kitchen, "--improve");
    ASSERT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("优化改进：少用 "), std::string::npos) << table.out;
}

TEST(PanelCommand, UsageErrorsAreOneLine) {
    const std::filesystem::path err = std::filesystem::temp_directory_path() /
                                      ("mako68-usage-" + std::to_string(getpid()) + ".txt");
    // Covers no command, an unknown command, panel with no task file, and panel with only an
    // option.
    for (const std::string args : {"", "frobnicate", "panel", "panel --json"}) {
        SCOPED_TRACE(args);
        const testing::CliRun run = testing::RunCli(std::string(MAKO68_CLI) + " " + args, err);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        const std::string& text = run.err;
        // Counting newlines checks for a single line, and also that the line is terminated.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("usage"), std::string::npos) << text;
    }
    // The one error file is shared by every case and removed only after the loop.
    std::filesystem::remove(err);
}

TEST(PanelCommand, RepairsAreToldAndThePlanStillComes) {
    // 66 rows: a part longer than the sheet, a quantity of 0, a width beyond the field's range
    // (skipped), and so one row after the 64th kind (left out).
    std::string task = R"({"sheet": {"length": 20, "width": 1220, "kerf": 3}, "parts": [)"
                       R"({"length": 3000, "width": 300, "quantity": 2, "name": "长板"},)"
                       R"({"length": 2000, "width": 1000, "quantity": 0, "name": "零件二"},)"
                       R"({"length": 500, "width": 40000, "quantity": 1, "name": "宽板"})";
    // Three named rows plus these 63 give 66 rows, named up to P66. The skipped width row leaves
    // 65 usable rows, one above the 64 kinds, so only row 66 is left out.
    for (int i = 0; i < 63; ++i) {
        task += R"(,{"length": )" + std::to_string(100 + i) +
                R"(, "width": 50, "quantity": 1, "name": "P)" + std::to_string(i + 4) + "\"}";
    }
    task += "]}";
    struct Want {
        int row;   // 1-based; 0 for the sheet
        int kind;  // after the sort; 0 when none
        const char* action;
        const char* field;
        std::optional<int> oldValue, newValue;
        const char* line;
    };
    // Repairs come sheet first, then by row. Kind numbers follow the area sort: the 2000 x 1000
    // row (2,000,000) becomes kind 1 ahead of the long part, whose length is cut to 2440 (2440 x
    // 300 = 732,000).
    const Want wants[] = {
        {0, 0, "changed", "sheet_length", 20, 2440, "材料长度 20 → 2440"},
        {1, 2, "changed", "length", 3000, 2440, "第 1 行（长板）长度 3000 → 2440"},
        {2, 1, "changed", "quantity", 0, 1, "第 2 行（零件二）数量 0 → 1"},
        {3, 0, "skipped", "width", 40000, std::nullopt,
         "第 3 行（宽板）未参与计算：宽度 40000 超出范围"},
        {66, 0, "left_out", nullptr, std::nullopt, std::nullopt,
         "第 66 行（P66）未参与计算：零件超过 64 种"},
    };
    const CliResult run = Panel(task, "--json");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json plan = nlohmann::json::parse(run.out);
    EXPECT_EQ(plan["parts"].size(), 64u);
    const nlohmann::json& repairs = plan["repairs"];
    ASSERT_EQ(repairs.size(), std::size(wants));
    std::string lines;
    for (std::size_t i = 0; i < std::size(wants); ++i) {
        const Want& want = wants[i];
        const nlohmann::json& got = repairs[i];
        SCOPED_TRACE(want.line);
        // A row or kind of 0 in the expectation means the JSON field must be null.
        EXPECT_EQ(got["row"], want.row == 0 ? nlohmann::json() : nlohmann::json(want.row));
        EXPECT_EQ(got["kind"], want.kind == 0 ? nlohmann::json() : nlohmann::json(want.kind));
        EXPECT_EQ(got["action"], want.action);
        EXPECT_EQ(got["field"], want.field ? nlohmann::json(want.field) : nlohmann::json());
        EXPECT_EQ(got["old"], want.oldValue ? nlohmann::json(*want.oldValue) : nlohmann::json());
        EXPECT_EQ(got["new"], want.newValue ? nlohmann::json(*want.newValue) : nlohmann::json());
        EXPECT_EQ(got["text"], want.line);
        lines += std::string("mako68-cli panel: ") + want.line + "\n";
    }
    // Standard error repeats each repair's text, in the same order, behind the command's prefix.
    EXPECT_EQ(run.err, lines);
}

// A kitchen cabinet as a JSON task and as the CSV a Chinese spreadsheet program writes (GBK).
const char* kCabinetJson = R"({"sheet": {"length": 2440, "width": 1220, "kerf": 4}, "parts": [
    {"length": 720, "width": 560, "quantity": 2, "fixed": true, "name": "侧板"},
    {"length": 764, "width": 560, "quantity": 2, "fixed": true, "name": "顶底板"},
    {"length": 760, "width": 540, "quantity": 3, "fixed": false, "name": "层板"},
    {"length": 780, "width": 720, "quantity": 1, "fixed": false, "name": "背板"},
    {"length": 715, "width": 396, "quantity": 2, "fixed": true, "name": "门板"}]})";
// The same cabinet as kCabinetJson, with CRLF line endings and a heading row; the last column
// gives 是 where the JSON has fixed true and 否 where it has false.
const char* kCabinetCsv =
    "零件名称,长度,宽度,数量,纹路\r\n侧板,720,560,2,是\r\n顶底板,764,560,2,是\r\n"
    "层板,760,540,3,否\r\n背板,780,720,1,否\r\n门板,715,396,2,是\r\n";

// Converts UTF-8 to GBK. Each 3-byte UTF-8 Chinese character becomes 2 bytes and ASCII stays 1
// byte, so an output buffer twice the input's size is enough.
std::string ToGbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    // iconv takes non-const char pointers, so the input is copied into a mutable string.
    std::string in = utf8;
    std::string out(in.size() * 2, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // outLeft is what iconv did not fill, so the string is cut to the bytes actually written.
    out.resize(out.size() - outLeft);
    return out;
}

// Splits CSV text into rows of cells on commas, with no quote handling. A trailing CR is stripped
// from each line, and an empty line gives a row with no cells.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ',')) cells.push_back(cell);
        // getline drops an empty last field, so "1,2," would give only two cells; this restores
        // the third, empty one.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

TEST(PanelCommand, PartsCsvInGbkPlansAsItsJsonTask) {
    const CliResult fromJson = Panel(kCabinetJson, "--json");
    // The CSV has no sheet of its own, so the sheet and kerf come from options. They must match
    // the JSON task for the plans to compare equal.
    const CliResult fromCsv = Panel(ToGbk(kCabinetCsv), "--json --sheet 2440x1220 --kerf 4");
    ASSERT_EQ(fromJson.status, 0) << fromJson.err;
    ASSERT_EQ(fromCsv.status, 0) << fromCsv.err;
    EXPECT_EQ(nlohmann::json::parse(fromCsv.out), nlohmann::json::parse(fromJson.out));
}

TEST(PanelCommand, CsvHoldsThePlanFigures) {
    const nlohmann::json plan = nlohmann::json::parse(Panel(kCabinetJson, "--json").out);
    const CliResult run = Panel(kCabinetJson, "--csv");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = CsvRows(run.out);
    const std::size_t pages = plan["pages"].size();
    ASSERT_EQ(rows.size(), pages + 5);  // heading, pages, 合计, 需求, 差额, overall
    // Page number, sheets and utilization come first, then one column per kind.
    EXPECT_EQ(rows[0].size(), 3 + plan["parts"].size());
    for (std::size_t p = 0; p < pages; ++p) {
        const auto& page = plan["pages"][p];
        EXPECT_EQ(rows[p + 1][0], std::to_string(p + 1));
        EXPECT_EQ(rows[p + 1][1], std::to_string(page["sheets"].get<int>()));
        EXPECT_EQ(rows[p + 1][2], page["util"]);
        for (std::size_t j = 0; j < plan["parts"].size(); ++j) {
            const int pieces = page["pieces"][j];
            // A kind with no pieces on a page is an empty cell, not "0".
            EXPECT_EQ(rows[p + 1][3 + j], pieces ? std::to_string(pieces) : "");
        }
    }
    EXPECT_EQ(rows[pages + 1][0], "合计");
    EXPECT_EQ(rows[pages + 1][1], std::to_string(plan["total_sheets"].get<int>()));
    EXPECT_EQ(rows[pages + 2][0], "需求");
    // The last row has exactly two cells: the label and the overall utilization.
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"材料利用率：", plan["overall_util"]}));
}

TEST(PanelCommand, CutsFreeEveryPieceOfEachPage) {
    const CliResult run = Panel(kCabinetJson, "--json --cuts");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json plan = nlohmann::json::parse(run.out);
    for (const auto& page : plan["pages"]) {
        const auto& cuts = page["cuts"];
        // Every page must be cuttable by guillotine cuts before its freed pieces are counted.
        ASSERT_TRUE(cuts["guillotine"].get<bool>());
        std::vector<int> freed(plan["parts"].size(), 0);
        for (const auto& cut : cuts["cuts"]) {
            for (const auto& piece : cut["frees"]) {
                // Freed pieces of kind 0 are not parts and are not counted. Part kinds start at 1,
                // hence the - 1.
                if (piece["kind"] != 0) ++freed[piece["kind"].get<int>() - 1];
            }
        }
        EXPECT_EQ(nlohmann::json(freed), page["pieces"]);
    }
    const CliResult text = Panel(kCabinetJson, "--cuts");
    // The text output heads each page's cutting order, checked here for page 1.
    EXPECT_NE(text.out.find("锯切顺序  第 1 页"), std::string::npos);
}

TEST(PanelCommand, BadPartsListsAndOptions) {
    struct Case {
        std::string task;
        std::string args;
        std::string message;  // part of the one line on standard error
    };
    std::string seventyRows = "长度,宽度,数量\n";
    for (int i = 0; i < 70; ++i) seventyRows += std::to_string(100 + i) + ",100,1\n";
    const std::vector<Case> cases{
        {kCabinetCsv, "", "needs --sheet"},
        {seventyRows, "--sheet 2440x1220 --kerf 4", "has 70 rows; a task takes at most 64"},
        {kCabinetCsv, "--sheet 2440 --kerf 4", "--sheet must be"},
        {kCabinetCsv, "--sheet 2440x1220 --kerf -1", "--kerf must be"},
        {"长度,宽度,数量\n600,400,2\n600,abc,1\n1,2,0\n", "--sheet 2440x1220 --kerf 4",
         "line 3: 宽度不是数字: \"abc\" (and 1 more bad rows)"},
        {kCabinetJson, "--sheet 2440x1220 --kerf 4", "JSON task names its sheet"},
        {kCabinetJson, "--csv --cuts", "not --csv"},
        {kCabinetJson, "--csv --json", "exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult run = Panel(c.task, c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        // Only part of the message is checked, so a change to the rest of the line does not fail
        // the test.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
}  // namespace mako68
