/*
 * Tests for DataControl on a real database file. The fixture creates the file with a table whose
 * name holds a quote, then inserts three rows out of key order. Each test opens a control on that
 * table and checks ordering, moving through records, searching, editing through the model, and
 * closing. Because the data and the control share one file, changes made through the control can
 * be read back directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/DataControl.h"

namespace mako68 {
namespace {

class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db_.Open(dir_.filePath("a.lib"), Database::OpenMode::CreateFile).ok());
        ASSERT_TRUE(db_.Exec("CREATE TABLE \"T'1\" (k TEXT, n INTEGER)").ok());
        // Rows go in as b, c, a, so ascending order by k differs from insertion order.
        for (const auto& [k, n] : {std::pair{"b", 2}, {"c", 3}, {"a", 1}}) {
            ASSERT_TRUE(db_.Exec("INSERT INTO \"T'1\" VALUES (?, ?)", {k, n}).ok());
        }
    }

    QTemporaryDir dir_;
    Database db_;
};

TEST_F(DataControlTest, OpensOrderedWithTheFirstRecordCurrent) {
    DataControl control("DbCL");
    int currentChanges = 0;
    // Counting the signal shows that opening alone announces a current record.
    QObject::connect(&control, &DataControl::CurrentChanged, [&] { ++currentChanges; });
    ASSERT_TRUE(control.Open(db_, "T'1", "k").ok());
    EXPECT_TRUE(control.IsOpen());
    EXPECT_EQ(control.RecordCount(), 3);
    EXPECT_EQ(control.CurrentRow(), 0);
    EXPECT_EQ(control.Field("k").toString(), "a");
    EXPECT_GE(currentChanges, 1);

    control.MoveLast();
    EXPECT_EQ(control.Field(1).toInt(), 3);
    // Moving past the last record sets AtEnd, and Record() is then empty rather than the last row.
    control.MoveNext();
    EXPECT_TRUE(control.AtEnd());
    EXPECT_TRUE(control.Record().isEmpty());

    // Reopening sorted by n descending puts c first, so FindFirst returns row 1 for "b" and -1 for
    // a key that is absent.
    ASSERT_TRUE(control.Open(db_, "T'1", "n", Qt::DescendingOrder).ok());
    EXPECT_EQ(control.Field("k").toString(), "c");
    EXPECT_EQ(control.FindFirst("k", QString("b")), 1);
    EXPECT_EQ(control.FindFirst("k", QString("zz")), -1);
}

TEST_F(DataControlTest, AMissingTableLeavesTheControlEmpty) {
    DataControl control("DbLj");
    ASSERT_TRUE(control.Open(db_, "T'1").ok());
    // A failed open after a good one drops the earlier table too, leaving no records and the
    // position at the end.
    EXPECT_FALSE(control.Open(db_, "nowhere").ok());
    EXPECT_FALSE(control.IsOpen());
    EXPECT_EQ(control.RecordCount(), 0);
    EXPECT_TRUE(control.AtEnd());
}

TEST_F(DataControlTest, EditsThroughTheModelReachTheFile) {
    DataControl control("DbLj");
    ASSERT_TRUE(control.Open(db_, "T'1", "k").ok());
    // With manual submit, the edit reaches the file only through submitAll, which the direct query
    // on db_ then confirms.
    control.Model()->setEditStrategy(QSqlTableModel::OnManualSubmit);
    ASSERT_TRUE(control.Model()->setData(control.Model()->index(0, 1), 42));
    ASSERT_TRUE(control.Model()->submitAll());
    EXPECT_EQ(db_.Query("SELECT n FROM \"T'1\" WHERE k = 'a'")->values[0][0].toInt(), 42);
}

TEST_F(DataControlTest, ClosedControlsLetTheFileGo) {
    DataControl control("DbIni");
    ASSERT_TRUE(control.Open(db_, "T'1").ok());
    // The control is closed before the database; after both, removing the file must succeed.
    control.Close();
    db_.Close();
    // Nothing holds the file any more: it can be replaced and opened afresh.
    ASSERT_TRUE(QFile::remove(dir_.filePath("a.lib")));
    EXPECT_FALSE(control.IsOpen());
}

}  // namespace
}  // namespace mako68
