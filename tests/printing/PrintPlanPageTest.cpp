/*
 * Tests the cutting card printed for one plan page. The tests check its frame, header texts, sheet
 * outline, part boxes, dimension labels and the parts list under the sheet. Plans come from PlanOf
 * with kerf-inflated sizes. Expected positions are derived from the frame X × Y that
 * PlanPageFrameOf computes, which is 2448 × 1224 for a 2440 × 1220 sheet with kerf 4.
 */
#include <gtest/gtest.h>

#include "PrintFixtures.h"
#include "printing/PrintPlanPage.h"

namespace mako68 {
namespace {

using Kind = RecordingSurface::Op::Kind;
using test::OpsOf;
using test::PlanOf;
using test::TestContext;

TEST(PrintPlanPage, TheFrameIsTwoToOneAroundTheSheet) {
    struct Case {
        int len, wid, kerf;
        double X, Y;
    };
    // The frame is the smallest 2:1 box around the kerf-inflated sheet, by these cases. For 2444 ×
    // 614, the width rules, giving 2444 × 1222. For 1224 × 1224, the height rules, giving 2448 ×
    // 1224.
    for (const Case c : {Case{2440, 1220, 4, 2448, 1224}, Case{2440, 610, 4, 2444, 1222},
                         Case{1220, 1220, 4, 2448, 1224}, Case{2400, 1200, 0, 2400, 1200}}) {
        const PlanModel plan = PlanOf(c.len, c.wid, c.kerf, {{100, 50}}, {{{1, 'X', 1, 1, 0, 0}}});
        const PlanPageFrame frame = PlanPageFrameOf(plan);
        EXPECT_DOUBLE_EQ(frame.X, c.X) << c.len << "x" << c.wid;
        EXPECT_DOUBLE_EQ(frame.Y, c.Y) << c.len << "x" << c.wid;

        // The header is laid out on that frame: the date at (20 f, -160 g).
        RecordingSurface surface;
        PrintPlanPage(surface, plan, 1, TestContext());
        const auto* date = surface.FindText(QStringLiteral("2024.3.5  07:09"));
        ASSERT_NE(date, nullptr);
        // The header scale is f = X / 2400 and g = Y / 1200. For X = 2448, the date sits at x 20.4
        // and y -163.2.
        EXPECT_DOUBLE_EQ(date->x1, 20 * c.X / 2400);
        EXPECT_DOUBLE_EQ(date->y1, -160 * c.Y / 1200);
        EXPECT_EQ(date->orientation, PageOrientation::Landscape);
        // The sheet outline is the real sheet.
        const auto boxes = OpsOf(surface, Kind::Box);
        ASSERT_FALSE(boxes.empty());
        // The first box is drawn at the real sheet size, not the kerf-inflated size.
        EXPECT_EQ(boxes.front().x2, c.len);
        EXPECT_EQ(boxes.front().y2, c.wid);
        EXPECT_EQ(surface.EndedPages(), 1);
    }
}

TEST(PrintPlanPage, HeaderTexts) {
    // The first plan page is empty, so printing page 2 checks the page numbering and the
    // utilisation text of the second page.
    const PlanModel plan = PlanOf(2440, 1220, 4, {{100, 50}}, {{}, {{1, 'X', 2, 1, 0, 0}}});
    RecordingSurface surface;
    PrintPlanPage(surface, plan, 2, TestContext());
    for (const char* text :
         {"下 料 方 案 工 艺 卡", "材料名称: 三聚氰胺板   材料规格:2440×1220    锯缝:4",
          "相同裁法: 1 张  (50.0%)", "第 2 页 (共 2 页)", "木工车间"}) {
        EXPECT_NE(surface.FindText(QString::fromUtf8(text)), nullptr) << text;
    }
    // The organisation name ends at the frame's right edge by its measured width.
    const auto* org = surface.FindText(QStringLiteral("木工车间"));
    surface.SetFont(QStringLiteral("HeadF"), 12);
    // This repeats the card's user scale of -0.025X, -0.25Y, 1.06X by 1.2Y, with X = 2448 and Y =
    // 1224, so the measured width matches the printed one.
    surface.SetUserScale(-0.025 * 2448, -0.25 * 1224, 1.06 * 2448, 1.2 * 1224);
    EXPECT_DOUBLE_EQ(org->x1, 2448 - 1.1 * 1.02 * surface.TextWidth(QStringLiteral("木工车间")));
    EXPECT_EQ(org->font, QStringLiteral("HeadF"));
}

TEST(PrintPlanPage, RightHandHeaderTextsStayOnSmallSheets) {
    // The frame's scale f = X / 2400 shrinks with the sheet; a long organisation name placed by
    // it would run past the printable edge at 1.06 X.
    for (const int len : {2440, 1220, 600}) {
        const PlanModel plan = PlanOf(len, len / 2, 4, {{100, 50}}, {{{1, 'X', 1, 1, 0, 0}}});
        const double X = PlanPageFrameOf(plan).X;
        PrintContext context = TestContext();
        context.orgName = QStringLiteral("创造经济效益，提高工作效率");
        RecordingSurface surface;
        PrintPlanPage(surface, plan, 1, context);
        surface.SetUserScale(-0.025 * X, 0, 1.06 * X, 1);
        for (const QString& text : {context.orgName, QStringLiteral("第 1 页 (共 1 页)")}) {
            const auto* op = surface.FindText(text);
            ASSERT_NE(op, nullptr);
            surface.SetFont(op->font, op->points);
            // Each right-hand text must end within 1.05 X and start in the right half, for sheets
            // as small as 600 × 300.
            EXPECT_LE(op->x1 + surface.TextWidth(text), 1.05 * X + 1e-9) << len;
            EXPECT_GT(op->x1, 0.5 * X) << len;
        }
    }
}

TEST(PrintPlanPage, PartsListUnderTheSheet) {
    struct Case {
        int kinds;
        int columns;
        double points;
    };
    // Up to 5 kinds use 4 columns at 10.5 points. Twenty kinds use 5 columns at 8.4 points. Both
    // have 4 rows.
    for (const Case c : {Case{5, 4, 10.5}, Case{20, 5, 8.4}, Case{1, 4, 10.5}}) {
        EXPECT_EQ(PartsGridOf(c.kinds).columns, c.columns);
        EXPECT_EQ(PartsGridOf(c.kinds).rows, 4);
        const PlanModel plan = test::ManyKindsPlan(c.kinds, 1);
        RecordingSurface surface;
        PrintPlanPage(surface, plan, 1, TestContext());
        std::vector<RecordingSurface::Op> listed;
        for (const auto& op : OpsOf(surface, Kind::Text)) {
            if (op.text.contains(QStringLiteral("号零件"))) listed.push_back(op);
        }
        ASSERT_EQ(static_cast<int>(listed.size()), c.kinds);
        const double X = 2448, Y = 1224;
        for (int m = 0; m < c.kinds; ++m) {
            EXPECT_EQ(listed[m].text, QStringLiteral("%1号零件  100×50  1块").arg(m + 1));
            EXPECT_DOUBLE_EQ(listed[m].points, c.points);
            EXPECT_EQ(listed[m].font, QStringLiteral("BodyF"));
            // The column is m mod columns and the row is m / columns. With 4 columns, m = 5 lands
            // at x 61.2 + 612 = 673.2 and y 1258.272 + 52.02 = 1310.292.
            EXPECT_DOUBLE_EQ(listed[m].x1, 0.025 * X + (m % c.columns) * X / c.columns);
            EXPECT_DOUBLE_EQ(listed[m].y1, 1.028 * Y + (m / c.columns) * 0.17 * Y / 4);
        }
    }
}

// Texts of the page that begin with `prefix`, in printing order.
QStringList LabelsStartingWith(const RecordingSurface& s, QChar prefix) {
    QStringList labels;
    for (const auto& op : OpsOf(s, Kind::Text)) {
        // Dimension labels begin with '<' for widths and 'v' for heights, and they are returned in
        // printing order.
        if (op.text.startsWith(prefix)) labels << op.text;
    }
    return labels;
}

TEST(PrintPlanPage, DimensionLabelsRelativeAndAbsolute) {
    // Three columns and two rows of 600 x 300 with kerf 4, the block's corner at (100, 50):
    //   cells 604 x 304 at x 100, 704, 1308 and y 50, 354.
    const PlanModel plan = PlanOf(2440, 1220, 4, {{600, 300}}, {{Block{1, 'X', 3, 2, 100, 50}}});
    struct Case {
        bool absCoords;
        QStringList widths;
        QStringList heights;
    };
    // Relative labels give the block's whole span less one kerf: 3 × 604 − 4 = 1808 and 2 × 304 −
    // 4 = 604. Absolute labels give each cell's far edge from the sheet corner less a kerf: 100 +
    // 604 − 4 = 700 and 50 + 304 − 4 = 350.
    for (const Case& c : {Case{false, {"<1808"}, {"v604"}},
                          Case{true, {"<700", "<1304", "<1908"}, {"v350", "v654"}}}) {
        RecordingSurface surface;
        PrintPlanPage(surface, plan, 1, TestContext(true, c.absCoords));
        EXPECT_EQ(LabelsStartingWith(surface, '<'), c.widths) << c.absCoords;
        EXPECT_EQ(LabelsStartingWith(surface, 'v'), c.heights) << c.absCoords;
        // The block's width label stands at the top right part's right edge, less a kerf.
        const auto* width = surface.FindText(c.widths.back());
        // 1308 + 604 − 8 = 1904, in the 8-point digit font at the block's top.
        EXPECT_DOUBLE_EQ(width->x1, 1308 + 604 - 8);
        EXPECT_DOUBLE_EQ(width->y1, 50);
        EXPECT_EQ(width->font, QStringLiteral("DigitF"));
        EXPECT_DOUBLE_EQ(width->points, 8);

        // Each part one kerf smaller on the right and below; the size once; the number in each.
        const auto boxes = OpsOf(surface, Kind::Box);
        // There is one sheet outline plus one box for each of the 3 × 2 parts. Each box is 604 − 8
        // = 596 wide, which is the 600 part less a kerf.
        ASSERT_EQ(boxes.size(), 1u + 6u);
        EXPECT_DOUBLE_EQ(boxes[1].x1, 100);
        EXPECT_DOUBLE_EQ(boxes[1].x2, 100 + 604 - 8);
        EXPECT_DOUBLE_EQ(boxes[1].y2, 50 + 304 - 8);
        EXPECT_EQ(LabelsStartingWith(surface, '6'), QStringList{"600x300"});
        int numbers = 0;
        for (const auto& op : OpsOf(surface, Kind::Text)) {
            // The kind number prints at 9 points in every part box.
            if (op.text == QStringLiteral("1") && op.points == 9) ++numbers;
        }
        EXPECT_EQ(numbers, 6);
    }
}

TEST(PrintPlanPage, TurnedBlocksSwapTheCell) {
    // Orientation 'Y' turns the block, so the cell is 304 × 604. The labels read 304 − 4 = 300
    // wide and 604 − 4 = 600 high.
    const PlanModel plan = PlanOf(2440, 1220, 4, {{600, 300}}, {{Block{1, 'Y', 1, 1, 0, 0}}});
    RecordingSurface surface;
    PrintPlanPage(surface, plan, 1, TestContext());
    EXPECT_NE(surface.FindText(QStringLiteral("300x600")), nullptr);
    EXPECT_NE(surface.FindText(QStringLiteral("<300")), nullptr);
    EXPECT_NE(surface.FindText(QStringLiteral("v600")), nullptr);
}

}  // namespace
}  // namespace mako68
