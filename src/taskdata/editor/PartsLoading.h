#pragma once
// The storage side of reading a task for the optimizer: the task's parts rows as the loader takes
// them, and the repaired and re-sorted values written back into the same rows. QtCore and QtSql.

#include <QString>
#include <vector>

#include "optimizer/LoadRepairs.h"
#include "optimizer/TaskLoading.h"
#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

// The material boxes' texts as the loader reads them (leading numbers; empty reads 0).
TaskSheetRow SheetRowFromTexts(const QString& name, const QString& length, const QString& width,
                               const QString& thickness, const QString& kerf);

// A task as read from its parts table, with the rowid of each row so write-backs reach the row
// they came from.
struct StoredTask {
    Task task;
    std::vector<qint64> rowids;  // rowids[i] is the row of task.parts[i]
};

// Reads every row of the parts table in table order.
Result<StoredTask> ReadStoredTask(Database& db, const QString& tabName, const TaskSheetRow& sheet);

// Writes the loader's repairs: the sheet length and width ("2440", "1220") into the catalogue
// row, part sizes and quantities into their rows.
Status StoreLoadRepairs(Database& db, const QString& tabName, const StoredTask& stored,
                        const LoadedTask& loaded);

// Overwrites the rows the loader read with the sorted kinds, in one transaction.
Status StoreSortedRows(Database& db, const QString& tabName, const StoredTask& stored,
                       const std::vector<PartRowWrite>& writes);

// The rows a load could not use (skipped, or beyond the 64th kind) go after the rows it read,
// in their own order, with an empty 序号, so they never share a number with a renumbered row.
// Returns their rowids afterwards, in table order.
Result<std::vector<qint64>> StoreLeftOutRows(Database& db, const QString& tabName,
                                             const StoredTask& stored, const LoadedTask& loaded);

// What a load changed, for the user: the repairs listed, and the rows left out (by rowid).
struct LoadReport {
    std::vector<LoadRepair> repairs;
    std::vector<qint64> leftOutRowids;
};

// Reads, repairs and sorts a task and writes everything back: what the heading click on the
// serial column and every calculation start do. Fails only when the task cannot be read.
Result<LoadedTask> LoadAndSortTask(Database& db, const QString& tabName, const TaskSheetRow& sheet,
                                   LoadReport* report = nullptr);

}  // namespace mako68
