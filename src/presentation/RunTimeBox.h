#pragma once
// The percentage bar of a running calculation (PicRunTime): a filled bar over a 100 x 10 scale
// with the percentage printed in its middle.

#include <QWidget>

class QPainter;

#include "presentation/WinColor.h"

namespace mako68 {

inline constexpr WinColor kRunTimeBarColor = 0xC0C000;

// ShowProgress: clears `area` and draws the bar for `percent` with its "0.0%" text.
void ShowProgress(QPainter& painter, const QRectF& area, float percent);

class RunTimeBox : public QWidget {
    Q_OBJECT
public:
    explicit RunTimeBox(QWidget* parent = nullptr);

    void showProgress(float percent);
    float progress() const { return percent_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float percent_ = 0;
};

}  // namespace mako68
