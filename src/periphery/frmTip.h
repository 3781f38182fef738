#pragma once
// The tip window "日积月累": a random working hint from the tips file, another one on
// "下一个(&N)", closed by "确定". A missing or empty tips file leaves the tip empty.

#include <QWidget>

#include "periphery/core/TipList.h"
#include "platform/widgets/WinColor.h"

class QLabel;
class QPushButton;

namespace mako68 {

class frmTip : public QWidget {
    Q_OBJECT
public:
    // `tipsFile` is help/Help_Day of the program folder; `random` gives numbers in [0, 1).
    frmTip(const QString& tipsFile, WinColor colorA, WinColor colorB, TipList::Random random,
           QWidget* parent = nullptr);

    // Shows the tip chosen, when there is one.
    void DisplayCurrentTip();
    // "下一个(&N)".
    void NextTip();

    QString TipText() const;
    const TipList& Tips() const { return tips_; }

private:
    TipList tips_;
    QLabel* lblTipText_ = nullptr;
    QPushButton* cmdNextTip_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace mako68
