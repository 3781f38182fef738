#pragma once
// The adjustment window: the current page of the working copy on the drawing surface PT, the
// parts grid GLJ and the figures and commands of the lower panel P01. Every rule lives in the
// AdjustSession; this window passes the user's actions to it and shows what it holds.
//
// Modeless, fixed-size (11910 x 8520 twips), centred over the window that opens it. It deletes
// itself when closed; the host hears of it through AdjustHost::closed.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "adjust/AdjustSession.h"
#include "adjust/windows/AdjustHost.h"
#include "adjust/windows/frmCKFA.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTableWidget;

namespace mako68 {

class ClickLabel;
class GradientPanel;
class PageCanvas;

class frmManD : public QWidget {
    Q_OBJECT
public:
    frmManD(const PlanModel& plan, AdjustHost host, QWidget* parent = nullptr);
    ~frmManD() override;

    AdjustSession& session() { return *session_; }
    PageCanvas* PT() const { return pt_; }
    frmCKFA* referenceWindow() const { return ckfa_; }
    // A control by its name (LabCLMC, YlKs, CommQuit, ...).
    template <class T>
    T* control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

    // Commands as the buttons run them.
    void Confirm();        // 确定
    void Cancel();         // 放弃
    void OpenReference();  // 选用参考页
    void Undo();
    void Redo();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildFigures(QWidget* parent);
    void BuildShortcuts();
    void Connect();
    // Shows everything the session holds: page, blocks, current block and part, completion.
    void Refresh();
    void ShowPage();
    void ShowBlock();
    void ShowPart();
    void ShowCompletion();
    // Shows the outcome's notice and the new state; deleting the page's only block asks first.
    void Apply(const Outcome& outcome);
    void Notice(const std::string& text);
    void AskDeletePage();
    void OnKey(int key);
    void OnSheetsChanged(int value);

    AdjustHost host_;
    std::unique_ptr<AdjustSession> session_;
    bool confirmed_ = false;
    bool refreshing_ = false;

    GradientPanel* pedF_ = nullptr;
    PageCanvas* pt_ = nullptr;
    QWidget* p01_ = nullptr;
    QTableWidget* glj_ = nullptr;
    QStatusBar* smsg_ = nullptr;
    QLabel* status_ = nullptr;
    QScrollBar* hDjY_ = nullptr;
    QScrollBar* ylksDecAdd_ = nullptr;
    QScrollBar* dqkH_ = nullptr;
    QProgressBar* pyWc_ = nullptr;
    QPushButton* bxy_ = nullptr;
    QPushButton* putLJ_ = nullptr;
    QSize bxySize_;
    QPointer<frmCKFA> ckfa_;
};

}  // namespace mako68
