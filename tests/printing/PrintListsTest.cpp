/*
 * Tests the plan list, parts list, cover and combined document printing by printing onto a fresh
 * RecordingSurface in each test and filtering the recorded operations by kind, page, position or
 * font. The context from TestContext gives every font its own name and fixes the clock, so a test
 * can tell which font a text used and can expect exact strings. Positions are checked in the units
 * each document prints in. Where a test needs a text's centre, it sets the same font and user
 * scale on the surface and measures the text with TextWidth.
 */
#include <gtest/gtest.h>

#include "PrintFixtures.h"
#include "printing/PrintCover.h"
#include "printing/PrintHelpers.h"
#include "printing/PrintPartsList.h"
#include "printing/PrintPlanList.h"
#include "printing/PrintSet.h"

namespace mako68 {
namespace {

using Kind = RecordingSurface::Op::Kind;
using test::OpsOf;
using test::TestContext;

// The first texts of the rows on a page of the plan list: the page numbers, in order.
QStringList RowNumbers(const RecordingSurface& s, int page) {
    QStringList numbers;
    for (const auto& op : s.TextsOnPage(page)) {
        // Rows start below the heading band at y 120. Their first cell is the only 10-point text
        // left of x 145, so this picks one number per row.
        if (op.y1 > 120 && op.points == 10 && op.x1 < 145) numbers << op.text;
    }
    return numbers;
}

TEST(PrintPlanList, RowsPerPrintedPage) {
    struct Case {
        int pages;
        int rowsPerPage;
        std::vector<int> rowsOnPage;
    };
    // Each case gives the plan pages, the row slots per printed page and the rows filled on each
    // printed page. 10 pages still get 18 slots, 18 to 20 pages get one slot each, and 30 and 49
    // pages get 24 slots and spill onto further printed pages, so 49 pages print as 24, 24 and 1.
    for (const Case& c : {Case{10, 18, {10}}, Case{20, 20, {20}}, Case{30, 24, {24, 6}},
                          Case{19, 19, {19}}, Case{18, 18, {18}}, Case{49, 24, {24, 24, 1}}}) {
        EXPECT_EQ(PlanListRowsPerPage(c.pages), c.rowsPerPage);
        const PlanModel plan = test::ManyKindsPlan(3, c.pages);
        RecordingSurface surface;
        PrintPlanList(surface, plan, TestContext());
        ASSERT_EQ(surface.EndedPages(), static_cast<int>(c.rowsOnPage.size())) << c.pages;
        // This is the row height, using integer division of 1224. With 24 rows, e = 51 and the
        // frame bottom is 24 × 51 + 120 = 1344. With 19 rows, e = 64 and the bottom is 1336.
        const int e = 1224 / c.rowsPerPage;
        int first = 1;
        for (int j = 0; j < surface.EndedPages(); ++j) {
            QStringList expected;
            // Numbering continues across printed pages. For 30 pages, the second printed page
            // lists 25 to 30.
            for (int q = first; q < first + c.rowsOnPage[j]; ++q) expected << QString::number(q);
            first += c.rowsOnPage[j];
            EXPECT_EQ(RowNumbers(surface, j), expected) << c.pages << " page " << j;
            // d - 1 row rules between the heading band and the bottom B = d e + 120.
            int rules = 0;
            for (const auto& op : OpsOf(surface, Kind::Line, j)) {
                // Horizontal lines below the heading band are row rules. A page that is only
                // partly filled still gets all the slots' rules, so the 6-row page of the 30-page
                // case has 23.
                if (op.y1 == op.y2 && op.y1 > 120) ++rules;
            }
            EXPECT_EQ(rules, c.rowsPerPage - 1);
            // The first box on each page is the outer frame. Its bottom is the table bottom B.
            const auto frame = OpsOf(surface, Kind::Box, j).front();
            EXPECT_EQ(frame.y2, c.rowsPerPage * e + 120);
            // The footer gives the total number of printed pages, then this page's 1-based number.
            const QString footer =
                QStringLiteral("共 %1 页   第 %2 页").arg(c.rowsOnPage.size()).arg(j + 1);
            const auto* f = surface.FindText(footer);
            ASSERT_NE(f, nullptr) << footer.toStdString();
            EXPECT_EQ(f->y1, frame.y2 + 20);
        }
    }
}

TEST(PrintPlanList, CellsOfARow) {
    const PlanModel plan = test::PlanOf(2440, 1220, 4, {{100, 50}, {200, 50}, {300, 50}},
                                        {{Block{1, 'X', 2, 1, 0, 0}, Block{3, 'X', 1, 3, 0, 60}}});
    RecordingSurface surface;
    PrintPlanList(surface, plan, TestContext());
    std::vector<std::pair<QString, double>> row;  // text and its centre
    for (const auto& op : surface.TextsOnPage(0)) {
        // Only one plan page exists, so 18 slots give e = 68. Cell texts sit a quarter of a row
        // below the band, at 120 + 17 = 137.
        if (op.y1 == 120 + 68 * 0.25) {
            surface.SetFont(op.font, op.points);
            // The width is measured under the plan list's font and user scale, so the centres come
            // out in the list's units.
            surface.SetUserScale(-100, -200, 2500, 1500);
            row.emplace_back(op.text, op.x1 + surface.TextWidth(op.text) / 2);
        }
    }
    // Page, sheets, waste in square metres, and the counts of kinds 1 and 3 (kind 2 is empty).
    const std::vector<std::pair<QString, double>> expected = {{"1", 72.5},
                                                              {"1", 217.5},
                                                              {"1.235", 2.5 * 145 + 3 * 130},
                                                              {"2", 290 + 65},
                                                              {"3", 290 + 2.5 * 130}};
    ASSERT_EQ(row.size(), expected.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i].first, expected[i].first);
        EXPECT_NEAR(row[i].second, expected[i].second, 1e-9);
    }
    // The totals under the table count the plan's sheets and take the utilisation text from the
    // task texts.
    EXPECT_NE(surface.FindText(QStringLiteral("板料用量: 1 块")), nullptr);
    EXPECT_NE(surface.FindText(QStringLiteral("材料利用率: 86.05%")), nullptr);
}

