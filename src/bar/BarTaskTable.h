#pragma once
// The task rows of the bar database (`rwtab`) and the commands on them: list, store a field,
// make a task, delete a task with its part rows. QtCore and QtSql only; every value is bound.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

struct BarTaskRecord {
    qint64 id = 0;
    QString rwmc;   // task name
    QString clmc;   // stock material name
    QVariant clcd;  // stock length as stored (may be NULL)
    QVariant saw;   // kerf as stored (may be NULL)
};

// The fields of a task a window may change.
enum class BarTaskField { Rwmc, Clmc, Clcd, Saw };

// Material text of a new task.
QString NewBarMaterialText();
// "RW" + yyyymmddhhmmss of `now`.
QString NewBarTaskName(const QDateTime& now);

// Every task by ascending id.
Result<std::vector<BarTaskRecord>> ReadBarTasks(Database& db);

// Stores one field of a task. Length and kerf texts are read as leading numbers; the length is
// stored as a whole number (halves to even), the kerf in single precision.
Status SaveBarTaskField(Database& db, qint64 id, BarTaskField field, const QString& text);

// A new task named after `now`, stock "输入材料名称" 6000 mm, kerf 0, with one empty part row;
// both rows or neither. Returns the new id.
Result<qint64> NewBarTask(Database& db, const QDateTime& now);

// Deletes a task and its part rows together. With fewer than 3 tasks nothing is deleted and
// false comes back, so the table never holds fewer than 2 tasks.
Result<bool> DeleteBarTask(Database& db, qint64 id);

}  // namespace mako68
