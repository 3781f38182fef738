/*
 * Tests PartsTableModel on a parts table whose name holds both kinds of quote. It covers display
 * in field order with a blank append row, edits written straight to the database, appending from
 * the blank row, descending sort by a column, row deletion and a missing table. Each test opens a
 * fresh PartsDb with three parts.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "EditorTestSupport.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {
namespace {

using testing::PartsDb;

// A table name with both kinds of quote must still be read and written.
const QString kOddTable = QStringLiteral("T26'x\"y");

std::vector<QVariantList> ThreeParts() {
    return {{1, 600, 400, 2, 0, QStringLiteral("侧板")},
            {2, 800, 300, 5, 1, QStringLiteral("顶板")},
            {3, 500, 500, 5, 0, QStringLiteral("隔板")}};
}

TEST(PartsTableModel, ShowsTheTableInFieldOrderWithABlankRowBelow) {
    PartsDb db(kOddTable, ThreeParts());
    PartsTableModel model;
    ASSERT_TRUE(model.Open(db.db(), db.table()));
    EXPECT_EQ(model.RecordCount(), 3);
    // Three records plus the blank append row make four rows.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_TRUE(model.IsAppendRow(3));
    EXPECT_EQ(model.FieldName(kColName), QStringLiteral("名称"));
    EXPECT_EQ(model.data(model.index(1, kColLength)).toString(), QStringLiteral("800"));
    EXPECT_EQ(model.data(model.index(3, kColLength)).toString(), QString());
    // The blank row's vertical header is "*", and its cells show empty text.
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
}

TEST(PartsTableModel, EditsAreWrittenAtOnceAndBadNumbersRefused) {
    PartsDb db(kOddTable, ThreeParts());
    PartsTableModel model;
    ASSERT_TRUE(model.Open(db.db(), db.table()));
    // Surrounding spaces are trimmed, and 612.5 is stored as 612 because halves round to even.
    EXPECT_TRUE(model.setData(model.index(0, kColLength), QStringLiteral(" 612.5 ")));
    // A number with trailing letters is refused, and the width keeps its 400.
    EXPECT_FALSE(model.setData(model.index(0, kColWidth), QStringLiteral("4x")));
    // Empty text is accepted and stores NULL.
    EXPECT_TRUE(model.setData(model.index(0, kColQuantity), QString()));
    // Quotes in the value are stored as they are.
    EXPECT_TRUE(model.setData(model.index(0, kColName), QStringLiteral("门'板\"")));
    const QVariantList row = db.Rows().at(0);
    EXPECT_EQ(row.at(kColLength).toInt(), 612);  // halves to even
    EXPECT_EQ(row.at(kColWidth).toInt(), 400);
    EXPECT_TRUE(row.at(kColQuantity).isNull());
    EXPECT_EQ(row.at(kColName).toString(), QStringLiteral("门'板\""));
}

TEST(PartsTableModel, TypingIntoTheBlankRowAppendsAndKeepsTheCursorOnTheNewRecord) {
    PartsDb db(kOddTable, ThreeParts());
    PartsTableModel model;
    ASSERT_TRUE(model.Open(db.db(), db.table()));
    QSignalSpy added(&model, &PartsTableModel::RecordAdded);
    // A persistent index follows its row through the insert the edit causes.
    QPersistentModelIndex cursor = model.index(3, kColSerial);
    EXPECT_FALSE(model.setData(cursor, QString()));  // an empty cell adds nothing
    EXPECT_TRUE(model.setData(cursor, QStringLiteral("4")));
    EXPECT_EQ(added.count(), 1);
    // The cursor stays on row 3, which now holds the new record; the blank row moves to row 4.
    EXPECT_EQ(cursor.row(), 3);
    EXPECT_EQ(model.RecordCount(), 4);
    // A second edit on the new record updates it and emits no further RecordAdded.
    EXPECT_TRUE(model.setData(model.index(3, kColLength), QStringLiteral("700")));
    EXPECT_EQ(added.count(), 1);
    ASSERT_EQ(db.Rows().size(), 4u);
    EXPECT_EQ(db.Rows().at(3).at(kColSerial).toInt(), 4);
    EXPECT_EQ(db.Rows().at(3).at(kColLength).toInt(), 700);
}

TEST(PartsTableModel, DescendingViewReordersWithoutRewriting) {
    PartsDb db(kOddTable, ThreeParts());
    PartsTableModel model;
    // The third argument sorts by quantity, descending. 顶板 and 隔板 both have 5 and stay in stored
    // order.
    ASSERT_TRUE(model.Open(db.db(), db.table(), kColQuantity));
    EXPECT_EQ(model.Value(0, kColName).toString(), QStringLiteral("顶板"));
    EXPECT_EQ(model.Value(1, kColName).toString(), QStringLiteral("隔板"));
    EXPECT_EQ(model.Value(2, kColName).toString(), QStringLiteral("侧板"));
    // An edit in the sorted view reaches the right stored row.
    EXPECT_TRUE(model.setData(model.index(2, kColQuantity), QStringLiteral("9")));
    EXPECT_EQ(db.Rows().at(0).at(kColQuantity).toInt(), 9);
    EXPECT_EQ(db.Rows().at(0).at(kColName).toString(), QStringLiteral("侧板"));
    ASSERT_TRUE(model.Reopen());
    // Reopen keeps the sort column, so 侧板 with quantity 9 now comes first.
    EXPECT_EQ(model.Value(0, kColName).toString(), QStringLiteral("侧板"));
}

TEST(PartsTableModel, DeletesRowsAndCountsThem) {
    PartsDb db(kOddTable, ThreeParts());
    PartsTableModel model;
    ASSERT_TRUE(model.Open(db.db(), db.table()));
    QSignalSpy deleted(&model, &PartsTableModel::RecordDeleted);
    // Rows 2 and 0 are deleted. Row 3 is the blank row, and the repeated 0 counts once.
    EXPECT_EQ(model.DeleteRows({2, 0, 3, 0}), 2);  // the blank row and repeats are ignored
    EXPECT_EQ(deleted.count(), 2);
    ASSERT_EQ(db.Rows().size(), 1u);
    EXPECT_EQ(db.Rows().at(0).at(kColName).toString(), QStringLiteral("顶板"));
}

TEST(PartsTableModel, MissingTableShowsNothing) {
    PartsDb db(kOddTable);
    PartsTableModel model;
    // Open reports failure, and the model then has no rows, not even the blank one, and refuses
    // edits.
    EXPECT_FALSE(model.Open(db.db(), QStringLiteral("T_missing")));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("1")));
}

}  // namespace
}  // namespace mako68
