/*
 * The parts grid view and its cell delegate share one set of keyboard rules: keys on the grid go
 * through keyPressEvent to HandleGridKey, keys in an open cell editor go through the delegate's
 * event filter, which commits and closes the editor and then calls the same grid methods. Deletes
 * go through the PartsTableModel and the cursor is clamped afterwards. Focus, click and mouse
 * signals feed the status bar.
 */
#include "taskdata/editor/PartsGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <array>

#include "taskdata/editor/EditorTexts.h"
#include "taskdata/editor/PartsImport.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {

namespace {

// Both the main Return key and the keypad Enter count.
bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsAltD(const QKeyEvent* event) {
    return event->key() == Qt::Key_D && (event->modifiers() & Qt::AltModifier);
}

// The first printable character of a key press, or a null character.
QChar TypedChar(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return {};
    // Ctrl or Alt combinations give a null character, so shortcuts never reach the typing rule.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    return text.at(0);
}

}  // namespace

// AnyKeyPressed lets typing open an editor directly; heading clicks are re-emitted as
// HeadingClicked with the column.
PartsGrid::PartsGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new PartsCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setMouseTracking(true);
    setTabKeyNavigation(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setFixedWidth(22);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &PartsGrid::HeadingClicked);
}

void PartsGrid::SetPartsModel(PartsTableModel* model) {
    parts_ = model;
    setModel(model);
}

// Widths follow the grid's width at call time: at 500 pixels the name column gets 190 and the
// others 50 or 60, the fractions adding up to 0.92. Headings are the trimmed field names plus four
// blanks for the name, two for the rest.
void PartsGrid::ApplyColumnLayout() {
    if (!parts_) return;
    static constexpr std::array<double, kPartsColumns> kWidths{0.10, 0.12, 0.12, 0.10, 0.10, 0.38};
    for (int c = 0; c < kPartsColumns; ++c) {
        setColumnWidth(c, static_cast<int>(kWidths[c] * width()));
        const QString blanks = c == kColName ? QStringLiteral("    ") : QStringLiteral("  ");
        parts_->SetHeading(c, parts_->FieldName(c).trimmed() + blanks);
        if (c != kColName) parts_->SetColumnAlignment(c, Qt::AlignCenter);
    }
}

void PartsGrid::MoveAfterEnter() {
    if (!model()) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const GridCell next =
        CellAfterEnter({current.row(), current.column()}, direction_, model()->rowCount());
    setCurrentIndex(model()->index(next.row, next.column));
}

void PartsGrid::DeleteCurrentRow() {
    if (!parts_) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid() || parts_->IsAppendRow(current.row())) return;
    const int row = current.row();
    // A delete that removed nothing rereads the table so the view matches the stored rows again.
    if (parts_->DeleteRows({row}) == 0) {
        parts_->Reopen();
        return;
    }
    SetCurrentAfterDelete(row, current.column());
}

void PartsGrid::DeleteSelectedRows() {
    if (!parts_ || !selectionModel()) return;
    std::vector<int> rows;
    // selectedRows lists only fully selected rows, those picked by the row head; single selected
    // cells do not count.
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    if (rows.empty()) return;
    const int first = *std::min_element(rows.begin(), rows.end());
    parts_->DeleteRows(rows);
    clearSelection();
    SetCurrentAfterDelete(first, std::max(0, currentIndex().column()));
}

void PartsGrid::SetCurrentAfterDelete(int row, int column) {
    // With 3 records left, row 5 goes to row 2; with none left the cursor goes to row 0.
    const int next = std::max(0, std::min(row, parts_->RecordCount() - 1));
    setCurrentIndex(model()->index(next, column));
}

