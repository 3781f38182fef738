#pragma once
// Which folder the program keeps its databases and help pages in. A copy that runs from a folder
// of its own (the build folder, a portable copy) keeps them beside the executable. An installed
// copy (its executable in a bin/ folder beside share/mako68, which holds the delivered files)
// keeps them in the user's data folder, seeded from share/mako68 on its first start.

#include <QString>

#include "platform/Status.h"

namespace mako68 {

struct ProgramFolderChoice {
    QString folder;          // the program folder, without a trailing slash
    QString deliveredFiles;  // share/mako68 of an installed copy; empty for a portable one
};

// The delivered files of an installed copy whose executable lives in `executableFolder`.
QString InstalledShareFolder(const QString& executableFolder);

// `$XDG_DATA_HOME/mako68`, or `~/.local/share/mako68` when XDG_DATA_HOME is unset or relative.
QString UserDataFolder();

// A folder that holds a task database (or its backup) stays the program folder; otherwise, when
// the installed share folder holds the delivered task database, the user's data folder is.
// Anything else stays the executable's folder, as before there was an installed layout.
ProgramFolderChoice ChooseProgramFolder(const QString& executableFolder,
                                        const QString& shareFolder,
                                        const QString& userDataFolder);

// Copies every delivered file that `folder` lacks. A new folder gets everything; an existing one
// only its missing help pages, so a database the user removed on purpose (to fall back on its
// backup, or a category he deleted) does not come back. Nothing present is ever overwritten.
Status SeedProgramFolder(const QString& deliveredFiles, const QString& folder);

}  // namespace mako68
