/*
 * Maps SysIni to and from the single row of the config table. Reading goes field by field through
 * ValueOf, Number and WholeNumber, each of which returns nothing for a missing, null or unreadable
 * value, so the caller's value stays. Writing builds one UPDATE in WriteFields after checking that
 * the row exists. Flags are stored as -1 or 0 and read back as any nonzero number. PutImprove adds
 * the yhgj column to an older table before it writes.
 */
#include "app/storage/SettingsStore.h"

#include <QStringList>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/NumberText.h"

namespace mako68 {

namespace {

// Field names of config; the stored order is part of the file format.
constexpr const char* kTitleFont = "btzt";
constexpr const char* kBodyFont = "zwzt";
constexpr const char* kHeadFont = "lmzt";
constexpr const char* kDigitFont = "ywzt";
constexpr const char* kAbsCoords = "zb";
constexpr const char* kTableBorders = "bkx";
constexpr const char* kLineWidth = "xtcx";
constexpr const char* kFrameColorA = "ca";
constexpr const char* kFrameColorB = "cb";
constexpr const char* kFm = "fm";
constexpr const char* kTs = "Ts";
constexpr const char* kOrgName = "dwmc";
constexpr const char* kImprove = "yhgj";

std::optional<QVariant> ValueOf(const QSqlRecord& record, const char* field) {
    const int index = record.indexOf(QLatin1String(field));
    // A column the record lacks and a NULL value are treated alike.
    if (index < 0 || record.isNull(index)) return std::nullopt;
    return record.value(index);
}

void ReadText(const QSqlRecord& record, const char* field, QString& value) {
    if (const auto v = ValueOf(record, field)) value = v->toString();
}

// A stored number or numeric text; anything else cannot be read.
std::optional<double> Number(const QSqlRecord& record, const char* field) {
    const auto v = ValueOf(record, field);
    if (!v) return std::nullopt;
    bool ok = false;
    // Numeric text such as "12.5" converts; "abc" fails `ok`. Infinities and NaN are rejected as
    // well.
    const double number = v->toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Reals become whole numbers with halves going to the even neighbour, as everywhere else.
std::optional<qint64> WholeNumber(const QSqlRecord& record, const char* field) {
    const auto n = Number(record, field);
    // The 1e18 limit keeps the value well inside qint64 (about 9.22e18) before it is rounded.
    if (!n || std::fabs(*n) > 1e18) return std::nullopt;
    return RoundHalfEven(*n);
}

void ReadInt(const QSqlRecord& record, const char* field, int& value) {
    const auto n = WholeNumber(record, field);
    // A whole number outside int, such as 3e9, leaves `value` unchanged.
    if (n && *n >= INT_MIN && *n <= INT_MAX) value = static_cast<int>(*n);
}

void ReadColour(const QSqlRecord& record, const char* field, std::int32_t& value) {
    // A colour outside 32 bits cannot be a stored colour; keep the current one.
    const auto n = WholeNumber(record, field);
    // Accepts both signed and unsigned 32-bit readings. 4294967295 passes through the uint32 cast
    // and is stored as -1.
    if (n && *n >= INT32_MIN && *n <= UINT32_MAX) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*n));
    }
}

void ReadFlag(const QSqlRecord& record, const char* field, bool& value) {
    // Any nonzero number is true, also a fraction.
    if (const auto n = Number(record, field)) value = *n != 0;
}

int FlagValue(bool flag) {
    // True is stored as -1; ReadFlag reads any nonzero value back as true.
    return flag ? -1 : 0;
}

