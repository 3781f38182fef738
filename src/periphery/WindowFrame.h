#pragma once
// What the small windows share: modeless, fixed-size, no minimise or maximise button, above the
// window they are opened from (CentreOver places them over it).

#include <QSize>

#include "platform/widgets/WinColor.h"
#include "platform/widgets/WindowPlacement.h"

class QWidget;

namespace mako68 {

class GradientPanel;

// Makes `window` a fixed-size tool window of that client size.
void SetUpSmallWindow(QWidget* window, const QSize& client);

// Covers the whole client area of `window` with a panel banded from the outer frame colour at
// its edge to the inner one nine pixels in; the window's controls go on it.
GradientPanel* AddBanding(QWidget* window, const QString& name, WinColor colorA, WinColor colorB);

}  // namespace mako68
