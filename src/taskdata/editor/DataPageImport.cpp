// The data page's "导入零件表": a parts list from a CSV or TSV file into the current task.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/widgets/Prompts.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/EditorTexts.h"
#include "taskdata/editor/PartsImport.h"
#include "taskdata/editor/PartsImportDialog.h"

namespace mako68 {

// Every early stop (no current task, cancelled file dialog, unreadable file, refused preview, a
// "no" answer, failed write) returns 0, so only a positive count means rows went in.
int DataPage::ImportParts(QString path) {
    const auto notice = [this](const QString& text) {
        prompts_.Message(window(), PromptTitle(), text, PromptButtons::Ok, PromptIcon::Warning);
    };
    // Without a current task there is no table to write into, so it returns before any dialog.
    if (tabName_.isEmpty()) return 0;
    if (path.isEmpty()) {
        path = QFileDialog::getOpenFileName(
            window(), QStringLiteral("导入零件表"), QString(),
            QStringLiteral("零件表 (*.csv *.tsv *.txt);;所有文件 (*)"));
        if (path.isEmpty()) return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        notice(QStringLiteral("无法读取文件: ") + path);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    std::optional<PartsSheet> sheet =
        OpenPartsSheet(std::string_view(bytes.constData(), bytes.size()), error);
    if (!sheet) {
        notice(QString::fromStdString(error));
        return 0;
    }
    PartsImportDialog dialog(std::move(*sheet), QFileInfo(path).fileName(), parts_.RecordCount(),
                             window());
    // When importConfirm_ is set it answers in place of the modal preview, so tests decide
    // acceptance without a person.
    const bool accepted =
        importConfirm_ ? importConfirm_(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted) return 0;
    const SheetParts& read = dialog.Parts();
    if (read.parts.empty()) return 0;
    // Rows with problems are skipped only after a yes; for example 3 bad and 40 good rows ask
    // whether to import the 40.
    if (!read.problems.empty() &&
        !Ask(QStringLiteral("有 %1 行无法读取，这些行不会导入。\n仍导入其余 %2 行?")
                 .arg(read.problems.size())
                 .arg(read.parts.size()))) {
        return 0;
    }
    const bool replace = dialog.Replace();
    // Replacing a task that has no rows yet needs no question; only existing rows are worth
    // confirming.
    if (replace && parts_.RecordCount() > 0 &&
        !Ask(QStringLiteral("用导入的 %1 行替换当前料单的全部 %2 行零件?")
                 .arg(read.parts.size())
                 .arg(parts_.RecordCount()))) {
        return 0;
    }
    // Edits in progress are ended first, so a half-typed cell is written before the import changes
    // the table.
    FinishEditing();
    // The qualified name calls the namespace-level ImportParts, not this member.
    const Result<int> written = mako68::ImportParts(db_, tabName_, read.parts, replace);
    if (!written) {
        notice(QStringLiteral("导入失败，料单没有改动。\n") + written.status().message());
        return 0;
    }
    // The model is reread, the kind count refreshed and the plan marked stale; the count returned
    // is the one the write reported.
    parts_.Reopen();
    CountParts();
    emit PlanStale();
    emit StatusText(EditorText::PartsImported(written.value(), QFileInfo(path).fileName()));
    return written.value();
}

}  // namespace mako68
