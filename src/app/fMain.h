#pragma once
// The main window: toolbar `Tbar` on top, the page area `Pic00` in the middle, the one-panel
// status bar `Smsg` at the bottom, and the three data sources on the working copy of the task
// database. Pic00 holds the data page with its side pane, the plan list page `PedGf` and the
// diagram page `PedPrn` (empty panels until the calculation side fills them, or replaces them
// with SetPage), and over them the progress panel `Pmsg`, `QuitCal` and `ImgZZCL`.
//
// Commands: every toolbar key, menu entry, picture and label runs one MainCommand. The commands
// that compute or show a plan go to the installed PlanCommands; commands of other windows go to
// the handler set with SetCommand; until then they tell the user they are not available yet.
//
// Life cycle: construct, Load() once (the load sequence), show; every way of closing the window
// runs QuitPro(), which writes the session back to system.lib and emits Ended().

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/panes/MainCommand.h"
#include "app/panes/PlanCommands.h"
#include "app/storage/ProgramPaths.h"
#include "app/storage/SettingsStore.h"
#include "optimizer/PlanModel.h"
#include "platform/DataControl.h"
#include "platform/Database.h"
#include "platform/widgets/Prompts.h"

class QLabel;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace mako68 {

class CalcController;
class DataPage;
class DiagramPage;
class MainToolbar;
class PanelPrintCommands;
class PlanListPage;
class PlanPages;
class ProgressPanel;
class SidePane;

// Design size of the main window in logical pixels (12000 x 9000 twips at 15 twips a pixel).
inline constexpr int kFormWidth = 800;
inline constexpr int kFormHeight = 600;
// Height of the page area (7710 twips).
inline constexpr int kPageAreaHeight = 514;

enum Page { kDataPage = 0, kPlanListPage = 1, kDiagramPage = 2 };

class fMain : public QMainWindow {
    Q_OBJECT

public:
    fMain(ProgramPaths paths, Prompts& prompts, QWidget* parent = nullptr);
    ~fMain() override;

    // The load sequence: size, settings, caption, status text, data sources, the default task,
    // the pages. Every step skips its own failure: without a working copy the window opens with
    // empty data sources.
    void Load();

    // Ends the run: lets go of the working copy, writes it back over system.lib and emits Ended().
    // Runs once; closing the window calls it.
    void QuitPro();
    bool HasQuit() const { return quit_; }

    // Shows page 0 (data), 1 (plan list) or 2 (diagrams); any other value shows no page.
    virtual void TurnPg(int page);
    // Registers the widget of a page in Pic00 (replacing an earlier one).
    void SetPage(int page, QWidget* widget);
    int CurrentPage() const { return currentPage_; }

    // Text of panel 1 of the status bar.
    void ShowStatus(const QString& text);
    QString StatusText() const;
    static QString StandardStatusText();
    static QString ApplicationTitle();

    const ProgramPaths& Paths() const { return paths_; }
    Prompts& prompts() { return prompts_; }
    Database& WorkDb() { return workDb_; }
    DataControl& DbIni() { return dbIni_; }
    DataControl& DbCL() { return dbCL_; }
    DataControl& DbLj() { return dbLj_; }
    SysIni& Settings() { return settings_; }
    const SysIni& Settings() const { return settings_; }
    const QString& OrgName() const { return orgName_; }

    QToolBar* Tbar() const { return tbar_; }
    QStatusBar* Smsg() const { return smsg_; }
    QStackedWidget* Pic00() const { return pic00_; }

    // The pages and panels of Pic00.
    DataPage* PedDg() const { return pedDg_; }
    SidePane* PhelpS() const { return phelpS_; }
    QWidget* PedGf() const;
    DiagramPage* PedPrn() const { return diagramPage_; }
    PlanListPage* PlanListArea() const { return planListPage_; }
    ProgressPanel* Pmsg() const { return pmsg_; }
    QToolButton* QuitCal() const { return quitCal_; }
    QLabel* ImgZZCL() const { return imgZZCL_; }

    // Runs a command as its controls do.
    void RunCommand(MainCommand command);
    // The calculation side; null until installed. Not owned.
    void SetPlanCommands(PlanCommands* commands) { planCommands_ = commands; }
    PlanCommands* planCommands() const { return planCommands_; }
    // A command of another window (product database, settings, help, bar cutting, ...).
    void SetCommand(MainCommand command, std::function<void()> handler);
    // The plan no longer matches the task or the parameters.
    void MarkPlanStale();
    // The setting "优化改进": stored in the settings record; the plan becomes stale.
    void ToggleImprove();
    // Opens the adjustment window (after the plan has been made current where needed).
    void SetAdjustWindow(std::function<void()> open) { adjustWindow_ = std::move(open); }

    // The current plan, its calculation and commands.
    const PlanModel& Plan() const { return *plan_; }
    CalcController* Calc() const { return calc_.get(); }
    PlanPages* Plans() const { return planPages_.get(); }

signals:
    // Before the data sources let go of the working copy: other windows close theirs.
    void Quitting();
    // After the session has been written back: the program ends.
    void Ended();

protected:
    // Load steps that belong to the pages (layout, help pane, parts grid, diagram box); they run
    // after the data sources are open and before TurnPg(0).
    virtual void LayOutPages();
    // The side pane's initial state, set when the settings have been read.
    virtual void ResetSidePane();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OpenDataSources();
    void BuildPages();
    void BuildPlanPages();
    // The print buttons of the diagram page and what they print from.
    void BuildPrinting();
    // "导出方案": asks where, then writes the plan list and parts list CSV files.
    void ExportPlan();
    void ConnectPages();
    void FollowTask(const QString& tabName);
    void RunControl(const QString& keyOrControl);
    // What is laid over the pages while a calculation runs: Pmsg, QuitCal, ImgZZCL.
    std::array<QWidget*, 3> Overlays() const;
    // They stay above whichever page was raised last.
    void RaiseOverlays();
    // The progress panel takes the colour of the page it is shown over.
    void PaintPageColours();

    ProgramPaths paths_;
    Prompts& prompts_;
    Database workDb_;
    DataControl dbIni_;
    DataControl dbCL_;
    DataControl dbLj_;
    SysIni settings_;
    QString orgName_;

    QToolBar* tbar_ = nullptr;
    QStatusBar* smsg_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QStackedWidget* pic00_ = nullptr;
    QWidget* noPage_ = nullptr;
    std::map<int, QWidget*> pages_;
    int currentPage_ = -1;
    bool quit_ = false;

    MainToolbar* toolbar_ = nullptr;
    DataPage* pedDg_ = nullptr;
    SidePane* phelpS_ = nullptr;
    ProgressPanel* pmsg_ = nullptr;
    QToolButton* quitCal_ = nullptr;
    QLabel* imgZZCL_ = nullptr;
    PlanCommands* planCommands_ = nullptr;
    std::map<MainCommand, std::function<void()>> commands_;
    std::function<void()> adjustWindow_;

    // Declared in this order so the calculation ends before the plan it publishes into goes.
    std::unique_ptr<PlanModel> plan_;
    std::unique_ptr<CalcController> calc_;
    std::unique_ptr<PlanPages> planPages_;
    std::unique_ptr<PanelPrintCommands> printCommands_;
    PlanListPage* planListPage_ = nullptr;
    DiagramPage* diagramPage_ = nullptr;
};

}  // namespace mako68
