#pragma once
// Sizes of the bar window's two grids, in twips (15 to a logical pixel). Qt-free.

#include <array>

namespace mako68 {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kBarFormWidth = 12000;  // 800 pixels
inline constexpr int kBarFormHeight = 9000;  // 600 pixels

struct TwipsSize {
    int width = 0;
    int height = 0;
    bool operator==(const TwipsSize&) const = default;
};

// The parts grid `DgLj` for a task of `rows` part rows: up to 8 rows it grows with them, from 9
// on it keeps a fixed height and room for its scroll bar.
TwipsSize PartsGridSize(int rows);
// Widths of its five columns: key and task id hidden, number, length, quantity.
std::array<int, 5> PartsGridColumnWidths();

// The result grid `GrAns` for `kinds` part kinds and `planRows` plan rows, standing `top` twips
// below the window's top edge.
struct ResultGridLayout {
    TwipsSize size;
    bool heightCut = false;  // a vertical scroll bar is needed
    int firstColumnWidth = 900;
    int columnWidth = 720;
    // Leftmost scrollable column shown first (1 = no horizontal scrolling).
    int firstVisibleColumn = 1;
};
ResultGridLayout ResultGridSize(int kinds, int planRows, int top);

}  // namespace mako68
