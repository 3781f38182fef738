#pragma once
// Captions, tooltips and status-bar texts of the data page, exactly as the user sees them.

#include <QString>

namespace mako68::EditorText {

// Status bar hints.
inline const QString MaterialFocus = QStringLiteral(" 修改后按回车键生效。");
inline const QString OperationHint = QStringLiteral(" 操作提示");
inline const QString GridFocus =
    QStringLiteral(" 数据修改后换行生效，点行首处可选中一行，选中后可用[DEL]键删除该行");
inline const QString GridClicked =
    QStringLiteral(" 操作提示: 已录入的下料单数据可在上边的下料任务数据表中选择");
inline const QString MultiplierFocus =
    QStringLiteral(" 每个零件的数量同乘某个数，现在可输入该数。(如: 输入 5 即 5 倍，0.5 即减半。)");
inline const QString DataPage = QStringLiteral("在这里可以进行下料任务数据的编辑修改。");

// After parts came in from the clipboard or a file.
inline QString PastedRows(int rows) {
    return QStringLiteral(" 已粘贴 %1 行零件数据").arg(rows);
}
inline QString PartsImported(int rows, const QString& fileName) {
    return QStringLiteral(" 已从 %1 导入 %2 行零件").arg(fileName).arg(rows);
}

// Questions of the task commands (message boxes titled "操作提示").
inline const QString PromptTitle = QStringLiteral("操作提示");
inline const QString AskNewTab = QStringLiteral("创建一个新的数据表 ?");
inline const QString AskCopyTab = QStringLiteral("复制当前数据表为一个新的数据表 ?");
inline QString AskDelTab(const QString& displayName) {
    return QStringLiteral("删除数据表(") + displayName + QStringLiteral(") ?");
}

// Values written into a new catalogue record.
inline const QString NewMaterialName = QStringLiteral("请修改板材材料名称");

// The multiplier box's resting text.
inline const QString MultiplierReset = QStringLiteral(" 1");

}  // namespace mako68::EditorText
