#include "optimizer/OffcutFilling.h"

#include <cstdint>
#include <vector>

#include "optimizer/BlockMakers.h"

namespace mako68 {

namespace {

using Rect = SheetRect;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void Empty(Rect& c) {
    c.w = c.h = 0;
}

// Cuts c down to the part above the block (when that is still high enough).
void CutHeight(const PlanModel& m, Rect& c, const Rect& block) {
    c.h = block.y - c.y;
    if (c.h < m.MinWidK) Empty(c);
}

// Cuts c down to the part left of the block (when that is still wide enough).
void CutWidth(const PlanModel& m, Rect& c, const Rect& block) {
    c.w = block.x - c.x;
    if (c.w < m.MinLenK) Empty(c);
}

// The corner right of or below a block, open to the sheet's far edges.
Rect Corner(const PlanModel& m, int x, int y) {
    Rect c{x, y, 0, 0};
    const int w = m.SheetLenK - x;
    const int h = m.SheetWidK - y;
    if (w >= m.MinLenK && h >= m.MinWidK) {
        c.w = w;
        c.h = h;
    }
    return c;
}

// The rectangle of the first kind (RankArea order) still needed that fits page q, unturned or
// turned; kind 0 when there is none. Kinds marked in skip are passed over.
struct KindChoice {
    int kind = 0;
    Offcut rect;
};

KindChoice FindKind(PlanModel& m, int q, const std::vector<bool>& skip) {
    for (int i = 1; i <= m.PartKinds; ++i) {
        const int k = m.RankArea[i];
        if (m.PartRem[k] == 0 || skip[k]) continue;
        m.MinLenK = m.PartLenK[k];
        m.MinWidK = m.PartWidK[k];
        Offcut r = FindOffcut(m, q);
        if (r.h < m.PartWidK[k] || r.w < m.PartLenK[k]) {
            if (m.PartFixed[k] != 0) continue;
            m.MinLenK = m.PartWidK[k];
            m.MinWidK = m.PartLenK[k];
            r = FindOffcut(m, q);
            if (!(r.w >= m.PartWidK[k] && r.h >= m.PartLenK[k])) continue;
        }
        return {k, r};
    }
    return {};
}

// The best block of kind k for the rectangle, capped by PartRem (copied into PartWork first).
struct KindBlock {
    int pieces = 0;
    Block block;
};

KindBlock FitKindBlock(PlanModel& m, int k, int w, int h, int x, int y) {
    for (int j = 1; j <= m.PartKinds; ++j) m.PartWork[j] = static_cast<float>(m.PartRem[j]);
    const BlockFit f = CodableFit(m, BestBlockOfKind(m, k, w, h, x, y), w, h);
    KindBlock out;
    if (f.found) {
        out.pieces = f.Pieces();
        out.block = f.block;
    }
    return out;
}

void AppendToPage(PlanModel& m, int q, int k, const KindBlock& kb) {
    AppendBlockCode(m.PageCode[q], kb.block);
    m.PagePieces[q][k] += kb.pieces;
    m.PageWaste[q] -= static_cast<double>(m.PartLenK[k]) * kb.pieces * m.PartWidK[k];
}

}  // namespace

Offcut FindOffcut(const PlanModel& m, int p) {
    const std::vector<Block> blocks = DecodePageCode(m.PageCode[p]);
    const int n = static_cast<int>(blocks.size());
    std::vector<Rect> b(static_cast<std::size_t>(n) + 1);
    std::vector<Rect> c(static_cast<std::size_t>(2 * n) + 1);
    for (int i = 1; i <= n; ++i) b[i] = BlockRect(m, blocks[static_cast<std::size_t>(i - 1)]);

    for (int i = 1; i <= n; ++i) {
        Rect& right = c[i];
        Rect& below = c[n + i];
        right = Corner(m, b[i].x + b[i].w, b[i].y);
        below = Corner(m, b[i].x, b[i].y + b[i].h);

        for (int j = 1; j < i; ++j) {
            for (Rect* cand : {&below, &right}) {
                if (!Overlap(*cand, b[j])) continue;
                if (b[j].x < cand->x || b[j].y > cand->y) {
                    CutHeight(m, *cand, b[j]);
                } else {
                    CutWidth(m, *cand, b[j]);
                }
            }
        }

        for (int j = 1; j < i; ++j) {
            if (c[j].x == b[i].x && c[j].y == b[i].y) {
                Empty(c[j]);
                break;
            }
            if (c[n + j].x == b[i].x && c[n + j].y == b[i].y) {
                Empty(c[n + j]);
                break;
            }
        }

        for (int j = 1; j < i; ++j) {
            Rect& r = c[j];
            if (r.h > 0 && Overlap(r, b[i])) {
                if (b[i].x <= r.x || b[i].y > r.y) {
                    CutHeight(m, r, b[i]);
                } else {
                    CutWidth(m, r, b[i]);
                }
            }
            Rect& d = c[n + j];
            if (d.w > 0 && Overlap(d, b[i])) CutWidth(m, d, b[i]);
        }
    }

    Offcut best;
    std::int64_t bestArea = 0;
    bool any = false;
    for (int i = 1; i <= 2 * n; ++i) {
        const Rect& r = c[i];
        if (r.w < m.MinLenK || r.h < m.MinWidK) continue;
        const std::int64_t area = static_cast<std::int64_t>(r.w) * r.h;
        if (!any || area > bestArea) {
            any = true;
            bestArea = area;
            best = Offcut{r.w, r.h, r.x, r.y};
        }
    }
    return best;
}

void FillOffcut(PlanModel& m, int p) {
    // A kind whose block comes out empty would be chosen again and again with nothing changed;
    // it is passed over for the rest of this call (its need can only shrink meanwhile).
    std::vector<bool> skip(static_cast<std::size_t>(kMaxKinds) + 1, false);
    for (;;) {
        // Steps 1 to 3: a block for page p itself, or for a split-off copy of it.
        const KindChoice first = FindKind(m, p, skip);
        if (first.kind == 0) return;
        const int k = first.kind;
        const Offcut& r = first.rect;
        const KindBlock kb = FitKindBlock(m, k, r.w, r.h, r.x, r.y);
        if (kb.pieces < 1) {
            skip[k] = true;
            continue;
        }
        int q = p;
        if (static_cast<std::int64_t>(m.PartRem[k]) <
            static_cast<std::int64_t>(kb.pieces) * m.PageSheets[p]) {
            if (m.PageCount >= m.MaxPages) return;
            q = ++m.PageCount;
            m.PageCode[q] = m.PageCode[p];
            m.PagePieces[q] = m.PagePieces[p];
            m.PageWaste[q] = m.PageWaste[p];
            m.PageSheets[q] = m.PartRem[k] / kb.pieces;
            m.PageSheets[p] -= m.PartRem[k] / kb.pieces;
        }
        AppendToPage(m, q, k, kb);

        // Step 4: keep filling page q from what each of its sheets may still take.
        for (;;) {
            UpdateRemaining(m, m.PageCount);
            if (!AnyRemaining(m)) return;
            if (m.PageSheets[q] != 0) {
                for (int j = 1; j <= m.PartKinds; ++j) m.PartRem[j] /= m.PageSheets[q];
            }
            const KindChoice next = FindKind(m, q, skip);
            if (next.kind == 0) break;  // back to step 1 with the per-sheet counts
            const KindBlock more =
                FitKindBlock(m, next.kind, next.rect.w, next.rect.h, next.rect.x, next.rect.y);
            if (more.pieces < 1) {
                skip[next.kind] = true;
                continue;
            }
            AppendToPage(m, q, next.kind, more);
        }
    }
}

}  // namespace mako68
