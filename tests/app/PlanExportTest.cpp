/*
 * Tests ExportPlanFiles. It writes the plan list to the given CSV path and a parts list beside it,
 * and returns the parts path, or a failed status with a message. CabinetPlan loads, sorts and
 * calculates a small two-kind task with default parameters, so the export works on a real plan.
 * The plan file is compared byte for byte with the UTF-8 byte order mark followed by PlanListCsv.
 * The parts file is read back through OpenPartsSheet and ReadSheetParts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/storage/PlanExport.h"
#include "exchange/PartsSheet.h"
#include "exchange/PlanCsv.h"
#include "optimizer/CalcPlan.h"
#include "optimizer/TaskLoading.h"

namespace mako68 {
namespace {

// Open failure is not checked: readAll on an unopened QFile returns an empty array, so a missing
// file compares as empty.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

PlanModel CabinetPlan() {
    Task task;
    task.sheet = {"颗粒板", 2440, 1220, 18, 4};
    // The second name contains a comma, so the export has to quote it and the import has to
    // restore it whole.
    task.parts = {{720., 560., 2., 1., "侧板"}, {760., 540., 3., 0., "层板, 活动"}};
    LoadedTask loaded = LoadTaskParts(task);
    SortTaskParts(loaded);
    PlanModel model;
    CalcPlan(model, loaded, CalcParams{});
    return model;
}

TEST(PlanExport, WritesBothListsWithAByteOrderMark) {
    QTemporaryDir dir;
    const PlanModel model = CabinetPlan();
    const QString planPath = dir.filePath(QStringLiteral("书柜_方案.csv"));
    const Result<QString> parts = ExportPlanFiles(model, planPath);
    ASSERT_TRUE(parts) << parts.status().message().toStdString();
    EXPECT_EQ(parts.value(), dir.filePath(QStringLiteral("书柜_零件.csv")));

    // AssemblePlan takes a non-const model, so the expected text is built from a copy rather than
    // from model itself.
    PlanModel copy = model;
    const PlanList list = AssemblePlan(copy);
    EXPECT_EQ(Bytes(planPath).toStdString(), std::string(kUtf8Bom) + PlanListCsv(copy, list));
    // The parts list opens again through the import, names with commas intact.
    std::string error;
    const std::string partsBytes = Bytes(parts.value()).toStdString();
    const std::optional<PartsSheet> sheet = OpenPartsSheet(partsBytes, error);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->encoding, TextEncoding::Utf8Bom);
    const SheetParts read = ReadSheetParts(sheet->records, sheet->columns, sheet->hasHeading);
    // The parts file holds one record per part kind.
    ASSERT_EQ(read.parts.size(), static_cast<std::size_t>(model.PartKinds));
    EXPECT_TRUE(std::any_of(read.parts.begin(), read.parts.end(),
                            [](const SheetPart& p) { return p.name == "层板, 活动"; }));
}

TEST(PlanExport, FileNamesAndAFailedWrite) {
    // A trailing "_方案" is replaced by "_零件". A name without it, such as a.csv, gets "_零件" appended
    // before the extension.
    EXPECT_EQ(PartsCsvPath(QStringLiteral("/x/a.csv")), QStringLiteral("/x/a_零件.csv"));
    EXPECT_EQ(PartsCsvPath(QStringLiteral("/x/柜_方案.csv")), QStringLiteral("/x/柜_零件.csv"));
    // The folder does not exist, so the write fails, and the status carries a non-empty message.
    const Result<QString> failed =
        ExportPlanFiles(CabinetPlan(), QStringLiteral("/nonexistent-folder/a.csv"));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.status().message().isEmpty());
}

}  // namespace
}  // namespace mako68
