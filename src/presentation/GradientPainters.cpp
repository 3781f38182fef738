/*
 * Derives nine stepped colours between two frame colours and paints them as one-pixel outlines,
 * either inside a box or around a control. Both painters build their rings through Rings. They
 * draw ring i at i pixels in from the box edge or out from the control, and return the derived
 * panel colour.
 */
#include "presentation/GradientPainters.h"

#include <QPainter>
#include <QPen>

#include "core/NumberText.h"

namespace mako68 {
namespace {

// Colour `from` + i x (to - from) / 8, per component, halves to even.
WinColor StepColor(WinColor from, WinColor to, double i) {
    const auto component = [i](int a, int b) {
        // Example: red going from 0 to 255 at i = 4 gives 127.5, which rounds to the even 128.
        return static_cast<int>(RoundHalfEven(a + i * ((b - a) / 8.0)));
    };
    return MakeWinColor(component(WinRed(from), WinRed(to)),
                        component(WinGreen(from), WinGreen(to)),
                        component(WinBlue(from), WinBlue(to)));
}

GradientRings Rings(WinColor outer, WinColor inner, bool outerFirst) {
    GradientRings rings;
    for (int i = 0; i < kGradientRings; ++i) {
        // With outerFirst, ring 0 is the outer colour and ring 8 the inner one; otherwise the
        // order is reversed.
        rings.ring[i] = outerFirst ? StepColor(outer, inner, i) : StepColor(inner, outer, i);
    }
    // Ring 7 counted from the inner colour's end is one step in from the outer colour.
    rings.panelColor = outerFirst ? StepColor(inner, outer, 1) : StepColor(outer, inner, 1);
    return rings;
}

// A one-pixel outline covering both corner pixels.
void Outline(QPainter& painter, WinColor color, int left, int top, int right, int bottom) {
    if (right < left || bottom < top) return;
    painter.setPen(QPen(ToQColor(color), 0));
    painter.setBrush(Qt::NoBrush);
    // With a zero-width pen, a QRect of width right - left covers the columns left through right.
    painter.drawRect(QRect(left, top, right - left, bottom - top));
}

}  // namespace

GradientRings BoxGradientRings(WinColor colorA, WinColor colorB) {
    return Rings(colorA, colorB, true);
}

GradientRings FrameGradientRings(WinColor colorA, WinColor colorB) {
    return Rings(colorA, colorB, false);
}

WinColor PaintBoxGradient(QPainter& painter, const QSize& box, WinColor colorA, WinColor colorB,
                          const QColor& background) {
    const GradientRings rings = BoxGradientRings(colorA, colorB);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), box), background);
    for (int i = 0; i < kGradientRings; ++i) {
        Outline(painter, rings.ring[i], i, i, box.width() - (i + 1), box.height() - (i + 1));
    }
    painter.restore();
    return rings.panelColor;
}

WinColor PaintFrameGradient(QPainter& painter, const QRect& control, WinColor colorA,
                            WinColor colorB) {
    const GradientRings rings = FrameGradientRings(colorA, colorB);
    const int left = control.x();
    const int top = control.y();
    const int right = left + control.width();
    const int bottom = top + control.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < kGradientRings; ++i) {
        // Each ring grows outward by one pixel, so ring 8 lies eight pixels beyond the control on
        // every side.
        Outline(painter, rings.ring[i], left - i, top - i, right + i, bottom + i);
    }
    painter.restore();
    return rings.panelColor;
}

}  // namespace mako68
