#pragma once
// The diagram page: the diagram box with its gradient frame, and below it the panel of page
// figures, page navigation and the page's commands. The current page is the page button's
// caption; turning pages wraps around at both ends of the plan.

#include <QHBoxLayout>
#include <QString>
#include <functional>

#include "optimizer/PlanAssembly.h"
#include "optimizer/PlanModel.h"
#include "presentation/DiagramBox.h"
#include "presentation/DiagramPageInfo.h"
#include "presentation/GradientPanel.h"
#include "presentation/PageButton.h"
#include "presentation/PageNavigator.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace mako68 {

class DiagramPage : public GradientPanel {
    Q_OBJECT
public:
    explicit DiagramPage(QWidget* parent = nullptr);

    // The plan drawn and navigated; it must outlive the page or be replaced first.
    void setPlan(const PlanModel* model);
    // Where the material texts of the data page are read when a page is drawn.
    void setMaterialSource(std::function<MaterialTexts()> source);
    // The plan list's overall utilisation caption, for the tooltip of the overall figure.
    void setOverallUtilCaption(const QString& caption);
    // The overall figures of an assembled plan; a plan that shows none keeps the earlier ones.
    void setOverallFigures(const PlanList& list);
    // GjY: "共 n 页".
    void setPageCountCaption(int pageCount);
    // Ppage "1" and Pages "第 1 页".
    void resetPageCaptions();

    // DrawPage: the page into the box, its figures into the labels.
    void drawPage(int page);
    // The page in the page button's caption.
    int currentPage() const { return nav_.currentPage(); }
    // Also by the keys PgUp, Left and Up, and PgDn, Right and Down, while the page has the focus.
    void previousPage();
    void nextPage();

    // The frame colours of the page; the page takes the frame's panel colour, the figures
    // panel the inner frame colour.
    void applyFrameColors(WinColor colorA, WinColor colorB);

    // Sizes the page to the central area, `width` x `height` logical pixels, and lays it out:
    // the box's space (PtMaxW x PtMaxH) follows from it. A resize lays it out again.
    void layOut(int width, int height);

    // ImgZZDY: shown over the diagram while it is printed, centred across the box with its top
    // at 0.4 of the box's height; the mouse moving over the box or a page change hides it.
    void showPrintingPicture();
    QLabel* printingPicture() const { return imgZZDY_; }

    DiagramBox* box() const { return box_; }           // PT
    GradientPanel* infoPanel() const { return pbt_; }  // PedPbt
    PageButton* pageButton() const { return ppage_; }  // Ppage
    QLabel* label(const char* name) const;             // by object name, e.g. "GjY"
    // Room for the print buttons, on their own row before "打印参数设置".
    QHBoxLayout* printButtonBar() const { return printBar_; }

    // "显示锯切顺序": the cut sequence over the diagram and listed beside it. Off, the page keeps
    // its own layout; on, the box gives up room on the right to the list.
    void setCutsShown(bool shown);
    bool cutsShown() const;
    QListWidget* cutList() const { return cutList_; }
    QWidget* cutPanel() const { return cutPanel_; }
    // "打印附锯切顺序": the printed cards are followed by their cut sequence. Off by default.
    bool printCuts() const;
    // The smallest offcut worth keeping, as the user set it beside the list (300 x 300 mm).
    UsableOffcut usableOffcut() const;

signals:
    void planListRequested();    // a click on the diagram
    void pageTurned(int page);   // after a page change by the buttons or labels
    void adjustPlanRequested();  // "进行方案调整"
    void editDataRequested();    // "数据编辑窗口"
    void settingsRequested();    // "打印参数设置"
    void statusTextRequested(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void turnTo(int page);
    void showCuts();
    void arrange(int width, int height);
    void placePrintingPicture();

    const PlanModel* model_ = nullptr;
    std::function<MaterialTexts()> material_;
    QString overallUtilCaption_;
    PageNavigator nav_;

    DiagramBox* box_;
    QLabel* imgZZDY_;
    GradientPanel* pbt_;
    PageButton* ppage_;
    QLabel* labQy_;
    QLabel* labHy_;
    QHBoxLayout* printBar_;
    QCheckBox* chkCuts_;
    QCheckBox* chkPrintCuts_;
    QWidget* cutPanel_;
    QSpinBox* minLength_;
    QSpinBox* minWidth_;
    QListWidget* cutList_;
};

}  // namespace mako68
