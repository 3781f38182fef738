#include "presentation/DiagramBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/CutOverlay.h"
#include "presentation/DiagramPageInfo.h"

namespace mako68 {

DiagramBox::DiagramBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(kDiagramBoxTip);
}

void DiagramBox::setMaxBoxTwips(std::int32_t maxW, std::int32_t maxH) {
    maxW_ = maxW;
    maxH_ = maxH;
}

void DiagramBox::setStyle(const DiagramStyle& style) {
    style_ = style;
    update();
}

void DiagramBox::drawPage(const PlanModel& model, int page) {
    page_ = page;
    diagram_ = LayOutPage(model, page);
    cuts_.reset();
    const QSize box = TwipsToPixels(FitDiagramBox(model.SheetLenK, model.SheetWidK, maxW_, maxH_));
    if (!box.isEmpty()) resize(box);
    update();
}

void DiagramBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPage(painter, QRectF(rect()), diagram_, style_);
    if (cuts_) {
        DrawCutOverlay(painter, QRectF(rect()), diagram_.sheetLenK, diagram_.sheetWidK, kerf_,
                       *cuts_);
    }
}

void DiagramBox::setCutSequence(std::optional<CutSequence> sequence, std::int32_t kerf) {
    cuts_ = std::move(sequence);
    kerf_ = kerf;
    update();
}

void DiagramBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void DiagramBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace mako68
