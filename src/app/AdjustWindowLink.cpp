/*
 * Connects the main window to the adjustment window and keeps at most one such window open.
 * HostFor fills an AdjustHost from the main window: prompts, titles, the material texts of the
 * data page, the overall utilisation label and the frame colours, as well as the confirm, cancel
 * and closed callbacks that act on the plan pages. The opener either brings forward the live
 * window or builds a new one on the current plan, and a calculation that starts closes that
 * window.
 */
#include "app/AdjustWindowLink.h"

#include <QLabel>
#include <QPointer>

#include "adjust/windows/frmManD.h"
#include "app/CalcController.h"
#include "app/PlanPages.h"
#include "app/fMain.h"
#include "presentation/PlanListPage.h"
#include "presentation/PlanListPanel.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {
namespace {

AdjustHost HostFor(fMain& main) {
    AdjustHost host;
    host.prompts = &main.prompts();
    host.applicationTitle = fMain::ApplicationTitle();
    host.orgName = main.OrgName();
    host.statusText = fMain::StandardStatusText();
    DataPage* data = main.PedDg();
    host.materialName = data->MaterialText(MaterialField::TclMc);
    host.sheetLength = data->MaterialText(MaterialField::Tclcd);
    host.sheetWidth = data->MaterialText(MaterialField::Tclkd);
    host.kerf = data->MaterialText(MaterialField::TclJf);
    if (PlanListPage* list = main.PlanListArea()) {
        host.utilisation = list->panel()->overallUtilLabel()->text();
    }
    host.frameColorA = static_cast<WinColor>(main.Settings().FrameColorA);
    host.frameColorB = static_cast<WinColor>(main.Settings().FrameColorB);
    PlanPages* plans = main.Plans();
    // The callbacks keep the PlanPages pointer and a reference to the main window, so both must
    // outlive the window.
    host.confirm = [plans](const WorkingCopy& copy) {
        plans->showAssembled(ConfirmAdjustment(copy, plans->model()));
    };
    host.cancel = [plans] { plans->showAssembled(AssemblePlan(plans->model())); };
    host.closed = [&main] { main.TurnPg(kDataPage); };
    return host;
}

}  // namespace

void InstallAdjustWindow(fMain& main) {
    // The opener is copied into the main window, so it shares one slot through this shared
    // pointer; the QPointer empties when the window deletes itself on closing, and the next call
    // opens a new window.
    auto open = std::make_shared<QPointer<frmManD>>();
    main.SetAdjustWindow([&main, open] {
        if (*open) {
            (*open)->raise();
            (*open)->activateWindow();
            return;
        }
        PlanPages* plans = main.Plans();
        // With no plan pages, or a plan of no pages, nothing opens.
        if (!plans || plans->model().PageCount < 1) return;
        auto* window = new frmManD(plans->model(), HostFor(main), &main);
        *open = window;
        // A new calculation replaces the plan under the copy: the adjustment is given up as with
        // the close box, so no page of the old plan is written into the new one.
        QObject::connect(main.Calc(), &CalcController::started, window, &QWidget::close);
        window->show();
        window->activateWindow();
    });
}

}  // namespace mako68
