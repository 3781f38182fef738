#pragma once
// Keyboard and hint rules of the parts grid `Dg`: what a typed character becomes, where Enter
// moves, and the status text shown while a cell is edited.

#include <QChar>
#include <QString>

namespace mako68 {

// Columns of a parts table, in field order.
enum PartsColumn : int {
    kColSerial = 0,    // 序号
    kColLength = 1,    // 长度
    kColWidth = 2,     // 宽度
    kColQuantity = 3,  // 数量
    kColGrain = 4,     // 定向
    kColName = 5,      // 名称
    kPartsColumns = 6,
    // A product table goes on with the material of its parts.
    kColThickness = 6,  // 厚度
    kColMaterial = 7,   // 材料
    kProductColumns = 8,
};

// Whether a column holds text (the name or the material) rather than a number.
inline bool IsTextColumn(int column) {
    return column == kColName || column == kColMaterial;
}

// What a character typed into a cell of `column` turns into.
struct TypedCharacter {
    bool keep = true;        // false: the character is dropped
    QChar character;         // what enters the cell when kept
    bool sendEnter = false;  // the edit ends and the cursor moves on by the Enter rule
};
TypedCharacter ApplyTypingRule(int column, QChar typed);

// The direction button `ComDirect`: ">" moves right after Enter, "V" moves down.
enum class EnterDirection { Right, Down };
QString DirectionCaption(EnterDirection direction);
EnterDirection ToggledDirection(EnterDirection direction);

struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};
// The cell after Enter in a grid of `rows` rows (the blank append row included) and `columns`
// columns. Moving right past the last column wraps to the next row, so a whole list can be typed
// without the mouse.
GridCell CellAfterEnter(GridCell from, EnterDirection direction, int rows,
                        int columns = kPartsColumns);

// Status text while a cell of `column` is edited. The sheet length and width come from the
// material boxes as the user sees them.
QString GridEditHint(int column, const QString& sheetLengthText, const QString& sheetWidthText);

}  // namespace mako68
