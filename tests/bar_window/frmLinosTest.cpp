// The bar window offscreen, on files built from the delivered SQL: opening, the task commands,
// the calculate command's enabling, the grid sizes, an edited task calculated end to end, and
// printing its list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "bar/BarCalculation.h"
#include "bar/BarPartsModel.h"
#include "bar/BarStore.h"
#include "bar/window/BarHelpPanel.h"
#include "bar/window/BarResultView.h"
#include "bar/window/OpenBarWindow.h"
#include "bar/window/frmLinos.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "support/DeliveredBarDatabase.h"

namespace mako68 {
namespace {

// Returns the file's inode number, or 0 when stat fails; a changed number shows the path now names
// a new file rather than the old one rewritten in place.
ino_t FileId(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Sends one key press per character, with no key code and no release, so only the text reaches the
// widget.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void PressEnter(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Types into the grid's current cell: its editor opens with the cell's text selected, Enter
// commits, and the key's release moves the grid on.
void TypeCell(QTableView* grid, const QString& text) {
    grid->edit(grid->currentIndex());
    // Processing events lets the grid create its line editor before the search below looks for it.
    QApplication::processEvents();
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    QApplication::processEvents();

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    QApplication::processEvents();
}

class frmLinosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh database built from the delivered SQL in its own temporary
        // directory; an empty string from the helper means it succeeded.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("verosjk.mdb"));
        ASSERT_EQ(test::MakeDeliveredBarDatabase(path_, BAR_TEST_SOURCE_DIR), "");
    }
    void TearDown() override {
        // window_ is a QPointer, so it is null once the window has been deleted; processing events
        // afterwards lets the close finish.
        if (window_) window_->close();
        QApplication::processEvents();
    }

    frmLinos* Open() {
        // OpenBarWindow returns nullptr when the database cannot be opened; every question it asks
        // goes to the scripted prompts, where the test answers and inspects them.
        window_ = OpenBarWindow(nullptr, path_, QStringLiteral("测试门窗厂"), prompts_);
        return window_;
    }

