/*
 * Finishes a calculated plan for display. Page wastes are recomputed from the pieces, and pages
 * are sorted by waste with a selection sort that moves a page's four arrays together. One pass
 * then builds the page rows and sums produced pieces and used area into floats. The summary rows
 * and the overall utilisation are read from those sums, so the model's derived fields and the
 * returned list come from the same figures.
 */
#include "optimizer/PlanAssembly.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/NumberText.h"

namespace mako68 {

namespace {

// Text already at or over width is returned unchanged, so wide numbers push the grid cell wider
// rather than being cut.
std::string PadLeft(std::size_t width, std::string text) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Cell(double value) {
    return PadLeft(4, FormatFixed(value, 0));
}

// PageUtilText is not swapped here; it is filled only after the sort.
void SwapPages(PlanModel& m, int a, int b) {
    std::swap(m.PageWaste[a], m.PageWaste[b]);
    std::swap(m.PageCode[a], m.PageCode[b]);
    std::swap(m.PageSheets[a], m.PageSheets[b]);
    std::swap(m.PagePieces[a], m.PagePieces[b]);
}

}  // namespace

PlanList AssemblePlan(PlanModel& m) {
    const int pages = m.PageCount;
    const int kinds = m.PartKinds;

    // Used area accumulated in single precision, each sum formed wide and then stored.
    for (int p = 1; p <= pages; ++p) {
        float used = 0.0f;
        for (int j = 1; j <= kinds; ++j) {
            const double term = static_cast<double>(m.PagePieces[p][j]) * m.PartArea[j];
            // The running sum is narrowed to float after every kind, so the waste differs from
            // WasteOfPage's all-double sum in the low bits.
            used = static_cast<float>(static_cast<double>(used) + term);
        }
        m.PageWaste[p] = static_cast<double>(m.SheetArea) - used;
    }

    for (int i = 1; i <= pages - 1; ++i) {
        int best = i;
        for (int k = i + 1; k <= pages; ++k) {
            // Strict less-than keeps the earlier of equal wastes in front and leaves the most
            // wasteful page last.
            if (m.PageWaste[k] < m.PageWaste[best]) best = k;
        }
        if (best != i) SwapPages(m, i, best);
    }

    PlanList list;
    // Rows are laid out as the pages, then the total, demand and difference rows.
    list.rows.resize(static_cast<std::size_t>(pages) + 3);
    m.TotalSheets = 0;
    float usedTotal = 0.0f;
    for (int j = 0; j <= kMaxKinds; ++j) m.PartWork[j] = 0.0f;
    m.PageUtilText.assign(static_cast<std::size_t>(pages) + 1, std::string());

    // Used area is read back from the sorted PageWaste and narrowed to float.
    auto usedOf = [&m](int p) { return static_cast<float>(m.SheetArea - m.PageWaste[p]); };
    for (int p = 1; p <= pages; ++p) {
        PlanListRow& row = list.rows[p - 1];
        row.sheets = Cell(m.PageSheets[p]);
        row.pieces.resize(kinds);
        for (int j = 1; j <= kinds; ++j) {
            const std::int32_t pieces = m.PagePieces[p][j];
            if (pieces != 0) {
                row.pieces[j - 1] = Cell(pieces);
                const double produced = static_cast<double>(pieces) * m.PageSheets[p];
                m.PartWork[j] = static_cast<float>(static_cast<double>(m.PartWork[j]) + produced);
            }
        }
        m.TotalSheets += m.PageSheets[p];
        const float used = usedOf(p);
        usedTotal = static_cast<float>(static_cast<double>(usedTotal) +
                                       static_cast<double>(used) * m.PageSheets[p]);
        row.label = "  " + std::to_string(p);
        row.util = FormatPercent(static_cast<double>(used) / m.SheetArea, 1);
        m.PageUtilText[p] = row.util;
    }

    PlanListRow& total = list.rows[pages];
    total.label = " 合计";
    total.sheets = Cell(m.TotalSheets);
    PlanListRow& demand = list.rows[pages + 1];
    demand.label = " 需求";
    PlanListRow& difference = list.rows[pages + 2];
    std::int64_t sumDifference = 0;
    for (int j = 1; j <= kinds; ++j) {
        total.pieces.push_back(Cell(m.PartWork[j]));
        demand.pieces.push_back(Cell(m.PartQty[j]));
        // The label uses the sum of rounded differences, so a surplus in one kind can cancel a
        // shortage in another and leave the label blank while cells still show values.
        sumDifference += RoundHalfEven(m.PartWork[j]) - m.PartQty[j];
        const std::int64_t d = RoundHalfEven(static_cast<double>(m.PartWork[j]) - m.PartQty[j]);
        difference.pieces.push_back(d != 0 ? Cell(static_cast<double>(d)) : " ");
    }
    difference.label = sumDifference != 0 ? " 差额" : " ";

    // The last page, the most wasteful, is regarded as usable offcut and left out.
    const int last = pages;
    // Both guards keep an empty plan from reading page slot 0.
    const std::int32_t lastSheets = pages > 0 ? m.PageSheets[last] : 0;
    const double lastUsed = pages > 0 ? usedOf(last) : 0.0;
    const double usedRest = static_cast<double>(usedTotal) - lastSheets * lastUsed;
    const double sheetsRest = static_cast<double>(m.TotalSheets - lastSheets) * m.SheetArea;
    const double sheetsAll = static_cast<double>(m.TotalSheets) * m.SheetArea;
    std::optional<double> ratio;
    // With SheetArea 100, page 1 at 10 sheets using 90 each and page 2 at 2 sheets using 50,
    // usedRest is 1000 - 100 = 900 and sheetsRest is 1000, so the ratio is 0.9.
    if (pages > 1 && m.TotalSheets != 0 && sheetsRest != 0) {
        ratio = usedRest / sheetsRest;
    } else if (sheetsAll > 0) {
        // A plan of one page has nothing to leave out: its figure is the use of all its sheets,
        // never the figures of the plan before it.
        ratio = static_cast<double>(usedTotal) / sheetsAll;
    }
    if (ratio) {
        list.overallShown = true;
        list.overallText = FormatPercent(*ratio, 2);
        list.totalSheetsText = std::to_string(m.TotalSheets);
        // OverallUtil comes from the two-place text of the ratio, not from the raw double.
        m.OverallUtil = static_cast<float>(ParseLeadingNumber(FormatFixed(*ratio, 2)));
    } else {
        list.overallText = " ";
        m.OverallUtil = 0.0f;
    }
    return list;
}

}  // namespace mako68
