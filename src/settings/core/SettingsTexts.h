#pragma once
// Texts of the settings window that more than one place shows.

#include <QString>

namespace mako68 {

// When the font list cannot be read.
inline QString NoPrinterFontsText() {
    return QStringLiteral("Windows 操作系统没有安装打印驱动程序!");
}

// When "确 定" could not write the settings record: the values stay in force for this run.
inline QString SettingsNotSavedText(const QString& reason) {
    QString text = QStringLiteral("参数设置未能保存到数据文件中，本次修改只在程序运行期间有效。");
    if (!reason.isEmpty()) text += QStringLiteral("\n\n原因：") + reason;
    return text;
}

// Shown beside a print font that this computer does not have.
inline QString MissingFontText(const QString& standIn) {
    return standIn.isEmpty() ? QStringLiteral("本机没有安装这个字体")
                             : QStringLiteral("本机没有安装这个字体，显示和打印时用“") + standIn +
                                   QStringLiteral("”代替");
}

}  // namespace mako68
