#pragma once

class QApplication;

namespace mako68 {

// The program: starts a run from the folder of the executable and runs its windows until the
// main window ends it. Returns the process exit code.
int Main(QApplication& app);

}  // namespace mako68
