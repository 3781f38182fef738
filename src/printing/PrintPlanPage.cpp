/*
 * Prints one cutting card per call. The user scale is set around a 2 : 1 reference frame derived
 * from the kerf-inflated sheet. Then the header, the list of part kinds on the page, the sheet
 * outline and every decoded block are drawn, and the page is ended. Header positions are laid out
 * for a 2400 × 1200 frame and scaled by f and g, while the sheet and the blocks are drawn directly
 * in sheet millimetres. The parts list sits in the strip below the sheet, between 1.028 Y and the
 * bottom of the scale at 1.2 Y.
 */
#include "printing/PrintPlanPage.h"

#include <algorithm>
#include <vector>

#include "optimizer/BlockCode.h"
#include "printing/PrintHelpers.h"

namespace mako68 {
namespace {

QString Num(long long value) {
    return QString::number(value);
}

// The page's utilisation text; empty for a plan that was never assembled.
QString PageUtil(const PlanModel& model, int p) {
    return p < static_cast<int>(model.PageUtilText.size())
               ? QString::fromStdString(model.PageUtilText[p])
               : QString();
}

// The page's printable right edge is at 1.06 X; header texts placed from the right by the
// frame's scale would run past it on small sheets (f well below 1), so they stop short of it.
double KeptInside(double x, double width, const PlanPageFrame& frame) {
    return std::min(x, 1.05 * frame.X - width);
}

void PrintHeader(PrintSurface& surface, const PlanModel& model, int p, const PrintContext& c,
                 const PlanPageFrame& frame) {
    const PrintSettings& s = c.settings;
    // f and g map the header's 2400 × 1200 layout onto this frame; a 2500 × 1250 frame gives about
    // 1.04 for both.
    const double f = frame.X / 2400;
    const double g = frame.Y / 1200;
    PrnText(surface, DateStamp(c.clock()), s.DigitFont, 10, 20 * f, -160 * g);
    PrnText(surface, QStringLiteral("下 料 方 案 工 艺 卡"), s.TitleFont, 15, 0.32 * frame.X,
            -170 * g);
    surface.SetFont(s.HeadFont, 12);
    const double orgWidth = surface.TextWidth(c.orgName);
    // Right-aligned with ten percent of slack, then pulled left by KeptInside if it would pass
    // 1.05 X.
    PrnText(surface, c.orgName, s.HeadFont, 12,
            KeptInside(frame.X - 1.1 * f * orgWidth, orgWidth, frame), -160 * g);
    PrnText(surface,
            QStringLiteral("材料名称: ") + c.task.materialName + QStringLiteral("   材料规格:") +
                c.task.length + QStringLiteral("×") + c.task.width + QStringLiteral("    锯缝:") +
                c.task.kerf,
            s.BodyFont, 10, 10 * f, -80 * g);
    PrnText(surface,
            QStringLiteral("相同裁法: ") + Num(model.PageSheets[p]) + QStringLiteral(" 张  (") +
                PageUtil(model, p) + QStringLiteral(")"),
            s.HeadFont, 10, 0.54 * frame.X, -80 * g);
    // Measured in the font last used, before the page number's own font is set.
    const QString pageText = QStringLiteral("第") + Blanked(p) + QStringLiteral(" 页 (共") +
                             Blanked(model.PageCount) + QStringLiteral(" 页)");
    const double pageWidth = surface.TextWidth(pageText);
    surface.SetFont(s.BodyFont, 10);
    PrnText(surface, pageText, s.BodyFont, 10,
            KeptInside(0.99 * frame.X - f * pageWidth, surface.TextWidth(pageText), frame),
            -80 * g);
}

void PrintPartsOnPage(PrintSurface& surface, const PlanModel& model, int p, const PrintContext& c,
                      const PlanPageFrame& frame) {
    // Only kinds with pieces on this page are listed, so the grid is sized by their count and not
    // by PartKinds.
    std::vector<int> kinds;
    for (int i = 1; i <= model.PartKinds; ++i) {
        if (model.PagePieces[p][i] != 0) kinds.push_back(i);
    }
    const PartsGrid grid = PartsGridOf(static_cast<int>(kinds.size()));
    // The strip's 17% of the frame height is split among the rows. The font shrinks with the
    // column count: 4 columns give 10.5-point text and 10 columns give 4.2-point text.
    const double rowHeight = 0.17 * frame.Y / grid.rows;
    const double points = 42.0 / grid.columns;
    // Kinds are listed left to right, then down; with 5 columns, m = 7 lands in column 2 of row 1,
    // both 0-based.
    for (int m = 0; m < static_cast<int>(kinds.size()); ++m) {
        const int i = kinds[m];
        PrnText(surface,
                Num(i) + QStringLiteral("号零件  ") + Num(model.PartLen[i]) + QStringLiteral("×") +
                    Num(model.PartWid[i]) + QStringLiteral("  ") + Num(model.PagePieces[p][i]) +
                    QStringLiteral("块"),
                c.settings.BodyFont, points,
                0.025 * frame.X + (m % grid.columns) * frame.X / grid.columns,
                1.028 * frame.Y + (m / grid.columns) * rowHeight);
    }
}

// Every cell of one block: its outline, the block's dimensions, its size and the kind number.
void PrintBlock(PrintSurface& surface, const PlanModel& model, const Block& block,
                const PrintContext& c, double digitWidth) {
    const QString& digits = c.settings.DigitFont;
    const bool abs = c.settings.AbsCoords;
    const long long k = model.Kerf;
    const int i = block.kind;
    const long long w = block.orient == 'Y' ? model.PartWidK[i] : model.PartLenK[i];
    const long long h = block.orient == 'Y' ? model.PartLenK[i] : model.PartWidK[i];
    const QString number = Num(i);
    for (int q = 0; q < block.ny; ++q) {
        for (int m = 0; m < block.nx; ++m) {
            const long long px = block.x + m * w;
            const long long py = block.y + q * h;
            surface.Line(px, py, px + w - 2 * k, py + h - 2 * k, true);
            // Without AbsCoords the top row gets a single "<" label, at its last cell, showing the
            // run width nx w - k (3 cells of w = 510 with k = 5 give 1525). With AbsCoords every
            // top cell shows its absolute right edge px + w - k.
            if (q == 0 && (m == block.nx - 1 || abs)) {
                const long long v = abs ? px + w - k : block.nx * w - k;
                PrnText(surface, QStringLiteral("<") + Num(v), digits, 8, px + w - 2 * k, py);
            }
            if (q == 0 && m == 0) {
                const QString size = Num(w - k) + QStringLiteral("x") + Num(h - k);
                surface.SetFont(digits, 8);
                PrnText(surface, size, digits, 8, px + w / 2.0 - surface.TextWidth(size) / 2,
                        py + h / 2.0);
            }
            // The "v" labels down the first column follow the same rule, using ny h - k or py + h
            // - k. Each sits a digit's width in from the left and one text height above the cell's
            // lower edge.
            if (m == 0 && (q == block.ny - 1 || abs)) {
                const long long v = abs ? py + h - k : block.ny * h - k;
                const QString label = QStringLiteral("v") + Num(v);
                surface.SetFont(digits, 8);
                PrnText(surface, label, digits, 8, px + digitWidth,
                        py + h - surface.TextHeight(label) - k);
            }
            surface.SetFont(digits, 8);
            const double height8 = surface.TextHeight(number);
            PrnText(surface, number, digits, 9, px + w / 2.0 - digitWidth, py + h / 2.0 - height8);
        }
    }
}

}  // namespace

// One side grows until the frame reaches 2 : 1, so the sheet always fits: 2000 × 1250 gives X =
// 2500, and 3000 × 1000 gives Y = 1500. A sheet of exactly 2 : 1 is kept, and a width of zero or
// less returns the sheet unchanged.
PlanPageFrame PlanPageFrameOf(const PlanModel& model) {
    const double le = model.SheetLenK;
    const double we = model.SheetWidK;
    PlanPageFrame frame{le, we};
    if (we <= 0) return frame;
    if (le / we > 2) frame.Y = le / 2;
    if (le / we < 2) frame.X = 2 * we;
    return frame;
}

PartsGrid PartsGridOf(int listedKinds) {
    PartsGrid grid;
    // The grid never goes below 4 × 4: 6 kinds give 4 × 4, 20 give 5 × 4 and 40 give 10 × 4.
    grid.columns = std::max(listedKinds / 4, 4);
    grid.rows = std::max((listedKinds + grid.columns - 1) / grid.columns, 4);
    return grid;
}

void PrintPlanPage(PrintSurface& surface, const PlanModel& model, int p,
                   const PrintContext& context) {
    // For a page out of range or one with no code, nothing is drawn and no page is ended.
    if (p < 1 || p > model.PageCount || p >= static_cast<int>(model.PageCode.size())) return;
    const PlanPageFrame frame = PlanPageFrameOf(model);
    surface.SetOrientation(PageOrientation::Landscape);
    surface.SetDrawWidth(context.LineWidth());
    // The scale runs from just left of and above the sheet to 1.06 X and 1.2 Y. This leaves the
    // header band above y = 0 and the parts strip below the sheet.
    surface.SetUserScale(-0.025 * frame.X, -0.25 * frame.Y, 1.06 * frame.X, 1.2 * frame.Y);

    PrintHeader(surface, model, p, context, frame);
    PrintPartsOnPage(surface, model, p, context, frame);
    surface.Line(0, 0, model.SheetLenK - model.Kerf, model.SheetWidK - model.Kerf, true);

    surface.SetFont(context.settings.DigitFont, 8);
    const double digitWidth = surface.TextWidth(QStringLiteral("0"));
    for (const Block& block : DecodePageCode(model.PageCode[p])) {
        if (block.kind < 1 || block.kind > model.PartKinds) continue;  // not a kind of this plan
        PrintBlock(surface, model, block, context, digitWidth);
    }
    surface.EndPage();
}

}  // namespace mako68
