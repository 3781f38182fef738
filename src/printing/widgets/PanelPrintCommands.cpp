/*
 * Turns the panel's print commands into confirmation prompts and print jobs. The commands ask
 * their questions through Prompts. Run then gathers the inputs from the sources, checks them and
 * hands a drawing callback to the runner. The runner can be replaced; by default it sends the job
 * through PrintDocument to the given destination. A job prints either one plan page or the listed
 * documents in order through PrintDocuments.
 */
#include "printing/widgets/PanelPrintCommands.h"

#include "platform/widgets/Prompts.h"
#include "printing/PrintPlanPage.h"

namespace mako68 {
namespace {

const QString kReady = QStringLiteral("准备好打印机，开始打印? ");
const QString kReadyForAll = QStringLiteral("准备好打印机，开始连续打印? ");
const QString kAllQuestion = QStringLiteral("  是否打印全套图纸? ");
const QString kPrintingStatus = QStringLiteral("正在打印 ......");

}  // namespace

QString PrintQuestion(PrintedDocument document) {
    switch (document) {
        case PrintedDocument::Cover:
            return QStringLiteral("    是否打印封面? ");
        case PrintedDocument::PlanList:
            return QStringLiteral("  是否打印方案清单? ");
        case PrintedDocument::PartsList:
            return QStringLiteral("  是否打印零件清单? ");
        case PrintedDocument::PlanPages:
            return kAllQuestion;
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

QString PrintJobName(PrintedDocument document) {
    switch (document) {
        case PrintedDocument::Cover:
            return QStringLiteral("方案封面");
        case PrintedDocument::PlanList:
            return QStringLiteral("方案清单");
        case PrintedDocument::PartsList:
            return QStringLiteral("零件清单");
        case PrintedDocument::PlanPages:
            return QStringLiteral("下料方案图");
    }
    return {};
}

PanelPrintCommands::PanelPrintCommands(QWidget* parent, Prompts& prompts, PrintSources sources,
                                       PrintJobRunner runner)
    : parent_(parent), prompts_(prompts), sources_(std::move(sources)), runner_(std::move(runner)) {
    // The default runner reaches parent_ and prompts_ through this, so it stays bound to this
    // object.
    if (!runner_) {
        runner_ = [this](PrintDestination destination, const QString& job,
                         const std::function<void(PrintSurface&)>& document) {
            return PrintDocument(parent_, prompts_, destination, job, document);
        };
    }
}

bool PanelPrintCommands::Confirm(const QString& question, const QString& action) {
    // Only Ok counts as yes; Cancel or closing the prompt declines.
    return prompts_.Message(parent_, PromptTitle(), question + QLatin1Char('\n') + action,
                            PromptButtons::OkCancel, PromptIcon::Question) == PromptAnswer::Ok;
}

void PanelPrintCommands::Announce(bool withStatus) {
    if (sources_.showPrinting) sources_.showPrinting();
    if (withStatus && sources_.status) sources_.status(kPrintingStatus);
}

bool PanelPrintCommands::Run(PrintDestination destination, const QString& job,
                             const std::vector<PrintedDocument>& documents, bool currentPageOnly) {
    // Each early return starts no job and gives false. The cases are: no documents, no inputs
    // source, no plan, or, for the current page, no page source (page 0) or a page outside
    // 1..PageCount.
    if (documents.empty() || !sources_.inputs) return false;
    PrintInputs inputs = sources_.inputs();
    if (inputs.plan == nullptr) return false;
    const int page = currentPageOnly && sources_.currentPage ? sources_.currentPage() : 0;
    if (currentPageOnly && (page < 1 || page > inputs.plan->PageCount)) return false;
    // The runner's result becomes the command's result. The callback draws either the single page
    // with its cuts or every listed document.
    return runner_(destination, job, [&](PrintSurface& surface) {
        if (currentPageOnly) {
            PrintPlanPageWithCuts(surface, inputs, page);
        } else {
            PrintDocuments(surface, documents, inputs);
        }
    });
}

void PanelPrintCommands::PrintFullSet() {
    // Passes no status text, unlike the single-document commands.
    Announce(false);
    // Every question first: the confirmed documents then go out as one job, in the set's order.
    std::vector<PrintedDocument> confirmed;
    for (const PrintedDocument document :
         {PrintedDocument::Cover, PrintedDocument::PlanList, PrintedDocument::PartsList}) {
        if (Confirm(PrintQuestion(document), kReady)) confirmed.push_back(document);
    }
    if (Confirm(kAllQuestion, kReadyForAll)) confirmed.push_back(PrintedDocument::PlanPages);
    // If every question is declined, the empty list makes Run return without starting a job.
    Run(PrintDestination::Printer, QStringLiteral("下料方案全套图纸"), confirmed, false);
}

void PanelPrintCommands::PrintCurrentPage() {
    Announce(true);
    // The list only has to be non-empty; with currentPageOnly, Run prints the current page
    // whatever the list holds.
    Run(PrintDestination::Printer, PrintJobName(PrintedDocument::PlanPages),
        {PrintedDocument::PlanPages}, true);
}

void PanelPrintCommands::PrintPlanList() {
    Announce(true);
    if (!Confirm(PrintQuestion(PrintedDocument::PlanList), kReady)) return;
    Run(PrintDestination::Printer, PrintJobName(PrintedDocument::PlanList),
        {PrintedDocument::PlanList}, false);
}

void PanelPrintCommands::PrintPartsList() {
    Announce(true);
    if (!Confirm(PrintQuestion(PrintedDocument::PartsList), kReady)) return;
    Run(PrintDestination::Printer, PrintJobName(PrintedDocument::PartsList),
        {PrintedDocument::PartsList}, false);
}

void PanelPrintCommands::PrintCover() {
    // Asks without announcing printing first.
    if (!Confirm(PrintQuestion(PrintedDocument::Cover), kReady)) return;
    Run(PrintDestination::Printer, PrintJobName(PrintedDocument::Cover), {PrintedDocument::Cover},
        false);
}

void PanelPrintCommands::Output(PrintDestination destination,
                                const std::vector<PrintedDocument>& documents,
                                bool currentPageOnly) {
    // A single document takes its own job name. Two or more, or none, use the full-set name, and
    // an empty list then prints nothing.
    const QString job = documents.size() == 1 ? PrintJobName(documents.front())
                                              : QStringLiteral("下料方案全套图纸");
    Run(destination, job, documents, currentPageOnly);
}

void PanelPrintCommands::Preview(const std::vector<PrintedDocument>& documents,
                                 bool currentPageOnly) {
    Output(PrintDestination::Preview, documents, currentPageOnly);
}

void PanelPrintCommands::SavePdf(const std::vector<PrintedDocument>& documents,
                                 bool currentPageOnly) {
    Output(PrintDestination::PdfFile, documents, currentPageOnly);
}

}  // namespace mako68
