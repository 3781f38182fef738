/*
 * Exercises the task-database helpers against a freshly built delivered database for each fixture
 * test. The tests cover the column order of each delivered table, quoting of awkward table and
 * display names, copying and creating parts tables, and refusal to drop delivered tables. A plain
 * test checks how `RenameCreateTable` rewrites the name in a CREATE TABLE statement.
 */
#include <gtest/gtest.h>

#include "DeliveredTaskDb.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {
namespace {

using TaskDatabaseTest = testing::TaskDbTest;

TEST_F(TaskDatabaseTest, DeliveredTablesHaveTheirFieldsInOrder) {
    const struct {
        const char* table;
        QStringList fields;
    } cases[] = {
        {"config",
         {"btzt", "zwzt", "lmzt", "ywzt", "zb", "bkx", "xtcx", "ca", "cb", "fm", "Ts", "dwmc", "yhgj"}},
        {"TabCL", {"材料名称", "材料长度", "材料宽度", "材料厚度", "锯缝", "零件表名", "TabName"}},
        {"NONAME", {"序号", "长度", "宽度", "数量", "定向", "名称"}},
        {"NONAME0", {"序号", "长度", "宽度", "数量", "定向", "名称"}},
        {"Temp", {"序号", "长度", "宽度", "数量", "定向", "名称"}},
        {"Temp0", {"序号", "长度", "宽度", "数量", "定向", "名称"}},
        {"TempCL", {"序号", "长度", "宽度", "数量", "定向", "名称", "厚度", "材料"}},
    };
    // `SELECT *` reports the declared column order even when a table has no rows.
    for (const auto& c : cases) {
        const Result<Rows> rows =
            db_.Query(QStringLiteral("SELECT * FROM %1").arg(Database::QuoteIdentifier(c.table)));
        ASSERT_TRUE(rows.ok()) << c.table;
        EXPECT_EQ(rows->columns, c.fields) << c.table;
    }
    const Result<std::vector<TaskRecord>> catalogue = ReadCatalogue(db_);
    ASSERT_TRUE(catalogue.ok());
    ASSERT_FALSE(catalogue->empty());
    // The catalogue's first record is the default NONAME task.
    EXPECT_EQ(catalogue->front().tabName, "NONAME");
    EXPECT_TRUE(ReadPartsTable(db_, "Temp")->empty());
    EXPECT_TRUE(ReadPartsTable(db_, "Temp0")->empty());
    EXPECT_TRUE(ReadPartsTable(db_, "TempCL")->empty());
}

TEST_F(TaskDatabaseTest, ADisplayNameOrTableNameHoldingQuotesIsDataNotSql) {
    // The table name carries both quote kinds, a statement separator and a comment marker.
    const QString table = QStringLiteral("T2612111435'07\" ; DROP TABLE TabCL --");
    TaskRecord record = NewTaskRecord(table);
    record.displayName = QStringLiteral("王师傅's \"书柜\" ' OR '1'='1");
    ASSERT_TRUE(CreateTaskTable(db_, table, TaskTemplate::Temp).ok());
    ASSERT_TRUE(AppendCatalogueRecord(db_, record).ok());

    const auto found = SelectTaskByDisplayName(db_, record.displayName);
    ASSERT_TRUE(found.ok());
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ(found->value(), record);
    // The injection-shaped text matches only itself.
    EXPECT_FALSE(SelectTaskByDisplayName(db_, "x' OR '1'='1")->has_value());

    ASSERT_TRUE(db_.Exec("INSERT INTO " + Database::QuoteIdentifier(table) +
                         " VALUES (1, 600, 300, 2, 0, 'a'), (2, 900, 450, 1, -1, 'b')")
                    .ok());
    // Sorting on that column puts the 900 row first, so the order is descending.
    const Result<Rows> sorted = ReadPartsTableSorted(db_, table, "长度");
    ASSERT_TRUE(sorted.ok());
    ASSERT_EQ(sorted->size(), 2u);
    EXPECT_EQ(sorted->values[0][1].toInt(), 900);

    ASSERT_TRUE(DropTaskTable(db_, table).ok());
    EXPECT_FALSE(db_.TableExists(table));
    // TabCL surviving shows the name's DROP text was never run.
    EXPECT_TRUE(db_.TableExists("TabCL"));
}

TEST_F(TaskDatabaseTest, CopyKeepsStructureAndRowsAndTemplatesGiveEmptyTables) {
    ASSERT_TRUE(CopyTaskTable(db_, "NONAME0", "T261211143507").ok());
    EXPECT_EQ(ReadPartsTable(db_, "T261211143507")->values, ReadPartsTable(db_, "NONAME0")->values);
    // Only the text after the first '(' is compared, since the table names differ.
    EXPECT_EQ(db_.TableSchema("T261211143507").value_or({}).section('(', 1),
              db_.TableSchema("NONAME0").value_or({}).section('(', 1));

    ASSERT_TRUE(CreateTaskTable(db_, "T261211143508", TaskTemplate::Temp0).ok());
    const Result<Rows> fresh = ReadPartsTable(db_, "T261211143508");
    ASSERT_TRUE(fresh.ok());
    EXPECT_TRUE(fresh->empty());
    // A template table is empty but has the full parts column count.
    EXPECT_EQ(fresh->columns.size(), taskdb::kPartsFields);

    // A second table of the same name fails and leaves the first one alone.
    EXPECT_FALSE(CopyTaskTable(db_, "NONAME", "T261211143507").ok());
    EXPECT_EQ(ReadPartsTable(db_, "T261211143507")->values, ReadPartsTable(db_, "NONAME0")->values);
}

TEST_F(TaskDatabaseTest, DeliveredTablesCannotBeDropped) {
    for (const QString& name : taskdb::DeliveredTables()) {
        // Lower-cased names are refused too, matching SQLite's case-insensitive table names.
        EXPECT_FALSE(DropTaskTable(db_, name.toLower()).ok()) << name.toStdString();
        EXPECT_TRUE(db_.TableExists(name)) << name.toStdString();
    }
}

TEST(RenameCreateTable, ReplacesOnlyTheTableName) {
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        {"CREATE TABLE Temp (a INTEGER)", "CREATE TABLE \"N\" (a INTEGER)"},
        {"CREATE TABLE \"odd (name\" (a INTEGER)", "CREATE TABLE \"N\" (a INTEGER)"},
        {"CREATE TABLE [x(y] (a)", "CREATE TABLE \"N\" (a)"},
    };
    for (const auto& c : cases) {
        // Any form of the old name is replaced by the quoted new one, even a name containing '('
        // inside quotes or brackets.
        EXPECT_EQ(RenameCreateTable(c.sql, "N").value_or({}), c.expected) << c.sql.toStdString();
    }
    // A statement that is not CREATE TABLE gives an error instead of text.
    EXPECT_FALSE(RenameCreateTable("CREATE VIEW v AS SELECT 1", "N").ok());
}

}  // namespace
}  // namespace mako68
