#include "app/ProgramRun.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "app/StartFilesPrompt.h"
#include "app/fMain.h"
#include "app/frmSplash.h"
#include "bar/window/OpenBarWindow.h"
#include "bar/window/frmLinos.h"
#include "platform/FileOps.h"

namespace mako68 {

QString AlreadyRunningText() {
    return QStringLiteral(
        "本程序已经在这个文件夹中运行，不能同时再启动一次。\n请切换到正在运行的窗口。");
}

ProgramRun::ProgramRun(ProgramPaths paths) : paths_(std::move(paths)), lock_(paths_.lockPath) {
    // A run that crashed leaves its lock behind; the lock file's process check frees it.
    lock_.setStaleLockTime(0);
}

ProgramRun::~ProgramRun() {
    splash_.reset();
}

std::unique_ptr<ProgramRun> ProgramRun::Start(const QString& folder, Prompts& prompts,
                                              StartOutcome& outcome) {
    std::unique_ptr<ProgramRun> run(new ProgramRun(ResolvePaths(folder)));
    const ProgramPaths& paths = run->paths_;

    (void)MakeFolder(QFileInfo(paths.lockPath).absolutePath());
    // Only a lock held by another run refuses the start. A folder where the lock file cannot be
    // made cannot hold a working copy either: the file checks below tell the user.
    if (!run->lock_.tryLock() && run->lock_.error() == QLockFile::LockFailedError) {
        outcome = StartOutcome::AlreadyRunning;
        prompts.Message(nullptr, PromptTitle(), AlreadyRunningText(), PromptButtons::Ok,
                        PromptIcon::Warning);
        return nullptr;
    }
    switch (PrepareStartFilesTelling(paths, prompts)) {
        case StartFiles::Ready:
            break;
        case StartFiles::NoDatabase:
            outcome = StartOutcome::NoDatabase;
            return nullptr;
        case StartFiles::FolderNotWritable:
            outcome = StartOutcome::FolderNotWritable;
            return nullptr;
    }

    run->splash_ = std::make_unique<frmSplash>();
    run->main_ = new fMain(paths, prompts, run->splash_.get());
    run->main_->Load();
    fMain* main = run->main_;
    main->SetCommand(MainCommand::BarCutting, [main] {
        if (QWidget* bar =
                OpenBarWindow(main, main->Paths().BarDbPath, main->OrgName(), main->prompts())) {
            // Its edits are written before the main window ends the run.
            connect(main, &fMain::Quitting, bar, &QWidget::close, Qt::UniqueConnection);
        }
    });
    run->splash_->SetMainWindow(run->main_);
    connect(run->main_, &fMain::Ended, run.get(), [r = run.get()] {
        r->splash_->hide();
        emit r->Ended();
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        run->splash_->setGeometry(screen->geometry());
    }
    run->splash_->showFullScreen();
    outcome = StartOutcome::Started;
    return run;
}

}  // namespace mako68
