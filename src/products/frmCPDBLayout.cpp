// The controls of the product window and where they stand.
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "presentation/GradientPanel.h"
#include "products/ProductGrids.h"
#include "products/ProductHelp.h"
#include "products/frmCPDB.h"
#include "taskdata/NumberTexts.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {

namespace {

// Design sizes in logical pixels (15 twips each) of the main window's form, as the panels are
// measured from it.
constexpr int kFormW = 800;
// The form is 800 by 600. Panel heights and the grid and side widths are fractions of it.
constexpr int kFormH = 600;
// The left edge shared by the button bar, both grids and the help panel.
constexpr int kGridLeft = 16;
// The top of the button bar inside the upper panel. The product grid starts just below the bar.
constexpr int kBarTop = 6;
constexpr int kBarHeight = 28;

// 0.67 × 800 = 536 pixels, the width of the bar, both grids and the help panel.
int GridWidth() {
    return static_cast<int>(0.67 * kFormW);
}

// 0.31 × 800 = 248, minus 24, gives 224 pixels for pd1_ and pd2_.
int SideWidth() {
    return static_cast<int>(0.31 * kFormW) - 24;  // 360 twips
}

// autoDefault is switched off, so a focused button does not become the window's default button for
// Enter.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// Starts at "0" in bold red. The commands overwrite the text with live counts.
QLabel* RedCount(const char* name, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
    return label;
}

// The arrow picture of the help panel: the left button turns back, any other forward.
class PagePicture : public QLabel {
public:
    PagePicture(frmCPDB* window, QWidget* parent) : QLabel(parent), window_(window) {
        setObjectName(QStringLiteral("PageT"));
        setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(24, 24));
        setToolTip(QStringLiteral("左键：上一页　右键：下一页"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release rather than press. The left button passes back = true, and any other button
    // pages forward.
    void mouseReleaseEvent(QMouseEvent* event) override {
        window_->TurnHelpPage(event->button() == Qt::LeftButton);
    }

private:
    // The window is only pointed to, not owned. The label's Qt parent is pHelp_.
    frmCPDB* window_;
};

}  // namespace

void frmCPDB::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Adds one menu action and sets a shortcut only when one is given. The action is wired to a
    // member command and returned, so callers can keep it.
    const auto item = [this](QMenu* menu, const QString& text, const QKeySequence& keys,
                             void (frmCPDB::*command)()) {
        QAction* action = menu->addAction(text);
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    // Kept as a member. The separator ends its fixed commands.
    categoryMenu_ = bar->addMenu(QStringLiteral("产品分类(&T)"));
    item(categoryMenu_, QStringLiteral("新增产品类型"), QKeySequence(Qt::CTRL | Qt::Key_A),
         &frmCPDB::AddCategory);
    item(categoryMenu_, QStringLiteral("删除产品类型"), QKeySequence(Qt::CTRL | Qt::Key_D),
         &frmCPDB::DeleteCategory);
    categoryMenu_->addSeparator();

    // Kept as a member, like the category menu, with a separator after its fixed commands.
    productMenu_ = bar->addMenu(QStringLiteral("规格型号(&D)"));
    item(productMenu_, QStringLiteral("新增规格型号"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
         &frmCPDB::AddProduct);
    item(productMenu_, QStringLiteral("删除规格型号"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
         &frmCPDB::DeleteProduct);
    productMenu_->addSeparator();

    QMenu* edit = bar->addMenu(QStringLiteral("编辑处理(&E)"));
    item(edit, QStringLiteral("添加记录"), {}, &frmCPDB::AddRow);
    item(edit, QStringLiteral("删除记录"), {}, &frmCPDB::DeleteRow);
    item(edit, QStringLiteral("刷新纪录"), {}, &frmCPDB::ShowProduct);

    QMenu* tasks = bar->addMenu(QStringLiteral("下料任务生成(&M)"));
    item(tasks, QStringLiteral("加入下料数据表"), {}, &frmCPDB::AddToCollected);
    item(tasks, QStringLiteral("数据分类"), {}, &frmCPDB::Split);
    item(tasks, QStringLiteral("生成下料任务数据表"), {}, &frmCPDB::Generate);

    QMenu* help = bar->addMenu(QStringLiteral("操作说明(&H)"));
    // One help item per page, named HelpT<page>. The lambda captures the page number by value, so
    // each item opens its own page.
    for (int page = 0; page < kProductHelpPages; ++page) {
        QAction* action = help->addAction(ProductHelpCaption(page));
        action->setObjectName(QStringLiteral("HelpT%1").arg(page));
        connect(action, &QAction::triggered, this, [this, page] { ShowHelp(page); });
    }

    QMenu* quit = bar->addMenu(QStringLiteral("退出(&Q)"));
    // Kept so that SetGenerateEnabled can switch it. It runs the same Generate as the "确定 返回"
    // button and starts disabled until a split succeeds.
    generateAndQuit_ = item(quit, QStringLiteral("生成下料数据后退出"),
                            QKeySequence(Qt::CTRL | Qt::Key_X), &frmCPDB::Generate);
    generateAndQuit_->setEnabled(false);
    item(quit, QStringLiteral("不生成下料数据返回主程序"), QKeySequence(Qt::CTRL | Qt::Key_Q),
         &frmCPDB::Quit);
}

void frmCPDB::RebuildMenuItems(QMenu* menu, std::vector<QAction*>& items,
                               const QStringList& captions, const std::function<void(int)>& open) {
    // Old actions are removed, and deleteLater leaves their deletion to the event loop. That way
    // an action whose own signal led here is not destroyed while its call is still running.
    for (QAction* action : items) {
        menu->removeAction(action);
        action->deleteLater();
    }
    items.clear();
    for (int i = 0; i < captions.size(); ++i) {
        // A caption is shown as it stands: "&" is no accelerator here.
        QString text = captions[i];
        // Qt menus show "&&" as a literal ampersand, so "A&B" becomes "A&&B" and displays as A&B.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(text);
        // Captures `open` by value and the item's index, so each action reports its position in
        // `captions`.
        connect(action, &QAction::triggered, this, [open, i] { open(i); });
        items.push_back(action);
    }
}

// Seven buttons in a row with no margins. Each runs the same member command as its menu item, so
// both paths share one behaviour.
QWidget* frmCPDB::BuildButtonBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("PicTopMnu"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const auto add = [&](const QString& text, const char* name, void (frmCPDB::*command)()) {
        QPushButton* button = Button(text, name, bar);
        connect(button, &QPushButton::clicked, this, command);
        layout->addWidget(button);
    };
    add(QStringLiteral("添加分类"), "ComAddFLLib", &frmCPDB::AddCategory);
    add(QStringLiteral("删除分类"), "ComDelFLLib", &frmCPDB::DeleteCategory);
    add(QStringLiteral("添加规格"), "ComAddCPLib", &frmCPDB::AddProduct);
    add(QStringLiteral("删除规格"), "ComDelCPLib", &frmCPDB::DeleteProduct);
    add(QStringLiteral("添加记录"), "ComAddNew", &frmCPDB::AddRow);
    add(QStringLiteral("删除记录"), "ComDelR", &frmCPDB::DeleteRow);
    add(QStringLiteral("更新记录"), "ComRefresh", &frmCPDB::ShowProduct);
    return bar;
}

// The upper panel holds the button bar, the product grid over productRows_ and the side panel
// pd1_. The lower panel holds the collected-parts grid over collectedRows_ and pd2_. pd1_ and pd2_
// must exist before they are framed. Positions come later from LayOut.
void frmCPDB::BuildPanels() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    picP1_ = new GradientPanel(central);
    picP1_->setObjectName(QStringLiteral("PicP1"));
    picP1_->setBoxGradient(true);
    picP2_ = new GradientPanel(central);
    picP2_->setObjectName(QStringLiteral("PicP2"));
    picP2_->setBoxGradient(true);

    picTopMnu_ = BuildButtonBar(picP1_);
    gr_ = new PartsGrid(picP1_);
    gr_->setObjectName(QStringLiteral("Gr"));
    gr_->SetPartsModel(&productRows_);
    gxL_ = new PartsGrid(picP2_);
    gxL_->setObjectName(QStringLiteral("GxL"));
    gxL_->SetPartsModel(&collectedRows_);
    BuildPd1();
    BuildPd2();
    picP1_->addFramedChild(gr_);
    picP1_->addFramedChild(pd1_);
    picP2_->addFramedChild(gxL_);
    picP2_->addFramedChild(pd2_);
    // Built after the framed children and parented to the upper panel.
    BuildHelpPanel();

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("Smsg"));
    status->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(status);
    // Stretch factor 1 lets the single label take the whole status bar.
    status->addWidget(statusPanel_, 1);
    setStatusBar(status);
}

// Rows of the grid: 0 holds the caption and part count, 1 the product combo box, 2 the direction
// button, sets field and Add button, 3 the added count, and 4 the added-products list, which takes
// the spare height.
void frmCPDB::BuildPd1() {
    pd1_ = new QWidget(picP1_);
    pd1_->setObjectName(QStringLiteral("Pd1"));
    auto* layout = new QGridLayout(pd1_);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(6);

    layout->addWidget(new QLabel(QStringLiteral("产品名称:"), pd1_), 0, 0, 1, 2);
    auto* partsCaption = new QLabel(QStringLiteral("零件数:"), pd1_);
    partsCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(partsCaption, 0, 2, 1, 2);
    labLJs_ = RedCount("LabLJs", pd1_);
    layout->addWidget(labLJs_, 0, 4);

    cpMcB_ = new QComboBox(pd1_);
    cpMcB_->setObjectName(QStringLiteral("CpMcB"));
    layout->addWidget(cpMcB_, 1, 0, 1, 5);

    // Starts with the caption for Right. The click handler below switches both grids together, so
    // they always move the same way on Enter.
    comDirect_ = Button(DirectionCaption(EnterDirection::Right), "ComDirect", pd1_);
    comDirect_->setToolTip(QStringLiteral("编辑数据时按回车键后的移动方向"));
    comDirect_->setFixedWidth(28);
    layout->addWidget(comDirect_, 2, 0);
    tao_ = new FocusLineEdit(QStringLiteral("Tao"), pd1_);
    tao_->setText(QStringLiteral("1"));
    tao_->setAlignment(Qt::AlignCenter);
    tao_->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
    tao_->setFixedWidth(48);
    layout->addWidget(tao_, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("套"), pd1_), 2, 2);
    comIns_ = Button(QStringLiteral("加 入"), "ComIns", pd1_);
    layout->addWidget(comIns_, 2, 3, 1, 2);

