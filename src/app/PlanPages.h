#pragma once
// The main window's plan commands: calculate (StartCalc), show the plan list, show the diagrams
// and the calculate-first rule of the commands that show the plan. It drives the plan list page,
// the diagram page and the calculation controller, and reaches the rest of the window through
// a few hooks, so the whole road from the calculate command to the diagrams runs without one.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/CalcController.h"
#include "app/panes/PlanCommands.h"
#include "presentation/DiagramPage.h"
#include "presentation/PlanListPanel.h"

namespace mako68 {

struct PlanPagesHooks {
    // Reads and repairs the current task (the loader with its write-back); nullopt on failure.
    std::function<std::optional<LoadedTask>()> loadTask;
    // The calculation parameters of the side pane.
    std::function<CalcParams()> params;
    // TurnPg: 0 data page, 1 plan list, 2 diagrams.
    std::function<void(int)> turnPage;
    // The first panel of the status bar.
    std::function<void(const QString&)> status;
    // Shows or hides the progress panel (Pmsg, ImgZZCL, QuitCal, PicRunTime, SubProBar).
    std::function<void(bool)> progressPanel;
    // Opens the adjustment window on the current plan.
    std::function<void()> adjustWindow;
};

inline const QString kPlanListStatus =
    QStringLiteral("希望进行下料方案图表的浏览和打印请按屏幕上方的“方案图表”按钮。");
inline const QString kCalculatingStatus = QStringLiteral("正在处理 ......");
inline const QString kNoPartsStatus =
    QStringLiteral("没有可以计算的零件：请在零件表中输入零件的长度、宽度和数量。");
inline const QString kAbortedStatus = QStringLiteral("下料方案的计算已中止，没有得到新的方案。");

class PlanPages : public QObject, public PlanCommands {
    Q_OBJECT
public:
    // The model, pages and controller must outlive this object.
    PlanPages(PlanModel& model, PlanListPanel& planList, DiagramPage& diagrams,
              CalcController& calc, PlanPagesHooks hooks, QObject* parent = nullptr);

    // StartCalc: loads the task, turns to the plan list, and calculates when the plan is not
    // current. True when a calculation was started.
    bool startCalc();
    // QuitCal: aborts the calculation and turns to the data page.
    void quitCalc();

    // The main window's commands. Those that show the plan calculate first when PlanValid is 0.
    void Calculate() override { startCalc(); }
    void ShowPlanList() override;
    void ShowDiagrams() override;
    void AdjustPlan() override;
    // The task or a calculation parameter changed: the plan is no longer current.
    void InvalidatePlan() override;
    void WhenPlanCurrent(std::function<void()> then) override { calculateFirst(std::move(then)); }

    // The plan, for the windows that rework it; they call showAssembled after changing it.
    PlanModel& model() { return model_; }
    // Shows a freshly assembled plan: the plan list with its figures, the diagram page's captions
    // and page count.
    void showAssembled(const PlanList& list);

    // The layout size of the main window in twips, for the plan list panel.
    void setFormTwips(int width, int height);

private:
    // `then` runs once the plan is current (at once, or when the calculation completes; never
    // after an abort).
    void calculateFirst(std::function<void()> then);
    void completed(const PlanList& list);
    void aborted();

    PlanModel& model_;
    PlanListPanel& planList_;
    DiagramPage& diagrams_;
    CalcController& calc_;
    PlanPagesHooks hooks_;
    std::function<void()> pending_;
    int formW_ = 12000;
    int formH_ = 9000;
};

}  // namespace mako68
