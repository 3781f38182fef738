/*
 * Connects the optimizer's task loader to the parts table. ReadStoredTask reads the rows by
 * position and keeps each row's rowid. LoadTaskParts and SortTaskParts work on that copy, and the
 * Store functions write their results back to the same rows through those rowids. LoadAndSortTask
 * runs the steps in a fixed order: read, store repairs, move left-out rows, write sorted rows.
 * Each Store function runs its own transaction, so a failed step keeps the earlier ones.
 */
#include "taskdata/editor/PartsLoading.h"

#include <algorithm>
#include <optional>

#include "taskdata/NumberTexts.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

// An empty field is no number; a text field holding digits reads by its leading number.
std::optional<double> FieldNumber(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return LeadingNumber(text);
}

// Builds one UPDATE setting each named field. `values` are bound in field order with the rowid
// last, so `values` must hold one entry per field.
Status WriteRow(Database& db, const QString& tabName, qint64 rowid, const QStringList& fields,
                QVariantList values) {
    QStringList assignments;
    for (const QString& field : fields) assignments << Quote(field) + QStringLiteral(" = ?");
    values << rowid;
    return db.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                       .arg(Quote(tabName), assignments.join(QStringLiteral(", "))),
                   values);
}

}  // namespace

// Each number is LeadingNumber's reading of its box text; the name is taken as is.
TaskSheetRow SheetRowFromTexts(const QString& name, const QString& length, const QString& width,
                               const QString& thickness, const QString& kerf) {
    TaskSheetRow sheet;
    sheet.materialName = name.toStdString();
    sheet.length = LeadingNumber(length);
    sheet.width = LeadingNumber(width);
    sheet.thickness = LeadingNumber(thickness);
    sheet.kerf = LeadingNumber(kerf);
    return sheet;
}

Result<StoredTask> ReadStoredTask(Database& db, const QString& tabName, const TaskSheetRow& sheet) {
    // Fields by position: the table's own column names decide nothing.
    const Result<Rows> rows =
        db.Query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(Quote(tabName)));
    if (!rows) return rows.status();
    StoredTask stored;
    stored.task.sheet = sheet;
    // Column 0 is the rowid from the query. Position 1, the table's first field, is not read here.
    // Positions 2 to 6 give length, width, quantity, the field read as `fixed`, and the name.
    for (const QVariantList& row : rows->values) {
        TaskPartRow part;
        part.length = FieldNumber(row.value(2));
        part.width = FieldNumber(row.value(3));
        part.quantity = FieldNumber(row.value(4));
        part.fixed = FieldNumber(row.value(5));
        part.name = row.value(6).toString().toStdString();
        stored.task.parts.push_back(std::move(part));
        // rowids stays index-aligned with task.parts; repair and write row numbers rely on this.
        stored.rowids.push_back(row.value(0).toLongLong());
    }
    return stored;
}

Status StoreLoadRepairs(Database& db, const QString& tabName, const StoredTask& stored,
                        const LoadedTask& loaded) {
    // Updates the catalogue row whose tab-name field holds this table's name. A value that was not
    // repaired is left alone.
    const auto storeSheet = [&](bool repaired, const QString& field, int value) {
        if (!repaired) return Status::Ok();
        return db.Exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                           .arg(Quote(taskdb::kCatalogue), Quote(field), Quote(taskdb::kTabName)),
                       {value, tabName});
    };
    return db.Transaction([&]() -> Status {
        if (Status s =
                storeSheet(loaded.sheetLengthRepaired, taskdb::kSheetLength, loaded.sheetLength);
            !s) {
            return s;
        }
        if (Status s =
                storeSheet(loaded.sheetWidthRepaired, taskdb::kSheetWidth, loaded.sheetWidth);
            !s) {
            return s;
        }
        for (const PartRowRepair& repair : loaded.repairs) {
            // Row numbers outside the stored rows are skipped rather than failing the transaction.
            if (repair.row < 0 || repair.row >= static_cast<int>(stored.rowids.size())) continue;
            QStringList fields;
            QVariantList values;
            // Only values the loader set are written, so a width-only repair touches only the
            // width field.
            const auto add = [&](const std::optional<std::int32_t>& value, const QString& field) {
                if (!value) return;
                fields << field;
                values << *value;
            };
            add(repair.length, taskdb::kLength);
            add(repair.width, taskdb::kWidth);
            add(repair.quantity, taskdb::kQuantity);
            if (fields.isEmpty()) continue;
            const Status s = WriteRow(db, tabName, stored.rowids[repair.row], fields, values);
            if (!s) return s;
        }
        return Status::Ok();
    });
}

