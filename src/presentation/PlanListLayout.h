#pragma once
// Where the plan list panel's parts go, computed from their sizes alone so that the layout can
// be checked without a window.

#include <QRect>
#include <QSize>

namespace mako68 {

// Sizes of the panel's parts, all in twips, for the layout below.
struct PlanListLayoutInput {
    int gridCols = 0;
    int gridRows = 0;
    int colWidthTwips = 520;  // of column 3
    int rowHeightTwips = 270;
    int columnsTwips = 0;    // all columns together
    int scrollBarTwips = 0;  // the thickness of a scroll bar
    int formW = 12000;       // the main window's layout width and height
    int formH = 9000;
    int twipsX = 15;
    int twipsY = 15;
    QSize title;    // LabFaQdBtZ
    QSize caption;  // Lablyl
    QSize value;    // CLlyl
    QSize goEdit;   // ComGoEdit
    QSize goPic;    // ComGoPicP
};

// Geometry in twips: the panel in its parent, everything else in the panel.
struct PlanListLayout {
    QRect panel;
    QRect title;
    QRect grid;
    QRect caption;
    QRect value;
    QRect goEdit;
    QRect goPic;
};

PlanListLayout ComputePlanListLayout(const PlanListLayoutInput& in);

}  // namespace mako68
