/*
 * Writes a plan's two CSV exports. ExportPlanFiles assembles the plan list on a copy of the model
 * and renders the plan list and the parts list as text. Each text goes through WriteWhole, which
 * puts the UTF-8 byte order mark in front and writes through QSaveFile, so a target file is
 * replaced only by a complete, committed write. PartsCsvPath derives the parts file's name from
 * the plan path.
 */
#include "app/storage/PlanExport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "exchange/PlanCsv.h"
#include "exchange/TextDecoding.h"
#include "optimizer/PlanAssembly.h"

namespace mako68 {
namespace {

Status WriteWhole(const QString& path, const std::string& text) {
    QSaveFile file(path);
    const std::string bytes = std::string(kUtf8Bom) + text;
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        return Status::Error(path + QStringLiteral(": ") + file.errorString());
    }
    return Status::Ok();
}

}  // namespace

QString PartsCsvPath(const QString& planPath) {
    const QFileInfo info(planPath);
    // completeBaseName keeps inner dots: "a.b_方案.csv" gives base "a.b" and suffix "csv", so the
    // result is "a.b_零件.csv". A path with no suffix, such as "plan", becomes "plan_零件.csv".
    QString base = info.completeBaseName();
    const QString planSuffix = QStringLiteral("_方案");
    if (base.endsWith(planSuffix)) base.chop(planSuffix.size());
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();
    return info.dir().filePath(base + QStringLiteral("_零件.") + suffix);
}

Result<QString> ExportPlanFiles(const PlanModel& model, const QString& planPath) {
    // The list is made again on a copy: the assembled plan keeps its order, the model its state.
    PlanModel copy = model;
    const PlanList list = AssemblePlan(copy);
    // The plan list is committed first, so a failure writing the parts list returns only after the
    // plan file has already been written.
    if (Status plan = WriteWhole(planPath, PlanListCsv(copy, list)); !plan) return plan;
    const QString partsPath = PartsCsvPath(planPath);
    if (Status parts = WriteWhole(partsPath, PartsListCsv(copy)); !parts) return parts;
    return partsPath;
}

}  // namespace mako68
