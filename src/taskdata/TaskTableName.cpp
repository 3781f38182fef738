/*
 * Names task tables after a timestamp and finds the first name that is not in use.
 * UniqueTaskTableName steps forward one second at a time and asks NameTaken about the base name
 * combined with each suffix.
 */
#include "taskdata/TaskTableName.h"

#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

// Checks existing tables first. It then checks TabCL's TabName case-insensitively through lower(),
// which also catches catalogue rows that have no table. A failed query is returned as an error.
Result<bool> NameTaken(Database& db, const QString& name) {
    if (db.TableExists(name)) return true;
    const Result<Rows> rows =
        db.Query(QStringLiteral("SELECT 1 FROM %1 WHERE lower(%2) = lower(?) LIMIT 1")
                     .arg(Database::QuoteIdentifier(taskdb::kCatalogue),
                          Database::QuoteIdentifier(taskdb::kTabName)),
                 {name});
    if (!rows) return rows.status();
    return !rows->empty();
}

}  // namespace

QString TaskTableName(const QDateTime& when) {
    return QLatin1Char('T') + when.toString(QStringLiteral("yyMMddHHmmss"));
}

Result<QString> UniqueTaskTableName(Database& db, const QDateTime& when,
                                    const QStringList& suffixes) {
    // A day of seconds is far more than a burst of commands can use up.
    constexpr int kMaxTries = 24 * 60 * 60;
    QDateTime moment = when;
    // Each failed attempt moves one second later: if T261211143507 is taken, the next try is
    // T261211143508.
    for (int attempt = 0; attempt < kMaxTries; ++attempt, moment = moment.addSecs(1)) {
        const QString base = TaskTableName(moment);
        bool free = true;
        // A base name is used only if it is free with every suffix. The default list of one empty
        // suffix checks the base name alone.
        for (const QString& suffix : suffixes) {
            const Result<bool> taken = NameTaken(db, base + suffix);
            if (!taken) return taken.status();
            if (taken.value()) {
                free = false;
                break;
            }
        }
        if (free) return base;
    }
    return Status::Error(QStringLiteral("no free task table name"));
}

}  // namespace mako68
