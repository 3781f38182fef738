#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/panes/SidePane.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {
namespace {

TEST(MainWindow, StartsOnTheDataPageWithTheDefaultTask) {
    testing::MainWindowFixture fixture;
    fMain& w = fixture.Window();
    EXPECT_EQ(w.CurrentPage(), kDataPage);
    EXPECT_EQ(w.PedDg()->CurrentTabName(), QStringLiteral("NONAME"));
    EXPECT_EQ(w.PedDg()->KindCount(), 8);
    EXPECT_FALSE(w.PhelpS()->HelpShown());
    testing::MainWindowFixture::Shot(&w, QStringLiteral("data-page"));
    w.PhelpS()->ToggleHelp();
    testing::MainWindowFixture::Shot(&w, QStringLiteral("side-pane-help"));
}

}  // namespace
}  // namespace mako68
