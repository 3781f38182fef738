/*
 * Carries the product window through loading and closing and keeps the shown category, product and
 * part rows in step. Load prepares the scratch file, lays out the panels, shows the collected
 * list, then runs LoadCategories, which leads to LoadProducts, ConnectDcp and ShowProduct, each
 * step rebuilt from categoryPos_ and products_. productRows_ reads through dcp_'s connection and
 * collectedRows_ through scratch_'s, so each model is closed before its database changes or
 * closes. Closing the window releases models before databases and emits PlanStale once.
 */
#include "products/frmCPDB.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "presentation/GradientPainters.h"
#include "presentation/GradientPanel.h"
#include "products/CollectedParts.h"
#include "products/ProductCatalog.h"
#include "products/ProductGrids.h"
#include "products/ProductHelp.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"

namespace mako68 {

namespace {

// 11910 x 8220 twips.
constexpr int kWindowW = 794;
constexpr int kWindowH = 548;

const QString kCaption = QStringLiteral("产品数据库处理窗口");

QString StandardStatus() {
    return QStringLiteral(
        " 操作提示：在产品数据录入时，序号会自动产生，不必进行修改或输入,"
        "直接输入或修改其它栏目数据即可");
}

}  // namespace

frmCPDB::frmCPDB(QString folder, Database& taskDb, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      folder_(std::move(folder)),
      taskDb_(taskDb),
      prompts_(prompts),
      clock_([] { return QDateTime::currentDateTime(); }),
      colorA_(kDefaultFrameColorA),
      colorB_(kDefaultFrameColorB) {
    setObjectName(QStringLiteral("frmCPDB"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(kCaption);
    // In both models the serial column cannot be edited and is numbered automatically.
    productRows_.SetReadOnlyColumn(kColSerial);
    productRows_.SetAutoSerial(true);
    collectedRows_.SetReadOnlyColumn(kColSerial);
    collectedRows_.SetAutoSerial(true);
    BuildMenus();
    BuildPanels();
    connect(gr_, &PartsGrid::HeadingClicked, this, [this](int column) {
        // Each heading click reopens the shown product's rows sorted ascending by that column;
        // with no product shown it does nothing.
        if (shownProduct_.isEmpty()) return;
        productRows_.OpenSorted(dcp_.Connection(), shownProduct_, column, Qt::AscendingOrder);
    });
    connect(&productRows_, &PartsTableModel::RecordAdded, this, &frmCPDB::UpdatePartCount);
    connect(&productRows_, &PartsTableModel::RecordDeleted, this, &frmCPDB::UpdatePartCount);
    const auto countCollected = [this] {
        labRn_->setText(QString::number(collectedRows_.RecordCount()));
    };
    connect(&collectedRows_, &PartsTableModel::RecordAdded, this, countCollected);
    connect(&collectedRows_, &PartsTableModel::RecordDeleted, this, countCollected);
}

frmCPDB::~frmCPDB() {
    // This window's connections are cut first, so closing the models below cannot run its slots
    // while it is being destroyed.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    productRows_.disconnect(this);
    collectedRows_.disconnect(this);
    productRows_.Close();
    collectedRows_.Close();
}

void frmCPDB::SetFrameColors(WinColor colorA, WinColor colorB) {
    colorA_ = colorA;
    colorB_ = colorB;
    // Uses both panels, so it needs the construction to have built them.
    picP1_->setFrameColors(colorA, colorB);
    picP2_->setFrameColors(colorA, colorB);
}

void frmCPDB::Load() {
    // The size is fixed before centring because the offset uses rect().
    setFixedSize(kWindowW, kWindowH);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    ShowStandardStatus();
    // The scratch file is prepared before ShowCollected reads the collected table from scratch_.
    const ScratchOutcome scratch = PrepareScratch(folder_, scratch_, taskDb_);
    LayOut();
    ShowCollected();
    // Reported once: without a template the window still serves the existing categories.
    if (const QString notice = ScratchNotice(scratch); !notice.isEmpty()) Tell(notice);
    LoadCategories();
    lhelp_->setText(ProductHelpPage(0));
}

QString frmCPDB::CategoryNameShown() const {
    // categoryPos_ can lie outside the list when no category exists.
    if (categoryPos_ < 0 || categoryPos_ >= static_cast<int>(categories_.size())) return {};
    return categories_[categoryPos_].name;
}

void frmCPDB::LoadCategories() {
    categories_ = ListCategories(folder_);
    QStringList names;
    for (const Category& category : categories_) names << category.name;
    RebuildMenuItems(categoryMenu_, cpSj_, names, [this](int i) { OpenCategory(i); });
    const int last = static_cast<int>(categories_.size()) - 1;
    // Keeps the position after the list shrinks: position 3 with two categories left becomes 1;
    // with none, last is -1 and the next line sets 0.
    if (categoryPos_ > last) categoryPos_ = last;
    // A category file named just "TCP.mdb" has the empty name and is not kept as the shown
    // category.
    if (categoryPos_ < 0 || categories_[categoryPos_].name.isEmpty()) categoryPos_ = 0;
    // With no category file every product list, menu and model is emptied and dcp_ is closed by
    // ConnectDcp with an empty path.
    if (categories_.empty()) {
        products_.clear();
        cpMcB_->clear();
        RebuildMenuItems(productMenu_, cpMc_, {}, [](int) {});
        ConnectDcp({}, {});
        UpdateCaption();
        ShowStatus(QStringLiteral(
            " 操作提示：程序文件夹中还没有产品分类数据库，请按“添加分类”建立新的产品分类"));
        return;
    }
    UpdateCaption();
    LoadProducts();
}

void frmCPDB::LoadProducts() {
    const QString path = categories_.empty() ? QString() : categories_[categoryPos_].path;
    products_.clear();
    {
        // A separate connection, used only to list the tables and living only for this block; dcp_
        // is left to ConnectDcp.
        Database category;
        // A file that fails to open or list leaves the product list empty.
        if (category.Open(path)) products_ = ListProducts(category).value_or({});
    }
    cpMcB_->clear();
    cpMcB_->addItems(products_);
    RebuildMenuItems(productMenu_, cpMc_, products_,
                     [this](int i) { OpenProduct(products_.value(i)); });
    // The first product is shown; with none, value(0) gives the empty name and the grid is closed.
    ConnectDcp(path, products_.value(0));
    // Choosing another category resets the number of sets to 1.
    tao_->setText(QStringLiteral("1"));
    if (products_.isEmpty()) {
        ShowStatus(
            QStringLiteral(" 操作提示：这个产品分类中还没有产品，请按“添加规格”建立新的产品"));
    } else {
        ShowStandardStatus();
    }
}

void frmCPDB::ConnectDcp(const QString& path, const QString& product) {
    // The model reads through dcp_, so it is closed before dcp_ may be closed or reopened.
    productRows_.Close();
    // The same file stays open when only the product changes; a failed open is not reported, and
    // ShowProduct then finds dcp_ closed and leaves the grid empty.
    if (dcp_.Path() != path || !dcp_.IsOpen()) {
        dcp_.Close();
        if (!path.isEmpty()) (void)dcp_.Open(path);
    }
    shownPath_ = path;
    shownProduct_ = product;
    // An exact, case-sensitive match; when the product is not in the list the box keeps its
    // current entry.
    const int index = cpMcB_->findText(product, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) cpMcB_->setCurrentIndex(index);
    ShowProduct();
}

void frmCPDB::ShowProduct() {
    if (shownProduct_.isEmpty() || !dcp_.IsOpen()) {
        productRows_.Close();
    } else {
        productRows_.Open(dcp_.Connection(), shownProduct_);
        ApplyProductColumnLayout(*gr_, productRows_, 4);
    }
    UpdatePartCount();
}

void frmCPDB::OpenCategory(int position) {
    // Positions outside the list are ignored.
    if (position < 0 || position >= static_cast<int>(categories_.size())) return;
    categoryPos_ = position;
    UpdateCaption();
    LoadProducts();
}

void frmCPDB::OpenProduct(const QString& name) {
    if (name.isEmpty() || categories_.empty()) return;
    tao_->setText(QStringLiteral("1"));
    ConnectDcp(categories_[categoryPos_].path, name);
}

void frmCPDB::ReopenAddedProduct(int row) {
    // Rows are counted from 1 because row 0 of Gcp holds the headings.
    if (row < 1 || row > added_.Count()) return;
    const AddedProduct& product = added_.Row(row);
    tao_->setText(QStringLiteral("1"));
    // The product may lie in another category file; categoryPos_ and the caption stay as they
    // were.
    ConnectDcp(product.categoryPath, product.name);
}

void frmCPDB::UpdateCaption() {
    if (categories_.empty()) {
        setWindowTitle(kCaption);
        return;
    }
    setWindowTitle(kCaption + QStringLiteral("       < 产品分类: ") + CategoryNameShown() +
                   QStringLiteral(" >"));
}

void frmCPDB::UpdatePartCount() {
    labLJs_->setText(QString::number(productRows_.RecordCount()));
}

void frmCPDB::ShowStatus(const QString& text) {
    statusPanel_->setText(text);
}

void frmCPDB::ShowStandardStatus() {
    ShowStatus(StandardStatus());
}

QString frmCPDB::StatusText() const {
    return statusPanel_->text();
}

void frmCPDB::ShowCollected() {
    collectedRows_.Open(scratch_.Connection(), productdb::kCollectedTable);
    // The collected grid indents its material heading by 3 blanks, the product grid by 4.
    ApplyProductColumnLayout(*gxL_, collectedRows_, 3);
    labRn_->setText(QString::number(collectedRows_.RecordCount()));
}

bool frmCPDB::Ask(const QString& question) {
    // Any answer other than Yes counts as No.
    return prompts_.Message(this, PromptTitle(), question, PromptButtons::YesNo,
                            PromptIcon::Question) == PromptAnswer::Yes;
}

void frmCPDB::Tell(const QString& text) {
    prompts_.Message(this, PromptTitle(), text, PromptButtons::Ok, PromptIcon::Warning);
}

void frmCPDB::closeEvent(QCloseEvent* event) {
    // Edits typed into a cell are written before the files are let go.
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    productRows_.Close();
    collectedRows_.Close();
    dcp_.Close();
    scratch_.Close();
    // closing_ keeps PlanStale to one emission even if the window receives more than one close
    // event.
    if (!closing_) {
        closing_ = true;
        emit PlanStale();
    }
    event->accept();
}

void frmCPDB::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Both panels are repainted whenever the window becomes active.
        picP1_->update();
        picP2_->update();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace mako68
