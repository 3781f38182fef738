/*
 * Builds the bar window's help panel: twelve fixed text lines from a static list, laid out as
 * labels. A close picture hides the panel and is kept in the top right corner by resizeEvent. A
 * rounded border is painted on each paint.
 */
#include "bar/window/BarHelpPanel.h"

#include <QLabel>
#include <QPainter>

#include "app/panes/ClickablePicture.h"
#include "app/panes/PaneIcons.h"

namespace mako68 {

namespace {
constexpr int kTopLine = 14;      // pixels from the panel's top to line 0
constexpr int kLineStep = 24;     // between lines 1..11
constexpr int kFirstIndent = 12;  // left edge of line 0
constexpr int kLeft = 12;         // left edge of lines 1..11
}  // namespace

const std::array<QString, 12>& BarHelpPanel::Lines() {
    // The list is built once on the first call and shared by every panel.
    static const std::array<QString, 12> lines = {
        QStringLiteral("条材下料是指在一批长条形的原材料上合理截取所需长度零件，通过多种不同长度零"
                       "件的合理套裁，使得剩余的部分最少，"),
        QStringLiteral("提高材料的利用率，对批量下料具有实用意义。"),
        QStringLiteral("  "
                       "1、下料任务的建立：下料任务可以按“新建”按钮建立，也可以在现有基础上修改，需"
                       "要输入原材料的名称、长度、锯缝及每个所"),
        QStringLiteral("需零件的长度与数量，这些数据都可以直接编辑、修改,"
                       "并将自动保存。按“删除”按钮可删除当前选择的任务。"),
        QStringLiteral("  "
                       "2、下料零件的编辑：直接在表中输入、添加与修改，移动到表格的底行可添加新一行"
                       "，选点某行左边再按[Del]键即可删除该行。"),
        QStringLiteral("下料零件的长度与数量在计算前都会自动检验，并按长度重新排列，因此编辑时零件"
                       "的序号不必输入与修改。"),
        QStringLiteral("  "
                       "3、下料方案的计算：点击‘计算’按钮将列表显示下料方案，套裁种类数一般在10种左"
                       "右为宜，种类少时套裁效果差，品种太多时"),
        QStringLiteral("计算时间较长。因此零件品种太多时建议分成几次来套裁，等长度零件应合并在一起"
                       "，以减少种类。"),
        QStringLiteral("  "
                       "4、下料方案的解释：计算结果所显示的方案表示要实现条材合理套裁必须由多种裁法"
                       "来联合实现，如第一种裁法在一根原材料上套"),
        QStringLiteral("裁2号零件5根、3号零件1根、5号零件3根，所剩余量为零，这样裁法共需裁9根原材料"
                       "；又加上第二种裁法在一根原材料上套裁1号零"),
        QStringLiteral("件3根、3号零件1根、4号零件6根，所剩余量为12毫米，这样裁法共需裁12根原材料，"
                       "其余同理，通过多个不同的套裁法，共同构成"),
        QStringLiteral("一个优化的下料方案，达到所需零件的总数刚好、用材料最少的目的。最后的一两个"
                       "裁法通常可以选用零料来解决。"),
    };
    return lines;
}

BarHelpPanel::BarHelpPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PedHelp"));
    QFont font = this->font();
    font.setPixelSize(12);
    for (int i = 0; i < 12; ++i) {
        auto* line = new QLabel(Lines()[i], this);
        // Each label is named with its index, as in Labsmwz(3).
        line->setObjectName(QStringLiteral("Labsmwz(%1)").arg(i));
        line->setFont(font);
        line->move(i == 0 ? kFirstIndent : kLeft, kTopLine + i * kLineStep + (i > 0 ? 6 : 0));
        line->adjustSize();
        lines_[i] = line;
    }
    auto* close =
        new ClickablePicture(QStringLiteral("ImaQuitHelp"), QStringLiteral("ImaQuitHelp"), this);
    close->setPixmap(PanePicture(QStringLiteral("exit"), 16));
    close->setToolTip(QStringLiteral("关闭说明"));
    close->setCursor(Qt::PointingHandCursor);
    close->resize(18, 18);
    // Clicking only hides the panel; it stays built and can be shown again.
    connect(close, &ClickablePicture::Clicked, this, &QWidget::hide);
    close_ = close;
}

void BarHelpPanel::resizeEvent(QResizeEvent*) {
    // Keeps the 18-pixel picture 6 pixels from the right edge and 5 from the top at every width.
    close_->move(width() - close_->width() - 6, 5);
}

void BarHelpPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(240, 255, 250));
    painter.setPen(QPen(QColor(70, 140, 150), 1));
    // The border `ShapeH`: one pixel (15 twips) inside the panel.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
}

}  // namespace mako68
