// bench_panel: times CalcPlan on seeded workshop tasks and on literature instances.
//   bench_panel [--runs N] [--threads N] [--instances DIR] [--quick] [--kinds 10|30|64]
//               [--improve [EFFORT]]
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "optimizer/CalcPlan.h"
#include "optimizer/PlanImprovement.h"
#include "optimizer/TaskLoading.h"

namespace {

using mako68::CalcParams;
using mako68::LoadedTask;
using mako68::PlanModel;
using mako68::Task;
using mako68::TaskPartRow;

// Command-line settings that main fills and hands to Run. `--kinds` sets onlyKinds and seededOnly
// together, so choosing one seeded size also skips the literature instances. An improve value
// above 0 sends Run to RunImprove instead of the timing tables.
struct Options {
    int runs = 5;
    // 0 or a negative value lets Run use hardware_concurrency, and never fewer than 1 thread.
    int threads = 0;
    std::string instances = MAKO68_BENCH_INSTANCES;
    bool quick = false;
    int onlyKinds = 0;  // 0: every seeded task
    bool seededOnly = false;
    int improve = 0;  // effort of the improvement stage; 0: the calculation alone
};

// Sets only the sheet. Callers add the parts afterwards with AddPart.
Task MakeTask(int length, int width, int kerf) {
    Task task;
    task.sheet.length = length;
    task.sheet.width = width;
    task.sheet.kerf = kerf;
    return task;
}

// Every figure goes into the row as a double and the last field stays empty. The callers pass
// fixed as 1 for a grain-fixed kind and 0 for a free one.
void AddPart(Task& task, int length, int width, int quantity, int fixed) {
    task.parts.push_back(TaskPartRow{static_cast<double>(length), static_cast<double>(width),
                                     static_cast<double>(quantity), static_cast<double>(fixed),
                                     ""});
}

// A workshop-like task: kinds of 60..1200 x 40..1200 mm, 1..60 pieces, one in four
// grain-fixed, on 2440 x 1220 board with a 4 mm kerf.
Task SeededTask(std::uint32_t seed, int kinds, int kerf = 4) {
    // A fixed seed gives the same task on every run, so the digests of the plans can be compared
    // between builds.
    std::mt19937 rng(seed);
    const auto uniform = [&rng](int lo, int hi) {
        // lo + rng() % (hi - lo + 1) lies in lo..hi inclusive. For uniform(0, 3) the remainder is
        // 0..3, so the test == 0 below fixes about one kind in four.
        return lo + static_cast<int>(rng() % static_cast<std::uint32_t>(hi - lo + 1));
    };
    Task task = MakeTask(2440, 1220, kerf);
    for (int i = 0; i < kinds; ++i) {
        AddPart(task, uniform(60, 1200), uniform(40, 1200), uniform(1, 60),
                uniform(0, 3) == 0 ? 1 : 0);
    }
    return task;
}

// Every table runs CalcPlan and AreaBound on the loaded task after its parts are sorted, so
// LoadTaskParts must come before SortTaskParts here.
LoadedTask Prepared(const Task& task) {
    LoadedTask loaded = mako68::LoadTaskParts(task);
    mako68::SortTaskParts(loaded);
    return loaded;
}

// Sheets no plan can beat: the kerf-inflated part area over the kerf-inflated sheet area.
long AreaBound(const LoadedTask& t) {
    // Each side of the sheet and of each part is grown by one kerf. For example, a 2440 x 1220
    // sheet with kerf 4 gives 2444 x 1224 = 2,991,456. Ten 600 x 400 parts give 604 x 404 x 10 =
    // 2,440,160, a ratio of 0.816 and a bound of 1 sheet. The 1e-9 stops a ratio that should be
    // exactly whole, such as 3.0000000001, from rounding up to 4.
    const double sheet = static_cast<double>(t.sheetLength + t.kerf) * (t.sheetWidth + t.kerf);
    double parts = 0;
    for (const auto& k : t.kinds) {
        parts += static_cast<double>(k.len + t.kerf) * (k.wid + t.kerf) * k.qty;
    }
    return static_cast<long>(std::ceil(parts / sheet - 1e-9));
}

// sheets and digest come from the last run. met starts true, and any run that leaves a kind short
// sets it false.
struct Timing {
    double seconds = 0;
    int sheets = 0;
    bool met = true;
    std::uint32_t digest = 0;  // of the plan's pages, to see that a change kept every plan
};

// FNV-1a over 32 bits. For each page 1..PageCount it mixes the bytes of the page code and then the
// four low-to-high bytes of its sheet count. Equal digests therefore mean the same pages in the
// same order with the same counts.
std::uint32_t Digest(const PlanModel& m) {
    std::uint32_t h = 2166136261u;
    const auto mix = [&h](std::uint32_t byte) { h = (h ^ byte) * 16777619u; };
    for (int p = 1; p <= m.PageCount; ++p) {
        for (const char c : m.PageCode[p]) mix(static_cast<unsigned char>(c));
        for (int shift = 0; shift < 32; shift += 8) mix((m.PageSheets[p] >> shift) & 0xFF);
    }
    return h;
}

// Takes the median wall time: the sorted middle entry. With 5 runs that is the third fastest; with
// 2 runs it is index 1, the slower one. runs must be at least 1, or seconds is empty when it is
// indexed. main and the literature loop both clamp runs to keep this.
Timing Time(const LoadedTask& task, const CalcParams& params, int runs) {
    std::vector<double> seconds;
    Timing out;
    for (int r = 0; r < runs; ++r) {
        PlanModel m;
        const auto start = std::chrono::steady_clock::now();
        mako68::CalcPlan(m, task, params);
        const auto stop = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(stop - start).count());
        out.sheets = m.TotalSheets;
        out.digest = Digest(m);
        // Kinds are numbered from 1. A kind whose worked count stays below its quantity marks the
        // plan as not meeting demand.
        for (int j = 1; j <= m.PartKinds; ++j) {
            if (m.PartWork[j] < static_cast<float>(m.PartQty[j])) out.met = false;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    out.seconds = seconds[seconds.size() / 2];
    return out;
}

// Empty fields between separators are kept. A trailing separator adds no empty field, and an empty
// line gives no fields.
std::vector<std::string> SplitLine(const std::string& line, char sep) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, sep)) fields.push_back(f);
    return fields;
}

