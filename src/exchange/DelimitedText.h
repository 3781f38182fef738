#pragma once
// Delimited text (CSV, TSV): records of fields separated by a comma, a semicolon or a tab, fields
// optionally in double quotes (which may hold separators, line breaks and doubled quotes). Lines
// end in LF, CRLF or CR. Qt-free; thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace mako68 {

struct DelimitedRecord {
    int line = 0;  // 1-based line of the file where the record starts
    std::vector<std::string> fields;

    // True when every field is empty or blank (a spacer line).
    bool Blank() const;
};

// The separator of a file: of comma, semicolon and tab, the one that splits the first lines
// (outside quotes) into the same number of fields, at least two, most often; ties go to tab,
// then semicolon, then comma. A text of single fields gives a comma.
char DetectSeparator(std::string_view text);

// Splits `text` into records. A quote that opens a field runs to its closing quote; an
// unterminated one takes the rest of the text. Lines that are entirely empty give no record.
std::vector<DelimitedRecord> ParseDelimited(std::string_view text, char separator);

// One record as a line of CSV ending in CRLF; fields holding the separator, a quote, a line break
// or leading/trailing blanks are quoted.
std::string DelimitedLine(const std::vector<std::string>& fields, char separator = ',');

// "Tab", "Semicolon" or "Comma" in Chinese, for the preview: "制表符", "分号", "逗号".
const char* SeparatorName(char separator);

}  // namespace mako68
