/*
 * Tests the product window frmCPDB on the fixture folder, with ScriptedPrompts answering its
 * questions. The checks cover opening state, typing rules, collecting and splitting, deleting
 * categories and products, name checks, help pages, and opening without categories or template.
 * Cell edits are checked again by reopening the category file, so they must reach disk at once.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../app_panes/MainWindowFixture.h"
#include "ProductFolder.h"
#include "products/ProductCatalog.h"
#include "products/ProductGrids.h"
#include "products/ProductHelp.h"
#include "products/frmCPDB.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

class ProductWindowTest : public testing::ProductFolderTest {
protected:
    // The window is destroyed here, before the fixture's databases and prompts.
    void TearDown() override { window_.reset(); }

    // The window is built over the folder and the open task database, then loaded and shown.
    // Pending events are processed so the first display has settled before checks.
    frmCPDB& Open() {
        window_ = std::make_unique<frmCPDB>(folder_, taskDb_, prompts_);
        window_->Load();
        window_->show();
        QApplication::processEvents();
        return *window_;
    }

    // Counts only the message prompts, not input prompts.
    int MessagesAsked() const {
        int n = 0;
        for (const auto& asked : prompts_.asked())
            n += asked.kind == ScriptedPrompts::Asked::Kind::Message;
        return n;
    }

    ScriptedPrompts prompts_;
    std::unique_ptr<frmCPDB> window_;
};

// Split and generate stay disabled until something is collected and split, and opening asks
// nothing.
TEST_F(ProductWindowTest, OpensOnTheFirstCategoryAndItsFirstProduct) {
    frmCPDB& w = Open();
    EXPECT_EQ(w.windowTitle(), "产品数据库处理窗口       < 产品分类: 柜类 >");
    EXPECT_EQ(w.CpMcB()->count(), 3);
    EXPECT_EQ(w.ProductShown(), "地柜800");
    EXPECT_EQ(w.LabLJs()->text(), "8");
    EXPECT_EQ(w.ProductRows().headerData(7, Qt::Horizontal).toString(), "    材料");
    EXPECT_EQ(w.CollectedRows().headerData(7, Qt::Horizontal).toString(), "   材料");
    EXPECT_TRUE(w.StatusText().startsWith(" 操作提示：在产品数据录入时"));
    EXPECT_FALSE(w.ComFL()->isEnabled());
    EXPECT_FALSE(w.ComAddQD()->isEnabled());
    EXPECT_FALSE(w.GenerateAndQuit()->isEnabled());
    EXPECT_EQ(MessagesAsked(), 0);
    MainWindowFixture::Shot(&w, "product-window");
}

// Each key moves the current cell one column right, whether or not it is stored. A letter in
// length and a space in quantity are refused. In the grain column, 7 is stored as 1 and x as 0.
TEST_F(ProductWindowTest, TypingFollowsTheColumnRules) {
    frmCPDB& w = Open();
    PartsGrid& gr = *w.Gr();
    gr.setFocus();
    const struct {
        int column;
        char key;
        QVariant stored;  // invalid: the cell keeps its value
    } cases[] = {
        {kColLength, 'a', {}},
        {kColQuantity, ' ', {}},
        {kColGrain, '7', 1},
        {kColGrain, 'x', 0},
    };
    for (const auto& c : cases) {
        const QVariant before = w.ProductRows().Value(1, c.column);
        gr.setCurrentIndex(w.ProductRows().index(1, c.column));
        QTest::keyClick(&gr, c.key);
        QApplication::processEvents();
        EXPECT_EQ(gr.currentIndex().column(), c.column + 1) << c.key;
        const QVariant expected = c.stored.isValid() ? c.stored : before;
        EXPECT_EQ(w.ProductRows().Value(1, c.column).toInt(), expected.toInt()) << c.key;
        Database check;
        ASSERT_TRUE(check.Open(Path(testing::kCabinets)).ok());
        EXPECT_EQ(check.Query("SELECT * FROM 地柜800 ORDER BY rowid")->values[1][c.column].toInt(),
                  expected.toInt());
    }
}

// 地柜800's 8 rows are collected once, whatever the set count. Adding 吊柜800's 6 rows gives 14, and
// the split makes 3 batch rows, the first being all parts.
TEST_F(ProductWindowTest, AddAndSplitSwitchTheGenerateCommands) {
    frmCPDB& w = Open();
    w.Tao()->setText("2");
    w.ComIns()->click();
    EXPECT_TRUE(w.ComFL()->isEnabled());
    EXPECT_EQ(w.LabRn()->text(), "8");
    EXPECT_EQ(w.Gcp()->Cell(1, 1), "地柜800");
    EXPECT_EQ(w.Gcp()->Cell(1, 2), "2 ");
    w.OpenProduct("吊柜800");
    EXPECT_EQ(w.Tao()->text(), "1");
    w.ComIns()->click();
    w.ComFL()->click();
    EXPECT_TRUE(w.ComAddQD()->isEnabled());
    EXPECT_TRUE(w.GenerateAndQuit()->isEnabled());
    EXPECT_EQ(w.LabFLs()->text(), "3");
    EXPECT_EQ(w.GfL()->Cell(1, 1), "全部（不分类）");
    EXPECT_EQ(w.GfL()->Cell(2, 0), " 1");
    // Viewing a single batch shows its part count, and batch 1 hides the count and shows all 14
    // rows.
    w.ViewBatch(4);
    EXPECT_FALSE(w.LabPn()->isHidden());
    EXPECT_EQ(w.LabPn()->text(), QString::number(w.CollectedRows().RecordCount()));
    MainWindowFixture::Shot(&w, "product-window-split");
    w.ViewBatch(1);
    EXPECT_TRUE(w.LabPn()->isHidden());
    EXPECT_EQ(w.CollectedRows().RecordCount(), 14);

    // Adding again after the split disables both generate commands, so a new split is needed.
    w.ComIns()->click();
    EXPECT_FALSE(w.ComAddQD()->isEnabled());
    EXPECT_FALSE(w.GenerateAndQuit()->isEnabled());
    EXPECT_EQ(w.Gcp()->Cell(2, 2), "2 ");
    EXPECT_EQ(w.LabRws()->text(), "2");
}

// 床类 sorts before 柜类 and 桌类, so the window opens on it. Its status text asks for a new entry
// because it has no products.
TEST_F(ProductWindowTest, DeletingACategoryKeepsTheMenuPosition) {
    ASSERT_EQ(AddCategory(folder_, "床类"), AddCategoryOutcome::Added);
    frmCPDB& w = Open();
    EXPECT_EQ(w.CategoryNameShown(), "床类");
    EXPECT_TRUE(w.StatusText().contains("添加规格"));
    w.OpenCategory(1);
    prompts_.AnswerMessage(PromptAnswer::Yes);
    w.DeleteCategory();
    EXPECT_FALSE(QFile::exists(CategoryPath(folder_, "柜类")));
    // After 柜类 at position 1 is deleted, the position stays 1, which now shows 桌类.
    EXPECT_EQ(w.CategoryPosition(), 1);
    EXPECT_EQ(w.CategoryNameShown(), "桌类");
    EXPECT_EQ(w.ProductShown(), "写字台1200");

    prompts_.AnswerMessage(PromptAnswer::Yes);
    w.DeleteCategory();
    EXPECT_EQ(w.CategoryNameShown(), "床类");
    // The only category and the only product stay, without a question.
    const int asked = MessagesAsked();
    w.DeleteCategory();
    w.OpenProduct("双人床");
    w.DeleteProduct();
    EXPECT_EQ(MessagesAsked(), asked);
    EXPECT_EQ(w.Categories().size(), 1u);
}

TEST_F(ProductWindowTest, ProductNamesAreCheckedAndKeptAsTyped) {
    frmCPDB& w = Open();
    // Each add queues a Yes for the confirmation and the name for the input prompt.
    const auto add = [&](const QString& name) {
        prompts_.AnswerMessage(PromptAnswer::Yes);
        prompts_.AnswerInput(name);
        w.AddProduct();
    };
    add("O'Brien 书柜");
    EXPECT_TRUE(w.Products().contains("O'Brien 书柜"));
    EXPECT_EQ(w.ProductShown(), "地柜800");
    // Each refusal makes three prompts: confirmation, input and the refusal message, whose text is
    // ProductNameRefusal for that check. The name differing only in letter case is refused as a
    // duplicate.
    for (const QString& refused : {QString("地柜800"), QString("o'brien 书柜"), QString("  ")}) {
        prompts_.Clear();
        add(refused);
        ASSERT_EQ(prompts_.asked().size(), 3u);
        EXPECT_EQ(prompts_.asked()[2].text,
                  ProductNameRefusal(CheckProductName(w.Products(), refused)));
    }
    // Three delivered products plus the one accepted name.
    EXPECT_EQ(w.Products().size(), 4);

    w.OpenProduct("O'Brien 书柜");
    prompts_.AnswerMessage(PromptAnswer::Yes);
    w.DeleteProduct();
    EXPECT_FALSE(w.Products().contains("O'Brien 书柜"));
}

TEST_F(ProductWindowTest, HelpPagesTurnAround) {
    frmCPDB& w = Open();
    w.ShowHelp(2);
    EXPECT_TRUE(w.PHelp()->isVisible());
    EXPECT_EQ(w.Lhelp()->text(), ProductHelpPage(2));
    EXPECT_TRUE(w.Lhelp()->text().startsWith("数据编辑操作:\n\n     数据表中的记录"));
    MainWindowFixture::Shot(&w, "product-window-help");
    // Turning back from page 2 shows page 0, and turning forward returns to 2.
    w.TurnHelpPage(false);
    EXPECT_EQ(w.HelpPageShown(), 0);
    w.TurnHelpPage(true);
    EXPECT_EQ(w.HelpPageShown(), 2);
}

// Without categories, adding and deleting do nothing and ask nothing. With categories but no
// template, opening gives exactly one message, yet products list and can be added.
TEST_F(ProductWindowTest, WithoutCategoriesOrTemplateTheWindowStillOpens) {
    for (const QString& file : {testing::kCabinets, testing::kDesks}) QFile::remove(Path(file));
    {
        frmCPDB& w = Open();
        EXPECT_TRUE(w.Products().isEmpty());
        EXPECT_EQ(w.windowTitle(), "产品数据库处理窗口");
        EXPECT_TRUE(w.StatusText().contains("添加分类"));
        w.AddToCollected();
        w.DeleteCategory();
        EXPECT_EQ(MessagesAsked(), 0);
    }
    testing::MakeProductFiles(folder_, false);
    QFile::remove(TemplatePath(folder_));
    frmCPDB& w = Open();
    EXPECT_EQ(MessagesAsked(), 1);
    EXPECT_EQ(w.Products().size(), 3);
    w.ComIns()->click();
    EXPECT_EQ(w.LabRn()->text(), "8");
}

}  // namespace
}  // namespace mako68
