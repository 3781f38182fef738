// The printed bar list on the recording surface: where the table stands, its scale for many
// kinds, continuation pages and the nothing-to-print case.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "bar/PrintSbTab.h"
#include "printing/RecordingSurface.h"

namespace mako68 {
namespace {

using Op = RecordingSurface::Op;

// A table as the result grid gives it: N kinds, `planRows` rows below the three head rows.
BarPrintTable Table(int kinds, int planRows) {
    // Every column is 720 wide except column 0 at 900, so the frame width checked below is 900 +
    // 720 × (kinds + 2); for 10 kinds that is 900 + 8640 = 9540.
    BarPrintTable table;
    table.kinds = kinds;
    // The grid has three columns besides the kinds, so 36 kinds make 39 columns and 38 rules
    // between them.
    const int columns = kinds + 3;
    table.columnWidths.assign(columns, 720);
    table.columnWidths[0] = 900;
    for (int r = 0; r < planRows + 3; ++r) {
        std::vector<QString> row(columns);
        // Rows 0 to 2 are head rows labelled H0 to H2; each later row gets a plan label with a
        // leading blank and its plan number, so row 3 reads ' 裁法1' and its trimming can be
        // checked.
        row[0] = r < 3 ? QStringLiteral("H%1").arg(r) : QStringLiteral(" 裁法%1").arg(r - 2);
        // Each body cell holds r × 100 + c, so every cell text is unique: row 3, column 1 is
        // "301".
        for (int c = 1; c < columns; ++c) row[c] = QStringLiteral("%1").arg(r * 100 + c);
        table.cells.push_back(row);
    }
    // The blanks around the material name let the heading test see it printed trimmed.
    table.material = QStringLiteral(" 铝型材 ");
    table.stockLength = QStringLiteral("6000");
    table.kerf = QStringLiteral("3");
    table.orgName = QStringLiteral("某某门窗厂");
    table.printedAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    return table;
}

// Takes the first box drawn on the given page as the table frame; throwing makes a missing frame
// fail the test instead of returning an unrelated value.
const Op& Frame(const RecordingSurface& surface, int page) {
    for (const Op& op : surface.Ops()) {
        if (op.kind == Op::Kind::Box && op.page == page) return op;
    }
    throw std::runtime_error("no frame");
}

TEST(PrintSbTabTest, TableTopDependsOnTheNumberOfKinds) {
    // The two kind counts give different tops: 10 kinds put the frame top at 0.2 of the page
    // height, 12 kinds at 0.12.
    for (const auto& [kinds, share] : {std::pair{10, 0.2}, std::pair{12, 0.12}}) {
        RecordingSurface surface;
        ASSERT_TRUE(PrintSbTab(surface, Table(kinds, 4)));
        EXPECT_EQ(surface.EndedPages(), 1);
        const Op& frame = Frame(surface, 0);
        EXPECT_EQ(frame.orientation, PageOrientation::Landscape);
        EXPECT_NEAR(frame.y1, share * surface.ScaleHeight(), 1e-6) << kinds;
        // Seven rows (three head rows, four plan rows) of a 24-row page.
        const double v = (surface.ScaleHeight() - 1.1 * frame.y1) / 24;
        // The row height v only counts the height left below 1.1 times the frame top, shared among
        // the page's 24 rows.
        EXPECT_NEAR(frame.y2 - frame.y1, 7 * v, 1e-6);
        const double f = 900 + 720.0 * (kinds + 2);
        // The frame is centred across the page: with 10 kinds x1 = (ScaleWidth − 9540) / 2.
        EXPECT_NEAR(frame.x1, (surface.ScaleWidth() - f) / 2, 1e-6);
        EXPECT_NEAR(frame.x2 - frame.x1, f, 1e-6);
    }
}

TEST(PrintSbTabTest, ThirtySixKindsHalveColumnsAndFonts) {
    RecordingSurface surface;
    ASSERT_TRUE(PrintSbTab(surface, Table(36, 44)));  // 47 rows: one page of 48
    EXPECT_EQ(surface.EndedPages(), 1);
    const Op& frame = Frame(surface, 0);
    // Halving applies to every column: (900 + 720 × 38) / 2 = 28260 / 2 = 14130.
    EXPECT_NEAR(frame.x2 - frame.x1, (900 + 720.0 * 38) / 2, 1e-6);
    // At this size a page holds 48 rows instead of 24, so all 47 rows fit on one page.
    const double v = (surface.ScaleHeight() - 1.1 * frame.y1) / 48;
    EXPECT_NEAR(frame.y2 - frame.y1, 47 * v, 1e-6);
    // Vertical rules: after column 0 at 450, then every 360.
    std::vector<double> rules;
    // Only vertical lines count as rules here, measured from the frame's left edge.
    for (const Op& op : surface.Ops()) {
        if (op.kind == Op::Kind::Line && op.x1 == op.x2) rules.push_back(op.x1 - frame.x1);
    }
    ASSERT_EQ(rules.size(), 38u);
    EXPECT_NEAR(rules[0], 450, 1e-6);
    EXPECT_NEAR(rules[1] - rules[0], 360, 1e-6);
    const Op* cell = surface.FindText(QStringLiteral("301"));
    ASSERT_NE(cell, nullptr);
    // Cell text drops to 5.5 points while the title stays at 16.
    EXPECT_EQ(cell->points, 5.5);
    EXPECT_EQ(cell->font, QStringLiteral("宋体"));
    const Op* title = surface.FindText(QStringLiteral("条材下料套裁方案列表"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points, 16);
}

TEST(PrintSbTabTest, HeadingsAndCellsAreCentred) {
    RecordingSurface surface;
    ASSERT_TRUE(PrintSbTab(surface, Table(4, 2)));
    const Op& frame = Frame(surface, 0);
    const double v = (surface.ScaleHeight() - 1.1 * frame.y1) / 24;
    const Op* date = surface.FindText(QStringLiteral("03-04-2026 05:06:07"));
    ASSERT_NE(date, nullptr);
    // The printed time line stands 2.2 rows above the frame top.
    EXPECT_NEAR(date->y1, frame.y1 - 2.2 * v, 1e-6);
    ASSERT_NE(surface.FindText(QStringLiteral("材料名称：铝型材")), nullptr);
    ASSERT_NE(surface.FindText(QStringLiteral("材料长度：6000毫米          锯缝：3毫米")), nullptr);
    // Cell text trimmed and centred in column 1 of row 3.
    const Op* plan = surface.FindText(QStringLiteral("裁法1"));
    ASSERT_NE(plan, nullptr);
    const double width = surface.TextWidth(QStringLiteral("裁法1"));
    // The trimmed plan label is centred at half of column 0's 900 width.
    EXPECT_NEAR(plan->x1 + width / 2, frame.x1 + 450, 1e-6);
    const Op* number = surface.FindText(QStringLiteral("302"));
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->x1 + surface.TextWidth(QStringLiteral("302")) / 2,
                frame.x1 + 900 + 720 + 360, 1e-6);
    // Row 3 starts three rows below the top, and the text is lowered by half of the spare height,
    // v minus the text height.
    EXPECT_NEAR(number->y1, frame.y1 + 3 * v + (v - surface.TextHeight(QStringLiteral("字高"))) / 2,
                1e-6);
}

TEST(PrintSbTabTest, LongResultContinuesWithHeadRowsOnTheNextPage) {
    RecordingSurface surface;
    ASSERT_TRUE(PrintSbTab(surface, Table(6, 30)));  // 33 rows, 24 a page
    ASSERT_EQ(surface.EndedPages(), 2);
    const Op& first = Frame(surface, 0);
    const Op& second = Frame(surface, 1);
    const double v = (surface.ScaleHeight() - 1.1 * first.y1) / 24;
    // 33 rows split as 24 on the first page (3 head rows and 21 plan rows) and 12 on the second.
    EXPECT_NEAR(first.y2 - first.y1, 24 * v, 1e-6);
    EXPECT_NEAR(second.y2 - second.y1, 12 * v, 1e-6);  // 3 head rows + the last 9 plan rows
    // No text on either page may fall below the bottom of a full 24-row frame.
    for (const Op& text : surface.Ops()) {
        if (text.kind == Op::Kind::Text) {
            EXPECT_LT(text.y1, first.y1 + 24 * v) << text.text.toStdString();
        }
    }
    std::vector<QString> secondPage;
    for (const Op& op : surface.TextsOnPage(1)) secondPage.push_back(op.text);
    const auto has = [&](const QString& text) {
        return std::find(secondPage.begin(), secondPage.end(), text) != secondPage.end();
    };
    EXPECT_TRUE(has(QStringLiteral("条材下料套裁方案列表")));
    EXPECT_TRUE(has(QStringLiteral("H1")));
    // Plan 21 ends the first page and is not repeated; plan 22 opens the second page after the
    // repeated title and head rows.
    EXPECT_FALSE(has(QStringLiteral("裁法21")));
    EXPECT_TRUE(has(QStringLiteral("裁法22")));
    EXPECT_TRUE(has(QStringLiteral("裁法30")));
}

TEST(PrintSbTabTest, NothingToPrintDrawsNothingAndAFailureStops) {
    RecordingSurface empty;
    // A default table has nothing to print, so the call fails before drawing anything or opening a
    // page.
    EXPECT_FALSE(PrintSbTab(empty, BarPrintTable{}));
    EXPECT_TRUE(empty.Ops().empty());
    EXPECT_EQ(empty.EndedPages(), 0);

    RecordingSurface failing;
    // When the third surface operation fails, printing stops there: exactly three operations are
    // recorded and no page is ended.
    failing.FailAtOperation(3);
    EXPECT_FALSE(PrintSbTab(failing, Table(6, 30)));
    EXPECT_EQ(failing.EndedPages(), 0);
    EXPECT_EQ(failing.Ops().size(), 3u);
}

}  // namespace
}  // namespace mako68
