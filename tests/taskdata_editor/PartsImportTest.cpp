/*
 * Tests importing a delimited parts sheet into the current task of a DataPage opened on the
 * delivered database, and pasting a spreadsheet block into a PartsGrid. Prompts are scripted so
 * that each confirmation is answered Yes or No in advance, and the preview dialog is accepted
 * through a callback that sets the replace choice. Each import test compares the parts table with
 * a snapshot taken in SetUp to tell an append from a replace or a rollback.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "../taskdata/DeliveredTaskDb.h"
#include "EditorTestSupport.h"
#include "exchange/TextDecoding.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/PartsGrid.h"
#include "taskdata/editor/PartsImport.h"
#include "taskdata/editor/PartsImportDialog.h"

namespace mako68 {
namespace {

using testing::PartsDb;

// The delivered database with its default task current on a data page; files are written as a
// spreadsheet program writes them.
class PartsImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh delivered database is built in the temporary directory for every test.
        ASSERT_TRUE(testing::MakeDeliveredTaskDb(dir_.filePath(QStringLiteral("w.lib"))));
        ASSERT_TRUE(db_.Open(dir_.filePath(QStringLiteral("w.lib"))).ok());
        page_ = std::make_unique<DataPage>(db_, prompts_);
        page_->Start();
        // The snapshot must be non-empty because the append test continues numbering from the
        // serial of its last row.
        before_ = Rows();
        ASSERT_FALSE(before_.empty());
    }

    // Always overwrites the same parts.csv, and writes the bytes exactly as given, with no change
    // of encoding.
    QString File(const std::string& bytes) {
        const QString path = dir_.filePath(QStringLiteral("parts.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    std::vector<QVariantList> Rows() {
        // value() assumes the read succeeds; the table of the current tab must exist.
        return ReadPartsTable(db_, page_->CurrentTabName()).value().values;
    }
    // Accepts the preview with the replace choice as given.
    void Accept(bool replace) {
        // The callback stands in for the user at the preview: returning true accepts it.
        page_->SetImportConfirm([replace](PartsImportDialog& dialog) {
            dialog.ReplaceButton()->setChecked(replace);
            return true;
        });
    }

    QTemporaryDir dir_;
    Database db_;
    ScriptedPrompts prompts_;
    std::unique_ptr<DataPage> page_;
    std::vector<QVariantList> before_;
};

// The sheet is recoded from UTF-8 to GBK, so the import must read non-UTF-8 bytes. It has a
// heading row and two parts that use 是 and 否 for grain.
const std::string kGbkCabinet =
    Recode("零件名称,长度,宽度,数量,纹路\r\n侧板,720,560,2,是\r\n层板,760,540,3,否\r\n", "UTF-8",
           "GBK")
        .value();

TEST_F(PartsImportTest, AppendsAGbkSheetWithSerialsAfterTheLast) {
    Accept(false);
    EXPECT_EQ(page_->ImportParts(File(kGbkCabinet)), 2);
    const std::vector<QVariantList> rows = Rows();
    ASSERT_EQ(rows.size(), before_.size() + 2);
    // New serials continue from the last existing one: last + 1, then last + 2.
    const int last = before_.back().at(0).toInt();
    EXPECT_EQ(rows[before_.size()],
              (QVariantList{last + 1, 720, 560, 2, 1, QStringLiteral("侧板")}));
    EXPECT_EQ(rows.back(), (QVariantList{last + 2, 760, 540, 3, 0, QStringLiteral("层板")}));
    EXPECT_EQ(page_->KindCount(), static_cast<int>(rows.size()));
}

TEST_F(PartsImportTest, ReplacesAfterTheQuestion) {
    Accept(true);
    // Replacing asks a question first; answering No leaves the table untouched and the import
    // returns 0.
    prompts_.AnswerMessage(PromptAnswer::No);
    EXPECT_EQ(page_->ImportParts(File(kGbkCabinet)), 0);
    EXPECT_EQ(Rows(), before_);
    prompts_.AnswerMessage(PromptAnswer::Yes);
    EXPECT_EQ(page_->ImportParts(File(kGbkCabinet)), 2);
    const std::vector<QVariantList> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // After a replace, serials start again from 1.
    EXPECT_EQ(rows[0].at(0).toInt(), 1);
    EXPECT_EQ(rows[1].at(0).toInt(), 2);
}

TEST_F(PartsImportTest, BadRowsAreNamedAndImportOnlyWhenConfirmed) {
    Accept(false);
    // A heading row, one good row and one row with "x" for the width.
    const QString path = File("length,width,qty\n600,400,2\n600,x,1\n");
    prompts_.AnswerMessage(PromptAnswer::No);
    EXPECT_EQ(page_->ImportParts(path), 0);
    EXPECT_EQ(Rows(), before_);
    ASSERT_EQ(prompts_.asked().size(), 1u);
    // The message opens with the count of rows that could not be read, here 1.
    EXPECT_TRUE(prompts_.asked()[0].text.startsWith(QStringLiteral("有 1 行无法读取")));
    prompts_.AnswerMessage(PromptAnswer::Yes);
    // Answering Yes imports the good row and drops the bad one.
    EXPECT_EQ(page_->ImportParts(path), 1);
    EXPECT_EQ(Rows().size(), before_.size() + 1);
}

TEST_F(PartsImportTest, AFailedImportLeavesTheTaskAsItWas) {
    // The third row cannot be written: nothing of the import may remain.
    QSqlQuery trigger(db_.Connection());
    ASSERT_TRUE(trigger.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" WHEN NEW.\"名称\" = 'c' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(page_->CurrentTabName())));
    Accept(true);
    prompts_.AnswerMessage(PromptAnswer::Yes);  // replace
    // The failed third insert must undo the replace as well as the two rows written before it.
    EXPECT_EQ(page_->ImportParts(File("600,400,1,0,a\n500,300,1,0,b\n400,200,1,0,c\n")), 0);
    EXPECT_EQ(Rows(), before_);
    // One prompt is the replace question, and the second is the failure message.
    ASSERT_EQ(prompts_.asked().size(), 2u);
    EXPECT_TRUE(prompts_.asked()[1].text.startsWith(QStringLiteral("导入失败，料单没有改动")));
}

TEST_F(PartsImportTest, PreviewFollowsTheColumnChoice) {
    std::string error;
    // Semicolon-separated text, with 63 given as the current row count of the task.
    PartsImportDialog dialog(OpenPartsSheet("600;400;2\n300;200;1\n", error).value(),
                             QStringLiteral("p.csv"), 63);
    // 63 rows and 2 more pass the 64 kinds a calculation reads: said before importing.
    const QString beyond = QStringLiteral("计算只取前 64 行");
    EXPECT_TRUE(dialog.Summary()->text().contains(beyond));
    // Replacing drops the 63 existing rows, leaving 2, so the warning about rows beyond the first
    // 64 goes away.
    dialog.ReplaceButton()->setChecked(true);
    EXPECT_FALSE(dialog.Summary()->text().contains(beyond));
    // A first row made only of numbers is not taken as a heading.
    EXPECT_FALSE(dialog.HasHeading());
    EXPECT_EQ(dialog.Parts().parts.size(), 2u);
    EXPECT_EQ(dialog.Parts().parts[0].length, 600);
    // Width taken from the quantity column: no row fails, the sizes change.
    dialog.ColumnBox(PartField::Width)->setCurrentIndex(3);
    EXPECT_EQ(dialog.Parts().parts[0].width, 2);
    // Reading the first row as a heading leaves one part.
    dialog.HeadingBox()->setChecked(true);
    EXPECT_EQ(dialog.Parts().parts.size(), 1u);
    dialog.ColumnBox(PartField::Length)->setCurrentIndex(0);  // (无)
    // With no length column the single remaining row has a problem, and the import button is
    // disabled.
    EXPECT_EQ(dialog.Parts().problems.size(), 1u);
    EXPECT_FALSE(dialog.ImportButton()->isEnabled());
}

TEST(PartsPaste, BlockOfSpreadsheetRowsUnderTheTypingRules) {
    PartsDb db(QStringLiteral("T1"), {{1, 600, 400, 2, 0, QStringLiteral("侧板")}});
    PartsTableModel model;
    model.Open(db.db(), db.table());
    PartsGrid grid;
    grid.SetPartsModel(&model);
    // Pasting starts at the cursor, here the length cell of row 0, and fills columns to the right.
    grid.setCurrentIndex(model.index(0, kColLength));
    // Over the first row from its length on, then two new rows; "720mm" keeps its number,
    // 是 in the grain column is a character above "9" and enters 0, 7 enters 1; a cell that would
    // enter nothing (" ", "abc") leaves its value.
    QApplication::clipboard()->setText(QStringLiteral(
        "720mm\t560\t3\t7\t\"门板, 左\"\n760\t540\t\t是\t层板\r\nabc\t200\t1\t0\t背板\n"));
    // The first pasted line overwrites row 0 from length onward. The other two lines add new rows.
    grid.PasteClipboard();
    QStringList rows;
    for (const QVariantList& row : db.Rows()) {
        QStringList cells;
        for (const QVariant& cell : row)
            cells << (cell.isNull() ? QStringLiteral("-") : cell.toString());
        rows << cells.join(u'|');
    }
    // A null cell shows as "-". The serial stays 1, grain 7 gives 1, and the quoted name keeps its
    // comma. The empty quantity and "abc" leave nulls in the new rows.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1|720|560|3|1|门板, 左"),
                                 QStringLiteral("-|760|540|-|0|层板"),
                                 QStringLiteral("-|-|200|1|0|背板")}));
}

TEST(PartsPaste, CellTextsTable) {
    struct Case {
        int column;
        const char* text;
        std::optional<QString> want;
    };
    // Spaces are trimmed and a leading number is kept ("600 mm" gives 600, "12.5" stays). Text
    // that starts with a letter ("x3") or is empty gives nothing. Any digit from 1 to 9 puts 1 in
    // the grain column, and 否 gives 0. Names lose only their outer spaces.
    const Case cases[] = {
        {kColLength, " 600 ", QStringLiteral("600")},
        {kColLength, "12.5", QStringLiteral("12.5")},
        {kColLength, "600 mm", QStringLiteral("600")},
        {kColQuantity, "x3", std::nullopt},
        {kColGrain, "1", QStringLiteral("1")},
        {kColGrain, "9", QStringLiteral("1")},
        {kColGrain, "否", QStringLiteral("0")},
        {kColGrain, "", std::nullopt},
        {kColName, " 抽屉 面板 ", QStringLiteral("抽屉 面板")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PastedCellText(c.column, QString::fromUtf8(c.text)), c.want) << c.text;
    }
}

}  // namespace
}  // namespace mako68
