#pragma once
// The part rows (`ljtab`) of one bar task as the parts grid `DgLj` edits them: the fields in
// table order (record key, `ljbh`, `cd`, `sl`, `rwid`) by descending length, plus a blank row at
// the bottom where a new part is typed. Every accepted cell edit is written at once with the
// task's id in `rwid`, so nothing typed waits for a later commit. QtCore and QtSql only.

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "platform/Database.h"

namespace mako68 {

enum BarPartsColumn : int {
    kBarColKey = 0,
    kBarColNumber = 1,    // ljbh
    kBarColLength = 2,    // cd
    kBarColQuantity = 3,  // sl
    kBarColTask = 4,      // rwid
    kBarPartsColumns = 5,
};

class BarPartsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BarPartsModel(Database& db, QObject* parent = nullptr);

    // Reads the rows of task `taskId` by descending length; false (and no rows) when the table
    // cannot be read.
    bool Load(qint64 taskId);
    qint64 TaskId() const { return taskId_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsAppendRow(int row) const { return row == RecordCount(); }

    // Deletes stored rows (the blank row is ignored); returns how many went.
    int DeleteRows(std::vector<int> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // A cell of a part row was stored.
    void RowEdited();
    // A row was added or deleted: the row count changed.
    void RecordCountChanged(int count);

private:
    using Row = std::array<QVariant, kBarPartsColumns>;

    Database& db_;
    qint64 taskId_ = -1;
    std::vector<Row> rows_;
};

}  // namespace mako68
