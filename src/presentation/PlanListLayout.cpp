#include "presentation/PlanListLayout.h"

#include <algorithm>

#include "core/NumberText.h"

namespace mako68 {
namespace {

int Whole(double twips) {
    return static_cast<int>(RoundHalfEven(twips));
}

}  // namespace

PlanListLayout ComputePlanListLayout(const PlanListLayoutInput& in) {
    PlanListLayout out;
    const double maxW = in.formW - 52.0 * in.twipsX;
    // Columns grown to their texts widen the grid as far as the window allows.
    double w =
        std::min(std::max((in.gridCols + 1.0) * in.colWidthTwips, double(in.columnsTwips)), maxW);
    w = std::max(w, static_cast<double>(RoundHalfEven(maxW) / 2));
    // Columns wider than the grid bring a scroll bar under the rows, which would hide the last
    // row; the grid grows by it (a grid cut at its cap scrolls anyway, and is narrower for it).
    const double maxH = in.formH * 0.698;
    double rowsH = double(in.rowHeightTwips) * in.gridRows;
    const double inner = rowsH > maxH ? w - in.scrollBarTwips : w;
    if (in.columnsTwips > inner) rowsH += in.scrollBarTwips;
    const double h = std::min(rowsH, maxH);

    const double panelH = h + 1170;
    const double panelTop = std::max((in.formH * 0.698 - panelH) / 2.5, 8.0 * in.twipsY);
    const double panelW = w + 32.0 * in.twipsX;
    const double panelLeft = (in.formW - panelW - 8.0 * in.twipsX) / 2;
    out.panel = QRect(Whole(panelLeft), Whole(panelTop), Whole(panelW), Whole(panelH));

    const int titleTop = 120;
    out.title = QRect(Whole((panelW - in.title.width()) / 2), titleTop, in.title.width(),
                      in.title.height());
    const int gridLeft = 16 * in.twipsX;
    const int gridTop = titleTop + 2 * in.title.height();
    out.grid = QRect(gridLeft, gridTop, Whole(w), Whole(h));

    const int captionTop = gridTop + Whole(h) + 20 * in.twipsY;
    const int captionLeft = Whole((panelW - in.caption.width()) / 2.5);
    out.caption = QRect(captionLeft, captionTop, in.caption.width(), in.caption.height());
    out.value = QRect(captionLeft + in.caption.width() + 90, captionTop, in.value.width(),
                      in.value.height());

    const int buttonTop = captionTop - 5 * in.twipsY;
    out.goEdit = QRect(gridLeft, buttonTop, in.goEdit.width(), in.goEdit.height());
    out.goPic = QRect(gridLeft + Whole(w) - in.goPic.width(), buttonTop, in.goPic.width(),
                      in.goPic.height());
    return out;
}

}  // namespace mako68
