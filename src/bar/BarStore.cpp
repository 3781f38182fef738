/*
 * Storage side of the bar calculation on an SQLite file through QtSql. Each public call builds its
 * own BarConnection, named uniquely from an atomic counter and closed and removed when the call
 * ends. CleanBarTaskParts reads stock and kerf from rwtab and checks them, then in one transaction
 * clamps, deletes, reads and renumbers that task's ljtab rows; RunBarCalculation chains it with
 * CalculateBarPlan. CompactBarDatabase writes a VACUUM INTO copy to a temporary path and renames
 * it over the database.
 */
#include "bar/BarStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <vector>

#include "bar/BarCalculation.h"

namespace mako68 {

namespace {

// A connection of its own for one call, removed again when the call ends.
class BarConnection {
public:
    // error_ stays a null string when the open succeeds, which is what IsOpen tests.
    BarConnection(const QString& path, bool readOnly) : name_(NextName()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) error_ = db.lastError().text();
    }
    // The inner scope drops this handle before removeDatabase, since Qt complains when a
    // connection is removed while still in use.
    ~BarConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    BarConnection(const BarConnection&) = delete;
    BarConnection& operator=(const BarConnection&) = delete;

    bool IsOpen() const { return error_.isNull(); }
    const QString& Error() const { return error_; }
    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }

private:
    static QString NextName() {
        // Atomic so calls on different threads get distinct names: the second connection is
        // mako68-bar-2.
        static std::atomic<int> counter{0};
        return QStringLiteral("mako68-bar-%1").arg(++counter);
    }

    QString name_;
    QString error_;
};

BarStoreStatus Failure(const QString& text) {
    return {false, text};
}

// encodeName gives the local 8-bit file-name bytes that std::filesystem expects.
std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool Exec(QSqlQuery& query, QString& error) {
    if (query.exec()) return true;
    error = query.lastError().text();
    return false;
}

struct PartRecord {
    qint64 key = 0;
    BarPartRow row;
};

// The statements of the clean-up; false with `error` set at the first that fails.
bool CleanRows(QSqlDatabase db, qint64 taskId, std::int32_t stock, std::vector<PartRecord>& parts,
               QString& error) {
    QSqlQuery clamp(db);
    // Clamping comes first so the delete and the ordering below see lengths already cut to the
    // stock; the stock is bound twice, once as value and once as limit.
    clamp.prepare(QStringLiteral(R"(UPDATE "ljtab" SET "cd" = ? WHERE "rwid" = ? AND "cd" > ?)"));
    clamp.addBindValue(stock);
    clamp.addBindValue(taskId);
    clamp.addBindValue(stock);
    if (!Exec(clamp, error)) return false;

    QSqlQuery drop(db);
    // IFNULL makes a NULL length or quantity count as 0, so such rows are deleted too.
    drop.prepare(QStringLiteral(R"(DELETE FROM "ljtab" WHERE "rwid" = ? AND )"
                                R"((IFNULL("cd", 0) < 1 OR IFNULL("sl", 0) < 1))"));
    drop.addBindValue(taskId);
    if (!Exec(drop, error)) return false;

    QSqlQuery read(db);
    read.setForwardOnly(true);
    // Same order as CleanBarParts: descending length, equal lengths by record key.
    read.prepare(QStringLiteral(R"(SELECT "rowid", "cd", "sl" FROM "ljtab" WHERE "rwid" = ? )"
                                R"(ORDER BY "cd" DESC, "rowid")"));
    read.addBindValue(taskId);
    if (!Exec(read, error)) return false;
    while (read.next()) {
        PartRecord part;
        part.key = read.value(0).toLongLong();
        part.row.length = read.value(1).toInt();
        part.row.quantity = read.value(2).toInt();
        parts.push_back(part);
    }

    QSqlQuery number(db);
    number.prepare(QStringLiteral(R"(UPDATE "ljtab" SET "ljbh" = ? WHERE "rowid" = ?)"));
    // Numbers follow read order: lengths 900, 500, 500 with keys 7, 3, 5 get 1 for 900, 2 for key
    // 3, 3 for key 5.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        number.bindValue(0, static_cast<int>(k + 1));
        number.bindValue(1, parts[k].key);
        if (!Exec(number, error)) return false;
    }
    return true;
}

}  // namespace

