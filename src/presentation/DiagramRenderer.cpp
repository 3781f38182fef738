/*
 * Lays out a plan page as cells in sheet millimetres and draws them through any QPainter.
 * LayOutPage expands each decoded block into one cell per piece, and SheetToBox maps millimetres
 * into the box that FitDiagramBox sized. DrawPage combines that mapping with the painter's own
 * transform and outlines each cell with a cosmetic pen. It places each kind number through
 * PlaceKindLabel in device units, so the text size does not follow the sheet scale. CellAt
 * hit-tests the same cells.
 */
#include "presentation/DiagramRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "core/NumberText.h"
#include "optimizer/BlockCode.h"

namespace mako68 {
namespace {

QPen CosmeticPen(WinColor color, double width) {
    QPen pen(ToQColor(color), width, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

QSizeF FitDiagramBox(std::int32_t sheetLenK, std::int32_t sheetWidK, std::int32_t maxW,
                     std::int32_t maxH) {
    if (sheetLenK <= 0 || sheetWidK <= 0 || maxW <= 0 || maxH <= 0) return {};
    const double r = static_cast<double>(sheetLenK) / sheetWidK;
    if (static_cast<double>(maxW) / maxH >= r) {
        // Example: a 2440 x 1220 sheet (r = 2) in 6000 x 2000 gives 3 ≥ 2, so the box is 4000 x
        // 2000. The products are taken in 64 bits so that large twip sizes times millimetres do
        // not overflow.
        return {static_cast<double>(std::int64_t{maxH} * sheetLenK) / sheetWidK,
                static_cast<double>(maxH)};
    }
    return {static_cast<double>(maxW),
            static_cast<double>(std::int64_t{maxW} * sheetWidK) / sheetLenK};
}

QSize TwipsToPixels(const QSizeF& twips, int twipsX, int twipsY) {
    return {static_cast<int>(RoundHalfEven(twips.width() / twipsX)),
            static_cast<int>(RoundHalfEven(twips.height() / twipsY))};
}

QTransform SheetToBox(const QRectF& box, std::int32_t sheetLenK, std::int32_t sheetWidK) {
    const double spanX = sheetLenK + 2 * kSheetMargin;
    const double spanY = sheetWidK + 2 * kSheetMargin;
    if (spanX <= 0 || spanY <= 0) return {};
    const double sx = box.width() / spanX;
    const double sy = box.height() / spanY;
    // The offset puts sheet point (0, 0) kSheetMargin scaled units in from the corner: with a
    // 100-wide box and a 94 mm sheet, sx is 1 and x = 0 lands at box.left() + 3.
    return QTransform(sx, 0, 0, sy, box.left() + kSheetMargin * sx, box.top() + kSheetMargin * sy);
}

PageDiagram LayOutPage(const PlanModel& model, int page) {
    PageDiagram diagram;
    diagram.sheetLenK = model.SheetLenK;
    diagram.sheetWidK = model.SheetWidK;
    if (page < 1 || page >= static_cast<int>(model.PageCode.size())) return diagram;
    for (const Block& block : DecodePageCode(model.PageCode[page])) {
        const int j = block.kind;
        if (j < 1 || j > kMaxKinds) continue;
        // An 'X' block lays the part's length along the sheet length; any other orientation swaps
        // length and width.
        const bool alongX = block.orient == 'X';
        const double cw = alongX ? model.PartLenK[j] : model.PartWidK[j];
        const double ch = alongX ? model.PartWidK[j] : model.PartLenK[j];
        for (int r = 0; r < block.ny; ++r) {
            for (int c = 0; c < block.nx; ++c) {
                // Piece (r, c) is offset from the block's origin by whole cell sizes.
                diagram.cells.push_back({QRectF(block.x + c * cw, block.y + r * ch, cw, ch), j});
            }
        }
    }
    return diagram;
}

QPointF KindLabelPosition(const QRectF& cell, const QPointF& shift) {
    return cell.center() + shift;
}

KindLabelPlacement PlaceKindLabel(const QRectF& cell, const QPointF& designedTopLeft,
                                  const QSizeF& textSize, double minScale) {
    // The lines of the cell take a unit on each side.
    const QRectF inside = cell.adjusted(1, 1, -1, -1);
    if (inside.isEmpty() || textSize.isEmpty()) return {};
    if (inside.contains(QRectF(designedTopLeft, textSize))) return {true, designedTopLeft, 1.0};
    // Example, with inside 38 x 18: a 60 x 12 text gives scale 0.63 and is centred, while a 100 x
    // 12 text gives 0.38, which is below the default 0.5, so it is hidden. The scale never exceeds
    // 1.
    const double scale =
        std::min({1.0, inside.width() / textSize.width(), inside.height() / textSize.height()});
    if (scale < minScale) return {};
    const QSizeF shrunk = textSize * scale;
    return {true, inside.center() - QPointF(shrunk.width() / 2, shrunk.height() / 2), scale};
}

int CellAt(const PageDiagram& diagram, const QPointF& sheetPoint) {
    for (std::size_t i = 0; i < diagram.cells.size(); ++i) {
        // The first match wins, and QRectF::contains counts edges, so a point on a shared edge
        // goes to the earlier cell.
        if (diagram.cells[i].rect.contains(sheetPoint)) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// The kind number of a cell, fitted to the cell on the device (see PlaceKindLabel).
void DrawKindLabel(QPainter& painter, const DiagramCell& cell, const DiagramStyle& style) {
    const QTransform toDevice = painter.worldTransform();
    const QString text = QString::number(cell.kind);
    QFont font = DesignFont(style.fontName, style.fontSize);
    const QFontMetricsF metrics(font, painter.device());
    // The size is measured on the painter's device, because the placement is decided in device
    // units where the font keeps its point size.
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const KindLabelPlacement place = PlaceKindLabel(
        toDevice.mapRect(cell.rect), toDevice.map(KindLabelPosition(cell.rect, style.labelShift)),
        size);
    if (!place.shown) return;
    font.setPointSizeF(font.pointSizeF() * place.scale);
    painter.save();
    // The transform is reset so the text is not stretched by the sheet scale. The ascent is added
    // because drawText takes a baseline, not a top-left corner.
    painter.resetTransform();
    painter.setFont(font);
    painter.drawText(place.topLeft + QPointF(0, QFontMetricsF(font, painter.device()).ascent()),
                     text);
    painter.restore();
}

}  // namespace

void DrawPage(QPainter& painter, const QRectF& box, const PageDiagram& diagram,
              const DiagramStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (style.background.alpha() > 0) painter.fillRect(box, style.background);
    if (diagram.sheetLenK <= 0 || diagram.sheetWidK <= 0 || box.isEmpty()) {
        painter.restore();
        return;
    }
    // The mapping is combined with the painter's existing transform, so a caller's scaling or
    // offset still applies.
    painter.setTransform(SheetToBox(box, diagram.sheetLenK, diagram.sheetWidK), true);
    painter.setBrush(Qt::NoBrush);
    const QPen blockPen = CosmeticPen(style.blockColor, style.lineWidth);
    const QPen textPen(style.textColor);
    for (const DiagramCell& cell : diagram.cells) {
        // The block pen is set again for each cell because the text pen set for the previous label
        // replaced it.
        painter.setPen(blockPen);
        painter.drawRect(cell.rect);
        painter.setPen(textPen);
        DrawKindLabel(painter, cell, style);
    }
    painter.setPen(CosmeticPen(style.sheetColor, style.lineWidth));
    painter.drawRect(QRectF(0, 0, diagram.sheetLenK, diagram.sheetWidK));
    painter.restore();
}

void DrawPage(QPainter& painter, const QRectF& box, const PlanModel& model, int page,
              const DiagramStyle& style) {
    DrawPage(painter, box, LayOutPage(model, page), style);
}

}  // namespace mako68
