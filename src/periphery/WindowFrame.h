#pragma once
// What the small windows share: modeless, fixed-size, no minimise or maximise button, above the
// window they are opened from and centred over it.

#include <QSize>

class QWidget;

namespace mako68 {

// Makes `window` a fixed-size tool window of that client size.
void SetUpSmallWindow(QWidget* window, const QSize& client);

// Centres `window` over `over` (the screen when `over` is null or hidden).
void CentreOver(QWidget* window, const QWidget* over);

}  // namespace mako68
