#pragma once
// Plans, parts and print settings the printing tests print on a recording surface.

#include <QDateTime>
#include <string>
#include <vector>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"
#include "optimizer/TaskLoading.h"
#include "printing/PrintContext.h"
#include "printing/RecordingSurface.h"

namespace mako68::test {

// Fonts with names of their own, so a test sees which font a text was printed in.
inline PrintContext TestContext(bool tableBorders = true, bool absCoords = false) {
    PrintContext c;
    c.settings = PrintSettings{QStringLiteral("TitleF"),
                               QStringLiteral("BodyF"),
                               QStringLiteral("HeadF"),
                               QStringLiteral("DigitF"),
                               absCoords,
                               tableBorders,
                               3};
    c.task =
        TaskTexts{QStringLiteral("NONAME"), QStringLiteral("三聚氰胺板"), QStringLiteral("2440"),
                  QStringLiteral("1220"),   QStringLiteral("18"),         QStringLiteral("4"),
                  QStringLiteral("86.05%")};
    c.orgName = QStringLiteral("木工车间");
    c.clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(7, 9)); };
    return c;
}

// A plan on a len x wid sheet with kerf k and `kinds` part kinds of (length, width); sizes are
// kerf-inflated as the loader does. Pages are given by their blocks; each page is cut from one
// sheet and counts the pieces of its blocks.
inline PlanModel PlanOf(int len, int wid, int k, const std::vector<std::pair<int, int>>& kinds,
                        const std::vector<std::vector<Block>>& pages) {
    PlanModel m;
    m.Kerf = k;
    m.SheetLenK = len + k;
    m.SheetWidK = wid + k;
    m.PartKinds = static_cast<int>(kinds.size());
    for (int i = 1; i <= m.PartKinds; ++i) {
        m.PartLen[i] = kinds[i - 1].first;
        m.PartWid[i] = kinds[i - 1].second;
        m.PartLenK[i] = m.PartLen[i] + k;
        m.PartWidK[i] = m.PartWid[i] + k;
        m.PartQty[i] = 1;
    }
    m.MaxPages = static_cast<int>(pages.size()) + 1;
    ResetPlanArrays(m);
    m.PageCount = static_cast<int>(pages.size());
    m.PageUtilText.assign(pages.size() + 1, std::string());
    for (int p = 1; p <= m.PageCount; ++p) {
        for (const Block& b : pages[p - 1]) {
            AppendBlockCode(m.PageCode[p], b);
            m.PagePieces[p][b.kind] += b.Pieces();
        }
        m.PageSheets[p] = 1;
        m.PageWaste[p] = 1234567;
        m.PageUtilText[p] = "50.0%";
        m.TotalSheets += 1;
    }
    m.PlanValid = -1;
    return m;
}

// n kinds of 100 x 50 on 2440 x 1220, kerf 4, and `pages` pages each holding one piece of
// every kind.
inline PlanModel ManyKindsPlan(int n, int pages) {
    std::vector<std::pair<int, int>> kinds(n, {100, 50});
    std::vector<Block> blocks;
    for (int i = 1; i <= n; ++i) blocks.push_back(Block{i, 'X', 1, 1, 0, 0});
    return PlanOf(2440, 1220, 4, kinds, std::vector<std::vector<Block>>(pages, blocks));
}

inline std::vector<PartKind> PartsOf(int n) {
    std::vector<PartKind> parts;
    for (int i = 1; i <= n; ++i) {
        parts.push_back(PartKind{100 + i, 50 + i, i, 0, "零件" + std::to_string(i), 0});
    }
    return parts;
}

// Operations of one kind on one page.
inline std::vector<RecordingSurface::Op> OpsOf(const RecordingSurface& s,
                                               RecordingSurface::Op::Kind kind, int page = -1) {
    std::vector<RecordingSurface::Op> ops;
    for (const auto& op : s.Ops()) {
        if (op.kind == kind && (page < 0 || op.page == page)) ops.push_back(op);
    }
    return ops;
}

}  // namespace mako68::test
