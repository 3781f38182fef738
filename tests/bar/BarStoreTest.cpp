// The bar database file: the clean-up before a calculation and the compaction on opening, on
// files made from the delivered SQL. Rows are checked with plain SQLite, not through the store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bar/BarStore.h"

namespace mako68 {
namespace {

namespace fs = std::filesystem;

// Runs SQL (several statements) on a file, failing the test on an error.
void Exec(const QString& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first error.
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free, and the database is closed before asserting. A
    // failed ASSERT returns from this helper at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The (ljbh, cd, sl) rows of a task, by record key.
std::vector<std::tuple<int, int, int>> PartRows(const QString& path, int taskId) {
    sqlite3* db = nullptr;
    std::vector<std::tuple<int, int, int>> rows;
    // A file that cannot be opened yields no rows, which the tests then compare against their
    // expected lists.
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) return rows;
    sqlite3_stmt* statement = nullptr;
    // Rows are ordered by ljbh, then rowid, so rows with equal ljbh keep insertion order and the
    // lists compare deterministically.
    sqlite3_prepare_v2(
        db, R"(SELECT "ljbh", "cd", "sl" FROM "ljtab" WHERE "rwid" = ? ORDER BY 1, rowid)", -1,
        &statement, nullptr);
    // Binds the ? placeholder to the task's rwid.
    sqlite3_bind_int(statement, 1, taskId);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.emplace_back(sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                          sqlite3_column_int(statement, 2));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

class BarStoreTest : public ::testing::Test {
protected:
    // Builds a fresh database for each test at path_, by running the .sql files found under
    // data/db/kBarDatabaseFile in the source tree.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QString::fromLatin1(kBarDatabaseFile));
        const fs::path sqlDir = fs::path(BAR_TEST_SOURCE_DIR) / "data" / "db" / kBarDatabaseFile;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(sqlDir)) {
            if (entry.path().extension() == ".sql") files.push_back(entry.path());
        }
        // The files are sorted by path, so they run in file-name order rather than in
        // directory-listing order.
        std::sort(files.begin(), files.end());
        ASSERT_FALSE(files.empty()) << sqlDir;
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            Exec(path_, text.str());
        }
    }

    // A missing or unreadable file reads as empty, so a missing database compares equal before and
    // after.
    QByteArray Bytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(BarStoreTest, CleanUpClampsDeletesAndRenumbersOneTaskOnly) {
    // Task 9's ten rows cover each clean-up case: lengths above the stock, zero, negative or NULL
    // values, and repeated lengths.
    Exec(path_, R"(
        INSERT INTO "rwtab" ("id", "rwmc", "clmc", "clcd", "saw") VALUES (9, 'T', 'M', 6000, 3);
        INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES
            (0, 800, 5, 9), (0, 7000, 1, 9), (0, 0, 9, 9), (0, 1200, 0, 9),
            (0, 1200, 3, 9), (0, 800, 2, 9), (0, 6500, 4, 9), (0, 1500, -1, 9),
            (0, NULL, 4, 9), (0, 900, NULL, 9);)");
    // Task 1's rows are read first to show that the clean-up touches task 9 only.
    const auto otherTask = PartRows(path_, 1);

    const BarTaskLoad load = CleanBarTaskParts(path_, 9);
    ASSERT_TRUE(load.status.ok) << load.status.error.toStdString();
    EXPECT_EQ(load.task.stock, 6000);
    EXPECT_EQ(load.task.kerf, 3.0f);
    // Traced: 7000 and 6500 are clamped to 6000. Rows with cd 0, sl 0, sl -1 or a NULL are
    // deleted, and the two 800 rows stay separate. ljbh is renumbered from 1 by descending cd,
    // with equal cd in insertion order: the 7000 row comes before the 6500 row, and 800×5 before
    // 800×2.
    const std::vector<std::tuple<int, int, int>> expected = {
        {1, 6000, 1}, {2, 6000, 4}, {3, 1200, 3}, {4, 800, 5}, {5, 800, 2}};
    // The file itself must hold the cleaned rows, not just the returned task.
    EXPECT_EQ(PartRows(path_, 9), expected);
    ASSERT_EQ(load.task.parts.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(load.task.parts[k].length, std::get<1>(expected[k]));
        EXPECT_EQ(load.task.parts[k].quantity, std::get<2>(expected[k]));
    }
    EXPECT_EQ(PartRows(path_, 1), otherTask);

    // A new task's one empty row: deleted, and the list has its headings only.
    Exec(path_, R"(
        INSERT INTO "rwtab" ("id", "rwmc", "clmc", "clcd", "saw") VALUES (10, 'N', 'M', 6000, 0);
        INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES (0, 0, 0, 10);)");
    // Task 10's only row is 0/0, so nothing is left after clean-up. That still counts as Solved,
    // with no plan rows.
    const BarResult empty = RunBarCalculation(path_, 10);
    EXPECT_EQ(empty.status, BarStatus::Solved);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(PartRows(path_, 10).empty());

    // Both 6000 mm parts no longer fit with the kerf: refused, naming the first.
    const BarResult result = RunBarCalculation(path_, 9);
    EXPECT_EQ(result.status, BarStatus::Refused);
    EXPECT_NE(result.message.find("零件1"), std::string::npos) << result.message;
}

TEST_F(BarStoreTest, DeliveredTasksCalculateAndGetRenumbered) {
    for (int taskId = 1; taskId <= 3; ++taskId) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        const BarResult result = RunBarCalculation(path_, taskId);
        ASSERT_EQ(result.status, BarStatus::Solved) << result.message;
        EXPECT_FALSE(result.rows.empty());
        // Every kind of the delivered tasks 1 to 3 must be produced in its full quantity.
        for (const BarKindResult& kind : result.kinds) EXPECT_EQ(kind.produced, kind.quantity);
        const auto rows = PartRows(path_, taskId);
        ASSERT_EQ(rows.size(), result.kinds.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // After the run, the ljbh numbers 1, 2, … follow the kinds, and cd matches each kind's
            // length in that order.
            EXPECT_EQ(std::get<0>(rows[k]), static_cast<int>(k + 1));
            EXPECT_EQ(std::get<1>(rows[k]), result.kinds[k].length);
        }
    }
}

