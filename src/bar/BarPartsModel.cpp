/*
 * Keeps rows_ as a copy of one task's ljtab rows for the grid. Each change is run on the database
 * first and copied into rows_ only when the statement succeeds, so a refused write leaves the view
 * as it was. The position after the last record is the append row: a number typed there inserts a
 * record with zeros in the other numeric fields and appends it, and count changes are signalled
 * for the window.
 */
#include "bar/BarPartsModel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/NumberText.h"

namespace mako68 {

namespace {

// Column names in BarPartsColumn order; setData and headerData index this by column.
const char* const kFields[kBarPartsColumns] = {"rowid", "ljbh", "cd", "sl", "rwid"};

// A typed cell as a whole number: the leading number, halves to even; beyond the integer range
// the text is refused.
std::optional<qint64> WholeNumber(const QVariant& value) {
    // Only the leading number counts, so "1500mm" gives 1500; values beyond 2e9 in magnitude or
    // not finite are refused before rounding.
    const double number = ParseLeadingNumber(value.toString().toStdString());
    if (!std::isfinite(number) || std::fabs(number) > 2e9) return std::nullopt;
    return RoundHalfEven(number);
}

}  // namespace

BarPartsModel::BarPartsModel(Database& db, QObject* parent)
    : QAbstractTableModel(parent), db_(db) {}

bool BarPartsModel::Load(qint64 taskId) {
    // The reset brackets the whole reload, so a failed query leaves the new task id with no
    // records.
    beginResetModel();
    taskId_ = taskId;
    rows_.clear();
    Result<Rows> rows = db_.Query(QStringLiteral(R"(SELECT "rowid", "ljbh", "cd", "sl", "rwid" )"
                                                 R"(FROM "ljtab" WHERE "rwid" = ? )"
                                                 R"(ORDER BY "cd" DESC, "rowid")"),
                                  {taskId});
    if (rows) {
        for (const QVariantList& values : rows->values) {
            Row row;
            std::copy_n(values.begin(), kBarPartsColumns, row.begin());
            rows_.push_back(row);
        }
    }
    endResetModel();
    return rows.ok();
}

int BarPartsModel::DeleteRows(std::vector<int> rows) {
    // Descending order lets each erase leave the indexes still to be processed in place;
    // duplicates are dropped so no index is deleted twice.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int deleted = 0;
    for (int row : rows) {
        // Out-of-range indexes, the append row among them, are skipped.
        if (row < 0 || row >= RecordCount()) continue;
        if (!db_.Exec(QStringLiteral(R"(DELETE FROM "ljtab" WHERE "rowid" = ?)"),
                      {rows_[row][kBarColKey]})) {
            continue;  // a row that cannot be deleted stays in view
        }
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
        ++deleted;
    }
    // One count signal after all deletions, and none when nothing went.
    if (deleted > 0) emit RecordCountChanged(RecordCount());
    return deleted;
}

int BarPartsModel::rowCount(const QModelIndex& parent) const {
    // Without a loaded task the grid has no rows, not even the append row.
    return parent.isValid() || taskId_ < 0 ? 0 : RecordCount() + 1;
}

int BarPartsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kBarPartsColumns;
}

QVariant BarPartsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (IsAppendRow(index.row())) return {};
    const QVariant& value = rows_[index.row()][index.column()];
    // Edited as text: a plain line editor, which also takes "1500mm" as 1500.
    return role == Qt::EditRole ? QVariant(value.toString()) : value;
}

bool BarPartsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const int column = index.column();
    // The key and task columns cannot be set by editing.
    if (column != kBarColNumber && column != kBarColLength && column != kBarColQuantity) {
        return false;
    }
    const std::optional<qint64> number = WholeNumber(value);
    if (!number) return false;
    const QString field = Database::QuoteIdentifier(QString::fromLatin1(kFields[column]));
    if (IsAppendRow(index.row())) {
        Row row;
        // The other numeric fields start at 0 and the typed column overrides its own.
        row[kBarColNumber] = 0;
        row[kBarColLength] = 0;
        row[kBarColQuantity] = 0;
        row[kBarColTask] = taskId_;
        row[column] = *number;
        const Status added =
            db_.Exec(QStringLiteral(R"(INSERT INTO "ljtab" ("ljbh", "cd", "sl", )"
                                    R"("rwid") VALUES (?, ?, ?, ?))"),
                     {row[kBarColNumber], row[kBarColLength], row[kBarColQuantity], taskId_});
        if (!added) return false;
        // The new record's key is read back so later edits and deletes can address it.
        Result<Rows> key = db_.Query(QStringLiteral("SELECT last_insert_rowid()"));
        if (!key) return false;
        row[kBarColKey] = key->values.front().front();
        // Inserted at the append row's position, so the blank row moves down one.
        beginInsertRows({}, RecordCount(), RecordCount());
        rows_.push_back(row);
        endInsertRows();
        emit RowEdited();
        emit RecordCountChanged(RecordCount());
        return true;
    }
    Row& row = rows_[index.row()];
    if (!db_.Exec(
            QStringLiteral(R"(UPDATE "ljtab" SET %1 = ?, "rwid" = ? WHERE "rowid" = ?)").arg(field),
            {*number, taskId_, row[kBarColKey]})) {
        return false;
    }
    row[column] = *number;
    row[kBarColTask] = taskId_;
    // The whole row is announced because the task column is written along with the edited cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kBarPartsColumns - 1));
    emit RowEdited();
    return true;
}

Qt::ItemFlags BarPartsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int column = index.column();
    if (column == kBarColNumber || column == kBarColLength || column == kBarColQuantity) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant BarPartsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) {
            // The append row is marked by an asterisk in the vertical header.
            return IsAppendRow(section) ? QStringLiteral("*") : QString();
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case kBarColNumber:
            return QStringLiteral("序号");
        case kBarColLength:
            return QStringLiteral("零件长度");
        case kBarColQuantity:
            return QStringLiteral("零件数量");
        default:
            // The hidden key and task columns show their field names.
            return QString::fromLatin1(kFields[section]);
    }
}

}  // namespace mako68
