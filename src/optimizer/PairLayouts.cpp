#include "optimizer/PairLayouts.h"

#include <algorithm>

#include "optimizer/BlockMakers.h"

namespace mako68 {
namespace {

// Tried in this order: both turned, a turned, b turned, neither (index 1 = turned).
constexpr int kCombos[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
constexpr char kOrient[2] = {'X', 'Y'};

void AddBlock(PairLayout& out, const Block& b) {
    if (b.Pieces() != 0) out.blocks[static_cast<std::size_t>(out.blockCount++)] = b;
}

// One kind in one orientation: its cell across and along the rectangle and how many lines of
// it fit across, capped by the demand.
struct Lines {
    bool allowed = false;
    int cross = 0;
    int along = 0;
    int n = 0;
};

// The two layouts are one procedure with x and y exchanged: "lines" are the block lines that
// span the rectangle's cross direction (columns for stacked, rows for side by side), "depth"
// the count along the main direction.
template <bool kStacked>
PairLayout PairLayoutOf(const PlanModel& m, int a, int b, int w, int h, int x0, int y0,
                        std::int64_t limit) {
    std::int64_t best = limit;
    const int qa = m.PartQty[a];
    const int qb = m.PartQty[b];
    const std::int64_t areaA = m.PartArea[a];
    const std::int64_t areaB = m.PartArea[b];
    const int cross = kStacked ? w : h;  // across the lines
    const int along = kStacked ? h : w;  // the direction blocks follow each other
    const std::int64_t area = static_cast<std::int64_t>(w) * h;

    // Both orientations of both kinds, worked out once for the four combinations.
    const auto lines = [&](int k, int turned, int q) {
        Lines l;
        l.allowed = turned == 0 || m.PartFixed[k] == 0;
        if (!l.allowed) return l;
        const char o = kOrient[turned];
        l.cross = kStacked ? CellWidth(m, k, o) : CellHeight(m, k, o);
        l.along = kStacked ? CellHeight(m, k, o) : CellWidth(m, k, o);
        l.n = std::min(FitCount(cross, l.cross), q);
        return l;
    };
    const Lines linesA[2] = {lines(a, 0, qa), lines(a, 1, qa)};
    const Lines linesB[2] = {lines(b, 0, qb), lines(b, 1, qb)};
    int depthA[2] = {0, 0};  // most lines of a along, within its demand
    for (int t = 0; t < 2; ++t) {
        const Lines& la = linesA[t];
        if (la.allowed && la.n > 0) depthA[t] = std::min(FitCount(along, la.along), qa / la.n);
    }

    // The best layout is written out once at the end; records only note its counts.
    int bestCombo = -1, bestTa = 0, bestTb = 0;
    for (int combo = 0; combo < 4; ++combo) {
        const Lines& la = linesA[kCombos[combo][0]];
        const Lines& lb = linesB[kCombos[combo][1]];
        if (!la.allowed || !lb.allowed) continue;
        const int na = la.n;
        const int nb = lb.n;
        if (na == 0) continue;
        if (nb == 0 && (!kStacked || combo > 0)) continue;
        for (int ta = depthA[kCombos[combo][0]]; ta >= 1; --ta) {
            const int tb = FitCount(along - ta * la.along, lb.along);
            const std::int64_t piecesB = static_cast<std::int64_t>(nb) * tb;
            if (piecesB > qb) break;
            const std::int64_t waste =
                area - static_cast<std::int64_t>(na * ta) * areaA - piecesB * areaB;
            if (waste >= best) continue;
            best = waste;
            bestCombo = combo;
            bestTa = ta;
            bestTb = tb;
        }
    }

    PairLayout out;
    if (bestCombo < 0) return out;
    const Lines& la = linesA[kCombos[bestCombo][0]];
    const Lines& lb = linesB[kCombos[bestCombo][1]];
    const char oa = kOrient[kCombos[bestCombo][0]];
    const char ob = kOrient[kCombos[bestCombo][1]];
    const int na = la.n, nb = lb.n, ta = bestTa, tb = bestTb;
    out.found = true;
    out.waste = best;
    out.pa = na * ta;
    out.pb = nb * tb;
    // The block spanning more of the cross direction leads (on top, or on the left).
    const bool aFirst = na * la.cross >= nb * lb.cross;
    Block blockA = kStacked ? Block{a, oa, na, ta, x0, y0} : Block{a, oa, ta, na, x0, y0};
    Block blockB = kStacked ? Block{b, ob, nb, tb, x0, y0} : Block{b, ob, tb, nb, x0, y0};
    const int firstDepth = aFirst ? ta * la.along : tb * lb.along;
    Block& second = aFirst ? blockB : blockA;
    if (kStacked) {
        second.y = y0 + firstDepth;
    } else {
        second.x = x0 + firstDepth;
    }
    AddBlock(out, aFirst ? blockA : blockB);
    AddBlock(out, second);
    return out;
}

}  // namespace

PairLayout PairSideBySide(const PlanModel& m, int a, int b, int w, int h, int x0, int y0) {
    return PairLayoutOf<false>(m, a, b, w, h, x0, y0, static_cast<std::int64_t>(w) * h);
}

PairLayout PairStacked(const PlanModel& m, int a, int b, int w, int h, int x0, int y0) {
    return PairLayoutOf<true>(m, a, b, w, h, x0, y0, static_cast<std::int64_t>(w) * h);
}

PairLayout PairLayoutBelow(const PlanModel& m, bool stacked, int a, int b, int w, int h, int x0,
                           int y0, std::int64_t limit) {
    limit = std::min(limit, static_cast<std::int64_t>(w) * h);
    return stacked ? PairLayoutOf<true>(m, a, b, w, h, x0, y0, limit)
                   : PairLayoutOf<false>(m, a, b, w, h, x0, y0, limit);
}

}  // namespace mako68
