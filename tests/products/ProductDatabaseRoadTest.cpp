/*
 * Drives the product window from the main window end to end. The test opens the window through its
 * command, edits a row, collects two products, splits them and generates tasks. It then checks
 * that the last generated task is the current tab and can be calculated. After a restart, the task
 * and the edited row must still be there.
 */
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include "../app_panes/MainWindowFixture.h"
#include "ProductFolder.h"
#include "app/CalcController.h"
#include "products/TaskGeneration.h"
#include "products/frmCPDB.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/FocusLineEdit.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

// The user's road: products with sets, split, generate; the tasks are in the main window, one
// calculates; after a restart the tasks and an edited product are still there.
TEST(ProductDatabaseRoadTest, GeneratedTasksReachTheMainWindow) {
    MainWindowFixture fixture;
    const QString folder = fixture.Paths().folder;
    testing::MakeProductFiles(folder);
    fMain& main = fixture.Window();
    main.RunCommand(CommandOf("ImgCpSjk"));
    frmCPDB* w = main.findChild<frmCPDB*>();
    ASSERT_NE(w, nullptr);
    // A second command while the window is open must not make another window.
    main.RunCommand(CommandOf("BarCPSJ"));
    EXPECT_EQ(main.findChildren<frmCPDB*>().size(), 1);

    // An edit of a product's row is kept in its category file.
    ASSERT_TRUE(w->ProductRows().setData(w->ProductRows().index(0, kColQuantity), "3"));
    // Setting the quantity cell to 3 above is what the check after the restart reads back.
    w->Tao()->setText("2");
    w->ComIns()->click();
    w->OpenCategory(1);
    w->OpenProduct("写字台1200");
    w->ComIns()->click();
    w->ComFL()->click();
    MainWindowFixture::Shot(w, "product-window-road");
    // Two products split into four batches, so the last task name ends in BatchSuffix(4).
    const int batches = static_cast<int>(w->Batches().size());
    ASSERT_EQ(batches, 4);
    // The window is deleted by deferred deletion, so posted DeferredDelete events must be
    // delivered before the QPointer turns null.
    QPointer<frmCPDB> closing(w);
    w->ComAddQD()->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());

    const QString current = main.PedDg()->CurrentTabName();
    EXPECT_TRUE(current.startsWith('T'));
    EXPECT_TRUE(current.endsWith(BatchSuffix(batches)));
    EXPECT_EQ(main.PedDg()->DbList()->currentText(), current);
    EXPECT_GT(main.PedDg()->Parts()->RecordCount(), 0);
    // PlanValid goes from 0 to -1 only after the calculation has finished and events have been
    // processed.
    EXPECT_EQ(main.Plan().PlanValid, 0);
    MainWindowFixture::Shot(&main, "main-window-generated-task");
    main.RunCommand(MainCommand::Calculate);
    main.Calc()->waitForFinished();
    QApplication::processEvents();
    EXPECT_EQ(main.Plan().PlanValid, -1);
    EXPECT_GE(main.Plan().PageCount, 1);

    fixture.Restart();
    fMain& again = fixture.Window();
    EXPECT_GE(again.PedDg()->DbList()->findText(current), 0);
    Database cabinets;
    ASSERT_TRUE(cabinets.Open(folder + "/" + testing::kCabinets).ok());
    // The row edited before the restart still holds quantity 3 in its category file.
    EXPECT_EQ(cabinets.Query("SELECT 数量 FROM 地柜800 ORDER BY rowid")->values[0][0].toInt(), 3);
}

}  // namespace
}  // namespace mako68
