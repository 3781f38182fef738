#pragma once
// The product window: keeps the product categories, the products and their part rows, and
// builds cutting tasks from chosen products and numbers of sets. The upper panel `PicP1` holds
// the button bar, the product grid `Gr` and the side panel `Pd1` (product list, sets, add, the
// added products `Gcp`); the lower panel `PicP2` the collected grid `GxL` and the side panel
// `Pd2` (split, batches `GfL`, generate, close). Every rule lives in the store below it.
//
// Life cycle: construct, Load() once, show; modeless. Closing in any way announces PlanStale();
// generating announces TasksGenerated() first.

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/Database.h"
#include "platform/widgets/Prompts.h"
#include "platform/widgets/WinColor.h"
#include "products/AddedProducts.h"
#include "products/Batches.h"
#include "products/ProductFiles.h"
#include "taskdata/editor/PartsTableModel.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace mako68 {

class FocusLineEdit;
class GradientPanel;
class ListGrid;
class PartsGrid;

class frmCPDB : public QMainWindow {
    Q_OBJECT

public:
    // `folder` is the program folder; `taskDb` the open working copy of the task database.
    frmCPDB(QString folder, Database& taskDb, Prompts& prompts, QWidget* parent = nullptr);
    ~frmCPDB() override;

    void SetFrameColors(WinColor colorA, WinColor colorB);
    // The clock that names new tasks; tests set a fixed one.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // The load sequence: the scratch file, the layout, the categories with the first product.
    void Load();

    // Commands, as the buttons and menu items run them.
    void AddCategory();
    void DeleteCategory();
    void AddProduct();
    void DeleteProduct();
    void AddRow();
    void DeleteRow();
    void ShowProduct();
    void OpenCategory(int position);
    void OpenProduct(const QString& name);
    void AddToCollected();
    void Split();
    void ViewBatch(int gridRow);
    void Generate();
    void Quit();
    void ShowHelp(int page);
    void TurnHelpPage(bool back);

    // State, as the window shows it.
    const std::vector<Category>& Categories() const { return categories_; }
    int CategoryPosition() const { return categoryPos_; }
    QString CategoryNameShown() const;
    const QStringList& Products() const { return products_; }
    QString ProductShown() const { return shownProduct_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    const AddedProducts& Added() const { return added_; }
    int HelpPageShown() const { return helpPage_; }
    Database& Scratch() { return scratch_; }

    PartsGrid* Gr() const { return gr_; }
    PartsGrid* GxL() const { return gxL_; }
    PartsTableModel& ProductRows() { return productRows_; }
    PartsTableModel& CollectedRows() { return collectedRows_; }
    QComboBox* CpMcB() const { return cpMcB_; }
    FocusLineEdit* Tao() const { return tao_; }
    QPushButton* ComIns() const { return comIns_; }
    QPushButton* ComFL() const { return comFL_; }
    QPushButton* ComAddQD() const { return comAddQD_; }
    QPushButton* ComDirect() const { return comDirect_; }
    QAction* GenerateAndQuit() const { return generateAndQuit_; }
    ListGrid* Gcp() const { return gcp_; }
    ListGrid* GfL() const { return gfL_; }
    QLabel* LabRws() const { return labRws_; }
    QLabel* LabLJs() const { return labLJs_; }
    QLabel* LabRn() const { return labRn_; }
    QLabel* LabFLs() const { return labFLs_; }
    QLabel* LabPn() const { return labPn_; }
    QWidget* PHelp() const { return pHelp_; }
    QLabel* Lhelp() const { return lhelp_; }
    GradientPanel* PicP1() const { return picP1_; }
    GradientPanel* PicP2() const { return picP2_; }
    QString StatusText() const;

signals:
    // Tasks were written to the task database; `lastTabName` is the last of them.
    void TasksGenerated(const QString& lastTabName);
    // The window closes: the plan may no longer match the current task.
    void PlanStale();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Layout (frmCPDBLayout.cpp).
    void BuildMenus();
    void BuildPanels();
    QWidget* BuildButtonBar(QWidget* parent);
    void BuildPd1();
    void BuildPd2();
    void BuildHelpPanel();
    void LayOut();
    void RebuildMenuItems(QMenu* menu, std::vector<QAction*>& items, const QStringList& captions,
                          const std::function<void(int)>& open);

    // Categories and products.
    void LoadCategories();
    void LoadProducts();
    void ConnectDcp(const QString& path, const QString& product);
    void UpdateCaption();
    void UpdatePartCount();
    void ShowStatus(const QString& text);
    void ShowStandardStatus();
    void ShowCollected();
    void SetGenerateEnabled(bool on);
    void CloseWindow();
    bool Ask(const QString& question);
    void Tell(const QString& text);
    void ReopenAddedProduct(int row);

    QString folder_;
    Database& taskDb_;
    Prompts& prompts_;
    std::function<QDateTime()> clock_;
    WinColor colorA_;
    WinColor colorB_;

    Database dcp_;      // the file of the product shown in Gr
    Database scratch_;  // Tables.mdb
    PartsTableModel productRows_{kProductColumns};
    PartsTableModel collectedRows_{kProductColumns};

    std::vector<Category> categories_;
    int categoryPos_ = 0;
    QStringList products_;
    QString shownPath_;
    QString shownProduct_;
    AddedProducts added_;
    std::vector<Batch> batches_;
    bool splitDone_ = false;
    int helpPage_ = 0;
    bool closing_ = false;

    GradientPanel* picP1_ = nullptr;
    GradientPanel* picP2_ = nullptr;
    QWidget* picTopMnu_ = nullptr;
    PartsGrid* gr_ = nullptr;
    PartsGrid* gxL_ = nullptr;
    QWidget* pd1_ = nullptr;
    QWidget* pd2_ = nullptr;
    QComboBox* cpMcB_ = nullptr;
    QPushButton* comDirect_ = nullptr;
    FocusLineEdit* tao_ = nullptr;
    QPushButton* comIns_ = nullptr;
    ListGrid* gcp_ = nullptr;
    QLabel* labRws_ = nullptr;
    QLabel* labLJs_ = nullptr;
    QLabel* labRn_ = nullptr;
    QLabel* labFLs_ = nullptr;
    QLabel* labPn_ = nullptr;
    QPushButton* comFL_ = nullptr;
    ListGrid* gfL_ = nullptr;
    QPushButton* comAddQD_ = nullptr;
    QPushButton* comQuit_ = nullptr;
    QWidget* pHelp_ = nullptr;
    QLabel* lhelp_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QMenu* categoryMenu_ = nullptr;
    QMenu* productMenu_ = nullptr;
    std::vector<QAction*> cpSj_;
    std::vector<QAction*> cpMc_;
    QAction* generateAndQuit_ = nullptr;
};

}  // namespace mako68
