/*
 * Opens the bar window under `parent`, or raises the one already there. Before a new window loads,
 * the database is compacted through a temporary file beside it, and the outcome is ignored. A
 * window that fails to Load is deleted before it is shown, and the error is reported.
 */
#include "bar/window/OpenBarWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "bar/BarStore.h"
#include "bar/window/frmLinos.h"

namespace mako68 {

frmLinos* OpenBarWindow(QWidget* parent, const QString& barDbPath, const QString& orgName,
                        Prompts& prompts) {
    if (parent) {
        // Only direct children are searched, because a new window is created with `parent` as its
        // parent.
        if (auto* open = parent->findChild<frmLinos*>(QString(), Qt::FindDirectChildrenOnly)) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    if (!QFileInfo(barDbPath).isFile()) {
        prompts.Message(
            parent, PromptTitle(),
            QStringLiteral("找不到条材下料数据库文件 ") + QDir::toNativeSeparators(barDbPath),
            PromptButtons::Ok, PromptIcon::Warning);
        return nullptr;
    }
    const QString temporary =
        QFileInfo(barDbPath).dir().filePath(QString::fromLatin1(kBarCompactFile));
    (void)CompactBarDatabase(barDbPath, temporary);

    auto* window = new frmLinos(barDbPath, orgName, prompts, parent);
    QString error;
    if (!window->Load(&error)) {
        delete window;
        prompts.Message(parent, PromptTitle(), QStringLiteral("打不开条材下料数据库：") + error,
                        PromptButtons::Ok, PromptIcon::Warning);
        return nullptr;
    }
    window->show();
    window->raise();
    return window;
}

}  // namespace mako68
