/*
 * Draws a calculation's progress as a bar with its percentage. ShowProgress can draw into any
 * painter, and RunTimeBox is a widget that repaints with the last value it was given.
 */
#include "presentation/RunTimeBox.h"

#include <QPainter>
#include <algorithm>

#include "core/NumberText.h"

namespace mako68 {

void ShowProgress(QPainter& painter, const QRectF& area, float percent) {
    painter.save();
    painter.fillRect(area, Qt::white);
    // A 100 x 10 scale: x is the percentage.
    const double sx = area.width() / 100.0;
    const double sy = area.height() / 10.0;
    // Only the bar is clamped, so 120 draws a full bar but still prints "120.0%".
    const double bar = std::clamp(static_cast<double>(percent), 0.0, 100.0);
    painter.fillRect(QRectF(area.left(), area.top(), bar * sx, 10 * sy),
                     ToQColor(kRunTimeBarColor));
    painter.setPen(Qt::black);
    const QString text = QString::fromStdString(FormatFixed(percent, 1)) + QLatin1Char('%');
    // The text starts at 48 on the 0..100 scale, just left of the middle.
    painter.drawText(
        QRectF(area.left() + 48 * sx, area.top(), area.width() - 48 * sx, area.height()),
        Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

RunTimeBox::RunTimeBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PicRunTime"));
    // ShowProgress fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RunTimeBox::showProgress(float percent) {
    percent_ = percent;
    update();
}

QSize RunTimeBox::sizeHint() const {
    return {400, fontMetrics().height() + 6};
}

void RunTimeBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ShowProgress(painter, QRectF(rect()), percent_);
}

}  // namespace mako68
