/*
 * Installs the product-database command on the main window. The window it opens is modeless and
 * deleted when closed, and it is followed through a shared QPointer so the command either brings
 * it to the front or builds a new one.
 */
#include "app/ProductWindowLink.h"

#include <QPointer>
#include <memory>

#include "app/fMain.h"
#include "products/frmCPDB.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {

void InstallProductWindow(fMain& main) {
    // Shared by every run of the command; the QPointer clears itself when the window is deleted on
    // close, so the next run builds a new window.
    auto open = std::make_shared<QPointer<frmCPDB>>();
    main.SetCommand(MainCommand::ProductDatabase, [&main, open] {
        if (frmCPDB* shown = open->data()) {
            shown->raise();
            shown->activateWindow();
            return;
        }
        auto* window = new frmCPDB(main.Paths().folder, main.WorkDb(), main.prompts(), &main);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetFrameColors(static_cast<WinColor>(main.Settings().FrameColorA),
                               static_cast<WinColor>(main.Settings().FrameColorB));
        QObject::connect(window, &frmCPDB::TasksGenerated, &main, [&main](const QString& last) {
            main.TurnPg(kDataPage);
            main.PedDg()->ReloadCatalogue(last);
        });
        QObject::connect(window, &frmCPDB::PlanStale, &main, [&main] { main.MarkPlanStale(); });
        // The window writes into the working copy: it closes before the copy is let go.
        QObject::connect(&main, &fMain::Quitting, window, &QWidget::close);
        *open = window;
        window->Load();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace mako68
