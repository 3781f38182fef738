#pragma once
// A data control: an editable record set on one table of a database plus a current record, the
// way the windows bind their fields and grids to the data. Views bind to Model(); the current
// record is what bound single fields show. Saving follows the model's edit strategy.

#include <QObject>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

class DataControl : public QObject {
    Q_OBJECT

public:
    explicit DataControl(const QString& name, QObject* parent = nullptr);
    ~DataControl() override;

    // Points the control at a table of an open database and opens it, optionally ordered by one
    // field; the first record becomes current. On failure the control is empty.
    Status Open(Database& database, const QString& table, const QString& orderBy = {},
                Qt::SortOrder order = Qt::AscendingOrder);
    // Reads the same table again; the first record becomes current.
    Status Reopen();
    // Empties the control and lets go of the database connection.
    void Close();

    bool IsOpen() const { return open_; }
    const QString& Table() const { return table_; }
    // The record set; never null. Opening on another database and closing replace it by a new
    // one (announced by ModelChanged), because a model is tied to its connection for life.
    QSqlTableModel* Model() const { return model_.get(); }

    // All records, fetched to the end.
    int RecordCount();
    // -1 when the record set is empty (before the first or after the last record).
    int CurrentRow() const { return current_; }
    void SetCurrentRow(int row);
    void MoveLast();
    void MoveNext();
    bool AtEnd() const { return current_ < 0; }

    // The current record; empty while AtEnd().
    QSqlRecord Record() const;
    QVariant Field(const QString& name) const;
    QVariant Field(int position) const;

    // The first record (from the top) whose field equals the value, or -1.
    int FindFirst(const QString& field, const QVariant& value);

signals:
    void CurrentChanged(int row);
    void ModelChanged(QSqlTableModel* model);

private:
    void SetCurrent(int row);

    QString name_;
    std::unique_ptr<QSqlTableModel> model_;
    QString connectionName_;
    QString table_;
    QString orderBy_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    bool open_ = false;
    int current_ = -1;
};

}  // namespace mako68
