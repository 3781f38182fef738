#pragma once
// The print format pane PedP(1): dimension style (ZDZB / XDZB), table line width (XTCX with its
// value in LabXtcx) and table borders (BkYesNo). Every change sets the program-wide value at
// once, so the next printout uses it; only "确 定" stores it.

#include "settings/ConfigPane.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace mako68 {

struct SysIni;

class PrintFormatPane : public ConfigPane {
    Q_OBJECT
public:
    PrintFormatPane(SysIni& settings, QWidget* parent);

    // Shows the values in force.
    void ShowValues();

    QScrollBar* XTCX() const { return xtcx_; }

signals:
    // "确 定" (PsetExit): store every setting.
    void SaveWanted();

private:
    SysIni& settings_;
    QRadioButton* zdzb_ = nullptr;
    QRadioButton* xdzb_ = nullptr;
    QScrollBar* xtcx_ = nullptr;
    QLabel* labXtcx_ = nullptr;
    QCheckBox* bkYesNo_ = nullptr;
};

}  // namespace mako68
