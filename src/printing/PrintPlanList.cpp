/*
 * Prints the plan list on landscape pages in a user frame 2400 wide. GeometryOf derives the rows
 * per page, the row height and the column widths once. Each printed page then draws the optional
 * rules, the header and up to d rows (one per plan page) and ends with its footer. Rules, header
 * numbers and cells all place their columns from the same a and b, so they line up only while
 * every one of them takes its geometry from ListGeometry.
 */
#include "printing/PrintPlanList.h"

#include "core/NumberText.h"
#include "printing/PrintHelpers.h"

namespace mako68 {
namespace {

struct ListGeometry {
    int d = 0;  // rows per printed page
    int e = 0;  // row height
    int a = 0;  // width of the page and sheet-count columns
    int b = 0;  // width of a part column
    int n = 0;  // part kinds
    int bottom = 0;
};

// Rows always share 1224 units under the header band: 18 rows give e = 68 and 24 rows give e = 51,
// with bottom at 1344 either way. Past 15 kinds the part columns share 2000 units; for example, 20
// kinds give b = 100, and the waste column starts at 264 + 2000 = 2264.
ListGeometry GeometryOf(const PlanModel& model) {
    ListGeometry g;
    g.d = PlanListRowsPerPage(model.PageCount);
    g.e = 1224 / g.d;
    g.n = model.PartKinds;
    g.a = g.n > 15 ? 132 : 145;
    g.b = g.n > 15 ? 2000 / g.n : 130;
    g.bottom = g.d * g.e + 120;
    return g;
}

void PrintRules(PrintSurface& surface, const ListGeometry& g, int lineWidth) {
    surface.SetDrawWidth(2 * lineWidth);
    surface.Line(0, -60, 2400, g.bottom, true);
    surface.Line(0, 40, 2400, 120, true);
    surface.SetDrawWidth(lineWidth);
    for (int m = 1; m <= g.d - 1; ++m) surface.Line(0, 120 + g.e * m, 2400, 120 + g.e * m);
    surface.Line(g.a, 40, g.a, g.bottom);
    surface.Line(2 * g.a, 40, 2 * g.a, g.bottom);
    // With many kinds the part numbers stand at every other column, so no rule divides them.
    const int top = g.n < 33 ? 40 : 120;
    // The rule at i = n closes the last part column; the waste column lies between it and x =
    // 2400.
    for (int i = 1; i <= g.n; ++i) {
        surface.Line(2 * g.a + g.b * i, top, 2 * g.a + g.b * i, g.bottom);
    }
}

void PrintHeader(PrintSurface& surface, const PlanModel& model, const PrintContext& c,
                 const ListGeometry& g) {
    const PrintSettings& s = c.settings;
    const TaskTexts& t = c.task;
    PrintListHead(surface, c, QStringLiteral("下料方案工艺清单"),
                  {{0, -115}, {360, -120}, {980, -145}, 2400, -120});
    PrnText(surface,
            QStringLiteral("材料名称: ") + t.materialName + QStringLiteral("    长度:") + t.length +
                QStringLiteral(" mm") + QStringLiteral("  宽度:") + t.width +
                QStringLiteral(" mm") + QStringLiteral("  锯缝:") + t.kerf + QStringLiteral(" mm"),
            s.BodyFont, 10, 60, -30);
    PrnText(surface,
            QStringLiteral("板料用量:") + Blanked(model.TotalSheets) + QStringLiteral(" 块"),
            s.BodyFont, 10, 1630, -30);
    PrnText(surface, QStringLiteral("材料利用率: ") + t.utilText, s.BodyFont, 10, 1980, -30);
    PrnText(surface, QStringLiteral("方案"), s.HeadFont, 12, 0.2 * g.a, 56);
    PrnText(surface, QStringLiteral("数量"), s.HeadFont, 12, 1.2 * g.a, 56);
    PrnText(surface, QStringLiteral("余量"), s.HeadFont, 12, 2.2 * g.a + g.b * g.n, 56);
    // Column i is centred at 2a + b(i - 0.5). From 33 kinds on, a column is at most 60 units wide,
    // so only odd numbers are printed.
    for (int i = 1; i <= g.n; i += g.n < 33 ? 1 : 2) {
        const QString number = QString::number(i);
        surface.SetFont(s.DigitFont, 12);
        PrnText(surface, number, s.DigitFont, 12,
                2 * g.a + g.b * (i - 0.5) - surface.TextWidth(number) / 2, 56);
    }
}

// `text` centred on x, in the digit font at 10 points.
void Centred(PrintSurface& surface, const QString& font, const QString& text, double x, double y) {
    surface.SetFont(font, 10);
    PrnText(surface, text, font, 10, x - surface.TextWidth(text) / 2, y);
}

}  // namespace

// Plans of up to 18 pages still get 18 rows, which keeps the row height. Plans of 19 to 24 pages
// fit on one printed page. Longer plans use 24 rows per page, so 30 pages need two printed pages.
int PlanListRowsPerPage(int pageCount) {
    if (pageCount < 19) return 18;
    return pageCount <= 24 ? pageCount : 24;
}

void PrintPlanList(PrintSurface& surface, const PlanModel& model, const PrintContext& context) {
    const ListGeometry g = GeometryOf(model);
    // Rounds up: 30 plan pages at 24 rows give 29 / 24 + 1 = 2 printed pages.
    const int printedPages = (model.PageCount - 1) / g.d + 1;
    const QString& digits = context.settings.DigitFont;
    for (int j = 0; j < printedPages; ++j) {
        surface.SetOrientation(PageOrientation::Landscape);
        // Set again on every printed page, because each page starts in twips until its scale is
        // set.
        surface.SetUserScale(-100, -200, 2500, 1500);
        if (context.settings.TableBorders) PrintRules(surface, g, context.LineWidth());
        PrintHeader(surface, model, context, g);
        for (int m = 1; m <= g.d; ++m) {
            // q runs on across printed pages: row 3 of the second page at d = 24 is plan page 27.
            const int q = g.d * j + m;
            if (q > model.PageCount) break;
            // Text tops sit a quarter row below the row's upper rule; with e = 68 the first row
            // prints at y = 137.
            const double y = 120 + g.e * (m - 0.75);
            Centred(surface, digits, QString::number(q), 0.5 * g.a, y);
            Centred(surface, digits, QString::number(model.PageSheets[q]), 1.5 * g.a, y);
            Centred(surface, digits,
                    QString::fromStdString(FormatFixed(model.PageWaste[q] / 1000000, 3)),
                    2.5 * g.a + g.b * g.n, y);
            for (int i = 1; i <= g.n; ++i) {
                // A kind absent from this plan page leaves its cell blank rather than showing 0.
                if (model.PagePieces[q][i] == 0) continue;
                Centred(surface, digits, QString::number(model.PagePieces[q][i]),
                        2 * g.a + g.b * (i - 0.5), y);
            }
        }
        PrintListFooter(surface, context.settings.BodyFont, g.bottom + 20, printedPages, j + 1);
        surface.EndPage();
    }
}

}  // namespace mako68
