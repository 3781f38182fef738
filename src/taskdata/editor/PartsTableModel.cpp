/*
 * Serves a parts table to a Qt view. The model keeps an in-memory copy of the rows, each tagged
 * with its rowid, plus one blank row at the bottom for typing a new part. Open reads the field
 * names by position and then all rows, sorted by one column or by rowid. setData converts text
 * with PartsCellValue, then updates the row or inserts a new one in the database and refreshes
 * only the affected row. Rows a calculation left out are kept as a rowid set that adds a tooltip;
 * a row leaves the set once it is edited.
 */
#include "taskdata/editor/PartsTableModel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "core/NumberText.h"
#include "platform/Database.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

const QString kLeftOutTip = QStringLiteral("此行未参与计算：数据不完整、超出范围或零件超过 64 种");

}  // namespace

// The name column keeps the text exactly. A blank number cell gives a null that clears the field,
// and text that is no number gives nullopt, so the edit is refused. Any other number is rounded by
// RoundHalfEven to a whole value.
std::optional<QVariant> PartsCellValue(int column, const QString& text) {
    if (column == kColName) return QVariant(text);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QVariant();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok) return std::nullopt;
    return QVariant::fromValue<qint64>(RoundHalfEven(value));
}

PartsTableModel::PartsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

bool PartsTableModel::Open(const QSqlDatabase& db, const QString& table, int descendingColumn) {
    beginResetModel();
    // Reopening the same table keeps the left-out marks; only a different table drops them.
    if (table != table_) leftOut_.clear();
    db_ = db;
    table_ = table;
    // An out-of-range column falls back to rowid order.
    descendingColumn_ =
        descendingColumn >= 0 && descendingColumn < kPartsColumns ? descendingColumn : -1;
    rows_.clear();
    fields_.clear();
    // On failure the model is left empty. With no fields, rowCount is 0, so not even the blank row
    // shows.
    const bool ok = !table_.isEmpty() && ReadRows(rows_, fields_);
    if (!ok) {
        rows_.clear();
        fields_.clear();
    }
    endResetModel();
    return ok;
}

bool PartsTableModel::Reopen() {
    return Open(db_, table_, descendingColumn_);
}

void PartsTableModel::Close() {
    beginResetModel();
    table_.clear();
    leftOut_.clear();
    rows_.clear();
    fields_.clear();
    db_ = QSqlDatabase();  // lets the owner remove the connection
    endResetModel();
}

// Appends to the given containers without clearing them; Open clears them first.
bool PartsTableModel::ReadRows(std::vector<Row>& rows, QStringList& fields) const {
    QSqlQuery columns(db_);
    // The field order of the table decides the columns, whatever the names are.
    if (!columns.exec(QStringLiteral("SELECT * FROM ") + Quote(table_) +
                      QStringLiteral(" LIMIT 0"))) {
        return false;
    }
    const QSqlRecord record = columns.record();
    if (record.count() < kPartsColumns) return false;
    // Only the first kPartsColumns fields are used; any further fields are ignored.
    for (int c = 0; c < kPartsColumns; ++c) fields.append(record.fieldName(c));

    QString sql = QStringLiteral("SELECT rowid, * FROM ") + Quote(table_);
    if (descendingColumn_ >= 0) {
        // rowid breaks ties, so equal values keep their table order.
        sql += QStringLiteral(" ORDER BY ") + Quote(fields.at(descendingColumn_)) +
               QStringLiteral(" DESC, rowid");
    } else {
        sql += QStringLiteral(" ORDER BY rowid");
    }
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(sql)) return false;
    while (query.next()) {
        Row row;
        row.rowid = query.value(0).toLongLong();
        // Offset by one because the query puts rowid first.
        for (int c = 0; c < kPartsColumns; ++c) row.values[c] = query.value(c + 1);
        rows.push_back(std::move(row));
    }
    return true;
}

bool PartsTableModel::ReadRow(qint64 rowid, Row& row) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT rowid, * FROM ") + Quote(table_) +
                  QStringLiteral(" WHERE rowid = ?"));
    query.addBindValue(rowid);
    if (!query.exec() || !query.next()) return false;
    row.rowid = rowid;
    for (int c = 0; c < kPartsColumns; ++c) row.values[c] = query.value(c + 1);
    return true;
}

QString PartsTableModel::FieldName(int column) const {
    return column >= 0 && column < fields_.size() ? fields_.at(column) : QString();
}

QVariant PartsTableModel::Value(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= kPartsColumns) return {};
    return rows_[row].values[column];
}

int PartsTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || fields_.isEmpty()) return 0;
    // The extra row is the blank append row.
    return RecordCount() + 1;
}

int PartsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPartsColumns;
}

