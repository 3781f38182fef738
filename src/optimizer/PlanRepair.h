#pragma once
// The driver's edits of the page list after the pattern LP: pages from the rounded solution,
// removal of empty blocks and weak pages, extra sheets where demand allows, merging of pages
// with equal pieces.

#include "optimizer/PatternLp.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// Adds a page for every basis row of the solved tableau with at least one whole sheet. The sheet
// count is lowered so that the pages taken so far never produce a kind beyond PartQty: a
// numerically blown-up tableau must not turn into thousands of surplus sheets.
void PagesFromSolution(PlanModel& model, const LpTableau& tableau);

// Removes blocks of no pieces (columns or rows 0) from every page code and deletes pages left
// without blocks.
void RemoveEmptyBlocks(PlanModel& model);

// Deletes every page whose waste is more than half a sheet.
void DropWeakPages(PlanModel& model);

// Gives each page one more sheet, in page order, while the remaining demand covers its pieces.
void AddSheets(PlanModel& model);

// Adds the sheets of later pages with equal pieces to the first one and deletes the emptied
// pages; then removes empty blocks again.
void MergePages(PlanModel& model);

}  // namespace mako68
