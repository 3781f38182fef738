/*
 * Checks that PainterSurface renders print calls into page images the way a printer would. It maps
 * user scale coordinates onto the printable area and sizes pen widths and text by the printer's
 * resolution. It also yields one image for each ended page. Each test builds a surface from a page
 * size and a resolution, draws, then calls EndPage and Finish and inspects PageImages. DarkRun
 * measures how thick a line is across one row, and AnyInk reports whether a rectangle holds any
 * non-light pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>

#include "printing/PainterSurface.h"

namespace mako68 {
namespace {

// Dark pixels along row `y` from x0 on, in a run starting at the first dark one.
int DarkRun(const QImage& image, int y, int x0) {
    // The first loop skips light pixels (grey above 128) and the second counts the dark ones after
    // them, so the result is 0 when the row has no dark pixel from x0 on.
    int x = x0;
    while (x < image.width() && qGray(image.pixel(x, y)) > 128) ++x;
    int run = 0;
    while (x < image.width() && qGray(image.pixel(x, y)) <= 128) ++x, ++run;
    return run;
}

// The rectangle is walked inclusively, since QRect's bottom() and right() are its last row and
// column. The threshold of 200 is looser than DarkRun's 128, so faint anti-aliased edges count as
// ink.
bool AnyInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) return true;
        }
    }
    return false;
}

TEST(PainterSurface, LandscapeImagePageAndUserScaleFillThePrintableArea) {
    PainterSurface surface(QPageSize(QPageSize::A4), 100);
    surface.SetOrientation(PageOrientation::Landscape);
    // Unscaled: twips of the printable area, A4 landscape less 1/4 inch each side.
    EXPECT_NEAR(surface.ScaleWidth(), 16838 - 720, 20);
    EXPECT_NEAR(surface.ScaleHeight(), 11906 - 720, 20);
    // The scale spans 2500 - (-100) = 2600 by 1500 - (-200) = 1700 units, which is what the next
    // two checks expect.
    surface.SetUserScale(-100, -200, 2500, 1500);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 2600);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 1700);
    surface.SetDrawWidth(6);
    // The centre is (-100 + 2600 / 2, -200 + 1700 / 2) = (1200, 650), so this line runs from the
    // user origin to just past the middle of the page.
    surface.Line(0, 0, 1300, 850);  // the page's centre lies at user (1200, 650)
    surface.EndPage();
    ASSERT_TRUE(surface.Finish());
    ASSERT_EQ(surface.PageImages().size(), 1u);
    const QImage& page = surface.PageImages()[0];
    EXPECT_GT(page.width(), page.height());
    // User x 0 is 100/2600 of the printable width in from its left edge.
    const double margin = 25;
    const double w = page.width() - 2 * margin;
    const double h = page.height() - 2 * margin;
    // For example, with a printable width of 1119 pixels, user x 0 lands at 25 + 1119 * 100 /
    // 2600, which is about 68.
    const QPoint start(static_cast<int>(margin + w * 100 / 2600),
                       static_cast<int>(margin + h * 200 / 1700));
    // The 5 x 5 box centred on the computed start must hold ink, and a box 10 pixels up and left
    // of it must not, so the line begins where the scale puts user (0, 0).
    EXPECT_TRUE(AnyInk(page, QRect(start - QPoint(2, 2), QSize(5, 5))));
    EXPECT_FALSE(AnyInk(page, QRect(start - QPoint(12, 12), QSize(5, 5))));
}

TEST(PainterSurface, LineWidthsAreThoseOfA600DpiPrinter) {
    struct Case {
        double dpi;
        int pixels;
        int expected;
    };
    // The expected width is pixels * dpi / 600. For example, 4 pixels at 300 dpi give 2, and 8
    // pixels at 150 dpi give 2.
    for (const Case c : {Case{600, 4, 4}, Case{300, 4, 2}, Case{600, 8, 8}, Case{150, 8, 2}}) {
        PainterSurface surface(QPageSize(QPageSize::A4), c.dpi);
        surface.SetUserScale(0, 0, 1000, 1000);
        surface.SetDrawWidth(c.pixels);
        // This is a vertical line across the middle row, so DarkRun from x 0 along that row
        // measures its thickness. The tolerance of 1 allows for rounding at the edges.
        surface.Line(500, 100, 500, 900);
        surface.EndPage();
        ASSERT_TRUE(surface.Finish());
        const QImage& page = surface.PageImages()[0];
        EXPECT_NEAR(DarkRun(page, page.height() / 2, 0), c.expected, 1) << c.dpi << " dpi";
    }
}

// Text as a surface draws it, on a page of its own.
QImage TextImage(const QString& font, const QString& text) {
    // The text is set at 20 points, a tenth of the way into a 1000 x 1000 scale on an A6 page at
    // 150 dpi. Finish's result is not checked here; at() throws if no page was produced.
    PainterSurface surface(QPageSize(QPageSize::A6), 150);
    surface.SetUserScale(0, 0, 1000, 1000);
    surface.SetFont(font, 20);
    surface.SetCurrentXY(100, 100);
    surface.PrintText(text);
    surface.EndPage();
    surface.Finish();
    return surface.PageImages().at(0);
}

// The image for an unknown family name must equal the image for a named CJK font pixel for pixel.
// The inequality with a different last character shows that the images depend on the text, so the
// equality is not between two blank pages.
TEST(PainterSurface, ChineseInAnUnknownFontPrintsInACjkFont) {
    const QString text = QStringLiteral("下料方案工艺卡");
    const QImage unknown = TextImage(QStringLiteral("没有这种字体"), text);
    EXPECT_EQ(unknown, TextImage(QStringLiteral("Noto Serif CJK SC"), text));
    EXPECT_NE(unknown,
              TextImage(QStringLiteral("Noto Serif CJK SC"), QStringLiteral("下料方案工艺表")));
}

TEST(PainterSurface, TextHangsBelowAndRightOfItsPosition) {
    // A6 at 150 dpi: the printable area is 1000 x 1000 units from a quarter inch in.
    const QImage page = TextImage(QStringLiteral("Noto Sans CJK SC"), QStringLiteral("下下"));
    // This is a quarter inch at 150 dpi, 37.5 pixels. Position (100, 100) of 1000 lies 10% of the
    // printable area in from this margin.
    const double margin = 0.25 * 150;
    const QSizeF area = QSizeF(page.size()) - QSizeF(2 * margin, 2 * margin);
    const QPointF at(margin + area.width() * 0.1, margin + area.height() * 0.1);
    QRect ink;
    // The union of every pixel darker than 128 gives the bounding box of all ink on the page.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    // 20 * 150 / 72 is about 41.7 pixels.
    const double em = 20 * 150 / 72.0;  // 20 points in pixels
    // Ink starts at or below the position and within half an em of it. Together with the left-edge
    // checks, this places the text's top-left corner at the position, not its baseline.
    EXPECT_GE(ink.top(), at.y());
    EXPECT_LT(ink.top(), at.y() + em / 2);
    EXPECT_GE(ink.left(), at.x() - 1);
    EXPECT_LT(ink.left(), at.x() + em / 4);
    // Two CJK characters are about two ems wide.
    EXPECT_NEAR(ink.width(), 2 * em, em / 3);
}

TEST(PainterSurface, TextIsMeasuredInUserUnitsOfTheFontSize) {
    PainterSurface surface(QPageSize(QPageSize::A4), 300);
    surface.SetOrientation(PageOrientation::Landscape);
    surface.SetFont(QStringLiteral("宋体"), 12);
    // Unscaled units are twips: a CJK character of 12 points is about 240 twips wide and the
    // line somewhat higher.
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("下料")), 480, 30);
    EXPECT_GT(surface.TextHeight(QStringLiteral("下料")), 240);
    const double twips = surface.TextWidth(QStringLiteral("下料"));
    // Halving the scale width doubles the size of each unit, so the same text measures half as
    // many units.
    surface.SetUserScale(0, 0, surface.ScaleWidth() / 2, surface.ScaleHeight());
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("下料")), twips / 2, 1);
}

TEST(PainterSurface, EveryEndedPageIsAPageEvenWhenEmpty) {
    // The first EndPage ends an empty page, and it still counts as a page. The landscape setting
    // that follows applies only to the second page, so the first stays portrait.
    PainterSurface surface(QPageSize(QPageSize::A4), 50);
    surface.EndPage();
    surface.SetOrientation(PageOrientation::Landscape);
    surface.Line(0, 0, 100, 100, true);
    surface.EndPage();
    ASSERT_TRUE(surface.Finish());
    ASSERT_EQ(surface.PageImages().size(), 2u);
    EXPECT_LT(surface.PageImages()[0].width(), surface.PageImages()[0].height());
    EXPECT_GT(surface.PageImages()[1].width(), surface.PageImages()[1].height());
}

}  // namespace
}  // namespace mako68
