#pragma once
// The help panel `PedHelp` of the bar window: twelve lines of how to use it (`Labsmwz`), a
// rounded border `ShapeH` laid just inside it, and the close picture `ImaQuitHelp`.

#include <QWidget>
#include <array>

class QLabel;

namespace mako68 {

class BarHelpPanel : public QWidget {
    Q_OBJECT
public:
    explicit BarHelpPanel(QWidget* parent = nullptr);

    static const std::array<QString, 12>& Lines();
    QLabel* Line(int i) const { return lines_[i]; }
    QWidget* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QLabel*, 12> lines_{};
    QWidget* close_ = nullptr;
};

}  // namespace mako68
