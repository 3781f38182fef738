/*
 * Drives the main window through its fixture the way a user would and checks the current page, the
 * status text, the task tables and what reaches the calculation side. Toolbar buttons and menu
 * entries are pressed by object name, side-pane pictures are clicked, and text is typed key by key
 * into whichever widget has the focus. RecordingPlanCommands is handed to the window so a test can
 * read back the plan commands and stale notices it sent. Each test builds its own fixture;
 * pictures go through MainWindowFixture::Shot, and one test restarts the fixture to read what the
 * run stored.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/panes/ClickablePicture.h"
#include "app/panes/MainToolbar.h"
#include "app/panes/ProgressPanel.h"
#include "app/panes/SidePane.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

// Records what the window asks of the calculation side.
class RecordingPlanCommands : public PlanCommands {
public:
    // Each plan command appends its name, so a test can compare the whole sequence in the order it
    // was sent.
    void Calculate() override { calls << QStringLiteral("Calculate"); }
    void ShowPlanList() override { calls << QStringLiteral("ShowPlanList"); }
    void ShowDiagrams() override { calls << QStringLiteral("ShowDiagrams"); }
    void AdjustPlan() override { calls << QStringLiteral("AdjustPlan"); }
    // Stale notices are only counted, because a single change may send more than one and the tests
    // only ask whether any arrived.
    void InvalidatePlan() override { ++invalidated; }
    QStringList calls;
    int invalidated = 0;
};

// Walks the toolbar's tool buttons in order, matching each button's object name before the actions
// of its menu, and clicks or triggers the first match and returns at once. A key found nowhere
// adds a non-fatal failure, so the calling test goes on and fails later on its own checks.
void Key(const QString& key, fMain& w) {
    auto* toolbar = static_cast<MainToolbar*>(w.Tbar());
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (button->objectName() == key) return button->click();
        if (!button->menu()) continue;
        for (QAction* action : button->menu()->actions()) {
            if (action->objectName() == key) return action->trigger();
        }
    }
    ADD_FAILURE() << "no toolbar key " << key.toStdString();
}

// The ASSERT only leaves this helper when the picture is missing; the calling test keeps running
// with a recorded failure.
void ClickControl(const QString& name, fMain& w) {
    auto* picture = w.findChild<ClickablePicture*>(name);
    ASSERT_NE(picture, nullptr) << name.toStdString();
    QTest::mouseClick(picture, Qt::LeftButton);
}

// Types into whatever has the focus, key by key.
void Type(const QString& text) {
    // Text is sent one character at a time, with newline standing for Return, e.g. "3\n300\n"
    // gives 3, Return, 3, 0, 0, Return.
    for (const QChar c : text) {
        // The focus widget is looked up again for every character, because Return can move the
        // focus, as in the parts grid, where it steps to the next cell.
        QWidget* target = QApplication::focusWidget();
        if (c == u'\n') {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (c.unicode() < 128) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
        // Events are flushed after every key so the grid and edit boxes finish reacting before the
        // next character arrives.
        QApplication::processEvents();
    }
}

// A fresh window opens on the data page with the default task NONAME and its 8 part kinds; the
// help text is loaded but the menu is shown, Label3 switches to help and ImgT2(1) switches back.
TEST(MainWindow, StartsOnTheDataPageWithTheDefaultTask) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    EXPECT_EQ(w.StatusText(), QStringLiteral("在这里可以进行下料任务数据的编辑修改。"));
    EXPECT_EQ(w.PedDg()->CurrentTabName(), QStringLiteral("NONAME"));
    EXPECT_EQ(w.PedDg()->KindCount(), 8);
    EXPECT_EQ(w.DbCL().Field(QStringLiteral("TabName")).toString(), QStringLiteral("NONAME"));
    EXPECT_FALSE(w.PhelpS()->HelpShown());
    EXPECT_TRUE(w.PhelpS()->GfHelp()->toPlainText().contains(QStringLiteral("下料单编辑说明")));
    // The progress panel, the stop control and ImgZZCL all start hidden.
    for (QWidget* hidden : {static_cast<QWidget*>(w.Pmsg()), static_cast<QWidget*>(w.QuitCal()),
                            static_cast<QWidget*>(w.ImgZZCL())}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(w.QuitCal()->toolTip(), QStringLiteral("中止计算过程"));
    MainWindowFixture::Shot(&w, QStringLiteral("data-page"));
    ClickControl(QStringLiteral("Label3"), w);
    EXPECT_TRUE(w.PhelpS()->HelpShown());
    MainWindowFixture::Shot(&w, QStringLiteral("side-pane-help"));
    ClickControl(QStringLiteral("ImgT2(1)"), w);
    EXPECT_FALSE(w.PhelpS()->HelpShown());
    MainWindowFixture::Shot(&w, QStringLiteral("side-pane-menu"));
}

TEST(MainWindow, PagesAndTheirStatusTexts) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    const struct {
        int page;
        const char* status;
    } pages[] = {
        {kPlanListPage, "希望进行下料方案图表的浏览和打印请按屏幕上方的“方案图表”按钮。"},
        {kDiagramPage, "在这里可以进行下料方案图表的浏览和打印。"},
        {kDataPage, "在这里可以进行下料任务数据的编辑修改。"},
    };
    // For each page: the page is current, its status text is shown, and the data page and side
    // pane are visible only while the data page is current.
    for (const auto& p : pages) {
        w.TurnPg(p.page);
        EXPECT_EQ(w.CurrentPage(), p.page);
        EXPECT_EQ(w.StatusText(), QString::fromUtf8(p.status));
        EXPECT_EQ(w.PedDg()->isVisible(), p.page == kDataPage);
        EXPECT_EQ(w.PhelpS()->isVisible(), p.page == kDataPage);
    }
    // The loop ended on the data page, so turning to it again must leave Pic00 pixel for pixel
    // unchanged.
    const QImage once = w.Pic00()->grab().toImage();
    w.TurnPg(kDataPage);
    EXPECT_EQ(w.Pic00()->grab().toImage(), once);
    // The progress panel and its pictures show over whichever page is turned to.
    w.Pmsg()->show();
    w.QuitCal()->show();
    for (const int page : {kDataPage, kPlanListPage, kDiagramPage}) {
        w.TurnPg(page);
        // On every page the progress panel, or one of its children, is the topmost widget at its
        // own centre, and the stop control is topmost at its centre.
        const QPoint centre = w.Pmsg()->geometry().center();
        EXPECT_TRUE(w.Pmsg()->isAncestorOf(w.Pic00()->childAt(centre)) ||
                    w.Pic00()->childAt(centre) == w.Pmsg())
            << page;
        EXPECT_EQ(w.Pic00()->childAt(w.QuitCal()->geometry().center()), w.QuitCal()) << page;
    }
    w.ImgZZCL()->show();
    MainWindowFixture::Shot(&w, QStringLiteral("progress-panel"));
    w.ImgZZCL()->hide();
    w.Pmsg()->hide();
    w.QuitCal()->hide();
    // The diagram page's "PT" command leads to the plan list page.
    w.RunCommand(CommandOf(QStringLiteral("PT")));
    EXPECT_EQ(w.CurrentPage(), kPlanListPage);
    // 7 is none of the three pages, so no page is current and CurrentPage reports -1.
    w.TurnPg(7);
    EXPECT_EQ(w.CurrentPage(), -1);
    // Both the SbEdit menu entry and the BarBJLD button lead back to the data page.
    Key(QStringLiteral("SbEdit"), w);
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    w.TurnPg(kPlanListPage);
    Key(QStringLiteral("BarBJLD"), w);
    EXPECT_EQ(w.CurrentPage(), kDataPage);
}

TEST(MainWindow, CommandsOfLaterWindowsSayTheyAreNotAvailable) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    const struct {
        const char* control;
        MainCommand command;
    } cases[] = {
        {"BarCONFIG", MainCommand::Settings},
        {"SbPformat", MainCommand::Settings},
        {"LabDyCsSz", MainCommand::Settings},
        {"ConfigP", MainCommand::Settings},
        {"SbPrinter", MainCommand::PrinterSetup},
        {"BarHELP", MainCommand::Help},
        {"LabSySm", MainCommand::Help},
        {"SbJYSM", MainCommand::Tips},
        {"SbAbout", MainCommand::About},
        {"ImgCxGx", MainCommand::WebPage},
        {"BarLINO", MainCommand::BarCutting},
    };
    for (const auto& c : cases) {
        // The status is cleared first, so the text checked below can only come from this control.
        w.ShowStatus(QString());
        const QString control = QString::fromUtf8(c.control);
        // Names starting with Bar or Sb are toolbar buttons or menu entries; otherwise a push
        // button of that name is tried, then a clickable picture.
        if (control.startsWith(QStringLiteral("Bar")) || control.startsWith(QStringLiteral("Sb"))) {
            Key(control, w);
        } else if (auto* button = w.findChild<QPushButton*>(control)) {
            button->click();
        } else {
            ClickControl(control, w);
        }
        EXPECT_EQ(w.StatusText(), NotAvailableText(c.command)) << c.control;
        // A command that is not available leaves the window on the data page.
        EXPECT_EQ(w.CurrentPage(), kDataPage) << c.control;
    }
    // Once a window is there, its command runs instead.
    int shown = 0;
    // Once a handler is registered for BarCutting, the key runs it instead of showing the
    // not-available text.
    w.SetCommand(MainCommand::BarCutting, [&] { ++shown; });
    Key(QStringLiteral("BarLINO"), w);
    EXPECT_EQ(shown, 1);
    // The web menu entry opens the web page as its picture does.
    Key(QStringLiteral("SbWeb"), w);
    EXPECT_EQ(w.StatusText(), NotAvailableText(MainCommand::WebPage));
}

TEST(MainWindow, PlanCommandsAndStaleNoticesGoToTheCalculationSide) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    RecordingPlanCommands plan;
    w.SetPlanCommands(&plan);
    // Expected sequence: BarFACL, ComCalcuB, ImgT1 and Label1 each calculate (four times), BarFATB
    // shows diagrams, ImgFaQdV the plan list, and BarFATZ and LabFaTz each adjust the plan.
    Key(QStringLiteral("BarFACL"), w);
    QTest::mouseClick(w.PedDg()->ComCalcuB(), Qt::LeftButton);
    ClickControl(QStringLiteral("ImgT1"), w);
    ClickControl(QStringLiteral("Label1"), w);
    Key(QStringLiteral("BarFATB"), w);
    ClickControl(QStringLiteral("ImgFaQdV"), w);
    Key(QStringLiteral("BarFATZ"), w);
    ClickControl(QStringLiteral("LabFaTz"), w);
    EXPECT_EQ(plan.calls,
              (QStringList{"Calculate", "Calculate", "Calculate", "Calculate", "ShowDiagrams",
                           "ShowPlanList", "AdjustPlan", "AdjustPlan"}));

    // Resets the counter, applies the change, flushes queued events so that deferred notices
    // arrive, and reports whether at least one invalidation came.
    const auto staleAfter = [&](const std::function<void()>& change) {
        plan.invalidated = 0;
        change();
        QApplication::processEvents();
        return plan.invalidated > 0;
    };
    // The slider, the check box and a confirmed kerf value each mark the plan stale.
    EXPECT_TRUE(staleAfter([&] { w.PhelpS()->SLid()->setValue(3); }));
    EXPECT_TRUE(staleAfter([&] { w.PhelpS()->ChkC(1)->click(); }));
    EXPECT_TRUE(staleAfter([&] {
        FocusLineEdit* kerf = w.PedDg()->MaterialBox(MaterialField::TclJf);
        kerf->setFocus();
        kerf->setText(QStringLiteral("5"));
        QTest::keyClick(kerf, Qt::Key_Return);
    }));
    // A confirmed thickness does not mark the plan stale.
    EXPECT_FALSE(staleAfter([&] {
        FocusLineEdit* thickness = w.PedDg()->MaterialBox(MaterialField::TclHd);
        thickness->setFocus();
        thickness->setText(QStringLiteral("16"));
        QTest::keyClick(thickness, Qt::Key_Return);
    }));
    // Yes is queued so the confirmation asked by SbNew goes ahead; making the new task then marks
    // the plan stale.
    fixture.Prompts().AnswerMessage(PromptAnswer::Yes);
    EXPECT_TRUE(staleAfter([&] { Key(QStringLiteral("SbNew"), w); }));
}

TEST(MainWindow, TaskCommandsFromTheToolbarMenu) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    ScriptedPrompts& prompts = fixture.Prompts();
    w.TurnPg(kDiagramPage);
    // Nothing is queued, so the prompt is answered No: the page and the task stay as they were.
    Key(QStringLiteral("SbNew"), w);  // answered No
    EXPECT_EQ(w.CurrentPage(), kDiagramPage);
    EXPECT_EQ(w.PedDg()->CurrentTabName(), QStringLiteral("NONAME"));

    prompts.AnswerMessage(PromptAnswer::Yes);
    // The copy switches to the data page and becomes the current task under a new table name; the
    // materials record and the parts table both follow it, with the 8 kinds copied from NONAME.
    Key(QStringLiteral("SbCopy"), w);
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    const QString copy = w.PedDg()->CurrentTabName();
    EXPECT_NE(copy, QStringLiteral("NONAME"));
    EXPECT_EQ(w.DbCL().Field(QStringLiteral("TabName")).toString(), copy);
    EXPECT_EQ(w.DbLj().Table(), copy);
    EXPECT_EQ(w.DbLj().RecordCount(), 8);

    prompts.AnswerMessage(PromptAnswer::Yes);
    // Deleting the copy drops its table and returns to NONAME.
    Key(QStringLiteral("SbDel"), w);
    EXPECT_FALSE(w.WorkDb().TableExists(copy));
    EXPECT_EQ(w.PedDg()->CurrentTabName(), QStringLiteral("NONAME"));
    EXPECT_EQ(w.DbCL().Field(QStringLiteral("TabName")).toString(), QStringLiteral("NONAME"));

    // Deleting NONAME asks nothing (the prompt count stays the same) and its table remains.
    const std::size_t asked = prompts.asked().size();
    Key(QStringLiteral("SbDel"), w);
    EXPECT_EQ(prompts.asked().size(), asked);
    EXPECT_TRUE(w.WorkDb().TableExists(QStringLiteral("NONAME")));
}

TEST(MainWindow, ATaskMadeByKeyboardOutlivesTheRun) {
    MainWindowFixture fixture;
    {
        fMain& w = fixture.Window();
        fixture.Prompts().AnswerMessage(PromptAnswer::Yes);
        Key(QStringLiteral("SbNew"), w);
        DataPage* page = w.PedDg();
        const QString task = page->CurrentTabName();
        // Ten parts typed into the grid: Enter moves right and wraps to the next row.
        page->Dg()->setFocus();
        // Typing starts in the top-left cell of the parts grid.
        page->Dg()->setCurrentIndex(page->Parts()->index(0, 0));
        for (int i = 1; i <= 10; ++i) {
            // For i = 3 this types 3, 300, 53 and 3 with Return after each, then "1" (odd i) in
            // the fifth column, then "件3" and Return, which wraps to the next row; an even i types
            // "x", read back as 0.
            Type(QStringLiteral("%1\n%2\n%3\n%4\n").arg(i).arg(100 * i).arg(50 + i).arg(i));
            Type(i % 2 ? QStringLiteral("1") : QStringLiteral("x"));
            Type(QStringLiteral("件%1\n").arg(i));
        }
        EXPECT_EQ(page->KindCount(), 10);
        MainWindowFixture::Shot(&w, QStringLiteral("new-task-typed"));
        page->TabMC()->setFocus();
        // Selecting all first makes the typed name replace the old text instead of being appended
        // to it.
        page->TabMC()->selectAll();
        Type(QStringLiteral("衣柜\n"));
        fixture.Prompts().AnswerMessage(PromptAnswer::Yes);
        // Copying and then deleting the copy must bring the page back to the typed task.
        Key(QStringLiteral("SbCopy"), w);
        ASSERT_NE(page->CurrentTabName(), task);
        fixture.Prompts().AnswerMessage(PromptAnswer::Yes);
        Key(QStringLiteral("SbDel"), w);
        EXPECT_EQ(page->CurrentTabName(), task);
        // The default task's edits last only for the run.
        page->SelectTask(QStringLiteral("NONAME"));
        ASSERT_TRUE(w.WorkDb().Exec(QStringLiteral("DELETE FROM NONAME")).ok());
    }
    fixture.Restart();
    fMain& w = fixture.Window();
    // Two catalogue entries remain once the copy is deleted, and the typed task is the second.
    const std::vector<TaskRecord> catalogue = ReadCatalogue(w.WorkDb()).value();
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[1].displayName, QStringLiteral("衣柜"));
    const Rows parts = ReadPartsTable(w.WorkDb(), catalogue[1].tabName).value();
    ASSERT_EQ(parts.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        const QVariantList& row = parts.values[i - 1];
        EXPECT_EQ(row.value(0).toInt(), i);
        EXPECT_EQ(row.value(1).toInt(), 100 * i);
        EXPECT_EQ(row.value(2).toInt(), 50 + i);
        EXPECT_EQ(row.value(3).toInt(), i);
        EXPECT_EQ(row.value(4).toInt(), i % 2 ? 1 : 0);
        EXPECT_EQ(row.value(5).toString(), QStringLiteral("件%1").arg(i));
    }
    EXPECT_EQ(ReadPartsTable(w.WorkDb(), QStringLiteral("NONAME")).value().size(), 8u);
    EXPECT_EQ(w.PedDg()->KindCount(), 8);
}

TEST(MainWindow, ExitPictureEndsTheRunAndKeepsTheSession) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    QSignalSpy ended(&w, &fMain::Ended);
    FocusLineEdit* name = w.PedDg()->MaterialBox(MaterialField::TclMc);
    name->setFocus();
    name->setText(QStringLiteral("胡桃木"));
    QTest::keyClick(name, Qt::Key_Return);
    // A value typed but not yet confirmed is kept too, as leaving the box would keep it.
    FocusLineEdit* length = w.PedDg()->MaterialBox(MaterialField::Tclcd);
    length->setFocus();
    // The length box must really hold the focus before its text is set, so that the exit finds an
    // unconfirmed edit in it.
    QApplication::processEvents();
    length->setText(QStringLiteral("100"));
    ClickControl(QStringLiteral("ImgT3"), w);
    EXPECT_TRUE(w.HasQuit());
    EXPECT_EQ(ended.size(), 1);
    // The library database at LibPath is opened on its own, so the check reads what the exit
    // wrote, not the window's state.
    Database lib;
    ASSERT_TRUE(lib.Open(fixture.Paths().LibPath).ok());
    const TaskRecord stored = ReadCatalogue(lib).value().front();
    EXPECT_EQ(stored.material, QStringLiteral("胡桃木"));
    EXPECT_EQ(stored.sheetLength, 120);
}

TEST(MainWindow, ToolbarMenuPicture) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    auto* button = static_cast<MainToolbar*>(w.Tbar())->Button(QStringLiteral("BarBJLD"));
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    // A picture is written only when MAKO68_SHOT_DIR is set; the visibility checks run either way.
    if (!qEnvironmentVariable("MAKO68_SHOT_DIR").isEmpty()) {
        // The menu is a window of its own: paint it over the window's picture where it opened.
        QPixmap picture = w.grab();
        QPainter painter(&picture);
        painter.drawPixmap(w.mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        picture.save(qEnvironmentVariable("MAKO68_SHOT_DIR") + QStringLiteral("/toolbar-menu.png"));
    }
    // The pointer is elsewhere when the menu closes: the button looks flat again.
    QCursor::setPos(w.mapToGlobal(QPoint(w.width() / 2, w.height() - 5)));
    // The under-mouse flag is set by hand so the check shows that closing the menu clears it when
    // the cursor is elsewhere.
    button->setAttribute(Qt::WA_UnderMouse, true);
    menu->hide();
    QApplication::processEvents();
    EXPECT_FALSE(button->underMouse());
}

}  // namespace
}  // namespace mako68
