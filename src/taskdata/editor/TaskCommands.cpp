/*
 * Runs the data page's task commands straight on the database. NewTab and CopyTab both go through
 * MakeTask, which reserves a unique table name and then builds the table and its catalogue row in
 * one transaction. DelTab removes the row and the table together. The other commands are single
 * UPDATEs or queries on the catalogue or on a parts table. Identifiers pass through Quote and
 * values are bound, so a task name never becomes SQL text.
 */
#include "taskdata/editor/TaskCommands.h"

#include <algorithm>
#include <functional>

#include "taskdata/TaskSchema.h"
#include "taskdata/TaskTableName.h"
#include "taskdata/editor/QuantityMultiplier.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

// The structure and rows of `source` as a new table; no transaction of its own, as it runs
// inside the one that also writes the catalogue row.
Status CopyTable(Database& db, const QString& source, const QString& name) {
    if (Status table = CreateTableLike(db, name, db, source); !table) return table;
    return db.Exec(
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(Quote(name), Quote(source)));
}

// Makes the table with `makeTable` and its catalogue row in one transaction, so that a task
// never exists as a row without a table.
Result<QString> MakeTask(Database& db, const QDateTime& now,
                         const std::function<Status(const QString&)>& makeTable) {
    // The name is found before the transaction opens. If building the table or the row then fails,
    // that status is returned and no name comes back.
    const Result<QString> name = UniqueTaskTableName(db, now);
    if (!name) return name.status();
    const Status made = db.Transaction([&]() -> Status {
        if (Status table = makeTable(name.value()); !table) return table;
        return AppendCatalogueRecord(db, NewTaskRecord(name.value()));
    });
    if (!made) return made;
    return name.value();
}

}  // namespace

bool IsDefaultTask(const QString& tabName) {
    return tabName.trimmed().toUpper() == taskdb::kDefaultTask;
}

Result<QString> NewTab(Database& db, const QDateTime& now) {
    return MakeTask(
        db, now, [&](const QString& name) { return CopyTable(db, taskdb::kTaskTemplate, name); });
}

Result<QString> CopyTab(Database& db, const QString& source, const QDateTime& now) {
    // Checked before MakeTask, so a missing source is reported before a name is reserved or a
    // transaction is opened.
    if (!db.TableExists(source)) {
        return Status::Error(QStringLiteral("no parts table %1").arg(source));
    }
    return MakeTask(db, now, [&](const QString& name) { return CopyTable(db, source, name); });
}

Status DelTab(Database& db, const QString& tabName) {
    if (IsDefaultTask(tabName)) {
        return Status::Error(QStringLiteral("the default task cannot be deleted"));
    }
    return db.Transaction([&]() -> Status {
        // The catalogue row goes first. If deleting it fails, the lambda returns at once and the
        // table is never dropped.
        if (Status row = DeleteCatalogueRecord(db, tabName); !row) return row;
        // A row whose table went missing is still removed.
        if (!db.TableExists(tabName)) return Status::Ok();
        return DropTaskTable(db, tabName);
    });
}

Result<QString> LastTask(Database& db) {
    const Result<std::vector<TaskRecord>> catalogue = ReadCatalogue(db);
    if (!catalogue) return catalogue.status();
    if (catalogue->empty()) return Status::Error(QStringLiteral("the catalogue is empty"));
    // Takes the last record in the order ReadCatalogue returns them. An empty catalogue is an
    // error rather than an empty name.
    return catalogue->back().tabName;
}

Status RenameTask(Database& db, const QString& tabName, const QString& displayName) {
    // An unknown tabName matches no row, so nothing is changed. No check is made here that the
    // task exists.
    return db.Exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
            .arg(Quote(taskdb::kCatalogue), Quote(taskdb::kDisplayName), Quote(taskdb::kTabName)),
        {displayName, tabName});
}

Status SaveMaterialField(Database& db, const QString& tabName, MaterialField field,
                         const QString& ruledText) {
    // MaterialFieldColumn picks the catalogue column for the box, and MaterialFieldValue turns the
    // ruled text into the value that is stored.
    return db.Exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                       .arg(Quote(taskdb::kCatalogue), Quote(MaterialFieldColumn(field)),
                            Quote(taskdb::kTabName)),
                   {MaterialFieldValue(field, ruledText), tabName});
}

Result<int> MultiplyQuantities(Database& db, const QString& tabName, double factor) {
    // Counted inside the transaction. The count is returned only if the whole transaction
    // succeeds.
    int changed = 0;
    const Status done = db.Transaction([&]() -> Status {
        const Result<Rows> rows = db.Query(QStringLiteral("SELECT rowid, %1 FROM %2")
                                               .arg(Quote(taskdb::kQuantity), Quote(tabName)));
        if (!rows) return rows.status();
        const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                   .arg(Quote(tabName), Quote(taskdb::kQuantity));
        // Example: a quantity of "5" with factor 1.5 gives floor(7.5) = 7 and is written. A
        // quantity of "7" with factor 1 gives 7, matches its text and is skipped.
        for (const QVariantList& row : rows->values) {
            const QVariant before = row.value(1);
            const std::int32_t quantity = MultipliedQuantity(before, factor);
            // A NULL quantity is never skipped. It becomes 1 and counts as changed.
            if (!before.isNull() && before.toString() == QString::number(quantity)) continue;
            // The first failed write leaves the lambda with its status, and the rows after it are
            // not visited.
            if (Status written = db.Exec(update, {quantity, row.value(0)}); !written) {
                return written;
            }
            ++changed;
        }
        return Status::Ok();
    });
    if (!done) return done;
    return changed;
}

Result<QVariantList> ReadCatalogueRow(Database& db, const QString& tabName) {
    const Result<Rows> rows = db.Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                           .arg(Quote(taskdb::kCatalogue), Quote(taskdb::kTabName)),
                                       {tabName});
    if (!rows) return rows.status();
    // A TabName with no catalogue row is an error, not an empty list. If several rows match, only
    // the first is returned.
    if (rows->empty()) return Status::Error(QStringLiteral("no task %1").arg(tabName));
    return rows->values.front();
}

Result<int> CountedPartKinds(Database& db, const QString& tabName) {
    constexpr int kMaxCountedKinds = 64;
    const Result<Rows> rows =
        db.Query(QStringLiteral("SELECT count(*) FROM %1").arg(Quote(tabName)));
    if (!rows) return rows.status();
    // count(*) yields one row, so this only guards a Query that returns none.
    if (rows->empty()) return 0;
    // A table of 100 rows reports 64.
    return std::min(rows->values.front().value(0).toInt(), kMaxCountedKinds);
}

}  // namespace mako68
