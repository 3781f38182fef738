#pragma once
// Where the program's files live: everything sits in the program folder (the folder of the
// executable) or its help/ folder.

#include <QString>

namespace mako68 {

struct ProgramPaths {
    QString folder;        // the program folder, without a trailing slash
    QString LibPath;       // the task database as saved at the last normal end
    QString BakPath;       // its copy taken at every start
    QString WorkPath;      // the working copy every read and write goes to while the program runs
    QString BarDbPath;     // the bar task database
    QString helpEditPath;  // the help page of the data page's side pane
    QString lockPath;      // held by the running instance of this folder
};

ProgramPaths ResolvePaths(const QString& folder);

}  // namespace mako68
