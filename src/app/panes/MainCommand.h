#pragma once
// The commands of the main window and which control starts which. Toolbar buttons and menu
// entries are named by their keys (BarFACL, SbNew, ...), pictures and labels by their control
// names (ImgT1, LabFaQd, ...); several controls run one command.

#include <QString>

namespace mako68 {

enum class MainCommand {
    None,  // a control without a command (the label LabSjK, the menu entry SbWeb)
    Calculate,
    ShowDiagrams,
    ShowPlanList,
    AdjustPlan,
    OpenAdjustWindow,  // from the diagram page: the plan shown there is current
    PlanListFromDiagram,
    EditData,
    NewTask,
    CopyTask,
    DeleteTask,
    ImportParts,  // "导入零件表"
    ExportPlan,   // "导出方案"
    ProductDatabase,
    Settings,
    PrinterSetup,
    Help,
    Tips,
    About,
    WebPage,
    BarCutting,
    ToggleHelpMenu,
    ToggleImprove,  // the setting "优化改进"
    Exit,
};

// The command a toolbar key, menu key or control name starts; None for anything else.
MainCommand CommandOf(const QString& keyOrControl);

// How the status bar names a command whose window is not part of the program yet.
QString CommandTitle(MainCommand command);

// The status text of a command whose window is not part of the program yet.
QString NotAvailableText(MainCommand command);

}  // namespace mako68
