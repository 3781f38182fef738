#pragma once
// A panel that wears the program's framed look: optionally the box gradient on its own inside
// edges, and a gradient frame around each registered child that is visible. Everything is
// repainted from a cleared background, so the picture never depends on what was drawn before.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/widgets/WinColor.h"

namespace mako68 {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);

    void setFrameColors(WinColor colorA, WinColor colorB);
    WinColor frameColorA() const { return colorA_; }
    WinColor frameColorB() const { return colorB_; }

    // The panel's own background, shown wherever no ring lies.
    void setBackground(const QColor& color);
    QColor background() const { return background_; }

    // Paints the box gradient on this panel's inside edges.
    void setBoxGradient(bool on);

    // Frames `child` whenever it is visible, following its moves and resizes. It is a direct
    // child of this panel or a widget laid over it (a sibling shown above it, say). Frames are
    // painted in the order the widgets were added.
    void addFramedChild(QWidget* child);
    void removeFramedChild(QWidget* child);

    // The panel colour of this panel's own box gradient, and of a frame this panel paints.
    WinColor boxPanelColor() const;
    WinColor framePanelColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect FramedRect(const QWidget* widget) const;

    WinColor colorA_;
    WinColor colorB_;
    QColor background_;
    bool boxGradient_ = false;
    std::vector<QPointer<QWidget>> framed_;
};

}  // namespace mako68
