#pragma once
// Small plans for the adjustment tests: kinds and sheet given in kerf-inflated millimetres,
// pages as blocks with their sheet counts; the per-sheet pieces follow from the blocks.

#include <string>
#include <vector>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"

namespace mako68::test {

struct TestKind {
    int lenK = 0;
    int widK = 0;
    int qty = 0;
    int fixed = 0;
};

struct TestPage {
    std::vector<Block> blocks;
    int sheets = 1;
};

inline PlanModel AdjustPlanOf(int le, int we, const std::vector<TestKind>& kinds,
                              const std::vector<TestPage>& pages, int kerf = 0) {
    PlanModel m;
    m.Kerf = kerf;
    m.SheetLenK = le;
    m.SheetWidK = we;
    m.SheetArea = le * we;
    m.PartKinds = static_cast<int>(kinds.size());
    for (int j = 1; j <= m.PartKinds; ++j) {
        const TestKind& k = kinds[j - 1];
        m.PartLenK[j] = k.lenK;
        m.PartWidK[j] = k.widK;
        m.PartLen[j] = k.lenK - kerf;
        m.PartWid[j] = k.widK - kerf;
        m.PartArea[j] = k.lenK * k.widK;
        m.PartQty[j] = k.qty;
        m.PartFixed[j] = k.fixed;
        m.PartName[j] = "P" + std::to_string(j);
    }
    m.MaxPages = 30;
    ResetPlanArrays(m);
    m.PageCount = static_cast<int>(pages.size());
    for (int p = 1; p <= m.PageCount; ++p) {
        for (const Block& b : pages[p - 1].blocks) {
            AppendBlockCode(m.PageCode[p], b);
            m.PagePieces[p][b.kind] += b.Pieces();
        }
        m.PageSheets[p] = pages[p - 1].sheets;
    }
    return m;
}

}  // namespace mako68::test
