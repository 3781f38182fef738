/*
 * Checks the nine-ring gradients drawn inside a box and around a framed control, both as computed
 * colours and as painted pixels. It also checks GradientPanel, which paints them for its children.
 * BoxGradientRings and FrameGradientRings derive the ring colours and a panel colour from two
 * colours, A and B. PaintBoxGradient and PaintFrameGradient paint those rings and return that
 * panel colour. In both gradients A lies outermost and B innermost.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "presentation/GradientPainters.h"
#include "presentation/GradientPanel.h"

namespace mako68 {
namespace {

// One row per colour pair: the box ring colours from the edge inward, then the two expected panel
// colours.
struct RingCase {
    const char* name;
    WinColor a;
    WinColor b;
    std::array<WinColor, 9> boxRings;  // ring 0 outermost; frame rings run the other way
    WinColor boxPanel;
    WinColor framePanel;
};

// Default frame colours: red 128..240 step 14, green 144..240 step 12, blue 255..240 step
// -1.875 (247.5 at ring 4 rounds to the even 248).
const RingCase kRingCases[] = {
    {"defaults",
     kDefaultFrameColorA,
     kDefaultFrameColorB,
     {MakeWinColor(128, 144, 255), MakeWinColor(142, 156, 253), MakeWinColor(156, 168, 251),
      MakeWinColor(170, 180, 249), MakeWinColor(184, 192, 248), MakeWinColor(198, 204, 246),
      MakeWinColor(212, 216, 244), MakeWinColor(226, 228, 242), MakeWinColor(240, 240, 240)},
     MakeWinColor(226, 228, 242),
     MakeWinColor(142, 156, 253)},
    // Red 0..4 in half steps: 0.5, 1.5, 2.5 and 3.5 go to the even neighbour.
    {"halves to even",
     MakeWinColor(0, 10, 20),
     MakeWinColor(4, 10, 20),
     {MakeWinColor(0, 10, 20), MakeWinColor(0, 10, 20), MakeWinColor(1, 10, 20),
      MakeWinColor(2, 10, 20), MakeWinColor(2, 10, 20), MakeWinColor(2, 10, 20),
      MakeWinColor(3, 10, 20), MakeWinColor(4, 10, 20), MakeWinColor(4, 10, 20)},
     MakeWinColor(4, 10, 20),
     MakeWinColor(0, 10, 20)},
    {"A equals B",
     0x336699,
     0x336699,
     {0x336699, 0x336699, 0x336699, 0x336699, 0x336699, 0x336699, 0x336699, 0x336699, 0x336699},
     0x336699,
     0x336699},
};

// Box rings are checked one by one and frame rings only at their ends. The default frame's rings 4
// and 7 equal box rings 4 and 1, the same colours in reverse order.
TEST(GradientRings, RingColoursAndPanelColour) {
    for (const RingCase& c : kRingCases) {
        SCOPED_TRACE(c.name);
        const GradientRings box = BoxGradientRings(c.a, c.b);
        const GradientRings frame = FrameGradientRings(c.a, c.b);
        for (int i = 0; i < kGradientRings; ++i) {
            EXPECT_EQ(box.ring[i], c.boxRings[i]) << "box ring " << i;
        }
        // In every case the box panel colour equals box ring 7, and the frame panel colour equals
        // box ring 1.
        EXPECT_EQ(box.panelColor, c.boxPanel);
        EXPECT_EQ(frame.panelColor, c.framePanel);
        EXPECT_EQ(frame.ring[0], c.b);
        EXPECT_EQ(frame.ring[8], c.a);
    }
    // Frame ring 7 is one step in from A.
    const GradientRings frame = FrameGradientRings(kDefaultFrameColorA, kDefaultFrameColorB);
    EXPECT_EQ(frame.ring[7], frame.panelColor);
    EXPECT_EQ(frame.ring[4], MakeWinColor(184, 192, 248));
}

WinColor Pixel(const QImage& image, int x, int y) {
    return ToWinColor(image.pixelColor(x, y));
}

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(PaintBoxGradient, RingsOnTheInsideEdgesAndClearedInside) {
    QImage image = Blank(40, 30);
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::red);  // earlier drawing must vanish
        // White is passed as the colour for the inside, and the call returns the box panel colour.
        const WinColor panel = PaintBoxGradient(painter, image.size(), kDefaultFrameColorA,
                                                kDefaultFrameColorB, QColor(Qt::white));
        EXPECT_EQ(panel, MakeWinColor(226, 228, 242));
    }
    const GradientRings rings = BoxGradientRings(kDefaultFrameColorA, kDefaultFrameColorB);
    // Ring i is a one-pixel band i pixels in from each edge. On this 40 x 30 image ring 3 lies at
    // x = 3 and 36 and at y = 3 and 26.
    for (int i = 0; i < kGradientRings; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(image, i, 15), rings.ring[i]);       // left edge
        EXPECT_EQ(Pixel(image, 39 - i, 15), rings.ring[i]);  // right: W - (i + 1)
        EXPECT_EQ(Pixel(image, 20, i), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 20, 29 - i), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 39 - i, 29 - i), rings.ring[i]);  // corner included
    }
    // Column 9 is the first past the nine rings, so it is already in the white interior.
    EXPECT_EQ(Pixel(image, 9, 15), MakeWinColor(255, 255, 255));
    EXPECT_EQ(Pixel(image, 20, 15), MakeWinColor(255, 255, 255));
}

TEST(PaintFrameGradient, RingsAroundTheControl) {
    QImage image = Blank(80, 60);
    const QRect control(20, 20, 30, 10);  // right = 50, bottom = 30
    {
        QPainter painter(&image);
        const WinColor panel =
            PaintFrameGradient(painter, control, kDefaultFrameColorA, kDefaultFrameColorB);
        EXPECT_EQ(panel, MakeWinColor(142, 156, 253));
    }
    const GradientRings rings = FrameGradientRings(kDefaultFrameColorA, kDefaultFrameColorB);
    // Ring i lies at 20 - i on the left and top, and at 50 + i and 30 + i on the right and bottom.
    // Ring 0 therefore falls on the control's own first column and row, but one past its far
    // edges.
    for (int i = 0; i < kGradientRings; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(image, 20 - i, 25), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 50 + i, 25), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 35, 20 - i), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 35, 30 + i), rings.ring[i]);
        EXPECT_EQ(Pixel(image, 50 + i, 30 + i), rings.ring[i]);
    }
    // Ring 8 sits at 20 - 8 = 12, so column 11 is the first one outside it.
    EXPECT_EQ(Pixel(image, 11, 25), MakeWinColor(255, 255, 255));  // outside ring 8
    EXPECT_EQ(Pixel(image, 35, 25), MakeWinColor(255, 255, 255));  // the control's inside
    EXPECT_EQ(rings.ring[0], kDefaultFrameColorB);
    EXPECT_EQ(rings.ring[8], kDefaultFrameColorA);
}

// Compares grabbed images of panels that have a box gradient and one framed child, to show that
// each repaint starts clean.
TEST(GradientPanel, RepaintsFromAClearedState) {
    const auto makePanel = [](QPoint childAt) {
        auto panel = std::make_unique<GradientPanel>();
        panel->resize(200, 120);
        panel->setBoxGradient(true);
        panel->setBackground(Qt::white);
        // Parented to the panel; addFramedChild gives it a frame.
        auto* child = new QWidget(panel.get());
        child->setGeometry(QRect(childAt, QSize(60, 30)));
        panel->addFramedChild(child);
        return panel;
    };
    auto moved = makePanel({30, 30});
    const QImage first = moved->grab().toImage();
    EXPECT_EQ(first, moved->grab().toImage());  // painting twice: the same picture

    // Moving the child leaves no trace of the old frame.
    moved->findChild<QWidget*>()->move(100, 60);
    const QImage afterMove = moved->grab().toImage();
    EXPECT_NE(afterMove, first);
    // The reference is a fresh panel built with the child already at (100, 60).
    EXPECT_EQ(afterMove, makePanel({100, 60})->grab().toImage());

    // A hidden child is not framed.
    moved->findChild<QWidget*>()->hide();
    const QImage hidden = moved->grab().toImage();
    // (99, 70) is just left of the hidden child, where its frame was. It must now match (60, 100),
    // a plain point inside the panel.
    EXPECT_EQ(Pixel(hidden, 99, 70), Pixel(hidden, 60, 100));
    // No colours were set, so the panel colours are those of the default frame colours.
    EXPECT_EQ(moved->framePanelColor(), MakeWinColor(142, 156, 253));
    EXPECT_EQ(moved->boxPanelColor(), MakeWinColor(226, 228, 242));
}

}  // namespace
}  // namespace mako68
