#pragma once
// What start-up finds in the program folder before it builds the working copy, and what it does
// about it: a folder it cannot write to, a damaged system.lib or system.bak (moved aside under a
// new name, never deleted), system.lib restored from its backup, help pages put back. The
// findings are turned into one notice for the user.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "app/storage/ProgramPaths.h"

namespace mako68 {

enum class DbFileState {
    Missing,
    Usable,   // opens as a task database
    Damaged,  // there, but not a task database (garbage, empty, unreadable)
};

struct StartFindings {
    bool folderWritable = true;
    DbFileState lib = DbFileState::Missing;  // as found
    DbFileState bak = DbFileState::Missing;
    QString libKeptAs;  // the new name of a damaged system.lib; empty when none was moved
    QString bakKeptAs;
    bool restoredFromBackup = false;
    QStringList helpPagesRestored;
};

// Whether files can be made in the program folder and its help folder (tried, not guessed).
bool FolderWritable(const ProgramPaths& paths);

// The state of a database file.
DbFileState InspectDbFile(const QString& path);

// The name a damaged file is kept under: `path`.damaged-yyyyMMdd-hhmmss, with -2, -3, ... added
// when that name is taken.
QString DamagedName(const QString& path, const QDateTime& now);

// Looks at the folder, system.lib and system.bak; moves damaged files aside, restores a missing
// system.lib from a usable backup, and puts back missing help pages. Nothing is deleted.
StartFindings CheckStartFiles(const ProgramPaths& paths, const QDateTime& now);

// The notice for the user: what was found and what was done. Empty when there is nothing to
// tell (a missing system.lib restored from a good backup is the routine case and not told).
// `databaseLeft` says whether a usable system.lib is there after the checks.
QString StartNotice(const StartFindings& findings, const ProgramPaths& paths, bool databaseLeft);

// The question asked when no usable task database is left.
QString AskDeliveredDatabaseText();

}  // namespace mako68
