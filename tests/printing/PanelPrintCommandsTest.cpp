/*
 * Exercises PanelPrintCommands through a Bench that supplies scripted prompt answers and one
 * RecordingSurface. Every print job the commands start goes through the callback given at
 * construction. That callback records the job name and runs the document straight onto the
 * surface. Printed can therefore read back the page titles of all jobs in order. The tests check
 * which confirmations are asked and what each answer prints, as well as the side effects: the
 * printing-shown counter and the status texts.
 */
#include <gtest/gtest.h>

#include "PrintFixtures.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "printing/widgets/PanelPrintCommands.h"

namespace mako68 {
namespace {

// The commands over a three-page plan of 40 parts, every job printed on one recording surface.
struct Bench {
    // ManyKindsPlan(4, 3) is used as a three-page plan, which is the total that Card prints.
    PlanModel plan = test::ManyKindsPlan(4, 3);
    ScriptedPrompts prompts;
    RecordingSurface surface;
    QStringList jobs;
    int printingShown = 0;
    QStringList status;
    bool cuts = false;  // the option "打印附锯切顺序"
    // This member is declared last, so prompts, surface and every member that Sources captures are
    // built before the commands take them. The print callback always reports success.
    PanelPrintCommands commands{nullptr, prompts, Sources(),
                                [this](PrintDestination, const QString& job,
                                       const std::function<void(PrintSurface&)>& document) {
                                    jobs << job;
                                    document(surface);
                                    return true;
                                }};

    PrintSources Sources() {
        PrintSources s;
        // The inputs are built afresh on each call, so setting cuts after the Bench is constructed
        // still reaches the next print.
        s.inputs = [this] {
            PrintInputs inputs{&plan, test::PartsOf(40), test::TestContext()};
            inputs.context.cutSequences = cuts;
            return inputs;
        };
        // The current page is fixed at 2, which is why the current-page and current-page PDF
        // prints show Card(2).
        s.currentPage = [] { return 2; };
        s.showPrinting = [this] { ++printingShown; };
        s.status = [this](const QString& text) { status << text; };
        return s;
    }

