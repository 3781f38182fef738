/*
 * Paints a background, optionally the box gradient, and a gradient frame around each registered
 * widget. Registering a widget installs this panel as its event filter, so moves, resizes, showing
 * and hiding schedule a repaint. paintEvent then maps each widget into panel coordinates and
 * frames it if it is visible.
 */
#include "presentation/GradientPanel.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "presentation/GradientPainters.h"

namespace mako68 {

GradientPanel::GradientPanel(QWidget* parent)
    : QWidget(parent),
      colorA_(kDefaultFrameColorA),
      colorB_(kDefaultFrameColorB),
      background_(palette().color(QPalette::Window)) {}

void GradientPanel::setFrameColors(WinColor colorA, WinColor colorB) {
    colorA_ = colorA;
    colorB_ = colorB;
    update();
}

void GradientPanel::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void GradientPanel::setBoxGradient(bool on) {
    boxGradient_ = on;
    update();
}

void GradientPanel::addFramedChild(QWidget* child) {
    // Widgets of another window are refused because FramedRect maps positions through the shared
    // window. Duplicates are refused so each widget is framed and filtered once.
    if (child == nullptr || child->window() != window()) return;
    if (std::find(framed_.begin(), framed_.end(), child) != framed_.end()) return;
    framed_.emplace_back(child);
    child->installEventFilter(this);
    update();
}

void GradientPanel::removeFramedChild(QWidget* child) {
    const auto it = std::find(framed_.begin(), framed_.end(), child);
    if (it == framed_.end()) return;
    framed_.erase(it);
    child->removeEventFilter(this);
    update();
}

WinColor GradientPanel::boxPanelColor() const {
    return BoxGradientRings(colorA_, colorB_).panelColor;
}

WinColor GradientPanel::framePanelColor() const {
    return FrameGradientRings(colorA_, colorB_).panelColor;
}

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (boxGradient_) {
        PaintBoxGradient(painter, size(), colorA_, colorB_, background_);
    } else {
        painter.fillRect(rect(), background_);
    }
    for (const QPointer<QWidget>& child : framed_) {
        const bool shown =
            child && (isAncestorOf(child) ? child->isVisibleTo(this) : !child->isHidden());
        if (shown) PaintFrameGradient(painter, FramedRect(child), colorA_, colorB_);
    }
}

QRect GradientPanel::FramedRect(const QWidget* widget) const {
    if (widget->parentWidget() == this) return widget->geometry();
    // Both positions are mapped to the common window and subtracted, which gives the widget's
    // top-left in panel coordinates.
    const QPoint topLeft = widget->mapTo(window(), QPoint()) - mapTo(window(), QPoint());
    return {topLeft, widget->size()};
}

bool GradientPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            update();
            break;
        default:
            break;
    }
    // The event is never consumed; the filter only schedules a repaint.
    return QWidget::eventFilter(watched, event);
}

}  // namespace mako68
