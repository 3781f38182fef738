/*
 * Builds the product window's display grids and the column layout of its part grids. A ListGrid is
 * a read-only table with single-row selection whose row 0 holds heading items in the button
 * colour. EnsureRows adds and numbers rows, SetCells creates cells when first written, and every
 * cell click, the heading row included, is passed on as RowClicked(row). ApplyProductColumnLayout
 * sets widths on a PartsGrid and headings and alignment on its model.
 */
#include "products/ProductGrids.h"

#include <QHeaderView>
#include <array>

#include "taskdata/editor/PartsGrid.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {

namespace {

constexpr int kRowHeight = 18;  // 270 twips

}  // namespace

QString RowNumberText(int number) {
    // 3 gives " 3", -1 gives "-1": only non-negative numbers get the leading blank.
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

ListGrid::ListGrid(const QString& objectName, const std::vector<int>& widths,
                   const QStringList& headings, int rows, QWidget* parent)
    : QTableWidget(0, static_cast<int>(widths.size()), parent) {
    setObjectName(objectName);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setFocusPolicy(Qt::ClickFocus);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) setColumnWidth(c, widths[c]);
    // Rows are made before the heading loop, and EnsureRows never numbers row 0, so row 0's items
    // come only from the loop below.
    EnsureRows(rows);
    const QColor fixed = palette().color(QPalette::Button);
    for (int c = 0; c < columnCount(); ++c) {
        auto* heading = new QTableWidgetItem(headings.value(c));
        heading->setBackground(fixed);
        heading->setFlags(Qt::ItemIsEnabled);
        setItem(0, c, heading);
    }
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit RowClicked(row); });
}

void ListGrid::EnsureRows(int rows) {
    const int before = rowCount();
    if (rows <= before) return;
    setRowCount(rows);
    // Starting at max(1, before) keeps the heading row and rows already there untouched; growing
    // from 0 to 12 rows numbers rows 1..9 and leaves 10 and 11 blank in column 0.
    for (int r = std::max(1, before); r < rows && r < 10; ++r) {
        SetCells(r, {RowNumberText(r)});
    }
}

void ListGrid::SetCells(int row, const QStringList& cells) {
    for (int c = 0; c < cells.size() && c < columnCount(); ++c) {
        QTableWidgetItem* cell = item(row, c);
        // Cells are created on first write; column 0 gets the button colour so the number column
        // matches the headings.
        if (!cell) {
            cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) cell->setBackground(palette().color(QPalette::Button));
            setItem(row, c, cell);
        }
        cell->setText(cells[c]);
    }
}

QString ListGrid::Cell(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void ApplyProductColumnLayout(PartsGrid& grid, PartsTableModel& model, int materialIndent) {
    static constexpr std::array<double, kProductColumns> kWidths{0.08, 0.1, 0.1,  0.09,
                                                                 0.09, 0.3, 0.09, 0.16};
    // For a grid 1000 pixels wide, w is 910 and the sixth column (0.3) gets 273 pixels.
    const double w = 0.91 * grid.width();
    for (int c = 0; c < kProductColumns; ++c) {
        grid.setColumnWidth(c, static_cast<int>(kWidths[c] * w));
        // The field name is trimmed before the blanks are added, so calling this again on the same
        // model does not pile up indentation.
        const QString field = model.FieldName(c).trimmed();
        if (IsTextColumn(c)) {
            // The window passes 4 for Gr and 3 for GxL; the name column gets four blanks either
            // way.
            const int indent = c == kColName ? 4 : materialIndent;
            model.SetHeading(c, QString(indent, u' ') + field);
            model.SetColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            model.SetHeading(c, QLatin1Char(' ') + field);
            model.SetColumnAlignment(c, Qt::AlignCenter);
        }
    }
}

}  // namespace mako68
