#pragma once
// The plan list and the parts list as CSV for spreadsheet programs: the same texts the plan list
// shows, without their alignment blanks. Qt-free; thread-safe.

#include <string>

#include "optimizer/PlanAssembly.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// Heading "序号,用料,利用率,1 P,2 P,..."; one row per page (page, sheets, utilisation, pieces per
// kind), then the " 合计", " 需求" and " 差额" rows as the list has them, then "材料利用率：" with
// the overall figure. CRLF line ends, no byte order mark.
std::string PlanListCsv(const PlanModel& model, const PlanList& list);

// Heading "序号,长度,宽度,数量,定向,名称" and one row per part kind of the loaded task; the
// import reads it back.
std::string PartsListCsv(const PlanModel& model);

}  // namespace mako68
