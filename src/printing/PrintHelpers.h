#pragma once
// The small helpers every printed document shares.

#include <QDateTime>
#include <QPointF>
#include <QString>

#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// Sets the position and the font, then prints `text` with its top-left corner at (x, y).
void PrnText(PrintSurface& surface, const QString& text, const QString& fontName, double points,
             double x, double y);

// `value` as a whole number, right-aligned in `width` characters with leading blanks. A number
// wider than the field is printed whole, never cut.
QString PadNum(int width, long long value);

// "yyyy.m.d  hh:nn": the date stamp of printed pages.
QString DateStamp(const QDateTime& when);

// Where a list's head line stands: the date, the batch, the title, and the organisation name
// ending at the right edge.
struct ListHeadPlaces {
    QPointF date;
    QPointF batch;
    QPointF title;
    double right = 0;
    double orgY = 0;
};

// The head line of a list: date stamp, "批号:" with the task's name, the title (TitleFont 18) and
// the organisation name.
void PrintListHead(PrintSurface& surface, const PrintContext& context, const QString& title,
                   const ListHeadPlaces& places);

// The footer of the lists at height y: signature fields and "共 n 页   第 m 页".
void PrintListFooter(PrintSurface& surface, const QString& bodyFont, double y, int pages, int page);

// A count in running text: " 12" (one leading blank before a number that is not negative).
QString Blanked(long long value);

}  // namespace mako68
