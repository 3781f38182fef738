/*
 * Reads and writes delimited text. ParseDelimited builds records field by field in one pass over
 * the characters. DetectSeparator runs the parser once for each candidate separator and scores the
 * results. DelimitedLine writes a record in a form the parser reads back. Line breaks inside
 * quoted fields are counted by the same LF, CRLF and CR rules as breaks between records, so each
 * record's line matches the file.
 */
#include "exchange/DelimitedText.h"

#include <algorithm>
#include <array>
#include <map>

namespace mako68 {
namespace {

constexpr int kSampleRecords = 20;

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

bool DelimitedRecord::Blank() const {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return IsBlankText(field); });
}

std::vector<DelimitedRecord> ParseDelimited(std::string_view text, char separator) {
    std::vector<DelimitedRecord> records;
    DelimitedRecord record;
    std::string field;
    int line = 1;
    bool inRecord = false;  // something of the current record has been read
    record.line = 1;
    const auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    const auto endRecord = [&] {
        // A line with nothing on it ends without a record, while a line holding only a separator,
        // such as ",", gives two empty fields.
        if (inRecord) {
            endField();
            records.push_back(std::move(record));
        }
        record = DelimitedRecord{};
        inRecord = false;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The line is taken at the record's first character, before a quoted field can advance the
        // count.
        if (!inRecord) record.line = line;
        // A quote opens a field only when nothing but blanks comes before it in the field; in 12"3
        // it is an ordinary character.
        if (c == '"' && IsBlankText(field)) {
            // A quoted field: blanks before the opening quote are dropped.
            inRecord = true;
            field.clear();
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote inside the field gives one quote, so "a""b" reads as a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // A break inside quotes stays in the field; a CR directly followed by LF is
                // counted at the LF, so CRLF counts once.
                if (text[i] == '\n' ||
                    (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                    ++line;
                }
                field += text[i++];
            }
            // Text after the closing quote up to the separator belongs to the field.
            continue;
        }
        if (c == separator) {
            inRecord = true;
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            endRecord();
            // CRLF is consumed as one break, so no empty record appears between the CR and the LF.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            continue;
        }
        inRecord = true;
        field += c;
        ++i;
    }
    // Flushes a last record that has no line break after it; empty text gives no records.
    endRecord();
    return records;
}

char DetectSeparator(std::string_view text) {
    static constexpr std::array<char, 3> kCandidates{'\t', ';', ','};
    char best = ',';
    int bestScore = 0;
    for (const char separator : kCandidates) {
        std::vector<DelimitedRecord> records = ParseDelimited(text, separator);
        std::map<std::size_t, int> widths;  // fields per record -> records
        int sampled = 0;
        for (const DelimitedRecord& record : records) {
            if (record.Blank()) continue;
            if (++sampled > kSampleRecords) break;
            ++widths[record.fields.size()];
        }
        int score = 0;
        for (const auto& [fields, count] : widths) {
            // The score is the largest number of records that share one field count of at least
            // two: five records of 4 fields and one record of 3 score 5.
            if (fields >= 2) score = std::max(score, count);
        }
        if (score > bestScore) {
            bestScore = score;
            best = separator;
        }
    }
    return best;
}

std::string DelimitedLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        const std::string& field = fields[i];
        const bool quote =
            field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos ||
            (!field.empty() && (field.front() == ' ' || field.back() == ' '));
        if (!quote) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            // Each quote is doubled, so a"b is written "a""b", which the parser reads back as a"b.
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

const char* SeparatorName(char separator) {
    switch (separator) {
        case '\t':
            return "制表符";
        case ';':
            return "分号";
        default:
            return "逗号";
    }
}

}  // namespace mako68
