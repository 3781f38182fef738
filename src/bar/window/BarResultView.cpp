/*
 * Shows a result grid of text cells in a QTableWidget whose headers carry the grid's row 0 and
 * column 0. Fill stores the cells and the layout, which ScrollToFirstVisibleColumn and ColumnTwips
 * read later, so Fill must run before them.
 */
#include "bar/window/BarResultView.h"

#include <QHeaderView>
#include <QScrollBar>

namespace mako68 {

namespace {
constexpr int kRowPixels = 255 / kTwipsPerPixel;
}

BarResultView::BarResultView(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("GrAns"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);  // the frame `PAns` borders it
    setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; gridline-color: #9aa; }"
        "QHeaderView::section { background: #e4f0f0; border: 0; border-right: 1px solid #9aa;"
        " border-bottom: 1px solid #9aa; padding: 0; }"));
}

void BarResultView::Fill(const std::vector<std::vector<QString>>& cells,
                         const ResultGridLayout& layout) {
    cells_ = cells;
    layout_ = layout;
    clear();
    const int rows = static_cast<int>(cells.size());
    // Every row is taken to have as many cells as row 0. Example: 5 rows of 4 cells give a 4 by 3
    // table, and an empty grid gives 0 by 0.
    const int columns = rows > 0 ? static_cast<int>(cells[0].size()) : 0;
    setRowCount(std::max(0, rows - 1));
    setColumnCount(std::max(0, columns - 1));
    for (int c = 1; c < columns; ++c) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(cells[0][c]));
        setColumnWidth(c - 1, layout.columnWidth / kTwipsPerPixel);
    }
    for (int r = 1; r < rows; ++r) {
        auto* heading = new QTableWidgetItem(cells[r][0]);
        heading->setTextAlignment(Qt::AlignCenter);
        setVerticalHeaderItem(r - 1, heading);
        setRowHeight(r - 1, kRowPixels);
        for (int c = 1; c < columns; ++c) {
            auto* item = new QTableWidgetItem(cells[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r - 1, c - 1, item);
        }
    }
    horizontalHeader()->setFixedHeight(kRowPixels);
    verticalHeader()->setFixedWidth(layout.firstColumnWidth / kTwipsPerPixel);
    // The whole widget takes the layout's size, converted from twips.
    resize(layout.size.width / kTwipsPerPixel, layout.size.height / kTwipsPerPixel);
}

void BarResultView::ScrollToFirstVisibleColumn() {
    updateGeometries();  // the scroll range follows the new columns only once laid out
    // ScrollPerItem makes the scroll value a count of table columns. The layout counts grid
    // columns with the heading as column 0, hence the minus 1. Example: a first visible column of
    // 3 gives value 2, which is table column 2 and grid column 3.
    horizontalScrollBar()->setValue(layout_.firstVisibleColumn - 1);
}

std::vector<int> BarResultView::ColumnTwips() const {
    // Before any Fill there are no widths. Column 0 gets the heading width and every other column
    // the layout's single column width.
    if (cells_.empty()) return {};
    std::vector<int> widths(cells_[0].size(), layout_.columnWidth);
    widths[0] = layout_.firstColumnWidth;
    return widths;
}

}  // namespace mako68
