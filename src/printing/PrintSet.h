#pragma once
// The printed documents of the panel planner by name, and a set of them printed in a row.

#include <QString>
#include <optional>
#include <vector>

#include "optimizer/PlanModel.h"
#include "optimizer/TaskLoading.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

enum class PrintedDocument { Cover, PlanList, PartsList, PlanPages };

// What the documents print from: the plan, the task's parts as read from its table, the rest.
struct PrintInputs {
    const PlanModel* plan = nullptr;  // must outlive the printing
    std::vector<PartKind> parts;
    PrintContext context;
};

// The full set in the order the printed set is stacked: cover, plan list, parts list, pages.
std::vector<PrintedDocument> FullPrintSet();

// Reads "cover,plan,parts,pages" (any of them, in any order); nullopt on an unknown name or an
// empty list.
std::optional<std::vector<PrintedDocument>> ParsePrintSet(const QString& names);

// The cutting card of page p, followed by its cut sequence when the context asks for it.
void PrintPlanPageWithCuts(PrintSurface& surface, const PrintInputs& inputs, int p);

// The documents one after the other on one surface; every plan page for PlanPages.
void PrintDocuments(PrintSurface& surface, const std::vector<PrintedDocument>& documents,
                    const PrintInputs& inputs);

}  // namespace mako68
