/*
 * Reads and writes the task database's catalogue and parts tables, and opens data controls on the
 * same tables. It also makes, copies and drops task tables. Every table and field name reaches SQL
 * through Quote, and every value is a bound parameter. A catalogue row becomes a TaskRecord by
 * column position. A new task table is made in four steps: CreateTaskTable picks a template, and
 * CopyTaskTable makes the table and copies the rows in one transaction. CreateTableLike reads the
 * source's CREATE TABLE text, and RenameCreateTable swaps in the new name before it is run.
 */
#include "taskdata/TaskDatabase.h"

#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

// Reads TabCL's columns 0..6 by position, so the TaskRecord field order and the table's column
// order must match. A shorter row gives an invalid QVariant for each missing position, which
// becomes an empty string or 0.
TaskRecord RecordOf(const QVariantList& row) {
    TaskRecord record;
    record.material = row.value(0).toString();
    record.sheetLength = row.value(1).toInt();
    record.sheetWidth = row.value(2).toInt();
    record.thickness = row.value(3).toDouble();
    record.kerf = row.value(4).toInt();
    record.displayName = row.value(5).toString();
    record.tabName = row.value(6).toString();
    return record;
}

// Orders the catalogue by TabName, so the first record is the task with the smallest TabName; the
// page's Start selects that one.
QString CatalogueQuery() {
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2")
        .arg(Quote(taskdb::kCatalogue), Quote(taskdb::kTabName));
}

}  // namespace

TaskRecord NewTaskRecord(const QString& tableName) {
    TaskRecord record;
    record.material = QStringLiteral("请修改板材材料名称");
    record.sheetLength = 2400;
    record.sheetWidth = 1200;
    record.thickness = 3;
    record.kerf = 3;
    record.displayName = tableName;
    record.tabName = tableName;
    return record;
}

Status OpenSettings(DataControl& control, Database& db) {
    return control.Open(db, taskdb::kConfig);
}

Status OpenCatalogue(DataControl& control, Database& db) {
    return control.Open(db, taskdb::kCatalogue, taskdb::kTabName);
}

Status OpenPartsTable(DataControl& control, Database& db, const QString& tabName) {
    return control.Open(db, tabName);
}

Status OpenPartsTableSorted(DataControl& control, Database& db, const QString& tabName,
                            const QString& field) {
    // Descending order here matches the DESC in ReadPartsTableSorted, so the bound control and the
    // read rows agree.
    return control.Open(db, tabName, field, Qt::DescendingOrder);
}

Result<std::vector<TaskRecord>> ReadCatalogue(Database& db) {
    Result<Rows> rows = db.Query(CatalogueQuery());
    // On a failed query the status is passed up unchanged and no records are returned.
    if (!rows) return rows.status();
    std::vector<TaskRecord> records;
    records.reserve(rows->size());
    for (const QVariantList& row : rows->values) records.push_back(RecordOf(row));
    return records;
}

Result<std::optional<TaskRecord>> SelectTaskByDisplayName(Database& db,
                                                          const QString& displayName) {
    // Several catalogue rows may share one display name; ORDER BY TabName with LIMIT 1 makes the
    // choice repeatable.
    Result<Rows> rows = db.Query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3 LIMIT 1")
            .arg(Quote(taskdb::kCatalogue), Quote(taskdb::kDisplayName), Quote(taskdb::kTabName)),
        {displayName});
    if (!rows) return rows.status();
    // No match is a success that holds an empty optional, which keeps it apart from a failed
    // query.
    if (rows->empty()) return std::optional<TaskRecord>();
    return std::optional<TaskRecord>(RecordOf(rows->values.front()));
}

Result<Rows> ReadPartsTable(Database& db, const QString& tabName) {
    return db.Query(QStringLiteral("SELECT * FROM %1").arg(Quote(tabName)));
}

Result<Rows> ReadPartsTableSorted(Database& db, const QString& tabName, const QString& field) {
    return db.Query(
        QStringLiteral("SELECT * FROM %1 ORDER BY %2 DESC").arg(Quote(tabName), Quote(field)));
}

// There is no column list, so the seven bound values must follow TabCL's column order, material
// first and TabName last.
Status AppendCatalogueRecord(Database& db, const TaskRecord& record) {
    return db.Exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(Quote(taskdb::kCatalogue)),
                   {record.material, record.sheetLength, record.sheetWidth, record.thickness,
                    record.kerf, record.displayName, record.tabName});
}

Status DeleteCatalogueRecord(Database& db, const QString& tabName) {
    return db.Exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                       .arg(Quote(taskdb::kCatalogue), Quote(taskdb::kTabName)),
                   {tabName});
}

Status CreateTaskTable(Database& db, const QString& newName, TaskTemplate from) {
    // Any value other than Temp selects the batch template Temp0.
    const QString source =
        from == TaskTemplate::Temp ? taskdb::kTaskTemplate : taskdb::kBatchTemplate;
    return CopyTaskTable(db, source, newName);
}

Status CopyTaskTable(Database& db, const QString& source, const QString& newName) {
    return db.Transaction([&]() -> Status {
        // The structure must exist before the INSERT. The rows are copied with SELECT *, which
        // works because the new table has the same columns as the source, in the same order.
        if (Status made = CreateTableLike(db, newName, db, source); !made) return made;
        return db.Exec(
            QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(Quote(newName), Quote(source)));
    });
}

Status CreateTableLike(Database& target, const QString& newName, Database& source,
                       const QString& sourceTable) {
    // The schema always comes from `source`, while the statement runs on `target`, so a table can
    // be recreated in another database.
    const Result<QString> schema = source.TableSchema(sourceTable);
    if (!schema) return schema.status();
    const Result<QString> create = RenameCreateTable(schema.value(), newName);
    if (!create) return create.status();
    return target.Exec(create.value());
}

Status DropTaskTable(Database& db, const QString& name) {
    if (IsDeliveredTable(name)) {
        return Status::Error(QStringLiteral("%1 belongs to the delivered database").arg(name));
    }
    // Only the delivered names are refused; any other name is dropped without checking the
    // catalogue.
    return db.Exec(QStringLiteral("DROP TABLE %1").arg(Quote(name)));
}

bool IsDeliveredTable(const QString& name) {
    return taskdb::DeliveredTables().contains(name, Qt::CaseInsensitive);
}

// Scans for the first "(" that is not inside a quoted name. For example, CREATE TABLE "a(b" (x
// INT) skips the "(" inside the quotes and returns CREATE TABLE followed by the quoted new name
// and (x INT).
Result<QString> RenameCreateTable(const QString& createSql, const QString& newName) {
    // The column list starts at the first parenthesis outside any quoted name; everything before
    // it is "CREATE TABLE <name>".
    QChar closing;
    for (qsizetype i = 0; i < createSql.size(); ++i) {
        const QChar c = createSql[i];
        // Inside a quoted name, every character is skipped until the matching closer. A doubled
        // quote closes the name and reopens it at once, so the scan stays in step.
        if (!closing.isNull()) {
            if (c == closing) closing = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'`') {
            closing = c;
        } else if (c == u'[') {
            closing = u']';
        } else if (c == u'(') {
            return QString(QStringLiteral("CREATE TABLE ") + Quote(newName) + QLatin1Char(' ') +
                           createSql.mid(i));
        }
    }
    // The error text holds the whole statement; this happens when no "(" appears outside quotes.
    return Status::Error(QStringLiteral("no column list in: %1").arg(createSql));
}

}  // namespace mako68
