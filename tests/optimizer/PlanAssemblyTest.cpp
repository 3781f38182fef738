/*
 * Checks AssemblePlan on plans built by hand. MakePlan fills the 1-based kind and page arrays of a
 * PlanModel. Each test runs AssemblePlan once, then reads both the reordered model and the
 * returned PlanList. Together they fix the page order by waste, utilisation figures that leave the
 * last page out, percent rounding, and the plan list's text rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer/PlanAssembly.h"

namespace mako68 {
namespace {

// One page of a hand-built plan: pieces gives one count per kind in kind order, and code serves
// the tests only as a label to follow the page through reordering.
struct Page {
    std::vector<int> pieces;  // per kind
    int sheets;
    std::string code;
};

// Kinds of area 1 on a sheet of area 100 (unless given), so a page's waste is 100 minus its
// piece count.
PlanModel MakePlan(const std::vector<int>& demand, const std::vector<Page>& pages,
                   int sheetArea = 100) {
    PlanModel m;
    m.SheetArea = sheetArea;
    m.PartKinds = static_cast<int>(demand.size());
    for (int j = 1; j <= m.PartKinds; ++j) {
        m.PartQty[j] = demand[j - 1];
        m.PartArea[j] = 1;
    }
    m.PageCount = static_cast<int>(pages.size());
    // Page arrays are indexed from 1, so slot 0 stays empty and n pages need n + 1 slots.
    const std::size_t slots = pages.size() + 1;
    m.PageCode.assign(slots, "");
    m.PageSheets.assign(slots, 0);
    m.PagePieces.assign(slots, KindArray{});
    m.PageWaste.assign(slots, -1.0);  // recomputed from the pieces
    for (int p = 1; p <= m.PageCount; ++p) {
        for (int j = 1; j <= m.PartKinds; ++j) m.PagePieces[p][j] = pages[p - 1].pieces[j - 1];
        m.PageSheets[p] = pages[p - 1].sheets;
        m.PageCode[p] = pages[p - 1].code;
    }
    return m;
}

std::vector<std::string> Codes(const PlanModel& m) {
    // Skips slot 0 and returns the codes of pages 1..PageCount in their current order.
    return std::vector<std::string>(m.PageCode.begin() + 1, m.PageCode.begin() + 1 + m.PageCount);
}

TEST(AssemblePlan, OrdersPagesByWasteFirstOfEqualsWinning) {
    struct Case {
        std::vector<int> pieces;  // one kind; waste = 100 - pieces
        std::vector<std::string> wantOrder;
    };
    const Case cases[] = {
        {{95, 95, 99}, {"c", "b", "a"}},  // wastes 5, 5, 1: not stable
        {{0, 50, 25}, {"b", "c", "a"}},   // wastes 100, 50, 75
        {{90, 90, 90}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        PlanModel m = MakePlan(
            {1000}, {{{c.pieces[0]}, 1, "a"}, {{c.pieces[1]}, 1, "b"}, {{c.pieces[2]}, 1, "c"}});
        AssemblePlan(m);
        EXPECT_EQ(Codes(m), c.wantOrder);
        // MakePlan stored -1 as each waste, so equality with 100 minus the pieces shows
        // AssemblePlan recomputed it; 95 pieces give 5.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(m.PageWaste[p], 100 - m.PagePieces[p][1]);
    }
}

TEST(AssemblePlan, UtilisationLeavesTheLastPageOut) {
    // Pages at 10 % waste x 2 sheets and 60 % waste x 1 sheet: overall 90.00 %.
    PlanModel m = MakePlan({500}, {{{40}, 1, "worse"}, {{90}, 2, "better"}});
    // Ordered by rising waste, better (10) precedes worse (60). The overall figure covers better
    // alone, 180 of 200 = 90.00 %, while TotalSheets still counts all 3 sheets.
    const PlanList list = AssemblePlan(m);
    EXPECT_EQ(Codes(m), (std::vector<std::string>{"better", "worse"}));
    EXPECT_EQ(m.TotalSheets, 3);
    EXPECT_EQ(m.PageUtilText[1], "90.0%");
    EXPECT_EQ(m.PageUtilText[2], "40.0%");
    EXPECT_TRUE(list.overallShown);
    EXPECT_EQ(list.overallText, "90.00%");
    EXPECT_EQ(list.totalSheetsText, "3");
    EXPECT_FLOAT_EQ(m.OverallUtil, 0.9f);
    // PartWork sums pieces times sheets over every page, the last included: 90 x 2 + 40 x 1 = 220.
    EXPECT_EQ(m.PartWork[1], 220.0f);
}

TEST(AssemblePlan, OnePageShowsTheUseOfAllItsSheets) {
    // One page: nothing is left out, the figures are its own (not those of a plan before it).
    const struct {
        int pieces, sheets;
        const char* util;
        const char* sheetsText;
    } cases[] = {{10, 1, "10.00%", "1"}, {75, 2, "75.00%", "2"}};
    for (const auto& c : cases) {
        PlanModel m = MakePlan({c.pieces * c.sheets}, {{{c.pieces}, c.sheets, "only"}});
        // Preset to a value neither case yields, so the check below proves AssemblePlan overwrote
        // it.
        m.OverallUtil = 0.5f;
        const PlanList list = AssemblePlan(m);
        EXPECT_TRUE(list.overallShown);
        EXPECT_EQ(list.overallText, c.util);
        EXPECT_EQ(list.totalSheetsText, c.sheetsText);
        EXPECT_FLOAT_EQ(m.OverallUtil, c.pieces / 100.0f);
    }
    PlanModel none = MakePlan({1}, {});
    EXPECT_FALSE(AssemblePlan(none).overallShown);
}

TEST(AssemblePlan, PercentTextsRoundHalvesAwayFromZero) {
    // 1999 of 2000 used: 99.95 % shows as "100.0%"; the overall 1987.5 / 2000 = 99.375 % ->
    // "99.38%" and OverallUtil 0.99.
    PlanModel m = MakePlan({100000}, {{{1999}, 1, "a"}, {{1976}, 1, "b"}, {{1000}, 1, "c"}}, 2000);
    const PlanList list = AssemblePlan(m);
    EXPECT_EQ(m.PageUtilText[1], "100.0%");
    EXPECT_EQ(list.overallText, "99.38%");
    EXPECT_FLOAT_EQ(m.OverallUtil, 0.99f);
}

TEST(AssemblePlan, PlanListRows) {
    // Kind 1 produced 12 against 10, kind 2 exactly, kind 3 15 against 7.
    PlanModel m = MakePlan({10, 5, 7}, {{{4, 0, 5}, 3, "a"}, {{0, 5, 0}, 1, "b"}});
    const PlanList list = AssemblePlan(m);
    ASSERT_EQ(list.rows.size(), 5u);
    const PlanListRow& page1 = list.rows[0];
    EXPECT_EQ(page1.label, "  1");
    EXPECT_EQ(page1.sheets, "   3");
    EXPECT_EQ(page1.util, "9.0%");
    // Counts are right-aligned to four places, and a zero count in a page row is an empty string.
    EXPECT_EQ(page1.pieces, (std::vector<std::string>{"   4", "", "   5"}));
    EXPECT_EQ(list.rows[1].label, "  2");
    EXPECT_EQ(list.rows[2].label, " 合计");
    EXPECT_EQ(list.rows[2].sheets, "   4");
    EXPECT_EQ(list.rows[2].pieces, (std::vector<std::string>{"  12", "   5", "  15"}));
    EXPECT_EQ(list.rows[3].label, " 需求");
    EXPECT_EQ(list.rows[3].sheets, "");
    EXPECT_EQ(list.rows[3].pieces, (std::vector<std::string>{"  10", "   5", "   7"}));
    EXPECT_EQ(list.rows[4].label, " 差额");
    // In the difference row a zero shows as one space: kind 1 is 12 - 10 = 2, kind 2 is 5 - 5 = 0,
    // kind 3 is 15 - 7 = 8.
    EXPECT_EQ(list.rows[4].pieces, (std::vector<std::string>{"   2", " ", "   8"}));

    // Kind 1 gets 4 x 3 = 12 of 10 and kind 2 gets 1 x 3 = 3 of 5, so the differences are +2 and
    // -2.
    PlanModel even = MakePlan({10, 5}, {{{4, 0}, 3, "a"}, {{0, 1}, 3, "b"}});
    const PlanList evenList = AssemblePlan(even);
    EXPECT_EQ(evenList.rows[4].label, " ");  // +2 and -2 cancel in the sum
    EXPECT_EQ(evenList.rows[4].pieces, (std::vector<std::string>{"   2", "  -2"}));
}

}  // namespace
}  // namespace mako68
