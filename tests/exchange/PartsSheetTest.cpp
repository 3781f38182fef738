/*
 * Checks the parts-sheet import and the delimited text it builds on. OpenPartsSheet detects the
 * encoding, the separator and whether a heading row is present from raw bytes, and ReadSheetParts
 * turns the records into parts through a column assignment, collecting a problem with its line and
 * reason for each bad row. The same Chinese sheet is recoded to GBK and UTF-16LE so one expected
 * list serves every encoding. A round trip checks that DelimitedLine quotes what ParseDelimited
 * reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/PartsSheet.h"

namespace mako68 {
namespace {

std::string Gbk(const std::string& utf8) {
    // value() throws if the recoding fails, so a bad test input stops the test instead of
    // producing wrong bytes.
    return Recode(utf8, "UTF-8", "GBK").value();
}

std::string Utf16Le(const std::string& utf8) {
    // FF FE is prepended so the text carries a little-endian byte order mark.
    return "\xFF\xFE" + Recode(utf8, "UTF-8", "UTF-16LE").value();
}

struct Expected {
    int length, width, quantity, grain;
    std::string name;
};

void ExpectParts(const SheetParts& got, const std::vector<Expected>& want) {
    // The sizes are checked first so the loop never indexes past either list.
    ASSERT_EQ(got.parts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got.parts[i].length, want[i].length) << i;
        EXPECT_EQ(got.parts[i].width, want[i].width) << i;
        EXPECT_EQ(got.parts[i].quantity, want[i].quantity) << i;
        EXPECT_EQ(got.parts[i].grain, want[i].grain) << i;
        EXPECT_EQ(got.parts[i].name, want[i].name) << i;
    }
}

TEST(PartsSheet, ReadsEncodingsSeparatorsAndHeadings) {
    const std::string chinese =
        "长度,宽度,数量,定向,名称\n600,400,2,1,侧板\n300,200,5,0,\"隔板, 活动\"\n";
    const std::vector<Expected> want{{600, 400, 2, 1, "侧板"}, {300, 200, 5, 0, "隔板, 活动"}};
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        char separator;
        bool heading;
        std::vector<Expected> parts;
    };
    // The cases cover headings found by Chinese or English names in any order, yes/no grain, an
    // empty grain read as 0, a leading serial column skipped when there is no heading, blank lines
    // skipped, a missing name read as empty, and decimals rounded (600.4 → 600, 399.5 → 400).
    const std::vector<Case> cases{
        {"UTF-8", chinese, TextEncoding::Utf8, ',', true, want},
        {"UTF-8 with BOM", std::string(kUtf8Bom) + chinese, TextEncoding::Utf8Bom, ',', true, want},
        {"GBK", Gbk(chinese), TextEncoding::Gbk, ',', true, want},
        {"UTF-16 with mark", Utf16Le(chinese), TextEncoding::Utf16Le, ',', true, want},
        {"semicolon, English heading in another order",
         "Name;Qty;Width (mm);Length (mm);Grain\r\nside;2;400;600;yes\r\nshelf;5;200;300;no\r\n",
         TextEncoding::Utf8,
         ';',
         true,
         {{600, 400, 2, 1, "side"}, {300, 200, 5, 0, "shelf"}}},
        {"tab, no heading",
         "600\t400\t2\t1\t侧板\n300\t200\t5\t\t隔板\n",
         TextEncoding::Utf8,
         '\t',
         false,
         {{600, 400, 2, 1, "侧板"}, {300, 200, 5, 0, "隔板"}}},
        {"no heading, serial numbers first",
         "1,600,400,2,0,a\n2,300,200,5,1,b\n3,90,80,1,0,c\n",
         TextEncoding::Utf8,
         ',',
         false,
         {{600, 400, 2, 0, "a"}, {300, 200, 5, 1, "b"}, {90, 80, 1, 0, "c"}}},
        {"blank lines and decimals",
         "长(mm),宽(mm),件数\n\n600.4,399.5,3\n,,\n",
         TextEncoding::Utf8,
         ',',
         true,
         {{600, 400, 3, 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<PartsSheet> sheet = OpenPartsSheet(c.bytes, error);
        ASSERT_TRUE(sheet) << error;
        EXPECT_EQ(sheet->encoding, c.encoding);
        EXPECT_EQ(sheet->separator, c.separator);
        EXPECT_EQ(sheet->hasHeading, c.heading);
        // Parts are read with the columns and the heading flag that detection chose.
        const SheetParts parts = ReadSheetParts(sheet->records, sheet->columns, sheet->hasHeading);
        EXPECT_TRUE(parts.problems.empty());
        ExpectParts(parts, c.parts);
    }
}

TEST(PartsSheet, ListsEveryBadRowWithItsLineAndReason) {
    const std::string text =
        "长度,宽度,数量,定向\n"
        "600,400,2,0\n"
        "abc,400,2,0\n"      // line 3
        "600,,2,0\n"         // line 4
        "600,400,2.5,0\n"    // line 5
        "600,400,0,0\n"      // line 6
        "\"600\",-5,1,0\n"   // line 7
        "600,400,1,maybe\n"  // line 8
        "合计,,12,\n";       // line 9
    std::string error;
    const std::optional<PartsSheet> sheet = OpenPartsSheet(text, error);
    ASSERT_TRUE(sheet);
    const SheetParts parts = ReadSheetParts(sheet->records, sheet->columns, true);
    ASSERT_EQ(parts.parts.size(), 1u);
    EXPECT_EQ(parts.parts[0].line, 2);
    const std::vector<std::pair<int, std::string>> want{
        {3, "长度不是数字: \"abc\""}, {4, "宽度为空"},
        {5, "数量不是整数: \"2.5\""}, {6, "数量应大于 0: \"0\""},
        {7, "宽度应大于 0: \"-5\""},  {8, "定向应为 0 或 1: \"maybe\""},
        {9, "长度不是数字: \"合计\""}};
    ASSERT_EQ(parts.problems.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(parts.problems[i].line, want[i].first);
        EXPECT_EQ(parts.problems[i].reason, want[i].second);
    }
}

TEST(PartsSheet, ChangedAssignmentAndMissingColumns) {
    // Column indexes are given in the order length, width, quantity, grain, name, with -1 for an
    // absent column; a missing grain reads as 0.
    const std::vector<DelimitedRecord> records = ParseDelimited("a,600,400\n", ',');
    // Length and width swapped by the user, no quantity column: one piece each.
    const SheetParts swapped = ReadSheetParts(records, {2, 1, -1, -1, 0}, false);
    ExpectParts(swapped, {{400, 600, 1, 0, "a"}});
    // Without a width column the row yields a problem.
    const SheetParts noWidth = ReadSheetParts(records, {1, -1, -1, -1, 0}, false);
    ASSERT_EQ(noWidth.problems.size(), 1u);
    EXPECT_EQ(noWidth.problems[0].reason, "没有宽度列");
}

TEST(PartsSheet, RefusesBytesOfNoKnownEncoding) {
    std::string error;
    // Bytes that no known encoding accepts make the open fail with an error text.
    EXPECT_FALSE(OpenPartsSheet("600,400,\xFF\xFF\xFF\n", error));
    EXPECT_FALSE(error.empty());
}

TEST(DelimitedText, QuotesWhatNeedsItAndReadsItBack) {
    const std::vector<std::string> fields{"plain", "a,b", "say \"hi\"", "two\nlines", " pad", ""};
    const std::string line = DelimitedLine(fields);
    // Only fields with a comma, a quote, a line break or a leading blank are quoted, with quotes
    // doubled; plain and empty fields stay bare, and the line ends in CR LF.
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" pad\",\r\n");
    const std::vector<DelimitedRecord> back = ParseDelimited(line + line, ',');
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].fields, fields);
    EXPECT_EQ(back[1].line, 3);  // the quoted line break counts
}

}  // namespace
}  // namespace mako68
