/*
 * Prints the parts list 32 parts to a page, as two side-by-side tables of 16 rows each. Each page
 * sets a landscape user scale and draws the table rules when borders are on. It then prints the
 * head and column headings, fills the left half before the right with numbered parts, and ends
 * with a footer giving page n of the total.
 */
#include "printing/PrintPartsList.h"

#include "printing/PrintHelpers.h"

namespace mako68 {
namespace {

constexpr int kPartsPerPage = 32;
constexpr int kRowsPerHalf = 16;
constexpr int kTableBottom = 1750;

void PrintRules(PrintSurface& surface, int lineWidth) {
    surface.SetDrawWidth(2 * lineWidth);
    // An outer frame from the head area down to kTableBottom, a box around the heading row, and a
    // double-width rule at x 1200 dividing the two halves.
    surface.Line(-50, -100, 2450, kTableBottom, true);
    surface.Line(-50, 40, 2450, 150, true);
    surface.Line(1200, 40, 1200, kTableBottom);
    surface.SetDrawWidth(lineWidth);
    // Fifteen rules 100 units apart, from 245 to 1645, separate the 16 rows whose text stands at
    // 170, 270 and so on.
    for (int m = 1; m <= 15; ++m) surface.Line(-50, 145 + 100 * m, 2450, 145 + 100 * m);
    // Column rules of the left half, then the same five columns 1250 further right.
    for (const int x : {130, 310, 490, 670, 1380, 1560, 1740, 1920}) {
        surface.Line(x, 40, x, kTableBottom);
    }
}

void PrintHeader(PrintSurface& surface, const PrintContext& c) {
    const PrintSettings& s = c.settings;
    const TaskTexts& t = c.task;
    PrintListHead(surface, c, QStringLiteral("材料及零件清单"),
                  {{0, -180}, {380, -180}, {1000, -200}, 2450, -180});
    PrnText(surface,
            QStringLiteral("材料名称: ") + t.materialName + QStringLiteral("       长度:") +
                t.length + QStringLiteral(" mm   宽度:") + t.width + QStringLiteral(" mm   厚度:") +
                t.thickness + QStringLiteral(" mm    锯缝:") + t.kerf + QStringLiteral(" mm"),
            s.BodyFont, 12, 50, -60);
    const QString headings[] = {QStringLiteral("序号"), QStringLiteral("长度"),
                                QStringLiteral("宽度"), QStringLiteral("数量"),
                                QStringLiteral("零件名称")};
    // Heading offsets of the left half; the right half repeats them 1250 units further right.
    const int left[] = {0, 170, 350, 530, 750};
    for (int half = 0; half < 2; ++half) {
        for (int col = 0; col < 5; ++col) {
            PrnText(surface, headings[col], s.HeadFont, 12, left[col] + 1250 * half, 70);
        }
    }
}

}  // namespace

void PrintPartsList(PrintSurface& surface, const std::vector<PartKind>& parts,
                    const PrintContext& context) {
    const PrintSettings& s = context.settings;
    const int n = static_cast<int>(parts.size());
    // Rounds up: 33 parts give 2 pages, and an empty list still gives 1 page with its head and
    // footer, since −1 / 32 is 0 in integer division.
    const int printedPages = (n - 1) / kPartsPerPage + 1;
    // Below the table's frame, whether it is drawn or not: the texts keep their places.
    const int footerY = kTableBottom + 20;
    for (int t = 0; t < printedPages; ++t) {
        surface.SetOrientation(PageOrientation::Landscape);
        surface.SetUserScale(-100, -280, 2550, 1960);
        if (s.TableBorders) PrintRules(surface, context.LineWidth());
        PrintHeader(surface, context);
        for (int h = 0; h < 2; ++h) {
            for (int r = 1; r <= kRowsPerHalf; ++r) {
                // The 1-based part number: the second page (t 1), right half, row 3 gives 32 + 16
                // + 3 = 51.
                const int o = kPartsPerPage * t + kRowsPerHalf * h + r;
                // Ends this half early; the next half's numbers are larger still, so it stops at
                // once too.
                if (o > n) break;
                const PartKind& part = parts[o - 1];
                const double y = 100 * r + 70;
                const double x0 = 1250 * h;
                PrnText(surface, PadNum(3, o), s.DigitFont, 12, x0, y);
                PrnText(surface, PadNum(6, part.len), s.DigitFont, 12, x0 + 140, y);
                PrnText(surface, PadNum(7, part.wid), s.DigitFont, 12, x0 + 310, y);
                PrnText(surface, PadNum(7, part.qty), s.DigitFont, 12, x0 + 490, y);
                PrnText(surface, QString::fromStdString(part.name).trimmed(), s.BodyFont, 12,
                        x0 + 700, y);
            }
        }
        PrintListFooter(surface, s.BodyFont, footerY, printedPages, t + 1);
        surface.EndPage();
    }
}

}  // namespace mako68
