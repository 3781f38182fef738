#include "optimizer/PageBuilder.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "optimizer/BlockMakers.h"

namespace mako68 {
namespace {

struct FreeRect {
    // Whole kerf-inflated millimetres, far below 2^24, so these agree with Single values.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};

int BlockWidth(const PlanModel& m, const Block& b) {
    return b.nx * CellWidth(m, b.kind, b.orient);
}
int BlockHeight(const PlanModel& m, const Block& b) {
    return b.ny * CellHeight(m, b.kind, b.orient);
}

}  // namespace

std::string BuildPage(PlanModel& m, int k) {
    for (int j = 1; j <= m.PartKinds; ++j) m.PartWork[j] = static_cast<float>(m.PartRem[j]);

    std::string code;
    BlockFit first = BlockXCols(m, k, m.SheetLenK, m.SheetWidK, 0, 0);
    // With PartRem(k) below 0 the maker sizes a block of negative rows, which no code can
    // hold; such a kind gets no first block.
    if (first.block.nx < 0 || first.block.ny < 0) first = BlockFit{};
    int bw = 0;
    int bh = 0;
    if (first.found) {
        m.PartWork[k] -= static_cast<float>(first.Pieces());
        bw = BlockWidth(m, first.block);
        bh = BlockHeight(m, first.block);
        AppendBlockCode(code, first.block);
    }

    std::int64_t left = 0;
    for (int j = 1; j <= m.PartKinds; ++j) {
        left += static_cast<std::int64_t>(std::nearbyint(m.PartWork[j]));
    }
    if (left == 0) return code;

    std::vector<FreeRect> free;
    free.reserve(32);
    free.push_back({bw, 0, m.SheetLenK - bw, m.SheetWidK});
    free.push_back({0, bh, bw, m.SheetWidK - bh});

    std::size_t g = free.size();
    while (g >= 1) {
        const FreeRect r = free[g - 1];
        const BlockFit f = BestBlock(m, r.w, r.h, r.x, r.y);
        if (!f.found) {
            --g;
            continue;
        }
        m.PartWork[f.block.kind] -= static_cast<float>(f.Pieces());
        const int w = BlockWidth(m, f.block);
        const int h = BlockHeight(m, f.block);
        free[g - 1] = {r.x + w, r.y, r.w - w, r.h};
        free.insert(free.begin() + static_cast<std::ptrdiff_t>(g),
                    FreeRect{r.x, r.y + h, w, r.h - h});
        AppendBlockCode(code, f.block);
        g = free.size();
    }
    return code;
}

}  // namespace mako68
