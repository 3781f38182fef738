/*
 * Draws the cover on one landscape page in a 2450 × 1650 user scale: an optional double frame, the
 * organisation name and title centred, the task's texts in columns, and signature fields, then
 * ends the page.
 */
#include "printing/PrintCover.h"

#include "printing/PrintHelpers.h"

namespace mako68 {
namespace {

// The x that every centred line is centred on, in user units.
constexpr double kCentreX = 1220;

void Centred(PrintSurface& surface, const QString& text, const QString& font, double points,
             double y) {
    surface.SetFont(font, points);
    // The font is set before measuring so the width matches the printed text; a title 400 units
    // wide starts at 1020.
    PrnText(surface, text, font, points, kCentreX - surface.TextWidth(text) / 2, y);
}

}  // namespace

void PrintCover(PrintSurface& surface, const PlanModel& model, const PrintContext& context) {
    const PrintSettings& s = context.settings;
    const TaskTexts& t = context.task;
    surface.SetOrientation(PageOrientation::Landscape);
    surface.SetUserScale(0, 0, 2450, 1650);
    // The outer frame is twice as thick as the inner one, which lies 10 units inside it.
    if (s.TableBorders) {
        surface.SetDrawWidth(2 * context.LineWidth());
        surface.Line(50, 50, 2400, 1600, true);
        surface.SetDrawWidth(context.LineWidth());
        surface.Line(60, 60, 2390, 1590, true);
    }
    Centred(surface, context.orgName, s.HeadFont, 24, 280);
    Centred(surface, QStringLiteral("板材下料方案工艺清单及图纸"), s.TitleFont, 32, 500);

    PrnText(surface, QStringLiteral("下料批号:  ") + t.taskName, s.BodyFont, 14, 600, 800);
    PrnText(surface, QStringLiteral("板材名称:  ") + t.materialName, s.BodyFont, 14, 600, 880);
    PrnText(surface, QStringLiteral("板料长度:  ") + t.length + QStringLiteral(" mm"), s.BodyFont,
            14, 600, 960);
    PrnText(surface, QStringLiteral("板料宽度:  ") + t.width + QStringLiteral(" mm"), s.BodyFont,
            14, 600, 1040);
    const QString kerf = QStringLiteral("锯缝:  ") + t.kerf + QStringLiteral(" mm");
    // With a current plan, the sheet count joins a right column at 960 and the kerf moves beside
    // it at 1040, leaving 1120 on the left for the utilisation; otherwise the kerf takes that 1120
    // slot.
    if (model.PlanValid != 0) {
        PrnText(surface,
                QStringLiteral("板料用量:  ") + Blanked(model.TotalSheets) + QStringLiteral(" 块"),
                s.BodyFont, 14, 1400, 960);
        PrnText(surface, QStringLiteral("材料利用率:  ") + t.utilText, s.BodyFont, 14, 600, 1120);
        PrnText(surface, kerf, s.BodyFont, 14, 1400, 1040);
    } else {
        PrnText(surface, kerf, s.BodyFont, 14, 600, 1120);
    }

    PrnText(surface, QStringLiteral("设计："), s.HeadFont, 14, 400, 1400);
    PrnText(surface, QStringLiteral("审核："), s.HeadFont, 14, 900, 1400);
    PrnText(surface, QStringLiteral("年     月     日"), s.HeadFont, 14, 1560, 1400);
    surface.EndPage();
}

}  // namespace mako68
