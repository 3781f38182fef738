/*
 * Checks `ResetNonameTabDatas`, which rebuilds NONAME from the pristine NONAME0 copy whatever
 * NONAME held before. The restored rows are renumbered from 1, any nonzero grain flag becomes -1
 * and fractional sizes become whole numbers. Names are padded with blanks or cut to
 * `kRestoredNameLength`. If NONAME0 is missing, the reset fails and NONAME is left as it was.
 */
#include <gtest/gtest.h>

#include "DeliveredTaskDb.h"
#include "taskdata/DefaultTask.h"
#include "taskdata/TaskDatabase.h"

namespace mako68 {
namespace {

class DefaultTaskTest : public testing::TaskDbTest {
protected:
    // Empties the table and then inserts rows of exactly six values, with the table name quoted.
    void Fill(const QString& table, const std::vector<QVariantList>& rows) {
        ASSERT_TRUE(db_.Exec("DELETE FROM " + Database::QuoteIdentifier(table)).ok());
        for (const QVariantList& row : rows) {
            ASSERT_TRUE(db_.Exec("INSERT INTO " + Database::QuoteIdentifier(table) +
                                     " VALUES (?, ?, ?, ?, ?, ?)",
                                 row)
                            .ok());
        }
    }

    // Records a failure and returns no rows when NONAME cannot be read.
    std::vector<QVariantList> Noname() {
        const Result<Rows> rows = ReadPartsTable(db_, "NONAME");
        EXPECT_TRUE(rows.ok());
        return rows.ok() ? rows->values : std::vector<QVariantList>{};
    }
};

// Pads a name with blanks on the right to `kRestoredNameLength` characters.
QString Padded(const QString& name) {
    return name + QString(kRestoredNameLength - name.size(), u' ');
}

TEST_F(DefaultTaskTest, NonameBecomesThePristineRowsRenumberedWhateverItHeld) {
    const std::vector<QVariantList> pristine = {
        {7, 2000, 350, 2, 1, "侧板"},   // grain 1 is stored as -1
        {7, 764, 350, 4, 0, "顶底板"},  // serials repeat: renumbered
        {30, 500.5, 400, 1, -5, "名字很长的零件名称一二三四五六七八九十甲乙丙丁戊己庚"},  // cut
        {2, 300, 200, 3, 0, QVariant()},  // no name: 24 blanks
    };
    // 500.5 becomes 500, the grain of -5 becomes -1, and the long name keeps only its first
    // `kRestoredNameLength` characters.
    const std::vector<QVariantList> expected = {
        {1, 2000, 350, 2, -1, Padded("侧板")},
        {2, 764, 350, 4, 0, Padded("顶底板")},
        {3, 500, 400, 1, -1, QStringLiteral("名字很长的零件名称一二三四五六七八九十甲乙丙丁戊")},
        {4, 300, 200, 3, 0, QString(kRestoredNameLength, u' ')},
    };
    // What NONAME held before must not matter: more rows, fewer rows, none.
    const std::vector<std::vector<QVariantList>> before = {
        {},
        {{1, 1, 1, 1, 0, "x"}},
        {{9, 1, 1, 1, 0, "a"},
         {9, 2, 2, 2, 1, "b"},
         {9, 3, 3, 3, 0, "c"},
         {9, 4, 4, 4, 0, "d"},
         {9, 5, 5, 5, 0, "e"},
         {9, 6, 6, 6, 0, "f"}},
    };
    // NONAME0 is filled once, and every earlier NONAME state must give the same result.
    Fill("NONAME0", pristine);
    for (const auto& old : before) {
        Fill("NONAME", old);
        ASSERT_TRUE(ResetNonameTabDatas(db_).ok());
        const std::vector<QVariantList> rows = Noname();
        ASSERT_EQ(rows.size(), expected.size()) << "NONAME held " << old.size() << " rows";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (int f = 0; f < 6; ++f) {
                // Fields are compared as text, so 500 stored as a real would print as "500.5" or
                // similar and fail.
                EXPECT_EQ(rows[i][f].toString(), expected[i][f].toString())
                    << "row " << i << " field " << f << " (NONAME held " << old.size() << ")";
            }
            // Every restored name has exactly the fixed length, blanks included.
            EXPECT_EQ(rows[i][5].toString().size(), kRestoredNameLength);
        }
    }
}

TEST_F(DefaultTaskTest, TheDeliveredDefaultTaskRestoresAndTheFieldsAreIntegers) {
    Fill("NONAME", {});
    ASSERT_TRUE(ResetNonameTabDatas(db_).ok());
    const Result<Rows> pristine = ReadPartsTable(db_, "NONAME0");
    ASSERT_TRUE(pristine.ok());
    const std::vector<QVariantList> rows = Noname();
    ASSERT_EQ(rows.size(), pristine->size());
    // The delivered copy must hold at least six parts, so the renumbering and grain checks run on
    // real data.
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].toInt(), int(i) + 1);
        EXPECT_EQ(rows[i][1].toInt(), pristine->values[i][1].toInt());
        EXPECT_EQ(rows[i][4].toInt(), pristine->values[i][4].toInt() != 0 ? -1 : 0);
        // Trimming undoes the padding; this match assumes the delivered names are no longer than
        // the limit.
        EXPECT_EQ(rows[i][5].toString().trimmed(), pristine->values[i][5].toString());
    }
}

TEST_F(DefaultTaskTest, WithoutAPristineCopyNonameIsLeftAsItWas) {
    Fill("NONAME", {{5, 100, 50, 1, 0, "留下"}});
    ASSERT_TRUE(db_.Exec("DROP TABLE NONAME0").ok());
    // The reset reports failure, and the single row below shows NONAME was not cleared first.
    EXPECT_FALSE(ResetNonameTabDatas(db_).ok());
    const std::vector<QVariantList> rows = Noname();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 5);
    EXPECT_EQ(rows[0][5].toString(), "留下");
}

}  // namespace
}  // namespace mako68
