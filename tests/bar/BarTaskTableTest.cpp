// Task commands, the part rows as the grid edits them, and the grid sizes, on files built from
// the delivered SQL.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "bar/BarLayout.h"
#include "bar/BarPartsModel.h"
#include "bar/BarTaskTable.h"
#include "support/DeliveredBarDatabase.h"

namespace mako68 {
namespace {

// Each test gets a new database file built from the delivered SQL and opened through db_. Query
// reads the same file separately.
class BarTaskTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("verosjk.mdb"));
        // MakeDeliveredBarDatabase returns an empty string on success, and an error text
        // otherwise, which the assertion shows.
        ASSERT_EQ(test::MakeDeliveredBarDatabase(path_, BAR_TEST_SOURCE_DIR), "");
        ASSERT_TRUE(db_.Open(path_));
    }
    std::string Query(const std::string& sql) { return test::QueryText(path_, sql); }

    QTemporaryDir dir_;
    QString path_;
    Database db_;
};

TEST_F(BarTaskTableTest, NewTaskHasTheDefaultsAndOneEmptyPartRow) {
    const QDateTime now(QDate(2004, 12, 31), QTime(23, 59, 59));
    const Result<qint64> id = NewBarTask(db_, now);
    ASSERT_TRUE(id) << id.status().message().toStdString();
    const auto tasks = ReadBarTasks(db_);
    ASSERT_TRUE(tasks);
    // The count is the three delivered tasks plus the new one, and the new task comes last.
    ASSERT_EQ(tasks->size(), 4u);
    const BarTaskRecord& task = tasks->back();
    EXPECT_EQ(task.id, id.value());
    // rwmc is "RW" followed by the digits of the given time, from year down to second.
    EXPECT_EQ(task.rwmc, QStringLiteral("RW20041231235959"));
    EXPECT_EQ(task.clmc, QStringLiteral("输入材料名称"));
    EXPECT_EQ(task.clcd.toInt(), 6000);
    EXPECT_EQ(task.saw.toDouble(), 0.0);
    const std::string where = " FROM \"ljtab\" WHERE \"rwid\" = " + std::to_string(id.value());
    EXPECT_EQ(Query("SELECT COUNT(*)" + where), "1");
    // The single part row stores 0 for both cd and sl.
    EXPECT_EQ(Query("SELECT \"cd\" || '/' || \"sl\"" + where), "0/0");
}

TEST_F(BarTaskTableTest, DeletingKeepsAtLeastTwoTasksAndTakesThePartRowsAlong) {
    const Result<bool> first = DeleteBarTask(db_, 3);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.value());
    EXPECT_EQ(Query(R"(SELECT COUNT(*) FROM "ljtab" WHERE "rwid" = 3)"), "0");
    const Result<bool> second = DeleteBarTask(db_, 2);
    ASSERT_TRUE(second);
    // Deleting task 2 would leave one task, so false is returned and nothing is removed, including
    // its 6 part rows.
    EXPECT_FALSE(second.value());
    EXPECT_EQ(Query(R"(SELECT COUNT(*) FROM "rwtab")"), "2");
    EXPECT_EQ(Query(R"(SELECT COUNT(*) FROM "ljtab" WHERE "rwid" = 2)"), "6");
}

