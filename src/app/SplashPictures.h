#pragma once
// The pictures of the splash window, drawn by the program itself at the size they are shown.

#include <QPixmap>
#include <QSize>
#include <QSizeF>

namespace mako68 {

// Design sizes in logical pixels; the splash window scales them to the screen.
inline constexpr QSize kYhDesignSize{640, 110};
inline constexpr QSize kGgDesignSize{330, 150};
inline constexpr QSize kZJDesignSize{560, 56};

// Each picture is drawn at its design size times `scale`.
QPixmap DrawBackground(const QSize& size);
QPixmap DrawYh(const QSizeF& scale);  // the program's title
QPixmap DrawGg(const QSizeF& scale);  // a sheet with a cutting pattern
QPixmap DrawZJ(const QSizeF& scale);  // the hint to click

}  // namespace mako68
