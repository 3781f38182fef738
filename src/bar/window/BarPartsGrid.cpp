/*
 * A table view over BarPartsModel for a bar task's parts. Row and header sizes are fixed in twips,
 * and column widths and hidden columns come from PartsGridColumnWidths. The Enter and Del keys are
 * handled before QTableView sees them; Enter is swallowed on press and moves the current cell on
 * release.
 */
#include "bar/window/BarPartsGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <set>

#include "bar/BarLayout.h"
#include "bar/BarPartsModel.h"

namespace mako68 {

BarPartsGrid::BarPartsGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("DgLj"));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Sizes are given in twips and divided by kTwipsPerPixel, so they are cut to whole pixels.
    verticalHeader()->setDefaultSectionSize(255 / kTwipsPerPixel);
    verticalHeader()->setMinimumSectionSize(1);
    // The record selectors take what the grid's width leaves beside the three visible columns.
    verticalHeader()->setFixedWidth(330 / kTwipsPerPixel);
    setFrameShape(QFrame::NoFrame);  // the frame `PLj` borders it
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setFixedHeight(255 / kTwipsPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    setStyleSheet(
        QStringLiteral("QTableView { background: white; gridline-color: #9aa; }"
                       "QHeaderView::section { background: #e4f0f0; border: 0;"
                       " border-right: 1px solid #9aa; border-bottom: 1px solid #9aa; }"));
}

void BarPartsGrid::SetPartsModel(BarPartsModel* model) {
    parts_ = model;
    setModel(model);
    ApplyColumnLayout();
}

void BarPartsGrid::ApplyColumnLayout() {
    const auto widths = PartsGridColumnWidths();
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // A width of 0 hides the column; other widths are converted from twips.
        setColumnHidden(c, widths[c] == 0);
        if (widths[c] > 0) setColumnWidth(c, widths[c] / kTwipsPerPixel);
    }
}

void BarPartsGrid::CommitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != viewport()) editor = editor->parentWidget();
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void BarPartsGrid::MoveRight() {
    const QModelIndex at = currentIndex();
    if (!at.isValid() || !parts_) return;
    int row = at.row();
    int column = at.column() + 1;
    // Past the quantity column the cell wraps to the length column of the next row. On the last
    // row it wraps to that row's own length cell.
    if (column > kBarColQuantity) {
        column = kBarColLength;
        row = std::min(row + 1, parts_->rowCount() - 1);
    }
    setCurrentIndex(parts_->index(row, column));
}

void BarPartsGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();  // acted on when the key is released
        return;
    }
    // Del while a cell editor is open is left to the editor. Only fully selected rows count, as
    // selectedRows reports them, and the set sorts them ascending and drops duplicates before
    // DeleteRows. With none selected, the key goes to QTableView.
    if (key == Qt::Key_Delete && parts_ && state() != QAbstractItemView::EditingState) {
        std::set<int> rows;
        for (const QModelIndex& index : selectionModel()->selectedRows()) rows.insert(index.row());
        if (!rows.empty()) {
            parts_->DeleteRows(std::vector<int>(rows.begin(), rows.end()));
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void BarPartsGrid::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        MoveRight();
        event->accept();
        return;
    }
    QTableView::keyReleaseEvent(event);
}

}  // namespace mako68
