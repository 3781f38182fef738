#pragma once
// The working-copy scheme of the task database. While the program runs, every read and write goes
// to the working copy; system.lib is replaced by it only at a normal end, and system.bak is taken
// at every start so that a lost system.lib can be restored.

#include <QDateTime>

#include "app/storage/ProgramPaths.h"
#include "app/storage/StartChecks.h"
#include "platform/Status.h"

namespace mako68 {

// Deletes a stale working copy, writes a compacted copy of system.lib as the new working copy,
// then replaces system.bak with a copy of system.lib, written under a temporary name and renamed
// over the old backup, so that no moment exists without a system.bak. The first failing step
// abandons the rest and is returned, so a system.lib that is not a task database never reaches
// the backup.
Status PrepareWorkFiles(const ProgramPaths& paths);

enum class StartFiles {
    Ready,       // go on and load the main window (even if the working copy could not be made)
    NoDatabase,  // no usable system.lib is left: end, or start from the delivered one
    FolderNotWritable,  // the working files cannot be made: end
};

// The file steps of start-up: the checks of the folder, system.lib and system.bak (damaged files
// moved aside, a missing system.lib restored from a usable backup), then archive attributes and
// PrepareWorkFiles. What was found goes to `findings` when given.
StartFiles PrepareStartFiles(const ProgramPaths& paths, StartFindings* findings = nullptr,
                             const QDateTime& now = QDateTime::currentDateTime());

// The file steps of a normal end, after everything has let go of the working copy: the working
// copy replaces system.lib (written under a temporary name and renamed, so a crash leaves either
// the old or the new file) and is deleted. Without a working copy system.lib is kept as it is.
Status SaveWorkCopy(const ProgramPaths& paths);

// Whether the file opens as a database that holds the task catalogue.
bool IsTaskDatabase(const QString& path);

}  // namespace mako68
