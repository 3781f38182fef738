#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "PlanFixtures.h"
#include "presentation/DiagramRenderer.h"

namespace mako68 {
namespace {

using test::PlanOf;

struct FitCase {
    int len;
    int wid;
    int maxW;
    int maxH;
    QSizeF box;
};

const FitCase kFitCases[] = {
    {2440, 1220, 8000, 3000, {6000, 3000}},  // space longer than the sheet: full height
    {1220, 2440, 8000, 3000, {1500, 3000}},
    {2440, 1220, 4000, 3000, {4000, 2000}},  // space too short: full width
    {2440, 1220, 6000, 3000, {6000, 3000}},  // equal proportions take the full height
    {0, 1220, 8000, 3000, {}},
};

TEST(PadLeft, BlanksInFrontUpToTheWidth) {
    const struct {
        int n;
        const char* text;
        const char* padded;
    } cases[] = {
        {2, "7", " 7"}, {2, "12", "12"}, {2, "123", "123"}, {4, "", "    "}, {0, "5", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadLeft(c.n, QString::fromLatin1(c.text)), QString::fromLatin1(c.padded))
            << c.n << " '" << c.text << "'";
    }
}

TEST(FitDiagramBox, FollowsTheSheetsProportions) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(testing::Message() << c.len << " x " << c.wid);
        EXPECT_EQ(FitDiagramBox(c.len, c.wid, c.maxW, c.maxH), c.box);
    }
    EXPECT_EQ(TwipsToPixels({6000, 3000}), QSize(400, 200));
}

TEST(SheetToBox, SheetMillimetresWithAThreeMillimetreMargin) {
    const QTransform t = SheetToBox(QRectF(10, 20, 212, 112), 100, 50);
    EXPECT_EQ(t.map(QPointF(-3, -3)), QPointF(10, 20));
    EXPECT_EQ(t.map(QPointF(103, 53)), QPointF(222, 132));
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(16, 26));
}

// Kind 3 is 300 x 200 (kerf included) on a 2440 x 1220 sheet.
//   03X04021000125D: kind 3, along x, 4 columns, 2 rows, corner (0, 605)
TEST(LayOutPage, CellsOfADecodedBlock) {
    const struct {
        char orient;
        double cw;
        double ch;
    } orients[] = {{'X', 300, 200}, {'Y', 200, 300}, {'Z', 200, 300}};
    for (const auto& o : orients) {
        SCOPED_TRACE(o.orient);
        std::string code = "03X04021000125D";
        code[2] = o.orient;
        const PlanModel m = PlanOf(2440, 1220, {{500, 400}, {400, 300}, {300, 200}}, {code});
        const PageDiagram d = LayOutPage(m, 1);
        ASSERT_EQ(d.cells.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const int r = i / 4;
            const int c = i % 4;
            EXPECT_EQ(d.cells[i].rect, QRectF(c * o.cw, 605 + r * o.ch, o.cw, o.ch)) << i;
            EXPECT_EQ(d.cells[i].kind, 3);
        }
    }
}

TEST(LayOutPage, BlockCountFollowsTheCodeLength) {
    const std::string two =
        "01X010110001000"
        "02X010110001100";
    const struct {
        std::string code;
        std::size_t cells;
    } cases[] = {
        {two + std::string(14, '0'), 2},  // 44 characters: the partial third block is ignored
        {two, 2},
        {"", 0},
        {"01X0101100010", 0},    // shorter than one block
        {"00X010110001000", 0},  // kind 0 is no kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const PlanModel m = PlanOf(2440, 1220, {{500, 400}, {400, 300}}, {c.code});
        EXPECT_EQ(LayOutPage(m, 1).cells.size(), c.cells);
    }
    const PlanModel m = PlanOf(2440, 1220, {{500, 400}}, {two});
    EXPECT_TRUE(LayOutPage(m, 0).cells.empty());
    EXPECT_TRUE(LayOutPage(m, 2).cells.empty());
}

WinColor Pixel(const QImage& image, int x, int y) {
    return ToWinColor(image.pixelColor(x, y));
}

// The page drawn at 2 pixels a millimetre: sheet 100 x 50 from pixel (6, 6) to (206, 106).
QImage Render(const PlanModel& m) {
    QImage image(212, 112, QImage::Format_RGB32);
    image.fill(Qt::red);  // the box is cleared first
    QPainter painter(&image);
    DrawPage(painter, QRectF(0, 0, 212, 112), m, 1);
    return image;
}