// Column positions of a CSV header line.
std::map<std::string, std::size_t> Columns(const std::string& header) {
    std::map<std::string, std::size_t> columns;
    const auto names = SplitLine(header, ',');
    for (std::size_t i = 0; i < names.size(); ++i) columns[names[i]] = i;
    return columns;
}

// Returns otherwise when the header lacks the column or the row is too short. A non-numeric cell
// gives 0 through atoi.
int Field(const std::vector<std::string>& f, const std::map<std::string, std::size_t>& columns,
          const char* name, int otherwise) {
    const auto it = columns.find(name);
    if (it == columns.end() || it->second >= f.size()) return otherwise;
    return std::atoi(f[it->second].c_str());
}

// Reads <name>_bins.csv and <name>_items.csv: sizes x 10 as millimetres, kerf 0, all free.
bool ReadInstance(const std::string& dir, const std::string& name, Task& task) {
    std::ifstream bins(dir + "/2d/" + name + "_bins.csv");
    std::ifstream items(dir + "/2d/" + name + "_items.csv");
    if (!bins || !items) return false;
    std::string line;
    if (!std::getline(bins, line)) return false;
    const auto binColumns = Columns(line);
    if (!std::getline(bins, line)) return false;
    const auto bin = SplitLine(line, ',');
    task = MakeTask(Field(bin, binColumns, "WIDTH", 0) * 10,
                    Field(bin, binColumns, "HEIGHT", 0) * 10, 0);
    if (!std::getline(items, line)) return false;
    const auto itemColumns = Columns(line);
    while (std::getline(items, line)) {
        const auto f = SplitLine(line, ',');
        if (f.size() < 3) continue;
        AddPart(task, Field(f, itemColumns, "WIDTH", 0) * 10,
                Field(f, itemColumns, "HEIGHT", 0) * 10, Field(f, itemColumns, "COPIES", 1), 0);
    }
    return true;
}

