/*
 * Font lookup with CJK fallbacks, text placement that ignores the painter's scale, label colouring
 * and left padding for number columns.
 */
#include "presentation/DrawingHelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace mako68 {

QFont DesignFont(const QString& fontName, double pointSize) {
    QFont font;
    // Qt tries these families in order, so the design's own name wins when it is installed.
    font.setFamilies({fontName, QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    return font;
}

void PrintAt(QPainter& painter, const QString& text, const QString& fontName, double fontSize,
             const QPointF& at) {
    // The anchor is mapped to device coordinates before the transform is reset, so the text sits
    // at `at` but is not scaled.
    const QPointF device = painter.worldTransform().map(at);
    const QFont font = DesignFont(fontName, fontSize);
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.drawText(device + QPointF(0, QFontMetricsF(font, painter.device()).ascent()), text);
    painter.restore();
}

void SetTextColor(QWidget* widget, WinColor color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(p);
}

QString PadLeft(int n, const QString& text) {
    // Example: PadLeft(4, "12") gives "  12".
    return text.size() >= n ? text : QString(n - text.size(), QLatin1Char(' ')) + text;
}

}  // namespace mako68
