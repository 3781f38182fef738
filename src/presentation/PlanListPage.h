#pragma once
// The plan list page of the main window: the list panel PedGf framed on the page, and the
// frames of whatever is laid over the page while a calculation runs (the progress panel and
// its stop button). The panel wears the frame's panel colour; its grid is framed in turn.

#include "presentation/GradientPanel.h"
#include "presentation/PlanListPanel.h"

namespace mako68 {

class PlanListPage : public GradientPanel {
    Q_OBJECT
public:
    explicit PlanListPage(QWidget* parent = nullptr);

    PlanListPanel* panel() const { return panel_; }  // PedGf

    // The frame colours of this page, the panel and the grid; the panel colours follow them.
    void applyFrameColors(WinColor colorA, WinColor colorB);

private:
    PlanListPanel* panel_;
};

}  // namespace mako68
