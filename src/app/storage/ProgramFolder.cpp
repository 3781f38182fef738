/*
 * Decides where the program keeps its data and fills that folder from an installed copy.
 * ChooseProgramFolder picks either the executable's folder or the user's data folder, which
 * UserDataFolder derives from XDG_DATA_HOME. It returns the share folder as the source of
 * delivered files only in the second case. SeedProgramFolder then uses CopyMissing to copy
 * whatever the target lacks from that source.
 */
#include "app/storage/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "platform/FileOps.h"

namespace mako68 {

namespace {

bool HoldsTaskDatabase(const QString& folder) {
    return FileExists(folder + QStringLiteral("/system.lib")) ||
           FileExists(folder + QStringLiteral("/system.bak"));
}

// Copies the files below `from` that `to` lacks; with `helpOnly` only those under help/.
Status CopyMissing(const QString& from, const QString& to, bool helpOnly) {
    const QDir source(from);
    // QDir::Hidden makes dot files count too. Relative paths keep the subfolder layout under `to`.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        // Qt's relative paths always use "/", so this prefix test also holds for nested help
        // pages.
        if (helpOnly && !relative.startsWith(QStringLiteral("help/"))) continue;
        const QString target = to + QLatin1Char('/') + relative;
        if (FileExists(target)) continue;
        // The first folder or copy that fails stops the walk, and its status is returned. Files
        // copied before it stay in place.
        if (Status made = MakeFolder(QFileInfo(target).absolutePath()); !made) return made;
        if (Status copied = CopyFile(file, target); !copied) return copied;
        // Files installed read-only stay the user's to change.
        (void)SetArchiveOnly(target);
    }
    return Status::Ok();
}

}  // namespace

QString InstalledShareFolder(const QString& executableFolder) {
    // "/usr/bin" gives "/usr/share/mako68"; cleanPath resolves the "..".
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/mako68"));
}

QString UserDataFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/mako68"));
}

ProgramFolderChoice ChooseProgramFolder(const QString& executableFolder,
                                        const QString& shareFolder,
                                        const QString& userDataFolder) {
    const QString own = QDir::cleanPath(executableFolder);
    // A database or backup beside the executable wins. Without a delivered system.lib in the share
    // folder there is nothing to seed from, so the executable's folder is used as well.
    if (HoldsTaskDatabase(own) || !FileExists(shareFolder + QStringLiteral("/system.lib"))) {
        return {own, {}};
    }
    return {QDir::cleanPath(userDataFolder), QDir::cleanPath(shareFolder)};
}

Status SeedProgramFolder(const QString& deliveredFiles, const QString& folder) {
    // Tested before MakeFolder, because once the folder is made it would always look old.
    const bool isNew = !QFileInfo(folder).isDir();
    if (Status made = MakeFolder(folder); !made) return made;
    return CopyMissing(deliveredFiles, folder, !isNew);
}

}  // namespace mako68
