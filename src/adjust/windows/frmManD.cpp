/*
 * The manual adjustment window, built around an AdjustSession made from the plan. The constructor
 * lays the canvas over the lower panel P01, which holds the material line, the part grid GLJ and
 * the controls column. It then binds the undo and redo keys, connects signals, refreshes and
 * centres over the parent. closeEvent also closes an open reference window and tells the host.
 * Controls are later found by object name, so the names given here are what those lookups rely on.
 */
#include "adjust/windows/frmManD.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "adjust/windows/AdjustWindowFrame.h"
#include "adjust/windows/ClickLabel.h"
#include "adjust/windows/PageCanvas.h"
#include "adjust/windows/frmCKFA.h"
#include "presentation/GradientPanel.h"

namespace mako68 {
namespace {

constexpr int kMargin = kAdjustMargin;
constexpr int kP01H = 206;
// Column widths of GLJ in twips.
constexpr int kGridTwips[] = {450, 540, 540, 540, 540, 480, 2160};

// Sets the object name and hands the same widget back, so creation and naming fit in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
    return Named(new QLabel(text, parent), name);
}

QLabel* Static(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tip = {}) {
    auto* b = Named(new QPushButton(caption, parent), name);
    b->setToolTip(tip);
    // The button takes no focus, so clicking it leaves keyboard focus where it was, such as on the
    // canvas.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QHBoxLayout* Row(QVBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    column->addLayout(row);
    return row;
}

QScrollBar* Bar(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(minimum, maximum);
    // Page step 1 makes a click in the trough move one step, like the arrows.
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

}  // namespace

frmManD::frmManD(const PlanModel& plan, AdjustHost host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      host_(std::move(host)),
      session_(std::make_unique<AdjustSession>(plan)) {
    // The window destroys itself on close, and session_, held by unique_ptr, is freed with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmManD"));
    BuildLayout();
    BuildShortcuts();
    Connect();
    // Runs before ClLyl is set, so the host's overall figure replaces any text Refresh put there.
    Refresh();
    // Until the first redraw the plan's overall utilisation stands here.
    control<QLabel>("ClLyl")->setText(host_.utilisation);
    CentreOver(this, parent);
}

frmManD::~frmManD() = default;

void frmManD::BuildLayout() {
    const WindowFrame frame = BuildWindowFrame(this, host_, QStringLiteral("方案调整"), "PedF");
    pedF_ = frame.surface;
    smsg_ = frame.statusBar;
    status_ = frame.status;
    // P01 is 206 pixels high and ends kMargin above the surface's bottom edge.
    const int p01Top = pedF_->height() - kMargin - kP01H;
    p01_ =
        LowerPanel(pedF_, "P01", {kMargin, p01Top, kAdjustDesignW - 20, kP01H}, host_.frameColorB);
    // Watches P01 for pointer entry; see eventFilter.
    p01_->installEventFilter(this);

    pt_ = Named(new PageCanvas(pedF_), "PT");
    pt_->move(kMargin, kMargin);
    // The canvas is designed on the space above P01, less three margins and 2 pixels.
    pt_->setDesignedSize({kAdjustDesignW - 20, p01Top - 3 * kMargin - 2});
    // true: the outline includes the kerf, running to (Le + k, We + k).
    pt_->setSheet(session_->sheet(), true);
    pedF_->addFramedChild(pt_);

    auto* lower = new QHBoxLayout(p01_);
    lower->setContentsMargins(4, 3, 4, 3);
    lower->setSpacing(8);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    lower->addLayout(left);
    auto* material = Named(new QWidget(p01_), "PCLSJ");
    auto* materialRow = new QHBoxLayout(material);
    materialRow->setContentsMargins(0, 0, 0, 0);
    materialRow->addWidget(Static(material, QStringLiteral("材料: 名称:")));
    materialRow->addWidget(Label(material, "LabCLMC", host_.materialName));
    materialRow->addWidget(Static(material, QStringLiteral("规格:")));
    materialRow->addWidget(
        Label(material, "LabCLLW", host_.sheetLength + QStringLiteral("×") + host_.sheetWidth));
    materialRow->addWidget(Static(material, QStringLiteral("锯缝:")));
    materialRow->addWidget(Label(material, "LabJF", host_.kerf));
    materialRow->addWidget(Static(material, QStringLiteral("总用料数量:")));
    // The sheet total of the plan as loaded, shown once when the window is built.
    materialRow->addWidget(Label(material, "YLzSL", QString::number(session_->loadedSheets())));
    materialRow->addStretch();
    left->addWidget(material);

    glj_ = Named(new QTableWidget(p01_), "GLJ");
    glj_->setToolTip(QStringLiteral("双击可选出待排零件"));
    SetUpListGrid(glj_);
    glj_->setFocusPolicy(Qt::NoFocus);
    const AdjustSheet& sheet = session_->sheet();
    glj_->setColumnCount(7);
    glj_->setRowCount(sheet.kinds);
    glj_->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("长度"),
                                     QStringLiteral("宽度"), QStringLiteral("数量"),
                                     QStringLiteral("已排"), QStringLiteral("定向"),
                                     QStringLiteral(" 零 件 名 称")});
    // The designed widths, widened where this font needs more room for a four-digit size.
    const int digits = glj_->fontMetrics().horizontalAdvance(QStringLiteral("99999"));
    int gridWidth = 20;
    for (int c = 0; c < 7; ++c) {
        // Widths are twips divided by 15, so 540 becomes 36 pixels. Columns 1 to 4 (length, width,
        // quantity, placed) are widened to the width of "99999" when that is more.
        const int width =
            c >= 1 && c <= 4 ? std::max(kGridTwips[c] / 15, digits) : kGridTwips[c] / 15;
        glj_->setColumnWidth(c, width);
        gridWidth += width;
    }
    // Fixed at the sum of the column widths plus the 20 it started with.
    glj_->setFixedWidth(gridWidth);
    for (int i = 1; i <= sheet.kinds; ++i) {
        // One row per part kind; the placed column starts empty and the grain column shows 定向 when
        // fixed is nonzero, else 任意.
        const QStringList cells = {
            QString::number(i),
            QString::number(sheet.len[i]),
            QString::number(sheet.wid[i]),
            QString::number(sheet.qty[i]),
            QString(),
            sheet.fixed[i] != 0 ? QStringLiteral("定向") : QStringLiteral("任意"),
            QString::fromStdString(sheet.names[i])};
        for (int c = 0; c < 7; ++c) glj_->setItem(i - 1, c, new QTableWidgetItem(cells[c]));
    }
    left->addWidget(glj_, 1);
    lower->addWidget(BuildFigures(p01_), 1);
}