// Calls `each` with every literature instance of the table: its fields and its prepared task.
template <typename Each>
void ForEachInstance(const std::string& dir, std::ifstream& table, Each each) {
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        const auto f = SplitLine(line, '\t');
        if (f.size() < 7) continue;
        Task raw;
        if (!ReadInstance(dir, f[0], raw)) continue;
        each(f, Prepared(raw));
    }
}

// CPU seconds of this process: on a shared machine closer to the work done than the wall clock.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// faithful and pagesBefore describe the plan as CalcPlan left it. improved, pagesAfter, digest,
// met and stageBound describe the same model after the improvement.
struct Improved {
    int faithful = 0;
    int improved = 0;
    int pagesBefore = 0;
    int pagesAfter = 0;
    double faithfulSeconds = 0;
    double improveSeconds = 0;
    std::uint32_t digest = 0;
    bool met = true;
    std::int64_t stageBound = 0;  // no plan of three-stage patterns takes fewer sheets
};

// Runs CalcPlan at level 5, then ImprovePanelPlan on the same model, which changes that model in
// place. That is why the sheets and pages before come from the returned summary, while every other
// figure is read from m afterwards. The CPU clock is read between the two calls so that each stage
// is timed separately.
Improved RunImproved(const LoadedTask& task, int threads, int effort) {
    CalcParams params;
    params.level = 5;
    params.threads = threads;
    PlanModel m;
    Improved out;
    const double start = CpuSeconds();
    mako68::CalcPlan(m, task, params);
    const double middle = CpuSeconds();
    mako68::PanelImproveControl control;
    control.effort = effort;
    const mako68::PanelImprovement r = mako68::ImprovePanelPlan(m, control);
    out.improveSeconds = CpuSeconds() - middle;
    out.faithfulSeconds = middle - start;
    out.faithful = r.sheetsBefore;
    out.improved = m.TotalSheets;
    out.pagesBefore = r.pagesBefore;
    out.pagesAfter = m.PageCount;
    out.digest = Digest(m);
    out.stageBound = mako68::ThreeStageBound(m);
    for (int j = 1; j <= m.PartKinds; ++j) {
        if (m.PartWork[j] < static_cast<float>(m.PartQty[j])) out.met = false;
    }
    return out;
}

// The number in the column `name` of a tab-separated table, by instance name.
std::map<std::string, int> ReadColumn(const std::string& path, std::size_t column) {
    std::map<std::string, int> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto f = SplitLine(line, '\t');
        if (f.size() > column && std::isdigit(static_cast<unsigned char>(f[column][0]))) {
            values[f[0]] = std::atoi(f[column].c_str());
        }
    }
    return values;
}

