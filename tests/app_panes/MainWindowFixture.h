#pragma once
// A main window loaded on a program folder of its own, started the way the program starts:
// the delivered task database as system.lib, its working copy and backup, the help page,
// scripted prompts. Set MAKO68_SHOT_DIR to keep pictures of it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "../taskdata/DeliveredTaskDb.h"
#include "app/fMain.h"
#include "app/storage/WorkFiles.h"
#include "platform/widgets/ScriptedPrompts.h"

namespace mako68::testing {

class MainWindowFixture {
public:
    MainWindowFixture() {
        const QString folder = dir_.path();
        QDir(folder).mkpath(QStringLiteral("help"));
        paths_ = ResolvePaths(folder);
        MakeDeliveredTaskDb(paths_.LibPath);
        QFile::copy(qEnvironmentVariable("MAKO68_SOURCE_DIR", MAKO68_BUILT_SOURCE_DIR) +
                        QStringLiteral("/data/help/HelpEdit.htm"),
                    paths_.helpEditPath);
        Start();
    }

    // Ends the run normally (the session is written back) and starts the program again.
    void Restart() {
        window_->close();
        window_.reset();
        Start();
    }

    fMain& Window() { return *window_; }
    ScriptedPrompts& Prompts() { return prompts_; }
    const ProgramPaths& Paths() const { return paths_; }

    // Keeps a picture of a widget when pictures are asked for.
    static void Shot(QWidget* widget, const QString& name) {
        const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR");
        if (dir.isEmpty() || !widget) return;
        QApplication::processEvents();
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private:
    void Start() {
        PrepareStartFiles(paths_);
        window_ = std::make_unique<fMain>(paths_, prompts_);
        window_->Load();
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
    }

    QTemporaryDir dir_;
    ProgramPaths paths_;
    ScriptedPrompts prompts_;
    std::unique_ptr<fMain> window_;
};

}  // namespace mako68::testing
