/*
 * Turns toolbar keys, menu keys and control names into commands through one fixed lookup table,
 * and names some commands for the status bar. CommandOf works on any clicked key or name.
 * CommandTitle returns a title for a listed subset of commands and an empty string for every other
 * command. NotAvailableText wraps that title in a status sentence.
 */
#include "app/panes/MainCommand.h"

#include <QHash>

namespace mako68 {

MainCommand CommandOf(const QString& keyOrControl) {
    using C = MainCommand;
    // A function-local static, built once on the first call. Several keys share one command:
    // BarFACL, ComCalcuB, ImgT1 and Label1 all give Calculate. Matching is exact and
    // case-sensitive, so LabCpSjK matches and LabCpSjk does not. Clicks on pictures arrive by
    // command name, not object name: ImgT2(0) and ImgT2(1) both report ImgT2, which is the entry
    // found here.
    static const QHash<QString, MainCommand> kCommands{
        {QStringLiteral("BarFACL"), C::Calculate},
        {QStringLiteral("ComCalcuB"), C::Calculate},
        {QStringLiteral("ImgT1"), C::Calculate},
        {QStringLiteral("Label1"), C::Calculate},
        {QStringLiteral("BarFATB"), C::ShowDiagrams},
        {QStringLiteral("ComGoPicP"), C::ShowDiagrams},
        {QStringLiteral("ImgFaQdV"), C::ShowPlanList},
        {QStringLiteral("LabFaQd"), C::ShowPlanList},
        {QStringLiteral("BarFATZ"), C::AdjustPlan},
        {QStringLiteral("ImgFaTz"), C::AdjustPlan},
        {QStringLiteral("LabFaTz"), C::AdjustPlan},
        {QStringLiteral("ComGoFaTz"), C::OpenAdjustWindow},
        {QStringLiteral("PT"), C::PlanListFromDiagram},
        {QStringLiteral("BarBJLD"), C::EditData},
        {QStringLiteral("SbEdit"), C::EditData},
        {QStringLiteral("ComEditWin"), C::EditData},
        {QStringLiteral("ComGoEdit"), C::EditData},
        {QStringLiteral("SbNew"), C::NewTask},
        {QStringLiteral("SbCopy"), C::CopyTask},
        {QStringLiteral("SbDel"), C::DeleteTask},
        {QStringLiteral("SbImport"), C::ImportParts},
        {QStringLiteral("SbExport"), C::ExportPlan},
        {QStringLiteral("BarCPSJ"), C::ProductDatabase},
        {QStringLiteral("ImgCpSjk"), C::ProductDatabase},
        {QStringLiteral("LabCpSjK"), C::ProductDatabase},
        {QStringLiteral("BarCONFIG"), C::Settings},
        {QStringLiteral("SbPformat"), C::Settings},
        {QStringLiteral("SbCLFS"), C::Settings},
        {QStringLiteral("ImgPrnFor"), C::Settings},
        {QStringLiteral("LabDyCsSz"), C::Settings},
        {QStringLiteral("ConfigP"), C::Settings},
        {QStringLiteral("SbPrinter"), C::PrinterSetup},
        {QStringLiteral("BarHELP"), C::Help},
        {QStringLiteral("SbHelp"), C::Help},
        {QStringLiteral("ImgSySmW"), C::Help},
        {QStringLiteral("LabSySm"), C::Help},
        {QStringLiteral("SbJYSM"), C::Tips},
        {QStringLiteral("SbAbout"), C::About},
        {QStringLiteral("ImgCxGx"), C::WebPage},
        {QStringLiteral("BarLINO"), C::BarCutting},
        {QStringLiteral("Label3"), C::ToggleHelpMenu},
        {QStringLiteral("SbYHGJ"), C::ToggleImprove},
        {QStringLiteral("ImgT2"), C::ToggleHelpMenu},
        {QStringLiteral("ImgT3"), C::Exit},
        {QStringLiteral("Label4"), C::Exit},
    };
    // Any string not in the table gives None, for example SbWeb or LabSjK.
    return kCommands.value(keyOrControl, C::None);
}

QString CommandTitle(MainCommand command) {
    // AdjustPlan and OpenAdjustWindow share one title. Every command without a case, such as None,
    // EditData, NewTask or Exit, falls to default and gets an empty string.
    switch (command) {
        case MainCommand::Calculate:
            return QStringLiteral("方案处理");
        case MainCommand::ShowDiagrams:
            return QStringLiteral("方案图表");
        case MainCommand::ShowPlanList:
            return QStringLiteral("方案清单");
        case MainCommand::AdjustPlan:
        case MainCommand::OpenAdjustWindow:
            return QStringLiteral("方案调整");
        case MainCommand::ProductDatabase:
            return QStringLiteral("产品数据库");
        case MainCommand::Settings:
            return QStringLiteral("参数设置");
        case MainCommand::PrinterSetup:
            return QStringLiteral("打印机设置");
        case MainCommand::Help:
            return QStringLiteral("使用说明书");
        case MainCommand::Tips:
            return QStringLiteral("简要说明");
        case MainCommand::About:
            return QStringLiteral("关于本软件");
        case MainCommand::WebPage:
            return QStringLiteral("网站联系");
        case MainCommand::BarCutting:
            return QStringLiteral("条材套料");
        default:
            return {};
    }
}

QString NotAvailableText(MainCommand command) {
    // The title goes inside quotation marks. For a command without a title, the sentence carries
    // an empty pair of quotes.
    return QStringLiteral(" “") + CommandTitle(command) + QStringLiteral("”功能暂未提供。");
}

}  // namespace mako68
