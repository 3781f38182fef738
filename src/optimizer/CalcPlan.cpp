/*
 * Drives one optimisation run over a PlanModel. Above level 0 it builds a greedy quick plan whose
 * pages seed the candidate pool, then searches pair and triple patterns, solves the pattern LP and
 * lays its solution out as pages. A final greedy loop tops up any unmet demand before the pages
 * are merged and assembled. Calculation holds the model and the control so that the greedy loop,
 * progress reports and abort checks share them.
 */
#include "optimizer/CalcPlan.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/NumberText.h"
#include "optimizer/CandidatePatterns.h"
#include "optimizer/CandidateSearch.h"
#include "optimizer/CandidateStore.h"
#include "optimizer/OffcutFilling.h"
#include "optimizer/PageBuilder.h"
#include "optimizer/PatternLp.h"
#include "optimizer/PlanRepair.h"

namespace mako68 {

namespace {

class Calculation {
public:
    Calculation(PlanModel& model, const CalcControl& control) : m_(model), control_(control) {}

    void Progress(float percent) const {
        if (control_.progress) control_.progress(percent);
    }
    bool Aborted() const {
        return control_.abort != nullptr && control_.abort->load(std::memory_order_relaxed);
    }

    // Greedy pages until the demand is met; false when stopped by the abort mark.
    bool GreedyLoop(bool checkAbort) {
        for (;;) {
            if (!GreedyPass()) return true;
            if (checkAbort && Aborted()) return false;
        }
    }

    void RestoreQuantities() {
        for (int j = 1; j <= m_.PartKinds; ++j) m_.PartQty[j] = m_.PartQtySaved[j];
    }

private:
    // One page of the greedy loop; false when the loop ends.
    bool GreedyPass() {
        UpdateRemaining(m_, m_.PageCount);
        if (!AnyRemaining(m_)) return false;
        int k = 0;
        // Picks the first kind, in RankArea order, that still has pieces remaining.
        for (int i = 1; i <= m_.PartKinds; ++i) {
            if (m_.PartRem[m_.RankArea[i]] != 0) {
                k = m_.RankArea[i];
                break;
            }
        }
        if (k == 0) return false;

        std::string code = BuildPage(m_, k);
        // Nothing placed leaves the state as it was: another pass would do the same forever.
        if (code.empty()) return false;
        if (m_.PageCount >= m_.MaxPages) return false;

        const int page = ++m_.PageCount;
        m_.PageSheets[page] = 1;
        for (int j = 1; j <= m_.PartKinds; ++j) {
            const double rem = m_.PartRem[j];
            const double work = m_.PartWork[j];
            // After BuildPage, PartWork holds what remains past this page, so rem - work is what
            // the page holds; e.g. 7 remaining and 3 left gives 4 pieces, and the remainder
            // becomes 3.
            m_.PagePieces[page][j] = static_cast<std::int32_t>(RoundHalfEven(rem - work));
            m_.PartRem[j] = static_cast<std::int32_t>(RoundHalfEven(work));
        }
        m_.PageWaste[page] = WasteOfPage(m_, page);
        m_.PageCode[page] = std::move(code);

        UpdateRemaining(m_, m_.PageCount - 1);
        if (!AnyRemaining(m_)) return false;
        std::int32_t sheets = std::numeric_limits<std::int32_t>::max();
        for (int j = 1; j <= m_.PartKinds; ++j) {
            if (m_.PagePieces[page][j] != 0) {
                // Integer division rounds down to the repeats every kind on the page allows; e.g.
                // 10 and 7 remaining at 3 and 2 per page give min(3, 3) = 3 sheets.
                sheets = std::min(sheets, m_.PartRem[j] / m_.PagePieces[page][j]);
            }
        }
        // A page of blocks without pieces would claim every sheet there is; one is enough.
        m_.PageSheets[page] = sheets == std::numeric_limits<std::int32_t>::max() ? 1 : sheets;

        UpdateRemaining(m_, m_.PageCount);
        if (!AnyRemaining(m_)) return false;
        FillOffcut(m_, m_.PageCount);
        return true;
    }

