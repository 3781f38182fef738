/*
 * Tests turning a collected list into task tables. Each fixture test makes one product 订单, adds it
 * with one set to the scratch list, and splits it into batches by material and thickness.
 * GenerateTasks then writes one task table and one TabCL row per batch into the task database.
 * Names are built from the fixed time kWhen, so they can be checked exactly.
 */
#include "ProductFolder.h"
#include "ProductRows.h"
#include "products/Batches.h"
#include "products/CollectedParts.h"
#include "products/TaskGeneration.h"

namespace mako68 {
namespace {

using testing::MakeProduct;
using testing::Part;

// A fixed time makes the generated names predictable.
const QDateTime kWhen(QDate(2026, 12, 11), QTime(14, 35, 7));

class TaskGenerationTest : public testing::CollectedListTest {
protected:
    // One product holding `parts`, added with one set.
    void Collect(const std::vector<Part>& parts) {
        MakeProduct(category_, taskDb_, "订单", parts);
        const Result<AddOutcome> added = AddToCollected(scratch_, category_, "订单", 1);
        ASSERT_TRUE(added.ok() && added->added);
    }

    std::vector<Batch> Split() {
        Result<std::vector<Batch>> batches = SplitBatches(scratch_);
        EXPECT_TRUE(batches.ok());
        // On failure the expectation fails and an empty list is returned, so the calling test goes
        // on without crashing.
        return batches.value_or({});
    }

    QStringList Generate(const std::vector<Batch>& batches) {
        const Result<QStringList> names = GenerateTasks(taskDb_, scratch_, batches, kWhen);
        EXPECT_TRUE(names.ok()) << names.status().message().toStdString();
        return names.value_or({});
    }

    int Count(const QString& table) {
        return Lines(taskDb_, "SELECT count(*) FROM " + Database::QuoteIdentifier(table))
            .value(0)
            .toInt();
    }
};

// Two materials times two thicknesses give four batches, numbered 1 to 4 in that sort order.
TEST_F(TaskGenerationTest, OneTaskPerMaterialAndThickness) {
    Collect({{600, 400, 2, 1, "侧板", 18, "颗粒板"},
             {700, 300, 1, 0, "背板", 5, "颗粒板"},
             {500, 500, 3, 0, "门板", 18, "多层板"},
             {400, 300, 1, 0, "底板", 18, "颗粒板"},
             {300, 200, 4, 0, "抽底", 5, "多层板"}});
    const std::vector<Batch> batches = Split();
    ASSERT_EQ(batches.size(), 4u);
    const QStringList names = Generate(batches);
    EXPECT_EQ(names, (QStringList{"T2612111435071", "T2612111435072", "T2612111435073",
                                  "T2612111435074"}));
    // Materials and thicknesses ascending; each batch on a fresh 2400 x 1200 sheet, kerf 3.
    EXPECT_EQ(Lines(taskDb_, "SELECT * FROM TabCL WHERE TabName LIKE 'T26%' ORDER BY TabName"),
              (QStringList{"多层板|2400|1200|5|3|T2612111435071|T2612111435071",
                           "多层板|2400|1200|18|3|T2612111435072|T2612111435072",
                           "颗粒板|2400|1200|5|3|T2612111435073|T2612111435073",
                           "颗粒板|2400|1200|18|3|T2612111435074|T2612111435074"}));
    // The rows are the collected ones, fields 0..5 by position, in collected order.
    EXPECT_EQ(Lines(taskDb_, "SELECT * FROM T2612111435074"),
              (QStringList{"1|600|400|2|1|侧板", "4|400|300|1|0|底板"}));
    // The only 5 mm 多层板 part lands in task 1 and keeps its collected serial 5.
    EXPECT_EQ(Lines(taskDb_, "SELECT * FROM T2612111435071"), QStringList{"5|300|200|4|0|抽底"});
}

// 171 is 10 × 16 + 11, which gives the digits A and B.
TEST_F(TaskGenerationTest, BatchNumbersAreUpperCaseHexadecimal) {
    const struct {
        int batch;
        const char* suffix;
    } cases[] = {{1, "1"}, {9, "9"}, {10, "A"}, {11, "B"}, {15, "F"}, {16, "10"}, {171, "AB"}};
    for (const auto& c : cases) EXPECT_EQ(BatchSuffix(c.batch), c.suffix) << c.batch;

    std::vector<Part> parts;
    // Eleven distinct materials make eleven batches, so the last name ends in BatchSuffix(11),
    // "B".
    for (int i = 0; i < 11; ++i)
        parts.push_back({500, 400, 1, 0, "板", 18, QString("材%1").arg(i)});
    Collect(parts);
    const QStringList names = Generate(Split());
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(names.last(), "T261211143507B");
}

TEST_F(TaskGenerationTest, MoreThan64KindsBecomeSeveralTasksLosingNoPart) {
    std::vector<Part> parts;
    // The lengths run from 300 to 369, so the first batch takes 300 to 363 and the second starts
    // at 364.
    for (int i = 0; i < 70; ++i) parts.push_back({300 + i, 200, 1, 0, "件", 18, "颗粒板"});
    Collect(parts);
    const std::vector<Batch> batches = Split();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Caption(), "颗粒板 (1/2)");
    EXPECT_EQ(batches[1].rowids.size(), 6u);
    const QStringList names = Generate(batches);
    ASSERT_EQ(names, (QStringList{"T2612111435071", "T2612111435072"}));
    EXPECT_EQ(Count(names[0]), 64);
    EXPECT_EQ(Count(names[1]), 6);
    EXPECT_EQ(Lines(taskDb_, "SELECT 长度 FROM T2612111435072").first(), "364");
}

// A repeat within the same second moves to the next free second. When generation fails, neither
// TabCL nor any task table changes.
TEST_F(TaskGenerationTest, NamesStayUniqueAndAFailureMakesNothing) {
    Collect({{600, 400, 2, 1, "侧板", 18, "颗粒板"}, {500, 500, 3, 0, "门板", 18, "多层板"}});
    ASSERT_EQ(Generate(Split()).first(), "T2612111435071");
    // Generated again within the same second: the next free second.
    EXPECT_EQ(Generate(Split()), (QStringList{"T2612111435081", "T2612111435082"}));

    const QStringList catalogue = Lines(taskDb_, "SELECT TabName FROM TabCL ORDER BY TabName");
    // With Temp0 missing, GenerateTasks fails at a time one minute later.
    ASSERT_TRUE(taskDb_.Exec("DROP TABLE Temp0").ok());
    EXPECT_FALSE(GenerateTasks(taskDb_, scratch_, Split(), kWhen.addSecs(60)).ok());
    EXPECT_EQ(Lines(taskDb_, "SELECT TabName FROM TabCL ORDER BY TabName"), catalogue);
    EXPECT_FALSE(taskDb_.TableExists("T2612111436071"));
}

// An empty scratch list gives no batches, and no batches give no names.
TEST_F(TaskGenerationTest, NoBatchesMakeNoTasks) {
    EXPECT_TRUE(Split().empty());
    EXPECT_TRUE(Generate({}).isEmpty());
}

}  // namespace
}  // namespace mako68
