/*
 * Rebuilds the default task table from its pristine copy: every pristine row is read in rowid
 * order and converted into a six-column row before any write, then the target is emptied and
 * refilled inside one db.Transaction. A failed read returns before touching the target.
 */
#include "taskdata/DefaultTask.h"

#include "taskdata/NumberTexts.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

QString Quote(const QString& name) {
    return Database::QuoteIdentifier(name);
}

// A stored number as a whole number, halves to the even neighbour; text reads its leading number.
qint64 WholeNumber(const QVariant& value) {
    // Null gives 0; a number rounds half to even (2.5 gives 2, 3.5 gives 4); other text uses its
    // leading number.
    if (value.isNull()) return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) return RoundHalfEven(number);
    return RoundHalfEven(LeadingNumber(value.toString()));
}

}  // namespace

Status ResetNonameTabDatas(Database& db) {
    const Result<Rows> pristine = db.Query(
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Quote(taskdb::kDefaultTaskPristine)));
    if (!pristine) return pristine.status();

    std::vector<QVariantList> rows;
    rows.reserve(pristine->size());
    qint64 serial = 0;
    for (const QVariantList& row : pristine->values) {
        // Any nonzero whole grain value becomes -1, zero stays 0.
        const bool grainFixed = WholeNumber(row.value(4)) != 0;
        // Serials restart at 1 in read order, replacing pristine column 0; the name is cut or
        // padded with blanks to kRestoredNameLength.
        rows.push_back({++serial, WholeNumber(row.value(1)), WholeNumber(row.value(2)),
                        WholeNumber(row.value(3)), grainFixed ? -1 : 0,
                        row.value(5).toString().leftJustified(kRestoredNameLength, u' ', true)});
    }

    return db.Transaction([&]() -> Status {
        const QString target = Quote(taskdb::kDefaultTask);
        // Empties the target first so the inserts leave exactly the pristine rows.
        if (Status s = db.Exec(QStringLiteral("DELETE FROM %1").arg(target)); !s) return s;
        const QString insert =
            QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)").arg(target);
        for (const QVariantList& row : rows) {
            if (Status s = db.Exec(insert, row); !s) return s;
        }
        return Status::Ok();
    });
}

}  // namespace mako68
