/*
 * Drives the task data page against a delivered task database copied into a temporary folder,
 * using simulated keys, mouse moves and signal spies. SetUp opens a fresh copy for each test,
 * gives the page a clock that moves one second forward on every call, and shows the window as the
 * active one. ScriptedPrompts answers the page's questions from answers queued with AnswerMessage
 * and records every question it is asked; with nothing queued, the first catalogue test shows the
 * page treating the question as declined. Results are read back from the database through
 * ReadCatalogue and ReadPartsTable, not only from the widgets.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../taskdata/DeliveredTaskDb.h"
#include "EditorTestSupport.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {
namespace {

using testing::Press;

// Types a text key by key; characters beyond ASCII arrive as an input method would send them.
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // Only ASCII characters have key codes QTest can click; any other character, such as 柜, is
        // sent as a press whose key is Key_unknown and whose text carries the character.
        if (c.unicode() < 128) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            Press(target, Qt::Key_unknown, QString(c));
        }
    }
}

// Each test gets its own temporary folder, database file, prompt script and page, so nothing typed
// or stored carries over between tests.
class DataPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::MakeDeliveredTaskDb(dir_.filePath(QStringLiteral("w.lib"))));
        ASSERT_TRUE(db_.Open(dir_.filePath(QStringLiteral("w.lib"))).ok());
        page_ = std::make_unique<DataPage>(db_, prompts_);
        // The clock returns the time one second later on every call and remembers it. Starting at
        // 14:35:00, the first task made gets 14:35:01 and the table name T261211143501; the second
        // gets T261211143502.
        page_->SetClock([this] { return now_ = now_.addSecs(1); });
        page_->Start();
        page_->show();
        page_->activateWindow();
        // Later tests move focus between boxes and the grid, and the page reacts when a box gains
        // or loses focus, so the window must really be active before any test runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
    }

    // Focuses a box, puts a text in it as typed, and ends with Enter (or by leaving the box).
    void Enter(QLineEdit* box, const QString& text, bool byLeaving = false) {
        // Events are processed after setFocus so the page's focus-in handling, such as its status
        // hint, has run before the old text is selected and replaced.
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        Type(box, text);
        // Moving focus to the grid ends the edit by leaving the box, the second way a box can
        // commit besides Return.
        if (byLeaving) {
            page_->Dg()->setFocus();
        } else {
            QTest::keyClick(box, Qt::Key_Return);
        }
        QApplication::processEvents();
    }
    FocusLineEdit* Box(MaterialField field) { return page_->MaterialBox(field); }
    // Finds the catalogue row of the task shown now by its table name; if none matches, a
    // default-constructed record comes back.
    TaskRecord Current() {
        const std::vector<TaskRecord> catalogue = ReadCatalogue(db_).value();
        for (const TaskRecord& r : catalogue) {
            if (r.tabName == page_->CurrentTabName()) return r;
        }
        return {};
    }
    // Reads straight from the stored parts table of the current task, so it shows what was written
    // to the database, not what the grid displays.
    QVariant Stored(int row, int column) {
        return ReadPartsTable(db_, page_->CurrentTabName()).value().values.at(row).at(column);
    }
    // Column 3 of a parts row holds 数量, the quantity.
    int Quantity(int row) { return Stored(row, 3).toInt(); }

    QTemporaryDir dir_;
    Database db_;
    ScriptedPrompts prompts_;
    QDateTime now_{QDate(2026, 12, 11), QTime(14, 35, 0)};
    std::unique_ptr<DataPage> page_;
};

// Each control is found by its object name, and its tooltip is always checked.
TEST_F(DataPageTest, CaptionsTooltipsAndColours) {
    const struct {
        const char* name;
        QString text;
        QString tip;
    } controls[] = {
        {"LblTab", QStringLiteral("下料任务数据表:"),
         QStringLiteral("按右边的箭头处可展开数据表目录,供选择")},
        {"DbList", {}, QStringLiteral("点这里可以选择现有的数据表")},
        {"TabMC", QStringLiteral("NONAME"), QStringLiteral("在这里可以修改数据表的名称")},
        {"ComNewTab1", QStringLiteral("新建表"), QStringLiteral("新建一个下料单")},
        {"ComCopyTab1", QStringLiteral("复制表"),
         QStringLiteral("根据当前的下料单复制一个新的下料单")},
        {"ComDelTab1", QStringLiteral("删除表"), QStringLiteral("删除当前显示的这个下料单")},
        {"Ljs", QStringLiteral("8"), QStringLiteral("零件种数")},
        {"TextSL", QStringLiteral(" 1"), QStringLiteral("数量统一修改倍乘数,回车后执行")},
        {"Labsl", QStringLiteral("数量栏调整 ×"), {}},
        {"ComDirect", QStringLiteral(">"), QStringLiteral("编辑数据时按回车键后的移动方向")},
        {"ComDelRecord", QStringLiteral("删一行"), QStringLiteral("删除当前所指的一行数据")},
        {"ComCalcuB", {}, QStringLiteral("按这里进行下料方案的计算处理")},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = page_->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip(), c.tip);
        // Text is compared only for labels, buttons and line edits, so the empty text given for
        // DbList and ComCalcuB is never compared.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), c.text);
        }
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(box->text(), c.text);
        }
    }
    // Fixed captions have no object name, which sets them apart from the named labels checked
    // above.
    QStringList captions;
    for (const QLabel* label : page_->PedP1()->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty()) captions << label->text();
    }
    for (const char* caption : {"材料名称:", "材料长度:", "材料宽度:", "材料厚度:", "锯缝:",
                                "零件种数:", "长度单位统一采用毫米(mm)"}) {
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    }
    const QFont direction = page_->ComDirect()->font();
    EXPECT_EQ(direction.pointSize(), 12);
    EXPECT_TRUE(direction.bold());
    EXPECT_EQ(page_->Ljs()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(page_->TextSL()->palette().color(QPalette::Text), QColor(0xFF, 0, 0xFF));
    EXPECT_EQ(page_->TabMC()->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    for (const MaterialField field :
         {MaterialField::TclMc, MaterialField::Tclcd, MaterialField::Tclkd, MaterialField::TclHd,
          MaterialField::TclJf}) {
        EXPECT_EQ(page_->MaterialBox(field)->palette().color(QPalette::Base),
                  QColor(0xE0, 0xFF, 0xE0));
    }
}

// Cases run in order on one record, each case building on the values left by the one before.
TEST_F(DataPageTest, MaterialBoxesApplyTheirRulesAndStoreTheRecord) {
    struct Case {
        MaterialField field;
        const char* typed;
        const char* shown;
        QVariant stored;
        bool stale;
    };
    // Length 100 is raised to 120 and 30000 lowered to " 28671", shown with a leading space; kerf
    // -5 becomes 0 and thickness -2 becomes 1. An empty name keeps the earlier 三聚氰胺板, and a
    // twenty-character name is cut to sixteen. Only length, width and kerf mark the plan stale.
    const Case cases[] = {
        {MaterialField::Tclcd, "100", "120", 120, true},
        {MaterialField::Tclcd, "30000", " 28671", 28671, true},
        {MaterialField::Tclkd, "1830", "1830", 1830, true},
        {MaterialField::TclJf, "-5", "0", 0, true},
        {MaterialField::TclHd, "-2", "1", 1.0, false},
        {MaterialField::TclMc, "", "三聚氰胺板", QStringLiteral("三聚氰胺板"), false},
        {MaterialField::TclMc, "一二三四五六七八九十一二三四五六七八九十",
         "一二三四五六七八九十一二三四五六", QStringLiteral("一二三四五六七八九十一二三四五六"),
         false},
    };
    // The loop runs the cases twice, first committing with Return and then by leaving the box.
    // Before each run TabCL is reset and NONAME selected again, so both runs start from the same
    // material values.
    for (const bool byLeaving : {false, true}) {
        ASSERT_TRUE(db_.Exec(QStringLiteral("UPDATE TabCL SET 材料名称 = '三聚氰胺板', 材料长度 = "
                                            "2440, 材料宽度 = 1220, 材料厚度 = 18, 锯缝 = 4"))
                        .ok());
        page_->SelectTask(QStringLiteral("NONAME"));
        for (const Case& c : cases) {
            // A fresh spy for each case, so staleness is judged for that entry alone.
            QSignalSpy stale(page_.get(), &DataPage::PlanStale);
            Enter(Box(c.field), QString::fromUtf8(c.typed), byLeaving);
            EXPECT_EQ(Box(c.field)->text(), QString::fromUtf8(c.shown)) << c.typed;
            const TaskRecord r = Current();
            // Picks the record field that belongs to the box just edited.
            const QVariant stored = c.field == MaterialField::TclMc   ? QVariant(r.material)
                                    : c.field == MaterialField::Tclcd ? QVariant(r.sheetLength)
                                    : c.field == MaterialField::Tclkd ? QVariant(r.sheetWidth)
                                    : c.field == MaterialField::TclHd ? QVariant(r.thickness)
                                                                      : QVariant(r.kerf);
            // Compared as text, so a thickness stored as a double equals the integer 1 written in
            // the case.
            EXPECT_EQ(stored.toString(), c.stored.toString()) << c.typed;
            EXPECT_EQ(!stale.isEmpty(), c.stale) << c.typed << " leaving " << byLeaving;
        }
    }
}

// The sheet length is changed in the database behind the page. Focusing the length box and leaving
// it without typing must not write the box text back: 3000 survives and no stale signal fires. At
// least two status messages arrive, the first being the hint given when the box gains focus.
TEST_F(DataPageTest, LeavingAnUnchangedBoxStoresNothing) {
    ASSERT_TRUE(db_.Exec(QStringLiteral("UPDATE TabCL SET 材料长度 = 3000")).ok());
    QSignalSpy stale(page_.get(), &DataPage::PlanStale);
    QSignalSpy status(page_.get(), &DataPage::StatusText);
    Box(MaterialField::Tclcd)->setFocus();
    QApplication::processEvents();
    page_->Dg()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Current().sheetLength, 3000);
    EXPECT_TRUE(stale.isEmpty());
    ASSERT_GE(status.size(), 2);
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral(" 修改后按回车键生效。"));
}

// Without a queued answer, New and Copy both ask and then create nothing, and NONAME stays
// current.
TEST_F(DataPageTest, NewCopyAndDeleteAskFirstAndNoChangesNothing) {
    const std::size_t before = ReadCatalogue(db_).value().size();
    page_->NewTab();
    page_->CopyTab();
    EXPECT_EQ(ReadCatalogue(db_).value().size(), before);
    EXPECT_EQ(page_->CurrentTabName(), QStringLiteral("NONAME"));
    ASSERT_EQ(prompts_.asked().size(), 2u);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("创建一个新的数据表 ?"));
    EXPECT_EQ(prompts_.asked()[1].text, QStringLiteral("复制当前数据表为一个新的数据表 ?"));
    EXPECT_EQ(prompts_.asked()[1].title, QStringLiteral("操作提示"));
    EXPECT_EQ(prompts_.asked()[1].buttons, PromptButtons::YesNo);

    // After a Yes, the copy takes the clock's next second, so its name is T261211143501. It shows
    // 8 kinds, the same count as NONAME, and becomes the display name.
    prompts_.AnswerMessage(PromptAnswer::Yes);
    page_->CopyTab();
    const QString copy = page_->CurrentTabName();
    EXPECT_EQ(copy, QStringLiteral("T261211143501"));
    EXPECT_EQ(page_->KindCount(), 8);
    EXPECT_EQ(Box(MaterialField::TclMc)->text(), QStringLiteral("请修改板材材料名称"));
    EXPECT_EQ(Box(MaterialField::Tclcd)->text(), QStringLiteral("2400"));
    EXPECT_EQ(page_->DisplayName(), copy);

    // The new task gets the following second, 14:35:02, starts with no parts, and makes the list
    // three tasks long.
    prompts_.AnswerMessage(PromptAnswer::Yes);
    page_->NewTab();
    EXPECT_EQ(page_->CurrentTabName(), QStringLiteral("T261211143502"));
    EXPECT_EQ(page_->KindCount(), 0);
    EXPECT_EQ(page_->Parts()->RecordCount(), 0);
    EXPECT_EQ(page_->DbList()->count(), 3);

    // Answering No keeps the table, and the question names the table to be deleted.
    prompts_.AnswerMessage(PromptAnswer::No);
    page_->DelTab();
    EXPECT_TRUE(db_.TableExists(QStringLiteral("T261211143502")));
    EXPECT_EQ(prompts_.asked().back().text, QStringLiteral("删除数据表(T261211143502) ?"));

    // Deleting the copy leaves the page on the task at the end of the list, which now holds two.
    prompts_.AnswerMessage(PromptAnswer::Yes);
    page_->SelectTask(copy);
    page_->DelTab();
    EXPECT_FALSE(db_.TableExists(copy));
    EXPECT_EQ(page_->CurrentTabName(), QStringLiteral("T261211143502"));  // the last one
    EXPECT_EQ(page_->DbList()->count(), 2);
}

// The Yes queued here is never used: the default task is neither deleted nor asked about.
TEST_F(DataPageTest, TheDefaultTaskIsNotDeletedNorAskedAbout) {
    page_->SelectTask(QStringLiteral("NONAME"));
    prompts_.AnswerMessage(PromptAnswer::Yes);
    page_->DelTab();
    EXPECT_TRUE(prompts_.asked().empty());
    EXPECT_TRUE(db_.TableExists(QStringLiteral("NONAME")));
    EXPECT_EQ(ReadCatalogue(db_).value().size(), 1u);
}

// Display names may repeat and may hold quotes and SQL text. The list keeps the table name as item
// data, index 0 being NONAME, so selecting by index must still reach each task.
TEST_F(DataPageTest, EveryTaskIsReachableWhateverItsDisplayName) {
    for (int i = 0; i < 3; ++i) {
        prompts_.AnswerMessage(PromptAnswer::Yes);
        page_->NewTab();
    }
    // Two tasks share a name; one has quotes and SQL in it.
    const QString shared = QStringLiteral("书柜");
    const QString odd = QStringLiteral("O'Neil \"柜\" ' OR 1=1 --");
    const QStringList names{shared, shared, odd};
    for (int i = 0; i < 3; ++i) {
        // Each task is selected by the table name stored in its list item, then renamed through
        // TabMC.
        page_->SelectTask(page_->DbList()->itemData(i + 1).toString());
        Enter(page_->TabMC(), names[i]);
    }
    const std::vector<TaskRecord> catalogue = ReadCatalogue(db_).value();
    ASSERT_EQ(catalogue.size(), 4u);
    // Catalogue order matches list order, both starting with NONAME.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(catalogue[i + 1].displayName, names[i]);
        EXPECT_EQ(page_->DbList()->itemText(i + 1), names[i]);
    }
    // Activating each list entry must land on the matching catalogue row, even where two entries
    // show the same name.
    for (int i = 0; i < 4; ++i) {
        emit page_->DbList()->activated(i);
        EXPECT_EQ(page_->CurrentTabName(), catalogue[i].tabName);
        EXPECT_EQ(page_->DisplayName(), catalogue[i].displayName);
    }
}

// The name is only typed into TabMC, never confirmed. Choosing another task must first store it
// for NONAME, in the catalogue and in the list text.
TEST_F(DataPageTest, ChoosingAnotherTaskKeepsWhatWasTypedForThisOne) {
    prompts_.AnswerMessage(PromptAnswer::Yes);
    page_->NewTab();
    page_->SelectTask(QStringLiteral("NONAME"));
    page_->TabMC()->setFocus();
    page_->TabMC()->setText(QStringLiteral("默认"));
    emit page_->DbList()->activated(1);
    EXPECT_EQ(page_->CurrentTabName(), QStringLiteral("T261211143501"));
    EXPECT_EQ(ReadCatalogue(db_).value().front().displayName, QStringLiteral("默认"));
    EXPECT_EQ(page_->DbList()->itemText(0), QStringLiteral("默认"));
}

// Clicking the quantity heading sorts only the grid view, largest first; the stored first row
// still holds quantity 2.
TEST_F(DataPageTest, HeadingClicksSortTheViewOrRenumberTheTable) {
    QHeaderView* heading = page_->Dg()->horizontalHeader();
    emit heading->sectionClicked(3);
    std::vector<int> shown;
    for (int r = 0; r < page_->Parts()->RecordCount(); ++r) {
        shown.push_back(page_->Parts()->Value(r, 3).toInt());
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 4, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(Quantity(0), 2);  // the table is as it was

    // Two parts swap their places in the table; the serial heading puts them back by area.
    ASSERT_TRUE(
        db_.Exec(QStringLiteral("UPDATE NONAME SET 长度 = 100, 宽度 = 50 WHERE 序号 = 1")).ok());
    // The serial heading rewrites the stored table instead: the row changed to 100×50 moves to the
    // end with 序号 8, and the row of length 1990 comes first with 序号 1.
    emit heading->sectionClicked(0);
    EXPECT_EQ(Stored(0, 0).toInt(), 1);
    EXPECT_EQ(Stored(0, 1).toInt(), 1990);
    EXPECT_EQ(Stored(7, 1).toInt(), 100);
    EXPECT_EQ(Stored(7, 0).toInt(), 8);
    EXPECT_EQ(page_->Parts()->Value(7, 1).toInt(), 100);  // the grid shows the table again
}

// Before loading, NONAME holds 66 rows: the 8 delivered ones plus 58 inserted, numbered 9 to 66.
// One row is too long, one has quantity 0, and one has no length. The row with no length is
// skipped, which leaves 65 usable rows against 64 kinds, so row 66 is left out as well.
TEST_F(DataPageTest, LoadingTellsWhatItChangedAndPutsLeftOutRowsLast) {
    // 66 rows: a side longer than the sheet, a quantity of 0, an empty length (skipped), and
    // with that one row too many for 64 kinds.
    ASSERT_TRUE(db_.Exec(QStringLiteral("UPDATE NONAME SET 长度 = 3000 WHERE 序号 = 1")).ok());
    ASSERT_TRUE(db_.Exec(QStringLiteral("UPDATE NONAME SET 数量 = 0 WHERE 序号 = 2")).ok());
    ASSERT_TRUE(db_.Exec(QStringLiteral("UPDATE NONAME SET 长度 = NULL WHERE 序号 = 3")).ok());
    for (int i = 9; i <= 66; ++i) {
        ASSERT_TRUE(db_.Exec(QStringLiteral("INSERT INTO NONAME VALUES (?, ?, 50, 1, 0, ?)"),
                             {i, 100 + i, QStringLiteral("X%1").arg(i)})
                        .ok());
    }
    page_->SelectTask(QStringLiteral("NONAME"));
    prompts_.Clear();

    // Loading corrects values in place and reports them in one prompt. The too-long length becomes
    // 2440, the quantity 0 becomes 1, and 64 kinds are counted.
    const Result<LoadedTask> loaded = page_->LoadTask();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->kinds.size(), 64u);
    EXPECT_EQ(page_->Ljs()->text(), QStringLiteral("64"));

    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_EQ(prompts_.asked()[0].title, PromptTitle());
    const QStringList lines = prompts_.asked()[0].text.split(QLatin1Char('\n'));
    // Rows read are named by their new 序号, rows left out by where they were.
    const QStringList expected{
        QStringLiteral("序号 2（侧板）长度 3000 → 2440"),
        QStringLiteral("序号 4（顶底板）数量 0 → 1"),
        QStringLiteral("原第 3 行（层板）未参与计算：长度为空"),
        QStringLiteral("原第 66 行（X66）未参与计算：零件超过 64 种"),
    };
    EXPECT_EQ(lines.mid(1, expected.size()), expected) << prompts_.asked()[0].text.toStdString();

    // The left-out rows follow the 64 renumbered ones, unnumbered and marked in the grid.
    PartsTableModel* parts = page_->Parts();
    // All 66 rows stay in the model: the 64 kept rows renumbered 1 to 64, then the two left out,
    // with no number, flagged by IsLeftOut and given a tooltip.
    ASSERT_EQ(parts->RecordCount(), 66);
    for (int r = 0; r < 64; ++r) {
        EXPECT_EQ(Stored(r, 0).toInt(), r + 1);
        EXPECT_FALSE(parts->IsLeftOut(r)) << r;
    }
    EXPECT_EQ(Stored(1, 5).toString(), QStringLiteral("侧板"));
    EXPECT_EQ(Stored(3, 5).toString(), QStringLiteral("顶底板"));
    for (const auto& [row, name] : {std::pair{64, "层板"}, std::pair{65, "X66"}}) {
        EXPECT_TRUE(Stored(row, 0).isNull()) << row;
        EXPECT_EQ(Stored(row, 5).toString(), QString::fromUtf8(name));
        EXPECT_TRUE(parts->IsLeftOut(row)) << row;
        EXPECT_TRUE(parts->data(parts->index(row, 1), Qt::ToolTipRole).isValid());
    }

    // A screenshot of the left-out rows is saved only when MAKO68_SHOT_DIR names a folder.
    if (const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR"); !dir.isEmpty()) {
        page_->Dg()->scrollToBottom();
        QApplication::processEvents();
        page_->grab().save(dir + QStringLiteral("/data-page-left-out-rows.png"));
    }

    // Loaded again, nothing is left to change but the same rows stay out, and say so again.
    prompts_.Clear();
    ASSERT_TRUE(page_->LoadTask().ok());
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_FALSE(prompts_.asked()[0].text.contains(QStringLiteral("→")));
    EXPECT_TRUE(Stored(64, 0).isNull());
    EXPECT_EQ(Stored(63, 0).toInt(), 64);
}

// Length and width are set first, so the hint's limits come from 2440 and 1220. Typing a digit
// into a width cell starts an edit, marks the plan stale and shows that hint.
TEST_F(DataPageTest, EditingACellShowsItsLimitsAndMakesThePlanStale) {
    Enter(Box(MaterialField::Tclcd), QStringLiteral("2440"));
    Enter(Box(MaterialField::Tclkd), QStringLiteral("1220"));
    QSignalSpy stale(page_.get(), &DataPage::PlanStale);
    QSignalSpy status(page_.get(), &DataPage::StatusText);
    PartsGrid* grid = page_->Dg();
    grid->setFocus();
    grid->setCurrentIndex(page_->Parts()->index(0, kColWidth));
    QTest::keyClick(grid, Qt::Key_3);
    EXPECT_FALSE(stale.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral(" 零件宽度有效值为:  19 -  1220"));
}

// Row 8 is the blank row after the eight delivered parts; typing a length there adds a ninth kind.
// Removing one row with the button and another with Alt+D leaves 7, in the table as well.
TEST_F(DataPageTest, KindCountFollowsRowsAddedAndDeleted) {
    PartsGrid* grid = page_->Dg();
    grid->setFocus();
    grid->setCurrentIndex(page_->Parts()->index(8, kColLength));
    QTest::keyClicks(grid, QStringLiteral("450"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(page_->KindCount(), 9);
    EXPECT_EQ(page_->Ljs()->text(), QStringLiteral("9"));
    grid->setCurrentIndex(page_->Parts()->index(2, kColLength));
    page_->findChild<QPushButton*>(QStringLiteral("ComDelRecord"))->click();
    grid->setCurrentIndex(page_->Parts()->index(0, kColLength));
    QTest::keyClick(grid, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(page_->KindCount(), 7);
    EXPECT_EQ(ReadPartsTable(db_, QStringLiteral("NONAME")).value().size(), 7u);
    // Rows added behind the page's back show when the mouse passes the count.
    ASSERT_TRUE(db_.Exec(QStringLiteral("INSERT INTO NONAME SELECT * FROM NONAME0")).ok());
    QTest::mouseMove(page_->Ljs());
    EXPECT_EQ(page_->KindCount(), 15);
}

// Focusing the multiplier box shows its label. Return applies the factor, moves focus to the grid,
// hides the label and puts the box back to " 1".
TEST_F(DataPageTest, MultiplierRunsWhenItsBoxIsLeft) {
    QSignalSpy stale(page_.get(), &DataPage::PlanStale);
    QLineEdit* box = page_->TextSL();
    box->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(page_->Labsl()->isVisible());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0.5"));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(page_->Dg()->hasFocus());
    EXPECT_FALSE(page_->Labsl()->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral(" 1"));
    std::vector<int> quantities;
    for (int r = 0; r < 8; ++r) quantities.push_back(Quantity(r));
    // Each quantity is halved, rounded down, but never below 1: 4 becomes 2, 2 becomes 1, and 1
    // times 0.5 is 0.5, raised to 1. Both the stored table and the grid agree.
    EXPECT_EQ(quantities, (std::vector<int>{1, 1, 2, 1, 1, 1, 1, 2}));
    EXPECT_EQ(page_->Parts()->Value(2, 3).toInt(), 2);
    EXPECT_FALSE(stale.isEmpty());

    // Leaving the box at " 1" changes nothing and keeps the plan.
    stale.clear();
    box->setFocus();
    page_->Dg()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(stale.isEmpty());
}

// The picture shows its border only while the mouse is over it. Moving onto the grid, the material
// panel or the page itself clears it.
TEST_F(DataPageTest, CalculatePictureWearsABorderWhileTheMouseIsOverIt) {
    QSignalSpy overPage(page_.get(), &DataPage::MouseOverPage);
    QSignalSpy calculate(page_.get(), &DataPage::CalculateClicked);
    HoverPicture* picture = page_->ComCalcuB();
    const struct {
        QWidget* over;
        bool hover;
    } moves[] = {
        {picture, true}, {page_->Dg()->viewport(), false},
        {picture, true}, {page_->PedP1(), false},
        {picture, true}, {page_.get(), false},
    };
    for (const auto& move : moves) {
        QTest::mouseMove(move.over, QPoint(2, 2));
        QApplication::processEvents();
        EXPECT_EQ(picture->Hover(), move.hover) << move.over->objectName().toStdString();
    }
    // Across all six moves, MouseOverPage fires only once, and a click on the picture emits
    // CalculateClicked once.
    EXPECT_EQ(overPage.size(), 1);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(calculate.size(), 1);
}

// Each click switches the Enter move between right and down, and the caption follows, showing ">"
// for right and "V" for down.
TEST_F(DataPageTest, DirectionButtonSwitchesTheEnterMove) {
    QPushButton* direction = page_->ComDirect();
    EXPECT_EQ(direction->text(), QStringLiteral(">"));
    direction->click();
    EXPECT_EQ(direction->text(), QStringLiteral("V"));
    EXPECT_EQ(page_->Dg()->Direction(), EnterDirection::Down);
    direction->click();
    EXPECT_EQ(page_->Dg()->Direction(), EnterDirection::Right);
}

}  // namespace
}  // namespace mako68
