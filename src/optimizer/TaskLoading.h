#pragma once
// Reading a cutting task into the optimizer: the repairs of the loaded values, the sort by part
// area and the preparation of the plan model's input. Pure functions over values; the storage
// layer fills a Task from the database and writes back what LoadedTask and SortTaskParts report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimizer/PlanModel.h"

namespace mako68 {

// The material row of a task (TabCL). Numbers are the leading numbers of the fields as the main
// window shows them (an empty field reads 0).
struct TaskSheetRow {
    std::string materialName;
    double length = 0;
    double width = 0;
    double thickness = 0;
    double kerf = 0;
};

// One row of a task's parts table, in table order. An empty numeric field is std::nullopt.
struct TaskPartRow {
    std::optional<double> length;    // 长度
    std::optional<double> width;     // 宽度
    std::optional<double> quantity;  // 数量
    std::optional<double> fixed;     // 定向
    std::string name;                // 名称
};

struct Task {
    TaskSheetRow sheet;
    std::vector<TaskPartRow> parts;
};

// One part kind as loaded, raw sizes in millimetres.
struct PartKind {
    std::int32_t len = 0;
    std::int32_t wid = 0;
    std::int32_t qty = 0;
    std::int32_t fixed = 0;  // nonzero: grain fixed
    std::string name;
    std::int32_t area = 0;  // len * wid
    int sourceRow = -1;     // the index into Task::parts it was read from
};

// A repaired parts row: the fields that changed, with their new values.
struct PartRowRepair {
    int row = 0;  // index into Task::parts
    std::optional<std::int32_t> length;
    std::optional<std::int32_t> width;
    std::optional<std::int32_t> quantity;
};

// A parts row rewritten by the sort, field by field (序号, 长度, 宽度, 数量, 定向, 名称).
struct PartRowWrite {
    int row = 0;  // index into Task::parts
    std::int32_t serial = 0;
    std::int32_t length = 0;
    std::int32_t width = 0;
    std::int32_t quantity = 0;
    std::int32_t fixed = 0;
    std::string name;
};

struct LoadedTask {
    std::int32_t sheetLength = 0;
    std::int32_t sheetWidth = 0;
    std::int32_t kerf = 0;
    std::vector<PartKind> kinds;  // kind i is kinds[i - 1]; at most kMaxKinds

    // Write-back: the sheet fields to store as "2440" / "1220", the part rows repaired, and the
    // rows left out because a numeric field is empty or beyond the field's range (they stay in
    // the table unchanged and are never rewritten).
    bool sheetLengthRepaired = false;
    bool sheetWidthRepaired = false;
    std::vector<PartRowRepair> repairs;
    std::vector<int> skippedRows;
    // Rows after the one that made the 64th kind: never read.
    std::vector<int> beyondLimitRows;
    // The table rows the kinds were read from, in table order; the sort rewrites exactly these.
    std::vector<int> readRows;
};

// A numeric parts field as the 16-bit whole number the optimizer keeps; nullopt when it cannot
// be read (empty, or beyond the field's range).
std::optional<std::int32_t> PartFieldInteger(const std::optional<double>& field);

// Reads the sheet values and at most 64 part rows, repairing sheet sizes, part sizes (MinDim up
// to the sheet) and quantities (at least 1).
LoadedTask LoadTaskParts(const Task& task);

// Orders the kinds by raw area, largest first, stores free parts with their longer side as
// length, and returns the rows to overwrite in place (row readRows[i] receives kind i + 1).
std::vector<PartRowWrite> SortTaskParts(LoadedTask& loaded);

// Fills the optimizer input of the model from a loaded and sorted task: kerf-inflated sizes and
// areas, PartTotArea, RankArea, PartQtySaved. When scalingPercent holds the "调控程度" value
// (0..50), the quantities of the smallest kinds are scaled for the search.
void PrepareOptimizerInput(PlanModel& model, const LoadedTask& loaded,
                           std::optional<int> scalingPercent);

}  // namespace mako68
