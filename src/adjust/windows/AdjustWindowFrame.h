#pragma once
// What the adjustment and reference windows share: their size, caption, frame surface with its
// status bar, lower panel and list grids, and their place over the window that opens them.

#include <QRect>
#include <QString>

#include "adjust/windows/AdjustHost.h"
#include "platform/widgets/WindowPlacement.h"

class QLabel;
class QStatusBar;
class QTableWidget;
class QWidget;

namespace mako68 {

class GradientPanel;

// 11910 x 8520 twips at 15 twips a pixel.
inline constexpr int kAdjustWindowW = 794;
inline constexpr int kAdjustWindowH = 568;
inline constexpr int kAdjustMargin = 8;
// The width the layout is designed on: 12000 twips.
inline constexpr int kAdjustDesignW = 800;

struct WindowFrame {
    GradientPanel* surface = nullptr;  // PedF, PedCK: reaches 2 pixels under the status bar
    QStatusBar* statusBar = nullptr;   // Smsg
    QLabel* status = nullptr;          // its panel 1
};

// Fixes the window's size and caption (" " title, 8 blanks, `what`, "=== " org " ===") and
// builds its frame surface and status bar.
WindowFrame BuildWindowFrame(QWidget* window, const AdjustHost& host, const QString& what,
                             const char* surfaceName);

// A lower panel on the frame surface in the inner frame colour.
QWidget* LowerPanel(GradientPanel* surface, const char* name, const QRect& geometry,
                    WinColor color);

// A read-only grid of whole rows, scrolled row by row, without row headers.
void SetUpListGrid(QTableWidget* grid);

}  // namespace mako68
