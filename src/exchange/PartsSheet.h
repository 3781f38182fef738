#pragma once
// A parts list read from a spreadsheet: which column holds which value (guessed from a heading
// row, changeable), and the rows turned into parts, each bad row with its line and the reason.
// Qt-free; thread-safe.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DelimitedText.h"
#include "exchange/TextDecoding.h"

namespace mako68 {

// The values a parts row takes from the sheet, in the order of the parts table.
enum class PartField : int { Length = 0, Width, Quantity, Grain, Name };
inline constexpr int kPartFields = 5;

// Column (0-based) of each field, -1 when the sheet has none.
using ColumnAssignment = std::array<int, kPartFields>;

// "长度", "宽度", "数量", "定向", "名称".
const char* PartFieldCaption(PartField field);

// The field a heading names ("长度", "长度(mm)", "Length", "qty", "纹路", ...), if any.
std::optional<PartField> FieldOfHeading(std::string_view heading);

// The assignment a heading row gives, when it names at least the length and the width.
std::optional<ColumnAssignment> AssignmentFromHeadings(const std::vector<std::string>& headings);

// Without headings: length, width, quantity, grain and name in the first five columns, as many as
// the sheet has; a leading column of serial numbers 1, 2, 3, ... is skipped.
ColumnAssignment DefaultAssignment(const std::vector<DelimitedRecord>& records);

struct SheetPart {
    int line = 0;
    std::int32_t length = 0;
    std::int32_t width = 0;
    std::int32_t quantity = 1;
    int grain = 0;  // 1 fixed, 0 free
    std::string name;
};

struct SheetProblem {
    int line = 0;
    std::string reason;
};

struct SheetParts {
    std::vector<SheetPart> parts;
    std::vector<SheetProblem> problems;
};

// Reads every record after the heading (when `hasHeading`) as a part. Blank records are spacers,
// not parts. Length and width must be numbers above 0 (rounded to whole mm), the quantity a whole
// number above 0 (1 when the sheet has no quantity column), the grain empty, 0/1, 是/否, Y/N,
// yes/no, true/false, 定向/不定向 or √/×.
SheetParts ReadSheetParts(const std::vector<DelimitedRecord>& records,
                          const ColumnAssignment& columns, bool hasHeading);

// A number that is the whole text (blanks and ideographic spaces around it aside); nullopt for
// anything else, an empty text included.
std::optional<double> CellNumber(std::string_view cell);

// A whole sheet file: decoded, split, its heading recognised and its columns assigned.
struct PartsSheet {
    TextEncoding encoding = TextEncoding::Utf8;
    char separator = ',';
    std::vector<DelimitedRecord> records;
    bool hasHeading = false;
    ColumnAssignment columns{0, 1, 2, 3, 4};
    int columnCount = 0;  // the widest record
};

// Nullopt with `error` set when the bytes are no text of a known encoding.
std::optional<PartsSheet> OpenPartsSheet(std::string_view bytes, std::string& error);

}  // namespace mako68
