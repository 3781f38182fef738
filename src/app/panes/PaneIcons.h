#pragma once
// The program's own pictures, drawn as SVG and compiled into the executable.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace mako68 {

// The icon of a picture name ("calc", "help", ...); a null icon for an unknown name.
QIcon PaneIcon(const QString& name);
// The picture rendered at `size` logical pixels.
QPixmap PanePicture(const QString& name, int size);

}  // namespace mako68
