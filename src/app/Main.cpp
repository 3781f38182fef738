#include "app/Main.h"

#include <QApplication>

#include "app/ProgramRun.h"
#include "platform/widgets/WidgetPrompts.h"

namespace mako68 {

int Main(QApplication& app) {
    // The run ends when the main window has written the session back, not when a window closes.
    app.setQuitOnLastWindowClosed(false);
    WidgetPrompts prompts;
    StartOutcome outcome = StartOutcome::Started;
    const std::unique_ptr<ProgramRun> run =
        ProgramRun::Start(QApplication::applicationDirPath(), prompts, outcome);
    if (!run) return 0;
    QObject::connect(run.get(), &ProgramRun::Ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}

}  // namespace mako68
