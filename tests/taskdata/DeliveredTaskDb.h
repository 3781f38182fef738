#pragma once
// Test fixture: a task database made from the delivered SQL text in data/db/system.lib, the same
// text the build turns into the program folder's system.lib.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "platform/Database.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace mako68::testing {

// The SQL of a delivered file (system.lib, model.lib, TCP柜类.mdb, ...) in the source tree from
// CTest's environment, or the one this test was built from.
inline QString DeliveredSqlDir(const QString& file = QStringLiteral("system.lib")) {
    const QString source = qEnvironmentVariable("MAKO68_SOURCE_DIR", MAKO68_BUILT_SOURCE_DIR);
    return source + QStringLiteral("/data/db/") + file;
}

// Writes the delivered database `file` to `path`; false (with the reason in `error`) on failure.
inline bool MakeDeliveredDb(const QString& path, const QString& file, QString* error = nullptr) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        if (error) *error = QStringLiteral("cannot create ") + path;
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    const QDir dir(DeliveredSqlDir(file));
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

// Writes the delivered task database to `path`; false (with the reason in `error`) on failure.
inline bool MakeDeliveredTaskDb(const QString& path, QString* error = nullptr) {
    return MakeDeliveredDb(path, QStringLiteral("system.lib"), error);
}

// A test on a fresh delivered task database, open as db_.
class TaskDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QString error;
        ASSERT_TRUE(MakeDeliveredTaskDb(dir_.filePath("system.lib"), &error))
            << error.toStdString();
        ASSERT_TRUE(db_.Open(dir_.filePath("system.lib")).ok());
    }

    QTemporaryDir dir_;
    Database db_;
};

}  // namespace mako68::testing
