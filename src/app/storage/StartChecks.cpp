/*
 * Runs the start-up file checks and words their outcome. CheckStartFiles first probes writability
 * and stops there if either folder refuses a file. It then restores help pages, classifies
 * system.lib and system.bak with InspectDbFile, and renames damaged ones aside through KeepAside
 * and DamagedName. Finally it copies a usable backup over a missing system.lib. StartNotice turns
 * the resulting StartFindings into lines for the user.
 */
#include "app/storage/StartChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "app/storage/DeliveredFiles.h"
#include "app/storage/WorkFiles.h"
#include "platform/FileOps.h"

namespace mako68 {

namespace {

bool CanMakeFileIn(const QString& folder) {
    if (!MakeFolder(folder)) return false;
    // The probe file is removed again when `probe` goes out of scope, because QTemporaryFile
    // auto-removes by default.
    QTemporaryFile probe(folder + QStringLiteral("/~probe-XXXXXX"));
    return probe.open();
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// A damaged file goes out of the way under a name of its own; false when it could not.
bool KeepAside(const QString& path, const QDateTime& now, QString& keptAs) {
    const QString target = DamagedName(path, now);
    (void)SetArchiveOnly(path);
    // On failure `keptAs` stays empty, which StartNotice reports as the file left in place.
    if (!RenameFile(path, target)) return false;
    keptAs = target;
    return true;
}

}  // namespace

bool FolderWritable(const ProgramPaths& paths) {
    // The help folder is probed too because the working copy and the lock live there. Both folders
    // are created if missing.
    return CanMakeFileIn(paths.folder) && CanMakeFileIn(QFileInfo(paths.WorkPath).absolutePath());
}

DbFileState InspectDbFile(const QString& path) {
    if (!FileExists(path)) return DbFileState::Missing;
    return IsTaskDatabase(path) ? DbFileState::Usable : DbFileState::Damaged;
}

QString DamagedName(const QString& path, const QDateTime& now) {
    const QString base =
        path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    // When base "….damaged-yyyyMMdd-hhmmss" exists, the names base-2, base-3 and so on are tried
    // until one is free.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

StartFindings CheckStartFiles(const ProgramPaths& paths, const QDateTime& now) {
    StartFindings found;
    found.folderWritable = FolderWritable(paths);
    if (!found.folderWritable) return found;
    found.helpPagesRestored = RestoreHelpPages(QFileInfo(paths.helpEditPath).absolutePath());

    found.lib = InspectDbFile(paths.LibPath);
    found.bak = InspectDbFile(paths.BakPath);
    // A damaged file that could not be renamed stays at its path, so the FileExists test below
    // keeps the restore from copying over it.
    if (found.lib == DbFileState::Damaged) (void)KeepAside(paths.LibPath, now, found.libKeptAs);
    if (found.bak == DbFileState::Damaged) (void)KeepAside(paths.BakPath, now, found.bakKeptAs);
    // Tests the disk rather than found.lib, so both a missing system.lib and one just moved aside
    // are restored.
    if (!FileExists(paths.LibPath) && found.bak == DbFileState::Usable) {
        LetEventsRun();
        // Written whole under a temporary name first: a crash leaves no half a system.lib.
        found.restoredFromBackup = SaveCopyOver(paths.BakPath, paths.LibPath).ok();
        LetEventsRun();
    }
    return found;
}

QString StartNotice(const StartFindings& found, const ProgramPaths& paths, bool databaseLeft) {
    if (!found.folderWritable) {
        return QStringLiteral(
                   "程序文件夹“%1”不能写入，无法建立工作文件，程序不能运行。\n"
                   "请检查这个文件夹的写入权限，或把程序放到可以写入的文件夹后再启动。")
            .arg(QDir::toNativeSeparators(paths.folder));
    }
    QStringList lines;
    const auto kept = [](const QString& keptAs) {
        return keptAs.isEmpty() ? QStringLiteral("它无法改名，仍留在原处。")
                                : QStringLiteral("已改名保存为 %1。").arg(FileName(keptAs));
    };
    const QString lib = FileName(paths.LibPath);
    const QString bak = FileName(paths.BakPath);
    if (found.lib == DbFileState::Damaged) {
        lines << QStringLiteral("任务数据库 %1 已损坏或为空，%2").arg(lib, kept(found.libKeptAs));
    }
    if (found.bak == DbFileState::Damaged) {
        lines << QStringLiteral("备份文件 %1 已损坏或为空，%2").arg(bak, kept(found.bakKeptAs));
    }
    // A restore after a merely missing system.lib adds no line here.
    if (found.lib == DbFileState::Damaged && found.restoredFromBackup) {
        lines << QStringLiteral(
                     "已从备份 %1 恢复任务数据库：数据回到上次启动程序时的状态，"
                     "此后所作的修改已丢失。")
                     .arg(bak);
    }
    if (found.lib == DbFileState::Missing && found.bak == DbFileState::Missing) {
        lines << QStringLiteral("程序文件夹中既没有任务数据库 %1，也没有备份 %2。").arg(lib, bak);
    }
    // The note about rebuilding the backup appears only while a usable system.lib remains.
    if (found.lib == DbFileState::Usable && found.bak == DbFileState::Damaged && databaseLeft) {
        lines << QStringLiteral("备份将由 %1 重新建立。").arg(lib);
    }
    // This closing line is added only after at least one finding line.
    if (!databaseLeft && !lines.isEmpty()) lines << QStringLiteral("现在没有可用的任务数据库。");
    return lines.join(QLatin1Char('\n'));
}

QString AskDeliveredDatabaseText() {
    return QStringLiteral(
        "是否用程序自带的任务数据库（含一个示例任务）重新开始？\n"
        "选“否”将退出程序，文件夹中的文件保持不变。");
}

}  // namespace mako68
