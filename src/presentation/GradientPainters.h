#pragma once
// The framed look of every panel: nine one-pixel rings running from frame colour A outside to
// frame colour B inside. Both painters return the panel colour they derive (the colour of ring
// 7), which the caller uses as the background of the panel it has just framed.
//
// Units are logical pixels of the painter; one ring is one pixel wide. The painters draw with
// whatever transform the painter has, so callers pass an untransformed painter.

#include <QColor>
#include <QRect>
#include <QSize>
#include <array>

#include "core/FrameColors.h"
#include "platform/widgets/WinColor.h"

class QPainter;

namespace mako68 {

inline constexpr WinColor kDefaultFrameColorA = kInitialFrameColorA;
inline constexpr WinColor kDefaultFrameColorB = kInitialFrameColorB;
inline constexpr int kGradientRings = 9;

struct GradientRings {
    std::array<WinColor, kGradientRings> ring{};  // ring 0 first
    WinColor panelColor = 0;
};

// Box rings: ring 0 at the box's edge in colour A, ring 8 innermost in colour B. Components
// are stepped by (B - A) / 8 and rounded half to even.
GradientRings BoxGradientRings(WinColor colorA, WinColor colorB);

// Frame rings: ring 0 touching the control in colour B, ring 8 outermost in colour A.
GradientRings FrameGradientRings(WinColor colorA, WinColor colorB);

// Clears the box (0, 0, size) to `background` and paints the rings on its inside edges; ring i
// is the outline from (i, i) to (width - i - 1, height - i - 1), both corners included.
// Returns the panel colour.
WinColor PaintBoxGradient(QPainter& painter, const QSize& box, WinColor colorA, WinColor colorB,
                          const QColor& background);

// Paints the rings around `control` (its geometry in the painter's coordinates); ring i is the
// outline from (left - i, top - i) to (left + width + i, top + height + i), both corners
// included, so ring 0 lies under the control's top and left edge. Returns the panel colour.
WinColor PaintFrameGradient(QPainter& painter, const QRect& control, WinColor colorA,
                            WinColor colorB);

}  // namespace mako68
