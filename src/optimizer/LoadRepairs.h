#pragma once
// What reading a task changed or left out, listed for the user: the sheet sizes replaced, part
// sizes and quantities brought into range, rows that could not be read and rows beyond the 64th
// kind. The calculate command shows the list, the command line prints it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimizer/TaskLoading.h"

namespace mako68 {

enum class RepairField { SheetLength, SheetWidth, Length, Width, Quantity, Fixed };

enum class RepairAction {
    Changed,  // the field now holds newValue, also in the table
    Skipped,  // the row could not be read (an empty field, or one beyond its range)
    LeftOut,  // the row came after the 64th kind
};

struct LoadRepair {
    RepairAction action = RepairAction::Changed;
    int row = -1;                             // index into Task::parts; -1 for the sheet
    RepairField field = RepairField::Length;  // Skipped: the first field that could not be read
    std::optional<double> oldValue;           // as read; nullopt for an empty field
    std::int32_t newValue = 0;                // Changed only
    std::string name;                         // 名称 of the row
    int serial = 0;  // the row's 序号 (its kind) after the sort; 0 until numbered or not read
};

// Where a repair's row is said to be: as it was given (the command line's task), or, after the
// table was sorted and renumbered, by its new 序号 (rows not read by their former place).
enum class RepairRows { AsGiven, Renumbered };

// Every repair of `loaded` against the task it was read from, sheet first, then rows in table
// order.
std::vector<LoadRepair> ListLoadRepairs(const Task& task, const LoadedTask& loaded);

// Gives each repair of a read row the 序号 the sort gave that row (`sorted` as SortTaskParts
// left it).
void NumberLoadRepairs(std::vector<LoadRepair>& repairs, const LoadedTask& sorted);

// One line for a repair, as the user reads it: "第 3 行（侧板）长度 3000 → 2440" as given, or
// "序号 1（侧板）长度 3000 → 2440" and "原第 3 行（层板）未参与计算：长度为空" renumbered.
std::string DescribeLoadRepair(const LoadRepair& repair, RepairRows rows = RepairRows::AsGiven);

// The notice shown after a task was read, sorted and renumbered with repairs: a heading, at most
// `maxLines` repair lines (the rest counted), and where the rows left out went. Empty when
// nothing was repaired.
std::string LoadRepairNotice(const std::vector<LoadRepair>& repairs, std::size_t maxLines = 20);

// Field names for scripts: "sheet_length", "sheet_width", "length", "width", "quantity", "fixed".
const char* RepairFieldKey(RepairField field);

}  // namespace mako68
