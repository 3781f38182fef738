// Build-time maker of the user guide's pictures: starts the program offscreen on a fresh copy of
// the delivered task database, calculates the default task and saves the windows the guide
// talks about as PNG files.
//
// usage: mako68-helppics FOLDER OUTDIR   (FOLDER holds system.lib and is used as program folder)
#include <QApplication>
#include <QDir>
#include <QToolBar>
#include <cstdio>

#include "app/CalcController.h"
#include "app/SettingsHelpWindows.h"
#include "app/fMain.h"
#include "app/panes/SidePane.h"
#include "app/storage/WorkFiles.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "settings/frmConfig.h"

namespace {

// Saves the widget, or only `part` of it.
bool Save(QWidget* widget, const QString& folder, const char* name, const QRect& part = {}) {
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (widget &&
        widget->grab(part.isValid() ? part : QRect(QPoint(0, 0), QSize(-1, -1))).save(path)) {
        return true;
    }
    std::fprintf(stderr, "mako68-helppics: cannot save %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mako68-helppics FOLDER OUTDIR\n");
        return 2;
    }
    using namespace mako68;
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(folder + QStringLiteral("/help"));
    QDir().mkpath(out);
    const ProgramPaths paths = ResolvePaths(folder);
    if (PrepareStartFiles(paths) == StartFiles::NoDatabase) {
        std::fprintf(stderr, "mako68-helppics: no system.lib in %s\n", argv[1]);
        return 1;
    }

    ScriptedPrompts prompts;
    fMain w(paths, prompts);
    w.Load();
    w.show();
    bool ok = Save(&w, out, "main-window");
    // The toolbar's buttons without the empty rest of the bar.
    const QRect buttons = w.Tbar()->childrenRect();
    ok = Save(w.Tbar(), out, "toolbar", QRect(0, 0, buttons.right() + 6, w.Tbar()->height())) && ok;
    ok = Save(w.PhelpS(), out, "side-pane") && ok;

    w.RunCommand(MainCommand::Calculate);
    w.Calc()->waitForFinished();
    QApplication::processEvents();
    ok = Save(&w, out, "plan-list") && ok;
    w.RunCommand(MainCommand::ShowDiagrams);
    ok = Save(&w, out, "diagram-page") && ok;

    auto* windows = new SettingsHelpWindows(w);
    windows->OpenConfig();
    ok = Save(windows->Config(), out, "settings-format") && ok;
    windows->Config()->ComSet(5);
    ok = Save(windows->Config(), out, "settings-colours") && ok;
    w.close();
    return ok ? 0 : 1;
}
