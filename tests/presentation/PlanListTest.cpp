/*
 * Checks the plan list grid and its panel. ClearPlanList sizes the grid and writes its headings
 * for a number of kinds and pages. FillPlanList writes the rows of a PlanList built by
 * AssemblePlan. PlanListPanel shows the grid with its captions and buttons. ComputePlanListLayout
 * places these from the sizes of their texts, in twips. Row 0 is the heading row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "PlanFixtures.h"
#include "presentation/PlanList.h"
#include "presentation/PlanListPanel.h"

namespace mako68 {
namespace {

// For 3 kinds there are three fixed columns plus one per kind, which makes 6.
TEST(ClearPlanList, GridStructure) {
    PlanListGrid gf;
    ClearPlanList(gf, 3, 1200);
    EXPECT_EQ(gf.rows(), 1213);
    EXPECT_EQ(gf.cols(), 6);
    EXPECT_EQ(gf.fixedRows(), 1);
    EXPECT_EQ(gf.fixedCols(), 3);
    const QStringList headings = {QStringLiteral(" 序号"),  QStringLiteral(" 用料"),
                                  QStringLiteral("利用率"), QStringLiteral(" 1 P"),
                                  QStringLiteral(" 2 P"),   QStringLiteral(" 3 P")};
    // Widths are in twips: the three fixed columns, then 520 for each kind.
    const int widths[] = {540, 580, 640, 520, 520, 520};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(gf.text(0, c), headings[c]);
        EXPECT_EQ(gf.colWidthTwips(c), widths[c]);
    }
    EXPECT_EQ(gf.rowHeightTwips(), 270);
    // Row numbers get three leading blanks whatever their length.
    EXPECT_EQ(gf.text(1, 0), QStringLiteral("   1"));
    EXPECT_EQ(gf.text(1212, 0), QStringLiteral("   1212"));
    EXPECT_EQ(gf.topRow(), 1);

    ClearPlanList(gf, 0, 10);  // no kinds counts as one
    EXPECT_EQ(gf.rows(), 21);
    EXPECT_EQ(gf.cols(), 4);

    // Two-digit kinds lose the leading blank: "10 P" against " 1 P".
    ClearPlanList(gf, 12, 5);
    EXPECT_EQ(gf.text(0, 12), QStringLiteral("10 P"));
}

// A second clear with the same sizes wipes the data cells and writes the headings and row numbers
// again.
TEST(ClearPlanList, BlanksEverythingButHeadingsAndRowNumbers) {
    PlanListGrid gf;
    ClearPlanList(gf, 3, 20);
    for (int r = 1; r < gf.rows(); ++r) {
        for (int c = 0; c < gf.cols(); ++c) gf.setText(r, c, QStringLiteral("x"));
    }
    ClearPlanList(gf, 3, 20);
    for (int r = 1; r < gf.rows(); ++r) {
        EXPECT_EQ(gf.text(r, 0), QStringLiteral("   ") + QString::number(r));
        for (int c = 1; c < gf.cols(); ++c) ASSERT_TRUE(gf.text(r, c).isEmpty()) << r << "," << c;
    }
}

using test::SmallPlan;

// The 90 % page with 2 sheets comes first, although it was given second. Summary rows show the
// pieces made, the quantities required and their difference: kind 1 makes 4 of 4 and shows a
// blank, while kind 2 makes 1 of 2 and shows -1.
TEST(FillPlanList, RowsOfASmallPlan) {
    PlanModel m = SmallPlan();
    const PlanList list = AssemblePlan(m);
    PlanListPanel panel;
    panel.clearPlanList(m.PartKinds, m.MaxPages);
    panel.showPlanList(list);
    const PlanListGrid& gf = *panel.grid();

    const QStringList expected[] = {
        {" 序号", " 用料", "利用率", " 1 P", " 2 P"},
        {"  1", "   2", "90.0%", "   2", ""},
        {"  2", "   1", "40.0%", "", "   1"},
        {" 合计", "   3", "", "   4", "   1"},
        {" 需求", "", "", "   4", "   2"},
        {" 差额", "", "", " ", "  -1"},
    };
    ASSERT_EQ(gf.rows(), m.PageCount + 4);
    ASSERT_EQ(gf.cols(), 5);
    for (int r = 0; r < gf.rows(); ++r) {
        for (int c = 0; c < gf.cols(); ++c) {
            EXPECT_EQ(gf.text(r, c), expected[r][c]) << "row " << r << " column " << c;
        }
    }
    // Shown with two decimals. 90.00% is page B's utilisation alone, so page A's sheet is not part
    // of this figure.
    EXPECT_EQ(panel.overallUtilLabel()->text(), QStringLiteral("90.00%"));
}

// Rows 3 to 5, the summary rows of this two-page plan, held a longer plan's utilisation;
// FillPlanList must blank them.
TEST(FillPlanList, ShorterPlanLeavesNoUtilisationOnSummaryRows) {
    PlanListGrid gf;
    ClearPlanList(gf, 2, 50);
    for (int r = 1; r <= 6; ++r) gf.setText(r, 2, QStringLiteral("77.7%"));  // a longer plan
    PlanModel m = SmallPlan();
    FillPlanList(gf, AssemblePlan(m));
    for (int r = 3; r <= 5; ++r) EXPECT_TRUE(gf.text(r, 2).isEmpty()) << r;
}

TEST(FillPlanList, CellsGrowToTheirTextAndOthersKeepTheirWidth) {
    // 30000 pieces and a full sheet: texts wider than the design's columns.
    PlanModel m = SmallPlan();
    PlanList list = AssemblePlan(m);
    list.rows[0].util = "100.0%";
    list.rows[0].sheets = "30000";
    list.rows[0].pieces[0] = "30000";
    PlanListPanel panel;
    panel.clearPlanList(m.PartKinds, m.MaxPages);
    panel.showPlanList(list);
    // 12000 x 9000 twips, the same window size the layout cases use.
    panel.layOut(12000, 9000);
    panel.show();
    QApplication::processEvents();
    const PlanListGrid& gf = *panel.grid();
    const QFontMetrics metrics(gf.font());
    // Each column must be wider in pixels than its widest body text.
    for (int c = 0; c < gf.cols(); ++c) {
        int widest = 0;
        for (int r = 1; r < gf.rows(); ++r) {
            widest = std::max(widest, metrics.horizontalAdvance(gf.text(r, c)));
        }
        EXPECT_GT(gf.columnWidth(c), widest) << "column " << c;
    }
    EXPECT_GT(gf.colWidthTwips(1), 580);
    EXPECT_GT(gf.colWidthTwips(2), 640);
    EXPECT_GT(gf.colWidthTwips(3), 520);
    EXPECT_EQ(gf.colWidthTwips(4), 520);  // kind 2 fits as designed
    // The grown columns still fit, so no horizontal scroll bar is shown.
    EXPECT_FALSE(gf.horizontalScrollBar()->isVisible());
    if (const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR"); !dir.isEmpty()) {
        panel.grab().save(dir + QStringLiteral("/plan-list-wide-numbers.png"));
    }

    // The next calculation starts from the design's widths again.
    panel.clearPlanList(m.PartKinds, m.MaxPages);
    EXPECT_EQ(gf.colWidthTwips(2), 640);
}

// 24 kinds give 27 columns, too wide for 12000 twips. The grid scrolls sideways, and its last row
// must still lie inside the viewport.
TEST(PlanListPanel, ManyKindsScrollSidewaysWithEveryRowInView) {
    std::vector<std::pair<int, int>> kinds(24, {100, 100});
    PlanModel m = test::PlanOf(1000, 1000, kinds, {"01X010110001000", "02X010110001000"});
    m.PagePieces[1][1] = 1;
    m.PagePieces[2][2] = 1;
    m.PartQty[1] = m.PartQty[2] = 1;
    PlanListPanel panel;
    panel.clearPlanList(m.PartKinds, m.MaxPages);
    panel.showPlanList(AssemblePlan(m));
    panel.layOut(12000, 9000);
    panel.show();
    QApplication::processEvents();

    const PlanListGrid& gf = *panel.grid();
    ASSERT_EQ(gf.rows(), 6);
    EXPECT_TRUE(gf.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(gf.verticalScrollBar()->isVisible());
    const int lastRow = gf.rows() - 2;  // the model's rows come after the heading row
    EXPECT_LE(gf.rowViewportPosition(lastRow) + gf.rowHeight(lastRow), gf.viewport()->height());
}

// Names, texts, tips and text colours of the fixed controls. A default QColor marks the buttons,
// whose colour is not checked.
TEST(PlanListPanel, CaptionsTooltipsAndColours) {
    PlanListPanel panel;
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        QColor colour;  // of a label's text
    } controls[] = {
        {"LabFaQdBtZ", "=== 下料方案清单 ===", "", QColor(0, 0, 0x80)},
        {"Lablyl", "材料利用率：", "最后一块可用零料,不计入总体材料利用率", QColor(0, 0, 0x80)},
        {"CLlyl", "", "", QColor(0xFF, 0, 0)},
        {"ComGoEdit", "回到数据编辑", "点一下这里,返回到数据编辑窗口", QColor()},
        {"ComGoPicP", "查看方案图表", "点一下这里,进入到方案图表浏览及打印窗口", QColor()},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = panel.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.tip));
        // Labels are checked for text and colour; everything else is taken to be a push button.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), QString::fromUtf8(c.text));
        }
    }
    int edit = 0;
    int diagrams = 0;
    QObject::connect(&panel, &PlanListPanel::goEditClicked, [&edit] { ++edit; });
    QObject::connect(&panel, &PlanListPanel::goDiagramsClicked, [&diagrams] { ++diagrams; });
    panel.goEditButton()->click();
    panel.goDiagramsButton()->click();
    EXPECT_EQ(edit, 1);
    EXPECT_EQ(diagrams, 1);
}

// The grid's column count, row count and column twips, with the panel and grid rectangles
// expected, all in twips.
struct LayoutCase {
    const char* name;
    int cols;
    int rows;
    int columnsTwips;
    QRect panel;  // twips
    QRect grid;
};

// Window 12000 x 9000 twips, 15 twips a pixel, title 180 twips high, scroll bars 240 thick.
const LayoutCase kLayoutCases[] = {
    // 7 x 520 = 3640 is below half of 12000 - 780 = 11220, so the grid gets 5610.
    {"few columns and rows", 6, 6, 3320, QRect(2895, 1397, 6090, 2790),
     QRect(240, 480, 5610, 1620)},
    // Columns grown to their texts (7000 twips) widen the grid without a scroll bar.
    {"grown columns", 6, 6, 7000, QRect(2200, 1397, 7480, 2790), QRect(240, 480, 7000, 1620)},
    // 24 kinds: 14240 twips of columns in 11220 scroll sideways; the grid is one scroll bar
    // taller, so its last row stays in view.
    {"columns scroll", 27, 6, 14240, QRect(90, 1301, 11700, 3030), QRect(240, 480, 11220, 1860)},
    // 68 x 520 is capped at 11220; 1213 rows at 9000 x 0.698 = 6282, the top at 8 pixels.
    {"capped", 67, 1213, 35040, QRect(90, 120, 11700, 7452), QRect(240, 480, 11220, 6282)},
};

// Beyond the two rectangles: the title is centred on the panel, and the caption starts 300 twips
// below the grid. The value follows the caption after a 90-twip gap. The edit button starts at the
// grid's left, 75 twips above the caption, and the diagram button ends at the grid's right.
TEST(PlanListLayout, PanelAndGridFollowTheGridSize) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        PlanListLayoutInput in;
        in.gridCols = c.cols;
        in.gridRows = c.rows;
        in.columnsTwips = c.columnsTwips;
        in.scrollBarTwips = 240;
        in.title = QSize(3000, 180);
        in.caption = QSize(1500, 180);
        in.value = QSize(900, 180);
        in.goEdit = QSize(1500, 375);
        in.goPic = QSize(1500, 375);
        const PlanListLayout out = ComputePlanListLayout(in);
        EXPECT_EQ(out.panel, c.panel);
        EXPECT_EQ(out.grid, c.grid);
        EXPECT_EQ(out.title.left(), (c.panel.width() - 3000) / 2);
        const int captionTop = c.grid.bottom() + 1 + 300;
        EXPECT_EQ(out.caption.top(), captionTop);
        EXPECT_EQ(out.value.left(), out.caption.left() + 1500 + 90);
        EXPECT_EQ(out.goEdit.topLeft(), QPoint(240, captionTop - 75));
        EXPECT_EQ(out.goPic.left() + out.goPic.width(), c.grid.left() + c.grid.width());
    }
}

}  // namespace
}  // namespace mako68