    PlanModel& m_;
    const CalcControl& control_;
};

}  // namespace

PlanList CalcPlan(PlanModel& m, const LoadedTask& task, const CalcParams& params,
                  const CalcControl& control) {
    // The slider has 11 positions; anything else would size the stores nonsensically.
    const int level = std::clamp(params.level, 0, 10);
    m.CalcLevel = CalcLevelOf(level);
    m.MaxPages = MaxPagesOf(level);
    ResetPlanArrays(m);
    m.PageCount = 0;
    // Returns before PlanValid is touched, with no kinds left in the model.
    if (task.kinds.empty()) {
        m.PartKinds = 0;
        return {};
    }

    Calculation calc(m, control);
    m.PlanValid = 0;
    calc.Progress(1.0f);
    PrepareOptimizerInput(
        m, task, params.scalingEnabled ? std::optional<int>(params.scalingValue) : std::nullopt);
    calc.Progress(2.0f);

    bool aborted = false;
    if (level == 0) {
        // Level 0 skips the pattern stages: quantities are restored and the greedy loop after the
        // branch builds the whole plan.
        calc.RestoreQuantities();
    } else {
        m.PageCount = 0;
        calc.GreedyLoop(false);

        // The quick plan's pages become fixed candidates behind the single-kind slots.
        const int moved = std::min(m.PageCount, m.MaxPages - 1 - m.PartKinds);
        for (int i = 1; i <= moved; ++i) PageToCandidate(m, i, m.PartKinds + i);
        for (int i = 1; i <= m.PageCount; ++i) {
            m.PagePieces[i] = {};
            m.PageWaste[i] = 0;
            m.PageCode[i].clear();
        }
        calc.Progress(3.0f);
        MakeSinglePatterns(m);
        // moved is negative when PartKinds reaches the page capacity, so it then counts as zero.
        m.CandFixed = std::max(moved, 0) + m.PartKinds;
        m.CandCount = m.CandFixed;
        m.PageCount = 0;

        const SearchControl search{control.progress, control.abort, params.deepSearch,
                                   params.threads};
        const float progress = SearchPairs(m, search);
        aborted = !SearchTriples(m, search, progress);

        if (!aborted) {
            calc.Progress(94.0f);
            aborted = calc.Aborted();
        }
        if (!aborted) {
            m.LpEps = 0.00001f;
            const PatternLpResult lp = SolvePatternLp(m);
            calc.Progress(95.0f);
            calc.Progress(96.0f);

            // The LP's pages replace all earlier pages, so the counts and sheets are cleared and
            // the saved quantities restored first.
            m.PageCount = 0;
            for (int p = 1; p <= m.MaxPages; ++p) m.PageSheets[p] = 0;
            calc.RestoreQuantities();
            if (m.LpFailed == 0) {
                PagesFromSolution(m, lp.LpTab);
                RemoveEmptyBlocks(m);
                DropWeakPages(m);
                AddSheets(m);
                aborted = calc.Aborted();
                const int pages = m.PageCount;
                // The bound is the page count taken before any filling.
                for (int i = 1; i <= pages && !aborted; ++i) {
                    UpdateRemaining(m, m.PageCount);
                    if (!AnyRemaining(m)) break;
                    FillOffcut(m, i);
                    aborted = calc.Aborted();
                }
            }
        }
    }

    if (!aborted) aborted = calc.Aborted();
    if (!aborted) {
        calc.Progress(97.0f);
        // This greedy loop covers whatever the LP pages or the level-0 path left unmet, and checks
        // for an abort after each page.
        aborted = !calc.GreedyLoop(true);
    }
    if (aborted) {
        m.PlanValid = 0;
        return {};
    }

    calc.Progress(98.0f);
    MergePages(m);
    if (level == 0) {
        // The reference-page window offers these as patterns.
        for (int i = 1; i <= m.PageCount; ++i) PageToCandidate(m, i, i);
        InvalidateCandidateIndex(m);
    }
    calc.Progress(99.0f);
    PlanList list = AssemblePlan(m);
    // -1 marks a completed plan; an abort that arrives during assembly still marks the plan
    // invalid, yet the list is returned.
    m.PlanValid = calc.Aborted() ? 0 : -1;
    return list;
}

}  // namespace mako68
