#pragma once
// The rows of one parts table as the grid `Dg` shows them (the data source `DbLj`): six columns
// in field order plus one blank row at the bottom where a new part is typed. Every accepted edit
// is written to the table at once, so nothing is pending when the grid loses the focus. A product
// table is the same with eight columns (the parts' thickness and material follow the name).
//
// Rows are addressed by SQLite's rowid; a view ordered by one column, or narrowed by a filter,
// re-reads the same rows and edits them in place.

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
    // A model of the first `columns` fields (kPartsColumns or kProductColumns).
    explicit PartsTableModel(int columns, QObject* parent = nullptr);

    // "Select * from <table>", or ordered by `descendingColumn` largest first when it is a column
    // of the model. Returns false (and shows no rows) when the table cannot be read.
    bool Open(const QSqlDatabase& db, const QString& table, int descendingColumn = -1);
    // The table ordered by one column, rows of equal value in table order.
    bool OpenSorted(const QSqlDatabase& db, const QString& table, int column, Qt::SortOrder order);
    // The rows of the table that pass `where` (an SQL condition whose values are bound in order),
    // in table order. Re-opening keeps the filter; Open and OpenSorted drop it.
    bool OpenFiltered(const QSqlDatabase& db, const QString& table, const QString& where,
                      const QVariantList& values);
    // Re-reads the table in its present order.
    bool Reopen();
    void Close();

    QString TableName() const { return table_; }
    QSqlDatabase Database() const { return db_; }
    int DescendingColumn() const { return sortOrder_ == Qt::DescendingOrder ? sortColumn_ : -1; }
    // A column the user cannot edit (a serial the table numbers itself).
    void SetReadOnlyColumn(int column) { readOnlyColumn_ = column; }
    // A row typed into the blank row gets the next 序号 (one above the largest), whatever the
    // table's own default is.
    void SetAutoSerial(bool on) { autoSerial_ = on; }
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
        std::array<QVariant, kProductColumns> values;
    };
    bool ReadRows(std::vector<Row>& rows, QStringList& fields) const;
    bool ReadRow(qint64 rowid, Row& row) const;
    bool WriteCell(int row, int column, const QVariant& value);
    bool AppendRecord(int column, const QVariant& value);
    bool Read(const QSqlDatabase& db, const QString& table);

    int columns_ = kPartsColumns;
    QSqlDatabase db_;
    QString table_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QString filter_;
    QVariantList filterValues_;
    int readOnlyColumn_ = -1;
    bool autoSerial_ = false;
    QStringList fields_;
    std::vector<Row> rows_;
    std::set<qint64> leftOut_;
    std::array<QString, kProductColumns> headings_;
    std::array<QVariant, kProductColumns> alignments_;
};

// The value a cell edit stores: numeric columns take a whole number (halves to even) or
// nothing for an empty text, and refuse text that is not a number; the thickness keeps its
// fraction; the name and the material are kept as typed.
// Returns nothing when the edit is refused; an invalid QVariant stores NULL.
std::optional<QVariant> PartsCellValue(int column, const QString& text);

}  // namespace mako68
