#pragma once
// The task commands of the data page without their windows: making, copying, deleting and
// renaming tasks, and storing what the material boxes and the quantity multiplier change. Every
// name reaches SQL as a quoted identifier or a bound value. QtCore and QtSql only.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/Database.h"
#include "platform/Status.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/editor/MaterialFieldRules.h"

namespace mako68 {

// The default task: "NONAME" in any letter case, with or without blanks around it.
bool IsDefaultTask(const QString& tabName);

// A new task from the empty template: a table named after `now` (or the first later free
// second) and its catalogue row with the default sheet. Table and row are made together or not
// at all. Returns the new table name.
Result<QString> NewTab(Database& db, const QDateTime& now);

// A new task with all rows of `source` and the default sheet of a new task (the material of the
// source is not taken over). Returns the new table name.
Result<QString> CopyTab(Database& db, const QString& source, const QDateTime& now);

// Removes a task's catalogue row and its table. The default task is refused.
Status DelTab(Database& db, const QString& tabName);

// The task that becomes current after a deletion: the last one in TabName order.
Result<QString> LastTask(Database& db);

// Stores an edited display name. Any text is allowed, also an empty one or a duplicate.
Status RenameTask(Database& db, const QString& tabName, const QString& displayName);

// Stores the value of a material box (after its rule) in the task's catalogue row.
Status SaveMaterialField(Database& db, const QString& tabName, MaterialField field,
                         const QString& ruledText);

// Every quantity of a parts table times `factor`: the largest whole number not above the
// product, at least 1. One transaction. Returns the number of rows whose quantity changed.
Result<int> MultiplyQuantities(Database& db, const QString& tabName, double factor);

// The catalogue row of a task as stored, fields by position (材料名称 .. TabName).
Result<QVariantList> ReadCatalogueRow(Database& db, const QString& tabName);

// The kind count of a parts table as the page shows it on demand: its number of rows, at most 64.
Result<int> CountedPartKinds(Database& db, const QString& tabName);

}  // namespace mako68
