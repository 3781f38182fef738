#pragma once
// The file operations of the program folder. None of them throws; each reports its failure.

#include <QString>
#include <functional>

#include "platform/Status.h"

namespace mako68 {

bool FileExists(const QString& path);

// Copies a file byte for byte; fails when the target already exists.
Status CopyFile(const QString& source, const QString& target);

// Deletes a file; a file that is not there counts as deleted.
Status RemoveFile(const QString& path);

// Makes a file plainly writable by its owner again (the program's files may have been made
// read-only by hand or by a copy tool).
Status SetArchiveOnly(const QString& path);

// Replaces `target` with a copy of `source` so that no moment exists where a crash leaves neither
// the old nor the new content: the copy is written and flushed under a temporary name in the
// target's folder, then renamed over the target.
Status SaveCopyOver(const QString& source, const QString& target);

// Renames a file; fails when the target exists.
Status RenameFile(const QString& source, const QString& target);

// Makes sure a folder exists.
Status MakeFolder(const QString& path);

// Fault injection for tests: the gate is asked before every step that changes a file (copy,
// delete, rename, and the rename that ends a replacement); when it says no, the step fails
// without touching anything, as if the program had died just before it. Without a gate (the
// default) every step goes ahead.
using FileStepGate = std::function<bool(const QString& step, const QString& path)>;
void SetFileStepGate(FileStepGate gate);

// Lets pending window events run (a no-op without an application object).
void LetEventsRun();

}  // namespace mako68
