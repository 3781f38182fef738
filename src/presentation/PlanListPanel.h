#pragma once
// The plan list page: title, the grid Gf, the overall utilisation and the two buttons that lead
// back to the data or on to the diagrams. It frames its grid; the host sets its background to
// the panel colour of the frame it paints around this panel.

#include <QRect>
#include <QSize>

#include "optimizer/PlanAssembly.h"
#include "presentation/GradientPanel.h"
#include "presentation/PlanListGrid.h"

class QLabel;
class QPushButton;

namespace mako68 {

// Sizes of the panel's parts, all in twips, for the layout below.
struct PlanListLayoutInput {
    int gridCols = 0;
    int gridRows = 0;
    int colWidthTwips = 520;  // of column 3
    int rowHeightTwips = 270;
    int columnsTwips = 0;    // all columns together
    int scrollBarTwips = 0;  // the thickness of a scroll bar
    int formW = 12000;       // the main window's layout width and height
    int formH = 9000;
    int twipsX = 15;
    int twipsY = 15;
    QSize title;    // LabFaQdBtZ
    QSize caption;  // Lablyl
    QSize value;    // CLlyl
    QSize goEdit;   // ComGoEdit
    QSize goPic;    // ComGoPicP
};

// Geometry in twips: the panel in its parent, everything else in the panel.
struct PlanListLayout {
    QRect panel;
    QRect title;
    QRect grid;
    QRect caption;
    QRect value;
    QRect goEdit;
    QRect goPic;
};

PlanListLayout ComputePlanListLayout(const PlanListLayoutInput& in);

class PlanListPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit PlanListPanel(QWidget* parent = nullptr);

    PlanListGrid* grid() const { return grid_; }         // Gf
    QLabel* overallUtilLabel() const { return value_; }  // CLlyl
    QPushButton* goEditButton() const { return goEdit_; }
    QPushButton* goDiagramsButton() const { return goPic_; }

    // ClearPlanList: the grid set up and blanked, the overall utilisation blanked.
    void clearPlanList(int partKinds, int maxPages);

    // The rows of an assembled plan and its overall utilisation (shown again after an abort
    // had hidden it).
    void showPlanList(const PlanList& list);

    // Places the panel in its parent and its parts in it for the current grid, given the main
    // window's layout size in twips.
    void layOut(int formWTwips, int formHTwips);

signals:
    void goEditClicked();      // "回到数据编辑"
    void goDiagramsClicked();  // "查看方案图表"

private:
    QLabel* title_;
    PlanListGrid* grid_;
    QLabel* caption_;
    QLabel* value_;
    QPushButton* goEdit_;
    QPushButton* goPic_;
};

}  // namespace mako68
