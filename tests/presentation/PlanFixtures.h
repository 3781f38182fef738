#pragma once
// Small plans the presentation tests draw and list.

#include <string>
#include <vector>

#include "optimizer/PlanModel.h"

namespace mako68::test {

// A plan of the given page codes on a sheet of len x wid (kerf 0), one sheet each; kinds are
// given as (length, width) pairs.
inline PlanModel PlanOf(int len, int wid, const std::vector<std::pair<int, int>>& kinds,
                        const std::vector<std::string>& pages) {
    PlanModel m;
    m.PartKinds = static_cast<int>(kinds.size());
    m.SheetLenK = len;
    m.SheetWidK = wid;
    m.SheetArea = len * wid;
    for (int j = 1; j <= m.PartKinds; ++j) {
        m.PartLen[j] = m.PartLenK[j] = kinds[j - 1].first;
        m.PartWid[j] = m.PartWidK[j] = kinds[j - 1].second;
        m.PartArea[j] = m.PartLenK[j] * m.PartWidK[j];
    }
    m.MaxPages = 20;
    ResetPlanArrays(m);
    m.PageCount = static_cast<int>(pages.size());
    for (int p = 1; p <= m.PageCount; ++p) {
        m.PageCode[p] = pages[p - 1];
        m.PageSheets[p] = 1;
    }
    return m;
}

// Two kinds on a 1000 x 1000 sheet (kerf 0). Given in the order of most waste first:
//   page A: one 400 x 1000 piece of kind 2, 1 sheet   (waste 60 %)
//   page B: two 900 x 500 pieces of kind 1, 2 sheets  (waste 10 %)
inline PlanModel SmallPlan() {
    PlanModel m =
        PlanOf(1000, 1000, {{900, 500}, {1000, 400}}, {"02Y010110001000", "01X010210001000"});
    m.PartQty[1] = 4;
    m.PartQty[2] = 2;
    m.PagePieces[1][2] = 1;
    m.PagePieces[2][1] = 2;
    m.PageSheets[2] = 2;
    return m;
}

}  // namespace mako68::test
