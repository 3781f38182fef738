/*
 * Checks the CSV export of a cutting plan against a small hand-built PlanModel. PlanListCsv must
 * repeat exactly the figures that AssemblePlan puts in the plan list, framed by a heading row and
 * a closing utilisation row. PartsListCsv must read back through the parts-sheet import with every
 * length, width, quantity, grain and name intact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DelimitedText.h"
#include "exchange/PartsSheet.h"
#include "exchange/PlanCsv.h"
#include "optimizer/PlanAssembly.h"

namespace mako68 {
namespace {

// Two kinds on a 1000 x 1000 sheet (kerf 0): page "a" holds 3 + 1 pieces, page "b" 1 + 0;
// produced 7 and 2 against a demand of 6 and 2.
PlanModel KnownPlan() {
    PlanModel m;
    m.SheetLenK = m.SheetWidK = 1000;
    m.SheetArea = 1000 * 1000;
    m.PartKinds = 2;
    // Index 0 of each part array is unused; kinds are numbered from 1.
    const int len[] = {0, 500, 400};
    const int wid[] = {0, 300, 250};
    const int qty[] = {0, 6, 2};
    const char* names[] = {"", "侧板", "背板, 薄"};
    for (int j = 1; j <= 2; ++j) {
        m.PartLen[j] = m.PartLenK[j] = len[j];
        m.PartWid[j] = m.PartWidK[j] = wid[j];
        m.PartQty[j] = qty[j];
        m.PartArea[j] = len[j] * wid[j];
        m.PartName[j] = names[j];
    }
    // A nonzero PartFixed is exported as grain 1, as the round trip below checks.
    m.PartFixed[2] = -1;
    m.PageCount = 2;
    m.PageCode = {"", "a", "b"};
    m.PageSheets = {0, 1, 2};
    // Page index 2 uses 2 sheets, each holding 3 × 500×300 + 1 × 400×250 = 550000 of 1000000,
    // which is 55.0%; page 1 holds one 500×300 piece, 15.0%; the totals are 2 × 3 + 1 = 7 and 2 ×
    // 1 = 2.
    m.PagePieces = {KindArray{}, KindArray{0, 1, 0}, KindArray{0, 3, 1}};
    m.PageWaste = {0, 0, 0};
    return m;
}

TEST(PlanCsv, HoldsExactlyTheFiguresOfThePlanList) {
    PlanModel m = KnownPlan();
    const PlanList list = AssemblePlan(m);
    const std::vector<DelimitedRecord> rows = ParseDelimited(PlanListCsv(m, list), ',');
    // One heading row and one closing utilisation row surround the list's rows.
    ASSERT_EQ(rows.size(), list.rows.size() + 2);
    EXPECT_EQ(rows.front().fields,
              (std::vector<std::string>{"序号", "用料", "利用率", "1 P", "2 P"}));
    // Page order, sheets, utilisation and pieces as the list shows them, blanks trimmed.
    const std::vector<std::vector<std::string>> want{{"1", "2", "55.0%", "3", "1"},
                                                     {"2", "1", "15.0%", "1", ""},
                                                     {"合计", "3", "", "7", "2"},
                                                     {"需求", "", "", "6", "2"},
                                                     {"差额", "", "", "1", ""}};
    for (std::size_t r = 0; r < want.size(); ++r) EXPECT_EQ(rows[r + 1].fields, want[r]) << r;
    EXPECT_EQ(rows.back().fields, (std::vector<std::string>{"材料利用率：", list.overallText}));
    EXPECT_EQ(list.overallText, "55.00%");
}

TEST(PlanCsv, PartsListOpensAgainThroughTheImport) {
    const PlanModel m = KnownPlan();
    // A UTF-8 byte order mark is prepended before the text goes through the import, and the name
    // containing a comma must survive quoting.
    const std::string csv = std::string(kUtf8Bom) + PartsListCsv(m);
    std::string error;
    const std::optional<PartsSheet> sheet = OpenPartsSheet(csv, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_TRUE(sheet->hasHeading);
    const SheetParts parts = ReadSheetParts(sheet->records, sheet->columns, true);
    EXPECT_TRUE(parts.problems.empty());
    ASSERT_EQ(parts.parts.size(), 2u);
    for (int j = 1; j <= 2; ++j) {
        const SheetPart& p = parts.parts[j - 1];
        EXPECT_EQ(p.length, m.PartLen[j]);
        EXPECT_EQ(p.width, m.PartWid[j]);
        EXPECT_EQ(p.quantity, m.PartQty[j]);
        EXPECT_EQ(p.grain, m.PartFixed[j] != 0 ? 1 : 0);
        EXPECT_EQ(p.name, m.PartName[j]);
    }
}

}  // namespace
}  // namespace mako68
