#pragma once
// The working-copy scheme of the task database. While the program runs, every read and write goes
// to the working copy; system.lib is replaced by it only at a normal end, and system.bak is taken
// at every start so that a lost system.lib can be restored.

#include "app/storage/ProgramPaths.h"
#include "platform/Status.h"

namespace mako68 {

// Copies system.bak to system.lib when system.lib is missing and the backup exists; leaves both
// files alone otherwise. True when it restored.
bool RestoreLibrary(const ProgramPaths& paths);

// Deletes a stale working copy, writes a compacted copy of system.lib as the new working copy,
// then replaces system.bak with a byte copy of system.lib. The first failing step abandons the
// rest and is returned, so a system.lib that is not a task database never reaches the backup.
Status PrepareWorkFiles(const ProgramPaths& paths);

enum class StartFiles {
    Ready,       // go on and load the main window (even if the working copy could not be made)
    NoDatabase,  // neither system.lib nor system.bak: end without a window
};

// The file steps of start-up: restore rule, the check for a database, archive attributes,
// PrepareWorkFiles. Failures of the file steps are skipped.
StartFiles PrepareStartFiles(const ProgramPaths& paths);

// The file steps of a normal end, after everything has let go of the working copy: the working
// copy replaces system.lib (written under a temporary name and renamed, so a crash leaves either
// the old or the new file) and is deleted. Without a working copy system.lib is kept, unless it
// is not a task database: then it is removed so that the next start restores the backup.
Status SaveWorkCopy(const ProgramPaths& paths);

// Whether the file opens as a database that holds the task catalogue.
bool IsTaskDatabase(const QString& path);

}  // namespace mako68
