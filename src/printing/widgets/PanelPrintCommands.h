#pragma once
// The print commands of the diagram page: each asks its question, then sends its document to
// the printer (or wherever the runner sends it). Preview and PDF ask nothing: they print no
// paper.

#include <QString>
#include <functional>
#include <vector>

#include "printing/PrintSet.h"
#include "printing/widgets/PrintOutput.h"

class QWidget;

namespace mako68 {

class Prompts;

// Where the commands read the current plan, task and settings, and what they show meanwhile.
struct PrintSources {
    std::function<PrintInputs()> inputs;  // read when a command runs
    std::function<int()> currentPage;     // the page shown on the diagram page
    std::function<void()> showPrinting;   // ImgZZDY over the diagram
    std::function<void(const QString&)> status;
};

// Sends one job: its name and the document drawing it. False when it failed or was cancelled.
using PrintJobRunner = std::function<bool(PrintDestination, const QString& job,
                                          const std::function<void(PrintSurface&)>& document)>;

class PanelPrintCommands {
public:
    // Without a runner, jobs go through PrintDocument with `parent` and `prompts`.
    PanelPrintCommands(QWidget* parent, Prompts& prompts, PrintSources sources,
                       PrintJobRunner runner = {});

    void PrintFullSet();      // ComPALLG
    void PrintCurrentPage();  // ComP1Page
    void PrintPlanList();     // ComPFAQD
    void PrintPartsList();    // ComPLJQD
    void PrintCover();        // ComPrintFM

    // The documents (the current page for PlanPages with `currentPageOnly`) without questions.
    void Preview(const std::vector<PrintedDocument>& documents, bool currentPageOnly = false);
    void SavePdf(const std::vector<PrintedDocument>& documents, bool currentPageOnly = false);

private:
    bool Confirm(const QString& question, const QString& action);
    bool Run(PrintDestination destination, const QString& job,
             const std::vector<PrintedDocument>& documents, bool currentPageOnly);
    void Output(PrintDestination destination, const std::vector<PrintedDocument>& documents,
                bool currentPageOnly);
    void Announce(bool withStatus);

    QWidget* parent_;
    Prompts& prompts_;
    PrintSources sources_;
    PrintJobRunner runner_;
};

// The question a document asks before it prints, and the job name it prints under.
QString PrintQuestion(PrintedDocument document);
QString PrintJobName(PrintedDocument document);

}  // namespace mako68
