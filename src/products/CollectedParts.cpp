/*
 * Manages the collected table of the scratch database. PrepareScratch replaces and opens a fresh,
 * empty scratch file; AddToCollected merges product rows into it; CollectedCount counts its rows.
 * Adds assume the scratch was prepared and opened first. Product rows are read by position: length
 * 1, width 2, quantity 3, grain 4, name 5, thickness 6, material 7. A collected row's column 0
 * receives a running number one past the current count.
 */
#include "products/CollectedParts.h"

#include <algorithm>

#include "core/NumberText.h"
#include "platform/FileOps.h"
#include "products/ProductFiles.h"
#include "taskdata/NumberTexts.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

QString Collected() {
    return Quote(productdb::kCollectedTable);
}

// Matching compares NULL with NULL as equal: an empty field must not split a part in two.
QString MatchingRowSql() {
    QStringList terms;
    for (const QString& field : {taskdb::kLength, taskdb::kWidth, taskdb::kGrain, taskdb::kPartName,
                                 productdb::kThickness, productdb::kMaterial}) {
        // One parameter per field, in this order; AddToCollected binds the product row's values in
        // the same order.
        terms << Quote(field) + QStringLiteral(" IS ?");
    }
    return QStringLiteral("SELECT rowid, ") + Quote(taskdb::kQuantity) + QStringLiteral(" FROM ") +
           Collected() + QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY rowid LIMIT 1");
}

// Names the part by its name (position 5) and its length × width (positions 1 and 2).
QString QuantityRefusal(const QVariantList& row) {
    return QStringLiteral("零件“") + row.value(5).toString() + QStringLiteral("”（") +
           row.value(1).toString() + QStringLiteral("×") + row.value(2).toString() +
           QStringLiteral("）的数量将超过 32767 个，本次加入没有执行，请减少套数后分次下料。");
}

}  // namespace

ScratchOutcome PrepareScratch(const QString& folder, Database& scratch, Database& taskDb) {
    // Closed first so that the file can be removed and replaced.
    scratch.Close();
    const QString path = ScratchPath(folder);
    // If the old file cannot be removed, nothing is opened and no earlier collected rows are
    // reused.
    if (!RemoveFile(path)) return ScratchOutcome::Failed;
    const QString model = TemplatePath(folder);
    if (FileExists(model)) {
        if (!CopyFile(model, path) || !SetArchiveOnly(path) || !scratch.Open(path)) {
            return ScratchOutcome::Failed;
        }
        // A copied template may already hold rows in the collected table, so it is emptied.
        if (!scratch.Exec(QStringLiteral("DELETE FROM ") + Collected())) {
            return ScratchOutcome::Failed;
        }
        return ScratchOutcome::Ready;
    }
    // Without a template, a new file gets a collected table shaped like the task database's
    // product template.
    if (!scratch.Open(path, Database::OpenMode::CreateFile) ||
        !CreateTableLike(scratch, productdb::kCollectedTable, taskDb, taskdb::kProductTemplate)) {
        return ScratchOutcome::Failed;
    }
    return ScratchOutcome::WithoutTemplate;
}

QString ScratchNotice(ScratchOutcome outcome) {
    switch (outcome) {
        case ScratchOutcome::WithoutTemplate:
            return QStringLiteral(
                "找不到产品数据库样板文件 "
                "model.lib，不能建立新的产品分类；现有的产品分类仍可使用。");
        case ScratchOutcome::Failed:
            return QStringLiteral("不能建立临时数据库文件 Tables.mdb，不能生成下料数据。");
        case ScratchOutcome::Ready:
            break;
    }
    return {};
}

int SetsFromText(const QString& text) {
    // Far beyond any quantity limit, and safe to convert.
    constexpr double kMostSets = 1e9;
    // The cap keeps the later int conversion in range, and !(typed >= 0) also catches NaN. If
    // LeadingNumber reads 2.5, that rounds to 2, 3.5 rounds to 4, and 0.4 rounds to 0, which is
    // raised to 1.
    const double typed = std::min(LeadingNumber(text), kMostSets);
    if (!(typed >= 0)) return 1;
    return std::max<int>(1, static_cast<int>(RoundHalfEven(typed)));
}

Result<AddOutcome> AddToCollected(Database& scratch, Database& category, const QString& product,
                                  int sets) {
    Result<Rows> rows = category.Query(QStringLiteral("SELECT * FROM ") + Quote(product) +
                                       QStringLiteral(" ORDER BY rowid"));
    if (!rows) return rows.status();
    // An empty product passes whatever its columns; a non-empty one needs at least kProductFields
    // columns so that positions 1 to 7 exist.
    if (!rows->empty() && rows->columns.size() < productdb::kProductFields) {
        return Status::Error(QStringLiteral("%1 is not a product table").arg(product));
    }
    AddOutcome outcome;
    // All writes run inside scratch.Transaction, and returning an error status from the lambda is
    // how a refusal or failed write stops the add midway.
    const Status done = scratch.Transaction([&]() -> Status {
        const Result<int> count = CollectedCount(scratch);
        if (!count) return count.status();
        int c = count.value();
        const QString insert = QStringLiteral("INSERT INTO ") + Collected() +
                               QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        const QString update = QStringLiteral("UPDATE ") + Collected() + QStringLiteral(" SET ") +
                               Quote(taskdb::kQuantity) + QStringLiteral(" = ? WHERE rowid = ?");
        for (const QVariantList& row : rows->values) {
            // 64-bit so the product cannot overflow before the check: 30000 × 2 gives 60000 and is
            // refused rather than wrapping.
            const std::int64_t quantity = row.value(3).toLongLong() * sets;
            const Result<Rows> match =
                scratch.Query(MatchingRowSql(), {row.value(1), row.value(2), row.value(4),
                                                 row.value(5), row.value(6), row.value(7)});
            if (!match) return match.status();
            std::int64_t total = quantity;
            // Column 1 of the match is the quantity selected by MatchingRowSql.
            if (!match->empty()) total += match->values.front().value(1).toLongLong();
            if (quantity > productdb::kMaxQuantity || total > productdb::kMaxQuantity) {
                outcome.refusal = QuantityRefusal(row);
                return Status::Error(outcome.refusal);
            }
            Status written;
            if (match->empty()) {
                // The match query runs inside the same transaction, so two equal rows of one
                // product also merge: the second finds the row the first inserted.
                ++c;
                written = scratch.Exec(
                    insert, {c, row.value(1), row.value(2), QVariant::fromValue<qint64>(quantity),
                             row.value(4), row.value(5), row.value(6), row.value(7)});
            } else {
                written = scratch.Exec(
                    update, {QVariant::fromValue<qint64>(total), match->values.front().value(0)});
            }
            if (!written) return written;
        }
        return Status::Ok();
    });
    // A refusal also makes `done` fail, so it is checked first; the caller then gets the message
    // as an outcome instead of an error status.
    if (!outcome.refusal.isEmpty()) return outcome;
    if (!done) return done;
    outcome.added = true;
    return outcome;
}

Result<int> CollectedCount(Database& scratch) {
    const Result<Rows> rows = scratch.Query(QStringLiteral("SELECT count(*) FROM ") + Collected());
    if (!rows) return rows.status();
    // count(*) always yields exactly one row.
    return rows->values.front().value(0).toInt();
}

}  // namespace mako68
