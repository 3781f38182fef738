/*
 * Keeps a table model and a current row in step with a Database connection. Open swaps in a new
 * model whenever the connection name differs, then Reopen loads the table, applies the optional
 * sort and selects; every failure clears the model and leaves the row at -1. Row moves go through
 * SetCurrent, which signals CurrentChanged only when the row changes, while Reopen signals even
 * when it stays the same. RecordCount fetches the whole set first, so bounds checks and searches
 * see every row, not only the first batch.
 */
#include "platform/DataControl.h"

#include <QSqlError>

namespace mako68 {

DataControl::DataControl(const QString& name, QObject* parent)
    : QObject(parent), name_(name), model_(std::make_unique<QSqlTableModel>()) {
    setObjectName(name);
}

DataControl::~DataControl() = default;

Status DataControl::Open(Database& database, const QString& table, const QString& orderBy,
                         Qt::SortOrder order) {
    if (!database.IsOpen()) {
        Close();
        return Status::Error(QStringLiteral("%1: database not open").arg(name_));
    }
    const QSqlDatabase connection = database.Connection();
    // Names are compared, not handles. Database registers a fresh name on each Open, so reopening
    // the same file still yields a new model.
    if (connection.connectionName() != connectionName_) {
        // A table model is tied to its connection for life.
        model_ = std::make_unique<QSqlTableModel>(nullptr, connection);
        connectionName_ = connection.connectionName();
        emit ModelChanged(model_.get());
    }
    table_ = table;
    orderBy_ = orderBy;
    order_ = order;
    return Reopen();
}

Status DataControl::Reopen() {
    open_ = false;
    model_->clear();
    if (connectionName_.isEmpty() || table_.isEmpty()) {
        SetCurrent(-1);
        return Status::Error(QStringLiteral("%1: nothing to open").arg(name_));
    }
    model_->setTable(table_);
    // An unknown table shows either as an error or as an empty record, so both count as failure.
    if (model_->lastError().isValid() || model_->record().isEmpty()) {
        const QString detail = model_->lastError().text();
        model_->clear();
        SetCurrent(-1);
        return Status::Error(QStringLiteral("%1: no table %2 %3").arg(name_, table_, detail));
    }
    if (!orderBy_.isEmpty()) {
        const int column = model_->record().indexOf(orderBy_);
        // An unknown sort field is ignored rather than failing the open.
        if (column >= 0) model_->setSort(column, order_);
    }
    if (!model_->select()) {
        const QString detail = model_->lastError().text();
        model_->clear();
        SetCurrent(-1);
        return Status::Error(QStringLiteral("%1: %2").arg(name_, detail));
    }
    open_ = true;
    // Re-opening always announces the first record: its content may be new even at row 0.
    current_ = model_->rowCount() > 0 ? 0 : -1;
    emit CurrentChanged(current_);
    return Status::Ok();
}

void DataControl::Close() {
    open_ = false;
    SetCurrent(-1);
    if (connectionName_.isEmpty()) return;
    // The model keeps its connection for life; only a new model lets the connection go.
    model_ = std::make_unique<QSqlTableModel>();
    connectionName_.clear();
    emit ModelChanged(model_.get());
}

int DataControl::RecordCount() {
    while (model_->canFetchMore()) model_->fetchMore();
    return model_->rowCount();
}

void DataControl::SetCurrentRow(int row) {
    // Any row outside 0..count-1, e.g. 5 in a five-row set, becomes -1, the AtEnd state.
    if (row < 0 || row >= RecordCount()) row = -1;
    SetCurrent(row);
}

void DataControl::MoveLast() {
    SetCurrentRow(RecordCount() - 1);
}

void DataControl::MoveNext() {
    // At the end MoveNext stays there; from the last row, e.g. row 4 of 5, it goes to -1.
    if (current_ >= 0) SetCurrentRow(current_ + 1);
}

QSqlRecord DataControl::Record() const {
    if (current_ < 0) return QSqlRecord();
    return model_->record(current_);
}

QVariant DataControl::Field(const QString& name) const {
    return Record().value(name);
}

QVariant DataControl::Field(int position) const {
    return Record().value(position);
}

int DataControl::FindFirst(const QString& field, const QVariant& value) {
    const int column = model_->record().indexOf(field);
    if (column < 0) return -1;
    const int count = RecordCount();
    for (int row = 0; row < count; ++row) {
        // A linear scan from row 0 using QVariant equality, after every row has been fetched.
        if (model_->record(row).value(column) == value) return row;
    }
    return -1;
}

void DataControl::SetCurrent(int row) {
    if (row == current_) return;
    current_ = row;
    emit CurrentChanged(row);
}

}  // namespace mako68
