#pragma once
// Draws one page of the plan: every piece of every block as an outlined cell with its kind
// number, then the sheet outline over them. The drawing goes to any QPainter (the diagram box,
// a printer, a PDF, an image), into a box fitted to the sheet's proportions; inside the box the
// unit is one millimetre of the kerf-inflated sheet with a 3 mm margin around it.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <vector>

#include "optimizer/PlanModel.h"
#include "platform/widgets/WinColor.h"
#include "presentation/DrawingHelpers.h"

class QPainter;

namespace mako68 {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr WinColor kBlockColor = 0x505020;
inline constexpr WinColor kSheetColor = 0x202020;
inline constexpr double kSheetMargin = 3.0;  // mm around the sheet

struct DiagramStyle {
    WinColor blockColor = kBlockColor;
    WinColor sheetColor = kSheetColor;
    QColor background = Qt::white;  // transparent: the box is not cleared
    QColor textColor = Qt::black;
    QString fontName = QStringLiteral("宋体");
    double fontSize = 10.0;       // points
    double lineWidth = 1.0;       // device pixels, whatever the scale
    QPointF labelShift{-9, -25};  // sheet mm from a cell's centre to its kind number's corner
};

struct DiagramCell {
    QRectF rect;  // sheet mm, kerf included
    int kind = 0;
};

// One page laid out in sheet millimetres.
struct PageDiagram {
    std::int32_t sheetLenK = 0;
    std::int32_t sheetWidK = 0;
    std::vector<DiagramCell> cells;  // blocks in code order, rows top down, columns left right
};

// The box for a sheet within maxW x maxH (all in twips): full height when the space is at least
// as long for its height as the sheet, else full width. Empty for a sheet without extent.
QSizeF FitDiagramBox(std::int32_t sheetLenK, std::int32_t sheetWidK, std::int32_t maxW,
                     std::int32_t maxH);

// Twips to whole logical pixels.
QSize TwipsToPixels(const QSizeF& twips, int twipsX = kTwipsPerPixel, int twipsY = kTwipsPerPixel);

// Sheet millimetres to `box`: (-3, -3) at the box's top-left, (len + 3, wid + 3) at its
// bottom-right; x along the sheet length, y down along its width.
QTransform SheetToBox(const QRectF& box, std::int32_t sheetLenK, std::int32_t sheetWidK);

// The cells of page `page` (1..PageCount). Characters beyond a multiple of 15 are ignored; a
// block of a kind outside 1..64 is skipped; a page outside the plan has no cells.
PageDiagram LayOutPage(const PlanModel& model, int page);

// Where the kind number of a cell is printed (its top-left corner), in sheet mm.
QPointF KindLabelPosition(const QRectF& cell, const QPointF& shift = {-9, -25});

// How a kind number is drawn in its cell, in device units: at its designed place and size when
// it lies inside the cell there, else centred in the cell and made smaller as far as
// `minScale`, else not at all (it would cross the cell's lines and its neighbours).
struct KindLabelPlacement {
    bool shown = false;
    QPointF topLeft;
    double scale = 1.0;
};
KindLabelPlacement PlaceKindLabel(const QRectF& cell, const QPointF& designedTopLeft,
                                  const QSizeF& textSize, double minScale = 0.5);

// The cell of `diagram` at a point in sheet mm; -1 when the point is in no cell.
int CellAt(const PageDiagram& diagram, const QPointF& sheetPoint);

// Clears `box` to the style's background and draws the page into it. A page without sheet
// extent only clears the box.
void DrawPage(QPainter& painter, const QRectF& box, const PageDiagram& diagram,
              const DiagramStyle& style = {});
void DrawPage(QPainter& painter, const QRectF& box, const PlanModel& model, int page,
              const DiagramStyle& style = {});

}  // namespace mako68
