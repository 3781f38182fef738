/*
 * Shared text helpers: PrnText places and prints text, the formatters build padded numbers, counts
 * and date stamps, and the list head and footer print at fixed places.
 */
#include "printing/PrintHelpers.h"

namespace mako68 {

void PrnText(PrintSurface& surface, const QString& text, const QString& fontName, double points,
             double x, double y) {
    surface.SetCurrentXY(x, y);
    surface.SetFont(fontName, points);
    surface.PrintText(text);
}

QString PadNum(int width, long long value) {
    // rightJustified without truncation keeps wide numbers whole: PadNum(3, 7) gives "  7" and
    // PadNum(3, 1234) gives "1234".
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString DateStamp(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy.M.d  hh:mm"));
}

QString Blanked(long long value) {
    // A negative number gets no leading blank: -3 stays "-3", while 3 becomes " 3".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

void PrintListHead(PrintSurface& surface, const PrintContext& context, const QString& title,
                   const ListHeadPlaces& places) {
    const PrintSettings& s = context.settings;
    PrnText(surface, DateStamp(context.clock()), s.DigitFont, 10, places.date.x(), places.date.y());
    PrnText(surface, QStringLiteral("批号:") + context.task.taskName, s.BodyFont, 12,
            places.batch.x(), places.batch.y());
    PrnText(surface, title, s.TitleFont, 18, places.title.x(), places.title.y());
    // The organisation name is measured in HeadFont 12 before printing so that it ends exactly at
    // places.right.
    surface.SetFont(s.HeadFont, 12);
    PrnText(surface, context.orgName, s.HeadFont, 12,
            places.right - surface.TextWidth(context.orgName), places.orgY);
}

void PrintListFooter(PrintSurface& surface, const QString& bodyFont, double y, int pages,
                     int page) {
    // Fixed x positions across the list's width; the page count starts at 1950.
    PrnText(surface, QStringLiteral("设计:"), bodyFont, 12, 150, y);
    PrnText(surface, QStringLiteral("审核:"), bodyFont, 12, 620, y);
    PrnText(surface, QStringLiteral("年     月     日"), bodyFont, 12, 1280, y);
    PrnText(surface,
            QStringLiteral("共") + Blanked(pages) + QStringLiteral(" 页   第") + Blanked(page) +
                QStringLiteral(" 页"),
            bodyFont, 12, 1950, y);
}

}  // namespace mako68