    // Runs the calculate command and waits for its end.
    void CalculateAndWait(frmLinos& window) {
        window.Calculate();
        QElapsedTimer timer;
        timer.start();
        // Polls for up to 20 seconds in 20 ms slices so the calculation's events keep being
        // delivered; the assertion below fails on a timeout.
        while (window.CalculationRunning() && timer.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_FALSE(window.CalculationRunning());
    }

    std::string Query(const std::string& sql) { return test::QueryText(path_, sql); }

    QTemporaryDir dir_;
    QString path_;
    ScriptedPrompts prompts_;
    QPointer<frmLinos> window_;
};

TEST_F(frmLinosTest, EveryOpeningCompactsTheFileAndLeavesNoTemporaryFile) {
    // A read-only leftover temporary file is put in place first; each opening must still compact
    // the database and leave no temporary file behind.
    const QString temporary = dir_.filePath(QStringLiteral("tmplino.mdb"));
    QFile stale(temporary);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    QFile::setPermissions(temporary, QFile::ReadOwner);
    for (int opening = 0; opening < 2; ++opening) {
        const ino_t before = FileId(path_);
        frmLinos* window = Open();
        ASSERT_NE(window, nullptr);
        // A new inode after opening shows the database file was replaced, not edited in place.
        EXPECT_NE(FileId(path_), before) << "opening " << opening;
        EXPECT_FALSE(QFileInfo::exists(temporary));
        EXPECT_EQ(window->TaskCount(), 3);
        // The delivered data has three tasks; the first is shown, with the help panel visible and
        // no result yet.
        EXPECT_EQ(window->TRwMC()->text(), QStringLiteral("推拉窗框料 1500×1200 共12樘"));
        EXPECT_FALSE(window->PedHelp()->isHidden());
        EXPECT_FALSE(window->ResultShown());
        window->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(prompts_.asked().empty());
}

TEST_F(frmLinosTest, AMissingDatabaseIsReportedOnceAndNoWindowOpens) {
    ASSERT_TRUE(QFile::remove(path_));
    // With the file gone the opening fails, asks exactly once with a message naming the file, and
    // must not create an empty database in its place.
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_TRUE(prompts_.asked()[0].text.contains(QStringLiteral("verosjk.mdb")));
    EXPECT_FALSE(QFileInfo::exists(path_));
}

TEST_F(frmLinosTest, NewTaskShowsItsDefaultsAndDeletingStopsAtTwoTasks) {
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    // A fixed clock makes the new task's name predictable: RW followed by the clock's digits.
    window->SetClock([] { return QDateTime(QDate(2004, 12, 31), QTime(23, 59, 59)); });
    window->NewTask();  // answered No: nothing
    EXPECT_EQ(window->TaskCount(), 3);
    // The first NewTask got No; the queued Yes lets the second one go ahead.
    prompts_.AnswerMessage(PromptAnswer::Yes);
    window->NewTask();
    ASSERT_EQ(window->TaskCount(), 4);
    // The new task is appended after the three existing ones and becomes current.
    EXPECT_EQ(window->CurrentTask(), 3);
    EXPECT_EQ(window->TRwMC()->text(), QStringLiteral("RW20041231235959"));
    EXPECT_EQ(window->Tclmc()->text(), QStringLiteral("输入材料名称"));
    EXPECT_EQ(window->Tclcd()->text(), QStringLiteral("6000"));
    EXPECT_EQ(window->TSaw()->text(), QStringLiteral("0"));
    // A new task starts with one blank part row whose length and quantity are 0.
    ASSERT_EQ(window->Parts()->RecordCount(), 1);
    EXPECT_EQ(window->Parts()->data(window->Parts()->index(0, kBarColLength)).toInt(), 0);
    EXPECT_EQ(window->Parts()->data(window->Parts()->index(0, kBarColQuantity)).toInt(), 0);
    EXPECT_EQ(window->LLjN()->text(), QStringLiteral("1"));

    // Three Yes answers are queued but only two deletions run, leaving two tasks with index 1
    // current; the queue is cleared before the third attempt.
    for (int i = 0; i < 3; ++i) prompts_.AnswerMessage(PromptAnswer::Yes);
    window->DeleteTask();
    window->DeleteTask();
    EXPECT_EQ(window->TaskCount(), 2);
    EXPECT_EQ(window->CurrentTask(), 1);
    prompts_.Clear();
    prompts_.AnswerMessage(PromptAnswer::Yes);
    // With two tasks left the question is still asked and answered Yes, yet nothing is deleted,
    // either in the window or in rwtab.
    window->DeleteTask();
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("删除该下料任务？"));
    EXPECT_EQ(window->TaskCount(), 2);
    EXPECT_EQ(Query(R"(SELECT COUNT(*) FROM "rwtab")"), "2");
}

TEST_F(frmLinosTest, CalculateRunsOncePerChangeAndAKerfChangeEnablesItAgain) {
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    CalculateAndWait(*window);
    // The first run starts a calculation, shows the list and disables the command, so a second
    // call starts nothing new.
    EXPECT_EQ(window->CalculationsStarted(), 1);
    EXPECT_TRUE(window->ResultShown());
    EXPECT_FALSE(window->CalculateEnabled());
    CalculateAndWait(*window);
    EXPECT_EQ(window->CalculationsStarted(), 1);

    window->TSaw()->setFocus();
    window->TSaw()->selectAll();
    // Typing a new kerf is enough to enable the command again, without Enter and without leaving
    // the field.
    Type(window->TSaw(), QStringLiteral("2"));
    EXPECT_TRUE(window->CalculateEnabled());
    EXPECT_TRUE(window->ResultShown());  // the list stays until the task changes
    CalculateAndWait(*window);
    EXPECT_EQ(window->CalculationsStarted(), 2);
    // The new kerf reaches both the task's rwtab row and the calculation's input.
    EXPECT_EQ(Query(R"(SELECT "saw" FROM "rwtab" WHERE "id" = 1)"), "2.0");
    EXPECT_EQ(window->LastResult().kerf, 2.0f);

    // Moving to another task hides the old list and enables the command for that task.
    window->MoveToTask(1);
    EXPECT_FALSE(window->ResultShown());
    EXPECT_TRUE(window->CalculateEnabled());
}

TEST_F(frmLinosTest, PartsGridSizeFollowsTheRowCount) {
    // Three parts added to the second task give it 9 rows.
    test::ExecSql(path_, R"(INSERT INTO "ljtab" ("cd", "sl", "rwid") VALUES
        (100, 1, 2), (110, 1, 2), (120, 1, 2);)");  // task 2: 9 rows
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    // With 5 rows the grid is 2790 / 15 = 186 wide and (7 × 255 + 30) / 15 = 121 high.
    EXPECT_EQ(window->DgLj()->size(), QSize(2790 / 15, (7 * 255 + 30) / 15));  // 5 rows
    window->MoveToTask(1);
    EXPECT_EQ(window->LLjN()->text(), QStringLiteral("9"));
    // With 9 rows the width grows by 255 to 3045 / 15 = 203, and the height is 2580 / 15 = 172,
    // that is (10 × 255 + 30) / 15.
    EXPECT_EQ(window->DgLj()->size(), QSize(3045 / 15, 2580 / 15));
}

TEST_F(frmLinosTest, AnEditedTaskIsCalculatedShownPrintedAndKept) {
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    window->Print();  // no result yet: nothing, not even the question
    EXPECT_TRUE(prompts_.asked().empty());
    prompts_.AnswerMessage(PromptAnswer::Yes);
    window->NewTask();
    // The id is kept so the saved rows can be found after the window closes.
    const qint64 id = window->Task()->id;

    window->Tclmc()->setFocus();
    window->Tclmc()->selectAll();
    Type(window->Tclmc(), QStringLiteral("6063 型材"));
    PressEnter(window->Tclmc());
    window->Tclcd()->setFocus();
    window->Tclcd()->selectAll();
    Type(window->Tclcd(), QStringLiteral("6000"));
    PressEnter(window->Tclcd());
    window->TSaw()->setFocus();
    window->TSaw()->selectAll();
    Type(window->TSaw(), QStringLiteral("3"));
    PressEnter(window->TSaw());

    // The first part typed in the grid: length, Enter, quantity, Enter.
    QTableView* grid = window->DgLj();
    BarPartsModel* parts = window->Parts();
    // Keys reach the cell editors as they do on a screen only in the active window.
    QApplication::setActiveWindow(window);
    grid->setFocus();
    QApplication::processEvents();
    grid->setCurrentIndex(parts->index(0, kBarColLength));
    TypeCell(grid, QStringLiteral("2000"));
    // Enter on the length moves to the quantity; Enter on the quantity moves to the length of the
    // next row.
    EXPECT_EQ(grid->currentIndex().column(), kBarColQuantity);
    TypeCell(grid, QStringLiteral("10"));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->currentIndex().column(), kBarColLength);
    EXPECT_EQ(parts->data(parts->index(0, kBarColLength)).toInt(), 2000);
    EXPECT_EQ(parts->data(parts->index(0, kBarColQuantity)).toInt(), 10);
    const int lengths[] = {1500, 1200, 800};
    const int quantities[] = {12, 8, 20};
    for (int k = 0; k < 3; ++k) {
        // Writing a length into row RecordCount(), one past the last record, appends a part; its
        // quantity then goes to the new last row, RecordCount() − 1.
        ASSERT_TRUE(parts->setData(parts->index(parts->RecordCount(), kBarColLength),
                                   QString::number(lengths[k])));
        ASSERT_TRUE(parts->setData(parts->index(parts->RecordCount() - 1, kBarColQuantity),
                                   QString::number(quantities[k])));
    }
    EXPECT_EQ(window->LLjN()->text(), QStringLiteral("4"));