    // The titles of the printed pages, in order (a card shows its page number instead).
    QStringList Printed() const {
        QStringList titles;
        // Only ended pages are scanned. Fixed titles match whole strings and cards match by their
        // prefix, so a cut-sequence page yields its own title and then the card text it repeats.
        for (int page = 0; page < surface.EndedPages(); ++page) {
            for (const auto& op : surface.TextsOnPage(page)) {
                if (op.text == QStringLiteral("板材下料方案工艺清单及图纸") ||
                    op.text == QStringLiteral("下料方案工艺清单") ||
                    op.text == QStringLiteral("材料及零件清单") ||
                    op.text == QStringLiteral("锯切顺序") ||
                    op.text.startsWith(QStringLiteral("第 "))) {
                    titles << op.text;
                }
            }
        }
        return titles;
    }
};

const QString kCover = QStringLiteral("板材下料方案工艺清单及图纸");
const QString kPlanList = QStringLiteral("下料方案工艺清单");
const QString kPartsList = QStringLiteral("材料及零件清单");
// This gives the text a cutting card for page p of the three-page plan prints.
QString Card(int p) {
    return QStringLiteral("第 %1 页 (共 3 页)").arg(p);
}

// Each single-document command must ask exactly one OK/Cancel question with a fixed title, and
// Cancel must print nothing. The parts list of 40 parts prints on two pages, so its title appears
// twice.
TEST(PanelPrintCommands, EachDocumentAsksFirstAndCancelPrintsNothing) {
    using Command = void (PanelPrintCommands::*)();
    struct Case {
        Command command;
        QString question;
        QStringList printed;
    };
    const QString ready = QStringLiteral("\n准备好打印机，开始打印? ");
    const Case cases[] = {
        {&PanelPrintCommands::PrintCover, QStringLiteral("    是否打印封面? ") + ready, {kCover}},
        {&PanelPrintCommands::PrintPlanList,
         QStringLiteral("  是否打印方案清单? ") + ready,
         {kPlanList}},
        {&PanelPrintCommands::PrintPartsList,
         QStringLiteral("  是否打印零件清单? ") + ready,
         {kPartsList, kPartsList}},
    };
    // The commands are called through member pointers, so the three documents share one loop. A
    // fresh Bench for each answer keeps the prompts and the surface apart.
    for (const Case& c : cases) {
        for (const PromptAnswer answer : {PromptAnswer::Cancel, PromptAnswer::Ok}) {
            Bench bench;
            bench.prompts.AnswerMessage(answer);
            (bench.commands.*c.command)();
            ASSERT_EQ(bench.prompts.asked().size(), 1u);
            EXPECT_EQ(bench.prompts.asked()[0].title, QStringLiteral("操作提示"));
            EXPECT_EQ(bench.prompts.asked()[0].text, c.question);
            EXPECT_EQ(bench.prompts.asked()[0].buttons, PromptButtons::OkCancel);
            EXPECT_EQ(bench.Printed(), answer == PromptAnswer::Ok ? c.printed : QStringList{});
        }
    }
}

// The four answers are consumed in order: cover, plan list, parts list, then the cutting cards.
// The second and third cases show each answer controls only its own document, and the fourth
// question uses the continuous-printing wording. The printing indicator is shown once even when
// every answer is Cancel, and no status text is set.
TEST(PanelPrintCommands, FullSetAsksFourTimesAndPrintsWhatWasConfirmed) {
    using A = PromptAnswer;
    struct Case {
        std::vector<A> answers;
        QStringList printed;
    };
    const Case cases[] = {
        {{A::Ok, A::Ok, A::Ok, A::Ok},
         {kCover, kPlanList, kPartsList, kPartsList, Card(1), Card(2), Card(3)}},
        {{A::Ok, A::Ok, A::Ok, A::Cancel}, {kCover, kPlanList, kPartsList, kPartsList}},
        {{A::Cancel, A::Ok, A::Cancel, A::Ok}, {kPlanList, Card(1), Card(2), Card(3)}},
        {{A::Cancel, A::Cancel, A::Cancel, A::Cancel}, {}},
    };
    for (const Case& c : cases) {
        Bench bench;
        for (const A answer : c.answers) bench.prompts.AnswerMessage(answer);
        bench.commands.PrintFullSet();
        ASSERT_EQ(bench.prompts.asked().size(), 4u);
        EXPECT_EQ(bench.prompts.asked()[3].text,
                  QStringLiteral("  是否打印全套图纸? \n准备好打印机，开始连续打印? "));
        EXPECT_EQ(bench.Printed(), c.printed);
        EXPECT_EQ(bench.printingShown, 1);
        EXPECT_TRUE(bench.status.isEmpty());
    }
}

// Printing the current page asks nothing, prints page 2 as given by currentPage, and both shows
// the printing indicator and sets one status text.
TEST(PanelPrintCommands, CurrentPagePrintsWithoutAQuestionAndTellsItIsPrinting) {
    Bench bench;
    bench.commands.PrintCurrentPage();
    EXPECT_TRUE(bench.prompts.asked().empty());
    EXPECT_EQ(bench.Printed(), QStringList{Card(2)});
    EXPECT_EQ(bench.printingShown, 1);
    EXPECT_EQ(bench.status, QStringList{QStringLiteral("正在打印 ......")});

    // The cover shows neither the picture nor the status text.
    Bench cover;
    // The cover is confirmed yet leaves the counter at 0 and the status empty.
    cover.prompts.AnswerMessage(PromptAnswer::Ok);
    cover.commands.PrintCover();
    EXPECT_EQ(cover.printingShown, 0);
    EXPECT_TRUE(cover.status.isEmpty());
}

TEST(PanelPrintCommands, PreviewAndPdfAskNothing) {
    // The preview prints the full set and the PDF job prints only Card(2), the current page.
    // Neither asks a question, and they make two jobs.
    Bench bench;
    bench.commands.Preview(FullPrintSet());
    bench.commands.SavePdf({PrintedDocument::PlanPages}, true);
    EXPECT_TRUE(bench.prompts.asked().empty());
    EXPECT_EQ(bench.Printed(), (QStringList{kCover, kPlanList, kPartsList, kPartsList, Card(1),
                                            Card(2), Card(3), Card(2)}));
    EXPECT_EQ(bench.jobs.size(), 2);
}

// With cuts chosen, every card is followed by its cut-sequence page, which Printed reads as the
// sequence title followed by the card text again.
TEST(PanelPrintCommands, CutSequencePageFollowsEachCardWhenChosen) {
    const QString cuts = QStringLiteral("锯切顺序");
    Bench page;
    page.cuts = true;
    page.commands.PrintCurrentPage();
    EXPECT_EQ(page.Printed(), (QStringList{Card(2), cuts, Card(2)}));

    Bench set;
    set.cuts = true;
    for (int i = 0; i < 4; ++i) set.prompts.AnswerMessage(PromptAnswer::Ok);
    set.commands.PrintFullSet();
    EXPECT_EQ(set.Printed(),
              (QStringList{kCover, kPlanList, kPartsList, kPartsList, Card(1), cuts, Card(1),
                           Card(2), cuts, Card(2), Card(3), cuts, Card(3)}));
}

}  // namespace
}  // namespace mako68
