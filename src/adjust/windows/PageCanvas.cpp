/*
 * Draws one page in sheet millimetres. setSheet fits the widget to the sheet's proportions.
 * setPage and setOutline store what to draw and schedule a repaint. paintEvent hands the cells to
 * DrawPage, then strokes the frames and the outline through the same unit transform. Mouse
 * handlers map positions back through the inverted transform before emitting. Key releases are
 * forwarded unless they are auto-repeats.
 */
#include "adjust/windows/PageCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace mako68 {
namespace {

// Margin of the unit around the sheet, mm.
constexpr double kMargin = 3.0;

double SpanX(const AdjustSheet& s) {
    // The horizontal span holds two kerfs and the vertical one; for example, Le 2440 with kerf 4
    // gives 2440 + 8 + 6 = 2454 mm.
    return s.le + 2.0 * s.kerf + 2 * kMargin;
}
double SpanY(const AdjustSheet& s) {
    return s.we + double(s.kerf) + 2 * kMargin;
}

}  // namespace

std::vector<DiagramCell> CellsOf(const AdjustSheet& sheet, const std::vector<Block>& blocks) {
    std::vector<DiagramCell> cells;
    for (const Block& b : blocks) {
        const double w = sheet.CellWidth(b.kind, b.orient);
        const double h = sheet.CellHeight(b.kind, b.orient);
        // Cells go row by row from the block's origin, with cell (c, r) at (x + c·w, y + r·h).
        for (int r = 0; r < b.ny; ++r) {
            for (int c = 0; c < b.nx; ++c) {
                cells.push_back({QRectF(b.x + c * w, b.y + r * h, w, h), b.kind});
            }
        }
    }
    return cells;
}

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void PageCanvas::setSheet(const AdjustSheet& sheet, bool outlineWithKerf) {
    sheet_ = sheet;
    outlineWithKerf_ = outlineWithKerf;
    const double x2 = sheet.le + 2.0 * sheet.kerf + kMargin;
    const double y2 = sheet.we + double(sheet.kerf) + kMargin;
    // Without a designed size, or with a non-positive span, the canvas keeps its current size.
    if (x2 <= 0 || y2 <= 0 || designed_.isEmpty()) return;
    QSize size = designed_;
    // A sheet relatively wider than the designed box shrinks the height, otherwise the width. For
    // example, with 780×300 (ratio 2.6) and x2/y2 = 2.0, the width becomes 600.
    if (x2 / y2 > double(designed_.width()) / designed_.height()) {
        size.setHeight(int(designed_.width() * y2 / x2));
    } else {
        size.setWidth(int(designed_.height() * x2 / y2));
    }
    resize(size);
    update();
}

void PageCanvas::setPage(std::vector<DiagramCell> cells, std::vector<Frame> frames) {
    cells_ = std::move(cells);
    frames_ = std::move(frames);
    update();
}

void PageCanvas::setOutline(std::optional<QRectF> outline) {
    outline_ = outline;
    update();
}

QTransform PageCanvas::unit() const {
    const double sx = width() / SpanX(sheet_);
    const double sy = height() / SpanY(sheet_);
    // Scales pixels per mm and shifts by 3 mm, so sheet coordinate −3 lands on pixel 0.
    return QTransform(sx, 0, 0, sy, kMargin * sx, kMargin * sy);
}

QPointF PageCanvas::toSheet(const QPointF& at) const {
    return unit().inverted().map(at);
}

QPointF PageCanvas::toCanvas(const QPointF& mm) const {
    return unit().map(mm);
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With an unset sheet only the white fill is painted.
    if (sheet_.le <= 0 || sheet_.we <= 0) return;
    // The renderer's box spans the drawn sheet plus its margins, at this canvas's unit.
    PageDiagram diagram;
    diagram.sheetLenK = sheet_.le + (outlineWithKerf_ ? sheet_.kerf : 0);
    diagram.sheetWidK = sheet_.we + (outlineWithKerf_ ? sheet_.kerf : 0);
    diagram.cells = cells_;
    // The box covers the drawn sheet plus its margins; without the kerf outline it is narrower
    // than the canvas by the kerf amounts.
    const QRectF box(0, 0, width() * (diagram.sheetLenK + 2 * kMargin) / SpanX(sheet_),
                     height() * (diagram.sheetWidK + 2 * kMargin) / SpanY(sheet_));
    DiagramStyle style;
    style.blockColor = 0x000000;
    style.sheetColor = kSheetOutlineColor;
    style.background = Qt::transparent;
    style.fontSize = 9;
    style.labelShift = {-18, -25};
    DrawPage(painter, box, diagram, style);

    painter.setBrush(Qt::NoBrush);
    const QTransform t = unit();
    const auto draw = [&](const QRectF& mm, WinColor color, int width) {
        QPen pen(ToQColor(color), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(t.mapRect(mm));
    };
    for (const Frame& f : frames_) {
        draw(QRectF(f.rect.left, f.rect.top, f.rect.width, f.rect.height), f.color, f.width);
    }
    if (outline_) draw(*outline_, kOutlineColor, 1);
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus();
    emit pressed(toSheet(event->position()));
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit moved(toSheet(event->position()));
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit released(toSheet(event->position()));
}

void PageCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    emit keyReleased(event->key());
}

}  // namespace mako68
