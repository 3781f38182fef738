#pragma once
// One SQLite connection through Qt SQL, registered under a name of its own so that any number of
// files (and several connections to one file) can be open at once. Values always go in as bound
// parameters; identifiers that come from data go through QuoteIdentifier. Use a Database only on
// the thread that opened it.

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Status.h"

namespace mako68 {

// The result rows of a query: column names, then one value list per row in the query's order.
struct Rows {
    QStringList columns;
    std::vector<QVariantList> values;

    // Position of a column, compared without letter case as SQLite does; -1 when absent.
    int ColumnIndex(const QString& name) const;
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
};

class Database {
public:
    enum class OpenMode {
        ExistingFile,  // fail when the file is missing: never leave an empty database behind
        CreateFile,    // create an empty database when the file is missing
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file (closing whatever was open) and checks that it is an SQLite database.
    Status Open(const QString& path, OpenMode mode = OpenMode::ExistingFile);
    // Releases the file. Record sets (models) still using the connection stop working.
    void Close();
    bool IsOpen() const;
    const QString& Path() const { return path_; }
    // The Qt connection, for models that read through it; invalid while closed.
    QSqlDatabase Connection() const;

    // Runs one statement with its values bound in order.
    Status Exec(const QString& sql, const QVariantList& values = {});
    // Runs one query with its values bound in order and returns all its rows.
    Result<Rows> Query(const QString& sql, const QVariantList& values = {});
    // Runs `work` in one transaction: committed when it returns ok, rolled back otherwise. Inside
    // another transaction it is a step of that one: its own failure undoes only its own work.
    Status Transaction(const std::function<Status()>& work);

    // Whether a table of that name exists; names compare without letter case, as in SQL.
    bool TableExists(const QString& name);
    // The tables of the file (not SQLite's own), in the order of its catalogue.
    Result<QStringList> TableNames();
    // The CREATE TABLE text of a table as the file stores it.
    Result<QString> TableSchema(const QString& name);

    // Writes a complete, compacted copy of the open database to a new file.
    Status VacuumInto(const QString& targetPath);

    // "name" with inner quotes doubled: safe for any text as a table or field name.
    static QString QuoteIdentifier(const QString& name);

private:
    Status Failure(const QString& what, const QString& detail) const;

    QString connectionName_;
    QString path_;
    int transactionDepth_ = 0;
};

}  // namespace mako68
