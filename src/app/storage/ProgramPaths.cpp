/*
 * Derives every file path of a program folder from the folder alone. The database, its backup and
 * the bar database sit at the top; the working copy, the lock and the help page sit under help/.
 */
#include "app/storage/ProgramPaths.h"

#include <QDir>

namespace mako68 {

ProgramPaths ResolvePaths(const QString& folder) {
    ProgramPaths paths;
    // cleanPath drops a trailing slash ("/a/b/" becomes "/a/b"), so `base` never contains "//".
    paths.folder = QDir::cleanPath(folder);
    const QString base = paths.folder + QLatin1Char('/');
    paths.LibPath = base + QStringLiteral("system.lib");
    paths.BakPath = base + QStringLiteral("system.bak");
    paths.WorkPath = base + QStringLiteral("help/~T871253.tmp");
    paths.BarDbPath = base + QStringLiteral("verosjk.mdb");
    paths.helpEditPath = base + QStringLiteral("help/HelpEdit.htm");
    paths.lockPath = base + QStringLiteral("help/~T871253.lck");
    return paths;
}

}  // namespace mako68
