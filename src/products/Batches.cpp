/*
 * Splits the collected table of the scratch database into batches. One query reads the distinct
 * material/thickness pairs, in ascending order. A second query per pair reads that pair's rowids
 * in row order. Those rowids are cut into chunks of at most kMaxKindsPerTask, and each chunk
 * becomes a Batch. Where and WhereValues turn a batch's rowids back into a parameterised SQL
 * condition.
 */
#include "products/Batches.h"

#include <QStringList>
#include <algorithm>

#include "products/ProductFiles.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

}  // namespace

QString Batch::MaterialText() const {
    return material.toString();
}

QString Batch::Caption() const {
    // An undivided batch shows just the material; the second of three shows e.g. "M (2/3)".
    if (parts <= 1) return MaterialText();
    return MaterialText() + QStringLiteral(" (%1/%2)").arg(part).arg(parts);
}

QString Batch::ThicknessText() const {
    // A NULL thickness shows as empty text rather than as 0.
    if (thickness.isNull()) return {};
    return QString::number(thickness.toDouble());
}

QString Batch::Where() const {
    QStringList marks;
    marks.reserve(static_cast<qsizetype>(rowids.size()));
    // One placeholder per rowid, filled in the same order by WhereValues.
    for (std::size_t i = 0; i < rowids.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("rowid IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QVariantList Batch::WhereValues() const {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(rowids.size()));
    for (const qint64 rowid : rowids) values << rowid;
    return values;
}

Result<std::vector<Batch>> SplitBatches(Database& scratch) {
    const QString table = Quote(productdb::kCollectedTable);
    const QString material = Quote(productdb::kMaterial);
    const QString thickness = Quote(productdb::kThickness);
    const Result<Rows> groups =
        scratch.Query(QStringLiteral("SELECT DISTINCT %1, %2 FROM %3 ORDER BY %1, %2")
                          .arg(material, thickness, table));
    if (!groups) return groups.status();
    std::vector<Batch> batches;
    for (const QVariantList& group : groups->values) {
        const Result<Rows> rows = scratch.Query(
            QStringLiteral("SELECT rowid FROM %1 WHERE %2 IS ? AND %3 IS ? ORDER BY rowid")
                .arg(table, material, thickness),
            {group.value(0), group.value(1)});
        if (!rows) return rows.status();
        const int kinds = static_cast<int>(rows->size());
        // Ceiling division: with a limit of 64, 130 kinds give (130+63)/64 = 3 parts holding 64,
        // 64 and 2 rows; max keeps at least one batch.
        const int parts =
            std::max(1, (kinds + productdb::kMaxKindsPerTask - 1) / productdb::kMaxKindsPerTask);
        for (int part = 0; part < parts; ++part) {
            Batch batch;
            batch.material = group.value(0);
            batch.thickness = group.value(1);
            batch.part = part + 1;
            batch.parts = parts;
            const int first = part * productdb::kMaxKindsPerTask;
            // Clamps the last chunk to the rows that exist.
            const int last = std::min(kinds, first + productdb::kMaxKindsPerTask);
            for (int i = first; i < last; ++i) {
                batch.rowids.push_back(rows->values[i].value(0).toLongLong());
            }
            batches.push_back(std::move(batch));
        }
    }
    return batches;
}

}  // namespace mako68
