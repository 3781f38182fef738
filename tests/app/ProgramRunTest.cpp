/*
 * Starts the whole program through ProgramRun::Start on a temporary program folder with scripted
 * prompts. The tests cover the start outcomes, the splash and main window, the working copy of the
 * task database, writing the session back on close, refusing a second instance, recovery after a
 * crash and from a damaged library, the splash layout and the bar-cutting window. Start checks the
 * reported outcome, and that a run object exists exactly when the outcome is Started. Destroying a
 * run without closing its main window is treated as a crash, and leaves the working copy behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include "ProgramFolder.h"
#include "support/DeliveredBarDatabase.h"
#include "app/ProgramRun.h"
#include "app/fMain.h"
#include "app/frmSplash.h"
#include "app/storage/StartChecks.h"
#include "app/storage/WorkFiles.h"
#include "bar/window/frmLinos.h"
#include "platform/FileOps.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "taskdata/DefaultTask.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {
namespace {

using testing::Bytes;
using testing::WriteBytes;

// Used to show that a refused start opened no window at all.
bool AnyWindowVisible() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return true;
    }
    return false;
}

// Saves a picture of a window when MAKO68_SHOTS_DIR names a folder, for a person to look at.
void Shot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("MAKO68_SHOTS_DIR");
    if (!dir.isEmpty()) widget.grab().save(dir + "/" + name + ".png");
}

class ProgramRunTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgramRun> Start(StartOutcome expected) {
        StartOutcome outcome = StartOutcome::Started;
        std::unique_ptr<ProgramRun> run = ProgramRun::Start(folder_.path(), prompts_, outcome);
        EXPECT_EQ(outcome, expected);
        // A run object is returned exactly when the start succeeded.
        EXPECT_EQ(run != nullptr, expected == StartOutcome::Started);
        return run;
    }

    const ProgramPaths& paths() const { return folder_.paths(); }

    testing::ProgramFolder folder_;
    ScriptedPrompts prompts_;
};

TEST_F(ProgramRunTest, WithoutADatabaseTheDeliveredOneIsOfferedInsteadOfEndingSilently) {
    // Declined: the program ends without a window and leaves the folder without a database.
    Start(StartOutcome::NoDatabase);
    EXPECT_FALSE(AnyWindowVisible());
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_EQ(prompts_.asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_TRUE(
        prompts_.asked()[0].text.contains("既没有任务数据库 system.lib，也没有备份 system.bak"));
    EXPECT_TRUE(prompts_.asked()[0].text.endsWith(AskDeliveredDatabaseText()));
    // Declining creates no library.
    EXPECT_FALSE(FileExists(paths().LibPath));

    // Accepted: the program opens on the delivered task database.
    prompts_.Clear();
    prompts_.AnswerMessage(PromptAnswer::Yes);
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    EXPECT_EQ(prompts_.asked().size(), 1u);
    EXPECT_TRUE(run->Main().DbCL().IsOpen());
    EXPECT_EQ(run->Main().DbCL().Field(taskdb::kTabName).toString(), "NONAME");
    EXPECT_TRUE(IsTaskDatabase(paths().BakPath));
}

TEST_F(ProgramRunTest, TheShellOpensOnTheWorkingCopyBehindTheSplash) {
    ASSERT_TRUE(folder_.MakeLibrary());
    {
        // Edits of the default task last one run only.
        Database lib;
        ASSERT_TRUE(lib.Open(paths().LibPath).ok());
        // Emptying NONAME in the library lets the part count below show that the start brings the
        // default parts back.
        ASSERT_TRUE(lib.Exec("DELETE FROM NONAME").ok());
    }
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    fMain& main = run->Main();

    EXPECT_TRUE(run->Splash().isVisible());
    EXPECT_FALSE(main.isVisible());
    // The main window is created at the fixed form size, but stays hidden until the splash is
    // clicked.
    EXPECT_EQ(main.size(), QSize(kFormWidth, kFormHeight));
    EXPECT_EQ(main.windowTitle(),
              " mako68 板材下料优化          === 创造经济效益，提高工作效率 ===");
    // The load ends on the data page, whose own line replaces the standard one.
    EXPECT_EQ(main.StatusText(), "在这里可以进行下料任务数据的编辑修改。");
    EXPECT_EQ(main.Smsg()->objectName(), "Smsg");
    EXPECT_EQ(main.Pic00()->objectName(), "Pic00");

    EXPECT_EQ(main.WorkDb().Path(), paths().WorkPath);
    EXPECT_TRUE(main.DbIni().IsOpen());
    // The settings table reads xtcx as 4, and the loaded settings show LineWidth 4.
    EXPECT_EQ(main.DbIni().Field("xtcx").toInt(), 4);
    EXPECT_EQ(main.Settings().LineWidth, 4);
    ASSERT_TRUE(main.DbCL().IsOpen());
    EXPECT_EQ(main.DbCL().Field(taskdb::kTabName).toString(), "NONAME");
    ASSERT_TRUE(main.DbLj().IsOpen());
    const int parts = main.DbLj().RecordCount();
    EXPECT_GE(parts, 6);
    EXPECT_EQ(main.DbLj().Field(taskdb::kSerial).toInt(), 1);
    // The first part is at serial 1, and its name has kRestoredNameLength characters.
    EXPECT_EQ(main.DbLj().Field(taskdb::kPartName).toString().size(), kRestoredNameLength);

    // The splash covers the primary screen. A click on its Yh picture shows the main window.
    EXPECT_EQ(run->Splash().size(), QGuiApplication::primaryScreen()->size());
    Shot(run->Splash(), "splash");
    QTest::mouseClick(run->Splash().Yh(), Qt::LeftButton);
    EXPECT_TRUE(main.isVisible());
    Shot(main, "main-shell");
}

TEST_F(ProgramRunTest, TheSplashStartsTheMainWindowOnceAndBringsItBackAfterwards) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    frmSplash& splash = run->Splash();
    QSignalSpy started(&splash, &frmSplash::MainWindowStarted);
    const QPoint background(3, 3);

    // A press on the splash background at (3, 3) shows the main window and hides the three
    // pictures.
    QTest::mousePress(&splash, Qt::LeftButton, {}, background);
    EXPECT_TRUE(run->Main().isVisible());
    EXPECT_FALSE(splash.Yh()->isVisible());
    EXPECT_FALSE(splash.Gg()->isVisible());
    EXPECT_FALSE(splash.ZJ()->isVisible());

    run->Main().hide();
    // After the main window is hidden, a second press shows it again, but MainWindowStarted is
    // emitted only once.
    QTest::mousePress(&splash, Qt::LeftButton, {}, background);
    EXPECT_TRUE(run->Main().isVisible());
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(splash.MainStarted());
}

TEST_F(ProgramRunTest, ClosingTheMainWindowWritesTheSessionBack) {
    ASSERT_TRUE(folder_.MakeLibrary());
    // The first run lives only inside the lambda and is destroyed without closing its window. The
    // backup bytes taken then are the reference for later.
    const QByteArray bak = [&] {
        const auto run = Start(StartOutcome::Started);
        EXPECT_TRUE(run);
        return Bytes(paths().BakPath);
    }();
    // That run ended without closing its window, like a crash: its working copy stays behind.
    ASSERT_TRUE(FileExists(paths().WorkPath));

    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    QSignalSpy ended(run.get(), &ProgramRun::Ended);
    fMain& main = run->Main();
    QSqlTableModel* catalogue = main.DbCL().Model();
    // Renames the material of the first catalogue row in the working copy.
    ASSERT_TRUE(catalogue->setData(catalogue->index(0, 0), "胡桃木饰面板"));
    ASSERT_TRUE(catalogue->submitAll());

    // Every way of closing ends in the close event: the close box, the exit picture, Alt+F4.
    main.show();
    // close returns true, Ended fires once and the catalogue closes. The working copy is removed,
    // the backup is left as it was, and the library holds the new name.
    EXPECT_TRUE(main.close());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(main.HasQuit());
    EXPECT_FALSE(main.DbCL().IsOpen());

    EXPECT_FALSE(FileExists(paths().WorkPath));
    EXPECT_EQ(Bytes(paths().BakPath), bak);
    Database lib;
    ASSERT_TRUE(lib.Open(paths().LibPath).ok());
    // The rename is read back from the library file, not from the working copy.
    const Rows rows = lib.Query("SELECT 材料名称 FROM TabCL WHERE TabName = 'NONAME'").value_or({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.values[0][0].toString(), "胡桃木饰面板");

    // Closing the splash window afterwards ends nothing twice.
    run->Splash().close();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ProgramRunTest, ASavedSettingLastsPastANormalEndButNotPastACrash) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const struct {
        bool normalEnd;
        std::int32_t colourNextTime;
    } cases[] = {{false, kInitialFrameColorA}, {true, 0x123456}};
    for (const auto& c : cases) {
        {
            const auto run = Start(StartOutcome::Started);
            ASSERT_TRUE(run);
            SysIni changed = run->Main().Settings();
            changed.FrameColorA = 0x123456;
            ASSERT_TRUE(PutSysIni(run->Main().WorkDb(), changed).ok());
            if (c.normalEnd) run->Main().close();
        }
        const auto next = Start(StartOutcome::Started);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->Main().Settings().FrameColorA, c.colourNextTime)
            << (c.normalEnd ? "normal end" : "crash");
    }
}

TEST_F(ProgramRunTest, ClosingTheSplashWindowEndsTheRunThroughTheMainWindow) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    QSignalSpy ended(run.get(), &ProgramRun::Ended);
    // Closing the splash ends the run once and removes the working copy, just as closing the main
    // window does.
    run->Splash().close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(FileExists(paths().WorkPath));
}

TEST_F(ProgramRunTest, ASecondInstanceIsRefusedAndLeavesTheWorkingCopyAlone) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const auto first = Start(StartOutcome::Started);
    ASSERT_TRUE(first);
    const QByteArray work = Bytes(paths().WorkPath);
    const QDateTime modified = QFileInfo(paths().WorkPath).lastModified();

    // While the first run lives, a second start is refused with one prompt. The working copy keeps
    // its bytes and its modification time, and the first run's database stays open.
    Start(StartOutcome::AlreadyRunning);
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_EQ(prompts_.asked()[0].title, "操作提示");
    EXPECT_EQ(prompts_.asked()[0].text, AlreadyRunningText());
    EXPECT_EQ(Bytes(paths().WorkPath), work);
    EXPECT_EQ(QFileInfo(paths().WorkPath).lastModified(), modified);
    EXPECT_TRUE(first->Main().DbCL().IsOpen());
}

TEST_F(ProgramRunTest, ACrashedRunsLockAndWorkingCopyDoNotHoldUpTheNextStart) {
    ASSERT_TRUE(folder_.MakeLibrary());
    {
        const auto crashed = Start(StartOutcome::Started);
        ASSERT_TRUE(crashed);
        // A table created only in the crashed run's working copy. Its absence after the next start
        // shows that the old working copy was dropped.
        ASSERT_TRUE(
            CreateTaskTable(crashed->Main().WorkDb(), "T261211143507", TaskTemplate::Temp).ok());
    }
    // What a crash leaves: the working copy and a lock naming a process that has gone.
    ASSERT_TRUE(FileExists(paths().WorkPath));
    QByteArray lock;
    {
        // A real lock is taken once to get the lock file's layout. Its first line, which QLockFile
        // uses for the process id, is then replaced with the id of a process that has already
        // exited.
        QLockFile held(paths().lockPath);
        ASSERT_TRUE(held.tryLock());
        lock = Bytes(paths().lockPath);
    }
    QProcess gone;
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForStarted());
    const QByteArray pid = QByteArray::number(gone.processId());
    ASSERT_TRUE(gone.waitForFinished());
    lock.replace(0, lock.indexOf('\n'), pid);
    ASSERT_TRUE(WriteBytes(paths().lockPath, lock));

    const auto next = Start(StartOutcome::Started);
    ASSERT_TRUE(next);
    // The stale lock is taken over without asking anything.
    EXPECT_TRUE(prompts_.asked().empty());
    EXPECT_TRUE(next->Main().DbCL().IsOpen());
    EXPECT_FALSE(next->Main().WorkDb().TableExists("T261211143507"));
}

TEST_F(ProgramRunTest, AFolderWhereNoWorkingFileCanBeMadeEndsWithAMessage) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const QByteArray lib = Bytes(paths().LibPath);
    // A file in place of the help folder: neither the lock nor the working copy can be made.
    ASSERT_TRUE(WriteBytes(QFileInfo(paths().WorkPath).absolutePath(), "not a folder"));
    Start(StartOutcome::FolderNotWritable);
    EXPECT_FALSE(AnyWindowVisible());
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_TRUE(prompts_.asked()[0].text.contains("不能写入"));
    // The message names the program folder with native separators, and the library bytes are
    // untouched.
    EXPECT_TRUE(prompts_.asked()[0].text.contains(QDir::toNativeSeparators(folder_.path())));
    EXPECT_EQ(Bytes(paths().LibPath), lib);
}

TEST_F(ProgramRunTest, ADamagedLibraryIsSetAsideAndTheProgramOpensOnTheBackup) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const QByteArray good = Bytes(paths().LibPath);
    // A 4096-byte file that is not a database.
    const QByteArray garbage(4096, '\x7f');
    ASSERT_TRUE(WriteBytes(paths().BakPath, good));
    ASSERT_TRUE(WriteBytes(paths().LibPath, garbage));

    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    ASSERT_EQ(prompts_.asked().size(), 1u);
    const QString notice = prompts_.asked()[0].text;
    EXPECT_TRUE(
        notice.contains("任务数据库 system.lib 已损坏或为空，已改名保存为 system.lib.damaged-"))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains("已从备份 system.bak 恢复任务数据库")) << notice.toStdString();
    EXPECT_TRUE(run->Main().DbCL().IsOpen());
    EXPECT_EQ(Bytes(paths().LibPath), good);
    EXPECT_EQ(Bytes(paths().BakPath), good);
    // The damaged library is kept as exactly one system.lib.damaged-* file that holds the original
    // bytes, and the notice names it. The library itself is restored from the backup.
    const QStringList kept = QDir(folder_.path()).entryList({"system.lib.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(notice.contains(kept[0]));
    EXPECT_EQ(Bytes(folder_.path() + "/" + kept[0]), garbage);
}

TEST(SplashLayout, PicturesAndLabelsFollowTheScreen) {
    frmSplash splash;
    const struct { QSize screen; } cases[] = {{{1920, 1080}}, {{1024, 768}}, {{800, 600}}};
    for (const auto& c : cases) {
        splash.LayOut(c.screen);
        const int w = c.screen.width();
        const int h = c.screen.height();
        const struct {
            QWidget* picture;
            double top;
        } pictures[] = {{splash.Yh(), 0.18}, {splash.Gg(), 0.46}, {splash.ZJ(), 0.82}};
        for (const auto& p : pictures) {
            const QRect r = p.picture->geometry();
            // The picture tops sit at 18 %, 46 % and 82 % of the screen height. Each picture is
            // centred to within one pixel and ends inside the screen.
            EXPECT_EQ(r.top(), qRound(h * p.top)) << w << "x" << h;
            EXPECT_LE(std::abs(r.left() + r.right() + 1 - w), 1) << "centred";
            EXPECT_LE(r.bottom(), h);
        }
        // Yh is 640 by 110 scaled by the screen against 800 by 600, times 0.9. At 1920 by 1080
        // that gives 640 × 2.4 × 0.9 = 1382.4, rounded to 1382, and 110 × 1.8 × 0.9 = 178.2,
        // rounded to 178.
        EXPECT_EQ(splash.Yh()->width(), qRound(640 * w / 800.0 * 0.9));
        EXPECT_EQ(splash.Yh()->height(), qRound(110 * h / 600.0 * 0.9));
        // At 1024 by 768, Label1 is at (qRound(757.76), qRound(470.016)) = (758, 470).
        EXPECT_EQ(splash.Label1()->pos(), QPoint(qRound(w * 0.74), qRound(h * 0.612)));
        EXPECT_EQ(splash.Label2()->pos(), QPoint(qRound(w * 0.76), qRound(h * 0.724)));
        EXPECT_EQ(splash.Label1()->text(), "适 宜");
        EXPECT_EQ(splash.Label2()->text(), "运 行 环 境");
        splash.resize(c.screen);
        Shot(splash, QStringLiteral("splash-%1x%2").arg(w).arg(h));
    }
}

TEST_F(ProgramRunTest, TheBarKeyOpensTheBarWindowOnItsTasksOnce) {
    ASSERT_TRUE(folder_.MakeLibrary());
    // An empty returned string means the bar database was written.
    ASSERT_EQ(test::MakeDeliveredBarDatabase(paths().BarDbPath, MAKO68_BUILT_SOURCE_DIR), "");
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    fMain& main = run->Main();
    main.RunCommand(MainCommand::BarCutting);
    auto* bar = main.findChild<frmLinos*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar window opens on the three tasks of the delivered bar database.
    EXPECT_EQ(bar->TaskCount(), 3);
    main.RunCommand(MainCommand::BarCutting);  // raised, not opened again
    EXPECT_EQ(main.findChildren<frmLinos*>().size(), 1);
    EXPECT_TRUE(prompts_.asked().empty());

    main.show();
    // Closing the main window also removes the bar window once the events have been processed.
    EXPECT_TRUE(main.close());
    QApplication::processEvents();
    EXPECT_EQ(main.findChild<frmLinos*>(), nullptr);
}

TEST_F(ProgramRunTest, WithoutTheBarDatabaseTheBarKeyOnlySaysSo) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const auto run = Start(StartOutcome::Started);
    ASSERT_TRUE(run);
    // Without the bar database, no window opens and one prompt names verosjk.mdb.
    run->Main().RunCommand(MainCommand::BarCutting);
    EXPECT_EQ(run->Main().findChild<frmLinos*>(), nullptr);
    ASSERT_EQ(prompts_.asked().size(), 1u);
    EXPECT_TRUE(prompts_.asked()[0].text.contains("verosjk.mdb"));
}

TEST(SplashLayout, NoLabelPeeksOutBesideTheMainWindow) {
    const struct {
        QSize screen;
        bool label1, label2;  // still shown
    } cases[] = {
        {{1024, 768}, false, false}, {{1920, 1080}, true, true}, {{1600, 900}, false, true}};
    for (const auto& c : cases) {
        frmSplash splash;
        splash.setGeometry(QRect(QPoint(0, 0), c.screen));
        splash.LayOut(c.screen);
        splash.show();
        // The main window's rectangle is centred on the screen in splash coordinates, then moved
        // to global coordinates before it is passed to HideLabelsUnder.
        const QRect main(
            QPoint((c.screen.width() - kFormWidth) / 2, (c.screen.height() - kFormHeight) / 2),
            QSize(kFormWidth, kFormHeight));
        splash.HideLabelsUnder(main.translated(splash.mapToGlobal(QPoint(0, 0))));
        EXPECT_EQ(splash.Label1()->isVisible(), c.label1) << c.screen.width();
        EXPECT_EQ(splash.Label2()->isVisible(), c.label2) << c.screen.width();
    }
}

}  // namespace
}  // namespace mako68
