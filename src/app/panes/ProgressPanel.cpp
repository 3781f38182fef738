/*
 * Draws the calculation progress panel: a caption, a hand-painted percentage picture and a plain
 * progress bar, all at fixed pixel offsets. LayOut sizes everything from one width, and Reset puts
 * both bars back at zero.
 */
#include "app/panes/ProgressPanel.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include "core/NumberText.h"

namespace mako68 {

namespace {

constexpr int kBarMargin = 4;
constexpr int kRunTimeHeight = 20;
constexpr int kSubBarHeight = 12;
const QColor kBarColour(0x00, 0xC0, 0xC0);

}  // namespace

RunTimePicture::RunTimePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PicRunTime"));
}

QString RunTimePicture::PercentText(float percent) {
    return QString::fromStdString(FormatFixed(percent, 1)) + QLatin1Char('%');
}

void RunTimePicture::SetPercent(float percent) {
    percent_ = percent;
    update();
}

void RunTimePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.save();
    // The painter is scaled to 100 x 10 units, so the fill width in units equals the percent. At
    // 25 % on a 400 px wide picture the fill covers 100 px.
    painter.scale(width() / 100.0, height() / 10.0);
    painter.fillRect(QRectF(0, 0, percent_, 10), kBarColour);
    painter.restore();
    painter.setPen(Qt::black);
    // Drawn after restore, in plain pixels. The text starts at 48 % of the width, so at width 400
    // it begins at x 192.
    painter.drawText(QRect(width() * 48 / 100, 0, width(), height()), Qt::AlignVCenter,
                     PercentText(percent_));
    painter.setPen(Qt::gray);
    // Shrunk by one pixel so the right and bottom border lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Pmsg"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("正在计算下料方案，请稍候 ......"), this);
    caption->setObjectName(QStringLiteral("PmsgCaption"));
    caption->setGeometry(kBarMargin, 4, 400, 18);
    runTime_ = new RunTimePicture(this);
    subProBar_ = new QProgressBar(this);
    subProBar_->setObjectName(QStringLiteral("SubProBar"));
    subProBar_->setRange(0, 100);
    subProBar_->setTextVisible(false);
    // Sized for a width of 480 until the window calls LayOut with its own width.
    LayOut(480);
    hide();
}

void ProgressPanel::Reset() {
    runTime_->SetPercent(0);
    subProBar_->setValue(0);
}

void ProgressPanel::LayOut(int width) {
    // For example, width 480 gives bars 472 px wide at x 4, and a panel height of 26 + 20 + 6 + 12
    // + 8 = 72 px.
    const int inner = width - 2 * kBarMargin;
    runTime_->setGeometry(kBarMargin, 26, inner, kRunTimeHeight);
    subProBar_->setGeometry(kBarMargin, 26 + kRunTimeHeight + 6, inner, kSubBarHeight);
    resize(width, 26 + kRunTimeHeight + 6 + kSubBarHeight + 8);
}

}  // namespace mako68
