#include "presentation/PageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace mako68 {
namespace {

constexpr QColor kFace(224, 232, 248);
constexpr QColor kHoverFace(236, 242, 255);
constexpr QColor kPressedFace(176, 192, 224);
constexpr QColor kEdge(64, 80, 128);

// A small filled triangle pointing left or right, centred at (cx, cy).
void Arrow(QPainter& painter, double cx, double cy, double size, bool left) {
    const double dx = left ? -size : size;
    QPainterPath path;
    path.moveTo(cx + dx, cy);
    path.lineTo(cx - dx, cy - size);
    path.lineTo(cx - dx, cy + size);
    path.closeSubpath();
    painter.fillPath(path, kEdge);
}

}  // namespace

PageButton::PageButton(QWidget* parent) : QWidget(parent), caption_(QStringLiteral("1")) {
    setToolTip(QStringLiteral("按左右鼠标键可前后翻页"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PageButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QSize PageButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral(" 8888")) + 36,
            fontMetrics().height() + 10};
}

void PageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(pressed_ ? kPressedFace : hover_ ? kHoverFace : kFace);
    painter.drawRoundedRect(face, 4, 4);
    const double cy = height() / 2.0;
    Arrow(painter, 8, cy, 4, true);
    Arrow(painter, width() - 8.0, cy, 4, false);
    painter.setPen(Qt::black);
    const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint();
    painter.drawText(rect().adjusted(14, 0, -14, 0).translated(shift), Qt::AlignCenter,
                     caption_.trimmed());
}

void PageButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    update();
    if (event->button() == Qt::LeftButton) {
        emit previousRequested();
    } else {
        emit nextRequested();
    }
}

void PageButton::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    update();
    QWidget::mouseReleaseEvent(event);
}

void PageButton::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    emit hovered();
    QWidget::enterEvent(event);
}

void PageButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QWidget::leaveEvent(event);
}

}  // namespace mako68
