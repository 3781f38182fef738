#pragma once
// The frame colours pane PedP(5): the two colour swatches Kj1C (outer, light) and Kj2C (inner,
// dark) and the sample PicSC framed in the colours in force. A click on a swatch asks for a
// colour through the prompts and sets the program-wide colour at once.

#include "platform/widgets/WinColor.h"
#include "settings/ConfigPane.h"

class QLabel;

namespace mako68 {

class Prompts;
struct SysIni;

class FrameColoursPane : public ConfigPane {
    Q_OBJECT
public:
    FrameColoursPane(SysIni& settings, Prompts& prompts, QWidget* parent);

    // Colours the swatches and the sample with the colours in force.
    void ShowValues();
    // A click on swatch 0 (Kj1C) or 1 (Kj2C).
    void ChooseColour(int swatch);

    QLabel* Swatch(int swatch) const { return swatch == 0 ? kj1C_ : kj2C_; }

signals:
    void ColoursChanged();
    // "确 定" (ComScQuit): store every setting.
    void SaveWanted();

private:
    SysIni& settings_;
    Prompts& prompts_;
    QLabel* kj1C_ = nullptr;
    QLabel* kj2C_ = nullptr;
    QLabel* picSC_ = nullptr;
};

}  // namespace mako68