    layout->addWidget(new QLabel(QStringLiteral("已加入产品个数："), pd1_), 3, 0, 1, 3);
    labRws_ = RedCount("LabRws", pd1_);
    layout->addWidget(labRws_, 3, 3, 1, 2);
    gcp_ = new ListGrid(
        QStringLiteral("Gcp"), {32, 130, 30},
        {QStringLiteral(" No."), QStringLiteral("    产 品 名 称"), QStringLiteral(" 套")}, 10,
        pd1_);
    layout->addWidget(gcp_, 4, 0, 1, 5);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(4, 1);

    // QComboBox::activated fires only on a user's choice, so filling or setting the box in code
    // opens no product.
    connect(cpMcB_, &QComboBox::activated, this,
            [this](int index) { OpenProduct(cpMcB_->itemText(index)); });
    connect(comDirect_, &QPushButton::clicked, this, [this] {
        const EnterDirection direction = ToggledDirection(gr_->Direction());
        gr_->SetDirection(direction);
        gxL_->SetDirection(direction);
        comDirect_->setText(DirectionCaption(direction));
    });
    connect(tao_, &FocusLineEdit::FocusGained, tao_, [this] {
        // Queued, so the selection is made after focus handling ends instead of being undone by
        // the click that gave focus.
        QMetaObject::invokeMethod(tao_, &QLineEdit::selectAll, Qt::QueuedConnection);
    });
    // Enter only moves focus to the Add button; it does not add the product.
    connect(tao_, &QLineEdit::returnPressed, this, [this] { comIns_->setFocus(); });
    connect(tao_, &FocusLineEdit::FocusLost, this, [this] {
        // A sets count below 1, such as "0", is put back to "1" when the field loses focus.
        if (LeadingNumber(tao_->text()) < 1) tao_->setText(QStringLiteral("1"));
    });
    connect(comIns_, &QPushButton::clicked, this, &frmCPDB::AddToCollected);
    // Clicking a row in the added-products list reopens that product.
    connect(gcp_, &ListGrid::RowClicked, this, &frmCPDB::ReopenAddedProduct);
}

// Rows 0 and 1 hold the selected-part and batch counts, with the split button spanning both rows.
// labPn_ holds the count of the batch being viewed and stays hidden otherwise. Row 2 holds the
// batch list, and row 3 the confirm and quit buttons.
void frmCPDB::BuildPd2() {
    pd2_ = new QWidget(picP2_);
    pd2_->setObjectName(QStringLiteral("Pd2"));
    auto* layout = new QGridLayout(pd2_);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(6);

    layout->addWidget(new QLabel(QStringLiteral("已选取下料零件:"), pd2_), 0, 0);
    labRn_ = RedCount("LabRn", pd2_);
    layout->addWidget(labRn_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("按用料规格分批："), pd2_), 1, 0);
    labFLs_ = RedCount("LabFLs", pd2_);
    layout->addWidget(labFLs_, 1, 1);
    labPn_ = new QLabel(pd2_);
    labPn_->setObjectName(QStringLiteral("LabPn"));
    labPn_->setStyleSheet(QStringLiteral("color: #0000FF"));
    labPn_->hide();
    layout->addWidget(labPn_, 1, 2);
    comFL_ = Button(QStringLiteral("分 类"), "ComFL", pd2_);
    comFL_->setToolTip(QStringLiteral("按所用材料规格分批"));
    comFL_->setFixedWidth(52);
    // Disabled until AddToCollected first adds a product.
    comFL_->setEnabled(false);
    layout->addWidget(comFL_, 0, 3, 2, 1);
    gfL_ = new ListGrid(
        QStringLiteral("GfL"), {32, 112, 48},
        {QStringLiteral(" No."), QStringLiteral("   材 料 名 称"), QStringLiteral(" 厚度")}, 10,
        pd2_);
    layout->addWidget(gfL_, 2, 0, 1, 4);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    comAddQD_ = Button(QStringLiteral("确定 返回"), "ComAddQD", pd2_);
    // Disabled until a split succeeds. SetGenerateEnabled switches it together with
    // generateAndQuit_.
    comAddQD_->setEnabled(false);
    comQuit_ = Button(QStringLiteral("放弃 返回"), "ComQuit", pd2_);
    buttons->addWidget(comAddQD_);
    buttons->addWidget(comQuit_);
    layout->addLayout(buttons, 3, 0, 1, 4);

