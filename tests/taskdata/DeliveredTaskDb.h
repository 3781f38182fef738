#pragma once
// Test fixture: a task database made from the delivered SQL text in data/db/system.lib, the same
// text the build turns into the program folder's system.lib.

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace mako68::testing {

inline QString DeliveredSqlDir() {
    return qEnvironmentVariable("MAKO68_SOURCE_DIR") + QStringLiteral("/data/db/system.lib");
}

// Writes the delivered task database to `path`; false (with the reason in `error`) on failure.
inline bool MakeDeliveredTaskDb(const QString& path, QString* error = nullptr) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        if (error) *error = QStringLiteral("cannot create ") + path;
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    const QDir dir(DeliveredSqlDir());
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ok = !files.isEmpty();
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        char* message = nullptr;
        if (!file.open(QIODevice::ReadOnly) ||
            sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            if (error) *error = name + QStringLiteral(": ") + QString::fromUtf8(message);
            sqlite3_free(message);
            ok = false;
            break;
        }
    }
    sqlite3_close(db);
    return ok;
}

}  // namespace mako68::testing
