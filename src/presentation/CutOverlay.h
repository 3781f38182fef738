#pragma once
// The cut sequence drawn over a page's diagram: each cut a red line through the kerf's middle
// with its number beside it, on any QPainter, in the same box the diagram takes. A page no
// straight cuts can saw gets the piece that cannot be divided outlined, dashed.

#include <QColor>
#include <QRectF>
#include <cstdint>

#include "optimizer/CutSequence.h"

class QPainter;

namespace mako68 {

inline constexpr QRgb kCutLineColour = 0xFFD00000;

// `box` and the sheet values as for DrawPage; `kerf` places the line in the kerf's middle.
void DrawCutOverlay(QPainter& painter, const QRectF& box, std::int32_t sheetLenK,
                    std::int32_t sheetWidK, std::int32_t kerf, const CutSequence& sequence);

}  // namespace mako68
