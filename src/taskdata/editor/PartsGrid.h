#pragma once
// The parts grid `Dg`: a table view over a PartsTableModel with the data page's keyboard rules.
// Enter moves right or down as `ComDirect` says, a typed character passes the column's typing
// rule first, Del removes selected rows, Alt+D the current one.

#include <QStyledItemDelegate>
#include <QTableView>

#include "taskdata/editor/GridRules.h"

namespace mako68 {

class PartsTableModel;

class PartsGrid : public QTableView {
    Q_OBJECT
public:
    explicit PartsGrid(QWidget* parent = nullptr);

    void SetPartsModel(PartsTableModel* model);
    PartsTableModel* PartsModel() const { return parts_; }

    EnterDirection Direction() const { return direction_; }
    void SetDirection(EnterDirection direction) { direction_ = direction; }

    // `ComDelRecord` and Alt+D: deletes the current row and keeps the cursor on the row that
    // followed it, or on the last row when it was the last.
    void DeleteCurrentRow();
    // Del: deletes the rows selected by their row heads.
    void DeleteSelectedRows();

    // Column layout of the first set-up: widths as fractions of the grid's width, headings with
    // trailing blanks, the number columns centred.
    void ApplyColumnLayout();

    // Moves the cursor after Enter (also used when a typed character ends the edit).
    void MoveAfterEnter();

    // Ctrl+V: the clipboard's rows from the current cell on (tab-separated, as spreadsheet
    // programs copy them), each cell under its column's typing rule.
    void PasteClipboard();

signals:
    void StatusText(const QString& text);
    void CellEditStarted(int column);
    void HeadingClicked(int column);
    void MouseMoved();
    // After a paste: how many rows took values.
    void RowsPasted(int rows);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class PartsCellDelegate;
    // Returns true when the key was consumed by a grid rule.
    bool HandleGridKey(QKeyEvent* event, bool editing);
    bool OwnsFocusWidget() const;
    // After a delete: the cursor to `row` in `column`, or to the last record when fewer are left.
    void SetCurrentAfterDelete(int row, int column);

    PartsTableModel* parts_ = nullptr;
    EnterDirection direction_ = EnterDirection::Right;
    bool returningFromEditor_ = false;
};

// Applies the typing rule inside an open cell editor.
class PartsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PartsCellDelegate(PartsGrid* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // Rows the last calculation left out are tinted.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    PartsGrid* grid_;
};

}  // namespace mako68