// Two by two cells of 50 x 25 fill the sheet:
//   (0,0)  +----+----+ (100,0)
//          | 1  | 1  |
//   (0,25) +----+----+
//          | 1  | 1  |
//   (0,50) +----+----+ (100,50)
TEST(DrawPage, CellsInBlockColourUnderTheSheetOutline) {
    const QImage image = Render(PlanOf(100, 50, {{50, 25}}, {"01X020210001000"}));
    EXPECT_EQ(Pixel(image, 0, 0), 0xFFFFFFu);       // the margin is background
    EXPECT_EQ(Pixel(image, 106, 30), kBlockColor);  // the edge between the columns
    EXPECT_EQ(Pixel(image, 80, 56), kBlockColor);   // the edge between the rows
    EXPECT_EQ(Pixel(image, 6, 30), kSheetColor);    // cells' outer edges lie under the sheet
    EXPECT_EQ(Pixel(image, 80, 6), kSheetColor);
    EXPECT_EQ(Pixel(image, 206, 80), kSheetColor);
    EXPECT_EQ(Pixel(image, 80, 106), kSheetColor);
    // Each cell carries a kind number: dark pixels inside, away from its edges.
    int dark = 0;
    for (int y = 8; y < 56; ++y) {
        for (int x = 8; x < 105; ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    EXPECT_GT(dark, 0);
}

TEST(DrawPage, EmptyCodeDrawsOnlyTheSheet) {
    const QImage image = Render(PlanOf(100, 50, {{50, 25}}, {""}));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool outline = ((x == 6 || x == 206) && y >= 6 && y <= 106) ||
                                 ((y == 6 || y == 106) && x >= 6 && x <= 206);
            ASSERT_EQ(Pixel(image, x, y), outline ? kSheetColor : 0xFFFFFFu) << x << "," << y;
        }
    }
}

TEST(DrawPage, KindNumbersNeverCrossTheirCellsLines) {
    // Kind 12 in cells of 40 x 30 mm: about 3.5 x 2.6 pixels in this box, too small for a
    // number; in cells of 400 x 300 mm (35 x 26 pixels) the number is there, inside its cell.
    std::vector<std::pair<int, int>> kinds(12, {400, 300});
    kinds[11] = {40, 30};
    const auto page = [&](const std::string& code, QSize size = {212, 112}) {
        PlanModel m = PlanOf(2440, 1220, kinds, {code});
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        DrawPage(painter, QRectF(QPointF(), size), m, 1);
        return image;
    };
    const auto darkest = [](const QImage& image) {
        int gray = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) gray = std::min(gray, qGray(image.pixel(x, y)));
        }
        return gray;
    };
    // Lines are drawn no darker than the sheet outline (gray 32); text is black.
    const QImage tiny = page("0CX3C2810001000");
    int lines = 0;
    for (int y = 0; y < tiny.height(); ++y) {
        for (int x = 0; x < tiny.width(); ++x) lines += Pixel(tiny, x, y) == kBlockColor ? 1 : 0;
    }
    EXPECT_GT(lines, 1000) << "the cells are drawn";
    EXPECT_GE(darkest(tiny), 32);
    EXPECT_LT(darkest(page("01X060410001000")), 32);
    if (const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR"); !dir.isEmpty()) {
        kinds[11] = {150, 90};
        page(
            "01X040210001000"
            "0CX050D16401000",
            {848, 448})
            .save(dir + "/kind-numbers.png");
    }
}

TEST(PlaceKindLabel, DesignedPlaceWhenItFitsElseSmallerElseLeftOut) {
    const QSizeF text(10, 13);
    const struct {
        const char* what;
        QRectF cell;
        QPointF designed;
        bool shown;
        double scale;
        QPointF topLeft;
    } cases[] = {
        {"room at the designed place", {0, 0, 100, 60}, {40, 20}, true, 1.0, {40, 20}},
        {"designed place crosses the top line", {0, 0, 30, 20}, {10, -3}, true, 1.0, {10, 3.5}},
        {"too narrow: half size", {0, 0, 7, 30}, {-5, 5}, true, 0.5, {1, 11.75}},
        {"too small even at half size", {0, 0, 6, 6}, {0, 0}, false, 1.0, {}},
        {"no cell", {0, 0, 1, 1}, {0, 0}, false, 1.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KindLabelPlacement place = PlaceKindLabel(c.cell, c.designed, text);
        EXPECT_EQ(place.shown, c.shown);
        if (!place.shown) continue;
        EXPECT_DOUBLE_EQ(place.scale, c.scale);
        EXPECT_EQ(place.topLeft, c.topLeft);
        // Inside the cell's lines, never over them.
        EXPECT_TRUE(
            c.cell.adjusted(1, 1, -1, -1).contains(QRectF(place.topLeft, text * place.scale)));
    }
}

TEST(CellAt, FindsTheCellUnderAPointOfTheSheet) {
    const PlanModel m = PlanOf(2440, 1220, {{600, 400}, {300, 200}},
                               {"01X020110001000"
                                "02Y010114B01000"});
    const PageDiagram diagram = LayOutPage(m, 1);
    ASSERT_EQ(diagram.cells.size(), 3u);
    EXPECT_EQ(CellAt(diagram, {100, 100}), 0);
    EXPECT_EQ(CellAt(diagram, {700, 399}), 1);
    EXPECT_EQ(diagram.cells[CellAt(diagram, {1300, 250})].kind, 2);
    EXPECT_EQ(CellAt(diagram, {2000, 1000}), -1);
}

}  // namespace
}  // namespace mako68
