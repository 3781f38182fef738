#pragma once
// The bar task database file: the clean-up of a task's part rows that precedes every
// calculation, and the compaction made each time the bar window opens. Storage only (QtCore and
// QtSql); each call opens and closes its own connection, so calls may run on any thread.

#include <QString>

#include "bar/BarResult.h"
#include "bar/BarTask.h"

namespace mako68 {

inline constexpr char kBarDatabaseFile[] = "verosjk.mdb";
inline constexpr char kBarCompactFile[] = "tmplino.mdb";

struct BarStoreStatus {
    bool ok = true;
    QString error;  // one line for the user when !ok
};

// Compacts the database into `temporaryPath` (a stale file there is removed first, read-only or
// not), then puts the compacted file in the database's place with one rename. On any error the
// database file stays as it was and no temporary file is left behind.
BarStoreStatus CompactBarDatabase(const QString& databasePath, const QString& temporaryPath);

struct BarTaskLoad {
    BarStoreStatus status;
    bool refused = false;  // stock or kerf refused before any row was touched; see status.error
    BarTask task;          // on success: stock, kerf and the cleaned kinds in kind order
};

// Cleans the part rows of task `taskId` in the file, in one transaction: lengths above the stock
// are cut to it, rows with a length or quantity below 1 (or none) are deleted, and `ljbh` is
// renumbered 1..N by descending length (equal lengths by record key). A stock length below 1 or a
// negative kerf is refused before any row is changed. Never creates the file.
BarTaskLoad CleanBarTaskParts(const QString& databasePath, qint64 taskId);

// Clean-up, then the calculation of the cleaned task. A database error comes back as
// DatabaseError, a refusal as Refused, each with its message.
BarResult RunBarCalculation(const QString& databasePath, qint64 taskId);

}  // namespace mako68
