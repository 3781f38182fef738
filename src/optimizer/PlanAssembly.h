#pragma once
// Finishing a plan for display: page wastes from their pieces, pages ordered by waste, produced
// counts, utilisation texts and the rows of the plan list.

#include <string>
#include <vector>

#include "optimizer/PlanModel.h"

namespace mako68 {

// One row of the plan list grid; cells hold the exact texts to show.
struct PlanListRow {
    std::string label;   // column 0: page number, " 合计", " 需求", " 差额" or " "
    std::string sheets;  // column 1
    std::string util;    // column 2 ("0.0%"; empty on the summary rows)
    std::vector<std::string> pieces;  // columns 3..: pieces[j - 1] for kind j
};

struct PlanList {
    std::vector<PlanListRow> rows;  // grid rows 1..PageCount + 3
    // Overall utilisation: when shown, overallText ("0.00%") goes to the plan list and the
    // diagram page, and totalSheetsText to the diagram page. The last page is left out of it;
    // for a plan of one page it is the use of all its sheets. A plan without sheets shows " ".
    bool overallShown = false;
    std::string overallText = " ";
    std::string totalSheetsText;
    // Set by the improvement stage: what the status bar says about it (empty when it did not
    // run), and whether it was stopped, leaving the calculated plan in place.
    std::string improvementText;
    bool improvementStopped = false;
};

// Recomputes PageWaste, orders the pages by waste (ascending, first of equals kept), and sets
// PageUtilText, TotalSheets, OverallUtil and PartWork (pieces produced per kind).
PlanList AssemblePlan(PlanModel& model);

}  // namespace mako68
