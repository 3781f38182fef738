#include "printing/PrintCutSequence.h"

#include <algorithm>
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
    surface.SetDrawWidth(std::max(1, c.LineWidth() / 2));
    for (const CutCell& cell : PageCells(model, p)) {
        const CutRect& r = cell.rect;
        surface.Line(r.x * scale, r.y * scale, (r.Right() - model.Kerf) * scale,
                     (r.Bottom() - model.Kerf) * scale, true, kCellColour);
        surface.SetFont(digits, 7);
        const QString kind = QString::number(cell.kind);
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

}  // namespace

void PrintCutSequencePage(PrintSurface& surface, const PlanModel& model, int p,
                          const CutSequence& sequence, const PrintContext& context) {
    if (p < 1 || p > model.PageCount) return;
    const PrintSettings& s = context.settings;
    const PlanPageFrame frame = PlanPageFrameOf(model);
    surface.SetOrientation(PageOrientation::Landscape);
    const double pagePoints = surface.ScaleHeight() / 20;  // twips until the scale is set
    const double x1 = -0.025 * frame.X, y1 = -0.25 * frame.Y;
    const double x2 = 1.06 * frame.X, y2 = 1.2 * frame.Y;
    surface.SetUserScale(x1, y1, x2, y2);
    surface.SetDrawWidth(context.LineWidth());
    const double pointsPerUnit = pagePoints / (y2 - y1);
    const double f = frame.X / 2400;
    const double g = frame.Y / 1200;

    PrnText(surface, DateStamp(context.clock()), s.DigitFont, 10, 20 * f, -160 * g);
    PrnText(surface, kCutSequenceTitle, s.TitleFont, 15, 0.32 * frame.X, -170 * g);
    surface.SetFont(s.HeadFont, 12);
    PrnText(surface, context.orgName, s.HeadFont, 12,
            frame.X - 1.1 * f * surface.TextWidth(context.orgName), -160 * g);
    PrnText(surface,
            QStringLiteral("材料名称: ") + context.task.materialName +
                QStringLiteral("   材料规格:") + context.task.length + QStringLiteral("×") +
                context.task.width + QStringLiteral("    锯缝:") + context.task.kerf,
            s.BodyFont, 10, 10 * f, -80 * g);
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

    // The sheet takes the left 55 % of the frame, the list the rest.
    const double sheetSpan = 0.55 * frame.X;
    const double scale = std::min(sheetSpan / model.SheetLenK, 1.2 * frame.Y / model.SheetWidK);
    PrintSheet(surface, model, p, sequence, context, scale);

    const double listX = sheetSpan + 0.03 * frame.X;
    if (!sequence.guillotine) {
        PrnText(surface, QStringLiteral("此页不能用直通锯切完成: ") + Q(sequence.problem),
                s.BodyFont, 10, listX, 0);
        surface.EndPage();
        return;
    }
    std::vector<ListRow> rows;
    rows.push_back({QStringLiteral("序"), QStringLiteral("级"), QStringLiteral("锯切"),
                    QStringLiteral("宽"), QStringLiteral("长"), QStringLiteral("得到")});
    for (const Cut& cut : sequence.cuts) {
        rows.push_back({QString::number(cut.number), QString::number(cut.stage),
                        Q(CutDirectionText(cut)), QString::number(cut.size),
                        QString::number(cut.length), Q(FreedText(sequence, cut))});
    }
    for (const CutPiece& piece : sequence.pieces) {
        if (piece.freedBy != 0) continue;
        rows.push_back({{}, {}, QStringLiteral("整板"), {}, {}, {}});
        rows.back().freed = piece.kind != 0 ? QString::number(piece.kind) + QStringLiteral("号")
                                            : QStringLiteral("余料");
    }
    const double listRight = x2 - 0.01 * frame.X;
    const double rowHeight = std::min((y2 - 0.02 * frame.Y) / rows.size(), 1.2 * frame.Y / 24);
    const double points = std::clamp(0.62 * rowHeight * pointsPerUnit, kMinPoints, kMaxPoints);
    surface.SetFont(s.BodyFont, points);
    const double em = surface.TextWidth(QStringLiteral("宽"));
    // Columns: number, stage, cut, piece width, cut length, what it frees.
    const double columns[] = {0, 2.2 * em, 4 * em, 11.5 * em, 15 * em, 18.5 * em};
    double y = 0;
    for (const ListRow& row : rows) {
        const QString cells[] = {row.number, row.stage, row.cut, row.size, row.length, row.freed};
        for (int c = 0; c < 6; ++c) {
            if (cells[c].isEmpty()) continue;
            QString text = cells[c];
            // What does not fit is cut short visibly rather than run off the page.
            while (c == 5 && text.size() > 1 &&
                   listX + columns[c] + surface.TextWidth(text) > listRight) {
                text.chop(2);
                text += QStringLiteral("…");
            }
            PrnText(surface, text, s.BodyFont, points, listX + columns[c], y);
        }
        y += rowHeight;
    }
    surface.EndPage();
}

}  // namespace mako68
