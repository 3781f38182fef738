#pragma once
// Opens the adjustment window on the main window's plan and brings its result back: confirm
// writes the pages into the plan and shows the assembled plan, cancel assembles the plan as it
// was, and however the window closes the main window turns to its data page.

namespace mako68 {

class fMain;

// Installs the opener as the main window's adjust window (fMain::SetAdjustWindow).
void InstallAdjustWindow(fMain& main);

}  // namespace mako68
