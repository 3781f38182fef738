// The main window's print commands: the documents read the current plan, the task as the data
// page shows it and the settings record at the moment a command runs.

#include <QLabel>

#include "app/fMain.h"
#include "presentation/DiagramPage.h"
#include "presentation/PlanListPage.h"
#include "presentation/PlanListPanel.h"
#include "printing/widgets/PanelPrintCommands.h"
#include "printing/widgets/PrintButtons.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/PartsLoading.h"

namespace mako68 {

void fMain::BuildPrinting() {
    PrintSources sources;
    sources.inputs = [this] {
        PrintInputs inputs;
        inputs.plan = plan_.get();
        const SysIni& s = settings_;
        inputs.context.settings =
            PrintSettings{s.TitleFont, s.BodyFont,     s.HeadFont, s.DigitFont,
                          s.AbsCoords, s.TableBorders, s.LineWidth};
        const auto text = [this](MaterialField field) { return pedDg_->MaterialText(field); };
        inputs.context.task = TaskTexts{pedDg_->DisplayName(),
                                        text(MaterialField::TclMc),
                                        text(MaterialField::Tclcd),
                                        text(MaterialField::Tclkd),
                                        text(MaterialField::TclHd),
                                        text(MaterialField::TclJf),
                                        planListPage_->panel()->overallUtilLabel()->text()};
        inputs.context.orgName = orgName_;
        inputs.context.cutSequences = diagramPage_->printCuts();
        inputs.context.usableOffcut = diagramPage_->usableOffcut();
        // The parts list shows the task's rows as they are now, read without writing back.
        const TaskSheetRow sheet = SheetRowFromTexts(
            text(MaterialField::TclMc), text(MaterialField::Tclcd), text(MaterialField::Tclkd),
            text(MaterialField::TclHd), text(MaterialField::TclJf));
        if (const Result<StoredTask> stored =
                ReadStoredTask(workDb_, pedDg_->CurrentTabName(), sheet)) {
            inputs.parts = LoadTaskParts(stored->task).kinds;
        }
        return inputs;
    };
    sources.currentPage = [this] { return diagramPage_->currentPage(); };
    sources.showPrinting = [this] { diagramPage_->showPrintingPicture(); };
    sources.status = [this](const QString& text) { ShowStatus(text); };
    printCommands_ = std::make_unique<PanelPrintCommands>(this, prompts_, std::move(sources));
    AddPrintButtons(*diagramPage_, *printCommands_);
}

}  // namespace mako68
