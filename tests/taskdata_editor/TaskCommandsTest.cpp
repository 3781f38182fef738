/*
 * Tests the task commands on a freshly built delivered database: creating, copying and deleting
 * tasks, renaming, material fields, the quantity multiplier, the counted part kinds, and loading
 * with sorting and repairs. The clock is fixed, so generated task names are known in advance. Fill
 * inserts rows through bound placeholders, and Catalogue and Parts read back through ReadCatalogue
 * and ReadPartsTable.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../taskdata/DeliveredTaskDb.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/editor/PartsLoading.h"
#include "taskdata/editor/TaskCommands.h"

namespace mako68 {
namespace {

// The expected names show the pattern: T, then two digits each for year, month, day, hour, minute
// and second, giving T261211143507.
const QDateTime kNow(QDate(2026, 12, 11), QTime(14, 35, 7));

class TaskCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::MakeDeliveredTaskDb(dir_.filePath(QStringLiteral("w.lib"))));
        ASSERT_TRUE(db_.Open(dir_.filePath(QStringLiteral("w.lib"))).ok());
    }
    std::vector<TaskRecord> Catalogue() { return ReadCatalogue(db_).value(); }
    std::vector<QVariantList> Parts(const QString& table) {
        return ReadPartsTable(db_, table).value().values;
    }
    void Fill(const QString& table, const std::vector<QVariantList>& rows) {
        for (const QVariantList& row : rows) {
            // The table name is quoted as an identifier, and the six values are bound to the six
            // columns.
            ASSERT_TRUE(db_.Exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)")
                                     .arg(Database::QuoteIdentifier(table)),
                                 row)
                            .ok());
        }
    }

    QTemporaryDir dir_;
    Database db_;
};

TEST_F(TaskCommandsTest, NewTaskIsEmptyWithTheDefaultSheetAndAUniqueName) {
    const Result<QString> first = NewTab(db_, kNow);
    const Result<QString> second = NewTab(db_, kNow);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first.value(), QStringLiteral("T261211143507"));
    // A second task created at the same moment takes the next number, 08 instead of 07, so names
    // stay unique.
    EXPECT_EQ(second.value(), QStringLiteral("T261211143508"));
    EXPECT_TRUE(Parts(first.value()).empty());
    EXPECT_EQ(Catalogue().back(), NewTaskRecord(second.value()));
    // New tasks get this placeholder material name.
    EXPECT_EQ(Catalogue().back().material, QStringLiteral("请修改板材材料名称"));
}

TEST_F(TaskCommandsTest, CopyTakesTheRowsButNotTheMaterial) {
    // NONAME is the default task, and in the delivered database it has 8 rows.
    const Result<QString> copy = CopyTab(db_, QStringLiteral("NONAME"), kNow);
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(Parts(copy.value()), Parts(QStringLiteral("NONAME")));
    EXPECT_EQ(Parts(copy.value()).size(), 8u);
    const TaskRecord record = Catalogue().back();
    // The copied record equals a brand-new one, so the material and sheet settings come from the
    // defaults rather than from NONAME.
    EXPECT_EQ(record, NewTaskRecord(copy.value()));
    EXPECT_EQ(record.sheetLength, 2400);
    EXPECT_EQ(record.sheetWidth, 1200);
    EXPECT_EQ(record.thickness, 3);
    EXPECT_EQ(record.kerf, 3);
}

TEST_F(TaskCommandsTest, FailedCopyLeavesNoCatalogueRowBehind) {
    const std::size_t before = Catalogue().size();
    // Copying a task that has no table fails.
    EXPECT_FALSE(CopyTab(db_, QStringLiteral("T000000000000"), kNow).ok());
    // Without the Temp table NewTab fails too. Neither failure may leave a catalogue row behind.
    ASSERT_TRUE(db_.Exec(QStringLiteral("DROP TABLE Temp")).ok());
    EXPECT_FALSE(NewTab(db_, kNow).ok());
    EXPECT_EQ(Catalogue().size(), before);
}

TEST_F(TaskCommandsTest, DeleteRemovesRowAndTableButNeverTheDefaultTask) {
    const QString name = NewTab(db_, kNow).value();
    ASSERT_TRUE(DelTab(db_, name).ok());
    EXPECT_FALSE(db_.TableExists(name));
    EXPECT_EQ(Catalogue().size(), 1u);
    // With the new task gone, the last task falls back to NONAME.
    EXPECT_EQ(LastTask(db_).value(), QStringLiteral("NONAME"));

    // The default name is recognised regardless of case and surrounding spaces, and deleting it is
    // always refused.
    for (const char* defaultName : {"NONAME", "noname", "  NoName ", "NONAME  "}) {
        EXPECT_TRUE(IsDefaultTask(QString::fromUtf8(defaultName))) << defaultName;
        EXPECT_FALSE(DelTab(db_, QString::fromUtf8(defaultName)).ok()) << defaultName;
    }
    // A longer name such as NONAME0 is not the default.
    EXPECT_FALSE(IsDefaultTask(QStringLiteral("NONAME0")));
    EXPECT_TRUE(db_.TableExists(QStringLiteral("NONAME")));
    EXPECT_EQ(Catalogue().size(), 1u);
}

TEST_F(TaskCommandsTest, DisplayNamesTakeAnyTextAndMaterialValuesTheirTypes) {
    const QString name = NewTab(db_, kNow).value();
    // Quotes and SQL text must be stored as plain display text.
    const QString quoted = QStringLiteral("王's \"书柜\"; DROP TABLE TabCL --");
    ASSERT_TRUE(RenameTask(db_, name, quoted).ok());
    // " 28671" is trimmed and stored as an integer, "18.5" as a double and the material as text.
    ASSERT_TRUE(SaveMaterialField(db_, name, MaterialField::Tclcd, QStringLiteral(" 28671")).ok());
    ASSERT_TRUE(SaveMaterialField(db_, name, MaterialField::TclHd, QStringLiteral("18.5")).ok());
    ASSERT_TRUE(SaveMaterialField(db_, name, MaterialField::TclMc, QStringLiteral("橡木")).ok());
    const TaskRecord record = Catalogue().back();
    EXPECT_EQ(record.displayName, quoted);
    EXPECT_EQ(record.tabName, name);
    EXPECT_EQ(record.sheetLength, 28671);
    EXPECT_DOUBLE_EQ(record.thickness, 18.5);
    EXPECT_EQ(record.material, QStringLiteral("橡木"));
    // Renaming changes only its own catalogue row.
    EXPECT_EQ(Catalogue().front().displayName, QStringLiteral("NONAME"));
}

TEST_F(TaskCommandsTest, MultiplierRewritesEveryQuantity) {
    struct Case {
        double factor;
        std::vector<int> before;
        std::vector<int> after;
        int changed;
    };
    // The expected values fit rounding down with nothing below 1: 1 x 0.5 gives 1, 3 x 0.5 = 1.5
    // gives 1 and 3 x 2.5 = 7.5 gives 7. Changed counts only the rows whose quantity differs.
    const Case cases[] = {
        {0.5, {1, 3, 4}, {1, 1, 2}, 2},
        {2.5, {3}, {7}, 1},
        {1, {2, 5}, {2, 5}, 0},
        {1000, {3}, {3000}, 1},
    };
    for (const Case& c : cases) {
        const QString name = NewTab(db_, kNow).value();
        std::vector<QVariantList> rows;
        int serial = 0;
        for (const int q : c.before) rows.push_back({++serial, 500, 300, q, 0, QString()});
        Fill(name, rows);
        const Result<int> changed = MultiplyQuantities(db_, name, c.factor);
        ASSERT_TRUE(changed.ok());
        EXPECT_EQ(changed.value(), c.changed) << c.factor;
        std::vector<int> after;
        // Column 3 is the quantity.
        for (const QVariantList& row : Parts(name)) after.push_back(row.value(3).toInt());
        EXPECT_EQ(after, c.after) << c.factor;
    }
}

TEST_F(TaskCommandsTest, CountedKindsStopAtSixtyFour) {
    EXPECT_EQ(CountedPartKinds(db_, QStringLiteral("NONAME")).value(), 8);
    std::vector<QVariantList> rows;
    // 56 more rows with serials 9 to 64 bring the count to 64. The row added next is not counted,
    // and a missing table is an error.
    for (int i = 0; i < 56; ++i) rows.push_back({i + 9, 300, 200, 1, 0, QString()});
    Fill(QStringLiteral("NONAME"), rows);
    EXPECT_EQ(CountedPartKinds(db_, QStringLiteral("NONAME")).value(), 64);
    Fill(QStringLiteral("NONAME"), {{65, 300, 200, 1, 0, QString()}});
    EXPECT_EQ(CountedPartKinds(db_, QStringLiteral("NONAME")).value(), 64);
    EXPECT_FALSE(CountedPartKinds(db_, QStringLiteral("T000000000000")).ok());
}

TEST_F(TaskCommandsTest, LoadingRenumbersByAreaAndStoresTheRepairs) {
    const QString name = NewTab(db_, kNow).value();
    Fill(name, {{1, 300, 500, 2, 0, QStringLiteral("a")},   // free: turned to 500 x 300
                {2, 3000, 600, 0, 1, QStringLiteral("b")},  // too long, quantity 0
                {3, 300, 500, 1, 1, QStringLiteral("c")},   // fixed: stays 300 x 500
                {4, 2, 100, 1, 0, QStringLiteral("d")}});   // below MinDim 6
    const Result<LoadedTask> loaded =
        LoadAndSortTask(db_, name,
                        SheetRowFromTexts({}, QStringLiteral("2440"), QStringLiteral("1220"), {},
                                          QStringLiteral("3")));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->kinds.size(), 4u);
    // Rows are renumbered by area, largest first: b (2440 x 600), then a and c (150000 each, in
    // stored order), then d (100 x 6). b is cut to the sheet length and its quantity 0 becomes 1.
    // d's 2 is raised to 6.
    const std::vector<QVariantList> expected{
        {1, 2440, 600, 1, -1, QStringLiteral("b")},  // moved by an exchange: flag -1
        {2, 500, 300, 2, 0, QStringLiteral("a")},
        {3, 300, 500, 1, 1, QStringLiteral("c")},  // never exchanged: its flag is kept
        {4, 100, 6, 1, 0, QStringLiteral("d")},
    };
    const std::vector<QVariantList> stored = Parts(name);
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Values are compared as text, so an integer and a double holding the same figure count as
        // equal.
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(stored[i].value(c).toString(), expected[i].value(c).toString())
                << "row " << i << " column " << c;
        }
    }
}

TEST_F(TaskCommandsTest, LoadingRepairsTheSheetInTheCatalogue) {
    const Result<LoadedTask> loaded = LoadAndSortTask(
        db_, QStringLiteral("NONAME"),
        SheetRowFromTexts({}, QStringLiteral("20"), QStringLiteral("5"), {}, QStringLiteral("3")));
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded->sheetLengthRepaired);
    EXPECT_TRUE(loaded->sheetWidthRepaired);
    EXPECT_EQ(Catalogue().front().sheetLength, 2440);
    EXPECT_EQ(Catalogue().front().sheetWidth, 1220);
}

}  // namespace
}  // namespace mako68
