// The commands of the product window: categories, products, rows, and building tasks.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "products/CollectedParts.h"
#include "products/ProductCatalog.h"
#include "products/ProductGrids.h"
#include "products/ProductHelp.h"
#include "products/TaskGeneration.h"
#include "products/frmCPDB.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {

namespace {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// Asks before doing anything. Cancelling the prompt or giving an empty name ends silently. Any
// outcome with refusal text is shown and stops the command. Any other outcome but Added also ends
// quietly, so the category list is reloaded only when a file was really added.
void frmCPDB::AddCategory() {
    if (!Ask(QStringLiteral("建立新的产品分类数据库?"))) return;
    const std::optional<QString> name =
        prompts_.Input(this, InputTitle(), QStringLiteral("输入新的产品分类名称"));
    if (!name || name->isEmpty()) return;
    const AddCategoryOutcome outcome = mako68::AddCategory(folder_, name.value());
    if (const QString refusal = AddCategoryRefusal(outcome); !refusal.isEmpty()) {
        Tell(refusal);
        return;
    }
    if (outcome != AddCategoryOutcome::Added) return;
    // The position stays; the new file may have moved the others.
    LoadCategories();
}

void frmCPDB::DeleteCategory() {
    // A lone category is never deleted. The guard also makes sure the index `other` below exists.
    if (categories_.size() < 2) return;
    const Category doomed = categories_[categoryPos_];
    if (!Ask(QStringLiteral("删除产品分类数据库 '") + doomed.name + QStringLiteral("' ?"))) {
        return;
    }
    // Let go of the file before it goes; the position is kept for the list without it.
    const int other = categoryPos_ == 0 ? 1 : 0;
    ConnectDcp(categories_[other].path, {});
    // A failed delete only shows the message. The list is reloaded either way, so it shows what is
    // really on disk.
    if (!mako68::DeleteCategory(doomed.path)) {
        Tell(QStringLiteral("不能删除产品分类数据库文件，它可能正被其他程序使用。"));
    }
    LoadCategories();
}

void frmCPDB::AddProduct() {
    // With no category there is no file to hold the new product table.
    if (categories_.empty()) return;
    if (!Ask(QStringLiteral("创建新的产品名称数据表?"))) return;
    const std::optional<QString> name =
        prompts_.Input(this, InputTitle(), QStringLiteral("输入新的产品名称"));
    // Cancel ends here. An empty name comes back as ProductNameCheck::Empty and also ends
    // silently, while any other failed check shows its refusal.
    if (!name) return;
    const ProductNameCheck check = CheckProductName(products_, name.value());
    if (check == ProductNameCheck::Empty) return;
    if (check != ProductNameCheck::Ok) {
        Tell(ProductNameRefusal(check));
        return;
    }
    {
        Database category;
        // A category file that won't open becomes an error Status, so it takes the same refusal
        // path as a failed CreateProduct.
        const Status made = category.Open(categories_[categoryPos_].path)
                                ? CreateProduct(category, taskDb_, name.value())
                                : Status::Error(QStringLiteral("no category file"));
        if (!made) {
            Tell(QStringLiteral("不能建立新的产品数据表。"));
            return;
        }
    }
    // The inner block ends the Database's lifetime before LoadProducts reads the category again.
    LoadProducts();
}

void frmCPDB::DeleteProduct() {
    // Each category keeps at least one product. The guard also makes sure the index `other` below
    // exists.
    if (categories_.empty() || products_.size() < 2) return;
    const QString path = categories_[categoryPos_].path;
    // Only a product of the category shown in the caption can be deleted from it.
    if (shownPath_ != path || !products_.contains(shownProduct_)) return;
    const QString doomed = shownProduct_;
    if (!Ask(QStringLiteral("删除数据表(") + doomed + QStringLiteral(") ?"))) return;
    // Takes the first product, or the second when the doomed one is first. With [A, B, C],
    // deleting A shows B and deleting C shows A.
    const QString other = products_.value(products_.indexOf(doomed) == 0 ? 1 : 0);
    ConnectDcp(path, other);
    {
        Database category;
        if (!category.Open(path) || !DropProduct(category, doomed)) {
            Tell(QStringLiteral("不能删除这个产品数据表。"));
        }
    }
    LoadProducts();
}

void frmCPDB::AddRow() {
    // With no rows in the product model there is nothing to append after.
    if (!productRows_.rowCount()) return;
    gr_->setFocus();
    // Keeps the current column, but never one left of kColLength.
    const int column = std::max<int>(kColLength, gr_->currentIndex().column());
    // A row index equal to RecordCount points just past the last record.
    gr_->setCurrentIndex(productRows_.index(productRows_.RecordCount(), column));
}

void frmCPDB::DeleteRow() {
    gr_->DeleteCurrentRow();
}

void frmCPDB::AddToCollected() {
    if (shownProduct_.isEmpty() || !dcp_.IsOpen() || !scratch_.IsOpen()) return;
    // Moves focus out of the parts grid before its product's parts are read.
    if (QWidget* focus = focusWidget(); focus && gr_->isAncestorOf(focus)) focus->clearFocus();
    if (!added_.CanAdd(shownProduct_, shownPath_)) {
        Tell(QStringLiteral(
            "已加入的产品已有 64 个，不能再加入新的产品。请先生成下料任务，再处理其余的产品。"));
        return;
    }
    const int sets = SetsFromText(tao_->text());
    // There are two ways to fail. A failed Result means the data could not be read. A result with
    // added false carries its own refusal text.
    const Result<AddOutcome> outcome = mako68::AddToCollected(scratch_, dcp_, shownProduct_, sets);
    if (!outcome) {
        Tell(QStringLiteral("不能加入这个产品的零件数据。"));
        return;
    }
    if (!outcome->added) {
        Tell(outcome->refusal);
        return;
    }
    comFL_->setEnabled(true);
    ShowCollected();
    // Record returns the grid row for this product. That row shows its number, the trimmed name,
    // and the sets followed by a space.
    const int r = added_.Record(shownProduct_, shownPath_, sets);
    // One more row than the count, so that row index Count exists in the grid.
    gcp_->EnsureRows(added_.Count() + 1);
    gcp_->SetCells(r, {RowNumberText(r), shownProduct_.trimmed(),
                       QString::number(added_.Row(r).sets) + QLatin1Char(' ')});
    labRws_->setText(QString::number(added_.Count()));
    // The batches no longer cover what was added.
    splitDone_ = false;
    // Generating stays off until Split runs again. The batch count in labPn_ belongs to a view
    // that no longer applies.
    SetGenerateEnabled(false);
    labPn_->hide();
}

void frmCPDB::Split() {
    const Result<std::vector<Batch>> split = SplitBatches(scratch_);
    // A failed split leaves the earlier batches and splitDone_ as they were.
    if (!split) return;
    batches_ = split.value();
    splitDone_ = true;
    const int n = static_cast<int>(batches_.size());
    labFLs_->setText(QString::number(n));
    // Row 1 means "all". Batch i sits at row i+1: with n = 3 the grid needs 5 rows, and batches 1
    // to 3 fill rows 2 to 4.
    gfL_->EnsureRows(n + 2);
    gfL_->SetCells(1, {QStringLiteral(" "), QStringLiteral("全部（不分类）"), QStringLiteral(" ")});
    for (int i = 1; i <= n; ++i) {
        const Batch& batch = batches_[i - 1];
        gfL_->SetCells(i + 1, {RowNumberText(i), batch.Caption(), batch.ThicknessText()});
    }
    // Batches of an earlier, longer split are gone: their rows must not look like batches.
    for (int r = n + 2; r < gfL_->rowCount(); ++r) {
        // Leftover rows are blanked. Only rows below 10 keep their row number.
        gfL_->SetCells(r, {r < 10 ? RowNumberText(r) : QString(), QString(), QString()});
    }
    ShowCollected();
    labPn_->hide();
    SetGenerateEnabled(true);
}

// Grid row 1 ("all") gives i = 0 and shows every collected part. Grid row 3 gives i = 2 and
// filters by batches_[1]. Any row outside the batches also falls back to showing all.
void frmCPDB::ViewBatch(int gridRow) {
    if (batches_.empty()) return;
    const int i = gridRow - 1;
    if (i >= 1 && i <= static_cast<int>(batches_.size())) {
        const Batch& batch = batches_[i - 1];
        collectedRows_.OpenFiltered(scratch_.Connection(), productdb::kCollectedTable,
                                    batch.Where(), batch.WhereValues());
        labPn_->setText(QString::number(collectedRows_.RecordCount()));
        labPn_->show();
        return;
    }
    ShowCollected();
    labPn_->hide();
}

void frmCPDB::Generate() {
    // Ends any edit in progress before the collected parts are counted.
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    const Result<int> collected = CollectedCount(scratch_);
    // Rows added or edited since the last split are in no batch yet: split them again.
    if (collected && collected.value() > 0 && !splitDone_) Split();
    if (!batches_.empty()) {
        // The wait cursor lasts to the end of this block, covering both the split and the
        // generation.
        const BusyCursor busy;
        // Batches are computed again from scratch_ here. batches_ only decides whether there is
        // anything to generate.
        const Result<std::vector<Batch>> fresh = SplitBatches(scratch_);
        const Result<QStringList> names =
            fresh ? GenerateTasks(taskDb_, scratch_, fresh.value(), clock_()) : fresh.status();
        if (!names) {
            Tell(QStringLiteral("生成下料任务数据表时出错，没有生成任何下料任务。"));
            return;
        }
        // The name of the last generated task is sent only when at least one task was made.
        if (!names->isEmpty()) emit TasksGenerated(names->last());
    }
    // The window closes after a successful generation and also when there are no batches. It stays
    // open only on an error.
    CloseWindow();
}

void frmCPDB::Quit() {
    CloseWindow();
}

void frmCPDB::CloseWindow() {
    // Drops any override cursor still set before the window closes.
    QGuiApplication::restoreOverrideCursor();
    close();
}

void frmCPDB::SetGenerateEnabled(bool on) {
    comAddQD_->setEnabled(on);
    generateAndQuit_->setEnabled(on);
}

void frmCPDB::ShowHelp(int page) {
    // Page numbers outside 0 to kProductHelpPages-1 are ignored.
    if (page < 0 || page >= kProductHelpPages) return;
    helpPage_ = page;
    lhelp_->setText(ProductHelpPage(page));
    pHelp_->raise();
    pHelp_->show();
}

void frmCPDB::TurnHelpPage(bool back) {
    // Stepping by kProductHelpPages-1 is -1 modulo the page count, without a negative remainder.
    // With 3 pages, going back from page 0 gives (0+2)%3 = 2, and going forward from page 2 gives
    // 0.
    const int step = back ? kProductHelpPages - 1 : 1;
    ShowHelp((helpPage_ + step) % kProductHelpPages);
}

}  // namespace mako68
