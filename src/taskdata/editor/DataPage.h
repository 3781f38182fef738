#pragma once
// The data page `PedDg`: the task list and task commands, the five material boxes, the kind
// count, the quantity multiplier and the parts grid `Dg` of the current task. The page edits the
// working copy directly; every change that makes a computed plan stale is announced.

#include <QDateTime>
#include <QFrame>
#include <QPixmap>
#include <array>
#include <functional>

#include "optimizer/TaskLoading.h"
#include "platform/Database.h"
#include "platform/Status.h"
#include "presentation/GradientPanel.h"
#include "taskdata/editor/GridRules.h"
#include "taskdata/editor/MaterialFieldRules.h"
#include "taskdata/editor/PartsTableModel.h"

class QComboBox;

class QLabel;
class QPushButton;

namespace mako68 {

class FocusLineEdit;
class HoverPicture;
class PartsGrid;
class PartsImportDialog;
class Prompts;

class DataPage : public GradientPanel {
    Q_OBJECT
public:
    DataPage(Database& db, Prompts& prompts, QWidget* parent = nullptr);
    ~DataPage() override;

    // The clock that names new tasks; tests set a fixed one.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void SetCalculatePicture(const QPixmap& picture);

    // Places `PedP1` centred at the top and the grid below it, for a page of `size`.
    void LayOut(const QSize& size);

    // The load sequence: the first task of the catalogue becomes current and the grid is set up.
    void Start();
    // Ends an edit in progress (material box, task name, multiplier, grid cell) as leaving it
    // would, so that nothing typed is lost when the window closes.
    void FinishEditing();
    // Lets go of the parts table before the database is closed at the end of the run.
    void ReleaseData();
    // Re-reads the parts table and, the first time only, lays out the grid's columns.
    void ResetDG();
    // Makes a task current by its table name (the list shows display names, which may repeat).
    void SelectTask(const QString& tabName);
    // Rebuilds the task list after tasks were added elsewhere and makes `tabName` current.
    void ReloadCatalogue(const QString& tabName);

    // The task commands; each asks first.
    void NewTab();
    void CopyTab();
    void DelTab();
    // "导入零件表": reads a parts list file (asking for it when `path` is empty), previews it and
    // appends its rows to the current task or replaces the task's rows, all or none. Returns the
    // number of rows imported.
    int ImportParts(QString path = {});
    // Answers the preview in place of a person (tests); by default it is shown modal.
    void SetImportConfirm(std::function<bool(PartsImportDialog&)> confirm) {
        importConfirm_ = std::move(confirm);
    }

    // Multiplies all quantities by the number in `TextSL`.
    void CalcuSLBL();
    // The kind count from the table's record count, at most 64.
    void CountParts();

    // Reads, repairs and re-sorts the current task, writes it back and shows the result: the
    // first step of every calculation, and the heading click on the serial column.
    Result<LoadedTask> LoadTask();

    QString CurrentTabName() const { return tabName_; }
    QString DisplayName() const;
    QString MaterialText(MaterialField field) const;
    TaskSheetRow SheetRow() const;
    // The number `Ljs` shows.
    int KindCount() const { return kindCount_; }

    PartsGrid* Dg() const { return grid_; }
    PartsTableModel* Parts() { return &parts_; }
    QWidget* PedP1() const { return pedP1_; }
    FocusLineEdit* MaterialBox(MaterialField field) const;
    FocusLineEdit* TabMC() const { return tabMC_; }
    FocusLineEdit* TextSL() const { return textSL_; }
    QComboBox* DbList() const { return dbList_; }
    QLabel* Ljs() const { return ljs_; }
    QLabel* Labsl() const { return labsl_; }
    QPushButton* ComDirect() const { return comDirect_; }
    HoverPicture* ComCalcuB() const { return comCalcuB_; }

signals:
    void StatusText(const QString& text);
    // The task or its parts changed: a computed plan no longer matches.
    void PlanStale();
    // The calculate picture was clicked.
    void CalculateClicked();
    // Another task became current (its table name).
    void CurrentTaskChanged(const QString& tabName);
    // A task command was confirmed: the data page must be the one shown.
    void DataPageWanted();
    // The mouse is over the page itself: the standard status text belongs in the status bar.
    void MouseOverPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildPanel();
    QWidget* BuildTaskRow();
    void ConnectGrid();
    void ShowTask(const QVariantList& catalogueRow);
    void SetKindCount(int count);
    void FillTaskList();
    void SaveDisplayName();
    void MaterialFocusGained(MaterialField field);
    void MaterialConfirmed(MaterialField field);
    void MaterialFocusLost(MaterialField field);
    void ApplyMaterial(MaterialField field);
    void HeadingClicked(int column);
    bool Ask(const QString& question);

    Database& db_;
    Prompts& prompts_;
    std::function<QDateTime()> clock_;
    std::function<bool(PartsImportDialog&)> importConfirm_;
    PartsTableModel parts_;
    QString tabName_;
    QString remembered_;
    int kindCount_ = 0;
    bool gridLaidOut_ = false;

    QFrame* pedP1_ = nullptr;
    QComboBox* dbList_ = nullptr;
    FocusLineEdit* tabMC_ = nullptr;
    std::array<FocusLineEdit*, 5> material_{};
    QLabel* ljs_ = nullptr;
    QLabel* labsl_ = nullptr;
    FocusLineEdit* textSL_ = nullptr;
    QPushButton* comDirect_ = nullptr;
    QPushButton* comDelRecord_ = nullptr;
    HoverPicture* comCalcuB_ = nullptr;
    PartsGrid* grid_ = nullptr;
};

}  // namespace mako68
