#pragma once
// The bar cutting window: the bar tasks of `verosjk.mdb` with their stock fields and part rows,
// the calculation of a cutting plan on a worker thread, its result list and its printout.
//
// The window owns its own connection to the bar database for its life. Field and grid edits are
// written as they are made; nothing waits for the window to close. Logic lives below it
// (BarTaskTable, BarPartsModel, BarStore, the calculation and PrintSbTab).

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "bar/BarResult.h"
#include "bar/BarTaskTable.h"
#include "platform/Database.h"
#include "platform/widgets/Prompts.h"
#include "printing/PrintSurface.h"
#include "printing/widgets/PrintOutput.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace mako68 {

class BarCalcRunner;
class BarHelpPanel;
class BarPartsGrid;
class BarPartsModel;
class BarResultView;
class ClickablePicture;

class frmLinos : public QWidget {
    Q_OBJECT
public:
    // `databasePath` is BarDbPath; `orgName` heads the printout.
    frmLinos(QString databasePath, QString orgName, Prompts& prompts, QWidget* parent = nullptr);
    ~frmLinos() override;

    // Opens the database and shows the first task; false with `error` when the file cannot be
    // opened or read (the window is then not to be shown).
    bool Load(QString* error = nullptr);

    // Commands, as their pictures and labels run them.
    void NewTask();
    void DeleteTask();
    void Calculate();
    // The printer asks first; the preview and the PDF copy do not.
    void Print(PrintDestination destination = PrintDestination::Printer);
    void ShowHelp();
    void MoveToTask(int index);

    // Prints the current result on `surface` (no question); false without a result.
    bool PrintResult(PrintSurface& surface) const;
    // The clock of new task names and of the printout.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // State, for the window's tests.
    int TaskCount() const { return static_cast<int>(tasks_.size()); }
    int CurrentTask() const { return current_; }
    const BarTaskRecord* Task() const;
    bool CalculateEnabled() const { return calcEnabled_; }
    int CalculationsStarted() const { return calculations_; }
    bool CalculationRunning() const;
    bool ResultShown() const;
    const BarResult& LastResult() const { return result_; }

    QLineEdit* TRwMC() const;
    QLineEdit* Tclmc() const;
    QLineEdit* Tclcd() const;
    QLineEdit* TSaw() const;
    QLabel* LLjN() const { return lljn_; }
    QTableView* DgLj() const;
    BarPartsModel* Parts() const { return parts_; }
    BarResultView* GrAns() const { return grAns_; }
    QWidget* PAns() const { return pAns_; }
    QWidget* PicZZJS() const { return picZZJS_; }
    BarHelpPanel* PedHelp() const { return pedHelp_; }
    QWidget* Imagelino() const { return imagelino_; }

signals:
    // A calculation ended (result shown, refused or stopped).
    void CalculationEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildCommands();
    void BuildNotice();
    void AddPrintMenu(QWidget* control);
    void ReloadTasks(qint64 currentId);
    void ShowTask();
    void LoadParts();
    void SizePartsGrid();
    void HideResult();
    void EnableCalculate();
    void SetCalculateEnabled(bool enabled);
    void SaveField(QLineEdit* box);
    void SaveAllFields();
    void OnCalculated(const BarResult& result);
    void ShowResult(const BarResult& result);
    void RunCommand(const QString& name);

    QString databasePath_;
    QString orgName_;
    Prompts& prompts_;
    Database db_;
    std::vector<BarTaskRecord> tasks_;
    int current_ = -1;
    bool busy_ = false;
    bool calcEnabled_ = true;
    int calculations_ = 0;
    QString nameOnFocus_;
    BarResult result_;
    std::function<QDateTime()> clock_;
    QPixmap background_;

    QWidget* navigator_ = nullptr;
    QLabel* position_ = nullptr;
    QLineEdit* trwmc_ = nullptr;
    QLineEdit* tclmc_ = nullptr;
    QLineEdit* tclcd_ = nullptr;
    QLineEdit* tsaw_ = nullptr;
    QLabel* lljn_ = nullptr;
    BarPartsModel* parts_ = nullptr;
    BarPartsGrid* dgLj_ = nullptr;
    QWidget* pLj_ = nullptr;
    BarHelpPanel* pedHelp_ = nullptr;
    QWidget* imagelino_ = nullptr;
    BarResultView* grAns_ = nullptr;
    QWidget* pAns_ = nullptr;
    QWidget* picZZJS_ = nullptr;
    QTimer* noticeDelay_ = nullptr;
    QWidget* comCalcu_ = nullptr;
    BarCalcRunner* runner_ = nullptr;
};

}  // namespace mako68