QVariant PartsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return alignments_[index.column()];
    if (role == Qt::ToolTipRole && IsLeftOut(index.row())) return kLeftOutTip;
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const QVariant value = Value(index.row(), index.column());
    if (value.isNull()) return QString();
    // Whole numbers stored as reals still read as whole numbers.
    if (index.column() != kColName && value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // A stored 2440.0 shows as 2440, while 2440.5 falls through to toString.
        if (d == static_cast<double>(static_cast<qint64>(d))) return QString::number(qint64(d));
    }
    return value.toString();
}

bool PartsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || table_.isEmpty()) return false;
    const std::optional<QVariant> stored = PartsCellValue(index.column(), value.toString());
    if (!stored) return false;
    if (IsAppendRow(index.row())) {
        // An empty cell of the blank row adds nothing.
        if (stored->isNull() || stored->toString().isEmpty()) return false;
        return AppendRecord(index.column(), *stored);
    }
    return WriteCell(index.row(), index.column(), *stored);
}

bool PartsTableModel::WriteCell(int row, int column, const QVariant& value) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE ") + Quote(table_) + QStringLiteral(" SET ") +
                  Quote(fields_.at(column)) + QStringLiteral(" = ? WHERE rowid = ?"));
    query.addBindValue(value);
    query.addBindValue(rows_[row].rowid);
    if (!query.exec()) return false;
    // Re-reads the row so the model shows what the database stored. The row keeps its place, even
    // when the model is sorted by the edited column, until the next Open.
    ReadRow(rows_[row].rowid, rows_[row]);
    // An edited row is no longer marked as left out.
    leftOut_.erase(rows_[row].rowid);
    emit dataChanged(index(row, 0), index(row, kPartsColumns - 1));
    return true;
}

bool PartsTableModel::AppendRecord(int column, const QVariant& value) {
    QSqlQuery query(db_);
    // Only the typed field is given; the row's other fields take whatever the table supplies for
    // omitted columns.
    query.prepare(QStringLiteral("INSERT INTO ") + Quote(table_) + QStringLiteral(" (") +
                  Quote(fields_.at(column)) + QStringLiteral(") VALUES (?)"));
    query.addBindValue(value);
    if (!query.exec()) return false;
    Row row;
    if (!ReadRow(query.lastInsertId().toLongLong(), row)) return false;
    // The blank row turns into the new record and a new blank row appears below it, so a cursor
    // standing in the blank row stays on the record just typed.
    const int at = RecordCount();
    beginInsertRows({}, at + 1, at + 1);
    rows_.push_back(std::move(row));
    endInsertRows();
    emit dataChanged(index(at, 0), index(at, kPartsColumns - 1));
    emit headerDataChanged(Qt::Vertical, at, at + 1);
    emit RecordAdded();
    return true;
}

int PartsTableModel::DeleteRows(std::vector<int> rows) {
    // Sorted from the bottom up and deduplicated, so erasing a row never shifts the index of one
    // still to come. For example, {2, 5, 2} becomes {5, 2}.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int deleted = 0;
    for (const int row : rows) {
        // Indexes outside the records, the blank row included, are skipped, as are rows whose
        // delete fails.
        if (row < 0 || row >= RecordCount()) continue;
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("DELETE FROM ") + Quote(table_) +
                      QStringLiteral(" WHERE rowid = ?"));
        query.addBindValue(rows_[row].rowid);
        if (!query.exec()) continue;
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
        ++deleted;
        emit RecordDeleted();
    }
    return deleted;
}

Qt::ItemFlags PartsTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void PartsTableModel::SetLeftOutRows(const std::vector<qint64>& rowids) {
    leftOut_ = std::set<qint64>(rowids.begin(), rowids.end());
    // The range ends at RecordCount(), the blank row, which IsLeftOut never marks.
    if (RecordCount() > 0) emit dataChanged(index(0, 0), index(RecordCount(), kPartsColumns - 1));
}

bool PartsTableModel::IsLeftOut(int row) const {
    return row >= 0 && row < RecordCount() && leftOut_.contains(rows_[row].rowid);
}

void PartsTableModel::SetHeading(int column, const QString& text) {
    if (column < 0 || column >= kPartsColumns) return;
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void PartsTableModel::SetColumnAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= kPartsColumns) return;
    // Kept as int so data() can return it directly for TextAlignmentRole.
    alignments_[column] = static_cast<int>(alignment);
    if (RecordCount() > 0) emit dataChanged(index(0, column), index(RecordCount(), column));
}

QVariant PartsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        // The row head marks the blank row where a new part is typed.
        return IsAppendRow(section) ? QStringLiteral("*") : QString();
    }
    if (section < 0 || section >= kPartsColumns) return {};
    // A heading set by SetHeading takes precedence; otherwise the table's own field name shows.
    return headings_[section].isEmpty() ? FieldName(section) : headings_[section];
}

}  // namespace mako68