// The improvement stage beside the calculation at precision 5: workshop tasks and literature.
int RunImprove(const Options& opt, int threads) {
    std::printf("improvement effort %d, threads %d, CPU seconds\n\n", opt.improve, threads);
    std::printf("%-16s %5s %5s %8s %6s %6s %8s %6s %6s %8s\n", "task", "kinds", "kerf", "calc s",
                "sheets", "pages", "improve s", "sheets", "pages", "plan");
    // Prints no newline, so each caller can append its own bound columns to the same line.
    const auto row = [](const std::string& name, std::size_t kinds, int kerf, const Improved& r) {
        std::printf("%-16s %5zu %5d %8.3f %6d %6d %8.3f %6d %6d %08x%s", name.c_str(), kinds, kerf,
                    r.faithfulSeconds, r.faithful, r.pagesBefore, r.improveSeconds, r.improved,
                    r.pagesAfter, r.digest, r.met ? "" : " DEMAND NOT MET");
    };
    double gapBefore = 0;
    double gapAfter = 0;
    double gapStage = 0;
    double gapOverStage = 0;
    int workshop = 0;
    // Workshop tasks: 15..30 kinds, kerf 3..5, one kind in four grain-fixed.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // For example, seed 3 gives 21 % 16 = 5, so 20 kinds, and kerf 3 + 3 % 3 = 3. Across the
        // seeds this gives 15..30 kinds and a kerf of 3..5.
        const int kinds = 15 + static_cast<int>(seed * 7 % 16);
        const int kerf = 3 + static_cast<int>(seed % 3);
        const LoadedTask task = Prepared(SeededTask(seed * 101, kinds, kerf));
        const Improved r = RunImproved(task, threads, opt.improve);
        const long bound = AreaBound(task);
        row("workshop-" + std::to_string(seed), task.kinds.size(), kerf, r);
        std::printf("  bound %ld, three-stage %lld\n", bound, static_cast<long long>(r.stageBound));
        gapBefore += 100.0 * (r.faithful - bound) / bound;
        gapAfter += 100.0 * (r.improved - bound) / bound;
        gapStage += 100.0 * (static_cast<double>(r.stageBound) - bound) / bound;
        // This gap is measured against the three-stage bound rather than the area bound, so it
        // shows how far the improved plans sit above what three-stage patterns allow.
        gapOverStage += 100.0 * (r.improved - static_cast<double>(r.stageBound)) / r.stageBound;
        ++workshop;
    }
    // These are means over the workshop tasks; workshop counts the ten seeds.
    std::printf("workshop tasks: %.2f %% above the area bound before, %.2f %% after (mean)\n",
                gapBefore / workshop, gapAfter / workshop);
    std::printf(
        "  the three-stage bound is %.2f %% above the area bound; improved plans are %.2f %% above "
        "it\n\n",
        gapStage / workshop, gapOverStage / workshop);
    // The same seeds and kind counts as in Run, so these rows line up with the timing table.
    const std::uint32_t seeds[] = {1010, 3030, 6464};
    const int kindCounts[] = {10, 30, 64};
    for (int t = 0; t < 3; ++t) {
        const LoadedTask task = Prepared(SeededTask(seeds[t], kindCounts[t]));
        const Improved r = RunImproved(task, threads, opt.improve);
        row("seeded-" + std::to_string(seeds[t]), task.kinds.size(), 4, r);
        std::printf("  bound %ld, three-stage %lld\n", AreaBound(task),
                    static_cast<long long>(r.stageBound));
    }
    if (opt.seededOnly) return 0;

    std::ifstream table(opt.instances + "/2d-table.tsv");
    if (!table) {
        std::printf("\nno literature instances at %s\n", opt.instances.c_str());
        return 0;
    }
    // Column 1 of the peer table. A missing file gives an empty map, which prints "-" and adds 0
    // to the peer total.
    const auto peer = ReadColumn(opt.instances + "/2d-peer.tsv", 1);
    std::printf("\n%-16s %5s %5s %8s %6s %6s %8s %6s %6s %8s %6s %6s %6s %6s\n", "instance",
                "kinds", "kerf", "calc s", "sheets", "pages", "improve s", "sheets", "pages", "plan",
                "bound", "3stage", "best", "peer");
    // worse counts the instances where the improvement stage ended with more sheets than the
    // calculation gave.
    long totalBefore = 0, totalAfter = 0, totalBound = 0, totalPeer = 0, worse = 0;
    long long totalStage = 0;
    double slowest = 0;
    ForEachInstance(opt.instances, table, [&](const auto& f, const LoadedTask& task) {
        const Improved r = RunImproved(task, threads, opt.improve);
        const auto p = peer.find(f[0]);
        row(f[0], task.kinds.size(), 0, r);
        // f[6] is the table's best-known value and is printed as text, as it stands.
        std::printf(" %6ld %6lld %6s %6s\n", AreaBound(task),
                    static_cast<long long>(r.stageBound), f[6].c_str(),
                    p == peer.end() ? "-" : std::to_string(p->second).c_str());
        totalStage += r.stageBound;
        totalBefore += r.faithful;
        totalAfter += r.improved;
        totalBound += AreaBound(task);
        totalPeer += p == peer.end() ? 0 : p->second;
        worse += r.improved > r.faithful ? 1 : 0;
        slowest = std::max(slowest, r.improveSeconds);
    });
    std::printf(
        "total: %ld sheets calculated, %ld improved, area bound %ld, three-stage bound %lld, "
        "peer %ld; %ld instances worse; slowest improvement %.3f s\n",
        totalBefore, totalAfter, totalBound, totalStage, totalPeer, worse, slowest);
    return 0;
}

