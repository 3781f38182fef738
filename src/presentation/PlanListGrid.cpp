/*
 * Implements a read-only text grid as a Qt model and view. GridTextModel keeps a row-major QString
 * matrix; it serves row 0 as the horizontal header and grid rows 1 and below as model rows 0 and
 * below. PlanListGrid shows that model in a QTableView and lays a second QTableView over its left
 * edge to keep the fixed columns in view. Widths are stored in twips and converted to pixels each
 * time updateFixedView runs, which also hides the non-fixed columns in the overlay and sizes it.
 * Both views share the model and the selection model and mirror each other's vertical scroll
 * value.
 */
#include "presentation/PlanListGrid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "core/NumberText.h"
#include "presentation/DiagramRenderer.h"
#include "presentation/DrawingHelpers.h"

namespace mako68 {
namespace {

// Used for columns added by setCols and reported for any column outside the width list.
constexpr int kDefaultColWidthTwips = 520;

int ToPixels(int twips) {
    // Rounds half to even, so a width lying exactly between two pixel counts goes to the even one.
    return static_cast<int>(RoundHalfEven(double(twips) / kTwipsPerPixel));
}

}  // namespace

void GridTextModel::resize(int rows, int cols) {
    // At least one row is kept because row 0 is the heading and rowCount reports rows_ - 1.
    rows = std::max(rows, 1);
    cols = std::max(cols, 0);
    // A model reset rather than row or column inserts: views drop every index and query the sizes
    // again, and PlanListGrid answers modelReset with updateFixedView.
    beginResetModel();
    std::vector<QString> texts(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        // Copies the overlapping top-left block into indices based on the new column count; going
        // from 4 to 6 columns moves cell (1, 2) from index 1*4+2 = 6 to 1*6+2 = 8.
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            texts[static_cast<std::size_t>(r) * cols + c] =
                std::move(texts_[static_cast<std::size_t>(r) * cols_ + c]);
        }
    }
    texts_ = std::move(texts);
    rows_ = rows;
    cols_ = cols;
    endResetModel();
}

void GridTextModel::setFixedCols(int n) {
    fixedCols_ = std::max(n, 0);
    // The background role depends on fixedCols_, so every body cell is reported as changed; model
    // row rows_ - 2 is grid row rows_ - 1.
    if (rows_ > 1 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1));
}

void GridTextModel::setText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    texts_[static_cast<std::size_t>(row) * cols_ + col] = text;
    // Grid row 0 is the header, so it raises headerDataChanged; any other row is model row row -
    // 1.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex cell = index(row - 1, col);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void GridTextModel::clearCells(int fromRow, int fromCol) {
    fromRow = std::max(fromRow, 0);
    fromCol = std::max(fromCol, 0);
    if (fromRow >= rows_ || fromCol >= cols_) return;
    for (int r = fromRow; r < rows_; ++r) {
        for (int c = fromCol; c < cols_; ++c)
            texts_[static_cast<std::size_t>(r) * cols_ + c].clear();
    }
    // Clearing from the heading row also changes header sections; body rows are reported from
    // model row fromRow - 1, clamped to 0 when fromRow is 0.
    if (fromRow == 0) emit headerDataChanged(Qt::Horizontal, fromCol, cols_ - 1);
    if (rows_ > 1)
        emit dataChanged(index(std::max(fromRow - 1, 0), fromCol), index(rows_ - 2, cols_ - 1));
}

QString GridTextModel::text(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    return texts_[static_cast<std::size_t>(row) * cols_ + col];
}

int GridTextModel::rowCount(const QModelIndex& parent) const {
    // The heading row is not a model row, so a grid of n rows has n - 1 model rows.
    return parent.isValid() ? 0 : rows_ - 1;
}

int GridTextModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridTextModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            // Model row 0 reads grid row 1.
            return text(index.row() + 1, index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
        case Qt::BackgroundRole:
            // Fixed columns take the palette's button brush so they look like headings; the other
            // columns are white.
            return index.column() < fixedCols_ ? QGuiApplication::palette().button()
                                               : QBrush(Qt::white);
        default:
            return {};
    }
}

