#pragma once
// The calculation parameters pane PedP(4): twins of the main window's SLid, ChkC(0) with HBfB,
// and ChkC(1), and the setting "优化改进". The values live in the main window; this pane copies
// every change there (which makes the plan stale) and follows every change made there.

#include <QPointer>
#include <functional>

#include "settings/ConfigPane.h"

class QCheckBox;
class QSlider;

namespace mako68 {

class SidePane;

class CalcParamsPane : public ConfigPane {
    Q_OBJECT
public:
    // The setting "优化改进" as the main window keeps it.
    struct Improve {
        std::function<bool()> on;
        std::function<void()> toggle;  // stores the other state and makes the plan stale
    };

    // `twin` may be null and `improve` empty: the pane then only shows its own controls.
    CalcParamsPane(SidePane* twin, Improve improve, QWidget* parent);

    // Takes the main window's values.
    void Follow();

    QSlider* SLid() const { return slid_; }
    QSlider* HBfB() const { return hbfb_; }
    QCheckBox* ChkC(int index) const { return index == 0 ? chkScaling_ : chkDeep_; }
    QCheckBox* ImproveBox() const { return improveBox_; }

private:
    void PassOn();

    QPointer<SidePane> twin_;
    Improve improve_;
    QCheckBox* improveBox_ = nullptr;
    QSlider* slid_ = nullptr;
    QSlider* hbfb_ = nullptr;
    QCheckBox* chkDeep_ = nullptr;
    QCheckBox* chkScaling_ = nullptr;
};

}  // namespace mako68
