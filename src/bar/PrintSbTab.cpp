/*
 * Turns a solved bar result into a printable table and prints it on a PrintSurface.
 * MakeBarPrintTable and BarGridTexts take the cells from BarResultGrid and the column widths from
 * the result layout. PrintSbTab measures the page once with Measure, then gives PrintPage the list
 * of grid rows for each page. PrintPage draws the frame, rules, headings and cells, then ends the
 * page. With many part kinds the shrink factor e scales down the widths and fonts and raises the
 * number of rows per page.
 */
#include "bar/PrintSbTab.h"

#include <algorithm>
#include <cmath>

#include "bar/BarLayout.h"

namespace mako68 {

namespace {

// The grid rows that head every page: headings, part lengths, quantities.
constexpr int kHeadRows = 3;

void PutPrnT(PrintSurface& surface, const QString& text, const QString& font, double points,
             double x, double y) {
    surface.SetCurrentXY(x, y);
    surface.SetFont(font, points);
    surface.PrintText(text);
}

// An empty text is not measured; it counts as having half width 1.
double HalfTextWidth(const PrintSurface& surface, const QString& text) {
    if (text.isEmpty()) return 1.0;
    return surface.TextWidth(text) / 2.0;
}

// x0 and y0 are the table's top left corner, f its printed width, e the shrink factor, v the row
// height and t the grid rows per page.
struct TableGeometry {
    double x0 = 0, y0 = 0, f = 0, e = 1, v = 0;
    int t = 24;  // rows per page
};

TableGeometry Measure(const PrintSurface& surface, const BarPrintTable& table) {
    const double w = surface.ScaleWidth();
    const double h = surface.ScaleHeight();
    const int n = table.kinds;
    const double first = table.columnWidths.at(0);
    const double other = table.columnWidths.size() > 1 ? table.columnWidths[1] : 0.0;
    TableGeometry g;
    // The full width is the first column plus n + 2 columns of the second column's width. It is
    // held to the page width and then centred by x0.
    g.f = std::min(other * (n + 2) + first, w);
    g.x0 = (w - g.f) / 2.0;
    // The space above y0 holds the title and the stock lines, drawn 2.6, 2.2 and 1.1 rows above
    // the table.
    g.y0 = n < 12 ? 0.2 * h : 0.12 * h;
    if (n > 18) {
        g.e = std::floor(static_cast<double>(n) / 18.0 * 100.0) / 100.0;
        g.f = (first + other * (n + 2)) / g.e;
    }
    g.t = static_cast<int>(std::floor(24.0 * g.e));
    g.v = (h - 1.1 * g.y0) / g.t;
    return g;
}

// One page: frame and rules for `rows` grid rows, the headings, and the cells of those rows.
void PrintPage(PrintSurface& surface, const BarPrintTable& table, const TableGeometry& g,
               const std::vector<int>& rows) {
    const double w = surface.ScaleWidth();
    const int r = static_cast<int>(rows.size());
    const double bottom = g.y0 + r * g.v;
    const int columns = static_cast<int>(table.columnWidths.size());

    surface.SetDrawWidth(3);
    surface.Line(g.x0, g.y0, g.x0 + g.f, bottom, true);
    // Horizontal rules between rows; the first three, which close the head rows, are thick.
    for (int k = 1; k < r; ++k) {
        surface.SetDrawWidth(k <= 3 ? 3 : 1);
        surface.Line(g.x0, g.y0 + k * g.v, g.x0 + g.f, g.y0 + k * g.v);
    }
    double x = g.x0;
    // Vertical rules stand at each column's right edge, scaled by e; the two after columns 0 and 1
    // are thick.
    for (int c = 1; c < columns; ++c) {
        x += table.columnWidths[c - 1] / g.e;
        surface.SetDrawWidth(c <= 2 ? 3 : 1);
        surface.Line(x, g.y0, x, bottom);
    }

    const QString title = QStringLiteral("条材下料套裁方案列表");
    surface.SetFont(QStringLiteral("黑体"), 16);
    PutPrnT(surface, title, QStringLiteral("黑体"), 16,
            g.x0 + g.f / 2.0 - HalfTextWidth(surface, title), g.y0 - 2.6 * g.v);

    const QString body = QStringLiteral("宋体");
    const double points = 11.0 / g.e;
    surface.SetFont(body, points);
    PutPrnT(surface, table.printedAt.toString(QStringLiteral("MM-dd-yyyy hh:mm:ss")), body, points,
            0.2 * w, g.y0 - 2.2 * g.v);
    PutPrnT(surface, table.orgName, body, points, 0.9 * w - surface.TextWidth(table.orgName),
            g.y0 - 2.2 * g.v);
    PutPrnT(surface, QStringLiteral("材料名称：") + table.material.trimmed(), body, points, 0.2 * w,
            g.y0 - 1.1 * g.v);
    PutPrnT(surface,
            QStringLiteral("材料长度：") + table.stockLength +
                QStringLiteral("毫米          锯缝：") + table.kerf + QStringLiteral("毫米"),
            body, points, g.x0 + g.f / 2.0, g.y0 - 1.1 * g.v);

    const double d = (g.v - surface.TextHeight(QStringLiteral("字高"))) / 2.0;
    for (int b = 0; b < r; ++b) {
        const std::vector<QString>& cells = table.cells[rows[b]];
        double right = g.x0;
        for (int c = 0; c < columns; ++c) {
            right += table.columnWidths[c] / g.e;
            // A row with fewer cells than columns leaves its last columns empty, and empty texts
            // are skipped.
            const QString text =
                c < static_cast<int>(cells.size()) ? cells[c].trimmed() : QString();
            if (text.isEmpty()) continue;
            // Centres the text in its column: the column's middle minus half the text's width.
            surface.SetCurrentXY(
                right - table.columnWidths[c] / g.e / 2.0 - HalfTextWidth(surface, text),
                g.y0 + b * g.v + d);
            surface.PrintText(text);
        }
    }
    surface.EndPage();
}

}  // namespace

std::vector<std::vector<QString>> BarGridTexts(const BarResult& result) {
    std::vector<std::vector<QString>> cells;
    for (const auto& row : BarResultGrid(result)) {
        std::vector<QString> texts;
        for (const std::string& cell : row) texts.push_back(QString::fromStdString(cell));
        cells.push_back(std::move(texts));
    }
    return cells;
}

BarPrintTable MakeBarPrintTable(const BarResult& result) {
    BarPrintTable table;
    table.cells = BarGridTexts(result);
    const ResultGridLayout layout;
    table.columnWidths.assign(result.kinds.size() + 3, layout.columnWidth);
    table.columnWidths[0] = layout.firstColumnWidth;
    table.stockLength = QString::number(result.stock);
    table.kerf = QString::number(result.kerf);
    table.kinds = static_cast<int>(result.kinds.size());
    return table;
}

bool PrintSbTab(PrintSurface& surface, const BarPrintTable& table) {
    if (table.cells.empty() || table.columnWidths.empty()) return false;
    surface.SetOrientation(PageOrientation::Landscape);
    const TableGeometry g = Measure(surface, table);
    const int total = static_cast<int>(table.cells.size());
    // Pages after the first repeat the head rows above their share of the plan rows.
    const int head = std::min(kHeadRows, total);
    // At least one plan row goes on each page, so the loop still advances when the head rows fill
    // the page.
    const int perPage = std::max(1, g.t - head);
    int next = 0;
    bool first = true;
    while (next < total && !surface.Failed()) {
        std::vector<int> rows;
        if (!first) {
            for (int b = 0; b < head; ++b) rows.push_back(b);
        }
        const int room = first ? g.t : perPage;
        for (int i = 0; i < room && next < total; ++i) rows.push_back(next++);
        PrintPage(surface, table, g, rows);
        first = false;
    }
    return !surface.Failed();
}

}  // namespace mako68
