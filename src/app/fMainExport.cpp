// The main window's "导出方案": the current plan's lists as CSV files where the user chooses.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/fMain.h"
#include "app/storage/PlanExport.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {

void fMain::ExportPlan() {
    if (plan_->PageCount < 1) return;
    QString name = pedDg_->DisplayName().trimmed();
    // A task name may hold characters no file name can.
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("下料");
    const QString suggested = QDir::home().filePath(name + QStringLiteral("_方案.csv"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出方案"), suggested,
                                                      QStringLiteral("CSV 文件 (*.csv)"));
    if (path.isEmpty()) return;
    const Result<QString> parts = ExportPlanFiles(*plan_, path);
    if (!parts) {
        prompts_.Message(this, PromptTitle(),
                         QStringLiteral("导出失败。\n") + parts.status().message(),
                         PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    ShowStatus(QStringLiteral(" 已导出方案清单 %1 和零件清单 %2")
                   .arg(QFileInfo(path).fileName(), QFileInfo(parts.value()).fileName()));
}

}  // namespace mako68
