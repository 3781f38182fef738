/*
 * Carries the main window's plan commands between the plan list panel, the diagram page and the
 * calculation controller. A command that needs a current plan goes through calculateFirst, which
 * either runs it at once or parks it in pending_ and starts a calculation with startCalc. The
 * controller's completed signal shows the result and then runs the parked command; aborted drops
 * it. Page turns, status text and the progress panel go through the hooks, with page 0 the data
 * page and 1 the plan list.
 */
#include "app/PlanPages.h"

#include <QLabel>

namespace mako68 {

PlanPages::PlanPages(PlanModel& model, PlanListPanel& planList, DiagramPage& diagrams,
                     CalcController& calc, PlanPagesHooks hooks, QObject* parent)
    : QObject(parent),
      model_(model),
      planList_(planList),
      diagrams_(diagrams),
      calc_(calc),
      hooks_(std::move(hooks)) {
    // The diagram page draws from the same model the plan list shows.
    diagrams_.setPlan(&model_);
    connect(&calc_, &CalcController::completed, this, &PlanPages::completed);
    connect(&calc_, &CalcController::aborted, this, &PlanPages::aborted);
    connect(&planList_, &PlanListPanel::goEditClicked, this, [this] { hooks_.turnPage(0); });
    connect(&planList_, &PlanListPanel::goDiagramsClicked, this, &PlanPages::ShowDiagrams);
    connect(&diagrams_, &DiagramPage::planListRequested, this, [this] { hooks_.turnPage(1); });
    connect(&diagrams_, &DiagramPage::editDataRequested, this, [this] { hooks_.turnPage(0); });
    connect(&diagrams_, &DiagramPage::adjustPlanRequested, this, [this] {
        if (hooks_.adjustWindow) hooks_.adjustWindow();
    });
    connect(&diagrams_, &DiagramPage::statusTextRequested, this,
            [this](const QString& text) { hooks_.status(text); });
}

void PlanPages::setFormTwips(int width, int height) {
    // Kept for showAssembled, which lays out the plan list at this size; until this is called,
    // 12000 by 9000 is used.
    formW_ = width;
    formH_ = height;
}

bool PlanPages::startCalc() {
    // A start while a calculation runs is refused and returns false.
    if (calc_.running()) return false;
    const std::optional<LoadedTask> task = hooks_.loadTask();
    if (!task || task->kinds.empty()) {
        // Nothing to plan: say why nothing happens.
        if (task) hooks_.status(kNoPartsStatus);
        return false;
    }
    hooks_.turnPage(1);
    if (model_.PlanValid == -1) return false;

    const CalcParams params = hooks_.params();
    // The list is cleared for the number of part kinds and the page limit of the chosen level
    // before the panel is hidden behind the progress panel.
    planList_.clearPlanList(static_cast<int>(task->kinds.size()), MaxPagesOf(params.level));
    planList_.hide();
    hooks_.progressPanel(true);
    hooks_.status(kCalculatingStatus);
    return calc_.start(*task, params);
}

void PlanPages::showAssembled(const PlanList& list) {
    planList_.showPlanList(list);
    planList_.layOut(formW_, formH_);
    planList_.show();
    diagrams_.setOverallUtilCaption(planList_.overallUtilLabel()->text());
    diagrams_.setOverallFigures(list);
    diagrams_.resetPageCaptions();
    diagrams_.setPageCountCaption(model_.PageCount);
}

void PlanPages::completed(const PlanList& list) {
    showAssembled(list);
    hooks_.progressPanel(false);
    hooks_.turnPage(1);
    hooks_.status(list.improvementText.empty() ? kPlanListStatus
                                               : QString::fromStdString(list.improvementText));
    // std::exchange empties pending_ before the command runs, so it runs only once, and a command
    // that parks a new one is not wiped out afterwards.
    if (std::function<void()> then = std::exchange(pending_, nullptr)) then();
}

void PlanPages::aborted() {
    // An aborted calculation never runs the parked command.
    pending_ = nullptr;
    planList_.overallUtilLabel()->hide();
    hooks_.progressPanel(false);
    // The data page's own line would read as if nothing had happened.
    hooks_.status(kAbortedStatus);
}

void PlanPages::calculateFirst(std::function<void()> then) {
    // While a calculation runs, the request is dropped rather than queued.
    if (calc_.running()) return;
    // Any PlanValid other than 0 counts as current, so the command runs at once without
    // calculating.
    if (model_.PlanValid != 0) {
        then();
        return;
    }
    pending_ = std::move(then);
    // When no calculation starts (no parts, a failed load, a refused start), the parked command is
    // cleared so a later, unrelated completion cannot run it.
    if (!startCalc()) pending_ = nullptr;
}

void PlanPages::ShowDiagrams() {
    calculateFirst([this] {
        diagrams_.resetPageCaptions();
        diagrams_.drawPage(1);
        hooks_.turnPage(2);
    });
}

void PlanPages::ShowPlanList() {
    calculateFirst([this] { hooks_.turnPage(1); });
}

void PlanPages::AdjustPlan() {
    calculateFirst([this] {
        if (hooks_.adjustWindow) hooks_.adjustWindow();
    });
}

void PlanPages::quitCalc() {
    if (!calc_.running()) return;
    hooks_.progressPanel(false);
    calc_.abort();
    hooks_.turnPage(0);
}

void PlanPages::InvalidatePlan() {
    // With PlanValid at 0, the next command that shows the plan calculates first.
    model_.PlanValid = 0;
    calc_.markStale();
}

}  // namespace mako68
