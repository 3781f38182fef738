/*
 * Builds full-sheet layouts: a base block of one kind in the sheet's corner, cut back to some
 * number of lines, plus a strip filled by the block makers. Single-kind patterns go straight into
 * slots 1..PartKinds, and the candidate index is then marked stale. Pair and triple layouts are
 * computed from the part and sheet values alone. The Admit functions then pass each layout to the
 * store and write CandPieces, CandWaste and CandCode for the slot it returns. Before a layout is
 * coded, MakeCodable trims every block to a codable size and moves the lost pieces into the waste.
 */
#include "optimizer/CandidatePatterns.h"

#include <algorithm>
#include <string>

#include "optimizer/BlockMakers.h"

namespace mako68 {

namespace {

// A base block of one kind at the sheet's corner: full-height columns or full-width rows, as
// many as the demand allows.
struct Base {
    char orient = 'X';
    bool columns = true;
    int cw = 0;
    int ch = 0;
    int cols = 0;  // cells along the sheet length, at most the demand
    int rows = 0;  // cells along the sheet width, at most the demand
    int nx = 0;    // BaseNx
    int ny = 0;    // BaseNy
};

// cols and rows are the cells that fit along the sheet's length and width, each capped by the
// demand q. In columns mode the base uses full-height columns of rows cells, and nx is the most
// columns whose pieces stay within q; rows mode is the transpose. With q 10, rows 3 and cols 5, nx
// is 10 / 3 = 3, giving 9 pieces.
Base SizeBase(const PlanModel& m, int k, char orient, bool columns) {
    Base b;
    b.orient = orient;
    b.columns = columns;
    b.cw = CellWidth(m, k, orient);
    b.ch = CellHeight(m, k, orient);
    const int q = m.PartQty[k];
    b.cols = std::min(FitCount(m.SheetLenK, b.cw), q);
    b.rows = std::min(FitCount(m.SheetWidK, b.ch), q);
    // The largest count d in 1..limit with d * per <= q; every d passes when per is 0.
    const auto largest = [q](int limit, int per) {
        if (limit < 1) return 0;
        if (per <= 0) return limit;
        return std::clamp(q / per, 0, limit);
    };
    if (columns) {
        b.ny = b.rows;
        b.nx = largest(b.cols, b.rows);
    } else {
        b.nx = b.cols;
        b.ny = largest(b.rows, b.cols);
    }
    return b;
}

// Taking int64 arguments widens int sizes before the product, so sheet areas do not overflow int.
std::int64_t Area(std::int64_t w, std::int64_t h) {
    return w * h;
}

// Cuts the layout's blocks back to codable sizes; the pieces lost come off their kind and add to
// the waste.
void MakeCodable(const PlanModel& m, PatternLayout& layout) {
    // lost counts the cells the codable block drops; a 7 by 5 block cut to 7 by 4 loses 7 pieces.
    // They come off the first entry of the block's kind, which matters when a triple names a kind
    // twice, and their area is added to the waste.
    for (int i = 0; i < layout.blockCount; ++i) {
        Block& b = layout.blocks[i];
        const Block codable = CodableBlock(b);
        const std::int64_t lost = static_cast<std::int64_t>(b.nx) * b.ny - codable.Pieces();
        b = codable;
        if (lost == 0) continue;
        for (int s = 0; s < layout.kindCount; ++s) {
            if (layout.kinds[s] == b.kind) {
                layout.pieces[s] -= static_cast<int>(lost);
                break;
            }
        }
        layout.waste += lost * m.PartArea[b.kind];
    }
}

std::string CodeOf(const PatternLayout& layout) {
    std::string code;
    code.reserve(static_cast<std::size_t>(layout.blockCount) * kBlockCodeLength);
    for (int i = 0; i < layout.blockCount; ++i) AppendBlockCode(code, layout.blocks[i]);
    return code;
}

// One section of the triple generator: a base of kind a, kinds b and c in the strip beside
// the kept base lines. Returns false when the section is not tried.
bool TripleSection(const PlanModel& m, int a, int b, int c, char orient, bool columns,
                   int firstLine, double stripDemand, PatternLayout& out, bool& stopAll) {
    // outside is the sheet area beside the full base. When 90 % of it already exceeds the total
    // area demanded of b and c, the section is skipped. stopAll is set only when the turned
    // columns section is skipped this way.
    const Base base = SizeBase(m, a, orient, columns);
    const std::int64_t outside = columns ? Area(m.SheetLenK - base.nx * base.cw, m.SheetWidK)
                                         : Area(m.SheetWidK - base.ny * base.ch, m.SheetLenK);
    if (0.9 * static_cast<double>(outside) > stripDemand) {
        stopAll = orient == 'Y' && columns;
        return false;
    }
    if (firstLine > 0 && base.nx * base.ny == 0) return false;

    const std::int64_t areaA = m.PartArea[a];
    // best starts as the waste of the full base alone, so a strip layout is kept only when it does
    // better.
    std::int64_t best = m.SheetArea - static_cast<std::int64_t>(base.nx) * base.ny * areaA;
    int pa = base.nx * base.ny;
    int pb = 0;
    int pc = 0;
    int kept = -1;
    PairLayout strip;
    const std::int64_t stripMost = static_cast<std::int64_t>(m.PartQty[b]) * m.PartArea[b] +
                                   static_cast<std::int64_t>(m.PartQty[c]) * m.PartArea[c];
    const int lines = columns ? base.nx : base.ny;
    // Line i keeps i base lines, and the strip takes the rest of the sheet. side is the uncovered
    // part beside the kept lines: for columns with i 2 and cw 100, the strip starts at x 200 and
    // side is 200 by SheetWidK - ny * ch.
    for (int i = firstLine; i <= lines; ++i) {
        int x0 = 0;
        int y0 = 0;
        int w = m.SheetLenK;
        int h = m.SheetWidK;
        std::int64_t side = 0;
        if (columns) {
            x0 = i * base.cw;
            w -= x0;
            side = Area(static_cast<std::int64_t>(i) * base.cw, m.SheetWidK - base.ny * base.ch);
        } else {
            y0 = i * base.ch;
            h -= y0;
            side = Area(static_cast<std::int64_t>(i) * base.ch, m.SheetLenK - base.nx * base.cw);
        }
        // The strip cannot waste less than what the demand of b and c leaves uncovered.
        if (Area(w, h) - stripMost >= best) continue;
        // best is passed to PairLayoutBelow as its bound and replaced by each found layout's waste
        // plus side, so the layout kept is the last one found.
        for (const bool stacked : {false, true}) {
            const PairLayout pair = PairLayoutBelow(m, stacked, b, c, w, h, x0, y0, best);
            if (!pair.found) continue;
            best = pair.waste + side;
            pb = pair.pa;
            pc = pair.pb;
            // pa counts only the kept base lines: i full-height columns of ny, or i full-width
            // rows of nx.
            pa = columns ? i * base.ny : i * base.nx;
            kept = i;
            strip = pair;
        }
    }

    // Without a kept line the full base stands alone. With one, the base is cut to the kept lines,
    // dropped when it has no pieces, and followed by the strip blocks.
    out = PatternLayout{};
    if (kept >= 0) {
        if (pa != 0) {
            out.blocks[out.blockCount++] = columns ? Block{a, orient, kept, base.ny, 0, 0}
                                                   : Block{a, orient, base.nx, kept, 0, 0};
        }
        for (int i = 0; i < strip.blockCount; ++i) out.blocks[out.blockCount++] = strip.blocks[i];
    } else if (base.nx * base.ny != 0) {
        out.blocks[out.blockCount++] = Block{a, orient, base.nx, base.ny, 0, 0};
    }
    if (out.blockCount == 0) return false;
    // Kinds are listed b, c, a, and the waste is recomputed from the piece counts before blocks
    // are trimmed.
    out.kinds = {b, c, a};
    out.pieces = {pb, pc, pa};
    out.kindCount = 3;
    out.waste = m.SheetArea - (pb * static_cast<std::int64_t>(m.PartArea[b]) +
                               pc * static_cast<std::int64_t>(m.PartArea[c]) + pa * areaA);
    MakeCodable(m, out);
    return true;
}

}  // namespace

// Up to four bases are tried per kind: X columns, X rows, Y columns, Y rows, and only the X ones
// when PartFixed is nonzero. Each base is taken whole, then cut to t lines with the best block of
// the same kind in the remaining strip.
void MakeSinglePatterns(PlanModel& m) {
    for (int k = 1; k <= m.PartKinds; ++k) {
        const std::int64_t area = m.PartArea[k];
        const int q = m.PartQty[k];
        std::int64_t e = m.SheetArea;
        int n = 0;
        PatternLayout best;  // the pattern taken so far, sized in full
        best.kinds = {k, 0, 0};
        best.kindCount = 1;
        for (int part = 0; part < 4; ++part) {
            if (part >= 2 && m.PartFixed[k] != 0) break;
            const Base base = SizeBase(m, k, part < 2 ? 'X' : 'Y', part % 2 == 0);
            const std::int64_t baseWaste =
                m.SheetArea - static_cast<std::int64_t>(base.nx) * base.ny * area;
            // e starts at the full sheet area, so a base with no pieces never wins. If nothing
            // wins, the slot gets zero pieces and an empty code.
            if (baseWaste < e) {
                e = baseWaste;
                n = base.nx * base.ny;
                best.blocks[0] = Block{k, base.orient, base.nx, base.ny, 0, 0};
                best.blockCount = 1;
            }
            // Every line that fits is tried, not only those within the demand; the break below
            // bounds the scan.
            const int lines = base.columns ? base.cols : base.rows;
            for (int t = 1; t <= lines; ++t) {
                BlockFit strip;
                std::int64_t side = 0;
                int basePieces = 0;
                Block kept{k, base.orient, 0, 0, 0, 0};
                std::int64_t stripArea = 0;
                if (base.columns) {
                    const int x = t * base.cw;
                    stripArea = Area(m.SheetLenK - x, m.SheetWidK);
                    strip = BestBlockOfKind(m, k, m.SheetLenK - x, m.SheetWidK, x, 0);
                    side = Area(static_cast<std::int64_t>(t) * base.cw,
                                m.SheetWidK - base.rows * base.ch);
                    basePieces = t * base.rows;
                    kept.nx = t;
                    kept.ny = base.rows;
                } else {
                    const int y = t * base.ch;
                    stripArea = Area(m.SheetLenK, m.SheetWidK - y);
                    strip = BestBlockOfKind(m, k, m.SheetLenK, m.SheetWidK - y, 0, y);
                    side = Area(static_cast<std::int64_t>(t) * base.ch,
                                m.SheetLenK - base.cols * base.cw);
                    basePieces = t * base.cols;
                    kept.nx = base.cols;
                    kept.ny = t;
                }
                const int f = strip.found ? strip.Pieces() : 0;
                // The scan over t ends at the first t whose base pieces plus strip pieces exceed
                // the demand q.
                if (basePieces + f > q) break;
                // Waste is the strip area not covered by pieces plus the side beside the kept
                // lines. A strip of 600000 holding 40 pieces of 10000, with a side of 50000, gives
                // 250000.
                const std::int64_t waste = stripArea - f * area + side;
                if (strip.found && waste < e) {
                    best.blocks[0] = kept;
                    best.blocks[1] = strip.block;
                    best.blockCount = 2;
                    n = basePieces + f;
                    e = waste;
                }
            }
        }
        best.pieces = {n, 0, 0};
        best.waste = e;
        MakeCodable(m, best);
        // The row is zeroed so that the slot holds only kind k.
        m.CandPieces[k] = {};
        m.CandPieces[k][k] = best.pieces[0];
        m.CandWaste[k] = static_cast<float>(best.waste);
        m.CandCode[k] = CodeOf(best);
    }
    // These slots were written directly rather than through Store, so the index must be rebuilt.
    InvalidateCandidateIndex(m);
}

PairLayouts ComputePairPatterns(const PlanModel& m, int a, int b) {
    PairLayouts out;
    // Side by side first, then stacked, each over the whole sheet from the corner.
    for (const bool stacked : {false, true}) {
        const PairLayout pair = stacked ? PairStacked(m, a, b, m.SheetLenK, m.SheetWidK, 0, 0)
                                        : PairSideBySide(m, a, b, m.SheetLenK, m.SheetWidK, 0, 0);
        if (!pair.found || pair.blockCount == 0) continue;
        PatternLayout& layout = out.items[static_cast<std::size_t>(out.count++)];
        layout.kinds = {a, b, 0};
        layout.pieces = {pair.pa, pair.pb, 0};
        layout.kindCount = 2;
        layout.waste = pair.waste;
        layout.blockCount = pair.blockCount;
        for (int i = 0; i < pair.blockCount; ++i) layout.blocks[i] = pair.blocks[i];
        MakeCodable(m, layout);
    }
    return out;
}

void AdmitPairPatterns(PlanModel& m, const PairLayouts& layouts) {
    for (int i = 0; i < layouts.count; ++i) {
        const PatternLayout& l = layouts.items[static_cast<std::size_t>(i)];
        const float waste = static_cast<float>(l.waste);
        // StorePairCand returns the slot to fill, or 0 when the layout is not admitted. The row is
        // zeroed and the counts are added, so a pair naming one kind twice sums them.
        const int s = StorePairCand(m, l.kinds[0], l.kinds[1], l.pieces[0], l.pieces[1], waste);
        if (s == 0) continue;
        m.CandPieces[s] = {};
        m.CandPieces[s][l.kinds[0]] += l.pieces[0];
        m.CandPieces[s][l.kinds[1]] += l.pieces[1];
        m.CandWaste[s] = waste;
        m.CandCode[s] = CodeOf(l);
    }
}

void MakePairPatterns(PlanModel& m, int a, int b) {
    AdmitPairPatterns(m, ComputePairPatterns(m, a, b));
}

TripleLayouts ComputeTriplePatterns(const PlanModel& m, int a, int b, int c) {
    TripleLayouts out;
    // The total area demanded of the strip kinds, which each section's outside area is tested
    // against.
    const double stripDemand = m.PartTotArea[b] + m.PartTotArea[c];
    struct Section {
        char orient;
        bool columns;
        int firstLine;
    };
    // Rows base from line 1, columns base from line 0 (the strip may take the whole sheet),
    // then the same turned, columns again from line 1.
    constexpr Section kSections[4] = {
        {'X', false, 1}, {'X', true, 0}, {'Y', false, 1}, {'Y', true, 1}};
    for (int s = 0; s < 4; ++s) {
        // With PartFixed[a] nonzero only the two X sections run.
        if (s >= 2 && m.PartFixed[a] != 0) break;
        bool stopAll = false;
        PatternLayout layout;
        if (TripleSection(m, a, b, c, kSections[s].orient, kSections[s].columns,
                          kSections[s].firstLine, stripDemand, layout, stopAll)) {
            out.items[static_cast<std::size_t>(out.count++)] = layout;
        }
        if (stopAll) break;
    }
    return out;
}

void AdmitTriplePatterns(PlanModel& m, const TripleLayouts& layouts) {
    for (int i = 0; i < layouts.count; ++i) {
        const PatternLayout& l = layouts.items[static_cast<std::size_t>(i)];
        const float waste = static_cast<float>(l.waste);
        const int s = StoreTripleCand(m, l.kinds[0], l.kinds[1], l.kinds[2], l.pieces[0],
                                      l.pieces[1], l.pieces[2], waste);
        if (s == 0) continue;
        // The first kind is assigned and the rest are added, so kinds repeated in the triple sum.
        m.CandPieces[s][l.kinds[0]] = l.pieces[0];
        m.CandPieces[s][l.kinds[1]] += l.pieces[1];
        m.CandPieces[s][l.kinds[2]] += l.pieces[2];
        m.CandWaste[s] = waste;
        m.CandCode[s] = CodeOf(l);
    }
}

void MakeTriplePatterns(PlanModel& m, int a, int b, int c) {
    AdmitTriplePatterns(m, ComputeTriplePatterns(m, a, b, c));
}

}  // namespace mako68
