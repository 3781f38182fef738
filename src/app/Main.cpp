#include "app/Main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/ProgramRun.h"
#include "app/QuitSignals.h"
#include "app/fMain.h"
#include "app/storage/ProgramFolder.h"
#include "platform/widgets/WidgetPrompts.h"

namespace mako68 {

namespace {
QString SeedFailedText(const QString& folder, const QString& why) {
    return QStringLiteral("无法建立数据文件夹 ") + folder + QStringLiteral("：\n") + why;
}
}  // namespace

int Main(QApplication& app) {
    // The run ends when the main window has written the session back, not when a window closes.
    app.setQuitOnLastWindowClosed(false);
    // The platform's own dialogs (printer, colour) speak Chinese like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_zh_CN"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    WidgetPrompts prompts;

    const QString executableFolder = QApplication::applicationDirPath();
    const ProgramFolderChoice choice = ChooseProgramFolder(
        executableFolder, InstalledShareFolder(executableFolder), UserDataFolder());
    if (!choice.deliveredFiles.isEmpty()) {
        if (const Status seeded = SeedProgramFolder(choice.deliveredFiles, choice.folder);
            !seeded) {
            prompts.Message(nullptr, PromptTitle(), SeedFailedText(choice.folder, seeded.message()),
                            PromptButtons::Ok, PromptIcon::Critical);
            return 1;
        }
    }

    // A quit asked for while the start-up runs ends the run as soon as it has its window.
    ProgramRun* running = nullptr;
    bool quitAsked = false;
    const QuitSignals quitSignals([&] {
        quitAsked = true;
        if (running) running->Main().QuitPro();
    });

    StartOutcome outcome = StartOutcome::Started;
    const std::unique_ptr<ProgramRun> run = ProgramRun::Start(choice.folder, prompts, outcome);
    // A start that could not open a task database ends with a failure status for the desktop.
    if (!run) {
        const bool failed =
            outcome == StartOutcome::NoDatabase || outcome == StartOutcome::FolderNotWritable;
        return failed ? 1 : 0;
    }
    QObject::connect(run.get(), &ProgramRun::Ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    running = run.get();
    if (quitAsked) run->Main().QuitPro();
    return app.exec();
}

}  // namespace mako68