// Enter and Alt+D act even while editing, because the delegate calls here after closing its
// editor; Del and the typing rule apply only when no editor is open.
bool PartsGrid::HandleGridKey(QKeyEvent* event, bool editing) {
    if (IsEnter(event)) {
        MoveAfterEnter();
        return true;
    }
    if (IsAltD(event)) {
        DeleteCurrentRow();
        return true;
    }
    if (editing || !model()) return false;
    if (event->key() == Qt::Key_Delete && selectionModel() &&
        !selectionModel()->selectedRows().isEmpty()) {
        DeleteSelectedRows();
        return true;
    }
    const QChar typed = TypedChar(event);
    const QModelIndex current = currentIndex();
    if (typed.isNull() || !current.isValid()) return false;
    const TypedCharacter rule = ApplyTypingRule(current.column(), typed);
    if (!rule.sendEnter) return false;  // an ordinary character opens the cell editor
    // A dropped character still moves the cursor; a kept one, such as '1' for a grain digit, is
    // written straight into the model without an editor, after CellEditStarted is announced.
    if (rule.keep) {
        emit CellEditStarted(current.column());
        model()->setData(current, QString(rule.character));
    }
    MoveAfterEnter();
    return true;
}

void PartsGrid::PasteClipboard() {
    // Paste needs a bound table; without a current cell it starts at row 0, column 0, and
    // RowsPasted is emitted even when the count is 0.
    if (!parts_ || parts_->TableName().isEmpty()) return;
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) return;
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    const int pasted = PasteParts(*parts_, row, column, text);
    if (pasted > 0) emit CellEditStarted(column);
    emit RowsPasted(pasted);
}

void PartsGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    if (HandleGridKey(event, false)) return;
    QTableView::keyPressEvent(event);
}

bool PartsGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // CellEditStarted fires only when this call opens the editor, not when one was already open.
    const bool wasEditing = state() == EditingState;
    const bool result = QTableView::edit(index, trigger, event);
    if (result && !wasEditing && state() == EditingState) emit CellEditStarted(index.column());
    return result;
}

bool PartsGrid::OwnsFocusWidget() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

void PartsGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Focus coming back from the grid's own cell editor is no new visit.
    if (!returningFromEditor_) emit StatusText(EditorText::GridFocus);
    returningFromEditor_ = false;
}

void PartsGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Focus leaving for the grid's own editor sets the flag, so the later return in focusInEvent
    // leaves the status text alone.
    if (OwnsFocusWidget()) {
        returningFromEditor_ = true;
        return;
    }
    returningFromEditor_ = false;
    emit StatusText(EditorText::OperationHint);
}

void PartsGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    emit StatusText(EditorText::GridClicked);
}

void PartsGrid::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMoved();
    QTableView::mouseMoveEvent(event);
}

PartsCellDelegate::PartsCellDelegate(PartsGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* PartsCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Number columns take keystrokes only; an input method would slip past the typing rule.
    if (editor && index.column() != kColName) {
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    return editor;
}

void PartsCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (grid_->PartsModel() != nullptr && grid_->PartsModel()->IsLeftOut(index.row())) {
        option->backgroundBrush = QColor(0xFF, 0xD8, 0xD8);
    }
}

bool PartsCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    // Only key presses in line-edit editors get the grid rules; all other events take the default
    // path.
    if (!editor || event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Committing before closing writes the typed value into the model before the cursor moves.
    const auto finish = [&] {
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
    };
    if (IsEnter(key) || IsAltD(key)) {
        finish();
        // HandleGridKey runs with editing true, so Enter moves on and Alt+D deletes the row after
        // the edit was saved.
        grid_->HandleGridKey(key, true);
        return true;
    }
    const QChar typed = TypedChar(key);
    if (!typed.isNull()) {
        const TypedCharacter rule = ApplyTypingRule(grid_->currentIndex().column(), typed);
        if (rule.sendEnter) {
            // A replacing rule overwrites the whole editor text, so typing '5' in a grain cell
            // saves just "1"; a dropped character leaves the text typed so far and still ends the
            // edit.
            if (rule.keep) editor->setText(QString(rule.character));
            finish();
            grid_->MoveAfterEnter();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace mako68
