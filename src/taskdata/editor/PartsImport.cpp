/*
 * Brings parts from outside the grid into a parts table. ImportParts writes a list read from a
 * file straight into the database inside one Database transaction. PasteParts passes clipboard
 * cells one at a time through PartsTableModel::setData, so pasted text meets the same checks as
 * typed text. PastedCellText first filters each cell through the grid's typing rule. Both
 * functions address the table's fields by position, never by name.
 */
#include "taskdata/editor/PartsImport.h"

#include <QSqlDatabase>

#include "exchange/DelimitedText.h"
#include "taskdata/editor/GridRules.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {

Result<int> ImportParts(Database& db, const QString& tabName, const std::vector<SheetPart>& parts,
                        bool replace) {
    const QString table = Database::QuoteIdentifier(tabName);
    int written = 0;
    // Transaction returns the lambda's failing Status. `written` counts rows inside the lambda but
    // is returned only when every step succeeded.
    const Status done = db.Transaction([&]() -> Status {
        const Result<Rows> shape = db.Query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
        if (!shape) return shape.status();
        if (shape->columns.size() < kPartsColumns) {
            return Status::Error(QStringLiteral("%1 is no parts table").arg(tabName));
        }
        // Rows are written by position, whatever the fields are called.
        QStringList fields;
        for (int c = 0; c < kPartsColumns; ++c) {
            fields << Database::QuoteIdentifier(shape->columns.at(c));
        }
        long long serial = 1;
        if (replace) {
            if (Status cleared = db.Exec(QStringLiteral("DELETE FROM %1").arg(table)); !cleared) {
                return cleared;
            }
        } else {
            const Result<Rows> top =
                db.Query(QStringLiteral("SELECT max(%1) FROM %2").arg(fields.at(0), table));
            if (!top) return top.status();
            // max() gives one row even on an empty table, and its NULL reads as 0, so serial
            // starts at 1. With a largest serial of 12, the first new part gets 13.
            if (!top->empty()) serial = top->values.front().value(0).toLongLong() + 1;
        }
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?)")
                                   .arg(table, fields.join(QStringLiteral(", ")));
        for (const SheetPart& part : parts) {
            const Status row = db.Exec(insert, {serial++, part.length, part.width, part.quantity,
                                                part.grain, QString::fromStdString(part.name)});
            if (!row) return row;
            ++written;
        }
        return Status::Ok();
    });
    if (!done) return done;
    return written;
}

std::optional<QString> PastedCellText(int column, const QString& text) {
    const QString cell = text.trimmed();
    if (column == kColName) return cell;
    QString typed;
    // Characters go through the rule one at a time, as if typed. A character that would end the
    // edit stops the scan.
    for (const QChar c : cell) {
        const TypedCharacter rule = ApplyTypingRule(column, c);
        if (rule.sendEnter) {
            if (rule.keep) typed = QString(rule.character);  // the grain column's 0 or 1
            break;
        }
        if (rule.keep) typed += rule.character;
    }
    if (typed.isEmpty()) return std::nullopt;
    return typed;
}

int PasteParts(PartsTableModel& model, int row, int column, const QString& clipboard) {
    const std::vector<DelimitedRecord> records = ParseDelimited(clipboard.toStdString(), '\t');
    QSqlDatabase db = model.Database();
    // The batch is one transaction only when the connection is open and a transaction could be
    // started. Otherwise each cell is written on its own.
    const bool transaction = db.isOpen() && db.transaction();
    int target = row;
    int pasted = 0;
    for (const DelimitedRecord& record : records) {
        // The blank row has index RecordCount(), so a target past the end lands there. The first
        // accepted cell of a record appends a part at that index, and the record's later cells
        // update that new row.
        target = std::min(target, model.RecordCount());
        bool took = false;
        for (std::size_t f = 0; f < record.fields.size(); ++f) {
            const int col = column + static_cast<int>(f);
            if (col >= kPartsColumns) break;
            const std::optional<QString> text =
                PastedCellText(col, QString::fromStdString(record.fields[f]));
            if (!text) continue;
            // setData is called before `|| took`, so cells after an accepted one are still
            // written.
            took = model.setData(model.index(target, col), *text) || took;
        }
        // A record with no accepted cell does not advance the target, so the next record goes into
        // the same grid row.
        if (took) {
            ++pasted;
            ++target;
        }
    }
    if (transaction) db.commit();
    return pasted;
}

}  // namespace mako68
