/*
 * Turns the bytes of a parts spreadsheet, saved as delimited text, into parts. OpenPartsSheet
 * decodes the bytes, detects the separator and parses the records. It then picks a column for each
 * part field: from the headings of the first non-blank record when these name at least length and
 * width, otherwise by position. ReadSheetParts reads each remaining non-blank record through that
 * assignment, either into a SheetPart or, at the first bad cell, into a problem holding the
 * record's line and a Chinese reason.
 */
#include "exchange/PartsSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumberText.h"

namespace mako68 {
namespace {

std::string Trimmed(std::string_view text) {
    // Blanks, tabs and the ideographic space spreadsheets leave around values.
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    // The loop repeats because the two kinds of space may alternate, as in a blank, an ideographic
    // space and another blank; it stops once a pass removes nothing.
    bool changed = true;
    while (changed) {
        changed = false;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
            changed = true;
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            changed = true;
        }
        if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
            changed = true;
        }
        if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
            changed = true;
        }
    }
    return std::string(text);
}

std::string LowerAscii(std::string text) {
    // The cast to unsigned char keeps the bytes of Chinese text valid arguments to tolower.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The heading without blanks and without a unit such as "(mm)", "（mm）", "/mm" or "mm".
std::string HeadingKey(std::string_view heading) {
    // Blanks inside the heading are dropped too, so "Length (mm)" becomes "length(mm)" before the
    // unit is cut off.
    std::string key;
    for (const char c : LowerAscii(Trimmed(heading))) {
        if (c != ' ') key += c;
    }
    for (const std::string_view unit :
         {"(mm)", "\xEF\xBC\x88mm\xEF\xBC\x89", "/mm", "[mm]", "mm", "(pcs)", "(件)", "(块)"}) {
        // A unit is removed only when something stays before it, and only the first match is
        // removed. So "length(mm)" gives "length", "长/mm" gives "长" because "/mm" is tried before
        // "mm", and a heading of just "mm" stays "mm".
        if (key.size() > unit.size() && key.ends_with(unit)) {
            key.resize(key.size() - unit.size());
            break;
        }
    }
    return key;
}

const std::string& Cell(const DelimitedRecord& record, int column) {
    // Cells past the end of a short record read as empty text; the static keeps the returned
    // reference valid.
    static const std::string kEmpty;
    if (column < 0 || column >= static_cast<int>(record.fields.size())) return kEmpty;
    return record.fields[static_cast<std::size_t>(column)];
}

std::optional<int> GrainOf(std::string_view cell) {
    const std::string key = LowerAscii(Trimmed(cell));
    static const std::vector<std::string> kFixed{"1", "是", "y", "yes", "true", "定向", "√"};
    static const std::vector<std::string> kFree{"", "0", "否", "n", "no", "false", "不定向", "×"};
    // The free list is tried first and includes empty text, so an empty grain cell means not fixed
    // rather than an error.
    if (std::find(kFree.begin(), kFree.end(), key) != kFree.end()) return 0;
    if (std::find(kFixed.begin(), kFixed.end(), key) != kFixed.end()) return 1;
    return std::nullopt;
}

}  // namespace

