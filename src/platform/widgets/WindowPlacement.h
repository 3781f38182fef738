#pragma once
// Where a window opens.

class QWidget;

namespace mako68 {

// Centres `window` over the window that `over` belongs to, or over the screen when `over` is
// null or hidden.
void CentreOver(QWidget* window, const QWidget* over);

}  // namespace mako68
