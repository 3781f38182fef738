#include <gtest/gtest.h>

#include "settings/core/PrintFonts.h"

namespace mako68 {
namespace {

TEST(PrintFonts, TheListDropsNamesNotBeginningAboveTheAtSign) {
    const QStringList families{
        "@SimSun", "SimSun", "宋体", "@宋体", "?Odd", "1Digits", "", "A", "[Bracket", "Noto Sans CJK SC",
    };
    EXPECT_EQ(PrintFontNames(families),
              (QStringList{"SimSun", "宋体", "A", "[Bracket", "Noto Sans CJK SC"}));
    EXPECT_TRUE(PrintFontNames({}).isEmpty());
}

TEST(PrintFonts, AMissingFontFallsBackToACjkFace) {
    const QStringList withNoto{"DejaVu Sans", "Noto Serif CJK SC", "Noto Sans CJK SC"};
    const QStringList otherCjk{"DejaVu Sans", "Some CJK Face"};
    const struct {
        const char* name;
        QStringList installed;
        const char* expected;
    } cases[] = {
        {"DejaVu Sans", withNoto, "DejaVu Sans"},
        {"dejavu sans", withNoto, "DejaVu Sans"},  // the installed spelling
        {"宋体", withNoto, "Noto Sans CJK SC"},
        {"", withNoto, "Noto Sans CJK SC"},
        {"宋体", otherCjk, "Some CJK Face"},
        {"宋体", {"DejaVu Sans"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstalledFontOr(QString::fromUtf8(c.name), c.installed),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

}  // namespace
}  // namespace mako68