std::optional<double> CellNumber(std::string_view cell) {
    const std::string text = Trimmed(cell);
    if (text.empty()) return std::nullopt;
    std::size_t used = 0;
    double value = 0;
    try {
        // stod throws when no number starts the text or the number is out of range, as with
        // "1e999". The checks after it reject trailing text such as "12mm", and "inf" or "nan",
        // which stod accepts.
        value = std::stod(text, &used);
    } catch (...) {
        return std::nullopt;
    }
    if (used != text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

const char* PartFieldCaption(PartField field) {
    switch (field) {
        case PartField::Length:
            return "长度";
        case PartField::Width:
            return "宽度";
        case PartField::Quantity:
            return "数量";
        case PartField::Grain:
            return "定向";
        case PartField::Name:
            return "名称";
    }
    return "";
}

std::optional<PartField> FieldOfHeading(std::string_view heading) {
    static const std::vector<std::pair<PartField, std::vector<std::string>>> kNames{
        {PartField::Length, {"长度", "长", "零件长度", "开料长", "length", "len", "l"}},
        {PartField::Width, {"宽度", "宽", "零件宽度", "开料宽", "width", "wid", "w"}},
        {PartField::Quantity,
         {"数量", "件数", "块数", "个数", "数", "qty", "quantity", "count", "pcs", "amount"}},
        {PartField::Grain, {"定向", "纹路", "纹理", "纹向", "方向", "grain", "fixed", "direction"}},
        {PartField::Name,
         {"名称", "零件名称", "零件名", "名字", "部件", "部件名称", "name", "part", "description"}},
    };
    const std::string key = HeadingKey(heading);
    if (key.empty()) return std::nullopt;
    for (const auto& [field, names] : kNames) {
        // The match is exact on the key, so "Length (mm)" and "长度（mm）" name Length, while "Part
        // length" names nothing.
        if (std::find(names.begin(), names.end(), key) != names.end()) return field;
    }
    return std::nullopt;
}

std::optional<ColumnAssignment> AssignmentFromHeadings(const std::vector<std::string>& headings) {
    ColumnAssignment columns;
    // -1 marks a field with no column.
    columns.fill(-1);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        const std::optional<PartField> field = FieldOfHeading(headings[c]);
        if (!field) continue;
        int& slot = columns[static_cast<std::size_t>(*field)];
        if (slot < 0) slot = static_cast<int>(c);  // the first of two same headings wins
    }
    // Unless both length and width are named, the first record is not taken as headings at all,
    // and the sheet falls back to positions.
    if (columns[static_cast<int>(PartField::Length)] < 0 ||
        columns[static_cast<int>(PartField::Width)] < 0) {
        return std::nullopt;
    }
    return columns;
}

ColumnAssignment DefaultAssignment(const std::vector<DelimitedRecord>& records) {
    std::size_t widest = 0;
    for (const DelimitedRecord& record : records) widest = std::max(widest, record.fields.size());
    // A first column counting 1, 2, 3, ... down the sheet is the serial number of a parts table.
    int expected = 1;
    // The first cell must read 1, 2, 3, ... in order on every non-blank record, and there must be
    // at least three columns and two records. Rows "1,800,600,2" and "2,500,400,1" qualify and
    // shift every field one column right; a heading row or a gap in the count does not qualify.
    bool serial = widest >= 3;
    for (const DelimitedRecord& record : records) {
        if (!serial) break;
        if (record.Blank()) continue;
        const std::optional<double> value = CellNumber(Cell(record, 0));
        serial = value && *value == expected++;
    }
    serial = serial && expected > 2;
    const int first = serial ? 1 : 0;
    ColumnAssignment columns;
    for (int f = 0; f < kPartFields; ++f) {
        const int column = first + f;
        // Fields take consecutive columns in enumerator order from the first; any field past the
        // widest record gets -1, so an empty sheet gets -1 for all of them.
        columns[static_cast<std::size_t>(f)] = column < static_cast<int>(widest) ? column : -1;
    }
    return columns;
}

SheetParts ReadSheetParts(const std::vector<DelimitedRecord>& records,
                          const ColumnAssignment& columns, bool hasHeading) {
    SheetParts result;
    const auto column = [&](PartField field) { return columns[static_cast<std::size_t>(field)]; };
    // With a heading, the first non-blank record is skipped rather than read as a part.
    bool headingSkipped = !hasHeading;
    for (const DelimitedRecord& record : records) {
        if (record.Blank()) continue;
        if (!headingSkipped) {
            headingSkipped = true;
            continue;
        }
        SheetPart part;
        part.line = record.line;
        std::string reason;
        // Each failing check sets reason and returns false, so the message names the first fault
        // found.
        const auto size = [&](PartField field, std::int32_t& out) {
            const char* caption = PartFieldCaption(field);
            if (column(field) < 0) {
                reason = std::string("没有") + caption + "列";
                return false;
            }
            const std::string text = Trimmed(Cell(record, column(field)));
            if (text.empty()) {
                reason = std::string(caption) + "为空";
                return false;
            }
            const std::optional<double> value = CellNumber(text);
            if (!value) {
                reason = std::string(caption) + "不是数字: \"" + text + "\"";
                return false;
            }
            // Sizes are rounded with halves going to even: "800.5" gives 800, "12.6" gives 13, and
            // "0.4" gives 0, which is rejected as not above 0.
            const std::int64_t whole = RoundHalfEven(*value);
            if (whole <= 0 || whole > std::numeric_limits<std::int32_t>::max()) {
                reason = std::string(caption) + "应大于 0: \"" + text + "\"";
                return false;
            }
            out = static_cast<std::int32_t>(whole);
            return true;
        };
        // The && stops at the first failing size, so a bad length leaves width unread and the
        // reason about length.
        bool ok = size(PartField::Length, part.length) && size(PartField::Width, part.width);
        // Without a quantity column, the part keeps the quantity a new SheetPart has.
        if (ok && column(PartField::Quantity) >= 0) {
            const std::string text = Trimmed(Cell(record, column(PartField::Quantity)));
            const std::optional<double> value = CellNumber(text);
            if (text.empty()) {
                reason = "数量为空";
                ok = false;
            } else if (!value || *value != std::floor(*value)) {
                reason = "数量不是整数: \"" + text + "\"";
                ok = false;
            } else if (*value <= 0 || *value > std::numeric_limits<std::int32_t>::max()) {
                reason = "数量应大于 0: \"" + text + "\"";
                ok = false;
            } else {
                part.quantity = static_cast<std::int32_t>(*value);
            }
        }
        if (ok && column(PartField::Grain) >= 0) {
            // The raw cell goes to GrainOf, which trims it itself; Trimmed is used here only to
            // tidy the message.
            const std::string text = Cell(record, column(PartField::Grain));
            if (const std::optional<int> grain = GrainOf(text)) {
                part.grain = *grain;
            } else {
                reason = "定向应为 0 或 1: \"" + Trimmed(text) + "\"";
                ok = false;
            }
        }
        if (ok && column(PartField::Name) >= 0)
            part.name = Trimmed(Cell(record, column(PartField::Name)));
        if (ok) {
            result.parts.push_back(std::move(part));
        } else {
            // A rejected record adds a problem, and reading goes on with the next record.
            result.problems.push_back({record.line, std::move(reason)});
        }
    }
    return result;
}

std::optional<PartsSheet> OpenPartsSheet(std::string_view bytes, std::string& error) {
    std::optional<DecodedText> text = DecodeText(bytes);
    if (!text) {
        error = "文件不是可识别的文本 (UTF-8 或 GBK)";
        return std::nullopt;
    }
    PartsSheet sheet;
    sheet.encoding = text->encoding;
    // The separator is detected on the decoded UTF-8 text, not on the raw bytes.
    sheet.separator = DetectSeparator(text->utf8);
    sheet.records = ParseDelimited(text->utf8, sheet.separator);
    for (const DelimitedRecord& record : sheet.records) {
        sheet.columnCount = std::max(sheet.columnCount, static_cast<int>(record.fields.size()));
    }
    const auto first = std::find_if(sheet.records.begin(), sheet.records.end(),
                                    [](const DelimitedRecord& r) { return !r.Blank(); });
    if (first != sheet.records.end()) {
        if (std::optional<ColumnAssignment> named = AssignmentFromHeadings(first->fields)) {
            sheet.hasHeading = true;
            sheet.columns = *named;
            return sheet;
        }
    }
    sheet.columns = DefaultAssignment(sheet.records);
    return sheet;
}

}  // namespace mako68
