#include "optimizer/PlanImprovement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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
    CoverLimits limits;
    limits.spent = [&] {
        if (control.progress) {
            const auto work = std::min(patterns.Work(), budget);
            control.progress(100.0f * static_cast<float>(work) / static_cast<float>(budget));
        }
        return patterns.Work() >= budget || aborted();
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

    // Pages in the order first used; a pattern used in several rounds is one page.
    std::vector<int> order;
    std::map<int, std::int64_t> sheets;
    for (const CoverUse& use : cover.uses) {
        if (sheets.find(use.column) == sheets.end()) order.push_back(use.column);
        sheets[use.column] += use.copies;
    }
    const auto pages = static_cast<int>(order.size());
    const bool fewerSheets = cover.pieces < m.TotalSheets;
    const bool fewerPages = cover.pieces == m.TotalSheets && pages < m.PageCount;
    if (!(fewerSheets || fewerPages) || pages > m.MaxPages) return out;

    for (int p = 1; p <= m.PageCount; ++p) {
        m.PageCode[p].clear();
        m.PagePieces[p] = {};
        m.PageSheets[p] = 0;
    }
    m.PageCount = pages;
    for (int p = 1; p <= pages; ++p) {
        const CoverColumn& counts = cover.columns[order[p - 1]];
        std::string code;
        for (const Block& b : layouts.at(counts)) AppendBlockCode(code, b);
        m.PageCode[p] = std::move(code);
        m.PageSheets[p] = static_cast<std::int32_t>(sheets[order[p - 1]]);
        for (int j = 1; j <= kinds; ++j) m.PagePieces[p][j] = counts[j - 1];
        m.PageWaste[p] = WasteOfPage(m, p);
    }
    out.list = AssemblePlan(m);
    out.improved = true;
    out.sheetsAfter = m.TotalSheets;
    out.pagesAfter = m.PageCount;
    return out;
}

}  // namespace mako68
