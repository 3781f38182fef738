#pragma once
// A label that reports which mouse button was released over it: the page-turn picture and the
// page and block labels turn back with the left button and forward with any other.

#include <QLabel>

namespace mako68 {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void released(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mako68
