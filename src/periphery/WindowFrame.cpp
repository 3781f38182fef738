#include "periphery/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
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
    banding->setGeometry(window->rect());
    return banding;
}

void CentreOver(QWidget* window, const QWidget* over) {
    QRect area;
    if (over && over->isVisible()) {
        area = over->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) window->move(area.center() - window->rect().center());
}

}  // namespace mako68
