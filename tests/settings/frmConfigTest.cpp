/*
 * Drives the settings window through a fixture that owns the main window, finding controls by
 * object name and clicking them as a user would. Each test checks up to three places a change can
 * land: the live settings struct shared with the main window, the config record read back through
 * `fixture.Stored`, and other widgets or printouts that follow those settings. Pane controls take
 * effect at once, and only a pane's OK button writes the record. A failed write raises exactly one
 * prompt. Colour and printer dialogs are answered by scripted prompts, consumed in the order they
 * were queued.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <set>

#include "ConfigWindowFixture.h"
#include "app/CalcController.h"
#include "app/panes/ClickablePicture.h"
#include "app/panes/SidePane.h"
#include "presentation/GradientPanel.h"
#include "printing/PrintFont.h"
#include "printing/PrintSet.h"
#include "printing/RecordingSurface.h"
#include "settings/CalcParamsPane.h"
#include "settings/PrintFontsPane.h"
#include "settings/PrinterPane.h"
#include "settings/core/PrintFonts.h"
#include "settings/core/SettingsTexts.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {
namespace {

using testing::ConfigWindowFixture;

// A missing control records a non-fatal failure that names it, and null is still returned to the
// caller.
template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Buttons, radio buttons and check boxes go through click(), which toggles and emits as a user
// click does. Any other control, such as an image label, gets a synthesized left mouse press and
// release instead.
void Click(QWidget& window, const char* name) {
    QWidget* control = Child<QWidget>(window, name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->click();
    QTest::mouseClick(control, Qt::LeftButton);
}

// Records what the window asks of the calculation side.
class StaleCounter : public PlanCommands {
public:
    void Calculate() override {}
    void ShowPlanList() override {}
    void ShowDiagrams() override {}
    void AdjustPlan() override {}
    // Only invalidation is counted. Tests reset the counter before a change and expect it above
    // zero, so one change may invalidate several times.
    void InvalidatePlan() override { ++invalidated; }
    int invalidated = 0;
};

// The values are written to the record and the fixture restarted, so the window has to read them
// from the database rather than from memory.
TEST(frmConfig, OpensOnThePrintFormatPaneWithTheStoredValues) {
    ConfigWindowFixture fixture;
    SysIni stored = fixture.Window().Settings();
    stored.AbsCoords = true;
    stored.LineWidth = 7;
    ASSERT_TRUE(PutSysIni(fixture.Window().WorkDb(), stored).ok());
    fixture.Restart();

    frmConfig& config = fixture.OpenConfig();
    EXPECT_TRUE(config.isVisible());
    EXPECT_EQ(config.windowTitle(), QStringLiteral("参数设置"));
    // A freshly opened window shows pane 1 without any pane button being clicked.
    EXPECT_EQ(config.ShownPane(), 1);
    EXPECT_TRUE(Child<QRadioButton>(config, "ZDZB")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(config, "XDZB")->isChecked());
    // Line width 7 must reach both the scroll bar and its number label.
    EXPECT_EQ(Child<QScrollBar>(config, "XTCX")->value(), 7);
    EXPECT_EQ(Child<QLabel>(config, "LabXtcx")->text(), QStringLiteral("7"));
    // Borders are not touched here, so the checked box comes from the stored default.
    EXPECT_TRUE(Child<QCheckBox>(config, "BkYesNo")->isChecked());
    ConfigWindowFixture::Shot(&config, QStringLiteral("config-format"));

    // A second command brings the same window to the front.
    EXPECT_EQ(&fixture.OpenConfig(), &config);
}

TEST(frmConfig, FormatChangesActAtOnceAndOnlyOkStoresThem) {
    ConfigWindowFixture fixture;
    SysIni& settings = fixture.Window().Settings();
    frmConfig& config = fixture.OpenConfig();
    // The width is read from the record's `xtcx` column, so later checks can tell the record apart
    // from the live settings.
    const int storedWidth = fixture.Stored(QStringLiteral("xtcx")).toInt();

    Child<QScrollBar>(config, "XTCX")->setValue(storedWidth + 5);
    // Clicking relative and then absolute coordinates must leave absolute on, so the radio pair
    // follows the last click.
    Click(config, "XDZB");
    Click(config, "ZDZB");
    Click(config, "BkYesNo");
    // The live settings already hold every change before any OK is pressed.
    EXPECT_EQ(settings.LineWidth, storedWidth + 5);
    EXPECT_EQ(Child<QLabel>(config, "LabXtcx")->text(), QString::number(storedWidth + 5));
    EXPECT_TRUE(settings.AbsCoords);
    EXPECT_FALSE(settings.TableBorders);

    // The close image only hides the pane: the values stay in force, the record as it was.
    Click(config, "ImgQuit");
    // -1 means no pane is shown.
    EXPECT_EQ(config.ShownPane(), -1);
    EXPECT_EQ(settings.LineWidth, storedWidth + 5);
    EXPECT_EQ(fixture.Stored(QStringLiteral("xtcx")).toInt(), storedWidth);
    // The record still holds 0 in `zb`, although absolute coordinates are on in memory.
    EXPECT_EQ(fixture.Stored(QStringLiteral("zb")).toInt(), 0);

    // The next printout of the plan list draws with the new width and without borders; with
    // borders back on, its frames are twice as wide.
    fMain& w = fixture.Window();
    // Calculation runs asynchronously; waiting and then processing events lets the finished result
    // reach the window before anything is printed.
    w.RunCommand(MainCommand::Calculate);
    w.Calc()->waitForFinished();
    QApplication::processEvents();
    // Renders the plan list onto a recording surface and collects the pen width of every non-text
    // operation, so only line and frame drawing is measured.
    const auto printedWidths = [&w] {
        RecordingSurface surface;
        PrintDocuments(surface, {PrintedDocument::PlanList}, w.CurrentPrintInputs());
        std::set<int> widths;
        for (const RecordingSurface::Op& op : surface.Ops()) {
            if (op.kind != RecordingSurface::Op::Kind::Text) widths.insert(op.width);
        }
        return widths;
    };
    // With borders off, the plan list draws no lines at all.
    EXPECT_TRUE(printedWidths().empty());
    // Reopens pane 1, turns borders back on and closes without storing.
    Click(config, "ComSet(1)");
    Click(config, "BkYesNo");
    Click(config, "ImgQuit");
    // With a stored width of 3, the live width is 8, so the expected widths are {8, 16}: lines at
    // the width, frames at double.
    EXPECT_EQ(printedWidths(), (std::set<int>{storedWidth + 5, 2 * (storedWidth + 5)}));

    Click(config, "ComSet(1)");
    // Reopening the pane shows the live width, not the stored one.
    EXPECT_EQ(Child<QScrollBar>(config, "XTCX")->value(), storedWidth + 5);
    // The format pane's OK stores all three values at once.
    Click(config, "PsetExit");
    EXPECT_EQ(config.ShownPane(), -1);
    EXPECT_EQ(fixture.Stored(QStringLiteral("xtcx")).toInt(), storedWidth + 5);
    // Booleans are stored as -1 for true.
    EXPECT_EQ(fixture.Stored(QStringLiteral("zb")).toInt(), -1);
    EXPECT_EQ(fixture.Stored(QStringLiteral("bkx")).toInt(), -1);
    // A successful save asks nothing of the user.
    EXPECT_TRUE(fixture.Prompts().asked().empty());
}

// An UPDATE trigger that aborts makes every write to `config` fail while reads still work.
TEST(frmConfig, ARecordThatCannotBeWrittenIsReportedOnce) {
    ConfigWindowFixture fixture;
    // The record refuses every change, as a read-only file would.
    ASSERT_TRUE(fixture.Window()
                    .WorkDb()
                    .Exec("CREATE TRIGGER refuse BEFORE UPDATE ON config "
                          "BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                    .ok());
    frmConfig& config = fixture.OpenConfig();
    const int storedWidth = fixture.Stored(QStringLiteral("xtcx")).toInt();
    Child<QScrollBar>(config, "XTCX")->setValue(storedWidth + 1);
    Click(config, "PsetExit");

    const auto& asked = fixture.Prompts().asked();
    // Exactly one prompt, even though several values were changed.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, PromptTitle());
    // Only the prefix built with an empty argument is compared, so whatever detail follows it is
    // not checked.
    EXPECT_TRUE(asked[0].text.startsWith(SettingsNotSavedText(QString())));
    // The record keeps the old width while the live setting keeps the new one.
    EXPECT_EQ(fixture.Stored(QStringLiteral("xtcx")).toInt(), storedWidth);
    EXPECT_EQ(fixture.Window().Settings().LineWidth, storedWidth + 1);
}

TEST(frmConfig, FontsComeFromTheFilteredListAndOkStoresOnlyThem) {
    ConfigWindowFixture fixture;
    SysIni& settings = fixture.Window().Settings();
    Database& db = fixture.Window().WorkDb();
    ScriptedPrompts& prompts = fixture.Prompts();
    // The entries that start with '@' must be filtered out; a family present only in that form
    // does not appear at all.
    const QStringList families{"@Noto Sans CJK SC", "Noto Sans CJK SC", "@宋体",
                               "Noto Serif CJK SC", "DejaVu Sans"};
    settings.DigitFont = QStringLiteral("Noto Serif CJK SC");
    // Built directly with a family callback, so the offered list does not depend on the fonts
    // installed on the machine.
    frmConfig config(
        ConfigContext{settings, db, prompts, nullptr, {}, {}, [&] { return families; }});
    config.show();
    const int storedWidth = settings.LineWidth;
    // The width is changed before the font pane opens, to show that the font pane's OK leaves it
    // out of the record.
    Child<QScrollBar>(config, "XTCX")->setValue(storedWidth + 2);

    Click(config, "ComSet(2)");
    EXPECT_EQ(config.ShownPane(), 2);
    QListWidget* list = Child<QListWidget>(config, "ZtList");
    QStringList offered;
    for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
    // Filtering keeps the order of the remaining families.
    EXPECT_EQ(offered, (QStringList{"Noto Sans CJK SC", "Noto Serif CJK SC", "DejaVu Sans"}));

    // Opening the list preselects the current digit font.
    Click(config, "ZtSzButton");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(),
              QStringLiteral("Noto Serif CJK SC"));
    // Item 2 of the filtered list is "DejaVu Sans". Clicking it closes the list and applies the
    // font immediately.
    const QRect item = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Child<QLineEdit>(config, "ZtSz")->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(settings.DigitFont, QStringLiteral("DejaVu Sans"));
    ConfigWindowFixture::Shot(&config, QStringLiteral("config-fonts"));

    // The font pane's OK button.
    Click(config, "ZtExit");
    EXPECT_EQ(config.ShownPane(), -1);
    const Result<Rows> rows = db.Query("SELECT ywzt, xtcx FROM config");
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->values[0].value(0).toString(), QStringLiteral("DejaVu Sans"));
    // `xtcx` keeps the stored width even though the live width is two higher.
    EXPECT_EQ(rows->values[0].value(1).toInt(), storedWidth);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST(frmConfig, FontBoxesShowAStandInForAFontThatIsGone) {
    ConfigWindowFixture fixture;
    SysIni& settings = fixture.Window().Settings();
    // This title font is absent from `families`.
    settings.TitleFont = QStringLiteral("宋体");
    settings.DigitFont = QStringLiteral("DejaVu Sans");
    const QStringList families{"Noto Serif CJK SC", "Noto Sans CJK SC", "DejaVu Sans"};
    frmConfig config(
        ConfigContext{settings, fixture.Window().WorkDb(), fixture.Prompts(), nullptr, {}, {}, [&] {
                          return families;
                      }});
    // The window is never shown; button clicks still reach the pane.
    Click(config, "ComSet(2)");
    QLineEdit* title = Child<QLineEdit>(config, "ZtBt");
    EXPECT_EQ(title->text(), QStringLiteral("宋体"));
    // Shown in the face the printout uses in its place.
    const QFont printed = PrintFont(QStringLiteral("宋体"), 10);
    EXPECT_EQ(title->font().families(), printed.families());
    // The tooltip names the first family in the print font's list that is also installed.
    EXPECT_EQ(title->toolTip(), MissingFontText(FirstInstalled(printed.families(), families)));
    // An empty quoted name would mean no installed family was found.
    EXPECT_FALSE(title->toolTip().contains(QStringLiteral("“”")));
    QLineEdit* digits = Child<QLineEdit>(config, "ZtSz");
    EXPECT_EQ(digits->font().families().value(0), QStringLiteral("DejaVu Sans"));
    // A font that is installed gets no tooltip.
    EXPECT_TRUE(digits->toolTip().isEmpty());

    // No font at all: the system's message, once per click.
    frmConfig bare(
        ConfigContext{settings, fixture.Window().WorkDb(), fixture.Prompts(), nullptr, {}, {}, [] {
                          return QStringList();
                      }});
    Click(bare, "ComSet(2)");
    ASSERT_EQ(fixture.Prompts().asked().size(), 1u);
    EXPECT_EQ(fixture.Prompts().asked()[0].text, NoPrinterFontsText());
}

TEST(frmConfig, ParametersMirrorTheMainWindowBothWaysAndMakeThePlanStale) {
    ConfigWindowFixture fixture;
    fMain& w = fixture.Window();
    StaleCounter plan;
    // The counter receives the window's plan commands, so every invalidation is seen.
    w.SetPlanCommands(&plan);
    frmConfig& config = fixture.OpenConfig();
    Click(config, "ComSet(4)");
    EXPECT_EQ(config.ShownPane(), 4);
    CalcParamsPane* pane = config.ParamsPane();
    // The side pane and the settings pane mirror the same calculation parameters.
    SidePane* side = w.PhelpS();
    EXPECT_EQ(pane->ChkC(1)->text(), QStringLiteral("深度搜索(费时)"));

    // The extra box appears only while check box 0 is on. The side pane is tested with `isHidden`,
    // since its window may not be visible.
    EXPECT_FALSE(pane->HBfB()->isVisible());
    pane->ChkC(0)->click();
    EXPECT_TRUE(pane->HBfB()->isVisible());
    EXPECT_TRUE(side->ChkC(0)->isChecked());
    EXPECT_FALSE(side->HBfB()->isHidden());
    EXPECT_GT(plan.invalidated, 0);
    ConfigWindowFixture::Shot(&config, QStringLiteral("config-parameters"));

    plan.invalidated = 0;
    pane->ChkC(0)->click();
    EXPECT_FALSE(pane->HBfB()->isVisible());
    EXPECT_TRUE(side->HBfB()->isHidden());
    EXPECT_GT(plan.invalidated, 0);

    // The cases run in order and each expectation builds on the state left by the previous one.
    // For example, the main slider moves to 2 but keeps deep search on, because the earlier pane
    // click turned it on.
    const struct {
        const char* what;
        std::function<void()> change;
        CalcParameters expected;
    } cases[] = {
        {"pane slider", [&] { pane->SLid()->setValue(8); }, {8, false, false, 10}},
        {"pane deep search", [&] { pane->ChkC(1)->click(); }, {8, true, false, 10}},
        {"main slider", [&] { side->SLid()->setValue(2); }, {2, true, false, 10}},
        {"main deep search", [&] { side->ChkC(1)->click(); }, {2, false, false, 10}},
    };
    for (const auto& c : cases) {
        plan.invalidated = 0;
        c.change();
        EXPECT_EQ(side->Parameters(), c.expected) << c.what;
        EXPECT_EQ(pane->SLid()->value(), c.expected.level) << c.what;
        EXPECT_EQ(pane->ChkC(1)->isChecked(), c.expected.deepSearch) << c.what;
        EXPECT_GT(plan.invalidated, 0) << c.what;
    }

    // "优化改进" is the main window's setting, stored in the settings record.
    QCheckBox* improve = pane->ImproveBox();
    EXPECT_TRUE(improve->isVisible());
    EXPECT_FALSE(improve->isChecked());
    // Two clicks turn the box on and then off. Each click must update the live setting, the `yhgj`
    // column (nonzero when on) and the plan's staleness.
    for (const bool on : {true, false}) {
        plan.invalidated = 0;
        improve->click();
        EXPECT_EQ(w.Settings().improve, on);
        EXPECT_EQ(fixture.Stored(QStringLiteral("yhgj")).toInt() != 0, on);
        EXPECT_EQ(improve->isChecked(), on);
        EXPECT_GT(plan.invalidated, 0);
    }
    // After the main window's toggle, the pane is refreshed with `Follow()` before its box is
    // checked.
    w.RunCommand(MainCommand::ToggleImprove);
    config.ParamsPane()->Follow();
    EXPECT_TRUE(improve->isChecked());

    // Closing the parameters pane leaves no pane shown.
    Click(config, "ComQuitCS");
    EXPECT_EQ(config.ShownPane(), -1);
}

TEST(frmConfig, ChosenFrameColoursRepaintEveryFrameAndOkStoresThem) {
    ConfigWindowFixture fixture;
    fMain& w = fixture.Window();
    frmConfig& config = fixture.OpenConfig();
    Click(config, "ComSet(5)");
    EXPECT_EQ(config.ShownPane(), 5);
    const QColor outer(200, 30, 40);
    const QColor inner(250, 250, 210);
    // Answers are used in order: outer for the first click, inner for the second, and a cancel for
    // the third.
    fixture.Prompts().AnswerColour(outer);
    fixture.Prompts().AnswerColour(inner);
    fixture.Prompts().AnswerColour(std::nullopt);
    Click(config, "Kj1C");
    Click(config, "Kj2C");
    Click(config, "Kj1C");  // cancelled: nothing changes

    // The colours are compared in the settings' stored colour form.
    const WinColor a = ToWinColor(outer);
    const WinColor b = ToWinColor(inner);
    EXPECT_EQ(static_cast<WinColor>(w.Settings().FrameColorA), a);
    EXPECT_EQ(static_cast<WinColor>(w.Settings().FrameColorB), b);
    // The settings window's panel and both of the main window's panels must take both new colours.
    for (const GradientPanel* panel : {static_cast<const GradientPanel*>(config.PedCfg()),
                                       static_cast<const GradientPanel*>(w.PedDg()),
                                       static_cast<const GradientPanel*>(w.PhelpS())}) {
        EXPECT_EQ(panel->frameColorA(), a) << panel->objectName().toStdString();
        EXPECT_EQ(panel->frameColorB(), b) << panel->objectName().toStdString();
    }
    // The outermost ring of the window's surface is the new outer colour.
    EXPECT_EQ(config.PedCfg()->grab().toImage().pixelColor(0, 0), outer);
    EXPECT_EQ(Child<QLabel>(config, "Kj1C")->palette().color(QPalette::Window), outer);
    ConfigWindowFixture::Shot(&config, QStringLiteral("config-colours"));
    ConfigWindowFixture::Shot(&w, QStringLiteral("config-colours-main"));

    const qint64 storedA = fixture.Stored(QStringLiteral("ca")).toLongLong();
    // Before OK, the record still differs from the new colour.
    EXPECT_NE(storedA, static_cast<qint64>(a));
    // The colour pane's OK writes both `ca` and `cb`.
    Click(config, "ComScQuit");
    EXPECT_EQ(fixture.Stored(QStringLiteral("ca")).toLongLong(), static_cast<qint64>(a));
    EXPECT_EQ(fixture.Stored(QStringLiteral("cb")).toLongLong(), static_cast<qint64>(b));
}

TEST(frmConfig, ThePrinterPaneAsksForThePrinterThePrintCommandsUse) {
    ConfigWindowFixture fixture;
    frmConfig& config = fixture.OpenConfig();
    ScriptedPrompts& prompts = fixture.Prompts();
    prompts.AnswerPrinter(QStringLiteral("Workshop-A4"));
    // Button 0 opens no pane; it asks for a printer and shows the choice in the picture pane.
    Click(config, "ComSet(0)");
    EXPECT_EQ(config.ShownPane(), -1);
    EXPECT_TRUE(config.PicturePane()->ShownText().contains(QStringLiteral("Workshop-A4")));
    ConfigWindowFixture::Shot(&config, QStringLiteral("config-printer"));

    // The toolbar's printer box starts from that choice; cancelling keeps it.
    fixture.Window().RunCommand(MainCommand::PrinterSetup);
    prompts.AnswerPrinter(QStringLiteral("Office"));
    Click(config, "ComSet(0)");
    const auto& asked = prompts.asked();
    // Each prompt records the printer it started from: none, then the settings choice twice. The
    // main command's prompt had no answer queued, so it was cancelled and left that choice in
    // place.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, QString());
    EXPECT_EQ(asked[1].text, QStringLiteral("Workshop-A4"));
    EXPECT_EQ(asked[2].text, QStringLiteral("Workshop-A4"));
    EXPECT_TRUE(config.PicturePane()->ShownText().contains(QStringLiteral("Office")));
}

}  // namespace
}  // namespace mako68
