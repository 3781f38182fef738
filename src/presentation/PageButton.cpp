/*
 * Paints a button showing a caption between two mouse pictures with arrows. Pressing emits
 * previousRequested for the left button and nextRequested for any other. The pressed and hover
 * flags choose the face colour, and pressing also shifts the caption.
 */
#include "presentation/PageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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

// A mouse seen from above with its left or right button dark: which button turns which way is
// the rule of this button, so the picture shows the mouse button, not a place to click.
void Mouse(QPainter& painter, const QRectF& body, bool leftButton) {
    QPainterPath outline;
    // Corners of radius width / 2.2 round the top and bottom into the shape of a mouse body.
    outline.addRoundedRect(body, body.width() / 2.2, body.width() / 2.2);
    const double split = body.top() + body.height() * 0.42;
    const QRectF button(leftButton ? body.left() : body.center().x(), body.top(), body.width() / 2,
                        split - body.top());
    painter.save();
    painter.fillPath(outline, Qt::white);
    // The dark button is filled with the outline as its clip, so its corner follows the body's
    // rounding. Clipping is turned off before the lines are stroked.
    painter.setClipPath(outline);
    painter.fillRect(button, kEdge);
    painter.setClipping(false);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.drawLine(QPointF(body.left(), split), QPointF(body.right(), split));
    painter.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), split));
    painter.restore();
}

constexpr double kMouseWidth = 9;
constexpr double kSideMargin = 4;
constexpr double kArrowGap = 5;
// From the edge to the caption's room: margin, mouse, gap, arrow, gap.
constexpr int kSideWidth = 26;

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
    // The width fits a blank and four digits between the two side areas. The height is the text
    // plus padding, at least 24 pixels.
    return {fontMetrics().horizontalAdvance(QStringLiteral(" 8888")) + 2 * kSideWidth,
            std::max(fontMetrics().height() + 10, 24)};
}

void PageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased edge on pixel centres, inside the widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(pressed_ ? kPressedFace : hover_ ? kHoverFace : kFace);
    painter.drawRoundedRect(face, 4, 4);
    const double cy = height() / 2.0;
    // The mouse is at most 15 pixels tall and keeps 3 pixels above and below it on short buttons.
    const double mouseHeight = std::min(height() - 6.0, 15.0);
    const double mouseTop = cy - mouseHeight / 2;
    // Left: the left mouse button, back. Right: the right mouse button, forward.
    Mouse(painter, QRectF(kSideMargin, mouseTop, kMouseWidth, mouseHeight), true);
    Arrow(painter, kSideMargin + kMouseWidth + kArrowGap + 1, cy, 3, true);
    Mouse(painter, QRectF(width() - kSideMargin - kMouseWidth, mouseTop, kMouseWidth, mouseHeight),
          false);
    Arrow(painter, width() - kSideMargin - kMouseWidth - kArrowGap - 1, cy, 3, false);
    painter.setPen(Qt::black);
    const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint();
    // Blanks are trimmed so the caption centres on its digits; a pressed button moves it one pixel
    // right and down.
    painter.drawText(rect().adjusted(kSideWidth, 0, -kSideWidth, 0).translated(shift),
                     Qt::AlignCenter, caption_.trimmed());
}

void PageButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    update();
    // The page turn fires on press, not on release.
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
