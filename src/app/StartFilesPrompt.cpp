/*
 * Runs the start-file checks and tells the user what they found. A ready set gets a warning only
 * when there are findings, and an unwritable folder gets an error. When no database is left, the
 * user is asked whether to use the delivered one, which is then written and checked again.
 */
#include "app/StartFilesPrompt.h"

#include "app/storage/DeliveredFiles.h"
#include "app/storage/StartChecks.h"

namespace mako68 {

StartFiles PrepareStartFilesTelling(const ProgramPaths& paths, Prompts& prompts) {
    StartFindings found;
    const StartFiles files = PrepareStartFiles(paths, &found);
    const QString notice = StartNotice(found, paths, files == StartFiles::Ready);
    switch (files) {
        case StartFiles::Ready:
            if (!notice.isEmpty()) {
                prompts.Message(nullptr, PromptTitle(), notice, PromptButtons::Ok,
                                PromptIcon::Warning);
            }
            return files;
        case StartFiles::FolderNotWritable:
            prompts.Message(nullptr, PromptTitle(), notice, PromptButtons::Ok,
                            PromptIcon::Critical);
            return files;
        case StartFiles::NoDatabase:
            break;
    }
    // The findings come first, a blank line apart, so the user sees why the question is asked.
    const QString question = (notice.isEmpty() ? QString() : notice + QStringLiteral("\n\n")) +
                             AskDeliveredDatabaseText();
    if (prompts.Message(nullptr, PromptTitle(), question, PromptButtons::YesNo,
                        PromptIcon::Question) != PromptAnswer::Yes) {
        return StartFiles::NoDatabase;
    }
    // A declined offer or a failed write both end the start as NoDatabase.
    if (const Status written = WriteDeliveredTaskDb(paths.LibPath); !written) {
        prompts.Message(
            nullptr, PromptTitle(),
            QStringLiteral("无法建立任务数据库，程序将退出。\n%1").arg(written.message()),
            PromptButtons::Ok, PromptIcon::Critical);
        return StartFiles::NoDatabase;
    }
    // This second pass gathers no findings, so nothing it finds is reported to the user.
    return PrepareStartFiles(paths);
}

}  // namespace mako68
