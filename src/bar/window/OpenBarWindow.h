#pragma once
// Opening the bar window from the main window: compact the bar database, then show the window
// modeless over `parent`. Window code.

#include <QString>

#include "platform/widgets/Prompts.h"

class QWidget;

namespace mako68 {

class frmLinos;

// Shows the bar window, or raises the one already open (its file is then in use and is not
// compacted). A missing or unreadable database is reported once and no window opens; other
// compaction failures are ignored. Returns the window, or null.
frmLinos* OpenBarWindow(QWidget* parent, const QString& barDbPath, const QString& orgName,
                        Prompts& prompts);

}  // namespace mako68
