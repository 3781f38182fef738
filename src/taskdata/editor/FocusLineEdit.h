#pragma once
// A text box that reports gaining and losing the focus: the material boxes, the task name and
// the quantity multiplier act on both.

#include <QLabel>
#include <QLineEdit>

namespace mako68 {

class FocusLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FocusLineEdit(const QString& objectName, QWidget* parent = nullptr);

signals:
    void FocusGained();
    void FocusLost();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A picture that wears a single border while the mouse is over it and reports clicks: the
// calculate picture `ComCalcuB`.
class HoverPicture : public QLabel {
    Q_OBJECT
public:
    explicit HoverPicture(const QString& objectName, QWidget* parent = nullptr);
    void SetHover(bool on);
    bool Hover() const { return frameShape() != QFrame::NoFrame; }

signals:
    void Clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mako68
