#pragma once
// Adding blocks of still-needed kinds to the free area of a page, splitting the page when the
// block on all its sheets would over-produce.

#include "optimizer/PlanModel.h"

namespace mako68 {

// A free rectangle of a page, kerf-inflated millimetres; w = h = 0 when there is none.
struct Offcut {
    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
};

// The largest free rectangle of page p at least MinLenK wide and MinWidK high.
Offcut FindOffcut(const PlanModel& m, int p);

// Fills page p's offcuts with the kinds still needed (RankArea order); may add pages. Leaves
// MinLenK/MinWidK at the cell last tried and PartRem as the filling left it.
void FillOffcut(PlanModel& m, int p);

}  // namespace mako68