TEST(PrintPlanList, ManyKindsShowOddNumbersAboveUndividedHeadings) {
    struct Case {
        int kinds;
        int firstRuleTop;
        QStringList headings;
    };
    QStringList all, odd;
    for (int i = 1; i <= 32; ++i) all << QString::number(i);
    for (int i = 1; i <= 40; i += 2) odd << QString::number(i);
    // With 32 kinds, every kind number heads its column and the part rules start at y 40. With 40
    // kinds, only odd numbers print and the rules start below the band at 120, leaving the heading
    // cells undivided.
    for (const Case& c : {Case{32, 40, all}, Case{40, 120, odd}}) {
        const PlanModel plan = test::ManyKindsPlan(c.kinds, 1);
        RecordingSurface surface;
        PrintPlanList(surface, plan, TestContext());
        QStringList headings;
        for (const auto& op : surface.TextsOnPage(0)) {
            // Kind headings are the digit-font texts at y 56.
            if (op.y1 == 56 && op.font == QStringLiteral("DigitF")) headings << op.text;
        }
        EXPECT_EQ(headings, c.headings);
        // Part columns start at 2a = 264 and are b wide, using integer division. That gives 62 for
        // 32 kinds and 50 for 40 kinds. Every vertical rule right of 264 falls on a column
        // boundary, and there is one rule per kind.
        const int a = 132, b = 2000 / c.kinds;
        int partRules = 0;
        for (const auto& op : OpsOf(surface, Kind::Line)) {
            if (op.x1 == op.x2 && op.x1 > 2 * a) {
                EXPECT_EQ(op.y1, c.firstRuleTop);
                EXPECT_EQ((static_cast<int>(op.x1) - 2 * a) % b, 0);
                ++partRules;
            }
        }
        EXPECT_EQ(partRules, c.kinds);
    }
}

TEST(PrintPartsList, FortyPartsOnTwoPages) {
    RecordingSurface surface;
    PrintPartsList(surface, test::PartsOf(40), TestContext());
    ASSERT_EQ(surface.EndedPages(), 2);
    // Numbers in the first column of each half, by page.
    QStringList left1, right1, left2, right2;
    for (const auto& op : OpsOf(surface, Kind::Text)) {
        // Only part rows are kept: digit-font texts between y 170 and 1750. The left half starts
        // at x 0 and the right half at x 1250.
        if (op.y1 < 170 || op.font != QStringLiteral("DigitF") || op.y1 > 1750) continue;
        if (op.x1 == 0) (op.page == 0 ? left1 : left2) << op.text.trimmed();
        if (op.x1 == 1250) (op.page == 0 ? right1 : right2) << op.text.trimmed();
    }
    auto range = [](int from, int to) {
        QStringList numbers;
        for (int i = from; i <= to; ++i) numbers << QString::number(i);
        return numbers;
    };
    // Each half holds 16 parts, so a page holds 32. The second page holds parts 33 to 40 in its
    // left half only.
    EXPECT_EQ(left1, range(1, 16));
    EXPECT_EQ(right1, range(17, 32));
    EXPECT_EQ(left2, range(33, 40));
    EXPECT_TRUE(right2.isEmpty());
    // Part 33 in full: fields padded to their columns, the name in the body font.
    for (const auto& [text, x] : std::vector<std::pair<QString, double>>{
             {" 33", 0}, {"   133", 140}, {"     83", 310}, {"     33", 490}, {"零件33", 700}}) {
        const auto* op = surface.FindText(text);
        ASSERT_NE(op, nullptr) << text.toStdString();
        EXPECT_EQ(op->x1, x);
        EXPECT_EQ(op->y1, 170);
        EXPECT_EQ(op->page, 1);
    }
    EXPECT_NE(surface.FindText(QStringLiteral("共 2 页   第 2 页")), nullptr);
}

