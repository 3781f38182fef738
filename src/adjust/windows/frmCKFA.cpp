/*
 * The reference-page picker. The constructor copies the session's sheet and its loaded pages,
 * builds the grid, page bar, turn label, utilisation and buttons, and shows page 1. ShowPage is
 * the only place that changes page_, and it keeps the bar, grid selection, canvas and labels in
 * step; grid clicks, the bar and the turn label all lead to it. Choose emits the shown page and
 * closes, and the window deletes itself on any close.
 */
#include "adjust/windows/frmCKFA.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "adjust/windows/AdjustWindowFrame.h"
#include "adjust/windows/ClickLabel.h"
#include "adjust/windows/PageCanvas.h"
#include "core/NumberText.h"
#include "presentation/GradientPanel.h"

namespace mako68 {
namespace {

constexpr int kMargin = kAdjustMargin;
constexpr int kPanelH = 160;
constexpr int kGroupW = 170;     // P11
constexpr int kColumnW = 35;     // 520 twips
constexpr int kVisibleRows = 6;  // rows the grid scrolls by

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

frmCKFA::frmCKFA(const AdjustSession& session, const AdjustHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      sheet_(session.sheet()),
      pages_(ReferenceList(session.loaded())) {
    // Each close, by 确定, 放弃, the home label or the title button, destroys the window, so a stored
    // pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmCKFA"));
    BuildLayout(host);
    CentreOver(this, parent);
    // Runs after BuildLayout because ShowPage reads the DJY and ClLyl labels and the grid; with no
    // pages it does nothing and page_ stays 0.
    ShowPage(1);
}

void frmCKFA::BuildLayout(const AdjustHost& host) {
    pedCK_ = BuildWindowFrame(this, host, QStringLiteral("参考方案选择"), "PedCK").surface;
    const int panelW = kAdjustDesignW - 18;
    // The panel sits kMargin above the surface's bottom edge, and the canvas gets the space above
    // it.
    const int panelTop = pedCK_->height() - kMargin - kPanelH;
    QWidget* pedB =
        LowerPanel(pedCK_, "PedB", {kMargin, panelTop, panelW, kPanelH}, host.frameColorB);

    gf_ = new QTableWidget(pedB);
    gf_->setObjectName(QStringLiteral("Gf"));
    SetUpListGrid(gf_);
    const int kinds = sheet_.kinds;
    // One row per reference page; column 0 is the row header and each part kind gets one more
    // column.
    const int rows = pageCount();
    gf_->setColumnCount(kinds + 1);
    gf_->setRowCount(rows);
    QStringList headers{QStringLiteral(" 序号")};
    for (int i = 1; i <= kinds; ++i) headers << Text(ReferenceColumnHeader(i));
    gf_->setHorizontalHeaderLabels(headers);
    for (int c = 0; c <= kinds; ++c) gf_->setColumnWidth(c, kColumnW);
    for (int r = 1; r <= rows; ++r) {
        auto* head = new QTableWidgetItem(Text(ReferenceRowHeader(r)));
        head->setBackground(pedB->palette().color(QPalette::Button));
        gf_->setItem(r - 1, 0, head);
        for (int i = 1; i <= kinds; ++i) {
            auto* cell = new QTableWidgetItem(Text(ReferenceCell(pages_[r - 1].pieces[i])));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gf_->setItem(r - 1, i, cell);
        }
    }
    const int groupLeft = panelW - kGroupW;
    // Width is 35 per column plus 20, capped at the group's left edge; for example, 10 kinds give
    // 11·35 + 20 = 405.
    gf_->setGeometry(0, 0, std::min((kinds + 1) * kColumnW + 20, groupLeft), kPanelH);

    auto* group = new QWidget(pedB);
    group->setObjectName(QStringLiteral("P11"));
    group->setGeometry(groupLeft, 0, kGroupW, kPanelH);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 6, 8, 6);
    auto* pageRow = new QHBoxLayout;
    auto* zys = new QLabel(
        QStringLiteral("共") + Text(NumberWithLeadingBlank(rows)) + QStringLiteral(" 页"), group);
    zys->setObjectName(QStringLiteral("ZYS"));
    auto* djy = new QLabel(group);
    djy->setObjectName(QStringLiteral("DJY"));
    pageRow->addWidget(zys);
    pageRow->addWidget(djy);
    column->addLayout(pageRow);
    auto* turnRow = new QHBoxLayout;
    selDjy_ = new QScrollBar(Qt::Horizontal, group);
    selDjy_->setObjectName(QStringLiteral("SelDjy"));
    // A maximum of at least 1 keeps the range valid when there are no pages.
    selDjy_->setRange(1, std::max(rows, 1));
    selDjy_->setPageStep(1);
    turnRow->addWidget(selDjy_, 1);
    auto* picPage = new ClickLabel(QStringLiteral("◀ ▶"), group);
    picPage->setObjectName(QStringLiteral("PicPage"));
    picPage->setToolTip(QStringLiteral("按左右鼠标键可前后翻页"));
    turnRow->addWidget(picPage);
    column->addLayout(turnRow);
    auto* utilRow = new QHBoxLayout;
    utilRow->addWidget(new QLabel(QStringLiteral("材料利用率:"), group));
    auto* clLyl = new QLabel(group);
    clLyl->setObjectName(QStringLiteral("ClLyl"));
    utilRow->addWidget(clLyl, 1);
    column->addLayout(utilRow);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), group);
    ok->setObjectName(QStringLiteral("CommQuit"));
    ok->setToolTip(QStringLiteral("确定选择结果并返回"));
    auto* esc = new QPushButton(QStringLiteral("放弃"), group);
    esc->setObjectName(QStringLiteral("CommESC"));
    esc->setToolTip(QStringLiteral("放弃选择结果返回"));
    auto* home = new ClickLabel(QStringLiteral("⌂"), group);
    home->setObjectName(QStringLiteral("ImgHome"));
    home->setToolTip(QStringLiteral("放弃选择结果返回"));
    buttons->addWidget(ok);
    buttons->addWidget(esc);
    buttons->addWidget(home);
    column->addLayout(buttons);

