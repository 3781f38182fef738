/*
 * Tests building the collected parts list in the scratch database's temp table. Adding a product
 * scales its part quantities by the set count and merges rows equal in every other field. An add
 * is refused whole if any quantity would pass 32767. The tests also cover parsing set counts from
 * text, the 64-entry AddedProducts registry and preparing the scratch database. The fixture
 * supplies scratch_, category_, taskDb_ and folder_.
 */
#include "ProductFolder.h"
#include "ProductRows.h"
#include "products/AddedProducts.h"
#include "products/CollectedParts.h"

namespace mako68 {
namespace {

using testing::MakeProduct;
using testing::Part;

class CollectedPartsTest : public testing::CollectedListTest {
protected:
    // A failed add fails the test and returns a default AddOutcome.
    AddOutcome Add(const QString& product, int sets) {
        const Result<AddOutcome> outcome = AddToCollected(scratch_, category_, product, sets);
        EXPECT_TRUE(outcome.ok()) << outcome.status().message().toStdString();
        return outcome.value_or({});
    }

    // Each collected row becomes one string with its fields joined by '|', in insertion order.
    QStringList Collected() { return Lines(scratch_, "SELECT * FROM temp ORDER BY rowid"); }
};

TEST_F(CollectedPartsTest, TheSameProductTwiceMergesItsPartsAndItsSets) {
    AddedProducts added;
    for (const int sets : {2, 3}) {
        ASSERT_TRUE(Add("地柜800", sets).added);
        added.Record("地柜800", category_.Path(), sets);
    }
    const Result<Rows> product = category_.Query("SELECT * FROM 地柜800 ORDER BY rowid");
    const Result<Rows> collected = scratch_.Query("SELECT * FROM temp ORDER BY rowid");
    ASSERT_EQ(collected->size(), product->size());
    for (std::size_t i = 0; i < product->size(); ++i) {
        const QVariantList& p = product->values[i];
        const QVariantList& c = collected->values[i];
        EXPECT_EQ(c[0].toInt(), static_cast<int>(i) + 1);
        // Adding 2 and then 3 sets gives 5 times each part's quantity, in the product's row order.
        // The registry's single entry likewise sums to 5 sets.
        EXPECT_EQ(c[3].toInt(), 5 * p[3].toInt()) << i;
        for (const int field : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(c[field], p[field]) << i;
    }
    ASSERT_EQ(added.Count(), 1);
    EXPECT_EQ(added.Row(1).sets, 5);
}

TEST_F(CollectedPartsTest, OnlyPartsEqualInEveryFieldMerge) {
    const Part side{600, 400, 2, 0, "侧板", 18, "颗粒板"};
    MakeProduct(category_, taskDb_, "甲", {side});
    MakeProduct(category_, taskDb_, "乙",
                {side,
                 {600, 400, 1, 0, "侧板B", 18, "颗粒板"},
                 {600, 400, 1, 1, "侧板", 18, "颗粒板"},
                 {600, 400, 1, 0, "侧板", 25, "颗粒板"},
                 {600, 400, 1, 0, "侧板", 18, "O'Neil 板"}});
    ASSERT_TRUE(Add("甲", 1).added);
    ASSERT_TRUE(Add("乙", 1).added);
    // Only the rows identical to the side panel merge, giving 2 + 2 = 4. A different name, fourth
    // field, thickness or material keeps a row apart, and the apostrophe in a material is stored
    // as it is.
    EXPECT_EQ(Collected(),
              (QStringList{"1|600|400|4|0|侧板|18|颗粒板", "2|600|400|1|0|侧板B|18|颗粒板",
                           "3|600|400|1|1|侧板|18|颗粒板", "4|600|400|1|0|侧板|25|颗粒板",
                           "5|600|400|1|0|侧板|18|O'Neil 板"}));
}

TEST_F(CollectedPartsTest, AQuantityAbove32767RefusesTheWholeAdd) {
    MakeProduct(category_, taskDb_, "大单", {{500, 300, 30000, 0, "隔板", 18, "颗粒板"}});
    MakeProduct(
        category_, taskDb_, "补充",
        {{700, 300, 1, 0, "新件", 18, "颗粒板"}, {500, 300, 2768, 0, "隔板", 18, "颗粒板"}});
    MakeProduct(category_, taskDb_, "双件", {{400, 200, 2, 0, "小件", 18, "颗粒板"}});
    ASSERT_TRUE(Add("大单", 1).added);
    const QStringList before = Collected();

    const struct {
        const char* product;
        int sets;
        const char* part;
    } refused[] = {
        {"补充", 1, "隔板"},      // 30000 + 2768
        {"双件", 16384, "小件"},  // 2 x 16384 alone
    };
    // 30000 + 2768 and 2 × 16384 both reach 32768. Each refusal names the part and the limit and
    // leaves the list as it was.
    for (const auto& c : refused) {
        const AddOutcome outcome = Add(QString::fromUtf8(c.product), c.sets);
        EXPECT_FALSE(outcome.added) << c.product;
        EXPECT_TRUE(outcome.refusal.contains(QString::fromUtf8(c.part))) << c.product;
        EXPECT_TRUE(outcome.refusal.contains("32767"));
        EXPECT_EQ(Collected(), before) << c.product;
    }
    // Up to the limit itself is fine.
    ASSERT_TRUE(Add("双件", 16383).added);
    // 2 × 16383 = 32766 is accepted and appended as row 2.
    EXPECT_EQ(Collected().last(), "2|400|200|32766|0|小件|18|颗粒板");
}

TEST(SetsFromTextTest, WholeSetsHalvesToEvenAtLeastOne) {
    const struct {
        const char* text;
        int sets;
    } cases[] = {{"2", 2},  {"2.5", 2}, {"3.5", 4}, {"0", 1},     {"0.4", 1},
                 {"-3", 1}, {"", 1},    {"abc", 1}, {"12套", 12}, {"1e12", 1000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(SetsFromText(QString::fromUtf8(c.text)), c.sets) << c.text;
}

TEST(AddedProductsTest, HoldsAtMost64ProductsOnePerNameAndFile) {
    AddedProducts added;
    for (int i = 1; i <= 64; ++i) {
        ASSERT_TRUE(added.CanAdd(QString::number(i), "a"));
        EXPECT_EQ(added.Record(QString::number(i), "a", 1), i);
    }
    EXPECT_FALSE(added.CanAdd("65", "a"));
    // The registry is full, so a new pair is refused even though the name "1" exists. An existing
    // name and file pair can still merge, adding 4 sets to 1 and returning its row 1.
    EXPECT_FALSE(added.CanAdd("1", "b"));  // the same name in another category is another product
    EXPECT_TRUE(added.CanAdd("1", "a"));
    EXPECT_EQ(added.Record("1", "a", 4), 1);
    EXPECT_EQ(added.Row(1).sets, 5);
    EXPECT_EQ(added.Count(), 64);
}

TEST(ScratchTest, WithoutTemplateTheCollectedListStillWorks) {
    QTemporaryDir dir;
    ASSERT_TRUE(testing::MakeDeliveredTaskDb(dir.filePath("work.lib")));
    Database taskDb;
    ASSERT_TRUE(taskDb.Open(dir.filePath("work.lib")).ok());
    Database scratch;
    // With no template file beside the task database, scratch still opens, a notice is given and
    // the list starts empty.
    EXPECT_EQ(PrepareScratch(dir.path(), scratch, taskDb), ScratchOutcome::WithoutTemplate);
    EXPECT_FALSE(ScratchNotice(ScratchOutcome::WithoutTemplate).isEmpty());
    EXPECT_EQ(CollectedCount(scratch).value_or(-1), 0);
}

TEST_F(CollectedPartsTest, OpeningTheWindowAgainStartsAnEmptyList) {
    ASSERT_TRUE(Add("吊柜800", 1).added);
    Database again;
    // Preparing the scratch database again discards what the earlier add collected.
    ASSERT_EQ(PrepareScratch(folder_, again, taskDb_), ScratchOutcome::Ready);
    EXPECT_EQ(CollectedCount(again).value_or(-1), 0);
}

}  // namespace
}  // namespace mako68
