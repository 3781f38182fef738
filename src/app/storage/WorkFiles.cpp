#include "app/storage/WorkFiles.h"

#include <QFileInfo>

#include "platform/Database.h"
#include "platform/FileOps.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

// Database file operations let pending window events run before and after, so the splash and
// the windows stay responsive while large files are copied.
Status Yielding(const Status& status) {
    LetEventsRun();
    return status;
}

Status OpenTaskDatabase(Database& db, const QString& path) {
    if (Status opened = db.Open(path); !opened) return opened;
    // An empty file opens as an empty database; without its catalogue it is no task database.
    if (!db.TableExists(taskdb::kCatalogue)) {
        return Status::Error(QStringLiteral("%1 is not a task database").arg(path));
    }
    return Status::Ok();
}

// Deletes a file left from an earlier run, also when it was made read-only.
Status RemoveLeftover(const QString& path) {
    if (!FileExists(path)) return Status::Ok();
    if (Status s = SetArchiveOnly(path); !s) return s;
    return Yielding(RemoveFile(path));
}

Status CompactInto(const QString& source, const QString& target) {
    Database db;
    if (Status opened = OpenTaskDatabase(db, source); !opened) return opened;
    return db.VacuumInto(target);
}

}  // namespace

Status PrepareWorkFiles(const ProgramPaths& paths) {
    if (Status folder = MakeFolder(QFileInfo(paths.WorkPath).absolutePath()); !folder) {
        return folder;
    }
    LetEventsRun();
    if (Status s = RemoveLeftover(paths.WorkPath); !s) return s;
    if (Status s = Yielding(CompactInto(paths.LibPath, paths.WorkPath)); !s) {
        // A half-written copy must not pass for a working copy.
        (void)RemoveFile(paths.WorkPath);
        return s;
    }
    (void)SetArchiveOnly(paths.BakPath);
    return Yielding(SaveCopyOver(paths.LibPath, paths.BakPath));
}

StartFiles PrepareStartFiles(const ProgramPaths& paths, StartFindings* findings,
                             const QDateTime& now) {
    const StartFindings found = CheckStartFiles(paths, now);
    if (findings != nullptr) *findings = found;
    if (!found.folderWritable) return StartFiles::FolderNotWritable;
    if (InspectDbFile(paths.LibPath) != DbFileState::Usable) return StartFiles::NoDatabase;
    (void)SetArchiveOnly(paths.LibPath);
    (void)PrepareWorkFiles(paths);
    return StartFiles::Ready;
}

Status SaveWorkCopy(const ProgramPaths& paths) {
    LetEventsRun();
    if (!FileExists(paths.WorkPath)) {
        // A system.lib that is no task database stays for the next start to set aside and tell.
        return Status::Error(QStringLiteral("no working copy %1").arg(paths.WorkPath));
    }
    (void)SetArchiveOnly(paths.LibPath);
    if (Status saved = Yielding(SaveCopyOver(paths.WorkPath, paths.LibPath)); !saved) {
        return saved;  // keep the working copy: it is the only place the session's work is in
    }
    (void)SetArchiveOnly(paths.WorkPath);
    return Yielding(RemoveFile(paths.WorkPath));
}

bool IsTaskDatabase(const QString& path) {
    Database db;
    return OpenTaskDatabase(db, path).ok();
}

}  // namespace mako68