Status StoreSortedRows(Database& db, const QString& tabName, const StoredTask& stored,
                       const std::vector<PartRowWrite>& writes) {
    // Unlike reading, writing names the fields through the schema constants. Each write overwrites
    // all six of them.
    const QStringList fields{taskdb::kSerial,   taskdb::kLength, taskdb::kWidth,
                             taskdb::kQuantity, taskdb::kGrain,  taskdb::kPartName};
    return db.Transaction([&]() -> Status {
        for (const PartRowWrite& write : writes) {
            if (write.row < 0 || write.row >= static_cast<int>(stored.rowids.size())) continue;
            const Status s = WriteRow(db, tabName, stored.rowids[write.row], fields,
                                      {write.serial, write.length, write.width, write.quantity,
                                       write.fixed, QString::fromStdString(write.name)});
            if (!s) return s;
        }
        return Status::Ok();
    });
}

Result<std::vector<qint64>> StoreLeftOutRows(Database& db, const QString& tabName,
                                             const StoredTask& stored, const LoadedTask& loaded) {
    // Skipped rows and rows beyond the limit are merged and sorted into table order. Indexes
    // outside the stored rows are dropped.
    std::vector<int> leftOut = loaded.skippedRows;
    leftOut.insert(leftOut.end(), loaded.beyondLimitRows.begin(), loaded.beyondLimitRows.end());
    std::sort(leftOut.begin(), leftOut.end());
    const int rowCount = static_cast<int>(stored.rowids.size());
    std::erase_if(leftOut, [rowCount](int row) { return row < 0 || row >= rowCount; });
    if (leftOut.empty()) return std::vector<qint64>{};

    // From the first left-out row that stands before a read row on, every left-out row moves
    // to the end, so they keep their order among themselves.
    const int lastRead = loaded.readRows.empty() ? -1 : loaded.readRows.back();
    // Because leftOut is sorted, this finds either its first element or nothing, so every left-out
    // row moves or none does. With readRows ending in 7, left-out rows {2, 5, 9} all move, in that
    // order, while {8, 9} stay where they are.
    const auto firstMoved = std::find_if(leftOut.begin(), leftOut.end(),
                                         [lastRead](int row) { return row < lastRead; });
    std::vector<qint64> rowids;
    const Status s = db.Transaction([&]() -> Status {
        for (auto it = leftOut.begin(); it != leftOut.end(); ++it) {
            qint64 rowid = stored.rowids[*it];
            if (firstMoved != leftOut.end() && it >= firstMoved) {
                // A row moves by being copied under a new rowid and then having its original
                // deleted.
                if (Status copied = db.Exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 "
                                                           "WHERE rowid = ?")
                                                .arg(Quote(tabName)),
                                            {rowid});
                    !copied) {
                    return copied;
                }
                const Result<Rows> moved = db.Query(QStringLiteral("SELECT last_insert_rowid()"));
                if (!moved) return moved.status();
                if (moved->values.empty()) return Status::Error(QStringLiteral("no row moved"));
                if (Status d = db.Exec(
                        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quote(tabName)),
                        {rowid});
                    !d) {
                    return d;
                }
                // From here on the row is known by its new rowid, which is what the caller
                // receives.
                rowid = moved->values.front().value(0).toLongLong();
            }
            // Every left-out row, moved or not, has its serial cleared to NULL.
            if (Status w = WriteRow(db, tabName, rowid, {taskdb::kSerial}, {QVariant()}); !w) {
                return w;
            }
            rowids.push_back(rowid);
        }
        return Status::Ok();
    });
    if (!s) return s;
    return rowids;
}

Result<LoadedTask> LoadAndSortTask(Database& db, const QString& tabName, const TaskSheetRow& sheet,
                                   LoadReport* report) {
    const Result<StoredTask> stored = ReadStoredTask(db, tabName, sheet);
    if (!stored) return stored.status();
    LoadedTask loaded = LoadTaskParts(stored->task);
    // A failed write-back leaves the table as it was; the loaded values still hold.
    (void)StoreLoadRepairs(db, tabName, stored.value(), loaded);
    // Left-out rows are moved before the sorted write. That write goes through stored.rowids,
    // whose entries still hold for rows that were not moved. A failed move leaves the report's
    // left-out list empty.
    const Result<std::vector<qint64>> leftOut =
        StoreLeftOutRows(db, tabName, stored.value(), loaded);
    const std::vector<PartRowWrite> writes = SortTaskParts(loaded);
    (void)StoreSortedRows(db, tabName, stored.value(), writes);
    if (report != nullptr) {
        report->repairs = ListLoadRepairs(stored->task, loaded);
        NumberLoadRepairs(report->repairs, loaded);
        report->leftOutRowids = leftOut.value_or({});
    }
    return loaded;
}

}  // namespace mako68
