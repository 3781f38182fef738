/*
 * Tests for the Database wrapper over an SQLite file. Failures come back as Status or Result
 * values instead of exceptions. Each test uses fresh files in its own temporary folder. The tests
 * cover the open modes, quoting of identifiers and binding of values, nested transactions,
 * independent connections to one file, and copying by VACUUM INTO.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Database.h"

namespace mako68 {
namespace {

class DatabaseTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(DatabaseTest, ExistingFileModeNeverCreatesAFile) {
    Database db;
    // The default open mode requires an existing file, so this must fail with a message and must
    // not create the file.
    const Status status = db.Open(PathOf("missing.lib"));
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.message().isEmpty());
    EXPECT_FALSE(QFile::exists(PathOf("missing.lib")));
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseFailsToOpen) {
    QFile junk(PathOf("junk.lib"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' do not form a valid database file, so the open must fail.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    Database db;
    EXPECT_FALSE(db.Open(PathOf("junk.lib")).ok());
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DatabaseTest, QuotedNamesAndBoundValuesCarryAnyText) {
    Database db;
    ASSERT_TRUE(db.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
    // Table and field names a user could type: quotes, blanks, brackets, SQL keywords.
    const QString table = QStringLiteral("O'Brien \"表\" [x]; DROP TABLE t");
    // (Qt's SQLite driver drops double quotes from result column names, so none here.)
    const QString field = QStringLiteral("名称 a'b");
    // Every name goes through QuoteIdentifier, so the semicolon, brackets and keywords in the
    // table name stay part of the name.
    ASSERT_TRUE(db.Exec("CREATE TABLE " + Database::QuoteIdentifier(table) + " (" +
                        Database::QuoteIdentifier(field) + " TEXT)")
                    .ok());
    const QString value = QStringLiteral("it's \"quoted\" -- 甲");
    // The value is bound to a placeholder, not pasted into the SQL, so its quotes and the "--" are
    // stored as plain text.
    ASSERT_TRUE(
        db.Exec("INSERT INTO " + Database::QuoteIdentifier(table) + " VALUES (?)", {value}).ok());
    EXPECT_TRUE(db.TableExists(table));
    EXPECT_TRUE(db.TableExists(table.toUpper()));  // names compare without letter case

    const Result<Rows> rows = db.Query("SELECT * FROM " + Database::QuoteIdentifier(table) +
                                           " WHERE " + Database::QuoteIdentifier(field) + " = ?",
                                       {value});
    ASSERT_TRUE(rows.ok()) << rows.status().message().toStdString();
    ASSERT_EQ(rows->size(), 1u);
    // The column name comes back unchanged, and ColumnIndex finds it whatever the letter case.
    EXPECT_EQ(rows->columns, QStringList{field});
    EXPECT_EQ(rows->values[0][0].toString(), value);
    EXPECT_EQ(rows->ColumnIndex(field.toUpper()), 0);
}

TEST_F(DatabaseTest, FailuresComeBackAsValues) {
    Database db;
    // Running a statement without an open connection gives a failed Status instead of throwing.
    EXPECT_FALSE(db.Exec("SELECT 1").ok());  // not open
    ASSERT_TRUE(db.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
    const Status bad = db.Exec("CREATE TABLE");
    EXPECT_FALSE(bad.ok());
    // The error message includes the failing statement, so it can be traced.
    EXPECT_TRUE(bad.message().contains("CREATE TABLE"));
    EXPECT_FALSE(db.Query("SELECT * FROM nowhere").ok());
    EXPECT_FALSE(db.TableSchema("nowhere").ok());
}

TEST_F(DatabaseTest, TransactionIsAllOrNothing) {
    Database db;
    ASSERT_TRUE(db.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
    ASSERT_TRUE(db.Exec("CREATE TABLE t (v INTEGER)").ok());
    const Status failed = db.Transaction([&] {
        // A failed Status tests false, so the first failing step ends the body and returns that
        // failure.
        if (Status s = db.Exec("INSERT INTO t VALUES (1)"); !s) return s;
        return db.Exec("INSERT INTO nowhere VALUES (2)");
    });
    EXPECT_FALSE(failed.ok());
    // The first insert had succeeded, but the failure of the second rolls it back, so the count is
    // 0.
    EXPECT_EQ(db.Query("SELECT count(*) FROM t")->values[0][0].toInt(), 0);
    ASSERT_TRUE(db.Transaction([&] { return db.Exec("INSERT INTO t VALUES (1)"); }).ok());
    EXPECT_EQ(db.Query("SELECT count(*) FROM t")->values[0][0].toInt(), 1);
}

TEST_F(DatabaseTest, ATransactionInsideAnotherIsOneOfItsSteps) {
    Database db;
    ASSERT_TRUE(db.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
    ASSERT_TRUE(db.Exec("CREATE TABLE t (v INTEGER)").ok());
    const auto insert = [&](int v) { return db.Exec("INSERT INTO t VALUES (?)", {v}); };
    // The step inserts 9 before failing, so its own rollback must remove that row.
    const auto failing = [&] {
        (void)insert(9);
        return Status::Error("step failed");
    };
    // A failed step undoes only itself; a failed whole undoes its steps too.
    ASSERT_TRUE(db.Transaction([&] {
                      (void)insert(1);
                      // The failed inner transaction undoes only its 9; the outer one carries on,
                      // inserts 2 and commits with 1 still in place.
                      EXPECT_FALSE(db.Transaction(failing).ok());
                      return db.Transaction([&] { return insert(2); });
                  }).ok());
    EXPECT_FALSE(db.Transaction([&] {
                       (void)db.Transaction([&] { return insert(3); });
                       return Status::Error("whole failed");
                   }).ok());
    const Result<Rows> rows = db.Query("SELECT v FROM t ORDER BY v");
    // Only 1 and 2 survive: 9 went with its failed step, and 3 went with its failed whole.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->values[0][0].toInt(), 1);
    EXPECT_EQ(rows->values[1][0].toInt(), 2);
}

TEST_F(DatabaseTest, ConnectionsToOneFileAreIndependent) {
    Database first;
    Database second;
    ASSERT_TRUE(first.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
    ASSERT_TRUE(second.Open(PathOf("a.lib")).ok());
    // Each Database object has its own connection name, so closing one cannot close the other.
    EXPECT_NE(first.Connection().connectionName(), second.Connection().connectionName());
    ASSERT_TRUE(first.Exec("CREATE TABLE t (v INTEGER)").ok());
    ASSERT_TRUE(first.Exec("INSERT INTO t VALUES (7)").ok());
    first.Close();
    EXPECT_FALSE(first.IsOpen());
    // After first is closed, second is still open and sees the row that first wrote.
    const Result<Rows> rows = second.Query("SELECT v FROM t");
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->values[0][0].toInt(), 7);
}

TEST_F(DatabaseTest, VacuumIntoMakesACompleteCopy) {
    {
        // db goes out of scope when this block ends, before the copy is opened.
        Database db;
        ASSERT_TRUE(db.Open(PathOf("a.lib"), Database::OpenMode::CreateFile).ok());
        ASSERT_TRUE(db.Exec("CREATE TABLE t (v TEXT)").ok());
        ASSERT_TRUE(db.Exec("INSERT INTO t VALUES (?)", {QStringLiteral("板")}).ok());
        ASSERT_TRUE(db.Exec("CREATE TABLE u (w INTEGER)").ok());
        // The target name holds an apostrophe and a blank to check that the path is passed
        // correctly.
        ASSERT_TRUE(db.VacuumInto(PathOf("it's a copy.tmp")).ok());
        // The target must be new.
        EXPECT_FALSE(db.VacuumInto(PathOf("it's a copy.tmp")).ok());
    }
    Database copy;
    ASSERT_TRUE(copy.Open(PathOf("it's a copy.tmp")).ok());
    // The copy holds both tables, including the empty one, and the text row survives intact.
    EXPECT_EQ(copy.TableNames().value(), (QStringList{"t", "u"}));
    EXPECT_EQ(copy.Query("SELECT v FROM t")->values[0][0].toString(), QStringLiteral("板"));
}

}  // namespace
}  // namespace mako68
