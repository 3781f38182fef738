#pragma once
// "导出方案": the plan list and the parts list of the current plan as two CSV files, UTF-8 with
// a byte order mark so that spreadsheet programs open them with the Chinese intact.

#include <QString>

#include "optimizer/PlanModel.h"
#include "platform/Status.h"

namespace mako68 {

// The parts list's file beside the plan list's: "书柜_方案.csv" -> "书柜_零件.csv", any other
// name gets "_零件" added ("a.csv" -> "a_零件.csv").
QString PartsCsvPath(const QString& planPath);

// Writes both files, each whole or not at all (an existing file stays as it was on failure).
// The plan must be assembled. Returns the parts list's path.
Result<QString> ExportPlanFiles(const PlanModel& model, const QString& planPath);

}  // namespace mako68
