/*
 * Two small widgets: a line edit that emits FocusGained and FocusLost after the base class has
 * handled the focus change, ignoring popup focus losses, and a picture label that shows a box
 * border once the mouse moves over it and emits Clicked on a left release inside itself.
 */
#include "taskdata/editor/FocusLineEdit.h"

#include <QMouseEvent>

namespace mako68 {

FocusLineEdit::FocusLineEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
}

void FocusLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit FocusGained();
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu or a popup of our own takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason) return;
    emit FocusLost();
}

HoverPicture::HoverPicture(const QString& objectName, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setLineWidth(1);
}

void HoverPicture::SetHover(bool on) {
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

// Any movement turns the border on; nothing in this file turns it off.
void HoverPicture::mouseMoveEvent(QMouseEvent* event) {
    SetHover(true);
    QLabel::mouseMoveEvent(event);
}

void HoverPicture::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after dragging away, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

}  // namespace mako68
