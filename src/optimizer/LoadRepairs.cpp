/*
 * Turns what loading a task repaired or dropped into LoadRepair entries and then into user-facing
 * text. ListLoadRepairs compares LoadedTask's flags and records with the source Task.
 * NumberLoadRepairs then attaches each row's post-sort serial. DescribeLoadRepair and
 * LoadRepairNotice render the entries, and RowCaption reads that serial when rows are renumbered,
 * so numbering must run before a Renumbered description if it is to show 序号. RepairFieldKey maps
 * each field to a fixed key for scripts.
 */
#include "optimizer/LoadRepairs.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace mako68 {

namespace {

const char* FieldCaption(RepairField field) {
    switch (field) {
        case RepairField::SheetLength:
            return "材料长度";
        case RepairField::SheetWidth:
            return "材料宽度";
        case RepairField::Length:
            return "长度";
        case RepairField::Width:
            return "宽度";
        case RepairField::Quantity:
            return "数量";
        case RepairField::Fixed:
            return "定向";
    }
    // Reached only for a value outside the listed enumerators; the caption is then empty.
    return "";
}

// A value as typed: whole numbers without a fraction, others with up to three decimals.
std::string ValueText(double value) {
    // NaN and infinities are caught first: an infinity equals its own floor and would otherwise
    // reach FormatFixed as a whole number.
    if (std::isnan(value)) return "非数字";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    if (value == std::floor(value)) return FormatFixed(value, 0);
    // Trailing zeros are stripped only when a point is present, so an integer part such as 1000
    // keeps its zeros. For example, 2.5 becomes "2.500" and then "2.5", while 2.0001 becomes
    // "2.000", then "2.", then "2".
    std::string text = FormatFixed(value, 3);
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// "第 3 行（侧板）", or "第 3 行 " for a row without a name; renumbered, "序号 1（侧板）" for a
// row read and "原第 3 行（层板）" for one left out.
std::string RowCaption(const LoadRepair& repair, RepairRows rows) {
    std::string caption;
    // A serial of 0 means the row is not numbered or was not read; such rows fall back to their
    // 1-based source position, so row index 2 reads "原第 3 行".
    if (rows == RepairRows::Renumbered && repair.serial > 0) {
        caption = "序号 " + std::to_string(repair.serial);
    } else {
        caption = (rows == RepairRows::Renumbered ? "原第 " : "第 ") +
                  std::to_string(repair.row + 1) + " 行";
    }
    // A nameless row gets a trailing space so the field caption that follows is not glued to the
    // row caption.
    caption += repair.name.empty() ? std::string(" ") : "（" + repair.name + "）";
    return caption;
}

LoadRepair Changed(int row, RepairField field, std::optional<double> oldValue,
                   std::int32_t newValue, const std::string& name) {
    return {RepairAction::Changed, row, field, oldValue, newValue, name};
}

}  // namespace

std::vector<LoadRepair> ListLoadRepairs(const Task& task, const LoadedTask& loaded) {
    std::vector<LoadRepair> out;
    // Sheet repairs carry row -1, so they precede all row entries and DescribeLoadRepair prints no
    // row caption for them.
    if (loaded.sheetLengthRepaired) {
        out.push_back(
            Changed(-1, RepairField::SheetLength, task.sheet.length, loaded.sheetLength, {}));
    }
    if (loaded.sheetWidthRepaired) {
        out.push_back(
            Changed(-1, RepairField::SheetWidth, task.sheet.width, loaded.sheetWidth, {}));
    }

    const auto rowCount = static_cast<int>(task.parts.size());
    std::vector<LoadRepair> rows;
    for (const PartRowRepair& repair : loaded.repairs) {
        // Records whose index lies outside task.parts are dropped without an entry.
        if (repair.row < 0 || repair.row >= rowCount) continue;
        const TaskPartRow& source = task.parts[repair.row];
        // One record can yield up to three Changed entries, in length, width, quantity order, each
        // keeping the value as read.
        if (repair.length) {
            rows.push_back(Changed(repair.row, RepairField::Length, source.length, *repair.length,
                                   source.name));
        }
        if (repair.width) {
            rows.push_back(
                Changed(repair.row, RepairField::Width, source.width, *repair.width, source.name));
        }
        if (repair.quantity) {
            rows.push_back(Changed(repair.row, RepairField::Quantity, source.quantity,
                                   *repair.quantity, source.name));
        }
    }
    for (const int row : loaded.skippedRows) {
        if (row < 0 || row >= rowCount) continue;
        const TaskPartRow& source = task.parts[row];
        // The field starts as Length with no old value; the loop then picks the first field
        // PartFieldInteger rejects, in Length, Width, Quantity, Fixed order. If none is rejected,
        // the entry still reads as an empty length.
        LoadRepair skipped{RepairAction::Skipped, row, RepairField::Length, {}, 0, source.name};
        const std::pair<RepairField, const std::optional<double>*> fields[] = {
            {RepairField::Length, &source.length},
            {RepairField::Width, &source.width},
            {RepairField::Quantity, &source.quantity},
            {RepairField::Fixed, &source.fixed}};
        for (const auto& [field, value] : fields) {
            if (PartFieldInteger(*value)) continue;
            skipped.field = field;
            skipped.oldValue = *value;
            break;
        }
        rows.push_back(std::move(skipped));
    }
    for (const int row : loaded.beyondLimitRows) {
        if (row < 0 || row >= rowCount) continue;
        rows.push_back(
            {RepairAction::LeftOut, row, RepairField::Length, {}, 0, task.parts[row].name});
    }
    // A stable sort by row keeps, within one row, changes before skips before left-outs and the
    // fields in their listed order; sheet entries are added afterwards in front and stay first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LoadRepair& a, const LoadRepair& b) { return a.row < b.row; });
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

void NumberLoadRepairs(std::vector<LoadRepair>& repairs, const LoadedTask& sorted) {
    for (LoadRepair& repair : repairs) {
        repair.serial = 0;
        // The loop does not stop at a match, so when several kinds share a sourceRow the last one
        // gives the serial; rows with no kind, and sheet repairs (row -1), keep 0.
        for (std::size_t i = 0; i < sorted.kinds.size(); ++i) {
            if (repair.row >= 0 && sorted.kinds[i].sourceRow == repair.row) {
                repair.serial = static_cast<int>(i) + 1;
            }
        }
    }
}

std::string DescribeLoadRepair(const LoadRepair& repair, RepairRows rows) {
    const std::string field = FieldCaption(repair.field);
    switch (repair.action) {
        case RepairAction::Changed: {
            const std::string where = repair.row < 0 ? "" : RowCaption(repair, rows);
            // An absent old value prints as "空"; the new value is always an integer.
            const std::string old = repair.oldValue ? ValueText(*repair.oldValue) : "空";
            return where + field + " " + old + " → " + std::to_string(repair.newValue);
        }
        case RepairAction::Skipped: {
            // With no old value the field was empty; otherwise its value is shown as out of range.
            std::string text = RowCaption(repair, rows) + "未参与计算：" + field;
            if (repair.oldValue) {
                text += ' ';
                text += ValueText(*repair.oldValue);
                text += " 超出范围";
            } else {
                text += "为空";
            }
            return text;
        }
        case RepairAction::LeftOut:
            return RowCaption(repair, rows) + "未参与计算：零件超过 " + std::to_string(kMaxKinds) +
                   " 种";
    }
    return {};
}

std::string LoadRepairNotice(const std::vector<LoadRepair>& repairs, std::size_t maxLines) {
    // No repairs means no notice at all, not even the heading.
    if (repairs.empty()) return {};
    std::string text = "读取下料数据时作了以下修改：\n";
    // Only the first maxLines entries are described; the rest are counted, so 25 repairs with
    // maxLines 20 give 20 lines plus "另有 5 处".
    const std::size_t shown = std::min(repairs.size(), maxLines);
    for (std::size_t i = 0; i < shown; ++i) {
        text += DescribeLoadRepair(repairs[i], RepairRows::Renumbered) + "\n";
    }
    if (repairs.size() > shown) {
        text += "…… 另有 " + std::to_string(repairs.size() - shown) + " 处\n";
    }
    // Every entry that is not Changed (Skipped or LeftOut) counts as a row not read.
    const auto notRead = static_cast<std::size_t>(
        std::count_if(repairs.begin(), repairs.end(),
                      [](const LoadRepair& r) { return r.action != RepairAction::Changed; }));
    text += '\n';
    // Printed only when at least one Changed entry exists.
    if (notRead < repairs.size()) text += "修改后的数值已存入零件表。";
    if (notRead > 0) {
        text += "共 " + std::to_string(notRead) + " 行未参与计算，已移到零件表的末尾，序号为空。";
    }
    return text;
}

const char* RepairFieldKey(RepairField field) {
    switch (field) {
        case RepairField::SheetLength:
            return "sheet_length";
        case RepairField::SheetWidth:
            return "sheet_width";
        case RepairField::Length:
            return "length";
        case RepairField::Width:
            return "width";
        case RepairField::Quantity:
            return "quantity";
        case RepairField::Fixed:
            return "fixed";
    }
    return "";
}

}  // namespace mako68
