#pragma once
// The names of task tables: "T" and the two-digit year, month, day, hour, minute and second of
// their creation (T261211143507 for 11 December 2026, 14:35:07).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

QString TaskTableName(const QDateTime& when);

// The name for `when`, or for the first later second, that is free in the database: neither a
// table nor a catalogue row holds it (in any letter case), nor any name made of it and one of the
// suffixes (a product batch adds its number in hexadecimal). Two tasks made within one second
// thus never share a table.
Result<QString> UniqueTaskTableName(Database& db, const QDateTime& when,
                                    const QStringList& suffixes = {QString()});

}  // namespace mako68