QVariant GridTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header is hidden, so only the horizontal one reads row 0.
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return text(0, section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

// Both views are children of this widget; fixed_ sits over the main viewport and shows the same
// model.
PlanListGrid::PlanListGrid(QWidget* parent)
    : QTableView(parent), model_(new GridTextModel(this)), fixed_(new QTableView(this)) {
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // The frame drawn around the grid is its border; a narrow column shows its whole text.
    setFrameShape(QFrame::NoFrame);
    setFont(DesignFont(QStringLiteral("宋体"), 9));
    // These settings must match in both views so the overlay's columns and rows line up pixel for
    // pixel with the main view's.
    for (QTableView* view : {static_cast<QTableView*>(this), fixed_}) {
        view->setTextElideMode(Qt::ElideNone);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setMinimumSectionSize(1);
        view->horizontalHeader()->setHighlightSections(false);
    }

    fixed_->setModel(model_);
    // Sharing the selection model keeps the current cell in one place for both views.
    fixed_->setSelectionModel(selectionModel());
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setEditTriggers(NoEditTriggers);
    fixed_->setSelectionMode(NoSelection);
    fixed_->verticalHeader()->hide();
    fixed_->setFrameShape(QFrame::NoFrame);
    // The overlay never scrolls on its own; its vertical value follows the main view's scroll bar.
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollMode(ScrollPerPixel);
    // Keeps the overlay above the main viewport so the fixed columns cover the scrolled cells
    // under them.
    viewport()->stackUnder(fixed_);
    // These two connections mirror the offset both ways; setValue with an unchanged value emits
    // nothing, so the exchange stops after one round.
    connect(fixed_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixed_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // After each resize, the twip widths and the overlay's hidden columns are applied again to
    // both views.
    connect(model_, &QAbstractItemModel::modelReset, this, &PlanListGrid::updateFixedView);

    // Applies the initial row height to both views before the first layout.
    setRowHeightTwips(rowHeightTwips_);
    updateFixedView();
}

void PlanListGrid::setRows(int rows) {
    model_->resize(rows, model_->cols());
}

void PlanListGrid::setCols(int cols) {
    // The width list is resized before the model, so the updateFixedView run on modelReset finds a
    // width for every column.
    colWidthTwips_.resize(static_cast<std::size_t>(std::max(cols, 0)), kDefaultColWidthTwips);
    model_->resize(model_->rows(), cols);
}

void PlanListGrid::setFixedCols(int n) {
    model_->setFixedCols(n);
    updateFixedView();
}

void PlanListGrid::setColWidthTwips(int col, int twips) {
    // Columns outside the grid are ignored, so widths must be set after setCols.
    if (col < 0 || col >= cols()) return;
    colWidthTwips_[static_cast<std::size_t>(col)] = twips;
    setColumnWidth(col, ToPixels(twips));
    fixed_->setColumnWidth(col, ToPixels(twips));
    updateFixedView();
}

int PlanListGrid::colWidthTwips(int col) const {
    // A column missing from the list reads as the default width.
    if (col < 0 || col >= static_cast<int>(colWidthTwips_.size())) return kDefaultColWidthTwips;
    return colWidthTwips_[static_cast<std::size_t>(col)];
}

void PlanListGrid::setRowHeightTwips(int twips) {
    rowHeightTwips_ = twips;
    const int px = ToPixels(twips);
    for (QTableView* view : {static_cast<QTableView*>(this), fixed_}) {
        view->verticalHeader()->setDefaultSectionSize(px);
        // The header is as tall as a row, so the heading row matches every other row.
        view->horizontalHeader()->setFixedHeight(px);
    }
    updateFixedView();
}

void PlanListGrid::growColumnsToText() {
    // A cell's text runs from its left padding to its right one; the grid line takes a pixel.
    const int padding =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const QFontMetrics cellMetrics(font());
    const QFontMetrics headingMetrics(horizontalHeader()->font());
    for (int c = 0; c < cols(); ++c) {
        // The heading is measured with the header font and the cells with the view font.
        int widest = headingMetrics.horizontalAdvance(text(0, c));
        for (int r = 1; r < rows(); ++r) {
            widest = std::max(widest, cellMetrics.horizontalAdvance(text(r, c)));
        }
        const int needed = widest + padding;
        // A column is only ever widened; a need of 60 pixels over a 40-pixel column stores 60 *
        // kTwipsPerPixel twips.
        if (needed > ToPixels(colWidthTwips(c))) setColWidthTwips(c, needed * kTwipsPerPixel);
    }
}

void PlanListGrid::setTopRow(int row) {
    // Row 0 is the heading and cannot be scrolled to; rows outside the grid do nothing.
    if (row < 1 || row >= rows()) return;
    // rowViewportPosition is relative to the current scroll, so adding verticalOffset gives the
    // absolute offset of model row row - 1.
    verticalScrollBar()->setValue(rowViewportPosition(row - 1) + verticalOffset());
}

int PlanListGrid::topRow() const {
    // rowAt(0) is the model row at the top of the viewport, and +1 turns it into a grid row; with
    // no rows it gives -1 + 1 = 0.
    return rowAt(0) + 1;
}

void PlanListGrid::setBackgroundColor(const QColor& color) {
    for (QTableView* view : {static_cast<QTableView*>(this), fixed_}) {
        QPalette p = view->palette();
        p.setColor(QPalette::Base, color);
        view->setPalette(p);
    }
}

int PlanListGrid::fixedWidth() const {
    int width = 0;
    // Adds the pixel widths of the fixed columns, capped at the grid's column count.
    for (int c = 0; c < std::min(fixedCols(), cols()); ++c) width += columnWidth(c);
    return width;
}

void PlanListGrid::updateFixedView() {
    for (int c = 0; c < cols(); ++c) {
        const int px = ToPixels(colWidthTwips(c));
        setColumnWidth(c, px);
        fixed_->setColumnWidth(c, px);
        // The overlay shows only the fixed columns.
        fixed_->setColumnHidden(c, c >= fixedCols());
    }
    fixed_->setVisible(fixedCols() > 0 && cols() > 0);
    // Placed inside the frame, as wide as the fixed columns and as tall as the header plus the
    // viewport, so it covers the same rows.
    fixed_->setGeometry(frameWidth(), frameWidth(), fixedWidth(),
                        viewport()->height() + horizontalHeader()->height());
    // Resyncs the overlay, since its geometry and scroll range may have just changed.
    fixed_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void PlanListGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The viewport height may have changed, and the overlay's height must follow it.
    updateFixedView();
}

QModelIndex PlanListGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Keep the cell moved to from hiding under the fixed columns.
    if (cursorAction == MoveLeft && current.column() >= fixedCols() &&
        visualRect(current).topLeft().x() < fixedWidth()) {
        // Scrolls by the overlap: a cell starting at x = 30 beside a 100-pixel fixed area changes
        // the value by 30 - 100 = -70, which moves the cell to x = 100.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                        visualRect(current).topLeft().x() - fixedWidth());
    }
    return current;
}

void PlanListGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Cells in fixed columns are always in the overlay, so moving to them does not scroll.
    if (index.column() >= fixedCols()) QTableView::scrollTo(index, hint);
}

}  // namespace mako68
