#pragma once
// The files delivered with the program, built into it so that a program folder that lost them
// can get them back: the task database (from its SQL text) and the help pages.

#include <QString>
#include <QStringList>

#include "platform/Status.h"

namespace mako68 {

// Writes the delivered task database (settings, catalogue, the default task) to `path`. It is
// built under a temporary name and renamed, so `path` never holds half a database; an existing
// file is not replaced.
Status WriteDeliveredTaskDb(const QString& path);

// Writes every delivered help page that is missing from `helpFolder` (each under a temporary
// name, then renamed). Returns the names written.
QStringList RestoreHelpPages(const QString& helpFolder);

// The statements of an SQL text, in order: split at semicolons outside quotes and comments.
QStringList SplitSqlStatements(const QString& sql);

}  // namespace mako68
