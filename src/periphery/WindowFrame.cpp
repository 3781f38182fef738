/*
 * Sets up the shared frame of the small windows: a dialog with only a title and close button at a
 * fixed client size. A gradient panel then covers that client area and becomes the parent of the
 * controls.
 */
#include "periphery/WindowFrame.h"

#include <QWidget>

#include "presentation/GradientPanel.h"

namespace mako68 {

void SetUpSmallWindow(QWidget* window, const QSize& client) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(client);
}

GradientPanel* AddBanding(QWidget* window, const QString& name, WinColor colorA, WinColor colorB) {
    auto* banding = new GradientPanel(window);
    banding->setObjectName(name);
    banding->setBoxGradient(true);
    banding->setFrameColors(colorA, colorB);
    banding->setBackground(ToQColor(banding->boxPanelColor()));
    // The panel copies the window's rectangle at call time, so SetUpSmallWindow has to run first.
    banding->setGeometry(window->rect());
    return banding;
}

}  // namespace mako68
