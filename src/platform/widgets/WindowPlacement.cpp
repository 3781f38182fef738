/*
 * Moves a window so its centre meets the centre of the visible parent window's frame, or else of
 * the primary screen's available area.
 */
#include "platform/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace mako68 {

void CentreOver(QWidget* window, const QWidget* over) {
    QRect area;
    if (over && over->isVisible()) {
        area = over->window()->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // With no visible `over` and no primary screen the area stays empty and the window is not
    // moved.
    if (area.isEmpty()) return;
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace mako68
