/*
 * Tests that each settings, help, tip, about and web command opens its window over the main window
 * through SettingsHelpWindows. The test uses ConfigWindowFixture, whose program folder has the
 * delivered help files.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "ConfigWindowFixture.h"
#include "periphery/frmAbout.h"
#include "periphery/frmHelp.h"
#include "periphery/frmTip.h"
#include "periphery/frmWebLx.h"

namespace mako68 {
namespace {

using testing::ConfigWindowFixture;

// Several controls share one window, so a second command must show the same window again without
// changing the status text. Every window is fixed-size, has no minimise or maximise button, and is
// centred within 8 pixels.
TEST(SettingsHelpWindows, EveryCommandOpensItsWindowOnceOverTheMainWindow) {
    ConfigWindowFixture fixture;
    fMain& w = fixture.Window();
    SettingsHelpWindows& windows = fixture.Windows();
    const struct {
        const char* control;
        std::function<QWidget*()> window;
    } cases[] = {
        {"BarCONFIG", [&] { return windows.Config(); }},
        {"SbPformat", [&] { return windows.Config(); }},
        {"SbCLFS", [&] { return windows.Config(); }},
        {"ImgPrnFor", [&] { return windows.Config(); }},
        {"ConfigP", [&] { return windows.Config(); }},
        {"BarHELP", [&] { return windows.Help(); }},
        {"ImgSySmW", [&] { return windows.Help(); }},
        {"SbJYSM", [&] { return windows.Tip(); }},
        {"SbAbout", [&] { return windows.About(); }},
        {"ImgCxGx", [&] { return windows.Web(); }},
        {"SbWeb", [&] { return windows.Web(); }},
    };
    for (const auto& c : cases) {
        const QString status = w.StatusText();
        w.RunCommand(CommandOf(QString::fromLatin1(c.control)));
        QApplication::processEvents();
        QWidget* window = c.window();
        ASSERT_NE(window, nullptr) << c.control;
        EXPECT_TRUE(window->isVisible()) << c.control;
        EXPECT_EQ(window->parentWidget(), &w) << c.control;
        EXPECT_EQ(w.StatusText(), status) << c.control;
        // Fixed size, no minimise or maximise button.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << c.control;
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint) << c.control;
        // Centred over it, give or take the window frames' rounding.
        EXPECT_LE((window->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(),
                  8)
            << c.control;
    }
    // Each window really loaded its content, not only opened.
    EXPECT_TRUE(windows.Help()->WHelp()->toPlainText().contains(QStringLiteral("使用说明")));
    EXPECT_FALSE(windows.Tip()->TipText().isEmpty());
    EXPECT_TRUE(windows.Web()->Loaded());
    for (QWidget* window :
         {static_cast<QWidget*>(windows.Tip()), static_cast<QWidget*>(windows.About()),
          static_cast<QWidget*>(windows.Help()), static_cast<QWidget*>(windows.Web())}) {
        ConfigWindowFixture::Shot(window, window->objectName());
    }

    // The toolbar's "方案处理方式设置" shows the calculation parameters.
    for (QToolButton* button : w.Tbar()->findChildren<QToolButton*>()) {
        // The SbCLFS action is found by object name inside the toolbar buttons' menus, and
        // triggering it opens the settings window on pane 4.
        if (!button->menu()) continue;
        for (QAction* action : button->menu()->actions()) {
            if (action->objectName() == QStringLiteral("SbCLFS")) action->trigger();
        }
    }
    EXPECT_EQ(windows.Config()->ShownPane(), 4);

    // A closed window is opened anew.
    windows.About()->close();
    // After the close is processed, the accessor returns null, and the About command builds a new
    // window.
    QApplication::processEvents();
    EXPECT_EQ(windows.About(), nullptr);
    w.RunCommand(MainCommand::About);
    ASSERT_NE(windows.About(), nullptr);
    EXPECT_TRUE(windows.About()->isVisible());
}

}  // namespace
}  // namespace mako68