TEST_F(BarTaskTableTest, FieldsAreStoredAsTheirColumnsRead) {
    // Each text is saved into task 1 and read back as SQLite shows it. The clcd texts 5999.5mm and
    // 6000.5 both become 6000, the even neighbour, and abc becomes 0. An empty saw becomes the
    // real 0.0, and quotes in a name stay as typed.
    const struct {
        BarTaskField field;
        const char* text;
        const char* column;
        const char* stored;
    } cases[] = {
        {BarTaskField::Rwmc, "新名称 'x\"", "rwmc", "新名称 'x\""},
        {BarTaskField::Clmc, "6063 型材", "clmc", "6063 型材"},
        {BarTaskField::Clcd, "5999.5mm", "clcd", "6000"},
        {BarTaskField::Clcd, "6000.5", "clcd", "6000"},
        {BarTaskField::Clcd, "abc", "clcd", "0"},
        {BarTaskField::Saw, "2.5", "saw", "2.5"},
        {BarTaskField::Saw, "", "saw", "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(SaveBarTaskField(db_, 1, c.field, QString::fromUtf8(c.text)));
        EXPECT_EQ(Query(std::string("SELECT \"") + c.column + "\" FROM \"rwtab\" WHERE \"id\" = 1"),
                  c.stored);
    }
}

TEST_F(BarTaskTableTest, GridEditsAreWrittenAtOnceWithTheTaskId) {
    BarPartsModel model(db_);
    ASSERT_TRUE(model.Load(1));
    ASSERT_EQ(model.RecordCount(), 5);
    // rowCount is one more than RecordCount because the last row is blank, for entering a new
    // part.
    EXPECT_EQ(model.rowCount(), 6);  // the blank row for a new part
    // Row 0 holds cd 1500 from the delivered task 1.
    EXPECT_EQ(model.data(model.index(0, kBarColLength)).toInt(), 1500);
    std::vector<int> counts;
    QObject::connect(&model, &BarPartsModel::RecordCountChanged,
                     [&counts](int count) { counts.push_back(count); });

    // Typing into the blank row writes to ljtab with rwid 1 at once. After the quantity is
    // entered, the new row reads 640/7.
    ASSERT_TRUE(model.setData(model.index(5, kBarColLength), QStringLiteral("640")));
    ASSERT_TRUE(model.setData(model.index(5, kBarColQuantity), QStringLiteral("7")));
    EXPECT_EQ(Query(R"(SELECT "sl" FROM "ljtab" WHERE "cd" = 640 AND "rwid" = 1)"), "7");
    // A length of 9e99 is refused, and row 0 keeps its length.
    EXPECT_FALSE(model.setData(model.index(0, kBarColLength), QStringLiteral("9e99")));
    ASSERT_TRUE(model.setData(model.index(0, kBarColQuantity), QStringLiteral("30")));
    EXPECT_EQ(Query(R"(SELECT "sl" FROM "ljtab" WHERE "cd" = 1500 AND "rwid" = 1)"), "30");

    // The repeated 0 and the out-of-range 9 are ignored. Rows 0 (1500) and 5 (640) are deleted, so
    // 2 go and the 6 records fall to 4.
    EXPECT_EQ(model.DeleteRows({0, 5, 0, 9}), 2);
    EXPECT_EQ(Query(R"(SELECT COUNT(*) FROM "ljtab" WHERE "rwid" = 1)"), "4");
    // RecordCountChanged fired once when the blank row became a record (6) and once for the delete
    // (4). It did not fire for the edits of existing rows.
    EXPECT_EQ(counts, (std::vector<int>{6, 4}));
}

TEST(BarLayoutTest, GridsGrowWithTheirRowsUpToTheirLimits) {
    // Sizes are in twips. Past 8 rows the parts grid widens by 255, while its height stays at
    // 2580.
    EXPECT_EQ(PartsGridSize(1), (TwipsSize{2790, 795}));
    EXPECT_EQ(PartsGridSize(8), (TwipsSize{2790, 2580}));
    EXPECT_EQ(PartsGridSize(9), (TwipsSize{3045, 2580}));
    EXPECT_EQ(PartsGridSize(30), (TwipsSize{3045, 2580}));

    // Traced: 4 × 720 + 2355 = 5235 wide and 4 × 255 + 780 = 1800 high, with nothing cut and
    // column 1 first visible.
    const ResultGridLayout small = ResultGridSize(4, 4, 2925);
    EXPECT_EQ(small.size, (TwipsSize{4 * 720 + 2355, 4 * 255 + 780}));
    EXPECT_FALSE(small.heightCut);
    EXPECT_EQ(small.firstVisibleColumn, 1);
    // ResultGridSize(20, 40, 2925) reaches the limits: 12000 − 1176 + 255 = 11079 wide and 9000 −
    // 2925 − 630 = 5445 high. The height is cut, and column 10 is the first visible.
    const ResultGridLayout wide = ResultGridSize(20, 40, 2925);
    EXPECT_TRUE(wide.heightCut);
    EXPECT_EQ(wide.size, (TwipsSize{12000 - 1176 + 255, 9000 - 2925 - 630}));
    EXPECT_EQ(wide.firstVisibleColumn, 10);
}

}  // namespace
}  // namespace mako68
