// bench_bar: the bar calculation on seeded tasks and on published one-dimensional instances.
//   bench_bar [--instances DIR] [--no-plain] [--no-long] [--improve [EFFORT]]
// Per case: the time of the calculation (best of three), the time of the same calculation with
// the plain-loop pattern search and whether both results are identical, the bars used, and the
// lower bound ceil(sum of quantity x effective length / stock). For the instances (kerf 0, at
// most 26 lengths) the proven optimum from the table beside the instance folder is shown too.
// The long-stock cases (many very short parts on a long bar, many kinds on a short one) are the
// pattern search's worst; where the plain loops would run for hours they are timed alone.
// With --improve, every instance (also the longer ones) is solved by the improvement stage as
// well, beside the full calculation where that is feasible (CPU seconds; the digest of the rows
// must not change between runs).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bar/BarCalculation.h"
#include "bar/BarImprovement.h"
#include "bar/BarTask.h"

namespace {

namespace fs = std::filesystem;
using mako68::BarOptions;
using mako68::BarPartRow;
using mako68::BarResult;
using mako68::BarTask;

constexpr int kMostInstanceLengths = 26;

struct Timed {
    BarResult result;
    double seconds = 0.0;
};

Timed TimeCalculation(const BarTask& task, const BarOptions& options, int runs) {
    Timed best;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        BarResult result = mako68::CalculateBarPlan(task, options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run == 0 || seconds < best.seconds) best = {std::move(result), seconds};
    }
    return best;
}

std::int64_t LowerBound(const BarTask& task) {
    std::int64_t demand = 0;
    for (const BarPartRow& part : task.parts) {
        demand += static_cast<std::int64_t>(part.quantity) *
                  mako68::EffectiveLength(part.length, task.kerf);
    }
    return (demand + task.stock - 1) / task.stock;
}

// Times one task and prints its row; false when the two searches disagree or the plan fails.
// `limit` is the target time in seconds, 0 for none; `optimum` the proven least bars, 0 for none.
bool Report(const std::string& name, const BarTask& task, bool plain, double limit,
            std::int64_t optimum, int runs = 3) {
    const Timed fast = TimeCalculation(task, {}, runs);
    std::string plainSeconds = "-";
    std::string same = "-";
    bool good = fast.result.status == mako68::BarStatus::Solved;
    if (plain) {
        BarOptions options;
        options.plainEnumeration = true;
        const Timed slow = TimeCalculation(task, options, 1);
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", slow.seconds);
        plainSeconds = text;
        same = slow.result == fast.result ? "yes" : "NO";
        good = good && slow.result == fast.result;
    }
    std::string verdict;
    if (fast.result.status != mako68::BarStatus::Solved) {
        verdict = fast.result.message;
    } else if (limit > 0.0) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %g s", fast.seconds <= limit ? "ok <=" : "SLOW >",
                      limit);
        verdict = text;
    }
    char optimumText[32] = "";
    if (optimum > 0)
        std::snprintf(optimumText, sizeof optimumText, " %7lld", static_cast<long long>(optimum));
    std::printf("%-30s %5zu %9.4f %9s %5s %8d %6d %6lld %6lld%s  %s\n", name.c_str(),
                task.parts.size(), fast.seconds, plainSeconds.c_str(), same.c_str(),
                fast.result.patterns, fast.result.pivots,
                static_cast<long long>(fast.result.totalBars),
                static_cast<long long>(LowerBound(task)), optimumText, verdict.c_str());
    return good;
}

BarTask SeededTask(int kinds, std::int32_t stock, float kerf, unsigned seed,
                   std::int32_t shortest = 300, std::int32_t longest = 3000) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> length(shortest, longest);
    std::uniform_int_distribution<std::int32_t> quantity(1, 50);
    std::vector<BarPartRow> rows;
    for (int k = 0; k < kinds; ++k) rows.push_back({length(random), quantity(random)});
    return {stock, kerf, mako68::CleanBarParts(stock, rows)};
}

// Rows of a small CSV file with a heading line: the whole-number fields of each row.
std::vector<std::vector<std::int64_t>> ReadCsv(const fs::path& path) {
    std::vector<std::vector<std::int64_t>> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::int64_t> fields;
        std::stringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) fields.push_back(std::atoll(cell.c_str()));
        if (!fields.empty()) rows.push_back(std::move(fields));
    }
    return rows;
}

// Instance name -> proven optimum (the leading number of the last column).
std::map<std::string, std::int64_t> ReadOptima(const fs::path& table) {
    std::map<std::string, std::int64_t> optima;
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        const std::size_t last = line.rfind('\t');
        if (tab == std::string::npos || last == tab) continue;
        optima[line.substr(0, tab)] = std::atoll(line.c_str() + last + 1);
    }
    return optima;
}

void Heading(const char* title, const char* extra) {
    std::printf("\n%s\n%-30s %5s %9s %9s %5s %8s %6s %6s %6s%s\n", title, "case", "kinds",
                "seconds", "plain s", "same", "patterns", "pivots", "bars", "bound", extra);
}

// Digest of a result's rows, to see that the improvement gives the same plan on every run.
std::uint32_t RowsDigest(const BarResult& result) {
    std::uint32_t h = 2166136261u;
    const auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint32_t>(v)) * 16777619u; };
    for (const auto& row : result.rows) {
        for (const auto p : row.pieces) mix(p);
        mix(row.bars);
    }
    return h;
}