QWidget* frmManD::BuildFigures(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    QHBoxLayout* row = Row(column);
    row->addWidget(Static(box, QStringLiteral("已完成")));
    row->addWidget(Label(box, "Ywc"));
    pyWc_ = Named(new QProgressBar(box), "PyWc");
    pyWc_->setRange(0, 100);
    pyWc_->setTextVisible(false);
    pyWc_->setFixedHeight(12);
    row->addWidget(pyWc_, 1);
    row->addWidget(Static(box, QStringLiteral("材料利用率:")));
    row->addWidget(Label(box, "ClLyl"));

    row = Row(column);
    row->addWidget(Label(box, "ZYS"));
    auto* djy = Named(new ClickLabel(box), "DJY");
    row->addWidget(djy);
    // The page bar starts at range 1..1.
    hDjY_ = Bar(box, "HDjY", 1, 1);
    row->addWidget(hDjY_, 1);
    auto* picPage = Named(new ClickLabel(QStringLiteral("◀ ▶"), box), "PicPage");
    picPage->setToolTip(QStringLiteral("按左右鼠标键可前后翻页"));
    row->addWidget(picPage);

    row = Row(column);
    row->addWidget(Static(box, QStringLiteral("用料块数")));
    row->addWidget(Label(box, "YlKs"));
    row->addWidget(Static(box, QStringLiteral("块")));
    // Sheet counts on this bar run from 0 to 320.
    ylksDecAdd_ = Bar(box, "YlksDecAdd", 0, 320);
    row->addWidget(ylksDecAdd_, 1);

    row = Row(column);
    row->addWidget(Static(box, QStringLiteral("区块:")));
    row->addWidget(Named(new ClickLabel(box), "DqQK"));
    row->addWidget(Static(box, QStringLiteral("-")));
    row->addWidget(Label(box, "Zqks"));
    dqkH_ = Bar(box, "DqkH", 1, 1);
    row->addWidget(dqkH_, 1);
    row->addWidget(Label(box, "Qx0"));
    row->addWidget(Static(box, QStringLiteral(",")));
    row->addWidget(Label(box, "Qy0"));
    row->addWidget(Label(box, "Qx"));
    row->addWidget(Static(box, QStringLiteral("x")));
    row->addWidget(Label(box, "Qy"));

    row = Row(column);
    row->addWidget(Static(box, QStringLiteral("块中零件数:")));
    row->addWidget(Label(box, "QnX"));
    row->addWidget(Static(box, QStringLiteral("列")));
    row->addWidget(Button(box, "Xadd", QStringLiteral("+"), QStringLiteral("增加一列")));
    row->addWidget(Button(box, "Xdec", QStringLiteral("-"), QStringLiteral("减少一列")));
    row->addWidget(Label(box, "QnY"));
    row->addWidget(Static(box, QStringLiteral("行")));
    row->addWidget(Button(box, "Yadd", QStringLiteral("+"), QStringLiteral("增加一行")));
    row->addWidget(Button(box, "Ydec", QStringLiteral("-"), QStringLiteral("减少一行")));
    row->addStretch();
    row->addWidget(Static(box, QStringLiteral("排列方向:")));
    bxy_ = Button(box, "Bxy", QStringLiteral("X"), QStringLiteral("零件转置，X横向,Y竖向"));
    bxySize_ = {36, 22};
    bxy_->setFixedSize(bxySize_);
    row->addWidget(bxy_);
    row->addWidget(Label(box, "Bxy1"));
    for (const char* name : {"Xadd", "Xdec", "Yadd", "Ydec"}) {
        // findChild searches the whole window by name; the four buttons are narrowed to 24 pixels
        // because Button gives them no width.
        findChild<QPushButton*>(QString::fromLatin1(name))->setFixedWidth(24);
    }

    row = Row(column);
    row->addWidget(Static(box, QStringLiteral("已排数(需求量)")));
    row->addWidget(Label(box, "YPS"));
    row->addWidget(Label(box, "XQL"));
    row->addStretch();
    row->addWidget(Label(box, "DQLJ"));
    putLJ_ = Button(box, "PutLJ", QStringLiteral("零件号"),
                    QStringLiteral("将指定区块中的零件换成当前零件"));
    row->addWidget(putLJ_);
    row->addWidget(Static(box, QStringLiteral("零件尺寸:")));
    row->addWidget(Label(box, "Xlj"));
    row->addWidget(Static(box, QStringLiteral("x")));
    row->addWidget(Label(box, "Ylj"));

    row = Row(column);
    row->addWidget(Button(box, "ComAddNew", QStringLiteral("加入新一页")));
    row->addWidget(Button(box, "ComDelFa", QStringLiteral("删除当前页")));
    row->addWidget(Button(box, "ComDelQk", QStringLiteral("删除本区块")));
    row->addWidget(Button(box, "GetCKY", QStringLiteral("选用参考页")));
    row = Row(column);
    row->addStretch();
    row->addWidget(
        Button(box, "CommQuit", QStringLiteral("确定"), QStringLiteral("确定调整结果并返回")));
    row->addWidget(
        Button(box, "CommESC", QStringLiteral("放弃"), QStringLiteral("放弃调整结果返回")));
    return box;
}

void frmManD::BuildShortcuts() {
    const auto bind = [this](const QKeySequence& keys, void (frmManD::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        // WindowShortcut makes the keys work anywhere in this window, whichever child has focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Z), &frmManD::Undo);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Y), &frmManD::Redo);
    // Ctrl+Y and Ctrl+Shift+Z both redo.
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &frmManD::Redo);
}

void frmManD::closeEvent(QCloseEvent* event) {
    // An open reference window is closed together with this one.
    if (ckfa_) ckfa_->close();
    // Runs on every close, whether from a button or the title bar, as long as the host set it.
    if (host_.closed) host_.closed();
    QWidget::closeEvent(event);
}

bool frmManD::eventFilter(QObject* watched, QEvent* event) {
    // Entering P01 puts the host's standing text back in the status bar; the event still goes on
    // to the base filter.
    if (watched == p01_ && event->type() == QEvent::Enter) status_->setText(host_.statusText);
    return QWidget::eventFilter(watched, event);
}

}  // namespace mako68
