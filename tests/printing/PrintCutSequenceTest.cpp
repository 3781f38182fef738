/*
 * Tests the cut-sequence pages that follow cutting cards. DecomposePage turns one plan page into a
 * CutSequence of numbered cuts and marks whether straight cuts alone can divide it.
 * PrintCutSequencePage then draws that sequence on a surface. TwoPagePlan builds a PlanModel by
 * hand with one such page and one pinwheel page, and Inputs wraps it with default print settings.
 * The tests read the RecordingSurface's operations to check page order, cut lines, list rows, the
 * non-guillotine notice and continuation pages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "optimizer/BlockCode.h"
#include "printing/PrintCutSequence.h"
#include "printing/PrintSet.h"
#include "printing/RecordingSurface.h"

namespace mako68 {
namespace {

// 2440 x 1220, kerf 4; kind 1 (600 x 400) and kind 2 (300 x 200).
// Page 1:  two columns of kind 1, then a stack of kind 2 beside them (guillotine).
// Page 2:  a pinwheel of kind 1 and kind 2 blocks no straight cut divides.
PlanModel TwoPagePlan() {
    // The per-kind and per-page arrays are indexed from 1, with slot 0 left empty. The kerf of 4
    // is added to the sheet and part sizes, so 2440 becomes 2444 and 600 becomes 604.
    PlanModel m;
    m.Kerf = 4;
    m.SheetLenK = 2444;
    m.SheetWidK = 1224;
    m.SheetArea = m.SheetLenK * m.SheetWidK;
    m.PartKinds = 2;
    const int len[] = {0, 600, 300};
    const int wid[] = {0, 400, 200};
    for (int j = 1; j <= 2; ++j) {
        m.PartLen[j] = len[j];
        m.PartWid[j] = wid[j];
        m.PartLenK[j] = len[j] + 4;
        m.PartWidK[j] = wid[j] + 4;
        m.PartArea[j] = m.PartLenK[j] * m.PartWidK[j];
    }
    std::string page1;
    // The block counts match PagePieces: 2 x 3 = 6 of kind 1 and 1 x 4 = 4 of kind 2. The second
    // block starts at 1208 = 2 x 604, right after the two kerfed columns.
    AppendBlockCode(page1, {1, 'X', 2, 3, 0, 0});
    AppendBlockCode(page1, {2, 'X', 1, 4, 1208, 0});
    // Pinwheel in the corner: 1X at (0,0), 1Y at (604,0), 1X at (204,604), 1Y at (0,404),
    // with kind 2 in the middle hole.
    std::string page2;
    AppendBlockCode(page2, {1, 'X', 1, 1, 0, 0});
    AppendBlockCode(page2, {1, 'Y', 1, 1, 604, 0});
    AppendBlockCode(page2, {1, 'X', 1, 1, 404, 604});
    AppendBlockCode(page2, {1, 'Y', 1, 1, 0, 404});
    AppendBlockCode(page2, {2, 'X', 1, 1, 404, 404});
    m.PageCount = 2;
    m.PageCode = {"", page1, page2};
    m.PageSheets = {0, 3, 1};
    m.PagePieces = {KindArray{}, KindArray{0, 6, 4}, KindArray{0, 4, 1}};
    m.PageWaste = {0, 0, 0};
    m.PageUtilText = {"", "50.0%", "40.0%"};
    return m;
}

// This is compared with each recorded line's colour to count the drawn cuts.
constexpr unsigned kRed = 0x0000D0;  // the cut lines

PrintInputs Inputs(const PlanModel& m, bool cutSequences) {
    PrintInputs inputs;
    inputs.plan = &m;
    inputs.context.settings = DefaultPrintSettings();
    inputs.context.orgName = QStringLiteral("木工坊");
    inputs.context.cutSequences = cutSequences;
    return inputs;
}

// With cuts, the four pages alternate card and sequence, so sequence pages sit at indices 1 and 3.
// Without cuts, only the two cards are printed.
TEST(PrintCutSequence, FollowsEachCuttingCardOnlyWhenAskedFor) {
    const PlanModel m = TwoPagePlan();
    for (const bool withCuts : {false, true}) {
        RecordingSurface surface;
        PrintDocuments(surface, {PrintedDocument::PlanPages}, Inputs(m, withCuts));
        ASSERT_EQ(surface.EndedPages(), withCuts ? 4 : 2);
        for (int page = 0; page < surface.EndedPages(); ++page) {
            const auto texts = surface.TextsOnPage(page);
            const bool isSequence = std::any_of(texts.begin(), texts.end(), [](const auto& op) {
                return op.text == kCutSequenceTitle;
            });
            EXPECT_EQ(isSequence, withCuts && page % 2 == 1) << page;
        }
    }
}

TEST(PrintCutSequence, DrawsAndListsEveryCutInOrder) {
    const PlanModel m = TwoPagePlan();
    // Page 1 decomposes into straight cuts, and exactly one red line is drawn for each cut in the
    // sequence.
    const CutSequence sequence = DecomposePage(m, 1);
    ASSERT_TRUE(sequence.guillotine);
    RecordingSurface surface;
    PrintCutSequencePage(surface, m, 1, sequence, Inputs(m, true).context);
    ASSERT_EQ(surface.EndedPages(), 1);
    const auto ops = surface.Ops();
    const auto redLines = std::count_if(ops.begin(), ops.end(), [](const auto& op) {
        return op.kind == RecordingSurface::Op::Kind::Line && op.colour == kRed;
    });
    EXPECT_EQ(redLines, static_cast<long>(sequence.cuts.size()));
    // The list's first column, under its heading "序", counts the cuts downwards; each row
    // names its cut's direction and position.
    const RecordingSurface::Op* heading = surface.FindText(QStringLiteral("序"));
    ASSERT_NE(heading, nullptr);
    std::vector<const RecordingSurface::Op*> numbers;
    const auto texts = surface.TextsOnPage(0);
    for (const auto& op : texts) {
        if (op.x1 == heading->x1 && op.y1 > heading->y1) numbers.push_back(&op);
    }
    ASSERT_EQ(numbers.size(), sequence.cuts.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Cut& cut = sequence.cuts[i];
        EXPECT_EQ(numbers[i]->text, QString::number(cut.number));
        if (i > 0) {
            EXPECT_GT(numbers[i]->y1, numbers[i - 1]->y1);
        }
        const QString direction = QString::fromStdString(cut.alongY ? "横切 x=" : "纵切 y=") +
                                  QString::number(cut.position);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& op) {
            return op.text == direction && op.y1 == numbers[i]->y1;
        })) << direction.toStdString();
    }
    // The page also labels the parts of kind 1 with their size.
    EXPECT_NE(surface.FindText(QStringLiteral("1号 600×400")), nullptr);
}

TEST(PrintCutSequence, PageNoStraightCutDividesPrintsTheReason) {
    const PlanModel m = TwoPagePlan();
    const CutSequence sequence = DecomposePage(m, 2);
    // Page 2 cannot be divided by straight cuts. Its page must still print, as one page, carrying
    // a text that begins with the reason.
    ASSERT_FALSE(sequence.guillotine);
    RecordingSurface surface;
    PrintCutSequencePage(surface, m, 2, sequence, Inputs(m, true).context);
    const auto texts = surface.TextsOnPage(0);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& op) {
        return op.text.startsWith(QStringLiteral("此页不能用直通锯切完成"));
    }));
    EXPECT_EQ(surface.EndedPages(), 1);
}

TEST(PrintCutSequence, ALongListGoesOnOverFurtherPagesEachCutOnce) {
    // One block of 24 x 20 small parts: hundreds of cuts.
    PlanModel m = TwoPagePlan();
    // Both kerfed sizes become 50, so the block of 24 x 20 parts covers 1200 x 1000 of the sheet
    // and needs hundreds of cuts.
    m.PartLenK[2] = m.PartWidK[2] = 50;
    std::string many;
    AppendBlockCode(many, {2, 'X', 24, 20, 0, 0});
    m.PageCode[2] = many;
    const CutSequence sequence = DecomposePage(m, 2);
    ASSERT_TRUE(sequence.guillotine);
    ASSERT_GT(sequence.cuts.size(), 400u);
    RecordingSurface surface;
    PrintCutSequencePage(surface, m, 2, sequence, Inputs(m, true).context);
    ASSERT_GT(surface.EndedPages(), 1);
    // The continuation pages repeat the title with the suffix shown here.
    EXPECT_NE(surface.FindText(kCutSequenceTitle + QStringLiteral(" (续)")), nullptr);
    // The list's number columns stand under the headings "序"; every cut is listed once, in
    // order, across the pages.
    std::set<std::pair<int, double>> numberColumns;
    for (const auto& op : surface.Ops()) {
        if (op.text == QStringLiteral("序")) numberColumns.insert({op.page, op.x1});
    }
    QStringList listed;
    // The texts in those columns, in the order they were drawn, must equal the cut numbers in
    // sequence order. This shows no cut is dropped or repeated across pages.
    for (const auto& op : surface.Ops()) {
        if (op.kind == RecordingSurface::Op::Kind::Text && op.text != QStringLiteral("序") &&
            numberColumns.count({op.page, op.x1})) {
            listed << op.text;
        }
    }
    QStringList want;
    for (const Cut& cut : sequence.cuts) want << QString::number(cut.number);
    EXPECT_EQ(listed, want);
}

}  // namespace
}  // namespace mako68
