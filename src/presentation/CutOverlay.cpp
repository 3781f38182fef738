/*
 * Draws a page's cut sequence through the same sheet-to-box transform the diagram uses, so each
 * line lands on the cells. Each cut becomes a two-pixel line with its number on a white tag at its
 * midpoint. A non-guillotine sequence also gets a dashed outline of its stuck piece. Painter state
 * is saved before drawing and restored after.
 */
#include "presentation/CutOverlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "presentation/DiagramRenderer.h"

namespace mako68 {

void DrawCutOverlay(QPainter& painter, const QRectF& box, std::int32_t sheetLenK,
                    std::int32_t sheetWidK, std::int32_t kerf, const CutSequence& sequence) {
    // A non-positive sheet side or an empty box would give a degenerate transform, so nothing is
    // drawn.
    if (sheetLenK <= 0 || sheetWidK <= 0 || box.isEmpty()) return;
    const QTransform toBox = SheetToBox(box, sheetLenK, sheetWidK);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor::fromRgba(kCutLineColour), 2);
    // Cosmetic keeps the pen two device pixels wide whatever the transform's scale.
    pen.setCosmetic(true);
    const QFont font = DesignFont(QStringLiteral("宋体"), 8);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (const Cut& cut : sequence.cuts) {
        const double at = cut.line - kerf / 2.0;
        const CutRect& r = cut.region;
        const double from = cut.alongY ? r.y : r.x;
        // The line spans the cut's region from its start to its far edge, less one kerf.
        const double to = (cut.alongY ? r.Bottom() : r.Right()) - kerf;
        const QPointF a = toBox.map(cut.alongY ? QPointF(at, from) : QPointF(from, at));
        const QPointF b = toBox.map(cut.alongY ? QPointF(at, to) : QPointF(to, at));
        painter.setPen(pen);
        painter.drawLine(a, b);
        // The number on a white tag in the middle of its line, readable over the cells.
        const QString number = QString::number(cut.number);
        QRectF tag(QPointF(), QSizeF(metrics.horizontalAdvance(number) + 4, metrics.height()));
        tag.moveCenter((a + b) / 2);
        painter.fillRect(tag, Qt::white);
        painter.drawRect(tag);
        painter.drawText(tag, Qt::AlignCenter, number);
    }
    if (!sequence.guillotine) {
        // The piece no straight cut divides, so a hand-adjusted page shows where it went wrong.
        QPen dashed = pen;
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        const CutRect& r = sequence.stuck;
        painter.drawRect(toBox.mapRect(QRectF(r.x, r.y, r.w, r.h)));
    }
    painter.restore();
}

}  // namespace mako68