    CalculateAndWait(*window);
    ASSERT_TRUE(window->ResultShown());
    EXPECT_EQ(window->LLjN()->text(), QStringLiteral("4"));
    EXPECT_EQ(window->Parts()->RecordCount(), 4);
    const BarTask task{6000, 3.0f, {{2000, 10}, {1500, 12}, {1200, 8}, {800, 20}}};
    // The expected result comes from the same calculation run directly on the typed figures, so
    // the window must pass the task on unchanged.
    const BarResult expected = CalculateBarPlan(task);
    EXPECT_EQ(window->LastResult(), expected);
    const auto cells = window->GrAns()->Cells();
    const auto grid0 = BarResultGrid(expected);
    ASSERT_EQ(cells.size(), grid0.size());
    // The shown grid has one row fewer than the result grid and is offset by one row and one
    // column: result row 3 appears as view row 2, with its column 0 as the row header and its
    // column 1 as the first item.
    EXPECT_EQ(window->GrAns()->rowCount(), static_cast<int>(grid0.size()) - 1);
    EXPECT_EQ(window->GrAns()->item(2, 0)->text(), QString::fromStdString(grid0[3][1]));
    EXPECT_EQ(window->GrAns()->verticalHeaderItem(2)->text(), QString::fromStdString(grid0[3][0]));