    connect(comFL_, &QPushButton::clicked, this, &frmCPDB::Split);
    connect(gfL_, &ListGrid::RowClicked, this, &frmCPDB::ViewBatch);
    connect(comAddQD_, &QPushButton::clicked, this, &frmCPDB::Generate);
    connect(comQuit_, &QPushButton::clicked, this, &frmCPDB::Quit);
}

void frmCPDB::BuildHelpPanel() {
    pHelp_ = new QFrame(picP1_);
    pHelp_->setObjectName(QStringLiteral("PHelp"));
    // pHelp_ was created as a QFrame just above, so the downcast matches the real object.
    auto* frame = static_cast<QFrame*>(pHelp_);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    QPalette paper = frame->palette();
    paper.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE8));
    frame->setPalette(paper);
    auto* layout = new QVBoxLayout(pHelp_);
    layout->setContentsMargins(14, 10, 14, 10);
    // The longest page is taller than the panel: it scrolls rather than being cut.
    auto* scroll = new QScrollArea(pHelp_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lhelp_ = new QLabel;
    lhelp_->setObjectName(QStringLiteral("Lhelp"));
    lhelp_->setWordWrap(true);
    lhelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lhelp_->setAutoFillBackground(true);
    // Uses the same pale paper palette as the frame, so the label's background blends in.
    lhelp_->setPalette(paper);
    scroll->setWidget(lhelp_);
    layout->addWidget(scroll, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(new PagePicture(this, pHelp_));
    QPushButton* off = Button(QStringLiteral("关 闭"), "ComHelpOff", pHelp_);
    row->addWidget(off);
    layout->addLayout(row);
    // Closing only hides the panel. ShowHelp raises and shows it again.
    connect(off, &QPushButton::clicked, pHelp_, &QWidget::hide);
    pHelp_->hide();
}

void frmCPDB::LayOut() {
    const int clientW = width();
    const int menuH = menuBar()->sizeHint().height();
    const int statusH = statusBar()->sizeHint().height();
    const int centralH = height() - menuH - statusH;
    // The panels keep their measure from the main window's form where the window has room.
    const int panelH = std::min(static_cast<int>(kFormH / 2 - 1.7 * statusH), (centralH - 2) / 2);
    const int panelW = std::min(kFormW - 4, clientW);
    picP1_->setGeometry(0, 0, panelW, panelH);
    picP2_->setGeometry(0, panelH + 2, panelW, panelH);

    const int gridW = GridWidth();
    picTopMnu_->setGeometry(kGridLeft, kBarTop, gridW, kBarHeight);
    const int grTop = kBarTop + kBarHeight;
    // For panelH = 266 this gives 266 − 28 − 12 − 8 = 218 pixels of grid under the bar.
    gr_->setGeometry(kGridLeft, grTop, gridW, panelH - kBarHeight - 2 * kBarTop - 8);
    gxL_->setGeometry(kGridLeft, 20, gridW, panelH - 40);
    const int sideW = SideWidth();
    // Measured from the window width, not panelW. At 800 wide this gives 800 − 16 − 224 = 560,
    // eight pixels right of the grids' right edge at 16 + 536 = 552.
    const int sideLeft = clientW - 16 - sideW;
    pd1_->setGeometry(sideLeft, 10, sideW, panelH - 24);
    pd2_->setGeometry(sideLeft, 10, sideW, panelH - 24);
    // Covers the product grid's area, including the button bar, over the full height of the upper
    // panel.
    pHelp_->setGeometry(kGridLeft, 0, gridW, panelH);
}

}  // namespace mako68
