#pragma once
// One run of the program from a program folder: the start-up steps up to showing the splash
// window, and the windows of the run.

#include <QLockFile>
#include <QObject>
#include <memory>

#include "app/storage/ProgramPaths.h"
#include "platform/widgets/Prompts.h"

namespace mako68 {

class fMain;
class frmSplash;

enum class StartOutcome {
    Started,            // the splash window is shown, the main window loaded and hidden
    NoDatabase,         // no usable task database, and the delivered one declined: ended
    FolderNotWritable,  // the working files cannot be made in the folder: ended with a message
    AlreadyRunning,     // another instance runs from this folder: refused with a message
};

// Text of the refusal of a second instance.
QString AlreadyRunningText();

class ProgramRun : public QObject {
    Q_OBJECT

public:
    ~ProgramRun() override;

    // Start-up: refuse a second instance of the folder, check the database files and tell what
    // was found (a damaged file set aside, system.lib restored from its backup, the delivered
    // database offered when none is left), prepare the working copy and the backup, load the
    // main window, show the splash window. Returns null unless the outcome is Started.
    static std::unique_ptr<ProgramRun> Start(const QString& folder, Prompts& prompts,
                                             StartOutcome& outcome);

    const ProgramPaths& Paths() const { return paths_; }
    frmSplash& Splash() { return *splash_; }
    fMain& Main() { return *main_; }

signals:
    // The main window has written the session back; the program ends.
    void Ended();

private:
    explicit ProgramRun(ProgramPaths paths);

    ProgramPaths paths_;
    QLockFile lock_;
    std::unique_ptr<frmSplash> splash_;
    fMain* main_ = nullptr;  // owned by the splash window, its parent
};

}  // namespace mako68
