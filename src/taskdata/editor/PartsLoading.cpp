#include "taskdata/editor/PartsLoading.h"

#include <optional>

#include "core/NumberText.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

double Number(const QString& text) {
    return ParseLeadingNumber(text.toStdString());
}

// An empty field is no number; a text field holding digits reads by its leading number.
std::optional<double> FieldNumber(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return Number(text);
}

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

TaskSheetRow SheetRowFromTexts(const QString& name, const QString& length, const QString& width,
                               const QString& thickness, const QString& kerf) {
    TaskSheetRow sheet;
    sheet.materialName = name.toStdString();
    sheet.length = Number(length);
    sheet.width = Number(width);
    sheet.thickness = Number(thickness);
    sheet.kerf = Number(kerf);
    return sheet;
}

Result<StoredTask> ReadStoredTask(Database& db, const QString& tabName, const TaskSheetRow& sheet) {
    // Fields by position: the table's own column names decide nothing.
    const Result<Rows> rows =
        db.Query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(Quote(tabName)));
    if (!rows) return rows.status();
    StoredTask stored;
    stored.task.sheet = sheet;
    for (const QVariantList& row : rows->values) {
        TaskPartRow part;
        part.length = FieldNumber(row.value(2));
        part.width = FieldNumber(row.value(3));
        part.quantity = FieldNumber(row.value(4));
        part.fixed = FieldNumber(row.value(5));
        part.name = row.value(6).toString().toStdString();
        stored.task.parts.push_back(std::move(part));
        stored.rowids.push_back(row.value(0).toLongLong());
    }
    return stored;
}

Status StoreLoadRepairs(Database& db, const QString& tabName, const StoredTask& stored,
                        const LoadedTask& loaded) {
    return db.Transaction([&]() -> Status {
        const QString sheetUpdate = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?");
        if (loaded.sheetLengthRepaired) {
            const Status s =
                db.Exec(sheetUpdate.arg(Quote(taskdb::kCatalogue), Quote(taskdb::kSheetLength),
                                        Quote(taskdb::kTabName)),
                        {loaded.sheetLength, tabName});
            if (!s) return s;
        }
        if (loaded.sheetWidthRepaired) {
            const Status s =
                db.Exec(sheetUpdate.arg(Quote(taskdb::kCatalogue), Quote(taskdb::kSheetWidth),
                                        Quote(taskdb::kTabName)),
                        {loaded.sheetWidth, tabName});
            if (!s) return s;
        }
        for (const PartRowRepair& repair : loaded.repairs) {
            if (repair.row < 0 || repair.row >= static_cast<int>(stored.rowids.size())) continue;
            QStringList fields;
            QVariantList values;
            if (repair.length) fields << taskdb::kLength, values << *repair.length;
            if (repair.width) fields << taskdb::kWidth, values << *repair.width;
            if (repair.quantity) fields << taskdb::kQuantity, values << *repair.quantity;
            if (fields.isEmpty()) continue;
            const Status s = WriteRow(db, tabName, stored.rowids[repair.row], fields, values);
            if (!s) return s;
        }
        return Status::Ok();
    });
}

Status StoreSortedRows(Database& db, const QString& tabName, const StoredTask& stored,
                       const std::vector<PartRowWrite>& writes) {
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

Result<LoadedTask> LoadAndSortTask(Database& db, const QString& tabName,
                                   const TaskSheetRow& sheet) {
    const Result<StoredTask> stored = ReadStoredTask(db, tabName, sheet);
    if (!stored) return stored.status();
    LoadedTask loaded = LoadTaskParts(stored->task);
    // A failed write-back leaves the table as it was; the loaded values still hold.
    (void)StoreLoadRepairs(db, tabName, stored.value(), loaded);
    const std::vector<PartRowWrite> writes = SortTaskParts(loaded);
    (void)StoreSortedRows(db, tabName, stored.value(), writes);
    return loaded;
}

}  // namespace mako68
