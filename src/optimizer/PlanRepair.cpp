/*
 * Turns the solved pattern LP into pages of the model, then edits that page list in place.
 * PagesFromSolution appends pages whose sheet counts are capped by demand. RemoveEmptyBlocks,
 * DropWeakPages and MergePages prune or fold those pages, and AddSheets tops them up against the
 * remaining demand. Each deletion goes through DeletePages, which keeps the 1-based page arrays
 * contiguous up to PageCount.
 */
#include "optimizer/PlanRepair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "optimizer/BlockCode.h"

namespace mako68 {

namespace {

// Deletes the pages for which drop(p) holds, moving later pages up in order.
template <typename Drop>
void DeletePages(PlanModel& m, Drop drop) {
    // Each surviving page is copied down to slot kept. Writes only reach slots below p, so drop(p)
    // still reads page p unchanged. Example: with four pages and drop(2), page 3 moves to 2, page
    // 4 moves to 3, slot 4 is cleared and PageCount becomes 3.
    int kept = 0;
    for (int p = 1; p <= m.PageCount; ++p) {
        if (drop(p)) continue;
        ++kept;
        if (kept != p) {
            m.PageSheets[kept] = m.PageSheets[p];
            m.PageWaste[kept] = m.PageWaste[p];
            m.PageCode[kept] = std::move(m.PageCode[p]);
            m.PagePieces[kept] = m.PagePieces[p];
        }
    }
    for (int p = kept + 1; p <= m.PageCount; ++p) {
        m.PageSheets[p] = 0;
        m.PageWaste[p] = 0;
        m.PageCode[p].clear();
        m.PagePieces[p] = {};
    }
    m.PageCount = kept;
}

}  // namespace

void PagesFromSolution(PlanModel& m, const LpTableau& t) {
    const int rhs = t.RhsColumn();
    KindArray produced{};
    for (int r = 1; r <= m.PartKinds; ++r) {
        // Column 1 holds the basis variable's number as a float. The negated comparisons below
        // also skip NaN.
        const float basis = t.At(r, 1);
        if (!(std::fabs(basis) > 0.0001f)) continue;
        const double value = std::floor(static_cast<double>(t.At(r, rhs)));
        if (!(value > 0.5)) continue;
        const int c = static_cast<int>(basis) - 1;
        if (c < 1 || c > m.CandCount) continue;  // an artificial: no pattern behind it
        if (m.PageCount >= m.MaxPages) break;

        // The largest count that keeps every kind of the pattern within its demand.
        std::int64_t sheets =
            value > 1e9 ? std::int64_t{1000000000} : static_cast<std::int64_t>(value);
        bool hasPieces = false;
        // Example: floor gives 7 sheets, and the pattern has 3 of kind 2 with PartQty 20 and 5
        // already produced. That leaves room 15, and 15 / 3 = 5 sheets.
        for (int j = 1; j <= m.PartKinds; ++j) {
            const std::int32_t pieces = m.CandPieces[c][j];
            if (pieces <= 0) continue;
            hasPieces = true;
            const std::int64_t room = static_cast<std::int64_t>(m.PartQty[j]) - produced[j];
            sheets = std::min(sheets, room / pieces);
        }
        // A pattern with no pieces, or one whose demand for some kind is already met, adds no
        // page.
        if (!hasPieces || sheets < 1) continue;

        const int page = ++m.PageCount;
        m.PageSheets[page] = static_cast<std::int32_t>(sheets);
        m.PagePieces[page] = m.CandPieces[c];
        m.PageCode[page] = m.CandCode[c];
        for (int j = 1; j <= m.PartKinds; ++j) {
            produced[j] += m.PagePieces[page][j] * static_cast<std::int32_t>(sheets);
        }
        // Waste is computed after the pieces and code are stored, because WasteOfPage receives
        // only the model and the page number.
        m.PageWaste[page] = WasteOfPage(m, page);
    }
}

void RemoveEmptyBlocks(PlanModel& m) {
    for (int p = 1; p <= m.PageCount; ++p) {
        const std::string& code = m.PageCode[p];
        std::string kept;
        kept.reserve(code.size());
        // A block with pieces is copied unchanged from offset b * kBlockCodeLength into a new
        // string. That string replaces the code only at the end, because code refers to it.
        for (int b = 0; b < BlockCount(code); ++b) {
            if (DecodeBlock(code, b).Pieces() != 0) {
                kept.append(code, static_cast<std::size_t>(b) * kBlockCodeLength, kBlockCodeLength);
            }
        }
        m.PageCode[p] = std::move(kept);
    }
    DeletePages(m, [&m](int p) { return m.PageCode[p].empty(); });
}

void DropWeakPages(PlanModel& m) {
    const float half = static_cast<float>(m.SheetArea) / 2.0f;
    DeletePages(m, [&m, half](int p) { return static_cast<float>(m.PageWaste[p]) > half; });
}

void AddSheets(PlanModel& m) {
    for (int i = 1; i <= m.PageCount; ++i) {
        // Remaining demand is recomputed before each page, so a sheet just added to an earlier
        // page counts against later ones. Each page gains at most one sheet per call.
        UpdateRemaining(m, m.PageCount);
        if (!AnyRemaining(m)) return;
        bool fits = true;
        for (int j = 1; j <= m.PartKinds; ++j) {
            if (m.PartRem[j] < m.PagePieces[i][j]) {
                fits = false;
                break;
            }
        }
        if (fits && m.PageWaste[i] < m.SheetArea) m.PageSheets[i] += 1;
    }
}

void MergePages(PlanModel& m) {
    bool merged = false;
    // For each pair i < j with equal pieces in every kind, j's sheets move to i. If pages 1, 2 and
    // 3 are equal, page 1 takes both, and the emptied pages are later compared with 0 sheets to
    // add.
    for (int i = 1; i <= m.PageCount - 1; ++i) {
        for (int j = i + 1; j <= m.PageCount; ++j) {
            bool same = true;
            for (int k = 1; k <= m.PartKinds; ++k) {
                if (m.PagePieces[i][k] != m.PagePieces[j][k]) {
                    same = false;
                    break;
                }
            }
            if (!same) continue;
            m.PageSheets[i] += m.PageSheets[j];
            m.PageSheets[j] = 0;
            merged = true;
        }
    }
    if (merged) DeletePages(m, [&m](int p) { return m.PageSheets[p] == 0; });
    RemoveEmptyBlocks(m);
}

}  // namespace mako68
