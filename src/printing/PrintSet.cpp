/*
 * Maps names to the four printed documents and prints a list of them in sequence on one surface,
 * stopping at the surface's first failure. Each plan page is followed by its cut-sequence page
 * when the context asks for one.
 */
#include "printing/PrintSet.h"

#include <QStringList>

#include "printing/PrintCover.h"
#include "printing/PrintCutSequence.h"
#include "printing/PrintPartsList.h"
#include "printing/PrintPlanList.h"
#include "printing/PrintPlanPage.h"

namespace mako68 {

std::vector<PrintedDocument> FullPrintSet() {
    return {PrintedDocument::Cover, PrintedDocument::PlanList, PrintedDocument::PartsList,
            PrintedDocument::PlanPages};
}

std::optional<std::vector<PrintedDocument>> ParsePrintSet(const QString& names) {
    std::vector<PrintedDocument> documents;
    // Each comma-separated name is trimmed and matched case-sensitively, and duplicates are kept,
    // so they print twice. An empty string splits into one empty name, which matches nothing, so
    // "" or a trailing comma yields nullopt.
    for (const QString& name : names.split(QLatin1Char(','))) {
        const QString n = name.trimmed();
        if (n == QLatin1String("cover")) {
            documents.push_back(PrintedDocument::Cover);
        } else if (n == QLatin1String("plan")) {
            documents.push_back(PrintedDocument::PlanList);
        } else if (n == QLatin1String("parts")) {
            documents.push_back(PrintedDocument::PartsList);
        } else if (n == QLatin1String("pages")) {
            documents.push_back(PrintedDocument::PlanPages);
        } else {
            return std::nullopt;
        }
    }
    return documents;
}

void PrintPlanPageWithCuts(PrintSurface& surface, const PrintInputs& inputs, int p) {
    PrintPlanPage(surface, *inputs.plan, p, inputs.context);
    const PrintContext& context = inputs.context;
    // If the card failed, the decomposition and the cut page are both skipped; they are also
    // skipped whenever cutSequences is off.
    if (!context.cutSequences || surface.Failed()) return;
    PrintCutSequencePage(surface, *inputs.plan, p,
                         DecomposePage(*inputs.plan, p, context.usableOffcut), context);
}

void PrintDocuments(PrintSurface& surface, const std::vector<PrintedDocument>& documents,
                    const PrintInputs& inputs) {
    const PlanModel& plan = *inputs.plan;
    for (const PrintedDocument document : documents) {
        // Failure is checked before each document and again between plan pages, so nothing more is
        // drawn after one. `plan` is dereferenced without a check, so it must be set.
        if (surface.Failed()) return;
        switch (document) {
            case PrintedDocument::Cover:
                PrintCover(surface, plan, inputs.context);
                break;
            case PrintedDocument::PlanList:
                PrintPlanList(surface, plan, inputs.context);
                break;
            case PrintedDocument::PartsList:
                PrintPartsList(surface, inputs.parts, inputs.context);
                break;
            case PrintedDocument::PlanPages:
                for (int p = 1; p <= plan.PageCount && !surface.Failed(); ++p) {
                    PrintPlanPageWithCuts(surface, inputs, p);
                }
                break;
        }
    }
}

}  // namespace mako68
