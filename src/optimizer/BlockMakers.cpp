#include "optimizer/BlockMakers.h"

#include <cmath>

namespace mako68 {
namespace {

// PartWork(k) as the makers use it: rounded, halves to even.
std::int64_t FreePieces(const PlanModel& m, int k) {
    return static_cast<std::int64_t>(std::nearbyint(m.PartWork[k]));
}

BlockFit Make(const PlanModel& m, int k, char orient, int w, int h, int x, int y, int nx, int ny) {
    BlockFit f;
    f.found = true;
    f.block = Block{k, orient, nx, ny, x, y};
    f.waste = static_cast<std::int64_t>(w) * h - static_cast<std::int64_t>(nx) * ny * m.PartArea[k];
    return f;
}

// Full lines across the rectangle (full-height columns, or full-width rows), as many as the
// free pieces fill; when they fill none, one partial line of what is free.
BlockFit Lines(const PlanModel& m, int k, char orient, int w, int h, int x, int y, bool columns) {
    int nx = FitCount(w, CellWidth(m, k, orient));
    int ny = FitCount(h, CellHeight(m, k, orient));
    if (nx == 0 || ny == 0) return {};
    int& lines = columns ? nx : ny;
    int& perLine = columns ? ny : nx;
    const std::int64_t r = FreePieces(m, k);
    const std::int64_t full = r / perLine;
    if (full < lines) lines = static_cast<int>(full);
    if (full < 1) {
        lines = 1;
        perLine = static_cast<int>(r);
    }
    return Make(m, k, orient, w, h, x, y, nx, ny);
}

// Keeps the first try that places a piece and wastes strictly less than the best so far;
// nothing beats the empty rectangle's own waste.
class BestFit {
public:
    BestFit(int w, int h) : waste_(static_cast<std::int64_t>(w) * h) {}

    void Consider(const BlockFit& f) {
        if (f.found && f.Pieces() >= 1 && f.waste < waste_) {
            waste_ = f.waste;
            best_ = f;
        }
    }
    const BlockFit& Best() const { return best_; }

private:
    std::int64_t waste_;
    BlockFit best_;
};

}  // namespace

BlockFit CodableFit(const PlanModel& m, const BlockFit& f, int w, int h) {
    if (!f.found) return f;
    const Block b = CodableBlock(f.block);
    return Make(m, b.kind, b.orient, w, h, b.x, b.y, b.nx, b.ny);
}

BlockFit BlockXCols(const PlanModel& m, int k, int w, int h, int x, int y) {
    return Lines(m, k, 'X', w, h, x, y, true);
}

BlockFit BlockXRows(const PlanModel& m, int k, int w, int h, int x, int y) {
    return Lines(m, k, 'X', w, h, x, y, false);
}

BlockFit BlockYCols(const PlanModel& m, int k, int w, int h, int x, int y) {
    if (m.PartFixed[k] != 0) return {};
    return Lines(m, k, 'Y', w, h, x, y, true);
}

BlockFit BlockYRows(const PlanModel& m, int k, int w, int h, int x, int y) {
    if (m.PartFixed[k] != 0) return {};
    return Lines(m, k, 'Y', w, h, x, y, false);
}

BlockFit BestBlock(const PlanModel& m, int w, int h, int x, int y) {
    BestFit best(w, h);
    for (int j = 1; j <= m.PartKinds; ++j) {
        if (m.PartWork[j] == 0.0f) continue;
        best.Consider(BlockXCols(m, j, w, h, x, y));
        if (m.PartFixed[j] == 0) {
            best.Consider(BlockYCols(m, j, w, h, x, y));
            best.Consider(BlockYRows(m, j, w, h, x, y));
        }
        best.Consider(BlockXRows(m, j, w, h, x, y));
    }
    return best.Best();
}

BlockFit BestBlockOfKind(const PlanModel& m, int k, int w, int h, int x, int y) {
    BestFit best(w, h);
    best.Consider(BlockXRows(m, k, w, h, x, y));
    best.Consider(BlockXCols(m, k, w, h, x, y));
    if (m.PartFixed[k] == 0) {
        best.Consider(BlockYRows(m, k, w, h, x, y));
        best.Consider(BlockYCols(m, k, w, h, x, y));
    }
    return best.Best();
}

}  // namespace mako68
