/*
 * Computes the bar window's grid sizes in twips from row and kind counts and fixed offsets.
 */
#include "bar/BarLayout.h"

#include <algorithm>

namespace mako68 {

namespace {
constexpr int kPartsGridBase = 2460;
constexpr int kRowHeight = 255;
}  // namespace

TwipsSize PartsGridSize(int rows) {
    // The growing height meets the fixed one at 8 rows: (8 + 2) × 255 + 30 = 2580.
    if (rows <= 8) return {kPartsGridBase + 330, (rows + 2) * kRowHeight + 30};
    return {kPartsGridBase + 585, 2580};
}

std::array<int, 5> PartsGridColumnWidths() {
    const int number = static_cast<int>(0.24 * kPartsGridBase);
    // Truncated: 0.24 × 2460 gives 590, 0.38 × 2460 gives 934.
    const int size = static_cast<int>(0.38 * kPartsGridBase);
    return {0, number, size, size, 0};
}

ResultGridLayout ResultGridSize(int kinds, int planRows, int top) {
    ResultGridLayout layout;
    const int widest = kBarFormWidth - 1176;
    const int highest = kBarFormHeight - top - 630;
    layout.size.width = std::min(kinds * 720 + 2355, widest);
    layout.size.height = planRows * kRowHeight + 780;
    if (layout.size.height > highest) {
        layout.size.height = highest;
        layout.size.width += 255;
        layout.heightCut = true;
    }
    // Starts scrolled so the last columns show: 14 kinds open at column 4.
    if (kinds > 11) layout.firstVisibleColumn = kinds - 10;
    return layout;
}

}  // namespace mako68
