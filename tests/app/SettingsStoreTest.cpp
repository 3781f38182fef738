/*
 * Checks the settings record of the config table in a library made by the test helper. Read opens
 * that record through a fresh DataControl and GetSysIni, and SetField writes raw values into it
 * with SQL. PutSysIni, PutOrgName and PutImprove write through the store. The tests cover the
 * delivered values, a full round trip, stored values that cannot be read, rounding of reals and
 * numeric texts, the organisation name fallback, a column missing from an older file, and writes
 * refused when there is no record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ProgramFolder.h"
#include "app/storage/SettingsStore.h"
#include "platform/Database.h"
#include "taskdata/TaskDatabase.h"

namespace mako68 {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.MakeLibrary());
        ASSERT_TRUE(db_.Open(folder_.paths().LibPath).ok());
    }

    // Returns the values as a later start would see them, so a write is checked through the
    // database and not through a record already held in memory.
    SysIni Read() {
        // A second control, as the next start would open it.
        DataControl control("DbIni2");
        EXPECT_TRUE(OpenSettings(control, db_).ok());
        SysIni values;
        GetSysIni(control.Record(), values);
        return values;
    }

    // The UPDATE has no WHERE clause, so it changes every row; the table holds one record, as the
    // round trip test asserts. The value is bound as a parameter, so a null QVariant stores NULL,
    // and only the quoted column name goes into the SQL text.
    void SetField(const QString& field, const QVariant& value) {
        ASSERT_TRUE(
            db_.Exec("UPDATE config SET " + Database::QuoteIdentifier(field) + " = ?", {value})
                .ok());
    }

    testing::ProgramFolder folder_;
    Database db_;
};

TEST_F(SettingsStoreTest, TheDeliveredRecordReadsAsDelivered) {
    const SysIni values = Read();
    EXPECT_EQ(values.LineWidth, 4);
    EXPECT_TRUE(values.TableBorders);
    EXPECT_FALSE(values.AbsCoords);
    EXPECT_EQ(values.FrameColorA, kInitialFrameColorA);
    EXPECT_EQ(values.FrameColorB, kInitialFrameColorB);
    EXPECT_FALSE(values.TitleFont.isEmpty());
    EXPECT_EQ(OrgNameOf(values), "创造经济效益，提高工作效率");
}

TEST_F(SettingsStoreTest, EveryValueComesBackAfterPutSysIniIncludingFmAndTs) {
    // fm and Ts get values unlike the delivered ones, Ts a negative one, so reading them back
    // shows that both are read at all.
    SetField("fm", 7);
    SetField("Ts", -3);
    SysIni values = Read();
    EXPECT_EQ(values.fm, 7);
    EXPECT_EQ(values.Ts, -3);

    values.TitleFont = "Noto Serif CJK SC";
    values.BodyFont = "宋体 'x\"";
    values.HeadFont = "Noto Sans CJK SC";
    values.DigitFont = "DejaVu Sans Mono";
    values.AbsCoords = true;
    values.TableBorders = false;
    values.LineWidth = 16;
    values.FrameColorA = 0x102030;
    values.FrameColorB = 0xFFFFFF;
    ASSERT_TRUE(PutSysIni(db_, values).ok());

    // Whole-struct equality means every field PutSysIni wrote, fm and Ts included, comes back from
    // a fresh read.
    EXPECT_EQ(Read(), values);
    // zb holds AbsCoords and bkx holds TableBorders; both are checked in their raw stored form.
    const Rows rows = db_.Query("SELECT zb, bkx FROM config").value_or({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.values[0][0].toInt(), -1);  // flags are stored as -1 and 0
    EXPECT_EQ(rows.values[0][1].toInt(), 0);
}

TEST_F(SettingsStoreTest, AFieldThatCannotBeReadKeepsTheValue) {
    SysIni before;
    before.TitleFont = "kept";
    before.LineWidth = 9;
    before.AbsCoords = true;
    before.fm = 5;
    // Reading starts from the initial frame colours, whatever the values held.
    before.FrameColorA = 1;
    before.FrameColorB = 2;
    // Each case writes one bad value into one column and checks only the field read from it; the
    // values of earlier cases stay in the table, since nothing resets them. For ca and cb, an
    // unreadable value, including one past the int range, gives the initial colour rather than the
    // 1 or 2 held before.
    const struct {
        const char* field;
        QVariant stored;
        std::function<bool(const SysIni&)> kept;
    } cases[] = {
        {"btzt", QVariant(), [](const SysIni& v) { return v.TitleFont == "kept"; }},
        {"xtcx", "粗", [](const SysIni& v) { return v.LineWidth == 9; }},
        {"xtcx", QVariant(), [](const SysIni& v) { return v.LineWidth == 9; }},
        {"zb", "yes", [](const SysIni& v) { return v.AbsCoords; }},
        {"fm", QVariant(), [](const SysIni& v) { return v.fm == 5; }},
        {"ca", QVariant(), [](const SysIni& v) { return v.FrameColorA == kInitialFrameColorA; }},
        {"cb", "blue", [](const SysIni& v) { return v.FrameColorB == kInitialFrameColorB; }},
        {"ca", 1LL << 40, [](const SysIni& v) { return v.FrameColorA == kInitialFrameColorA; }},
    };
    for (const auto& c : cases) {
        SetField(c.field, c.stored);
        DataControl control("DbIni2");
        ASSERT_TRUE(OpenSettings(control, db_).ok());
        // Every case reads over a copy of before, so a field that is not read keeps its value from
        // before.
        SysIni values = before;
        GetSysIni(control.Record(), values);
        EXPECT_TRUE(c.kept(values)) << c.field << " = " << c.stored.toString().toStdString();
    }
    // No record at all (no working copy): everything keeps its value but the frame colours.
    SysIni values = before;
    GetSysIni(QSqlRecord(), values);
    SysIni expected = before;
    expected.FrameColorA = kInitialFrameColorA;
    expected.FrameColorB = kInitialFrameColorB;
    EXPECT_EQ(values, expected);
}

// Reals round half to even: 4.5 gives 4, 5.5 gives 6, 2.5 gives 2, -3.5 gives -4 and 255.5 gives
// 256. The text " 7", with a leading space, reads as 7.
TEST_F(SettingsStoreTest, StoredRealsAndNumericTextsReadAsWholeNumbersHalvesToEven) {
    const struct {
        const char* field;
        QVariant stored;
        std::function<bool(const SysIni&)> read;
    } cases[] = {
        {"xtcx", 4.5, [](const SysIni& v) { return v.LineWidth == 4; }},
        {"xtcx", 5.5, [](const SysIni& v) { return v.LineWidth == 6; }},
        {"xtcx", " 7", [](const SysIni& v) { return v.LineWidth == 7; }},
        {"fm", 2.5, [](const SysIni& v) { return v.fm == 2; }},
        {"Ts", -3.5, [](const SysIni& v) { return v.Ts == -4; }},
        {"zb", 0.4, [](const SysIni& v) { return v.AbsCoords; }},
        {"bkx", "0", [](const SysIni& v) { return !v.TableBorders; }},
        {"ca", 255.5, [](const SysIni& v) { return v.FrameColorA == 256; }},
    };
    for (const auto& c : cases) {
        SetField(c.field, c.stored);
        DataControl control("DbIni2");
        ASSERT_TRUE(OpenSettings(control, db_).ok());
        SysIni values;
        // TableBorders starts true, so the bkx case, stored as the text "0", can only pass if the
        // field is actually read as off.
        values.TableBorders = true;
        GetSysIni(control.Record(), values);
        EXPECT_TRUE(c.read(values)) << c.field << " = " << c.stored.toString().toStdString();
    }
}

// OrgNameOf needs no database, so this test runs without the fixture; empty and blank names both
// show the default text.
TEST(OrgName, TheStoredNameOrTheDefaultText) {
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {"", "创造经济效益，提高工作效率"},
        {"   ", "创造经济效益，提高工作效率"},
        {"长城木业有限公司", "长城木业有限公司"},
    };
    for (const auto& c : cases) {
        SysIni values;
        values.orgName = c.stored;
        EXPECT_EQ(OrgNameOf(values), c.shown);
    }
}

TEST_F(SettingsStoreTest, TheOrganisationNameIsStoredInTheSettingsRecord) {
    ASSERT_TRUE(PutOrgName(db_, "长城木业").ok());
    EXPECT_EQ(OrgNameOf(Read()), "长城木业");
}

// improve is stored in yhgj, as -1 when on, like the other flags.
TEST_F(SettingsStoreTest, TheImproveFlagIsOffByDefaultAndStoredAlsoInAnOlderFile) {
    EXPECT_FALSE(Read().improve);
    ASSERT_TRUE(PutImprove(db_, true).ok());
    EXPECT_TRUE(Read().improve);
    const Rows stored = db_.Query("SELECT yhgj FROM config").value_or({});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.values[0][0].toInt(), -1);

    // A file made before the field existed reads as off, and gains the field when it is stored.
    ASSERT_TRUE(db_.Exec("ALTER TABLE config DROP COLUMN yhgj").ok());
    EXPECT_FALSE(Read().improve);
    ASSERT_TRUE(PutImprove(db_, true).ok());
    EXPECT_TRUE(Read().improve);
    // Writing false after the column was added back shows that the off value is really stored, not
    // just taken as the default of a missing column.
    ASSERT_TRUE(PutImprove(db_, false).ok());
    EXPECT_FALSE(Read().improve);
}

// PutSysIni fails when config has no row, and also on a Database that was never opened.
TEST_F(SettingsStoreTest, WithoutARecordNothingIsWritten) {
    ASSERT_TRUE(db_.Exec("DELETE FROM config").ok());
    EXPECT_FALSE(PutSysIni(db_, SysIni{}).ok());
    Database closed;
    EXPECT_FALSE(PutSysIni(closed, SysIni{}).ok());
}

}  // namespace
}  // namespace mako68
