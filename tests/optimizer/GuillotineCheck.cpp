#include "GuillotineCheck.h"

#include <algorithm>
#include <climits>

namespace mako68::testing {

namespace {

struct Rect {
    int x0, y0, x1, y1;
};

constexpr int kNever = INT_MAX / 2;

// Stages needed for `region` when the next stage cuts across x (vertical cuts) or across y.
int Stages(const Rect& region, const std::vector<Rect>& cells, bool vertical) {
    if (cells.empty()) return 0;
    const Rect& first = cells.front();
    // A lone part that fills its piece along one side: the waste on the other is trimmed off,
    // and a trim is not a stage.
    if (cells.size() == 1 && ((first.x0 == region.x0 && first.x1 == region.x1) ||
                              (first.y0 == region.y0 && first.y1 == region.y1))) {
        return 0;
    }
    const auto lo = [vertical](const Rect& r) { return vertical ? r.x0 : r.y0; };
    const auto hi = [vertical](const Rect& r) { return vertical ? r.x1 : r.y1; };
    // Every position no cell straddles is cut: cells whose spans overlap stay together.
    std::vector<Rect> sorted = cells;
    std::sort(sorted.begin(), sorted.end(),
              [&lo](const Rect& a, const Rect& b) { return lo(a) < lo(b); });
    std::vector<std::vector<Rect>> groups;
    std::vector<Rect> pieces;
    for (const Rect& c : sorted) {
        if (groups.empty() || lo(c) >= hi(pieces.back())) {
            groups.emplace_back();
            Rect piece = region;
            (vertical ? piece.x0 : piece.y0) = lo(c);
            (vertical ? piece.x1 : piece.y1) = hi(c);
            pieces.push_back(piece);
        }
        groups.back().push_back(c);
        int& end = vertical ? pieces.back().x1 : pieces.back().y1;
        end = std::max(end, hi(c));
    }
    // Nothing to cut this way: the cells interlock.
    if (groups.size() == 1 && lo(pieces[0]) == lo(region) && hi(pieces[0]) == hi(region)) {
        return kNever;
    }
    int deepest = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        deepest = std::max(deepest, Stages(pieces[g], groups[g], !vertical));
    }
    return std::min(kNever, 1 + deepest);
}

}  // namespace

int GuillotineStages(const PlanModel& m, const std::vector<Block>& blocks) {
    std::vector<Rect> cells;
    for (const Block& b : blocks) {
        const int w = b.orient == 'X' ? m.PartLenK[b.kind] : m.PartWidK[b.kind];
        const int h = b.orient == 'X' ? m.PartWidK[b.kind] : m.PartLenK[b.kind];
        for (int i = 0; i < b.nx; ++i) {
            for (int j = 0; j < b.ny; ++j) {
                cells.push_back({b.x + i * w, b.y + j * h, b.x + (i + 1) * w, b.y + (j + 1) * h});
            }
        }
    }
    const Rect sheet{0, 0, m.SheetLenK, m.SheetWidK};
    const int stages = std::min(Stages(sheet, cells, true), Stages(sheet, cells, false));
    return stages >= kNever ? -1 : stages;
}

}  // namespace mako68::testing
