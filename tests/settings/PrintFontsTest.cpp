/*
 * Tests PrintFontNames, which filters font family names, and FirstInstalled, which picks the first
 * candidate found among the installed families.
 */
#include <gtest/gtest.h>

#include "settings/core/PrintFonts.h"

namespace mako68 {
namespace {

// Names whose first character is @, ?, a digit, or that are empty are dropped. A and [ come after
// @, so they are kept.
TEST(PrintFonts, TheListDropsNamesNotBeginningAboveTheAtSign) {
    const QStringList families{
        "@SimSun", "SimSun", "宋体", "@宋体",    "?Odd",
        "1Digits", "",       "A",    "[Bracket", "Noto Sans CJK SC",
    };
    EXPECT_EQ(PrintFontNames(families),
              (QStringList{"SimSun", "宋体", "A", "[Bracket", "Noto Sans CJK SC"}));
    EXPECT_TRUE(PrintFontNames({}).isEmpty());
}

// Matching ignores letter case but returns the installed spelling. Candidates are tried in their
// own order, and an empty result means none is installed.
TEST(PrintFonts, FirstInstalledTakesTheInstalledSpelling) {
    const QStringList installed{"DejaVu Sans", "Noto Serif CJK SC", "Noto Sans CJK SC"};
    const struct {
        QStringList candidates;
        const char* expected;
    } cases[] = {
        {{"DejaVu Sans"}, "DejaVu Sans"},
        {{"dejavu sans"}, "DejaVu Sans"},
        {{"宋体", "Noto Sans CJK SC", "Noto Serif CJK SC"}, "Noto Sans CJK SC"},
        {{"宋体", ""}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstInstalled(c.candidates, installed), QString::fromUtf8(c.expected))
            << c.candidates.join(u',').toStdString();
    }
}

}  // namespace
}  // namespace mako68