    const QString pdf = dir_.filePath(QStringLiteral("list.pdf"));
    // The PDF file asker is replaced so printing writes to a known path without a dialog, and it
    // is cleared right after the print.
    SetPdfFileAsker([pdf](QWidget*, const QString&) { return std::optional<QString>(pdf); });
    window->Print(PrintDestination::PdfFile);
    SetPdfFileAsker({});
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    window->close();
    QApplication::processEvents();
    const std::string where = " WHERE \"id\" = " + std::to_string(id);
    // Closing the window leaves the edited task in rwtab, with the kerf stored as 3.0.
    EXPECT_EQ(Query("SELECT \"clmc\" || '/' || \"clcd\" || '/' || \"saw\" FROM \"rwtab\"" + where),
              "6063 型材/6000/3.0");
    const std::string parts4 = " FROM \"ljtab\" WHERE \"rwid\" = " + std::to_string(id);
    // The four parts are saved with numbers 1 to 4 in the order they were entered.
    EXPECT_EQ(Query("SELECT group_concat(\"ljbh\" || ':' || \"cd\" || 'x' || \"sl\", ' ')" +
                    parts4 + " ORDER BY \"ljbh\""),
              "1:2000x10 2:1500x12 3:1200x8 4:800x20");
}

TEST_F(frmLinosTest, ARefusedTaskShowsItsMessageAndNoResult) {
    // One part of task 1 is set to 6000; calculating must then end with no result and one message
    // naming part 1.
    test::ExecSql(path_, R"(UPDATE "ljtab" SET "cd" = 6000 WHERE "rwid" = 1 AND "cd" = 1500)");
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    CalculateAndWait(*window);
    EXPECT_FALSE(window->ResultShown());
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_TRUE(prompts_.asked()[0].text.contains(QStringLiteral("零件1")));
}

TEST_F(frmLinosTest, ALongCalculationShowsItsNoticeAndCanBeStopped) {
    // 80 kinds on a short bar: seconds of pattern search.
    std::string rows;
    // 80 kinds with lengths 100 + (k × 37) mod 800, between 100 and 899, and quantities 1 to 40;
    // for example k = 1 gives length 137 and 2 pieces.
    for (int k = 0; k < 80; ++k) {
        rows += (k ? "," : "") + std::string("(") + std::to_string(100 + (k * 37) % 800) + ", " +
                std::to_string(1 + k % 40) + ", 3)";
    }
    // Task 3 gets a 1759 bar with no kerf and only these parts.
    ASSERT_EQ(test::ExecSql(path_,
                            "UPDATE \"rwtab\" SET \"clcd\" = 1759, \"saw\" = 0 WHERE "
                            "\"id\" = 3; DELETE FROM \"ljtab\" WHERE \"rwid\" = 3; "
                            "INSERT INTO \"ljtab\" (\"cd\", \"sl\", \"rwid\") VALUES " +
                                rows),
              "");
    frmLinos* window = Open();
    ASSERT_NE(window, nullptr);
    window->MoveToTask(2);
    window->Calculate();
    ASSERT_TRUE(window->CalculationRunning());
    // Right after the start the notice is still hidden; the loop waits until it appears or the run
    // ends.
    EXPECT_TRUE(window->PicZZJS()->isHidden());
    QElapsedTimer timer;
    timer.start();
    while (window->PicZZJS()->isHidden() && window->CalculationRunning() &&
           timer.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // If the run ends before the notice shows, there is nothing to stop and the test ends here.
    ASSERT_TRUE(window->CalculationRunning()) << "finished before the notice: no stop to test";
    // The notice does not appear before 400 ms have passed.
    EXPECT_GE(timer.elapsed(), 400);
    // The stop button is found by its object name inside the notice.
    auto* stop = window->PicZZJS()->findChild<QPushButton*>(QStringLiteral("QuitCalcu"));
    ASSERT_NE(stop, nullptr);
    stop->click();
    while (window->CalculationRunning() && timer.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(window->CalculationRunning());
    // Stopping hides the notice, shows no result, enables the command again and asks nothing.
    EXPECT_TRUE(window->PicZZJS()->isHidden());
    EXPECT_FALSE(window->ResultShown());
    EXPECT_TRUE(window->CalculateEnabled());
    EXPECT_TRUE(prompts_.asked().empty());
}

}  // namespace
}  // namespace mako68
