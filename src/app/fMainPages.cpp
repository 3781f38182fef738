// The pages of the main window and its commands: the data page with its side pane, the two plan
// pages, the progress panel, and which control runs which command.

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>

#include "app/AdjustWindowLink.h"
#include "app/CalcController.h"
#include "app/PlanPages.h"
#include "app/fMain.h"
#include "app/panes/MainToolbar.h"
#include "app/panes/PaneIcons.h"
#include "app/panes/ProgressPanel.h"
#include "app/panes/SidePane.h"
#include "app/storage/SettingsStore.h"
#include "core/CoverSearch.h"
#include "presentation/DiagramPage.h"
#include "presentation/PlanListPage.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"
#include "taskdata/editor/DataPage.h"

namespace mako68 {

namespace {

// Fractions and offsets of the window's layout, in logical pixels (one pixel = 15 twips).
constexpr double kDataPageShare = 0.69;
// Horizontal space between the data page's right edge and the side pane.
constexpr int kSidePaneGap = 2;
// Space left free to the right of the side pane.
constexpr int kSidePaneRightGap = 6;
// 800 * 6 / 10 = 480 pixels wide.
constexpr int kPmsgWidth = kFormWidth * 6 / 10;
// 600 * 65 / 100 = 390 pixels from the top of the page area.
constexpr int kPmsgTop = kFormHeight * 65 / 100;
// Space between the progress panel's right edge and the stop button.
constexpr int kQuitCalGap = 24;
// 600 * 32 / 100 = 192 pixels from the top.
constexpr int kImgZZCLTop = kFormHeight * 32 / 100;
constexpr int kDividerWidth = 5;
const QColor kDividerColour(0xE0, 0xE0, 0xE0);

// Page 0: the data page and its side pane side by side, a grey divider line between them.
class DataPageArea : public QWidget {
public:
    // Takes over both widgets as children so they move, show and hide with page 0.
    DataPageArea(DataPage* dataPage, SidePane* sidePane, QWidget* parent)
        : QWidget(parent), dataPage_(dataPage), sidePane_(sidePane) {
        setObjectName(QStringLiteral("Page0"));
        dataPage_->setParent(this);
        sidePane_->setParent(this);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

    // The first pixel right of the data page plus the gap, e.g. a data page 552 wide at x 0 has
    // right() 551, so the line is at 554.
    int DividerX() const { return dataPage_->geometry().right() + 1 + kSidePaneGap; }

protected:
    void resizeEvent(QResizeEvent*) override {
        // Both panes are re-laid out on every resize, e.g. width 800 gives 0.69 * 800 = 552 for
        // the data page.
        const int dataWidth = static_cast<int>(kDataPageShare * width());
        dataPage_->LayOut(QSize(dataWidth, height()));
        dataPage_->move(0, 0);
        const int left = dataWidth + kSidePaneGap;
        sidePane_->move(left, 0);
        // The side pane gets what remains, e.g. 800 - 554 - 6 = 240 pixels.
        sidePane_->LayOut(QSize(width() - left - kSidePaneRightGap, height()));
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(kDividerColour, kDividerWidth));
        painter.drawLine(DividerX(), 0, DividerX(), height());
    }

private:
    DataPage* dataPage_;
    SidePane* sidePane_;
};

}  // namespace

// Page widgets are created before the overlays, and the overlays are shown or hidden by the
// progressPanel hook and kept above the pages by RaiseOverlays.
void fMain::BuildPages() {
    // The pages start 8 pixels below the toolbar.
    pic00_->setContentsMargins(0, 8, 0, 0);
    // The data page and side pane are created without a parent; DataPageArea reparents them.
    pedDg_ = new DataPage(workDb_, prompts_);
    pedDg_->SetCalculatePicture(PanePicture(QStringLiteral("calc"), 48));
    phelpS_ = new SidePane;
    SetPage(kDataPage, new DataPageArea(pedDg_, phelpS_, pic00_));
    planListPage_ = new PlanListPage(pic00_);
    SetPage(kPlanListPage, planListPage_);
    diagramPage_ = new DiagramPage(pic00_);
    SetPage(kDiagramPage, diagramPage_);

    pmsg_ = new ProgressPanel(pic00_);
    pmsg_->LayOut(kPmsgWidth);
    // Centred horizontally: (800 - 480) / 2 = 160, at y 390.
    pmsg_->move((kFormWidth - kPmsgWidth) / 2, kPmsgTop);

    quitCal_ = new QToolButton(pic00_);
    quitCal_->setObjectName(QStringLiteral("QuitCal"));
    quitCal_->setToolTip(QStringLiteral("中止计算过程"));
    quitCal_->setIcon(PaneIcon(QStringLiteral("stop")));
    quitCal_->setIconSize(QSize(40, 40));
    quitCal_->setAutoRaise(true);
    quitCal_->setFixedSize(48, 48);
    // Placed right of the progress panel: if the panel is 480 wide at x 160, x = 160 + 480 + 24 =
    // 664.
    quitCal_->move(pmsg_->geometry().right() + 1 + kQuitCalGap, kPmsgTop);
    // Hidden until a calculation shows the overlays.
    quitCal_->hide();

    imgZZCL_ = new QLabel(pic00_);
    imgZZCL_->setObjectName(QStringLiteral("ImgZZCL"));
    imgZZCL_->setPixmap(PanePicture(QStringLiteral("busy"), 72));
    imgZZCL_->setFixedSize(76, 76);
    imgZZCL_->setAlignment(Qt::AlignCenter);
    // Centred horizontally: (800 - 76) / 2 = 362, at y 192.
    imgZZCL_->move((kFormWidth - imgZZCL_->width()) / 2, kImgZZCLTop);
    imgZZCL_->hide();

    // The running calculation's panel and stop button are framed on the plan list page.
    planListPage_->addFramedChild(pmsg_);
    planListPage_->addFramedChild(quitCal_);
    // Must come after the overlays exist, because the hooks and connections made there use pmsg_
    // and quitCal_.
    BuildPlanPages();
}

void fMain::BuildPlanPages() {
    // plan_ must exist before calc_, which is given a reference to it; the member order keeps it
    // alive until calc_ is gone.
    plan_ = std::make_unique<PlanModel>();
    calc_ = std::make_unique<CalcController>(*plan_);
    PlanPagesHooks hooks;
    // A task that fails to load gives nullopt; the error itself is dropped here.
    hooks.loadTask = [this]() -> std::optional<LoadedTask> {
        Result<LoadedTask> loaded = pedDg_->LoadTask();
        if (!loaded.ok()) return std::nullopt;
        return std::move(loaded).value();
    };
    // Read at calculation time, so side-pane and setting changes made since the last run are used;
    // the thread count is at least 1, and the improve effort is 0 when the setting is off.
    hooks.params = [this] {
        const CalcParameters p = phelpS_->Parameters();
        return CalcParams{p.level,
                          p.deepSearch,
                          p.scalingEnabled,
                          p.scalingValue,
                          std::max(QThread::idealThreadCount(), 1),
                          settings_.improve ? kDefaultImproveEffort : 0};
    };
    hooks.turnPage = [this](int page) { TurnPg(page); };
    hooks.status = [this](const QString& text) { ShowStatus(text); };
    // The panel is reset only when shown, and all three overlays share the same visibility.
    hooks.progressPanel = [this](bool shown) {
        if (shown) pmsg_->Reset();
        for (QWidget* overlay : Overlays()) overlay->setVisible(shown);
    };
    // Falls back to the "not available" text while no adjust window has been set.
    hooks.adjustWindow = [this] {
        if (adjustWindow_) return adjustWindow_();
        ShowStatus(NotAvailableText(MainCommand::AdjustPlan));
    };
    // PlanPages holds references to the plan, the plan list panel, the diagram page and the
    // calculation, and its hooks capture this window.
    planPages_ = std::make_unique<PlanPages>(*plan_, *planListPage_->panel(), *diagramPage_, *calc_,
                                             std::move(hooks));
    planPages_->setFormTwips(kFormWidth * kTwipsPerPixel, kFormHeight * kTwipsPerPixel);
    // The diagram page reads the material texts from the data page each time it asks.
    diagramPage_->setMaterialSource([this] {
        return MaterialTexts{
            pedDg_->MaterialText(MaterialField::TclMc), pedDg_->MaterialText(MaterialField::Tclcd),
            pedDg_->MaterialText(MaterialField::Tclkd), pedDg_->MaterialText(MaterialField::TclJf)};
    });
    // The calculation's progress and sign-of-life values go straight to the progress panel's two
    // displays.
    connect(calc_.get(), &CalcController::progressShown, pmsg_->PicRunTime(),
            &RunTimePicture::SetPercent);
    connect(calc_.get(), &CalcController::signOfLifeChanged, pmsg_->SubProBar(),
            &QProgressBar::setValue);
    // The stop button ends the running calculation through PlanPages.
    connect(quitCal_, &QToolButton::clicked, planPages_.get(), &PlanPages::quitCalc);
    SetPlanCommands(planPages_.get());
    InstallAdjustWindow(*this);
    BuildPrinting();
}

// The order here is the order in which they are raised and shown.
std::array<QWidget*, 3> fMain::Overlays() const {
    return {pmsg_, quitCal_, imgZZCL_};
}

void fMain::RaiseOverlays() {
    for (QWidget* overlay : Overlays()) overlay->raise();
}

QWidget* fMain::PedGf() const {
    return planListPage_->panel();
}

// Toolbar keys and side-pane controls arrive by name and go through RunControl, which maps them
// with CommandOf.
void fMain::ConnectPages() {
    connect(toolbar_, &MainToolbar::KeyTriggered, this, &fMain::RunControl);
    connect(phelpS_, &SidePane::ControlClicked, this, &fMain::RunControl);
    connect(phelpS_, &SidePane::ParametersChanged, this, &fMain::MarkPlanStale);
    connect(phelpS_, &SidePane::StatusText, this, &fMain::ShowStatus);
    connect(pedDg_, &DataPage::CalculateClicked, this,
            [this] { RunCommand(MainCommand::Calculate); });
    connect(pedDg_, &DataPage::StatusText, this, &fMain::ShowStatus);
    connect(pedDg_, &DataPage::PlanStale, this, &fMain::MarkPlanStale);
    connect(pedDg_, &DataPage::CurrentTaskChanged, this, &fMain::FollowTask);
    connect(pedDg_, &DataPage::DataPageWanted, this, [this] { TurnPg(kDataPage); });
    connect(pedDg_, &DataPage::MouseOverPage, this, [this] { ShowStatus(StandardStatusText()); });
    // The diagram page's settings request runs the same command as the control named ConfigP.
    connect(diagramPage_, &DiagramPage::settingsRequested, this,
            [this] { RunControl(QStringLiteral("ConfigP")); });
}

// Reads the frame colours from settings_, so it must run after OpenDataSources has filled them.
void fMain::LayOutPages() {
    const auto frameA = static_cast<WinColor>(settings_.FrameColorA);
    const auto frameB = static_cast<WinColor>(settings_.FrameColorB);
    pedDg_->setFrameColors(frameA, frameB);
    phelpS_->setFrameColors(frameA, frameB);
    phelpS_->SetHelpPage(paths_.helpEditPath);
    planListPage_->applyFrameColors(frameA, frameB);
    diagramPage_->applyFrameColors(frameA, frameB);
    diagramPage_->layOut(kFormWidth, kPageAreaHeight);
    pedDg_->Start();
    // Raised again after the pages are laid out, so the overlays stay above them.
    RaiseOverlays();
}

void fMain::ResetSidePane() {
    phelpS_->ShowMenuState();
}

void fMain::PaintPageColours() {
    // The data page gives its box panel colour; any other value, including -1 for no page, gives
    // the frame panel colour.
    const WinColor panel =
        currentPage_ == kDataPage ? pedDg_->boxPanelColor() : pedDg_->framePanelColor();
    QPalette palette = pmsg_->palette();
    palette.setColor(QPalette::Window, ToQColor(panel));
    pmsg_->setPalette(palette);
}

void fMain::FollowTask(const QString& tabName) {
    // The catalogue control keeps the current task current for every reader of it.
    if (dbCL_.IsOpen()) {
        (void)dbCL_.Reopen();
        dbCL_.SetCurrentRow(dbCL_.FindFirst(taskdb::kTabName, tabName));
    }
    // An empty task name leaves the parts table on the task it had.
    if (!tabName.isEmpty()) (void)OpenPartsTable(dbLj_, workDb_, tabName);
}

void fMain::ToggleImprove() {
    // The value kept in memory flips even if PutImprove fails to store it.
    settings_.improve = !settings_.improve;
    (void)PutImprove(workDb_, settings_.improve);
    toolbar_->SetChecked(QStringLiteral("SbYHGJ"), settings_.improve);
    // Does nothing until plan commands are installed.
    MarkPlanStale();
    ShowStatus(settings_.improve
                   ? QStringLiteral("优化改进已打开：每次方案处理后再寻找用料更少的方案。")
                   : QStringLiteral("优化改进已关闭。"));
}

void fMain::MarkPlanStale() {
    if (planCommands_) planCommands_->InvalidatePlan();
}

void fMain::SetCommand(MainCommand command, std::function<void()> handler) {
    commands_[command] = std::move(handler);
}

void fMain::RunControl(const QString& keyOrControl) {
    RunCommand(CommandOf(keyOrControl));
}

void fMain::RunCommand(MainCommand command) {
    // A registered handler takes precedence over the built-in cases below; a registered but empty
    // function falls through to them.
    if (const auto handler = commands_.find(command);
        handler != commands_.end() && handler->second) {
        handler->second();
        return;
    }
    switch (command) {
        case MainCommand::None:
            return;
        case MainCommand::EditData:
            TurnPg(kDataPage);
            return;
        case MainCommand::PlanListFromDiagram:
            TurnPg(kPlanListPage);
            return;
        case MainCommand::NewTask:
            pedDg_->NewTab();
            return;
        case MainCommand::CopyTask:
            pedDg_->CopyTab();
            return;
        case MainCommand::DeleteTask:
            pedDg_->DelTab();
            return;
        case MainCommand::ImportParts:
            TurnPg(kDataPage);
            pedDg_->ImportParts();
            return;
        case MainCommand::ExportPlan:
            // The export runs only once the plan has been made current by the plan commands.
            if (planCommands_) return planCommands_->WhenPlanCurrent([this] { ExportPlan(); });
            break;
        case MainCommand::ToggleImprove:
            ToggleImprove();
            return;
        case MainCommand::ToggleHelpMenu:
            phelpS_->ToggleHelp();
            return;
        case MainCommand::Exit:
            close();
            return;
        case MainCommand::Calculate:
            if (planCommands_) return planCommands_->Calculate();
            break;
        case MainCommand::ShowPlanList:
            if (planCommands_) return planCommands_->ShowPlanList();
            break;
        case MainCommand::ShowDiagrams:
            if (planCommands_) return planCommands_->ShowDiagrams();
            break;
        case MainCommand::AdjustPlan:
            if (planCommands_) return planCommands_->AdjustPlan();
            break;
        default:
            break;
    }
    // Reached by commands with no case here, and by plan commands while no PlanCommands is
    // installed.
    ShowStatus(NotAvailableText(command));
}

}  // namespace mako68
