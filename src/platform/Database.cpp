/*
 * Wraps one named Qt SQL connection to an SQLite file. Open registers a fresh connection name,
 * opens it and probes the catalogue, undoing the registration on any failure; Close closes and
 * unregisters it, and IsOpen only checks whether a name is held. Exec and Query prepare each
 * statement and bind values by position, reporting the SQL text together with the driver's error.
 * Transaction nests through a depth counter: the outermost call uses the driver's transaction, and
 * inner calls use savepoints named by depth.
 */
#include "platform/Database.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace mako68 {

namespace {

QString NewConnectionName() {
    static QAtomicInteger<quint64> counter;
    // The counter starts at 0, so the first name ends in 1. The atomic add keeps names distinct
    // across threads.
    return QStringLiteral("mako68-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

bool Prepare(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    // Values bind by position, so their order must match the ? placeholders.
    if (!query.prepare(sql)) return false;
    for (const QVariant& value : values) query.addBindValue(value);
    return true;
}

}  // namespace

int Rows::ColumnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i) {
        // When names differ only in letter case, the first match wins.
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

Database::Database() = default;

Database::~Database() {
    Close();
}

Status Database::Open(const QString& path, OpenMode mode) {
    // Closing first means a failed Open leaves the object closed, never still pointing at the old
    // file.
    Close();
    if (mode == OpenMode::ExistingFile && !QFileInfo(path).isFile()) {
        return Status::Error(QStringLiteral("no database file %1").arg(path));
    }
    const QString name = NewConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            const QString detail = db.lastError().text();
            // The handle is dropped before removeDatabase, so no copy of the connection is still
            // held when it is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return Status::Error(QStringLiteral("cannot open %1: %2").arg(path, detail));
        }
    }
    connectionName_ = name;
    path_ = path;
    // SQLite opens lazily: a file that is not a database only fails at its first read.
    const Result<Rows> probe = Query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // The connection is already registered here, so Close removes it before the error is returned.
    if (!probe) {
        const Status failure = probe.status();
        Close();
        return failure;
    }
    return Status::Ok();
}

void Database::Close() {
    if (connectionName_.isEmpty()) return;
    {
        // Passing false looks the connection up without opening it again.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    path_.clear();
}

bool Database::IsOpen() const {
    return !connectionName_.isEmpty();
}

QSqlDatabase Database::Connection() const {
    if (connectionName_.isEmpty()) return QSqlDatabase();
    return QSqlDatabase::database(connectionName_, false);
}

Status Database::Failure(const QString& what, const QString& detail) const {
    return Status::Error(QStringLiteral("%1: %2").arg(what, detail));
}

Status Database::Exec(const QString& sql, const QVariantList& values) {
    if (!IsOpen()) return Status::Error(QStringLiteral("database not open"));
    QSqlQuery query(Connection());
    if (!Prepare(query, sql, values) || !query.exec()) {
        return Failure(sql, query.lastError().text());
    }
    return Status::Ok();
}

Result<Rows> Database::Query(const QString& sql, const QVariantList& values) {
    if (!IsOpen()) return Status::Error(QStringLiteral("database not open"));
    QSqlQuery query(Connection());
    // Rows are read once in order, so the query does not need to keep earlier rows for scrolling
    // back.
    query.setForwardOnly(true);
    if (!Prepare(query, sql, values) || !query.exec()) {
        return Failure(sql, query.lastError().text());
    }
    Rows rows;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) rows.columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) row << query.value(i);
        rows.values.push_back(std::move(row));
    }
    // An error raised while stepping through rows fails the whole query instead of returning a
    // partial set.
    if (query.lastError().isValid()) return Failure(sql, query.lastError().text());
    return rows;
}

Status Database::Transaction(const std::function<Status()>& work) {
    if (!IsOpen()) return Status::Error(QStringLiteral("database not open"));
    if (transactionDepth_ > 0) {
        // Savepoint names come from the depth, e.g. step1 for the first nested call, so each level
        // has its own name.
        const QString savepoint = QStringLiteral("step%1").arg(transactionDepth_);
        if (Status begun = Exec(QStringLiteral("SAVEPOINT ") + savepoint); !begun) return begun;
        ++transactionDepth_;
        Status status = work();
        --transactionDepth_;
        // ROLLBACK TO undoes only this step. RELEASE then removes the savepoint either way, and
        // the outer transaction goes on.
        if (!status) (void)Exec(QStringLiteral("ROLLBACK TO ") + savepoint);
        (void)Exec(QStringLiteral("RELEASE ") + savepoint);
        return status;
    }
    QSqlDatabase db = Connection();
    if (!db.transaction()) return Failure(QStringLiteral("BEGIN"), db.lastError().text());
    ++transactionDepth_;
    Status status = work();
    --transactionDepth_;
    // A failed commit turns success into failure, which then falls through to the rollback.
    if (status && !db.commit()) {
        status = Failure(QStringLiteral("COMMIT"), db.lastError().text());
    }
    if (!status) db.rollback();
    return status;
}

bool Database::TableExists(const QString& name) {
    const Result<Rows> rows =
        Query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                             "lower(name) = lower(?)"),
              {name});
    // A query error counts as no table.
    return rows && !rows->empty();
}

Result<QStringList> Database::TableNames() {
    Result<Rows> rows =
        Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                             "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    if (!rows) return rows.status();
    QStringList names;
    for (const QVariantList& row : rows->values) names << row[0].toString();
    return names;
}

Result<QString> Database::TableSchema(const QString& name) {
    Result<Rows> rows = Query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' "
                                             "AND lower(name) = lower(?)"),
                              {name});
    if (!rows) return rows.status();
    if (rows->empty()) return Status::Error(QStringLiteral("no table %1").arg(name));
    // Only the first matching row is used.
    return rows->values.front()[0].toString();
}

Status Database::VacuumInto(const QString& targetPath) {
    // The target path is bound as a value like any other.
    return Exec(QStringLiteral("VACUUM INTO ?"), {targetPath});
}

QString Database::QuoteIdentifier(const QString& name) {
    QString quoted = name;
    // E.g. a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace mako68
