#pragma once
// The plan list page: title, the grid Gf, the overall utilisation and the two buttons that lead
// back to the data or on to the diagrams. It frames its grid; the host sets its background to
// the panel colour of the frame it paints around this panel.

#include "optimizer/PlanAssembly.h"
#include "presentation/GradientPanel.h"
#include "presentation/PlanListGrid.h"
#include "presentation/PlanListLayout.h"

class QLabel;
class QPushButton;

namespace mako68 {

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
