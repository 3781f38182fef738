#pragma once
// Small helpers shared by the diagram, the lists and the printed pages.

#include <QFont>
#include <QPointF>
#include <QString>

#include "platform/widgets/WinColor.h"

class QPainter;
class QWidget;

namespace mako68 {

// The font for a name the design gives ("宋体", "黑体"), falling back to the CJK fonts at hand.
QFont DesignFont(const QString& fontName, double pointSize);

// Prints `text` with its top-left corner at `at` (in the painter's current coordinates) in the
// font `fontName` at `fontSize` points, in the painter's pen colour; the font keeps its size
// whatever the coordinates.
void PrintAt(QPainter& painter, const QString& text, const QString& fontName, double fontSize,
             const QPointF& at);

// Shows the widget's own text (a label's) in `color`; the rest of its palette stays.
void SetTextColor(QWidget* widget, WinColor color);

// `text` with blanks in front up to `n` characters; longer texts are returned unchanged.
QString PadLeft(int n, const QString& text);

}  // namespace mako68
