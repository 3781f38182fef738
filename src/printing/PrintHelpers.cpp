#include "printing/PrintHelpers.h"

namespace mako68 {

void PrnText(PrintSurface& surface, const QString& text, const QString& fontName, double points,
             double x, double y) {
    surface.SetCurrentXY(x, y);
    surface.SetFont(fontName, points);
    surface.PrintText(text);
}

QString PadNum(int width, long long value) {
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString DateStamp(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy.M.d  hh:mm"));
}

QString Blanked(long long value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

void PrintListFooter(PrintSurface& surface, const QString& bodyFont, double y, int pages,
                     int page) {
    PrnText(surface, QStringLiteral("设计:"), bodyFont, 12, 150, y);
    PrnText(surface, QStringLiteral("审核:"), bodyFont, 12, 620, y);
    PrnText(surface, QStringLiteral("年     月     日"), bodyFont, 12, 1280, y);
    PrnText(surface,
            QStringLiteral("共") + Blanked(pages) + QStringLiteral(" 页   第") + Blanked(page) +
                QStringLiteral(" 页"),
            bodyFont, 12, 1950, y);
}

}  // namespace mako68
