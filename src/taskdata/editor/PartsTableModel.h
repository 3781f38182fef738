#pragma once
// The rows of one parts table as the grid `Dg` shows them (the data source `DbLj`): six columns
// in field order plus one blank row at the bottom where a new part is typed. Every accepted edit
// is written to the table at once, so nothing is pending when the grid loses the focus.
//
// Rows are addressed by SQLite's rowid; a descending view by one column re-reads the same rows
// in another order and edits them in place.

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QVariant>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "taskdata/editor/GridRules.h"

namespace mako68 {

class PartsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartsTableModel(QObject* parent = nullptr);

    // "Select * from <table>", or ordered by `descendingColumn` largest first when it is 0..5.
    // Returns false (and shows no rows) when the table cannot be read.
    bool Open(const QSqlDatabase& db, const QString& table, int descendingColumn = -1);
    // Re-reads the table in its present order.
    bool Reopen();
    void Close();

    QString TableName() const { return table_; }
    QSqlDatabase Database() const { return db_; }
    int DescendingColumn() const { return descendingColumn_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsAppendRow(int row) const { return row == RecordCount(); }
    QString FieldName(int column) const;
    QVariant Value(int row, int column) const;

    // Deletes stored rows (the append row is ignored). Returns the number deleted.
    int DeleteRows(std::vector<int> rows);

    // Rows the last load left out of the calculation: the grid tints them; the reason is their
    // tooltip
    // until another table is opened or the row is edited.
    void SetLeftOutRows(const std::vector<qint64>& rowids);
    bool IsLeftOut(int row) const;

    // Headings and alignment survive re-opening, as the grid holds its layout.
    void SetHeading(int column, const QString& text);
    void SetColumnAlignment(int column, Qt::Alignment alignment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void RecordAdded();
    void RecordDeleted();

private:
    struct Row {
        qint64 rowid = 0;
        std::array<QVariant, kPartsColumns> values;
    };
    bool ReadRows(std::vector<Row>& rows, QStringList& fields) const;
    bool ReadRow(qint64 rowid, Row& row) const;
    bool WriteCell(int row, int column, const QVariant& value);
    bool AppendRecord(int column, const QVariant& value);

    QSqlDatabase db_;
    QString table_;
    int descendingColumn_ = -1;
    QStringList fields_;
    std::vector<Row> rows_;
    std::set<qint64> leftOut_;
    std::array<QString, kPartsColumns> headings_;
    std::array<QVariant, kPartsColumns> alignments_;
};

// The value a cell edit stores: numeric columns take a whole number (halves to even) or
// nothing for an empty text, and refuse text that is not a number; the name is kept as typed.
// Returns nothing when the edit is refused; an invalid QVariant stores NULL.
std::optional<QVariant> PartsCellValue(int column, const QString& text);

}  // namespace mako68
