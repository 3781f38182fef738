/*
 * A widget that keeps a copy of one laid-out page and repaints it with the diagram renderer,
 * adding the cut overlay while a sequence is set. drawPage copies the layout and each kind's size
 * and name, then resizes the widget to the sheet fitted inside the maximum twips, so
 * setMaxBoxTwips must be called first. Tooltips map the mouse position back through the inverted
 * sheet transform to find the cell under it. A left press followed by a release inside the box
 * emits clicked.
 */
#include "presentation/DiagramBox.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "presentation/CutOverlay.h"
#include "presentation/DiagramPageInfo.h"

namespace mako68 {

DiagramBox::DiagramBox(QWidget* parent) : QWidget(parent) {
    // This tells Qt the paint event fills every pixel, so Qt does not clear the background first.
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
    kinds_.clear();
    // Kinds are numbered from 1 and at most kMaxKinds are copied, so kinds_[j - 1] holds kind j.
    for (int j = 1; j <= std::min(model.PartKinds, kMaxKinds); ++j) {
        kinds_.push_back(
            {model.PartLen[j], model.PartWid[j], QString::fromStdString(model.PartName[j])});
    }
    // A sequence set earlier belongs to the previous page and is dropped; the caller sets a new
    // one.
    cuts_.reset();
    const QSize box = TwipsToPixels(FitDiagramBox(model.SheetLenK, model.SheetWidK, maxW_, maxH_));
    // When the fit gives an empty size, the box keeps its current size.
    if (!box.isEmpty()) resize(box);
    update();
}

QString DiagramBox::tipAt(const QPoint& pos) const {
    bool invertible = false;
    const QTransform toSheet =
        SheetToBox(QRectF(rect()), diagram_.sheetLenK, diagram_.sheetWidK).inverted(&invertible);
    const int cell =
        invertible ? CellAt(diagram_, toSheet.map(QPointF(pos) + QPointF(0.5, 0.5))) : -1;
    if (cell < 0) return kDiagramBoxTip;
    const int kind = diagram_.cells[static_cast<std::size_t>(cell)].kind;
    // A kind outside the copied range, such as one beyond kMaxKinds, falls back to the box's hint.
    if (kind < 1 || kind > static_cast<int>(kinds_.size())) return kDiagramBoxTip;
    const KindTip& tip = kinds_[static_cast<std::size_t>(kind - 1)];
    QString text = QStringLiteral("零件 %1：%2 × %3").arg(kind).arg(tip.len).arg(tip.wid);
    if (!tip.name.isEmpty()) text += QStringLiteral("  ") + tip.name;
    return text;
}

bool DiagramBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tipAt(help->pos());
        QToolTip::showText(help->globalPos(), tip, this);
        // Returning true marks the tooltip as handled, so the base class does not show the
        // widget's fixed tooltip as well.
        return true;
    }
    return QWidget::event(event);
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
    // It is a click only if the left press began here and the release is inside the box; dragging
    // out before releasing cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace mako68
