/*
 * Prints the cut-sequence page or pages of one plan page. PrintCutSequencePage sets a landscape
 * user scale derived from the plan frame and prints the head through PrintHead. PrintSheet then
 * draws the sheet with its cells and numbered cuts, and PrintListColumn prints the rows built by
 * ListRows with row heights fitted to the room. Rows that do not fit go on further pages, each
 * repeating the same scale setup with a head marked as continued and two list columns. A sequence
 * that is not guillotine gets its diagram and problem text instead of a list.
 */
#include "printing/PrintCutSequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/CutSequenceText.h"
#include "printing/PrintHelpers.h"
#include "printing/PrintPlanPage.h"

namespace mako68 {
namespace {

constexpr unsigned kCutColour = 0x0000D0;   // red, 0xBBGGRR
constexpr unsigned kCellColour = 0x909090;  // the parts stay in the background
constexpr double kMaxPoints = 10;
constexpr double kMinPoints = 5;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The sheet drawn at `scale` units per inflated mm, its top-left at the origin.
void PrintSheet(PrintSurface& surface, const PlanModel& model, int p, const CutSequence& sequence,
                const PrintContext& c, double scale) {
    const QString& digits = c.settings.DigitFont;
    // Cell outlines use half the line width, at least 1 pixel, while the sheet uses the full width
    // and the cuts double, so the cuts stand out.
    surface.SetDrawWidth(std::max(1, c.LineWidth() / 2));
    for (const CutCell& cell : PageCells(model, p)) {
        const CutRect& r = cell.rect;
        // Cell and sheet outlines both stop one kerf short of the right and bottom edges given in
        // inflated sizes.
        surface.Line(r.x * scale, r.y * scale, (r.Right() - model.Kerf) * scale,
                     (r.Bottom() - model.Kerf) * scale, true, kCellColour);
        surface.SetFont(digits, 7);
        const QString kind = QString::number(cell.kind);
        // The kind number is centred on its cell: a cell at x 100, w 400 drawn at scale 0.5
        // centres it at 150.
        PrnText(surface, kind, digits, 7, (r.x + r.w / 2.0) * scale - surface.TextWidth(kind) / 2,
                (r.y + r.h / 2.0) * scale - surface.TextHeight(kind) / 2);
    }
    surface.SetDrawWidth(c.LineWidth());
    surface.Line(0, 0, (model.SheetLenK - model.Kerf) * scale,
                 (model.SheetWidK - model.Kerf) * scale, true);
    surface.SetDrawWidth(c.LineWidth() * 2);
    for (const Cut& cut : sequence.cuts) {
        // The kerf's middle, from edge to edge of the piece the cut divides.
        const double at = (cut.line - model.Kerf / 2.0) * scale;
        const CutRect& r = cut.region;
        const double from = (cut.alongY ? r.y : r.x) * scale;
        const double to = ((cut.alongY ? r.Bottom() : r.Right()) - model.Kerf) * scale;
        if (cut.alongY) {
            surface.Line(at, from, at, to, false, kCutColour);
        } else {
            surface.Line(from, at, to, at, false, kCutColour);
        }
        const QString number = QString::number(cut.number);
        surface.SetFont(c.settings.HeadFont, 9);
        const double w = surface.TextWidth(number);
        const double h = surface.TextHeight(number);
        const double mid = (from + to) / 2;
        // The number sits just right of a vertical cut and just above a horizontal one, halfway
        // along it.
        if (cut.alongY) {
            PrnText(surface, number, c.settings.HeadFont, 9, at + w * 0.3, mid - h / 2);
        } else {
            PrnText(surface, number, c.settings.HeadFont, 9, mid - w / 2, at - h * 1.05);
        }
    }
}

struct ListRow {
    QString number, stage, cut, size, length, freed;
};

// The page's head: date, title, organisation, material, the sequence in figures, page number.
void PrintHead(PrintSurface& surface, const PlanModel& model, int p, const CutSequence& sequence,
               const PrintContext& context, const PlanPageFrame& frame, bool continued) {
    const PrintSettings& s = context.settings;
    // f and g carry positions laid out for a 2400 × 1200 frame over to this frame, so the head
    // keeps its proportions on any sheet size.
    const double f = frame.X / 2400;
    const double g = frame.Y / 1200;
    PrnText(surface, DateStamp(context.clock()), s.DigitFont, 10, 20 * f, -160 * g);
    PrnText(surface, continued ? kCutSequenceTitle + QStringLiteral(" (续)") : kCutSequenceTitle,
            s.TitleFont, 15, 0.32 * frame.X, -170 * g);
    surface.SetFont(s.HeadFont, 12);
    PrnText(surface, context.orgName, s.HeadFont, 12,
            frame.X - 1.1 * f * surface.TextWidth(context.orgName), -160 * g);
    PrnText(surface,
            QStringLiteral("材料名称: ") + context.task.materialName +
                QStringLiteral("   材料规格:") + context.task.length + QStringLiteral("×") +
                context.task.width + QStringLiteral("    锯缝:") + context.task.kerf,
            s.BodyFont, 10, 10 * f, -80 * g);
    // A guillotine sequence is summed up as its cut count and stage count; any other sequence is
    // stated as not sawable with straight cuts.
    const QString summary = sequence.guillotine
                                ? QString::number(sequence.cuts.size()) + QStringLiteral(" 刀  ") +
                                      QString::number(sequence.stages) + QStringLiteral(" 级")
                                : QStringLiteral("不能用直通锯切完成");
    PrnText(surface,
            QStringLiteral("相同裁法: ") + QString::number(model.PageSheets[p]) +
                QStringLiteral(" 张   ") + summary,
            s.HeadFont, 10, 0.54 * frame.X, -80 * g);
    const QString pageText = QStringLiteral("第") + Blanked(p) + QStringLiteral(" 页 (共") +
                             Blanked(model.PageCount) + QStringLiteral(" 页)");
    PrnText(surface, pageText, s.BodyFont, 10, 0.99 * frame.X - f * surface.TextWidth(pageText),
            -80 * g);
}

std::vector<ListRow> ListRows(const CutSequence& sequence) {
    std::vector<ListRow> rows;
    for (const Cut& cut : sequence.cuts) {
        rows.push_back({QString::number(cut.number), QString::number(cut.stage),
                        Q(CutDirectionText(cut)), QString::number(cut.size),
                        QString::number(cut.length), Q(FreedText(sequence, cut))});
    }
    // Pieces no cut frees (freedBy 0) follow the cuts as whole-sheet rows, giving the part kind,
    // or an offcut for kind 0.
    for (const CutPiece& piece : sequence.pieces) {
        if (piece.freedBy != 0) continue;
        rows.push_back({{}, {}, QStringLiteral("整板"), {}, {}, {}});
        rows.back().freed = piece.kind != 0 ? QString::number(piece.kind) + QStringLiteral("号")
                                            : QStringLiteral("余料");
    }
    return rows;
}

// One column of the list under its heading, from (x, 0) down, nothing beyond `right`.
void PrintListColumn(PrintSurface& surface, const QString& font, double points, double rowHeight,
                     double x, double right, std::vector<ListRow>::const_iterator first,
                     std::vector<ListRow>::const_iterator last) {
    surface.SetFont(font, points);
    // Column positions are multiples of the width of one CJK glyph in this font, so the layout
    // grows and shrinks with the point size.
    const double em = surface.TextWidth(QStringLiteral("宽"));
    // Columns: number, stage, cut, piece width, cut length, what it frees.
    const double columns[] = {0, 2.2 * em, 4 * em, 11.5 * em, 15 * em, 18.5 * em};
    const ListRow heading{QStringLiteral("序"), QStringLiteral("级"), QStringLiteral("锯切"),
                          QStringLiteral("宽"), QStringLiteral("长"), QStringLiteral("得到")};
    const auto printRow = [&](const ListRow& r, double y) {
        const QString cells[] = {r.number, r.stage, r.cut, r.size, r.length, r.freed};
        for (int c = 0; c < 6; ++c) {
            if (cells[c].isEmpty()) continue;
            QString text = cells[c];
            // What does not fit is cut short visibly rather than run off the page.
            while (c == 5 && text.size() > 1 && x + columns[c] + surface.TextWidth(text) > right) {
                text.chop(2);
                text += QStringLiteral("…");
            }
            PrnText(surface, text, font, points, x + columns[c], y);
        }
    };
    // The heading takes y 0, and each row lies one rowHeight below the one before.
    printRow(heading, 0);
    double y = rowHeight;
    for (auto row = first; row != last; ++row, y += rowHeight) printRow(*row, y);
}

}  // namespace

void PrintCutSequencePage(PrintSurface& surface, const PlanModel& model, int p,
                          const CutSequence& sequence, const PrintContext& context) {
    // A page number outside 1..PageCount prints nothing and ends no page.
    if (p < 1 || p > model.PageCount) return;
    const PrintSettings& s = context.settings;
    const PlanPageFrame frame = PlanPageFrameOf(model);
    // The user scale surrounds the plan frame with margins: 2.5 % on the left, 6 % on the right,
    // 25 % above for the head and 20 % below.
    const double x1 = -0.025 * frame.X, y1 = -0.25 * frame.Y;
    const double x2 = 1.06 * frame.X, y2 = 1.2 * frame.Y;
    // Shared by the first and every continued page; returns how many points one vertical user unit
    // measures on paper.
    const auto begin = [&] {
        surface.SetOrientation(PageOrientation::Landscape);
        const double pagePoints = surface.ScaleHeight() / 20;  // twips until the scale is set
        surface.SetUserScale(x1, y1, x2, y2);
        surface.SetDrawWidth(context.LineWidth());
        return pagePoints / (y2 - y1);
    };
    const double pointsPerUnit = begin();
    PrintHead(surface, model, p, sequence, context, frame, false);

    // The sheet takes the left 55 % of the frame, the list the rest.
    const double sheetSpan = 0.55 * frame.X;
    // The smaller of two fits wins: the sheet's length in 55 % of the frame width or its width in
    // 1.2 frame heights; X 2400 and SheetLenK 2440 give 1320 / 2440 ≈ 0.54 if the width allows it.
    const double scale = std::min(sheetSpan / model.SheetLenK, 1.2 * frame.Y / model.SheetWidK);
    PrintSheet(surface, model, p, sequence, context, scale);

    const double listX = sheetSpan + 0.03 * frame.X;
    const double listRight = x2 - 0.01 * frame.X;
    // A sequence that is not guillotine gets one page, with the reason where the list would stand.
    if (!sequence.guillotine) {
        PrnText(surface, QStringLiteral("此页不能用直通锯切完成: ") + Q(sequence.problem),
                s.BodyFont, 10, listX, 0);
        surface.EndPage();
        return;
    }
    const std::vector<ListRow> rows = ListRows(sequence);
    const double room = y2 - 0.02 * frame.Y;
    // The row height at which text, being 0.62 of a row, comes out at kMinPoints.
    const double smallest = kMinPoints / 0.62 / pointsPerUnit;
    // The heading and all rows share the room, capped at 24 rows in 1.2 frame heights and floored
    // at smallest; Y 1200 with 10 rows gives room 1416, 1416 / 11 ≈ 129, capped at 60.
    const double rowHeight = std::max(
        smallest, std::min(room / static_cast<double>(rows.size() + 1), 1.2 * frame.Y / 24));
    const double points = std::clamp(0.62 * rowHeight * pointsPerUnit, kMinPoints, kMaxPoints);
    // A long list goes on over further pages, two columns each, rather than overprint itself.
    const auto perColumn =
        static_cast<std::ptrdiff_t>(std::max(1.0, std::floor(room / rowHeight) - 1));
    auto next = rows.cbegin();
    // Prints up to perColumn rows from `next` and moves `next` past them; does nothing once every
    // row is printed.
    const auto column = [&](double x, double right) {
        if (next == rows.cend()) return;
        const auto last = rows.cend() - next > perColumn ? next + perColumn : rows.cend();
        PrintListColumn(surface, s.BodyFont, points, rowHeight, x, right, next, last);
        next = last;
    };
    column(listX, listRight);
    surface.EndPage();
    // Continuation pages stop early once the surface reports a failure.
    while (next != rows.cend() && !surface.Failed()) {
        begin();
        PrintHead(surface, model, p, sequence, context, frame, true);
        // Continuation pages have no sheet drawing, so two columns split the width at 51 % and 53
        // % of the frame.
        column(0, 0.51 * frame.X);
        column(0.53 * frame.X, listRight);
        surface.EndPage();
    }
}

}  // namespace mako68
