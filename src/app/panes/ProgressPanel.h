#pragma once
// The progress panel `Pmsg` of a running calculation: the percentage bar `PicRunTime` and the
// sign-of-life bar `SubProBar`. Hidden until a calculation shows it.

#include <QFrame>

class QProgressBar;

namespace mako68 {

// A bar of p percent in a box of 100 x 10 units, with the figure "0.0%" written over it.
class RunTimePicture : public QWidget {
    Q_OBJECT
public:
    explicit RunTimePicture(QWidget* parent = nullptr);
    void SetPercent(float percent);
    float Percent() const { return percent_; }
    // "12.5%": the figure as the bar writes it.
    static QString PercentText(float percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float percent_ = 0;
};

class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // Width given by the window; the bars keep 60 twips (4 px) from either edge.
    void LayOut(int width);
    // Both bars back at zero for the next calculation.
    void Reset();

    RunTimePicture* PicRunTime() const { return runTime_; }
    QProgressBar* SubProBar() const { return subProBar_; }

private:
    RunTimePicture* runTime_;
    QProgressBar* subProBar_;
};

}  // namespace mako68
