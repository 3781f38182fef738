/*
 * Checks the pane pieces without a main window: how CommandOf maps control names to commands, and
 * the toolbar's eight buttons with their order, captions, tooltips, icons, menus and KeyTriggered
 * signals. It also checks the side pane's captions, its help and menu toggle, its ControlClicked
 * signal, and its calculation parameters with the ParametersChanged signal. Each test builds its
 * own widget and checks it directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTextBrowser>
#include <QToolButton>

#include "app/panes/ClickablePicture.h"
#include "app/panes/MainCommand.h"
#include "app/panes/MainToolbar.h"
#include "app/panes/SidePane.h"

namespace mako68 {
namespace {

// Each command is listed with every control name that must map to it, e.g. four controls
// calculate; names must match exactly, so "barfacl", the empty name and SbWeb or LabSjK give None.
TEST(MainCommand, EveryControlRunsItsCommand) {
    using C = MainCommand;
    const struct {
        MainCommand command;
        QStringList controls;
    } table[] = {
        {C::Calculate, {"BarFACL", "ComCalcuB", "ImgT1", "Label1"}},
        {C::ShowDiagrams, {"BarFATB", "ComGoPicP"}},
        {C::ShowPlanList, {"ImgFaQdV", "LabFaQd"}},
        {C::AdjustPlan, {"BarFATZ", "ImgFaTz", "LabFaTz"}},
        {C::OpenAdjustWindow, {"ComGoFaTz"}},
        {C::PlanListFromDiagram, {"PT"}},
        {C::EditData, {"BarBJLD", "SbEdit", "ComEditWin", "ComGoEdit"}},
        {C::NewTask, {"SbNew"}},
        {C::CopyTask, {"SbCopy"}},
        {C::DeleteTask, {"SbDel"}},
        {C::ImportParts, {"SbImport"}},
        {C::ExportPlan, {"SbExport"}},
        {C::ProductDatabase, {"BarCPSJ", "ImgCpSjk", "LabCpSjK"}},
        {C::Settings, {"BarCONFIG", "SbPformat", "SbCLFS", "ImgPrnFor", "LabDyCsSz", "ConfigP"}},
        {C::PrinterSetup, {"SbPrinter"}},
        {C::Help, {"BarHELP", "SbHelp", "ImgSySmW", "LabSySm"}},
        {C::Tips, {"SbJYSM"}},
        {C::About, {"SbAbout"}},
        {C::WebPage, {"ImgCxGx"}},
        {C::BarCutting, {"BarLINO"}},
        {C::ToggleHelpMenu, {"Label3", "ImgT2"}},
        {C::Exit, {"ImgT3", "Label4"}},
        {C::None, {"SbWeb", "LabSjK", "", "barfacl"}},
    };
    for (const auto& row : table) {
        for (const QString& control : row.controls) {
            EXPECT_EQ(CommandOf(control), row.command) << control.toStdString();
        }
    }
    EXPECT_EQ(NotAvailableText(C::BarCutting), QStringLiteral(" “条材套料”功能暂未提供。"));
}

// Each of the eight toolbar buttons is listed in toolbar order with its caption, key, tooltip and
// menu entries, each entry written as caption:key.
TEST(MainToolbar, EightButtonsWithTheirKeysTooltipsAndMenus) {
    MainToolbar toolbar;
    QSignalSpy keys(&toolbar, &MainToolbar::KeyTriggered);
    const struct {
        const char* caption;
        const char* key;
        const char* tooltip;
        QStringList menu;  // caption:key
    } expected[] = {
        {"产品数据", "BarCPSJ", "产品用料数据库编辑", {}},
        {"编辑料单",
         "BarBJLD",
         "下料零件尺寸数据编辑修改",
         {"新建下料单:SbNew", "编辑下料单:SbEdit", "复制下料单:SbCopy", "删除下料单:SbDel",
          "导入零件表:SbImport", "导出方案:SbExport"}},
        {"方案处理", "BarFACL", "板材下料方案设计计算处理", {"优化改进:SbYHGJ"}},
        {"方案图表", "BarFATB", "下料方案图（分页）模拟显示", {}},
        {"方案调整", "BarFATZ", "下料方案调整", {}},
        {"参数设置",
         "BarCONFIG",
         "系统参数设置",
         {"打印机设置:SbPrinter", "图表格式设置:SbPformat", "方案处理方式设置:SbCLFS"}},
        {"使用说明",
         "BarHELP",
         "使用说明 帮助",
         {"使用说明书:SbHelp", "简要说明:SbJYSM", "网上信息:SbWeb", "关于本软件:SbAbout"}},
        {"条材套料", "BarLINO", "条材套料优化方案", {}},
    };
    QStringList order;
    // Only actions that own a widget are the tool buttons, so this collects the button names in
    // toolbar order.
    for (QAction* action : toolbar.actions()) {
        if (QWidget* widget = toolbar.widgetForAction(action)) order << widget->objectName();
    }
    QStringList expectedOrder;
    for (const auto& e : expected) expectedOrder << QString::fromUtf8(e.key);
    EXPECT_EQ(order, expectedOrder);

    for (const auto& e : expected) {
        QToolButton* button = toolbar.Button(QString::fromUtf8(e.key));
        ASSERT_NE(button, nullptr) << e.key;
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_FALSE(button->icon().isNull()) << e.key;
        keys.clear();
        // A click on a button emits KeyTriggered exactly once with its own key, even when the
        // button has a menu.
        button->click();
        ASSERT_EQ(keys.size(), 1);
        EXPECT_EQ(keys.at(0).at(0).toString(), QString::fromUtf8(e.key));

        QStringList menu;
        if (button->menu()) {
            for (QAction* action : button->menu()->actions()) {
                // Menu entries are written as caption:key so the whole menu compares against one
                // expected list, and each entry must emit its own key once.
                menu << action->text() + QLatin1Char(':') + action->objectName();
                keys.clear();
                action->trigger();
                ASSERT_EQ(keys.size(), 1);
                EXPECT_EQ(keys.at(0).at(0).toString(), action->objectName());
            }
        }
        EXPECT_EQ(menu, e.menu) << e.key;
    }
}

TEST(SidePane, CaptionsAndTooltips) {
    SidePane pane;
    const QString calc = QStringLiteral("按这里进行下料方案的计算处理");
    const QString toggle = QStringLiteral("按这里进行“帮助”与“菜单”的显示方式切换");
    const struct {
        const char* name;
        QString text;
        QString tip;
    } controls[] = {
        {"ImgT1", {}, calc},
        {"Label1", QStringLiteral("方案"), calc},
        {"ImgT2(0)", {}, toggle},
        {"ImgT2(1)", {}, toggle},
        {"Label3", QStringLiteral("帮助"), toggle},
        {"ImgT3", {}, QStringLiteral("退出程序")},
        {"Label4", QStringLiteral("退出"), QStringLiteral("退出程序")},
        {"ChkC(1)", QStringLiteral("深度搜索(很费时间)"), {}},
        {"ChkC(0)", QStringLiteral("调控程度"), {}},
        {"LabCpSjK", QStringLiteral("产品数据库"), {}},
        {"LabDyCsSz", QStringLiteral("打印参数设置"), {}},
        {"LabFaQd", QStringLiteral("方案清单"), {}},
        {"LabFaTz", QStringLiteral("方案调整"), {}},
        {"LabSySm", QStringLiteral("使用说明"), {}},
        {"ImgCxGx", {}, QStringLiteral("程序网上更新")},
        {"LabSjK", QStringLiteral("网站联系"), {}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // Controls are found by object name; for labels and check boxes the caption is checked as
        // well, and for every control the tooltip.
        auto* w = pane.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip(), c.tip);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(box->text(), c.text);
        }
    }
    QStringList scale;
    // The unnamed direct QLabel children of Picture2 are the scale captions beside the sliders,
    // collected in child order.
    for (const QLabel* label : pane.findChild<QWidget*>(QStringLiteral("Picture2"))
                                   ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName().isEmpty()) scale << label->text();
    }
    EXPECT_EQ(scale, (QStringList{QStringLiteral("低"), QStringLiteral("<-- 计算精度 -->"),
                                  QStringLiteral("高"), QStringLiteral("快"),
                                  QStringLiteral("<-- 计算速度 -->"), QStringLiteral("慢")}));
    // SLid ranges from 0 to 10 and HBfB from 0 to 50.
    EXPECT_EQ(pane.SLid()->minimum(), 0);
    EXPECT_EQ(pane.SLid()->maximum(), 10);
    EXPECT_EQ(pane.HBfB()->minimum(), 0);
    EXPECT_EQ(pane.HBfB()->maximum(), 50);
}

TEST(SidePane, HelpAndMenuToggleAndTheParametersMarkThePlanStale) {
    SidePane pane;
    // The pane is laid out and shown so that the isVisible checks below reflect the layout.
    pane.LayOut(QSize(240, 514));
    pane.show();
    QSignalSpy stale(&pane, &SidePane::ParametersChanged);
    QSignalSpy clicked(&pane, &SidePane::ControlClicked);
    auto* helpPicture = pane.findChild<QWidget*>(QStringLiteral("ImgT2(0)"));
    auto* menuPicture = pane.findChild<QWidget*>(QStringLiteral("ImgT2(1)"));
    EXPECT_FALSE(pane.HelpShown());
    EXPECT_EQ(pane.Label3()->text(), QStringLiteral("帮助"));
    EXPECT_TRUE(helpPicture->isVisible());
    EXPECT_FALSE(menuPicture->isVisible());
    // Toggling shows the help text, changes Label3's caption and swaps the two ImgT2 pictures; a
    // second toggle undoes all of it.
    pane.ToggleHelp();
    EXPECT_TRUE(pane.GfHelp()->isVisible());
    EXPECT_EQ(pane.Label3()->text(), QStringLiteral("菜单"));
    EXPECT_FALSE(helpPicture->isVisible());
    EXPECT_TRUE(menuPicture->isVisible());
    pane.ToggleHelp();
    EXPECT_FALSE(pane.HelpShown());
    EXPECT_EQ(pane.Label3()->text(), QStringLiteral("帮助"));

    for (const char* name : {"ImgT1", "Label3", "ImgCpSjk", "LabFaQd", "ImgCxGx"}) {
        auto* picture = pane.findChild<ClickablePicture*>(QString::fromUtf8(name));
        ASSERT_NE(picture, nullptr) << name;
        // Clicked is emitted directly, and ControlClicked must carry the picture's object name;
        // LabSjK is a plain label, not a clickable picture.
        emit picture->Clicked(picture->CommandName());
        EXPECT_EQ(clicked.last().at(0).toString(), QString::fromUtf8(name));
    }
    EXPECT_EQ(pane.findChild<ClickablePicture*>(QStringLiteral("LabSjK")), nullptr);

    // The defaults are 5, false, false and 10, with HBfB hidden.
    EXPECT_EQ(pane.Parameters(), (CalcParameters{5, false, false, 10}));
    EXPECT_FALSE(pane.HBfB()->isVisible());
    // HBfB is visible only while ChkC(0) is checked.
    pane.ChkC(0)->click();
    EXPECT_TRUE(pane.HBfB()->isVisible());
    pane.ChkC(1)->click();
    pane.SLid()->setValue(0);
    pane.HBfB()->setValue(30);
    // Two check-box clicks, the slider and HBfB give four changes and four stale signals.
    EXPECT_EQ(stale.size(), 4);
    EXPECT_EQ(pane.Parameters(), (CalcParameters{0, true, true, 30}));
    pane.ChkC(0)->click();
    EXPECT_FALSE(pane.HBfB()->isVisible());

    stale.clear();
    // Setting the same parameters emits nothing; setting new ones emits exactly one signal, though
    // both the slider and HBfB change.
    pane.SetParameters(pane.Parameters());
    EXPECT_TRUE(stale.isEmpty());
    pane.SetParameters({7, false, true, 20});
    EXPECT_EQ(stale.size(), 1);
    EXPECT_EQ(pane.Parameters(), (CalcParameters{7, false, true, 20}));
    EXPECT_TRUE(pane.HBfB()->isVisible());
}

}  // namespace
}  // namespace mako68
