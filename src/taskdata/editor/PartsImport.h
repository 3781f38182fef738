#pragma once
// Parts that come from outside the grid: rows of a spreadsheet file, and a block of cells pasted
// from the clipboard. QtCore and QtSql only.

#include <QString>
#include <optional>
#include <vector>

#include "exchange/PartsSheet.h"
#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

class PartsTableModel;

// Appends the parts to a parts table, or replaces all its rows with them, in one transaction:
// every row or none. Serial numbers continue after the table's largest (from 1 when replacing).
// Returns the number of rows written.
Result<int> ImportParts(Database& db, const QString& tabName, const std::vector<SheetPart>& parts,
                        bool replace);

// What a pasted cell puts into `column` when its text is typed in under the grid's typing rule
// (blanks around it dropped): the number columns keep the characters before the first one that
// would end the edit, the grain column turns into 0 or 1, the name takes everything. Nullopt
// when nothing would be entered, so the cell keeps its value.
std::optional<QString> PastedCellText(int column, const QString& text);

// Pastes tab-separated rows (as spreadsheet programs put them on the clipboard) into the grid's
// rows from (row, column) on, the blank row at the bottom adding new parts; cells beyond the last
// column are dropped. One transaction. Returns the number of rows that took at least one value.
int PasteParts(PartsTableModel& model, int row, int column, const QString& clipboard);

}  // namespace mako68
