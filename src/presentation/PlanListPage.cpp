/*
 * Builds the plan list page as a gradient panel holding one framed PlanListPanel, hidden until a
 * plan is listed. It gives the page, the panel and the grid their colours from one pair of frame
 * colours.
 */
#include "presentation/PlanListPage.h"

#include "presentation/GradientPainters.h"

namespace mako68 {

PlanListPage::PlanListPage(QWidget* parent)
    : GradientPanel(parent), panel_(new PlanListPanel(this)) {
    setObjectName(QStringLiteral("PlanListPage"));
    panel_->setObjectName(QStringLiteral("PedGf"));
    panel_->grid()->setObjectName(QStringLiteral("Gf"));
    setBackground(Qt::white);
    panel_->hide();  // until a plan is listed
    addFramedChild(panel_);
    applyFrameColors(kDefaultFrameColorA, kDefaultFrameColorB);
}

void PlanListPage::applyFrameColors(WinColor colorA, WinColor colorB) {
    setFrameColors(colorA, colorB);
    panel_->setFrameColors(colorA, colorB);
    panel_->setBackground(ToQColor(framePanelColor()));
    // framePanelColor and boxPanelColor are read after setFrameColors so they follow the pair just
    // set.
    panel_->grid()->setBackgroundColor(ToQColor(boxPanelColor()));
}

}  // namespace mako68
