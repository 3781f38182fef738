/*
 * Exercises PartsTableModel over product tables with kProductColumns columns. The fixture opens
 * the cabinets file, makes the serial column read-only and turns on automatic serials. Column
 * reads one column across every record through Value.
 */
#include "ProductFolder.h"
#include "products/CollectedParts.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {
namespace {

class ProductRowsModelTest : public testing::ProductFolderTest {
protected:
    void SetUp() override {
        ProductFolderTest::SetUp();
        ASSERT_TRUE(cabinets_.Open(Path(testing::kCabinets)).ok());
        model_.SetReadOnlyColumn(kColSerial);
        model_.SetAutoSerial(true);
    }

    QStringList Column(int column) {
        QStringList values;
        for (int r = 0; r < model_.RecordCount(); ++r) values << model_.Value(r, column).toString();
        return values;
    }

    Database cabinets_;
    PartsTableModel model_{kProductColumns};
};

// OpenSorted orders by length, so the two 696 rows come first. OpenFiltered binds the two rowids
// to its placeholders, and Reopen keeps that filter, so the count stays 2.
TEST_F(ProductRowsModelTest, EightColumnsSortedAscendingOrFilteredByRow) {
    ASSERT_TRUE(
        model_.OpenSorted(cabinets_.Connection(), "吊柜800", kColLength, Qt::AscendingOrder));
    EXPECT_EQ(model_.columnCount(), kProductColumns);
    EXPECT_EQ(Column(kColLength), (QStringList{"696", "696", "700", "762", "764", "764"}));
    EXPECT_EQ(Column(kColMaterial).first(), "多层板");  // equal lengths keep table order
    EXPECT_FALSE(model_.flags(model_.index(0, kColSerial)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model_.flags(model_.index(0, kColMaterial)) & Qt::ItemIsEditable);

    ASSERT_TRUE(model_.OpenFiltered(cabinets_.Connection(), "吊柜800", "rowid IN (?, ?)", {2, 5}));
    EXPECT_EQ(Column(kColName), (QStringList{"顶底板", "门板"}));
    ASSERT_TRUE(model_.Reopen());
    EXPECT_EQ(model_.RecordCount(), 2);
}

// The same steps run on a cabinets product and on the scratch table temp.
TEST_F(ProductRowsModelTest, TypedRowsNumberThemselvesAndKeepTheirThickness) {
    // The collected list numbers with a plain field: the model gives the next number itself.
    Database scratch;
    ASSERT_EQ(PrepareScratch(folder_, scratch, taskDb_), ScratchOutcome::Ready);
    for (Database* db : {&cabinets_, &scratch}) {
        const QString table = db == &scratch ? "temp" : "衣柜1200";
        ASSERT_TRUE(model_.Open(db->Connection(), table));
        const int before = model_.RecordCount();
        const int append = model_.RecordCount();
        // Writing to the row index equal to RecordCount appends a row, so the first write grows
        // the model by one and the second fills the same row.
        ASSERT_TRUE(model_.setData(model_.index(append, kColThickness), "2.5"));
        ASSERT_TRUE(model_.setData(model_.index(append, kColMaterial), "铝板 '1'"));
        ASSERT_EQ(model_.RecordCount(), before + 1);
        EXPECT_EQ(model_.Value(append, kColSerial).toInt(), before + 1) << table.toStdString();
        // Thickness is kept as the double 2.5, not rounded, and is shown as "2.5".
        EXPECT_EQ(model_.Value(append, kColThickness).toDouble(), 2.5);
        EXPECT_EQ(model_.data(model_.index(append, kColThickness)).toString(), "2.5");
        EXPECT_EQ(model_.Value(append, kColMaterial).toString(), "铝板 '1'");
    }
    model_.Close();  // before the scratch connection goes
}

}  // namespace
}  // namespace mako68
