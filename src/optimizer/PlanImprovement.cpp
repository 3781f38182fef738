#include "optimizer/PlanImprovement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "core/CoverLp.h"
#include "core/CoverSearch.h"
#include "optimizer/GuillotinePatterns.h"

namespace mako68 {

namespace {

// Sheets no plan can go below: the kerf-inflated part area over the sheet area.
std::int64_t AreaBound(const PlanModel& m) {
    double area = 0;
    for (int j = 1; j <= m.PartKinds; ++j)
        area += static_cast<double>(m.PartArea[j]) * m.PartQty[j];
    return static_cast<std::int64_t>(std::ceil(area / m.SheetArea - 1e-9));
}

// Patterns with their sheet counts, in the order used.
using PatternUses = std::vector<std::pair<CoverColumn, std::int64_t>>;

// The pages of a plan: a pattern used several times is one page, at its first place.
PatternUses Pages(const PatternUses& uses) {
    PatternUses pages;
    std::map<CoverColumn, std::size_t> pageOf;
    for (const auto& [counts, copies] : uses) {
        const auto [it, added] = pageOf.emplace(counts, pages.size());
        if (added) pages.emplace_back(counts, 0);
        pages[it->second].second += copies;
    }
    return pages;
}

struct SheetRun {
    PatternUses uses;
    std::int64_t sheets = 0;
};

// Whole sheets, one pattern after another, each the best for the prices of what is still
// missing; between runs a kind's price moves towards the sheet area its pieces took up in the
// patterns that cut them, so kinds that leave waste around them are placed earlier next time.
// Keeps the first run of at most `beat` sheets and every later one as good; stops at `stopAt`.
SheetRun ValueCorrection(const PlanModel& m, GuillotinePatterns& patterns,
                         const std::vector<std::int32_t>& demand, std::int64_t budget,
                         std::int64_t beat, std::int64_t stopAt, const std::function<bool()>& stop,
                         const std::function<void(const GuillotinePattern&)>& keep) {
    const int kinds = static_cast<int>(demand.size());
    std::vector<double> area(kinds);
    for (int k = 0; k < kinds; ++k) area[k] = static_cast<double>(m.PartArea[k + 1]) / m.SheetArea;
    std::vector<double> prices = area;
    SheetRun best;
    const std::int64_t start = patterns.Work();
    std::uint32_t noise = 0x9e3779b9u;
    for (int run = 0; run < 200; ++run) {
        if (patterns.Work() - start >= budget || stop()) break;
        std::vector<std::int32_t> missing = demand;
        SheetRun now;
        std::vector<double> taken(kinds, 0.0);
        std::vector<double> pieces(kinds, 0.0);
        bool failed = false;
        while (std::any_of(missing.begin(), missing.end(), [](std::int32_t x) { return x > 0; })) {
            // A run that cannot beat the best any more, or outlasts the effort, is given up.
            if (now.sheets >= beat || patterns.Work() - start >= budget || stop()) {
                failed = true;
                break;
            }
            const GuillotinePattern* pick = nullptr;
            const std::vector<GuillotinePattern> found = patterns.Best(prices, missing);
            for (const GuillotinePattern& p : found) {
                if (pick == nullptr || p.value > pick->value) pick = &p;
            }
            if (pick == nullptr) {
                failed = true;
                break;
            }
            keep(*pick);
            std::int64_t copies = std::numeric_limits<std::int64_t>::max();
            double used = 0;
            for (int k = 0; k < kinds; ++k) {
                if (pick->counts[k] == 0) continue;
                copies = std::min<std::int64_t>(copies, missing[k] / pick->counts[k]);
                used += area[k] * pick->counts[k];
            }
            copies = std::max<std::int64_t>(copies, 1);
            for (int k = 0; k < kinds; ++k) {
                if (pick->counts[k] == 0) continue;
                const std::int64_t n = std::min<std::int64_t>(missing[k], pick->counts[k] * copies);
                missing[k] -= static_cast<std::int32_t>(n);
                taken[k] += static_cast<double>(n) * area[k] / std::max(used, 1e-9);
                pieces[k] += static_cast<double>(n);
            }
            now.uses.emplace_back(pick->counts, copies);
            now.sheets += copies;
        }
        if (!failed) {
            beat = now.sheets;
            best = std::move(now);
            if (best.sheets <= stopAt) break;
        }
        // Prices move halfway to what the pieces cost in this run, shaken a little so that
        // equal runs do not repeat.
        for (int k = 0; k < kinds; ++k) {
            if (pieces[k] <= 0) continue;
            noise = noise * 1664525u + 1013904223u;
            const double shake = 1.0 + 0.1 * (static_cast<double>(noise >> 8) / 16777216.0 - 0.5);
            prices[k] = (0.5 * prices[k] + 0.5 * taken[k] / pieces[k]) * shake;
        }
    }
    return best;
}

}  // namespace

std::string PanelImprovementText(const PanelImprovement& r) {
    if (r.aborted) return "优化改进已中止，保留原方案";
    if (!r.improved) return "优化改进：未找到更省料的方案，保留原方案";
    const std::string pages =
        r.pagesAfter < r.pagesBefore
            ? "，少 " + std::to_string(r.pagesBefore - r.pagesAfter) + " 种裁法"
            : std::string();
    if (r.sheetsAfter < r.sheetsBefore) {
        return "优化改进：少用 " + std::to_string(r.sheetsBefore - r.sheetsAfter) + " 张板材（" +
               std::to_string(r.sheetsBefore) + " → " + std::to_string(r.sheetsAfter) + "）" +
               pages;
    }
    return "优化改进：板材数不变" + pages;
}

PlanList CalcPlanImproved(PlanModel& m, const LoadedTask& task, const CalcParams& params,
                          const CalcControl& control) {
    if (params.improveEffort <= 0) return CalcPlan(m, task, params, control);
    CalcControl first = control;
    if (control.progress) first.progress = [&control](float p) { control.progress(p / 2); };
    PlanList list = CalcPlan(m, task, params, first);
    if (m.PlanValid != -1) return list;

    PanelImproveControl improve;
    improve.effort = params.improveEffort;
    improve.abort = control.abort;
    if (control.progress) {
        improve.progress = [&control](float p) { control.progress(50.0f + p * 0.49f); };
    }
    const PanelImprovement result = ImprovePanelPlan(m, improve);
    if (result.improved) list = result.list;
    list.improvementText = PanelImprovementText(result);
    list.improvementStopped = result.aborted;
    return list;
}

PanelImprovement ImprovePanelPlan(PlanModel& m, const PanelImproveControl& control) {
    PanelImprovement out;
    out.sheetsBefore = out.sheetsAfter = m.TotalSheets;
    out.pagesBefore = out.pagesAfter = m.PageCount;
    if (m.PlanValid != -1 || m.PageCount == 0 || m.PartKinds == 0 || m.SheetArea <= 0) return out;
    // At the area bound only fewer pages could be won; that is not worth the effort.
    if (m.TotalSheets <= AreaBound(m)) return out;

    const int kinds = m.PartKinds;
    std::vector<std::int32_t> demand(kinds);
    for (int j = 1; j <= kinds; ++j) demand[j - 1] = m.PartQty[j];

    GuillotinePatterns patterns(m);
    std::map<CoverColumn, std::vector<Block>> layouts;
    const auto keep = [&layouts](const GuillotinePattern& p) {
        layouts.emplace(p.counts, p.blocks);
        return p.counts;
    };
    // Every kind needs a pattern of its own to start from.
    std::vector<CoverColumn> singles;
    for (int k = 0; k < kinds; ++k) {
        std::vector<double> prices(kinds, 0.0);
        std::vector<std::int32_t> bounds(kinds, 0);
        prices[k] = 1.0;
        bounds[k] = demand[k];
        const std::vector<GuillotinePattern> best = patterns.Best(prices, bounds);
        const GuillotinePattern* most = nullptr;
        for (const GuillotinePattern& p : best) {
            if (most == nullptr || p.counts[k] > most->counts[k]) most = &p;
        }
        if (most == nullptr) return out;  // a part that fits no pattern: leave the plan be
        singles.push_back(keep(*most));
    }

    const std::int64_t budget =
        std::int64_t{std::clamp(control.effort, 1, 100)} * kPanelWorkPerEffort;
    const auto aborted = [&control] {
        return control.abort != nullptr && control.abort->load(std::memory_order_relaxed);
    };
    const auto report = [&] {
        if (control.progress) {
            const auto work = std::min(patterns.Work(), budget);
            control.progress(100.0f * static_cast<float>(work) / static_cast<float>(budget));
        }
    };
    // The programme may take most of the effort; what it leaves goes to whole-sheet runs.
    CoverLimits limits;
    limits.spent = [&] {
        report();
        return patterns.Work() >= budget / 10 * 7 || aborted();
    };
    const CoverResult cover = SolveCover(
        demand,
        [&singles, &patterns, &keep](int k, std::int32_t bound) {
            if (bound >= singles[k][k]) return singles[k];
            std::vector<double> prices(singles.size(), 0.0);
            std::vector<std::int32_t> bounds(singles.size(), 0);
            prices[k] = 1.0;
            bounds[k] = bound;
            for (const GuillotinePattern& p : patterns.Best(prices, bounds)) {
                if (p.counts[k] >= bound) return keep(p);
            }
            return singles[k];
        },
        [&patterns, &keep](const std::vector<double>& prices,
                           const std::vector<std::int32_t>& bounds) {
            std::vector<CoverColumn> columns;
            for (const GuillotinePattern& p : patterns.Best(prices, bounds))
                columns.push_back(keep(p));
            return columns;
        },
        limits);
    if (aborted()) {
        out.aborted = true;
        return out;
    }

    PatternUses uses;
    for (const CoverUse& use : cover.uses) uses.emplace_back(cover.columns[use.column], use.copies);
    std::int64_t total = cover.pieces;
    // Once the whole sheets reach the programme's optimum rounded up there is little to win.
    const bool gap = !cover.rootPricedOut ||
                     static_cast<double>(total) > std::ceil(cover.rootBound - 1e-6);
    if (gap && !aborted()) {
        SheetRun run = ValueCorrection(
            m, patterns, demand, budget - std::min(budget, patterns.Work()),
            std::min<std::int64_t>(total, m.TotalSheets + 1), AreaBound(m),
            [&] {
                report();
                return aborted();
            },
            [&keep](const GuillotinePattern& p) { keep(p); });
        if (run.sheets > 0 && run.sheets < total) {
            uses = std::move(run.uses);
            total = run.sheets;
        }
    }
    if (aborted()) {
        out.aborted = true;
        return out;
    }
    const PatternUses chosen = Pages(uses);
    const auto pages = static_cast<int>(chosen.size());
    const bool fewerSheets = total < m.TotalSheets;
    const bool fewerPages = total == m.TotalSheets && pages < m.PageCount;
    if (!(fewerSheets || fewerPages) || pages > m.MaxPages) return out;

    for (int p = 1; p <= m.PageCount; ++p) {
        m.PageCode[p].clear();
        m.PagePieces[p] = {};
        m.PageSheets[p] = 0;
    }
    m.PageCount = pages;
    for (int p = 1; p <= pages; ++p) {
        const CoverColumn& counts = chosen[p - 1].first;
        std::string code;
        for (const Block& b : layouts.at(counts)) AppendBlockCode(code, b);
        m.PageCode[p] = std::move(code);
        m.PageSheets[p] = static_cast<std::int32_t>(chosen[p - 1].second);
        for (int j = 1; j <= kinds; ++j) m.PagePieces[p][j] = counts[j - 1];
        m.PageWaste[p] = WasteOfPage(m, p);
    }
    out.list = AssemblePlan(m);
    out.improved = true;
    out.sheetsAfter = m.TotalSheets;
    out.pagesAfter = m.PageCount;
    return out;
}

std::int64_t ThreeStageBound(const PlanModel& m, std::int64_t maxWork) {
    const std::int64_t area = AreaBound(m);
    const int kinds = m.PartKinds;
    if (kinds == 0 || m.SheetArea <= 0) return area;
    GuillotinePatterns patterns(m);
    // Bounds no pattern can reach make the pricing the exact unbounded knapsack.
    const std::vector<std::int32_t> open(kinds, std::numeric_limits<std::int32_t>::max() / 4);
    std::vector<double> demand(kinds);
    std::vector<std::vector<double>> start;
    for (int k = 0; k < kinds; ++k) {
        demand[k] = m.PartQty[k + 1];
        std::vector<double> prices(kinds, 0.0);
        prices[k] = 1.0;
        std::int32_t most = 0;
        for (const GuillotinePattern& p : patterns.Best(prices, open))
            most = std::max(most, p.counts[k]);
        if (most == 0) return area;  // a part no sheet holds
        std::vector<double> column(kinds, 0.0);
        column[k] = most;
        start.push_back(std::move(column));
    }
    CoverLp lp(demand, start);
    double bound = 0;
    for (int round = 0; round < 1000 && patterns.Work() < maxWork; ++round) {
        lp.Solve();
        std::vector<double> prices(kinds);
        double dual = 0;
        for (int k = 0; k < kinds; ++k) {
            prices[k] = std::max(0.0, lp.Duals()[k]);
            dual += prices[k] * demand[k];
        }
        double most = 0;
        const std::vector<GuillotinePattern> found = patterns.Best(prices, open);
        for (const GuillotinePattern& p : found) most = std::max(most, p.value);
        // The prices scaled down to what the best pattern is worth are feasible for the dual.
        bound = std::max(bound, dual / std::max(most, 1.0));
        bool added = false;
        for (const GuillotinePattern& p : found) {
            if (p.value <= 1.0 + 1e-9) continue;
            lp.AddColumn(std::vector<double>(p.counts.begin(), p.counts.end()));
            added = true;
        }
        if (!added) break;
    }
    return std::max(area, static_cast<std::int64_t>(std::ceil(bound - 1e-6)));
}

}  // namespace mako68
