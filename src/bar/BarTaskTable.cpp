/*
 * Reads and edits bar tasks in rwtab through the Database wrapper: default texts for a new task,
 * the task list, saving one edited field, and creating or deleting a task. Creation and deletion
 * each run in one transaction, so a task and its part rows change together.
 */
#include "bar/BarTaskTable.h"

#include <cmath>

#include "core/NumberText.h"

namespace mako68 {

QString NewBarMaterialText() {
    return QStringLiteral("输入材料名称");
}

QString NewBarTaskName(const QDateTime& now) {
    // "RW" followed by a 14-digit timestamp.
    return QStringLiteral("RW") + now.toString(QStringLiteral("yyyyMMddhhmmss"));
}

Result<std::vector<BarTaskRecord>> ReadBarTasks(Database& db) {
    Result<Rows> rows = db.Query(
        QStringLiteral(R"(SELECT "id", "rwmc", "clmc", "clcd", "saw" FROM "rwtab" ORDER BY "id")"));
    if (!rows) return rows.status();
    std::vector<BarTaskRecord> tasks;
    for (const QVariantList& row : rows->values) {
        tasks.push_back(
            {row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3], row[4]});
    }
    return tasks;
}

Status SaveBarTaskField(Database& db, qint64 id, BarTaskField field, const QString& text) {
    QString column;
    QVariant value;
    // Parsed once up front; the two text fields ignore it.
    const double number = ParseLeadingNumber(text.toStdString());
    switch (field) {
        case BarTaskField::Rwmc:
            column = QStringLiteral("rwmc");
            value = text;
            break;
        case BarTaskField::Clmc:
            column = QStringLiteral("clmc");
            value = text;
            break;
        case BarTaskField::Clcd:
            column = QStringLiteral("clcd");
            // Beyond the integer range the calculation refuses it anyway; keep it storable.
            value = std::isfinite(number) && std::fabs(number) < 2e9
                        ? QVariant(static_cast<qint64>(RoundHalfEven(number)))
                        : QVariant(0);
            break;
        case BarTaskField::Saw:
            column = QStringLiteral("saw");
            // Passing through float makes the stored kerf equal to the single-precision value the
            // calculation will read.
            value = std::isfinite(number) ? static_cast<double>(static_cast<float>(number)) : 0.0;
            break;
    }
    // The column name comes only from the switch above and is quoted as an identifier.
    return db.Exec(QStringLiteral(R"(UPDATE "rwtab" SET %1 = ? WHERE "id" = ?)")
                       .arg(Database::QuoteIdentifier(column)),
                   {value, id});
}

Result<qint64> NewBarTask(Database& db, const QDateTime& now) {
    qint64 id = 0;
    const Status status = db.Transaction([&]() -> Status {
        if (Status s =
                db.Exec(QStringLiteral(R"(INSERT INTO "rwtab" ("rwmc", "clmc", "clcd", "saw") )"
                                       R"(VALUES (?, ?, 6000, 0))"),
                        {NewBarTaskName(now), NewBarMaterialText()});
            !s) {
            return s;
        }
        // last_insert_rowid on the same connection, inside the transaction, gives the new task's
        // id for its part row.
        Result<Rows> last = db.Query(QStringLiteral("SELECT last_insert_rowid()"));
        if (!last) return last.status();
        id = last->values.front().front().toLongLong();
        return db.Exec(
            QStringLiteral(R"(INSERT INTO "ljtab" ("cd", "sl", "rwid") VALUES (0, 0, ?))"), {id});
    });
    if (!status) return status;
    return id;
}

Result<bool> DeleteBarTask(Database& db, qint64 id) {
    bool deleted = false;
    const Status status = db.Transaction([&]() -> Status {
        Result<Rows> count = db.Query(QStringLiteral(R"(SELECT COUNT(*) FROM "rwtab")"));
        if (!count) return count.status();
        // With fewer than three tasks nothing is deleted and the result is false, not an error.
        if (count->values.front().front().toLongLong() < 3) return Status::Ok();
        // Part rows go first, then the task row, both in the same transaction.
        if (Status s = db.Exec(QStringLiteral(R"(DELETE FROM "ljtab" WHERE "rwid" = ?)"), {id}); !s)
            return s;
        if (Status s = db.Exec(QStringLiteral(R"(DELETE FROM "rwtab" WHERE "id" = ?)"), {id}); !s)
            return s;
        deleted = true;
        return Status::Ok();
    });
    if (!status) return status;
    return deleted;
}

}  // namespace mako68
