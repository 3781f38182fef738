/*
 * Builds the plan list panel's title, grid, utilisation caption and value, and two buttons, and
 * passes the buttons' clicks on as its own signals. clearPlanList and showPlanList hand the grid
 * to ClearPlanList and FillPlanList and set the utilisation text. layOut gathers sizes in twips
 * from the grid and the widgets, hands them to ComputePlanListLayout and converts each resulting
 * rectangle to pixels. It reads the grid's current rows, columns and widths, so it must run again
 * after they change.
 */
#include "presentation/PlanListPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "presentation/DiagramRenderer.h"
#include "presentation/DrawingHelpers.h"
#include "presentation/PlanList.h"

namespace mako68 {
namespace {

constexpr WinColor kDarkBlue = 0x800000;
constexpr WinColor kRed = 0x0000FF;

// Labels and buttons as tall as one line of their text, so the parts fit the panel's height.
QSize LineTwipsOf(const QWidget* w, int extraPixels = 0) {
    // Width comes from the size hint and height from one text line plus the extra pixels; both are
    // multiplied into twips.
    return QSize(w->sizeHint().width(), w->fontMetrics().height() + extraPixels) * kTwipsPerPixel;
}

QRect ToPixels(const QRect& twips, int tx, int ty) {
    // The corner goes through the same size conversion so that position and size are rounded
    // alike.
    const QSize topLeft = TwipsToPixels(QSizeF(twips.x(), twips.y()), tx, ty);
    return {QPoint(topLeft.width(), topLeft.height()), TwipsToPixels(QSizeF(twips.size()), tx, ty)};
}

}  // namespace

PlanListPanel::PlanListPanel(QWidget* parent)
    : GradientPanel(parent),
      title_(new QLabel(QStringLiteral("=== 下料方案清单 ==="), this)),
      grid_(new PlanListGrid(this)),
      caption_(new QLabel(QStringLiteral("材料利用率："), this)),
      value_(new QLabel(this)),
      goEdit_(new QPushButton(QStringLiteral("回到数据编辑"), this)),
      goPic_(new QPushButton(QStringLiteral("查看方案图表"), this)) {
    title_->setObjectName(QStringLiteral("LabFaQdBtZ"));
    caption_->setObjectName(QStringLiteral("Lablyl"));
    value_->setObjectName(QStringLiteral("CLlyl"));
    goEdit_->setObjectName(QStringLiteral("ComGoEdit"));
    goPic_->setObjectName(QStringLiteral("ComGoPicP"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    SetTextColor(title_, kDarkBlue);
    SetTextColor(caption_, kDarkBlue);
    SetTextColor(value_, kRed);
    caption_->setToolTip(QStringLiteral("最后一块可用零料,不计入总体材料利用率"));
    goEdit_->setToolTip(QStringLiteral("点一下这里,返回到数据编辑窗口"));
    goPic_->setToolTip(QStringLiteral("点一下这里,进入到方案图表浏览及打印窗口"));
    connect(goEdit_, &QPushButton::clicked, this, &PlanListPanel::goEditClicked);
    connect(goPic_, &QPushButton::clicked, this, &PlanListPanel::goDiagramsClicked);
    addFramedChild(grid_);
}

void PlanListPanel::clearPlanList(int partKinds, int maxPages) {
    ClearPlanList(*grid_, partKinds, maxPages);
    // Blanks the overall figure so the previous plan's value does not stay in view.
    value_->setText(QString());
}

void PlanListPanel::showPlanList(const PlanList& list) {
    FillPlanList(*grid_, list);
    value_->setText(QString::fromStdString(list.overallText));
    value_->show();
}

void PlanListPanel::layOut(int formWTwips, int formHTwips) {
    PlanListLayoutInput in;
    in.gridCols = grid_->cols();
    in.gridRows = grid_->rows();
    // Column 3 is the first piece column; its width stands for one piece column in the layout.
    in.colWidthTwips = grid_->colWidthTwips(3);
    in.rowHeightTwips = grid_->rowHeightTwips();
    // The total width of all columns decides whether a horizontal scroll bar will appear under the
    // rows.
    for (int c = 0; c < grid_->cols(); ++c) in.columnsTwips += grid_->colWidthTwips(c);
    in.scrollBarTwips =
        grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) * kTwipsPerPixel;
    in.formW = formWTwips;
    in.formH = formHTwips;
    in.title = LineTwipsOf(title_);
    in.caption = LineTwipsOf(caption_);
    // The value is laid out for the widest text it shows.
    in.value =
        QSize(value_->fontMetrics().horizontalAdvance(QStringLiteral("100.00%")) * kTwipsPerPixel,
              in.caption.height());
    // Buttons get 6 pixels of height beyond one text line.
    in.goEdit = LineTwipsOf(goEdit_, 6);
    in.goPic = LineTwipsOf(goPic_, 6);
    const PlanListLayout twips = ComputePlanListLayout(in);
    // Geometry is computed in twips and turned into pixels only here, using the input's twipsX and
    // twipsY.
    const auto px = [&in](const QRect& r) { return ToPixels(r, in.twipsX, in.twipsY); };
    setGeometry(px(twips.panel));
    title_->setGeometry(px(twips.title));
    grid_->setGeometry(px(twips.grid));
    caption_->setGeometry(px(twips.caption));
    value_->setGeometry(px(twips.value));
    goEdit_->setGeometry(px(twips.goEdit));
    goPic_->setGeometry(px(twips.goPic));
}

}  // namespace mako68
