#pragma once
// A display grid addressed like the design's fixed grid: cells (row, column) with row 0 as the
// fixed heading row and the first columns fixed (they stay in view while the rest scrolls
// sideways). Sizes are in twips. Read-only; the texts are shown as written, blanks included.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QTableView>
#include <vector>

namespace mako68 {

// The text matrix behind the grid. Row 0 is served as the horizontal heading.
class GridTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Resizing keeps the texts of the cells that remain.
    void resize(int rows, int cols);
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setFixedCols(int n);
    int fixedCols() const { return fixedCols_; }

    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Blanks every cell from (fromRow, fromCol) to the last row and column.
    void clearCells(int fromRow, int fromCol);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int rows_ = 1;
    int cols_ = 0;
    int fixedCols_ = 0;
    std::vector<QString> texts_;  // rows_ x cols_, row-major
};

class PlanListGrid : public QTableView {
    Q_OBJECT
public:
    explicit PlanListGrid(QWidget* parent = nullptr);

    void setRows(int rows);  // heading row included
    int rows() const { return model_->rows(); }
    void setCols(int cols);
    int cols() const { return model_->cols(); }
    int fixedRows() const { return 1; }
    void setFixedCols(int n);
    int fixedCols() const { return model_->fixedCols(); }

    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    void setRowHeightTwips(int twips);  // every row, the heading row included
    int rowHeightTwips() const { return rowHeightTwips_; }

    void setText(int row, int col, const QString& text) { model_->setText(row, col, text); }
    QString text(int row, int col) const { return model_->text(row, col); }
    void clearCells(int fromRow, int fromCol) { model_->clearCells(fromRow, fromCol); }

    // Widens every column whose texts (heading included) do not fit; none is made narrower.
    void growColumnsToText();

    // Scrolls so that `row` (1 and below) is the first shown under the headings.
    void setTopRow(int row);
    int topRow() const;

    // The colour of the area outside the cells.
    void setBackgroundColor(const QColor& color);

    GridTextModel* textModel() const { return model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void updateFixedView();
    int fixedWidth() const;

    GridTextModel* model_;
    QTableView* fixed_;  // overlay showing the fixed columns
    std::vector<int> colWidthTwips_;
    int rowHeightTwips_ = 270;
};

}  // namespace mako68