// One instance with the improvement stage: the full calculation's bars (for at most 26 lengths),
// the improved bars, its seconds and a digest of its rows; false when it misses the optimum or
// does not cut the quantities exactly.
bool ReportImproved(const std::string& name, const BarTask& task, int effort,
                    std::int64_t optimum) {
    std::string faithful = "-";
    mako68::BarImproveControl control;
    control.effort = effort;
    const std::clock_t start = std::clock();
    std::optional<BarResult> result;
    if (task.parts.size() <= kMostInstanceLengths) {
        const BarResult given = mako68::CalculateBarPlan(task);
        faithful = std::to_string(given.totalBars);
        result = mako68::ImproveBarPlan(task, given, control).result;
    } else {
        result = mako68::CoverBarPlan(task, control);
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    bool exact = result.has_value();
    const std::int64_t bars = result ? result->totalBars : 0;
    if (result) {
        for (const auto& k : result->kinds) exact = exact && k.produced == k.quantity;
    }
    const bool optimal = optimum == 0 || bars <= optimum;
    std::printf("%-30s %5zu %8s %8lld %8lld %9.4f %08x %s\n", name.c_str(), task.parts.size(),
                faithful.c_str(), static_cast<long long>(bars), static_cast<long long>(optimum),
                seconds, result ? RowsDigest(*result) : 0u,
                !exact ? "QUANTITIES NOT MET" : (optimal ? "" : "above optimum"));
    return exact && optimal;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path instances = BAR_BENCH_INSTANCES;
    bool plain = true;
    bool longStock = true;
    int improve = 0;  // effort of the improvement stage; 0: not run
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--instances" && i + 1 < argc) {
            instances = argv[++i];
        } else if (arg == "--no-plain") {
            plain = false;
        } else if (arg == "--no-long") {
            longStock = false;
        } else if (arg == "--improve") {
            improve = mako68::kDefaultImproveEffort;
            if (i + 1 < argc && std::atoi(argv[i + 1]) > 0) improve = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_bar [--instances DIR] [--no-plain] [--no-long] "
                                 "[--improve [EFFORT]]\n");
            return 2;
        }
    }
    bool good = true;

    if (improve == 0) Heading("Seeded tasks (lengths 300..3000 mm, quantities 1..50, seed 1)", "");
    for (const int kinds : {5, 10, 15, 20}) {
        if (improve > 0) break;
        for (const std::int32_t stock : {6000, 12000}) {
            for (const float kerf : {0.0f, 3.0f}) {
                const std::string name = "stock " + std::to_string(stock) + " kerf " +
                                         std::to_string(static_cast<int>(kerf));
                const double limit = kinds == 10 ? 0.05 : (kinds == 20 ? 2.0 : 0.0);
                good = Report(name, SeededTask(kinds, stock, kerf, 1), plain, limit, 0) && good;
            }
        }
    }

    if (longStock && improve == 0) {
        Heading("Long stock: very short parts on a long bar, many kinds on a short one (seed 1)",
                "");
        // 8 kinds of 59..97 mm: the plain loops take seconds up to 6000 mm (a minute on 8000),
        // hours on 32767 mm.
        for (const std::int32_t stock : {4000, 6000}) {
            const std::string name = "8 x 59..97 on " + std::to_string(stock);
            good = Report(name, SeededTask(8, stock, 0.0f, 1, 59, 97), plain, 0.0, 0, 1) && good;
        }
        good = Report("8 x 59..97 on 32767", SeededTask(8, 32767, 0.0f, 1, 59, 97), false, 10.0, 0,
                      1) &&
               good;
        good = Report("80 x 100..900 on 1759", SeededTask(80, 1759, 0.0f, 1, 100, 900), plain, 10.0,
                      0, 1) &&
               good;
    }

    if (!fs::is_directory(instances)) {
        std::printf("\nNo instance folder %s: give it with --instances DIR.\n",
                    instances.string().c_str());
        return good ? 0 : 1;
    }
    const std::map<std::string, std::int64_t> optima =
        ReadOptima(instances.parent_path() / (instances.filename().string() + "-table.tsv"));
    std::vector<fs::path> itemFiles;
    for (const auto& entry : fs::directory_iterator(instances)) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with("_items.csv")) itemFiles.push_back(entry.path());
    }
    std::sort(itemFiles.begin(), itemFiles.end());
    if (improve > 0) {
        std::printf("\nImprovement stage, effort %d (kerf 0)\n%-30s %5s %8s %8s %8s %9s %8s\n",
                    improve, "instance", "kinds", "full", "improved", "optimum", "seconds", "rows");
    } else {
        Heading("Published instances with at most 26 lengths (kerf 0)", " optimum");
    }
    for (const fs::path& items : itemFiles) {
        std::string name = items.filename().string();
        name.resize(name.size() - std::string("_items.csv").size());
        const auto parts = ReadCsv(items);
        const auto bins = ReadCsv(instances / (name + "_bins.csv"));
        if ((improve == 0 && parts.size() > kMostInstanceLengths) || bins.empty()) continue;
        BarTask task{static_cast<std::int32_t>(bins[0][0]), 0.0f, {}};
        std::vector<BarPartRow> rows;
        for (const auto& row : parts) {
            if (row.size() >= 2) {
                rows.push_back(
                    {static_cast<std::int32_t>(row[0]), static_cast<std::int32_t>(row[1])});
            }
        }
        task.parts = mako68::CleanBarParts(task.stock, rows);
        const auto optimum = optima.find(name);
        if (improve > 0) {
            good = ReportImproved(name, task, improve,
                                  optimum == optima.end() ? 0 : optimum->second) &&
                   good;
            continue;
        }
        good =
            Report(name, task, plain, 0.0, optimum == optima.end() ? 0 : optimum->second) && good;
    }
    return good ? 0 : 1;
}