int Run(const Options& opt) {
    // An explicit positive thread count wins. Otherwise the hardware count is used, or 1 when the
    // hardware count is 0.
    const int threads = opt.threads > 0
                            ? opt.threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (opt.improve > 0) return RunImprove(opt, threads);
    std::printf("threads %d, median of %d runs\n\n", threads, opt.runs);
    std::printf("%-16s %5s %5s %4s %10s %6s %6s %8s\n", "task", "kinds", "level", "deep", "seconds",
                "sheets", "bound", "plan");
    const std::uint32_t seeds[] = {1010, 3030, 6464};
    const int kindCounts[] = {10, 30, 64};
    for (int t = 0; t < 3; ++t) {
        if (opt.onlyKinds != 0 && opt.onlyKinds != kindCounts[t]) continue;
        const LoadedTask task = Prepared(SeededTask(seeds[t], kindCounts[t]));
        // Each seeded task runs 6 combinations. With --quick only three remain: level 5 with and
        // without deep search, and level 10 with deep search.
        for (const int level : {0, 5, 10}) {
            for (const bool deep : {false, true}) {
                if (opt.quick && level != 5 && !(level == 10 && deep)) continue;
                CalcParams params;
                params.level = level;
                params.deepSearch = deep;
                params.threads = threads;
                const Timing tm = Time(task, params, opt.runs);
                std::printf("%-16s %5zu %5d %4s %10.4f %6d %6ld %08x %s\n",
                            ("seeded-" + std::to_string(seeds[t])).c_str(), task.kinds.size(),
                            level, deep ? "yes" : "no", tm.seconds, tm.sheets, AreaBound(task),
                            tm.digest, tm.met ? "" : "DEMAND NOT MET");
            }
        }
    }

    if (opt.seededOnly) return 0;
    std::ifstream table(opt.instances + "/2d-table.tsv");
    if (!table) {
        std::printf("\nno literature instances at %s\n", opt.instances.c_str());
        return 0;
    }
    std::printf("\n%-16s %5s %5s %4s %10s %6s %6s %8s %s\n", "instance", "kinds", "level", "deep",
                "seconds", "sheets", "bound", "plan", "best-known");
    // The literature instances use levels 5 and 10 without deep search, timed over half the runs
    // but at least one. For example, --runs 5 gives 2 runs, whose median is the slower one.
    ForEachInstance(opt.instances, table, [&](const auto& f, const LoadedTask& task) {
        for (const int level : {5, 10}) {
            if (opt.quick && level != 5) continue;
            CalcParams params;
            params.level = level;
            params.threads = threads;
            const Timing tm = Time(task, params, std::max(1, opt.runs / 2));
            std::printf("%-16s %5zu %5d %4s %10.4f %6d %6ld %08x %s%s\n", f[0].c_str(),
                        task.kinds.size(), level, "no", tm.seconds, tm.sheets, AreaBound(task),
                        tm.digest, f[6].c_str(), tm.met ? "" : "  DEMAND NOT MET");
        }
    });
    return 0;
}

}  // namespace

// Any unknown or incomplete option prints the usage and exits with 2. --runs is clamped to at
// least 1. --improve takes the next argument as its effort only when that argument reads as a
// positive number, so "--improve --quick" keeps the default effort and still reads --quick.
int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            opt.runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--threads" && i + 1 < argc) {
            opt.threads = std::atoi(argv[++i]);
        } else if (a == "--instances" && i + 1 < argc) {
            opt.instances = argv[++i];
        } else if (a == "--improve") {
            opt.improve = mako68::kDefaultImproveEffort;
            if (i + 1 < argc && std::atoi(argv[i + 1]) > 0) opt.improve = std::atoi(argv[++i]);
        } else if (a == "--quick") {
            opt.quick = true;
        } else if (a == "--kinds" && i + 1 < argc) {
            opt.onlyKinds = std::atoi(argv[++i]);
            opt.seededOnly = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_panel [--runs N] [--threads N] [--instances DIR] [--quick] "
                         "[--kinds 10|30|64] [--improve [EFFORT]]\n");
            return 2;
        }
    }
    return Run(opt);
}
