/*
 * Checks the editor's rule functions on plain values, with no widgets. They cover how a typed
 * character is filtered for each grid column, where Enter moves the current cell, how material
 * field text is clamped, converted to a stored value and whether it makes the plan stale. They
 * also cover the hints built from the sheet size and how the quantity multiplier is read and
 * applied.
 */
#include <gtest/gtest.h>

#include "taskdata/editor/GridRules.h"
#include "taskdata/editor/MaterialFieldRules.h"
#include "taskdata/editor/QuantityMultiplier.h"

namespace mako68 {
namespace {

// In the four number columns, letters, blanks, punctuation and Chinese characters are dropped and
// an Enter is sent, ending the edit. Digits, '.' and '-' are kept unchanged and do not send Enter.
TEST(TypingRule, NumberColumnsEndTheEditOnLettersAndBlanks) {
    for (int column : {kColSerial, kColLength, kColWidth, kColQuantity}) {
        for (QChar c : {QChar(u'a'), QChar(u' '), QChar(u':'), QChar(u'长')}) {
            const TypedCharacter r = ApplyTypingRule(column, c);
            EXPECT_FALSE(r.keep) << column << " " << int(c.unicode());
            EXPECT_TRUE(r.sendEnter);
        }
        for (QChar c : {QChar(u'0'), QChar(u'9'), QChar(u'.'), QChar(u'-')}) {
            const TypedCharacter r = ApplyTypingRule(column, c);
            EXPECT_TRUE(r.keep && !r.sendEnter && r.character == c)
                << column << " " << int(c.unicode());
        }
    }
}

// The grain column keeps one character and always moves on: 7, 9 and 1 become '1', while '0', a
// letter or a blank become '0'.
TEST(TypingRule, GrainColumnOnlyReceivesZeroOrOneAndMovesOn) {
    const struct {
        char16_t typed;
        char16_t stored;
    } cases[] = {{u'7', u'1'}, {u'1', u'1'}, {u'9', u'1'},
                 {u'0', u'0'}, {u'x', u'0'}, {u' ', u'0'}};
    for (const auto& c : cases) {
        const TypedCharacter r = ApplyTypingRule(kColGrain, QChar(c.typed));
        EXPECT_TRUE(r.keep && r.sendEnter) << int(c.typed);
        EXPECT_EQ(r.character, QChar(c.stored)) << int(c.typed);
    }
}

TEST(TypingRule, NameColumnTakesEverything) {
    for (QChar c : {QChar(u'a'), QChar(u' '), QChar(u'柜'), QChar(u'7')}) {
        const TypedCharacter r = ApplyTypingRule(kColName, c);
        EXPECT_TRUE(r.keep && !r.sendEnter && r.character == c);
    }
}

// With rows = 3, row 2 is the blank row. Moving right from column 5 wraps to column 0 of the next
// row, except on the last row, where the cell stays put. Moving down on the last row also stays.
TEST(EnterMove, RightWrapsToTheNextRowDownStaysInTheColumn) {
    const int rows = 3;  // two records and the blank row
    EXPECT_EQ(CellAfterEnter({0, 2}, EnterDirection::Right, rows), (GridCell{0, 3}));
    EXPECT_EQ(CellAfterEnter({0, 5}, EnterDirection::Right, rows), (GridCell{1, 0}));
    EXPECT_EQ(CellAfterEnter({2, 5}, EnterDirection::Right, rows), (GridCell{2, 5}));
    EXPECT_EQ(CellAfterEnter({0, 3}, EnterDirection::Down, rows), (GridCell{1, 3}));
    EXPECT_EQ(CellAfterEnter({2, 3}, EnterDirection::Down, rows), (GridCell{2, 3}));
    EXPECT_EQ(DirectionCaption(ToggledDirection(EnterDirection::Right)), QStringLiteral("V"));
    EXPECT_EQ(DirectionCaption(ToggledDirection(EnterDirection::Down)), QStringLiteral(">"));
}

// The third argument "x" is the earlier text, and it never comes back for numeric fields. Length
// and width are held between 120 and 28671; an upper clamp is written " 28671" with a leading
// space, and text that is not a number, or empty, gives 120. Kerf below 0 becomes 0. Thickness -2
// becomes 1, while 0 is kept.
TEST(MaterialRules, ReplaceOutOfRangeValues) {
    const struct {
        MaterialField field;
        const char* text;
        const char* expected;
    } cases[] = {
        {MaterialField::Tclcd, "100", "120"},     {MaterialField::Tclcd, "30000", " 28671"},
        {MaterialField::Tclcd, "2440", "2440"},   {MaterialField::Tclcd, "abc", "120"},
        {MaterialField::Tclcd, "", "120"},        {MaterialField::Tclkd, "119.9", "120"},
        {MaterialField::Tclkd, "28671", "28671"}, {MaterialField::Tclkd, "28671.5", " 28671"},
        {MaterialField::TclJf, "-5", "0"},        {MaterialField::TclJf, "0", "0"},
        {MaterialField::TclJf, "4.5", "4.5"},     {MaterialField::TclHd, "-2", "1"},
        {MaterialField::TclHd, "0", "0"},         {MaterialField::TclHd, "18.5", "18.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplyMaterialRule(c.field, QString::fromUtf8(c.text), QStringLiteral("x")),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
}

// Only an empty name falls back to the earlier one; a single blank is kept. Longer names are cut
// to their first sixteen characters.
TEST(MaterialRules, NameFallsBackWhenEmptyAndIsCutToSixteen) {
    const QString before = QStringLiteral("中纤板");
    EXPECT_EQ(ApplyMaterialRule(MaterialField::TclMc, QString(), before), before);
    const QString twenty = QStringLiteral("一二三四五六七八九十abcdefghij");
    ASSERT_EQ(twenty.size(), 20);
    EXPECT_EQ(ApplyMaterialRule(MaterialField::TclMc, twenty, before), twenty.left(16));
    EXPECT_EQ(ApplyMaterialRule(MaterialField::TclMc, QStringLiteral(" "), before),
              QStringLiteral(" "));
}

// Padded text still parses, so " 28671" stores 28671. A whole-number double 3.0 shows as "3", and
// a null value shows as empty text. Only length, width and kerf mark the plan stale.
TEST(MaterialRules, StoredValuesAndStaleness) {
    EXPECT_EQ(MaterialFieldValue(MaterialField::Tclcd, QStringLiteral(" 28671")).toLongLong(),
              28671);
    EXPECT_EQ(MaterialFieldValue(MaterialField::TclJf, QStringLiteral("2.5")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(MaterialFieldValue(MaterialField::TclHd, QStringLiteral("18.5")).toDouble(),
                     18.5);
    EXPECT_EQ(MaterialFieldText(MaterialField::TclHd, QVariant(3.0)), QStringLiteral("3"));
    EXPECT_EQ(MaterialFieldText(MaterialField::Tclcd, QVariant()), QString());
    EXPECT_TRUE(MaterialFieldMarksPlanStale(MaterialField::Tclcd));
    EXPECT_TRUE(MaterialFieldMarksPlanStale(MaterialField::Tclkd));
    EXPECT_TRUE(MaterialFieldMarksPlanStale(MaterialField::TclJf));
    EXPECT_FALSE(MaterialFieldMarksPlanStale(MaterialField::TclMc));
    EXPECT_FALSE(MaterialFieldMarksPlanStale(MaterialField::TclHd));
}

// 255.5 is rounded to 256, which becomes the upper limit and also, after division, the lower limit
// 2; an empty length gives 0 - 0. The serial and grain hints are fixed texts.
TEST(EditHints, LimitsComeFromTheSheetFields) {
    const QString l = QStringLiteral("2440"), w = QStringLiteral("1220");
    EXPECT_EQ(GridEditHint(kColWidth, l, w), QStringLiteral(" 零件宽度有效值为:  19 -  1220"));
    EXPECT_EQ(GridEditHint(kColLength, l, w), QStringLiteral(" 零件长度有效值为:  19 -  2440"));
    // Rounded to whole numbers before the division; an empty field reads as 0.
    EXPECT_EQ(GridEditHint(kColLength, QStringLiteral("255.5"), w),
              QStringLiteral(" 零件长度有效值为:  2 -  256"));
    EXPECT_EQ(GridEditHint(kColLength, QString(), w), QStringLiteral(" 零件长度有效值为:  0 -  0"));
    EXPECT_EQ(GridEditHint(kColSerial, l, w),
              QStringLiteral(" 序号有效值为 1-255 , 点标题处可自动重排序号。"));
    EXPECT_EQ(GridEditHint(kColGrain, l, w), QStringLiteral(" 0 为不定向，其余为定向"));
}

// The result is the quantity times the factor, rounded down, never below 1: 2.5 × 3 = 7.5 gives 7,
// and 0.001 × 999 = 0.999 gives 1. Factors of 0, 5000, -2 or text that is not a number leave the
// quantity unchanged, while " 5" still parses.
TEST(Multiplier, QuantitiesTimesTheFactorRoundedDownAtLeastOne) {
    const struct {
        const char* factor;
        int quantity;
        int expected;
    } cases[] = {
        {"0.5", 1, 1},     {"0.5", 3, 1},  {"0.5", 4, 2}, {"2.5", 3, 7},
        {"0", 3, 3},       {"5000", 3, 3}, {"abc", 3, 3}, {"1000", 2, 2000},
        {"0.001", 999, 1}, {" 5", 2, 10},  {"-2", 4, 4},
    };
    for (const auto& c : cases) {
        const double m = MultiplierFromText(QString::fromUtf8(c.factor));
        EXPECT_EQ(MultipliedQuantity(QVariant(c.quantity), m), c.expected) << c.factor;
    }
    // A null quantity gives 1, and 2000000000 × 1000 stops at 2147483647, the largest int.
    EXPECT_EQ(MultipliedQuantity(QVariant(), 5.0), 1);
    EXPECT_EQ(MultipliedQuantity(QVariant(2000000000), 1000.0), 2147483647);
}

}  // namespace
}  // namespace mako68
