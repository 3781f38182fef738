/*
 * Fills one sheet greedily: a first block of kind k is fitted to the whole sheet at the origin,
 * then the best block for each free rectangle is placed, with the rectangles kept in a list worked
 * from the end. PartWork is a float working copy of PartRem, reduced by every block placed.
 */
#include "optimizer/PageBuilder.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "optimizer/BlockMakers.h"

namespace mako68 {

std::string BuildPage(PlanModel& m, int k) {
    // Resetting from PartRem makes each call start from the current need.
    for (int j = 1; j <= m.PartKinds; ++j) m.PartWork[j] = static_cast<float>(m.PartRem[j]);

    std::string code;
    BlockFit first =
        CodableFit(m, BlockXCols(m, k, m.SheetLenK, m.SheetWidK, 0, 0), m.SheetLenK, m.SheetWidK);
    // With PartRem(k) below 0 the maker sizes a block of negative rows, which no code can
    // hold; such a kind gets no first block.
    if (first.block.nx < 0 || first.block.ny < 0) first = BlockFit{};
    int bw = 0;
    int bh = 0;
    if (first.found) {
        m.PartWork[k] -= static_cast<float>(first.Pieces());
        const SheetRect r = BlockRect(m, first.block);
        bw = r.w;
        bh = r.h;
        AppendBlockCode(code, first.block);
    }

    // Rounded sums of PartWork; zero means the first block took everything, so no free rectangle
    // is tried.
    std::int64_t left = 0;
    for (int j = 1; j <= m.PartKinds; ++j) {
        left += static_cast<std::int64_t>(std::nearbyint(m.PartWork[j]));
    }
    if (left == 0) return code;

    std::vector<SheetRect> free;
    free.reserve(32);
    // Right of the first block at full height, and below it at its width. With no first block, bw
    // = bh = 0, so the first rectangle is the whole sheet and the second has width 0.
    free.push_back({bw, 0, m.SheetLenK - bw, m.SheetWidK});
    free.push_back({0, bh, bw, m.SheetWidK - bh});

    std::size_t g = free.size();
    // A fit splits the last rectangle into its right remainder, kept in place, and the part below
    // the block, inserted after it. g then returns to the end, so rectangles that fit nothing stay
    // listed and are tried again after each placement; the loop ends when g reaches 0.
    while (g >= 1) {
        const SheetRect r = free[g - 1];
        const BlockFit f = CodableFit(m, BestBlock(m, r.w, r.h, r.x, r.y), r.w, r.h);
        if (!f.found) {
            --g;
            continue;
        }
        m.PartWork[f.block.kind] -= static_cast<float>(f.Pieces());
        const SheetRect placed = BlockRect(m, f.block);
        const int w = placed.w;
        const int h = placed.h;
        free[g - 1] = {r.x + w, r.y, r.w - w, r.h};
        free.insert(free.begin() + static_cast<std::ptrdiff_t>(g),
                    SheetRect{r.x, r.y + h, w, r.h - h});
        AppendBlockCode(code, f.block);
        g = free.size();
    }
    return code;
}

}  // namespace mako68
