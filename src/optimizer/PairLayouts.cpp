#include "optimizer/PairLayouts.h"

#include <algorithm>

#include "optimizer/BlockMakers.h"

namespace mako68 {
namespace {

struct Orientations {
    char a;
    char b;
};

// Tried in this order; the first needs both kinds free to turn, the second a, the third b.
constexpr Orientations kCombos[4] = {{'Y', 'Y'}, {'Y', 'X'}, {'X', 'Y'}, {'X', 'X'}};

bool ComboAllowed(const PlanModel& m, int combo, int a, int b) {
    switch (combo) {
        case 0:
            return m.PartFixed[a] == 0 && m.PartFixed[b] == 0;
        case 1:
            return m.PartFixed[a] == 0;
        case 2:
            return m.PartFixed[b] == 0;
        default:
            return true;
    }
}

void AddBlock(PairLayout& out, const Block& b) {
    if (b.Pieces() != 0) out.blocks[static_cast<std::size_t>(out.blockCount++)] = b;
}

// The two layouts are one procedure with x and y exchanged: "lines" are the block lines that
// span the rectangle's cross direction (columns for stacked, rows for side by side), "depth"
// the count along the main direction.
template <bool kStacked>
PairLayout PairLayoutOf(const PlanModel& m, int a, int b, int w, int h, int x0, int y0) {
    PairLayout out;
    std::int64_t best = static_cast<std::int64_t>(w) * h;
    const int qa = m.PartQty[a];
    const int qb = m.PartQty[b];
    const std::int64_t areaA = m.PartArea[a];
    const std::int64_t areaB = m.PartArea[b];
    const int cross = kStacked ? w : h;  // across the lines
    const int along = kStacked ? h : w;  // the direction blocks follow each other
    for (int combo = 0; combo < 4; ++combo) {
        if (!ComboAllowed(m, combo, a, b)) continue;
        const char oa = kCombos[combo].a;
        const char ob = kCombos[combo].b;
        const int caw = CellWidth(m, a, oa);
        const int cah = CellHeight(m, a, oa);
        const int cbw = CellWidth(m, b, ob);
        const int cbh = CellHeight(m, b, ob);
        const int crossA = kStacked ? caw : cah;
        const int crossB = kStacked ? cbw : cbh;
        const int alongA = kStacked ? cah : caw;
        const int alongB = kStacked ? cbh : cbw;
        const int na = std::min(FitCount(cross, crossA), qa);
        const int nb = std::min(FitCount(cross, crossB), qb);
        if (na == 0) continue;
        if (nb == 0 && (!kStacked || combo > 0)) continue;
        const int taMax = std::min(FitCount(along, alongA), qa / na);
        for (int ta = taMax; ta >= 1; --ta) {
            const int tb = FitCount(along - static_cast<std::int64_t>(ta) * alongA, alongB);
            if (static_cast<std::int64_t>(nb) * tb > qb) break;
            const std::int64_t waste = static_cast<std::int64_t>(w) * h -
                                       static_cast<std::int64_t>(na) * ta * areaA -
                                       static_cast<std::int64_t>(nb) * tb * areaB;
            if (waste >= best) continue;
            best = waste;
            out.found = true;
            out.waste = waste;
            out.pa = na * ta;
            out.pb = nb * tb;
            // The block spanning more of the cross direction leads (on top, or on the left).
            const bool aFirst =
                static_cast<std::int64_t>(na) * crossA >= static_cast<std::int64_t>(nb) * crossB;
            Block blockA = kStacked ? Block{a, oa, na, ta, x0, y0} : Block{a, oa, ta, na, x0, y0};
            Block blockB = kStacked ? Block{b, ob, nb, tb, x0, y0} : Block{b, ob, tb, nb, x0, y0};
            const int firstDepth = aFirst ? ta * alongA : tb * alongB;
            Block& second = aFirst ? blockB : blockA;
            if (kStacked) {
                second.y = y0 + firstDepth;
            } else {
                second.x = x0 + firstDepth;
            }
            out.blockCount = 0;
            AddBlock(out, aFirst ? blockA : blockB);
            AddBlock(out, second);
        }
    }
    return out;
}

}  // namespace

PairLayout PairSideBySide(const PlanModel& m, int a, int b, int w, int h, int x0, int y0) {
    return PairLayoutOf<false>(m, a, b, w, h, x0, y0);
}

PairLayout PairStacked(const PlanModel& m, int a, int b, int w, int h, int x0, int y0) {
    return PairLayoutOf<true>(m, a, b, w, h, x0, y0);
}

}  // namespace mako68
