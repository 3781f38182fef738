/*
 * Table-driven checks of the number text helpers, each case reporting its input when it fails. The
 * cases pin down the edge behaviour: how much of a string counts as a number, which way exact
 * halves round, and how signs and zero are shown.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

namespace mako68 {
namespace {

TEST(ParseLeadingNumber, ReadsOnlyTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},         {"abc", 0},   {"12abc", 12},  {"  28671", 28671}, {"-3.5mm", -3.5},
        {".5", 0.5},     {"1e3", 1000}, {"1e", 1},     {"+7", 7},           {"-", 0},
        {"3.", 3},       {"0012", 12},
    };
    // Only the leading number is read: '1e' stops before the bare exponent and gives 1, while
    // empty text, letters or a lone '-' give 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseLeadingNumber(c.text), c.expected) << c.text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-1.5, -2}};
    // Exact halves go to the even neighbour, 2.5 → 2 and -1.5 → -2, while values just off a half
    // round to the nearer integer.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(NumberWithLeadingBlank, BlankOnlyWhenNotNegative) {
    EXPECT_EQ(NumberWithLeadingBlank(2440), " 2440");
    EXPECT_EQ(NumberWithLeadingBlank(0), " 0");
    EXPECT_EQ(NumberWithLeadingBlank(-3), "-3");
    EXPECT_EQ(NumberWithLeadingBlank(2.5), " 2.5");
}

TEST(FormatFixed, HalvesAwayFromZeroOnDecimalDigits) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {12.345, 2, "12.35"}, {0.05, 1, "0.1"},  {-0.05, 1, "-0.1"},  {99.95, 1, "100.0"},
        {0.0, 2, "0.00"},     {-0.001, 1, "0.0"}, {85.25, 1, "85.3"}, {1234.5, 0, "1235"},
        {0.004, 2, "0.00"},   {0.005, 2, "0.01"}, {7, 1, "7.0"},
    };
    // Unlike RoundHalfEven, halves go away from zero here; 99.95 carries to 100.0, and -0.001
    // prints without a minus sign.
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(FormatPercent, RatioAsPercent) {
    EXPECT_EQ(FormatPercent(0.8765, 1), "87.7%");
    EXPECT_EQ(FormatPercent(0.87654, 2), "87.65%");
    EXPECT_EQ(FormatPercent(1.0, 2), "100.00%");
    EXPECT_EQ(FormatPercent(0.12345, 1), "12.3%");
}

}  // namespace
}  // namespace mako68
