#pragma once
// The calculation parameters pane PedP(4): twins of the main window's SLid, ChkC(0) with HBfB,
// and ChkC(1). The values live in the main window's side pane; this pane copies every change
// there (which makes the plan stale) and follows every change made there.

#include <QPointer>

#include "settings/ConfigPane.h"

class QCheckBox;
class QSlider;

namespace mako68 {

class SidePane;

class CalcParamsPane : public ConfigPane {
    Q_OBJECT
public:
    // `twin` may be null: the pane then only shows its own controls.
    CalcParamsPane(SidePane* twin, QWidget* parent);

    // Takes the twin's values.
    void Follow();

    QSlider* SLid() const { return slid_; }
    QSlider* HBfB() const { return hbfb_; }
    QCheckBox* ChkC(int index) const { return index == 0 ? chkScaling_ : chkDeep_; }

private:
    void PassOn();

    QPointer<SidePane> twin_;
    QSlider* slid_ = nullptr;
    QSlider* hbfb_ = nullptr;
    QCheckBox* chkDeep_ = nullptr;
    QCheckBox* chkScaling_ = nullptr;
};

}  // namespace mako68