TEST(PrintCover, SheetCountAndUtilisationOnlyWithAPlan) {
    PlanModel plan = test::ManyKindsPlan(2, 3);
    struct Case {
        int planValid;
        bool figures;
        double kerfX, kerfY;
    };
    // PlanValid -1 prints the sheet count and utilisation. PlanValid 0 drops them and moves the
    // kerf line from (1400, 1040) to (600, 1120).
    for (const Case c : {Case{-1, true, 1400, 1040}, Case{0, false, 600, 1120}}) {
        // The same plan is reused, and only PlanValid changes between cases.
        plan.PlanValid = c.planValid;
        RecordingSurface surface;
        PrintCover(surface, plan, TestContext());
        EXPECT_EQ(surface.EndedPages(), 1);
        EXPECT_EQ(surface.FindText(QStringLiteral("板料用量:   3 块")) != nullptr, c.figures);
        EXPECT_EQ(surface.FindText(QStringLiteral("材料利用率:  86.05%")) != nullptr, c.figures);
        const auto* kerf = surface.FindText(QStringLiteral("锯缝:  4 mm"));
        ASSERT_NE(kerf, nullptr);
        EXPECT_EQ(kerf->x1, c.kerfX);
        EXPECT_EQ(kerf->y1, c.kerfY);
        const auto* title = surface.FindText(QStringLiteral("板材下料方案工艺清单及图纸"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->points, 32);
        // Under the cover's 2450 × 1650 scale, the 32-point title is centred on x 1220.
        surface.SetUserScale(0, 0, 2450, 1650);
        surface.SetFont(title->font, title->points);
        EXPECT_DOUBLE_EQ(title->x1 + surface.TextWidth(title->text) / 2, 1220);
    }
}

TEST(PrintDocuments, TableBordersOffDrawsNoRuleOnAnyListAndOnFramesDoubleTheWidth) {
    const PlanModel plan = test::ManyKindsPlan(20, 30);
    PrintInputs inputs{&plan, test::PartsOf(40), TestContext(false)};
    const std::vector<PrintedDocument> lists = {PrintedDocument::Cover, PrintedDocument::PlanList,
                                                PrintedDocument::PartsList};
    RecordingSurface plain;
    PrintDocuments(plain, lists, inputs);
    // The cover is 1 page. Thirty plan pages fill 24 + 6 rows on 2 printed pages, and 40 parts
    // take 2 pages, for 5 in all.
    EXPECT_EQ(plain.EndedPages(), 1 + 2 + 2);
    EXPECT_TRUE(OpsOf(plain, Kind::Line).empty());
    EXPECT_TRUE(OpsOf(plain, Kind::Box).empty());
    const auto partsPage = plain.TextsOnPage(4);
    // The last parts page carries 8 parts of 5 fields each, plus 19 other texts.
    EXPECT_EQ(partsPage.size(), 8 * 5 + 19u);  // texts stay with the rules gone
    // The parts list's footer keeps its place below the table, frame or no frame.
    EXPECT_EQ(partsPage.back().text, QStringLiteral("共 2 页   第 2 页"));
    EXPECT_EQ(partsPage.back().y1, 1770);

    inputs.context = TestContext(true);
    RecordingSurface ruled;
    PrintDocuments(ruled, lists, inputs);
    // Every page opens with its outer frame at twice the width; inner rules have the width.
    for (int page = 0; page < ruled.EndedPages(); ++page) {
        const auto boxes = OpsOf(ruled, Kind::Box, page);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().width, 2 * 3) << page;
        std::vector<int> widths;
        for (const auto& op : ruled.Ops()) {
            if (op.page == page && op.kind != Kind::Text) widths.push_back(op.width);
        }
        EXPECT_EQ(widths.back(), 3) << page;
    }
}

TEST(PrintHelpers, PadNumAndRunningNumbers) {
    struct Case {
        int width;
        long long value;
        const char* text;
    };
    // Numbers are right-aligned to the width, with the minus sign counted. A longer number is kept
    // whole, as 12345 shows in width 3.
    for (const Case c : {Case{3, 7, "  7"}, Case{6, 2440, "  2440"}, Case{3, 12345, "12345"},
                         Case{3, -5, " -5"}, Case{1, 0, "0"}}) {
        EXPECT_EQ(PadNum(c.width, c.value), QString::fromLatin1(c.text)) << c.value;
    }
    // Blanked pads 12 to three characters, and -1 already fills them.
    EXPECT_EQ(Blanked(12), QStringLiteral(" 12"));
    EXPECT_EQ(Blanked(-1), QStringLiteral("-1"));
    // The month and day print without padding, the minutes and hour with two digits, and two
    // spaces separate date and time.
    EXPECT_EQ(DateStamp(QDateTime(QDate(2024, 12, 1), QTime(17, 5))),
              QStringLiteral("2024.12.1  17:05"));
}

}  // namespace
}  // namespace mako68