BarStoreStatus CompactBarDatabase(const QString& databasePath, const QString& temporaryPath) {
    std::error_code ec;
    // Adding owner write permission lets a read-only stale file be removed; the result is judged
    // by whether the file still exists, not by ec.
    if (QFileInfo::exists(temporaryPath)) {
        QFile::setPermissions(temporaryPath, QFile::permissions(temporaryPath) | QFile::WriteOwner |
                                                 QFile::ReadOwner);
        std::filesystem::remove(FsPath(temporaryPath), ec);
        if (QFileInfo::exists(temporaryPath)) {
            return Failure(QStringLiteral("无法删除临时文件 ") + temporaryPath);
        }
    }
    // Checked first so opening the connection cannot create an empty database.
    if (!QFileInfo(databasePath).isFile()) {
        return Failure(QStringLiteral("找不到条材下料数据库 ") + databasePath);
    }
    QString error;
    {
        // The scope closes the connection before the rename below replaces the file.
        BarConnection connection(databasePath, true);
        if (!connection.IsOpen()) {
            error = connection.Error();
        } else {
            QSqlQuery vacuum(connection.Db());
            vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
            vacuum.addBindValue(temporaryPath);
            Exec(vacuum, error);
        }
    }
    if (error.isNull()) {
        // A single rename puts the compacted copy in place; on failure the original file remains.
        std::filesystem::rename(FsPath(temporaryPath), FsPath(databasePath), ec);
        if (ec) error = QString::fromStdString(ec.message());
    }
    if (!error.isNull()) {
        // Any failure removes the partial copy; its own error is ignored.
        std::filesystem::remove(FsPath(temporaryPath), ec);
        return Failure(QStringLiteral("压缩条材下料数据库失败：") + error);
    }
    return {};
}

BarTaskLoad CleanBarTaskParts(const QString& databasePath, qint64 taskId) {
    BarTaskLoad load;
    if (!QFileInfo(databasePath).isFile()) {
        load.status = Failure(QStringLiteral("找不到条材下料数据库 ") + databasePath);
        return load;
    }
    BarConnection connection(databasePath, false);
    if (!connection.IsOpen()) {
        load.status = Failure(QStringLiteral("打不开条材下料数据库：") + connection.Error());
        return load;
    }
    QSqlDatabase db = connection.Db();
    {
        // The task row is read outside the transaction; nothing is written before the checks pass.
        QSqlQuery task(db);
        task.prepare(QStringLiteral(R"(SELECT "clcd", "saw" FROM "rwtab" WHERE "id" = ?)"));
        task.addBindValue(taskId);
        QString error;
        if (!Exec(task, error)) {
            load.status = Failure(QStringLiteral("读取下料任务失败：") + error);
            return load;
        }
        if (!task.next()) {
            load.status = Failure(QStringLiteral("找不到下料任务 %1").arg(taskId));
            return load;
        }
        load.task.stock = task.value(0).toInt();
        load.task.kerf = task.value(1).toFloat();
    }
    // Refused before the transaction, so a bad stock never reaches the clamp or delete.
    if (auto refusal = CheckBarStock(load.task.stock, load.task.kerf)) {
        load.refused = true;
        load.status = Failure(QString::fromStdString(*refusal));
        return load;
    }

    if (!db.transaction()) {
        load.status = Failure(QStringLiteral("整理零件失败：") + db.lastError().text());
        return load;
    }
    std::vector<PartRecord> parts;
    QString error;
    // A CleanRows failure sets error; a failed commit leaves it null, so the database's last error
    // is used instead.
    if (!CleanRows(db, taskId, load.task.stock, parts, error) || !db.commit()) {
        if (error.isNull()) error = db.lastError().text();
        db.rollback();
        load.status = Failure(QStringLiteral("整理零件失败：") + error);
        return load;
    }
    // The rows came back in kind order, so they become the task's parts directly.
    for (const PartRecord& part : parts) load.task.parts.push_back(part.row);
    return load;
}

BarResult RunBarCalculation(const QString& databasePath, qint64 taskId) {
    const BarTaskLoad load = CleanBarTaskParts(databasePath, taskId);
    if (!load.status.ok) {
        // A refusal maps to Refused, every other failure to DatabaseError.
        return UnsolvedBarResult(load.refused ? BarStatus::Refused : BarStatus::DatabaseError,
                                 load.status.error.toStdString(), load.task.stock, load.task.kerf);
    }
    return CalculateBarPlan(load.task);
}

}  // namespace mako68
