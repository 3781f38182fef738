/*
 * Emits released only if the button comes up inside the label, then lets QLabel handle the event.
 */
#include "adjust/windows/ClickLabel.h"

#include <QMouseEvent>

namespace mako68 {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) emit released(event->button());
    QLabel::mouseReleaseEvent(event);
}

}  // namespace mako68
