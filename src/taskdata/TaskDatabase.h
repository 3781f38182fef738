#pragma once
// The task database's operations: the catalogue TabCL, the parts tables of the tasks, and making,
// copying and dropping task tables. Table names and display names reach SQL only as quoted
// identifiers or bound values, so any text is safe. QtCore and QtSql only.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/DataControl.h"
#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

// One catalogue row (TabCL, fields in this order).
struct TaskRecord {
    QString material;      // 材料名称
    int sheetLength = 0;   // 材料长度
    int sheetWidth = 0;    // 材料宽度
    double thickness = 0;  // 材料厚度
    int kerf = 0;          // 锯缝
    QString displayName;   // 零件表名
    QString tabName;       // TabName

    bool operator==(const TaskRecord&) const = default;
};

// The catalogue row of a newly made task: "请修改板材材料名称", 2400 x 1200, thickness 3, kerf 3,
// display name and table name both `tableName`.
TaskRecord NewTaskRecord(const QString& tableName);

// Opens data controls the way the windows bind them.
Status OpenSettings(DataControl& control, Database& db);   // config
Status OpenCatalogue(DataControl& control, Database& db);  // TabCL ordered by TabName
Status OpenPartsTable(DataControl& control, Database& db, const QString& tabName);
// A parts table ordered by one of its fields, largest first.
Status OpenPartsTableSorted(DataControl& control, Database& db, const QString& tabName,
                            const QString& field);

// The catalogue ordered by TabName.
Result<std::vector<TaskRecord>> ReadCatalogue(Database& db);
// The first task (in TabName order) whose display name equals `displayName`; nullopt if none.
Result<std::optional<TaskRecord>> SelectTaskByDisplayName(Database& db, const QString& displayName);
// All rows of a parts table, in table order or ordered by one field, largest first.
Result<Rows> ReadPartsTable(Database& db, const QString& tabName);
Result<Rows> ReadPartsTableSorted(Database& db, const QString& tabName, const QString& field);

// Appends a catalogue row (fields written by position).
Status AppendCatalogueRecord(Database& db, const TaskRecord& record);
// Deletes the catalogue row of a task table.
Status DeleteCatalogueRecord(Database& db, const QString& tabName);

enum class TaskTemplate {
    Temp,   // new tasks of the task commands
    Temp0,  // tasks made from product batches
};

// Makes a task table with the structure and rows of a template.
Status CreateTaskTable(Database& db, const QString& newName, TaskTemplate from);
// Makes `newName` with the structure and all rows of `source`, in one transaction.
Status CopyTaskTable(Database& db, const QString& source, const QString& newName);
// Makes an empty table `newName` in `target` with the structure of `sourceTable` of `source`
// (the two may be the same database).
Status CreateTableLike(Database& target, const QString& newName, Database& source,
                       const QString& sourceTable);
// Drops a task table. The tables delivered with the database are refused.
Status DropTaskTable(Database& db, const QString& name);
// Whether a name is one of the delivered tables (config, TabCL, NONAME, ...), in any letter case.
bool IsDeliveredTable(const QString& name);

// A CREATE TABLE text with its table name replaced by the quoted `newName`.
Result<QString> RenameCreateTable(const QString& createSql, const QString& newName);

}  // namespace mako68
