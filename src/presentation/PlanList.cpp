/*
 * Builds and fills the plan list grid through PlanListGrid's interface, where row 0 is the heading
 * row and sizes are in twips. InitPlanList sizes and labels an empty grid. ClearPlanList reuses
 * InitPlanList and then blanks the data area. FillPlanList puts an assembled plan in the rows,
 * widens any column its texts need and scrolls to the first data row.
 */
#include "presentation/PlanList.h"

#include <algorithm>

#include "presentation/DrawingHelpers.h"

namespace mako68 {

void InitPlanList(PlanListGrid& gf, int partKinds, int maxPages) {
    // With zero part kinds the grid still gets one piece column, so it never has only the fixed
    // columns.
    const int kinds = partKinds == 0 ? 1 : partKinds;
    // For example, 5 kinds and 20 pages give 5 + 20 + 10 = 35 rows, the heading row included.
    gf.setRows(kinds + maxPages + 10);
    gf.setCols(kinds + kPlanListFixedCols);
    gf.setFixedCols(kPlanListFixedCols);
    gf.setColWidthTwips(0, 540);
    gf.setColWidthTwips(1, 580);
    gf.setColWidthTwips(2, 640);
    for (int c = kPlanListFixedCols; c < gf.cols(); ++c) gf.setColWidthTwips(c, 520);
    gf.setRowHeightTwips(270);
    for (int r = 1; r < gf.rows(); ++r)
        gf.setText(r, 0, QStringLiteral("   ") + QString::number(r));
    gf.setText(0, 0, QStringLiteral(" 序号"));
    gf.setText(0, 1, QStringLiteral(" 用料"));
    gf.setText(0, 2, QStringLiteral("利用率"));
    for (int c = kPlanListFixedCols; c < gf.cols(); ++c) {
        // Piece headings count from 1: column 3 shows c - 2 = 1, passed through PadLeft(2, …) and
        // followed by " P".
        gf.setText(0, c, PadLeft(2, QString::number(c - 2)) + QStringLiteral(" P"));
    }
    gf.setTopRow(1);
}

void ClearPlanList(PlanListGrid& gf, int partKinds, int maxPages) {
    InitPlanList(gf, partKinds, maxPages);
    // Blanking starts at (1, 1), so the headings and the row numbers in column 0 stay.
    gf.clearCells(1, 1);
}

void FillPlanList(PlanListGrid& gf, const PlanList& list) {
    // Only the row count is reset; the columns stay as InitPlanList set them, and setText ignores
    // any piece beyond the last column.
    gf.setRows(static_cast<int>(list.rows.size()) + 1);
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const PlanListRow& row = list.rows[i];
        const int r = static_cast<int>(i) + 1;
        gf.setText(r, 0, QString::fromStdString(row.label));
        gf.setText(r, 1, QString::fromStdString(row.sheets));
        gf.setText(r, 2, QString::fromStdString(row.util));
        for (std::size_t j = 0; j < row.pieces.size(); ++j) {
            gf.setText(r, static_cast<int>(j) + kPlanListFixedCols,
                       QString::fromStdString(row.pieces[j]));
        }
    }
    gf.growColumnsToText();
    gf.setTopRow(1);
}

}  // namespace mako68
