/*
 * Builds the toolbar from a fixed table of eight button descriptions. Every click, on a button or
 * on a menu entry, becomes one KeyTriggered signal that carries a key string. Each button and each
 * menu action takes its key as objectName, so Button and SetChecked find them later by that name
 * alone. Every key except SbWeb is also an entry in CommandOf's table.
 */
#include "app/panes/MainToolbar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app/panes/PaneIcons.h"

namespace mako68 {

const std::vector<ToolbarButton>& ToolbarButtons() {
    // Built once and returned by reference from then on. The order here is the order on the
    // toolbar. An empty last member means the button has no menu. The only checkable entry,
    // SbYHGJ, sits under BarFACL.
    static const std::vector<ToolbarButton> kButtons{
        {QStringLiteral("产品数据"),
         QStringLiteral("BarCPSJ"),
         QStringLiteral("产品用料数据库编辑"),
         QStringLiteral("product"),
         {}},
        {QStringLiteral("编辑料单"),
         QStringLiteral("BarBJLD"),
         QStringLiteral("下料零件尺寸数据编辑修改"),
         QStringLiteral("edit"),
         {{QStringLiteral("新建下料单"), QStringLiteral("SbNew")},
          {QStringLiteral("编辑下料单"), QStringLiteral("SbEdit")},
          {QStringLiteral("复制下料单"), QStringLiteral("SbCopy")},
          {QStringLiteral("删除下料单"), QStringLiteral("SbDel")},
          {QStringLiteral("导入零件表"), QStringLiteral("SbImport")},
          {QStringLiteral("导出方案"), QStringLiteral("SbExport")}}},
        {QStringLiteral("方案处理"),
         QStringLiteral("BarFACL"),
         QStringLiteral("板材下料方案设计计算处理"),
         QStringLiteral("calc"),
         {{QStringLiteral("优化改进"), QStringLiteral("SbYHGJ"), true}}},
        {QStringLiteral("方案图表"),
         QStringLiteral("BarFATB"),
         QStringLiteral("下料方案图（分页）模拟显示"),
         QStringLiteral("diagram"),
         {}},
        {QStringLiteral("方案调整"),
         QStringLiteral("BarFATZ"),
         QStringLiteral("下料方案调整"),
         QStringLiteral("adjust"),
         {}},
        {QStringLiteral("参数设置"),
         QStringLiteral("BarCONFIG"),
         QStringLiteral("系统参数设置"),
         QStringLiteral("config"),
         {{QStringLiteral("打印机设置"), QStringLiteral("SbPrinter")},
          {QStringLiteral("图表格式设置"), QStringLiteral("SbPformat")},
          {QStringLiteral("方案处理方式设置"), QStringLiteral("SbCLFS")}}},
        {QStringLiteral("使用说明"),
         QStringLiteral("BarHELP"),
         QStringLiteral("使用说明 帮助"),
         QStringLiteral("help"),
         {{QStringLiteral("使用说明书"), QStringLiteral("SbHelp")},
          {QStringLiteral("简要说明"), QStringLiteral("SbJYSM")},
          {QStringLiteral("网上信息"), QStringLiteral("SbWeb")},
          {QStringLiteral("关于本软件"), QStringLiteral("SbAbout")}}},
        {QStringLiteral("条材套料"),
         QStringLiteral("BarLINO"),
         QStringLiteral("条材套料优化方案"),
         QStringLiteral("bar"),
         {}},
    };
    return kButtons;
}

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Tbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(28, 28));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButton& item : ToolbarButtons()) {
        auto* button = new QToolButton(this);
        button->setObjectName(item.key);
        button->setText(item.caption);
        button->setToolTip(item.tooltip);
        button->setIcon(PaneIcon(item.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // A toolbar key never holds the focus: when a page hides the focused box, the focus must
        // not land on the first key and leave it looking pressed.
        button->setFocusPolicy(Qt::NoFocus);
        // A button with a menu is 12 px wider (76 instead of 64) to make room for its arrow part.
        button->setMinimumWidth(item.menu.empty() ? 64 : 76);
        const QString key = item.key;
        // The key is captured by value, so each lambda keeps its own copy of the string.
        connect(button, &QToolButton::clicked, this, [this, key] { emit KeyTriggered(key); });
        if (!item.menu.empty()) {
            // Parented to the button, so the menu is deleted along with it.
            auto* menu = new QMenu(button);
            for (const ToolbarEntry& entry : item.menu) {
                QAction* action = menu->addAction(entry.caption);
                action->setObjectName(entry.key);
                // Qt flips a checkable action when it is triggered. SetChecked lets the window set
                // the mark to match the setting from outside.
                action->setCheckable(entry.checkable);
                const QString entryKey = entry.key;
                connect(action, &QAction::triggered, this,
                        [this, entryKey] { emit KeyTriggered(entryKey); });
            }
            button->setMenu(menu);
            // MenuButtonPopup splits the button. The main part emits clicked with the button's
            // key; the arrow only opens the menu and emits no clicked.
            button->setPopupMode(QToolButton::MenuButtonPopup);
            // The pointer left the button for the menu without the button seeing it go: once
            // the menu is gone, the button takes its flat look again unless the pointer is back.
            connect(menu, &QMenu::aboutToHide, button, [button] {
                // A zero-delay timer runs the check after the menu has fully closed, so the cursor
                // position read is the one after hiding. With the button as context, the call is
                // dropped if the button has been destroyed.
                QTimer::singleShot(0, button, [button] {
                    const bool over =
                        button->rect().contains(button->mapFromGlobal(QCursor::pos()));
                    // Set by hand because no leave event reached the button while the menu held
                    // the pointer.
                    button->setAttribute(Qt::WA_UnderMouse, over);
                    button->update();
                });
            });
        }
        addWidget(button);
    }
}

void MainToolbar::SetChecked(const QString& key, bool checked) {
    // findChildren searches recursively, so it reaches the actions inside the button menus. Every
    // action with that name is set, and an unknown key changes nothing.
    for (QAction* action : findChildren<QAction*>(key)) action->setChecked(checked);
}

QToolButton* MainToolbar::Button(const QString& key) const {
    // Only direct children of the toolbar are searched, and only QToolButton objects match, so
    // menu actions are never returned.
    return findChild<QToolButton*>(key, Qt::FindDirectChildrenOnly);
}

}  // namespace mako68
