/*
 * Writes the batches of the collected parts list into the task database. GenerateTasks numbers the
 * batches from 1 with BatchSuffix, asks UniqueTaskTableName for a base name that is free for all
 * those suffixes, and then, inside one task database transaction, for each batch creates its table
 * from Temp0, appends its catalogue record and copies its rows with CopyBatchRows. The first
 * failing step ends the transaction lambda with that status, which GenerateTasks returns instead
 * of names.
 */
#include "products/TaskGeneration.h"

#include "products/ProductFiles.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"
#include "taskdata/TaskTableName.h"

namespace mako68 {

namespace {

// Every table and field name goes through the database's identifier quoting.
QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

// Copies the batch's collected rows into the parts table, fields 0..5 by position.
Status CopyBatchRows(Database& taskDb, Database& scratch, const Batch& batch,
                     const QString& table) {
    // LIMIT 0 returns no rows but still the column names of the new table, which the insert below
    // names by position.
    const Result<Rows> target =
        taskDb.Query(QStringLiteral("SELECT * FROM ") + Quote(table) + QStringLiteral(" LIMIT 0"));
    if (!target) return target.status();
    if (target->columns.size() < taskdb::kPartsFields) {
        return Status::Error(QStringLiteral("%1 is not a parts table").arg(table));
    }
    QStringList fields;
    // The first kPartsFields columns of the target are taken in order, whatever they are called.
    for (int c = 0; c < taskdb::kPartsFields; ++c) fields << Quote(target->columns[c]);
    const QString insert = QStringLiteral("INSERT INTO ") + Quote(table) + QStringLiteral(" (") +
                           fields.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?)");

    // The batch supplies the WHERE text and its bound values; ORDER BY rowid keeps the order in
    // which rows were collected.
    const Result<Rows> rows = scratch.Query(
        QStringLiteral("SELECT * FROM ") + Quote(productdb::kCollectedTable) +
            QStringLiteral(" WHERE ") + batch.Where() + QStringLiteral(" ORDER BY rowid"),
        batch.WhereValues());
    if (!rows) return rows.status();
    for (const QVariantList& row : rows->values) {
        // Only the first kPartsFields values of each collected row are inserted; the batch's
        // material and thickness go into the catalogue record instead.
        if (Status added = taskDb.Exec(insert, row.mid(0, taskdb::kPartsFields)); !added) {
            return added;
        }
    }
    return Status::Ok();
}

}  // namespace

QString BatchSuffix(int i) {
    // 9 gives "9", 10 gives "A", 16 gives "10".
    return QString::number(i, 16).toUpper();
}

Result<QStringList> GenerateTasks(Database& taskDb, Database& scratch,
                                  const std::vector<Batch>& batches, const QDateTime& when) {
    QStringList suffixes;
    // Suffixes are 1-based and worked out before the base name, so the name search can test every
    // table name the batches will take.
    for (std::size_t i = 1; i <= batches.size(); ++i) {
        suffixes << BatchSuffix(static_cast<int>(i));
    }
    // No batches: an empty list, without a name search or a transaction.
    if (suffixes.isEmpty()) return QStringList();
    const Result<QString> base = UniqueTaskTableName(taskDb, when, suffixes);
    if (!base) return base.status();

    QStringList names;
    const Status done = taskDb.Transaction([&]() -> Status {
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const Batch& batch = batches[i];
            // Batch i takes suffix i + 1, so the second batch's table is the base name plus "2".
            const QString name = base.value() + suffixes[static_cast<qsizetype>(i)];
            if (Status made = CreateTaskTable(taskDb, name, TaskTemplate::Temp0); !made) {
                return made;
            }
            TaskRecord record = NewTaskRecord(name);
            record.material = batch.MaterialText();
            // A thickness that does not convert to a number is stored as 0.
            record.thickness = batch.thickness.toDouble();
            if (Status listed = AppendCatalogueRecord(taskDb, record); !listed) return listed;
            if (Status copied = CopyBatchRows(taskDb, scratch, batch, name); !copied) {
                return copied;
            }
            // Names are gathered as batches finish but returned only when the whole transaction
            // succeeds.
            names << name;
        }
        return Status::Ok();
    });
    if (!done) return done;
    return names;
}

}  // namespace mako68
