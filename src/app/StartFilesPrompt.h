#pragma once
// The start-up file steps with the user told: one notice of what was found in the program
// folder and what was done, and, when no usable task database is left, the offer to start from
// the delivered one instead of ending.

#include "app/storage/ProgramPaths.h"
#include "app/storage/WorkFiles.h"
#include "platform/widgets/Prompts.h"

namespace mako68 {

// Ready when the program can go on; NoDatabase when the user declined (or the delivered
// database could not be written); FolderNotWritable after telling so.
StartFiles PrepareStartFilesTelling(const ProgramPaths& paths, Prompts& prompts);

}  // namespace mako68