TEST_F(BarStoreTest, UnusableTasksAndFilesChangeNothing) {
    // Task 7 has clcd 0 and task 8 has saw -1. Both must be refused.
    Exec(path_, R"(
        INSERT INTO "rwtab" ("id", "rwmc", "clmc", "clcd", "saw") VALUES (7, 'T', 'M', 0, 0);
        INSERT INTO "rwtab" ("id", "rwmc", "clmc", "clcd", "saw") VALUES (8, 'T', 'M', 6000, -1);
        INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES (5, 100, 0, 7), (5, 9000, 2, 8);)");
    // Compares the bytes of the whole file, so any write, even a clean-up of part rows, shows as a
    // difference.
    const QByteArray before = Bytes(path_);
    for (const int taskId : {7, 8}) {
        const BarResult result = RunBarCalculation(path_, taskId);
        EXPECT_EQ(result.status, BarStatus::Refused) << taskId;
        EXPECT_FALSE(result.message.empty());
    }
    // Task 99 is not in rwtab, and that is reported as DatabaseError rather than Refused.
    EXPECT_EQ(RunBarCalculation(path_, 99).status, BarStatus::DatabaseError);
    EXPECT_EQ(Bytes(path_), before);

    const QString missing = dir_.filePath(QStringLiteral("none.mdb"));
    EXPECT_EQ(RunBarCalculation(missing, 1).status, BarStatus::DatabaseError);
    // The calculation must not create a file at a missing path.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(BarStoreTest, CompactionReplacesTheFileOrLeavesItAsItWas) {
    const QString temporary = dir_.filePath(QString::fromLatin1(kBarCompactFile));
    const QString garbage = dir_.filePath(QStringLiteral("garbage.mdb"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' make a file that exists but is not an SQLite database.
        file.write(QByteArray(4096, 'x'));
    }
    struct Case {
        const char* what;
        QString database;
        QString temporary;
        bool staleReadOnlyTemporary;
        bool ok;
    };
    // The cases run in order on the same path_, so the stale case starts from the file the plain
    // case compacted. Each case must end with the temporary file gone and the database either
    // compacted or byte for byte as before.
    const Case cases[] = {
        {"plain", path_, temporary, false, true},
        {"stale read-only temporary file", path_, temporary, true, true},
        {"not a database", garbage, temporary, false, false},
        {"temporary folder missing", path_, dir_.filePath(QStringLiteral("no/tmplino.mdb")), false,
         false},
        {"database missing", dir_.filePath(QStringLiteral("none.mdb")), temporary, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.staleReadOnlyTemporary) {
            QFile stale(c.temporary);
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write("old");
            stale.close();
            // The file is made owner-read only, yet compaction must still get rid of it and
            // succeed.
            QFile::setPermissions(c.temporary, QFile::ReadOwner);
        }
        // Task 2's rows are read before each case and compared after, so compaction must keep the
        // data even when it replaces the file.
        const auto parts = PartRows(path_, 2);
        const QByteArray before = Bytes(c.database);
        const bool existed = QFileInfo::exists(c.database);

        const BarStoreStatus status = CompactBarDatabase(c.database, c.temporary);
        EXPECT_EQ(status.ok, c.ok) << status.error.toStdString();
        // An error text is given exactly when the status is not ok.
        EXPECT_EQ(status.error.isEmpty(), c.ok);
        EXPECT_FALSE(QFileInfo::exists(c.temporary));
        // Compaction must neither create a missing database nor delete an existing one.
        EXPECT_EQ(QFileInfo::exists(c.database), existed);
        if (!c.ok) {
            EXPECT_EQ(Bytes(c.database), before);
        }
        EXPECT_EQ(PartRows(path_, 2), parts);
    }
}

}  // namespace
}  // namespace mako68
