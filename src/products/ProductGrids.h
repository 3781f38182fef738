#pragma once
// The grids of the product window besides the two part grids: `Gcp` (added products) and `GfL`
// (batches) are display grids whose row 0 holds the headings and whose first column numbers the
// rows; and the column layout the part grids `Gr` and `GxL` share.

#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace mako68 {

class PartsGrid;
class PartsTableModel;

class ListGrid : public QTableWidget {
    Q_OBJECT
public:
    // Column widths in pixels and the headings of row 0; `rows` rows including the heading row,
    // rows 1..rows-1 numbered in column 0.
    ListGrid(const QString& objectName, const std::vector<int>& widths, const QStringList& headings,
             int rows, QWidget* parent = nullptr);

    // Grows to `rows` rows (never shrinks), numbering new rows below 10 as the first ones are.
    void EnsureRows(int rows);
    // Writes the cells of one row, column 0 first.
    void SetCells(int row, const QStringList& cells);
    QString Cell(int row, int column) const;

signals:
    void RowClicked(int row);
};

// " 0"-style row number: a leading blank when not negative.
QString RowNumberText(int number);

// Eight columns over 0.91 of the grid's width; every heading " " + the field name, the name and
// material columns left-aligned behind `materialIndent` blanks (the name always four), the
// serial column read-only.
void ApplyProductColumnLayout(PartsGrid& grid, PartsTableModel& model, int materialIndent);

}  // namespace mako68
