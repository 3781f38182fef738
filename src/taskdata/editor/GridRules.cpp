/*
 * Plain functions behind the parts grid's keys: the typing rule maps a character in a column to
 * kept, replaced or dropped and says whether the edit ends; the Enter rule computes the next cell
 * from the direction and grid size; the hint builds status text from the sheet sizes in the
 * material boxes.
 */
#include "taskdata/editor/GridRules.h"

#include "taskdata/NumberTexts.h"

namespace mako68 {

namespace {

std::int64_t WholeNumber(const QString& text) {
    return RoundHalfEven(LeadingNumber(text));
}

QString T(std::int64_t n) {
    return LeadingBlankNumber(static_cast<double>(n));
}

}  // namespace

// In the four number columns a blank or any character above '9' is dropped and ends the edit, so a
// letter moves on, while digits, '.' and '-' stay. In the grain column a blank, '0' or anything
// above '9' becomes '0' and '1' to '9' become '1', each ending the edit.
TypedCharacter ApplyTypingRule(int column, QChar typed) {
    const char16_t c = typed.unicode();
    const bool aboveNine = c > u'9';
    const bool blank = c == u' ';
    if (column >= kColSerial && column <= kColQuantity) {
        if (aboveNine || blank) return {false, QChar(), true};
        return {true, typed, false};
    }
    if (column == kColGrain) {
        if (aboveNine || blank || c == u'0') return {true, QChar(u'0'), true};
        if (c >= u'1' && c <= u'9') return {true, QChar(u'1'), true};
        return {true, typed, false};
    }
    return {true, typed, false};
}

QString DirectionCaption(EnterDirection direction) {
    return direction == EnterDirection::Right ? QStringLiteral(">") : QStringLiteral("V");
}

EnterDirection ToggledDirection(EnterDirection direction) {
    return direction == EnterDirection::Right ? EnterDirection::Down : EnterDirection::Right;
}

// With 4 rows and 6 columns, Right from (1,5) wraps to (2,0), Right from (3,5) stays put, and Down
// from row 3 stays on row 3; zero rows are treated as one.
GridCell CellAfterEnter(GridCell from, EnterDirection direction, int rows, int columns) {
    const int lastRow = rows > 0 ? rows - 1 : 0;
    if (direction == EnterDirection::Down) {
        return {std::min(from.row + 1, lastRow), from.column};
    }
    if (from.column + 1 < columns) return {from.row, from.column + 1};
    if (from.row < lastRow) return {from.row + 1, kColSerial};
    return from;
}

// Sheet texts are rounded to whole numbers; a length of 2440 gives the lower bound 2440/128 = 19
// by integer division.
QString GridEditHint(int column, const QString& sheetLengthText, const QString& sheetWidthText) {
    const std::int64_t length = WholeNumber(sheetLengthText);
    const std::int64_t width = WholeNumber(sheetWidthText);
    switch (column) {
        case kColSerial:
            return QStringLiteral(" 序号有效值为 1-255 , 点标题处可自动重排序号。");
        case kColLength:
            return QStringLiteral(" 零件长度有效值为: ") + T(length / 128) + QStringLiteral(" - ") +
                   T(length);
        case kColWidth:
            return QStringLiteral(" 零件宽度有效值为: ") + T(length / 128) + QStringLiteral(" - ") +
                   T(width);
        case kColQuantity:
            return QStringLiteral(" 零件数量有效值应 > 0");
        case kColGrain:
            return QStringLiteral(" 0 为不定向，其余为定向");
        case kColName:
            return QStringLiteral(" 零件名称不要超过16个字（8个中文字）");
        default:
            return {};
    }
}

}  // namespace mako68
