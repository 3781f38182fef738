#pragma once
// The side pane `PhelpS` of the data page: the icon strip `PtopM` (calculate, help/menu, exit),
// the help browser `GfHelp`, and under it the calculation parameters (`SLid`, `ChkC`(1),
// `ChkC`(0), `HBfB`) and the menu icons. Clicks are reported by command name; the window maps
// them to commands.

#include <QString>

#include "presentation/GradientPanel.h"

class QCheckBox;
class QLabel;
class QSlider;
class QTextBrowser;

namespace mako68 {

class ClickablePicture;

// The calculation parameters as the side pane holds them.
struct CalcParameters {
    int level = 5;                // SLid, 0..10
    bool deepSearch = false;      // ChkC(1)
    bool scalingEnabled = false;  // ChkC(0)
    int scalingValue = 10;        // HBfB, 0..50
    bool operator==(const CalcParameters&) const = default;
};

// Puts `parameters` into a set of parameter controls without their change signals; the value
// slider shows only while scaling is ticked.
void ShowParameters(QSlider* level, QCheckBox* deepSearch, QCheckBox* scaling, QSlider* value,
                    const CalcParameters& parameters);

class SidePane : public GradientPanel {
    Q_OBJECT
public:
    explicit SidePane(QWidget* parent = nullptr);

    // Lays the pane out for a size: the strip on top, the help browser filling the rest.
    void LayOut(const QSize& size);

    // Shows a local page in the help browser.
    void SetHelpPage(const QString& path);

    // The help/menu switch (Label3, ImgT2).
    void ToggleHelp();
    // The state at start: menu shown, help hidden, Label3 "帮助".
    void ShowMenuState();
    bool HelpShown() const;

    CalcParameters Parameters() const;
    // Sets the controls (the settings window's twins copy their values here).
    void SetParameters(const CalcParameters& parameters);

    QSlider* SLid() const { return slid_; }
    QSlider* HBfB() const { return hbfb_; }
    QCheckBox* ChkC(int index) const { return index == 0 ? chkScaling_ : chkDeep_; }
    QTextBrowser* GfHelp() const { return help_; }
    QLabel* Label3() const;

signals:
    // A picture or caption was clicked: its command name (ImgT1, Label3, ImgFaQdV, ...).
    void ControlClicked(const QString& commandName);
    // A calculation parameter changed: the plan no longer matches.
    void ParametersChanged();
    void StatusText(const QString& text);

private:
    ClickablePicture* AddPicture(QWidget* parent, const QString& name, const QString& command,
                                 const QString& icon, int size, const QString& tooltip = {});
    ClickablePicture* AddCaption(QWidget* parent, const QString& name, const QString& command,
                                 const QString& text);
    void BuildStrip();
    void BuildParameters();

    QWidget* strip_ = nullptr;               // PtopM
    QTextBrowser* help_ = nullptr;           // GfHelp
    QWidget* parameters_ = nullptr;          // Picture2 and the menu icons
    ClickablePicture* imgT2Help_ = nullptr;  // ImgT2(0)
    ClickablePicture* imgT2Menu_ = nullptr;  // ImgT2(1)
    ClickablePicture* label3_ = nullptr;
    QSlider* slid_ = nullptr;
    QSlider* hbfb_ = nullptr;
    QCheckBox* chkDeep_ = nullptr;
    QCheckBox* chkScaling_ = nullptr;
};

}  // namespace mako68
