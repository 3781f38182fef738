/*
 * Checks the product catalogue functions against a temporary program folder. Category names and
 * paths come from TCP-prefixed .mdb files, and products are the user tables of a category
 * database. Product names are checked with CheckProductName before CreateProduct makes a table,
 * and AddCategory and DeleteCategory handle whole category files. Each fixture test starts from
 * ProductFolderTest's fresh folder, which holds the cabinets and desks files, the template and an
 * open task database.
 */
#include <QDir>
#include <QFile>

#include "ProductFolder.h"
#include "products/ProductCatalog.h"

namespace mako68 {
namespace {

using testing::kCabinets;
using testing::ProductFolderTest;

// Both the prefix and the extension match in any letter case, and only they are stripped. A bare
// TCP.mdb gives the empty name, and spaces or quotes after the prefix stay in the name.
TEST(CategoryNameTest, FileNameWithoutPrefixAndExtension) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"TCP柜类.mdb", "柜类"},
        {"TCP.mdb", ""},
        {"tcp桌类.MDB", "桌类"},
        {"TCP a'b.mdb", " a'b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CategoryName(QString::fromUtf8(c.file)), QString::fromUtf8(c.name)) << c.file;
    }
}

// A file counts as a category only with the TCP prefix and an exact .mdb ending. So TCP.mdb is a
// category with the empty name, which sorts first, and each listed path round-trips through
// CategoryPath.
TEST_F(ProductFolderTest, CategoriesAreTheMatchingFilesSortedByName) {
    for (const char* extra : {"TCP.mdb", "TCPz.mdb.building", "other.mdb", "TCPa.txt"}) {
        QFile file(Path(QString::fromUtf8(extra)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList names;
    for (const Category& category : ListCategories(folder_)) {
        names << category.name;
        EXPECT_EQ(category.path, CategoryPath(folder_, category.name));
    }
    EXPECT_EQ(names, (QStringList{"", "柜类", "桌类"}));
}

// The cabinets tables come back in catalogue order, not sorted.
TEST_F(ProductFolderTest, ProductsAreTheTablesInCatalogueOrderWithoutSystemTables) {
    Database cabinets;
    ASSERT_TRUE(cabinets.Open(Path(kCabinets)).ok());
    EXPECT_EQ(ListProducts(cabinets).value(), (QStringList{"地柜800", "吊柜800", "衣柜1200"}));

    Database other;
    ASSERT_TRUE(other.Open(Path("TCP其他.mdb"), Database::OpenMode::CreateFile).ok());
    // Every name here begins with MS in some letter case except auto, and only auto is listed.
    for (const char* table : {"MSysObjects", "msAccess", "Ms x", "auto"}) {
        ASSERT_TRUE(other
                        .Exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY "
                                             "AUTOINCREMENT)")
                                  .arg(Database::QuoteIdentifier(QString::fromUtf8(table))))
                        .ok());
    }
    ASSERT_TRUE(other.Exec("INSERT INTO auto DEFAULT VALUES").ok());  // makes sqlite_sequence
    // The sqlite_sequence table that now exists is left out as well.
    EXPECT_EQ(ListProducts(other).value(), QStringList{"auto"});
}

// Names with spaces, quotes, brackets and statement text become table names exactly as typed,
// because each statement quotes them with QuoteIdentifier. The new tables follow the three
// delivered ones, so mid(3) gives them in creation order.
TEST_F(ProductFolderTest, ProductNamesAreStoredAndFoundAsTyped) {
    Database cabinets;
    ASSERT_TRUE(cabinets.Open(Path(kCabinets)).ok());
    const QStringList names{"书 柜", "O'Brien \"柜\"", "x]; DROP TABLE 地柜800; --", " 前后空格 "};
    for (const QString& name : names) {
        // The list is read again on each pass, so a name just created counts as existing.
        ASSERT_EQ(CheckProductName(ListProducts(cabinets).value(), name), ProductNameCheck::Ok);
        ASSERT_TRUE(CreateProduct(cabinets, taskDb_, name).ok()) << name.toStdString();
    }
    const QStringList listed = ListProducts(cabinets).value();
    EXPECT_EQ(listed.mid(3), names);
    EXPECT_EQ(listed.first(), "地柜800");
    // The new tables have the product structure, and their serial numbers itself.
    const QString table = Database::QuoteIdentifier(names[1]);
    // Only 长度 is given, so 序号 must fill itself: the second insert gets serial 2.
    ASSERT_TRUE(cabinets.Exec("INSERT INTO " + table + " (长度) VALUES (600)").ok());
    ASSERT_TRUE(cabinets.Exec("INSERT INTO " + table + " (长度) VALUES (500)").ok());
    const Result<Rows> rows = cabinets.Query("SELECT * FROM " + table);
    EXPECT_EQ(rows->columns,
              (QStringList{"序号", "长度", "宽度", "数量", "定向", "名称", "厚度", "材料"}));
    EXPECT_EQ(rows->values[1][0].toInt(), 2);

    // The name that contains DROP TABLE text is dropped as one table, and 地柜800 stays.
    ASSERT_TRUE(DropProduct(cabinets, names[2]).ok());
    EXPECT_FALSE(ListProducts(cabinets)->contains(names[2]));
    EXPECT_TRUE(ListProducts(cabinets)->contains("地柜800"));
}

// Names are compared in any letter case, so DESK duplicates Desk. Names that would be hidden as
// system tables are refused. Only Ok and Empty have no refusal text, so an empty entry can be
// ignored without a message.
TEST(ProductNameCheckTest, RefusesWhatTheFileCannotHoldOrShow) {
    const QStringList existing{"地柜800", "Desk"};
    const struct {
        const char* name;
        ProductNameCheck check;
    } cases[] = {
        {"", ProductNameCheck::Empty},
        {"   ", ProductNameCheck::Blank},
        {"地柜800", ProductNameCheck::Duplicate},
        {"DESK", ProductNameCheck::Duplicate},
        {"MSysX", ProductNameCheck::Hidden},
        {"sqlite_x", ProductNameCheck::Hidden},
        {"Desk 2", ProductNameCheck::Ok},
    };
    for (const auto& c : cases) {
        const ProductNameCheck check = CheckProductName(existing, QString::fromUtf8(c.name));
        EXPECT_EQ(check, c.check) << c.name;
        EXPECT_EQ(ProductNameRefusal(check).isEmpty(),
                  c.check == ProductNameCheck::Ok || c.check == ProductNameCheck::Empty);
    }
    EXPECT_EQ(ProductNameRefusal(ProductNameCheck::Duplicate),
              "新输入的产品名称不能与现有的名称重复");
}

// AddCategory makes a file that opens with no products and takes a new product. It reports Exists
// for a present name, InvalidName for a path-like name, and NoTemplate once the template is
// removed.
TEST_F(ProductFolderTest, AddCategoryMakesAnEmptyCategoryInOneStep) {
    EXPECT_EQ(AddCategory(folder_, "床类"), AddCategoryOutcome::Added);
    Database beds;
    ASSERT_TRUE(beds.Open(CategoryPath(folder_, "床类")).ok());
    EXPECT_TRUE(ListProducts(beds)->isEmpty());
    ASSERT_TRUE(CreateProduct(beds, taskDb_, "双人床").ok());
    beds.Close();

    EXPECT_EQ(AddCategory(folder_, "柜类"), AddCategoryOutcome::Exists);
    EXPECT_EQ(AddCategory(folder_, "../床类"), AddCategoryOutcome::InvalidName);
    ASSERT_TRUE(QFile::remove(TemplatePath(folder_)));
    EXPECT_EQ(AddCategory(folder_, "椅类"), AddCategoryOutcome::NoTemplate);
    // Nothing half made is left in the folder.
    EXPECT_EQ(QDir(folder_).entryList({"TCP*"}, QDir::Files, QDir::Name),
              (QStringList{"TCP床类.mdb", "TCP柜类.mdb", "TCP桌类.mdb"}));

    // Deleting 床类 leaves the two delivered categories.
    ASSERT_TRUE(DeleteCategory(CategoryPath(folder_, "床类")).ok());
    EXPECT_EQ(ListCategories(folder_).size(), 2u);
}

}  // namespace
}  // namespace mako68
