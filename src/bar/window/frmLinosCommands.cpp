// The bar window's commands and the reactions to its fields and grid.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "bar/BarLayout.h"
#include "bar/BarPartsModel.h"
#include "bar/BarStore.h"
#include "bar/PrintSbTab.h"
#include "bar/window/BarCalcRunner.h"
#include "bar/window/BarHelpPanel.h"
#include "bar/window/BarPartsGrid.h"
#include "bar/window/BarResultView.h"
#include "bar/window/frmLinos.h"

namespace mako68 {

namespace {

// Top of the result grid in twips; it sets the grid's size and, divided by kTwipsPerPixel, its
// position.
constexpr int kResultTop = 2925;  // twips

// Whole-number text of the stock length; a null value shows as an empty box.
QString LengthText(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

// Kerf text in QString's default number form, e.g. 3.5 gives "3.5"; a null value gives an empty
// box.
QString KerfText(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toFloat());
}

}  // namespace

// A failed open skips the read and its status becomes the error. current_ is reset so that index 0
// counts as a new task; with no tasks the move is refused and the window shows nothing.
bool frmLinos::Load(QString* error) {
    const Status opened = db_.Open(databasePath_);
    Result<std::vector<BarTaskRecord>> tasks =
        opened ? ReadBarTasks(db_) : Result<std::vector<BarTaskRecord>>(opened);
    if (!tasks) {
        if (error) *error = tasks.status().message();
        return false;
    }
    tasks_ = std::move(tasks).value();
    current_ = -1;
    MoveToTask(0);
    pedHelp_->show();
    imagelino_->show();
    return true;
}

// Finds the task again by its id instead of keeping the old index; an id that is not found, such
// as -1, leaves current_ at -1. A failed read keeps the old list and index.
void frmLinos::ReloadTasks(qint64 currentId) {
    Result<std::vector<BarTaskRecord>> tasks = ReadBarTasks(db_);
    if (!tasks) return;
    tasks_ = std::move(tasks).value();
    current_ = -1;
    for (int i = 0; i < TaskCount(); ++i) {
        if (tasks_[i].id == currentId) current_ = i;
    }
}

// Refused while busy_ is set during a store call. The open cell and the fields are saved before
// current_ changes, so edits reach the task they were typed for. A running calculation is dropped
// only when the task really changes.
void frmLinos::MoveToTask(int index) {
    if (busy_ || index < 0 || index >= TaskCount()) return;
    dgLj_->CommitOpenEditor();
    SaveAllFields();
    if (index != current_ && runner_->Running()) {
        // The plan would be that of another task: it is dropped unseen.
        runner_->Abandon();
        noticeDelay_->stop();
        picZZJS_->hide();
        unsetCursor();
    }
    current_ = index;
    ShowTask();
    LoadParts();
    HideResult();
    EnableCalculate();
}

// The position is one-based: current_ 2 of 5 tasks shows 3 and 5. With no task every box is
// emptied.
void frmLinos::ShowTask() {
    const BarTaskRecord* task = Task();
    position_->setText(task ? QStringLiteral("任务 %1 / %2").arg(current_ + 1).arg(TaskCount())
                            : QString());
    trwmc_->setText(task ? task->rwmc : QString());
    tclmc_->setText(task ? task->clmc : QString());
    tclcd_->setText(task ? LengthText(task->clcd) : QString());
    tsaw_->setText(task ? KerfText(task->saw) : QString());
}

// With no task the model is loaded for id -1. The column layout is applied again after every load.
void frmLinos::LoadParts() {
    const BarTaskRecord* task = Task();
    parts_->Load(task ? task->id : -1);
    dgLj_->ApplyColumnLayout();
    lljn_->setText(QString::number(parts_->RecordCount()));
    SizePartsGrid();
}

void frmLinos::HideResult() {
    grAns_->hide();
    pAns_->hide();
}

void frmLinos::EnableCalculate() {
    SetCalculateEnabled(true);
}

// Calculate tests this flag and not the button, so both change together.
void frmLinos::SetCalculateEnabled(bool enabled) {
    calcEnabled_ = enabled;
    comCalcu_->setEnabled(enabled);  // greyed while the shown result is that of the task
}

// Writes only when the box differs from the text of the stored value; a box other than the first
// three counts as the kerf. A failed write leaves the typed text in place. After a write the list
// is re-read by the task's id.
void frmLinos::SaveField(QLineEdit* box) {
    const BarTaskRecord* task = Task();
    if (!task) return;
    BarTaskField field = BarTaskField::Rwmc;
    QString shown;
    if (box == trwmc_) {
        // The name is written only when it differs from what it was when the box got the focus.
        if (box->text() == nameOnFocus_) return;
        field = BarTaskField::Rwmc;
        shown = task->rwmc;
    } else if (box == tclmc_) {
        field = BarTaskField::Clmc;
        shown = task->clmc;
    } else if (box == tclcd_) {
        field = BarTaskField::Clcd;
        shown = LengthText(task->clcd);
    } else {
        field = BarTaskField::Saw;
        shown = KerfText(task->saw);
    }
    if (box->text() == shown) return;
    if (!SaveBarTaskField(db_, task->id, field, box->text())) return;
    if (box == trwmc_) nameOnFocus_ = box->text();
    ReloadTasks(task->id);
    // Number boxes show what was stored.
    if (box == tclcd_) box->setText(LengthText(Task()->clcd));
    if (box == tsaw_) box->setText(KerfText(Task()->saw));
}

// The name box is saved only while it has the focus, because nameOnFocus_ holds its starting text
// only then; otherwise its own focus-out has already saved it.
void frmLinos::SaveAllFields() {
    for (QLineEdit* box : {tclmc_, tclcd_, tsaw_}) SaveField(box);
    if (trwmc_->hasFocus()) SaveField(trwmc_);
}

bool frmLinos::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (box == trwmc_) nameOnFocus_ = box->text();
            // Deferred by a zero timer so the text is selected after the focus event has been
            // handled.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
            break;
        case QEvent::FocusOut:
            SaveField(box);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter saves and moves to the next control; the key is consumed, so the box never
            // sees it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                SaveField(box);
                focusNextChild();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmLinos::NewTask() {
    if (prompts_.Message(this, PromptTitle(), QStringLiteral("新建一个下料任务？"),
                         PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return;
    }
    dgLj_->CommitOpenEditor();
    SaveAllFields();
    // busy_ makes MoveToTask refuse while the store call runs.
    busy_ = true;
    const Result<qint64> id = NewBarTask(db_, clock_());
    busy_ = false;
    if (!id) {
        prompts_.Message(this, PromptTitle(), id.status().message(), PromptButtons::Ok,
                         PromptIcon::Warning);
        return;
    }
    ReloadTasks(id.value());
    const int last = TaskCount() - 1;
    // current_ is cleared so the move counts as a change of task and drops any running
    // calculation; the move goes to the last task of the re-read list.
    current_ = -1;
    MoveToTask(last);
}

void frmLinos::DeleteTask() {
    if (prompts_.Message(this, PromptTitle(), QStringLiteral("删除该下料任务？"),
                         PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return;
    }
    const BarTaskRecord* task = Task();
    if (!task) return;
    busy_ = true;
    const Result<bool> deleted = DeleteBarTask(db_, task->id);
    busy_ = false;
    if (!deleted || !deleted.value()) return;
    ReloadTasks(-1);
    // After a delete the last task is shown; with none left the range check refuses the move.
    current_ = -1;
    MoveToTask(TaskCount() - 1);
}

void frmLinos::Calculate() {
    if (!calcEnabled_ || !Task() || runner_->Running()) return;
    // Pending edits are saved first because CleanBarTaskParts opens the file by its path and must
    // see them.
    dgLj_->CommitOpenEditor();
    SaveAllFields();
    imagelino_->hide();
    pedHelp_->hide();
    HideResult();
    SetCalculateEnabled(false);
    ++calculations_;
    const qint64 taskId = Task()->id;
    // The clean-up is written to the file and shown in the grid before the search starts.
    const BarTaskLoad load = CleanBarTaskParts(databasePath_, taskId);
    LoadParts();
    if (!load.status.ok) {
        prompts_.Message(this, PromptTitle(), load.status.error, PromptButtons::Ok,
                         PromptIcon::Warning);
        emit CalculationEnded();
        return;
    }
    // The busy cursor and the notice timer are undone in OnCalculated, or in MoveToTask when the
    // run is abandoned.
    setCursor(Qt::BusyCursor);
    runner_->Start(load.task);
    noticeDelay_->start();
}

// Only a stopped run enables Calculate again. After a solved result it stays greyed until a move,
// and after a refusal the message is shown and it stays greyed as well. CalculationEnded is
// emitted in every case.
void frmLinos::OnCalculated(const BarResult& result) {
    noticeDelay_->stop();
    picZZJS_->hide();
    unsetCursor();
    switch (result.status) {
        case BarStatus::Solved:
            ShowResult(result);
            break;
        case BarStatus::Stopped:
            SetCalculateEnabled(true);  // nothing was computed: the same task may run again
            break;
        default:
            prompts_.Message(this, PromptTitle(), QString::fromStdString(result.message),
                             PromptButtons::Ok, PromptIcon::Warning);
            break;
    }
    emit CalculationEnded();
}

void frmLinos::ShowResult(const BarResult& result) {
    result_ = result;
    const int kinds = static_cast<int>(result.kinds.size());
    const int rows = static_cast<int>(result.rows.size());
    // The grid is sized from the counts of kinds and plan rows, with its top at kResultTop.
    const ResultGridLayout layout = ResultGridSize(kinds, rows, kResultTop);
    grAns_->Fill(BarGridTexts(result), layout);
    grAns_->move(420 / kTwipsPerPixel, kResultTop / kTwipsPerPixel);
    // The frame panel surrounds the grid by 2 pixels on the left, 3 above, 2 on the right and 2
    // below. The grid is raised after it so that it stays on top.
    pAns_->setGeometry(grAns_->x() - 2, grAns_->y() - 3, grAns_->width() + 4, grAns_->height() + 5);
    pAns_->show();
    grAns_->show();
    pAns_->raise();
    grAns_->raise();
    grAns_->ScrollToFirstVisibleColumn();
}

bool frmLinos::PrintResult(PrintSurface& surface) const {
    // No printout unless the grid is shown and holds cells.
    if (grAns_->isHidden() || grAns_->Cells().empty()) return false;
    BarPrintTable table = MakeBarPrintTable(result_);
    // Cells and column widths come from the grid as shown, and the stock fields come from the
    // boxes' current text, not from the stored task.
    table.cells = grAns_->Cells();
    table.columnWidths = grAns_->ColumnTwips();
    table.material = tclmc_->text();
    table.stockLength = tclcd_->text();
    table.kerf = tsaw_->text();
    table.orgName = orgName_;
    table.printedAt = clock_();
    return PrintSbTab(surface, table);
}

void frmLinos::Print(PrintDestination destination) {
    if (grAns_->isHidden()) return;
    if (destination == PrintDestination::Printer &&
        prompts_.Message(this, PromptTitle(),
                         QStringLiteral("打印下料方案? \n\n准备好打印机，开始打印? "),
                         PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return;
    }
    PrintDocument(this, prompts_, destination, QStringLiteral("条材下料套裁方案列表"),
                  [this](PrintSurface& surface) { PrintResult(surface); });
    setFocus();
}

void frmLinos::ShowHelp() {
    pedHelp_->show();
    pedHelp_->raise();
}

// Maps control names to commands. The print picture always prints to the printer, and an unknown
// name does nothing.
void frmLinos::RunCommand(const QString& name) {
    if (name == QLatin1String("Imagenew")) return NewTask();
    if (name == QLatin1String("ImageDel")) return DeleteTask();
    if (name == QLatin1String("ComCalcu")) return Calculate();
    if (name == QLatin1String("ImgPrint")) return Print();
    if (name == QLatin1String("ComHelp")) return ShowHelp();
    if (name == QLatin1String("ComExit")) close();
}

}  // namespace mako68
