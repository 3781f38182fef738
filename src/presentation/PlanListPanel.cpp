#include "presentation/PlanListPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "core/NumberText.h"
#include "presentation/PlanList.h"
#include "presentation/WinColor.h"

namespace mako68 {
namespace {

constexpr WinColor kDarkBlue = 0x800000;
constexpr WinColor kRed = 0x0000FF;

int Whole(double twips) {
    return static_cast<int>(RoundHalfEven(twips));
}

// Labels and buttons as tall as one line of their text, so the parts fit the panel's height.
QSize LineTwipsOf(const QWidget* w, int extraPixels = 0) {
    return QSize(w->sizeHint().width(), w->fontMetrics().height() + extraPixels) * 15;
}

QRect ToPixels(const QRect& twips, int tx, int ty) {
    return {Whole(double(twips.x()) / tx), Whole(double(twips.y()) / ty),
            Whole(double(twips.width()) / tx), Whole(double(twips.height()) / ty)};
}

void Colour(QLabel* label, WinColor color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(p);
}

}  // namespace

PlanListLayout ComputePlanListLayout(const PlanListLayoutInput& in) {
    PlanListLayout out;
    const double maxW = in.formW - 52.0 * in.twipsX;
    double w = std::min((in.gridCols + 1.0) * in.colWidthTwips, maxW);
    w = std::max(w, static_cast<double>(RoundHalfEven(maxW) / 2));
    // Columns wider than the grid bring a scroll bar under the rows, which would hide the last
    // row; the grid grows by it (a grid cut at its cap scrolls anyway, and is narrower for it).
    const double maxH = in.formH * 0.698;
    double rowsH = double(in.rowHeightTwips) * in.gridRows;
    const double inner = rowsH > maxH ? w - in.scrollBarTwips : w;
    if (in.columnsTwips > inner) rowsH += in.scrollBarTwips;
    const double h = std::min(rowsH, maxH);

    const double panelH = h + 1170;
    const double panelTop = std::max((in.formH * 0.698 - panelH) / 2.5, 8.0 * in.twipsY);
    const double panelW = w + 32.0 * in.twipsX;
    const double panelLeft = (in.formW - panelW - 8.0 * in.twipsX) / 2;
    out.panel = QRect(Whole(panelLeft), Whole(panelTop), Whole(panelW), Whole(panelH));

    const int titleTop = 120;
    out.title = QRect(Whole((panelW - in.title.width()) / 2), titleTop, in.title.width(),
                      in.title.height());
    const int gridLeft = 16 * in.twipsX;
    const int gridTop = titleTop + 2 * in.title.height();
    out.grid = QRect(gridLeft, gridTop, Whole(w), Whole(h));

    const int captionTop = gridTop + Whole(h) + 20 * in.twipsY;
    const int captionLeft = Whole((panelW - in.caption.width()) / 2.5);
    out.caption = QRect(captionLeft, captionTop, in.caption.width(), in.caption.height());
    out.value = QRect(captionLeft + in.caption.width() + 90, captionTop, in.value.width(),
                      in.value.height());

    const int buttonTop = captionTop - 5 * in.twipsY;
    out.goEdit = QRect(gridLeft, buttonTop, in.goEdit.width(), in.goEdit.height());
    out.goPic = QRect(gridLeft + Whole(w) - in.goPic.width(), buttonTop, in.goPic.width(),
                      in.goPic.height());
    return out;
}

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
    Colour(title_, kDarkBlue);
    Colour(caption_, kDarkBlue);
    Colour(value_, kRed);
    caption_->setToolTip(QStringLiteral("最后一块可用零料,不计入总体材料利用率"));
    goEdit_->setToolTip(QStringLiteral("点一下这里,返回到数据编辑窗口"));
    goPic_->setToolTip(QStringLiteral("点一下这里,进入到方案图表浏览及打印窗口"));
    connect(goEdit_, &QPushButton::clicked, this, &PlanListPanel::goEditClicked);
    connect(goPic_, &QPushButton::clicked, this, &PlanListPanel::goDiagramsClicked);
    addFramedChild(grid_);
}

void PlanListPanel::clearPlanList(int partKinds, int maxPages) {
    ClearPlanList(*grid_, partKinds, maxPages);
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
    in.colWidthTwips = grid_->colWidthTwips(3);
    in.rowHeightTwips = grid_->rowHeightTwips();
    for (int c = 0; c < grid_->cols(); ++c) in.columnsTwips += grid_->colWidthTwips(c);
    in.scrollBarTwips =
        grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) * 15;
    in.formW = formWTwips;
    in.formH = formHTwips;
    in.title = LineTwipsOf(title_);
    in.caption = LineTwipsOf(caption_);
    // The value is laid out for the widest text it shows.
    in.value = QSize(value_->fontMetrics().horizontalAdvance(QStringLiteral("100.00%")) * 15,
                     in.caption.height());
    in.goEdit = LineTwipsOf(goEdit_, 6);
    in.goPic = LineTwipsOf(goPic_, 6);
    const PlanListLayout twips = ComputePlanListLayout(in);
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
