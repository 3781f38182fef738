/*
 * A label that works as a button. It shows a pointing-hand cursor and centres its content. A
 * left-button release inside its own rectangle emits its command name.
 */
#include "app/panes/ClickablePicture.h"

#include <QMouseEvent>

namespace mako68 {

ClickablePicture::ClickablePicture(const QString& objectName, const QString& commandName,
                                   QWidget* parent)
    : QLabel(parent), commandName_(commandName) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, and a release outside the rectangle emits nothing.
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the picture is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked(commandName_);
    }
}

}  // namespace mako68