    pt_ = new PageCanvas(pedCK_);
    pt_->setObjectName(QStringLiteral("PT"));
    pt_->move(kMargin, kMargin);
    pt_->setDesignedSize({panelW, panelTop - 3 * kMargin - 3});
    // false: the reference outline runs to (Le, We), without the kerf.
    pt_->setSheet(sheet_, false);
    pedCK_->addFramedChild(pt_);

    connect(selDjy_, &QScrollBar::valueChanged, this, &frmCKFA::ShowPage);
    connect(gf_, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Grid rows count from 0 and pages from 1. Setting the bar fires valueChanged and so
        // ShowPage, and the guard skips a set that would change nothing.
        if (row + 1 != selDjy_->value()) selDjy_->setValue(row + 1);
    });
    connect(picPage, &ClickLabel::released, this, [this](Qt::MouseButton b) {
        const int r = pageCount();
        if (r < 1) return;
        // Left turns back and any other button forward, wrapping round: with 5 pages, left on page
        // 1 shows 5 and right on page 5 shows 1.
        ShowPage(b == Qt::LeftButton ? (page_ > 1 ? page_ - 1 : r) : (page_ < r ? page_ + 1 : 1));
    });
    connect(ok, &QPushButton::clicked, this, &frmCKFA::Choose);
    connect(esc, &QPushButton::clicked, this, &QWidget::close);
    connect(home, &ClickLabel::released, this, &QWidget::close);
}

void frmCKFA::ShowPage(int r) {
    if (r < 1 || r > pageCount()) return;
    page_ = r;
    control<QLabel>("DJY")->setText(QStringLiteral("第") + Text(NumberWithLeadingBlank(r)) +
                                    QStringLiteral(" 页"));
    // When the turn label drives this, setting the bar re-enters ShowPage once with the same r;
    // the inner call finds the bar already at r, so it goes no deeper.
    if (selDjy_->value() != r) selDjy_->setValue(r);
    gf_->setCurrentCell(r - 1, 0);
    QScrollBar* rows = gf_->verticalScrollBar();
    // Scrolls only when the row lies above the top row or more than six rows below it, and then
    // puts it at the top. For example, with the top at 0 and r = 9, 8 > 6 scrolls to row 8.
    if (r - 1 > rows->value() + kVisibleRows || r - 1 < rows->value()) rows->setValue(r - 1);
    ReferencePage& page = pages_[r - 1];
    // DropEmptyBlocks rewrites the stored page's code, so its zero-cell blocks stay removed on
    // later visits; no frames are drawn here.
    pt_->setPage(CellsOf(sheet_, DropEmptyBlocks(page)), {});
    control<QLabel>("ClLyl")->setText(Text(ReferenceUtilText(sheet_, page)));
}

void frmCKFA::Choose() {
    // When no page is shown it closes without emitting.
    if (page_ >= 1 && page_ <= pageCount()) emit chosen(pages_[page_ - 1]);
    close();
}

}  // namespace mako68
