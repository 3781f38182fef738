/*
 * Builds the about window's fixed texts: the caption, the bracketed title and a version line from
 * plain integers. The six information lines are returned as a new list on each call.
 */
#include "periphery/core/AboutTexts.h"

namespace mako68 {

QString VersionText(int major, int minor, int revision) {
    // Example: 2, 1, 0 gives "版本 2.1.0".
    return QStringLiteral("版本 %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString AboutCaption(const QString& applicationTitle) {
    return QStringLiteral("关于 ") + applicationTitle;
}

QString AboutTitle(const QString& applicationTitle) {
    return QStringLiteral("《") + applicationTitle + QStringLiteral("》");
}

QStringList AboutLines() {
    return {
        QStringLiteral("板材开料优化：按面积排序成块，多种排样组合，线性规划定张数。"),
        QStringLiteral("方案清单、裁板图、手工调整与整套图纸打印。"),
        QStringLiteral("产品数据库：按产品和套数自动生成下料单。"),
        QStringLiteral("条材套料：型材、管材按长度优化下料。"),
        QStringLiteral("全部数据保存在程序文件夹中，每次启动自动备份。"),
        QStringLiteral("使用中的问题和建议，请看“使用说明”或“网站联系”。"),
    };
}

}  // namespace mako68