// Updates the first record of config (the table holds exactly one) in one statement, so a
// failure leaves the record as it was.
Status WriteFields(Database& db, const std::vector<std::pair<const char*, QVariant>>& fields) {
    // An UPDATE that matches no row still succeeds, so the row count is checked first to report
    // the missing record as an error.
    const Result<Rows> count = db.Query(
        QStringLiteral("SELECT count(*) FROM %1").arg(Database::QuoteIdentifier("config")));
    if (!count) return count.status();
    if (count->empty() || count->values[0].value(0).toInt() < 1) {
        return Status::Error(QStringLiteral("no settings record"));
    }
    QStringList assignments;
    QVariantList values;
    for (const auto& [field, value] : fields) {
        assignments << Database::QuoteIdentifier(QLatin1String(field)) + QStringLiteral(" = ?");
        values << value;
    }
    // The min(rowid) subquery picks the first row. The values are bound in the same order as the
    // assignments.
    return db.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                       .arg(Database::QuoteIdentifier("config"), assignments.join(u", ")),
                   values);
}

}  // namespace

QString DefaultOrgName() {
    return QStringLiteral("创造经济效益，提高工作效率");
}

void GetSysIni(const QSqlRecord& record, SysIni& values) {
    // The colours are reset before reading, so a missing colour field gives its initial value
    // rather than what `values` held before. Every other field keeps its prior value.
    values.FrameColorA = kInitialFrameColorA;
    values.FrameColorB = kInitialFrameColorB;
    ReadText(record, kTitleFont, values.TitleFont);
    ReadText(record, kBodyFont, values.BodyFont);
    ReadText(record, kHeadFont, values.HeadFont);
    ReadText(record, kDigitFont, values.DigitFont);
    ReadFlag(record, kAbsCoords, values.AbsCoords);
    ReadFlag(record, kTableBorders, values.TableBorders);
    ReadInt(record, kLineWidth, values.LineWidth);
    ReadColour(record, kFrameColorA, values.FrameColorA);
    ReadColour(record, kFrameColorB, values.FrameColorB);
    ReadInt(record, kFm, values.fm);
    ReadInt(record, kTs, values.Ts);
    ReadText(record, kOrgName, values.orgName);
    // orgName and improve are read here but have their own writers (PutOrgName, PutImprove), not
    // PutSysIni.
    ReadFlag(record, kImprove, values.improve);
}

Status PutSysIni(Database& db, const SysIni& values) {
    return WriteFields(db, {{kTitleFont, values.TitleFont},
                            {kBodyFont, values.BodyFont},
                            {kHeadFont, values.HeadFont},
                            {kDigitFont, values.DigitFont},
                            {kAbsCoords, FlagValue(values.AbsCoords)},
                            {kTableBorders, FlagValue(values.TableBorders)},
                            {kLineWidth, values.LineWidth},
                            {kFrameColorA, values.FrameColorA},
                            {kFrameColorB, values.FrameColorB},
                            {kFm, values.fm},
                            {kTs, values.Ts}});
}

Status PutSysFonts(Database& db, const SysIni& values) {
    // Each assignment names its field, so the order differs from PutSysIni without any effect.
    return WriteFields(db, {{kTitleFont, values.TitleFont},
                            {kHeadFont, values.HeadFont},
                            {kBodyFont, values.BodyFont},
                            {kDigitFont, values.DigitFont}});
}

Status PutOrgName(Database& db, const QString& orgName) {
    return WriteFields(db, {{kOrgName, orgName}});
}

Status PutImprove(Database& db, bool improve) {
    const Result<Rows> columns =
        db.Query(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"),
                 {QStringLiteral("config"), QLatin1String(kImprove)});
    if (!columns) return columns.status();
    if (columns->empty() || columns->values[0].value(0).toInt() < 1) {
        // Existing rows get NULL in the new column, which WriteFields then overwrites.
        const Status added = db.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER")
                                         .arg(Database::QuoteIdentifier("config"),
                                              Database::QuoteIdentifier(QLatin1String(kImprove))));
        if (!added.ok()) return added;
    }
    return WriteFields(db, {{kImprove, FlagValue(improve)}});
}

QString OrgNameOf(const SysIni& values) {
    // A name made only of whitespace counts as none.
    const QString name = values.orgName.trimmed();
    return name.isEmpty() ? DefaultOrgName() : name;
}

}  // namespace mako68
