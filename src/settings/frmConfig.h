#pragma once
// The settings window "参数设置": a menu of buttons on the left (ComSet), one pane at a time on
// the right (PedP), all on the framed surface PedCfg. It edits the program-wide settings in
// place, so the next printout and the next repaint use them; the panes' "确 定" store them in
// the settings record of the working copy.
//
// Modeless and fixed-size; it is opened on the print format pane.

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class QPushButton;

namespace mako68 {

class CalcParamsPane;
class ConfigPane;
class Database;
class FrameColoursPane;
class GradientPanel;
class PrintFontsPane;
class PrintFormatPane;
class PrinterPane;
class Prompts;
class SidePane;
struct SysIni;

// What the window works on; everything outlives it.
struct ConfigContext {
    SysIni& settings;      // the program-wide values
    Database& db;          // holds the settings record
    Prompts& prompts;      // messages, colour and printer boxes
    SidePane* parameters;  // the main window's calculation parameters; may be null
    std::function<QString()> chosenPrinter;                // empty: the default printer
    std::function<void(const QString&)> setChosenPrinter;  // used by the print commands
    std::function<QStringList()> fontFamilies;             // the system's, in its order
    std::function<bool()> improveOn = {};  // the setting "优化改进"; empty: not offered
    std::function<void()> toggleImprove = {};
};

class frmConfig : public QWidget {
    Q_OBJECT
public:
    explicit frmConfig(ConfigContext context, QWidget* parent = nullptr);
    ~frmConfig() override;

    // Menu button `index` (0 printer, 1 print format, 2 print fonts, 4 parameters, 5 colours).
    void ComSet(int index);

    GradientPanel* PedCfg() const { return pedCfg_; }
    QWidget* PedMenu() const { return pedMenu_; }
    ConfigPane* PedP(int index) const;
    // The pane in front, or -1 when only the picture pane shows.
    int ShownPane() const;

    PrintFormatPane* FormatPane() const { return format_; }
    PrintFontsPane* FontsPane() const { return fonts_; }
    FrameColoursPane* ColoursPane() const { return colours_; }
    CalcParamsPane* ParamsPane() const { return params_; }
    PrinterPane* PicturePane() const { return printer_; }

signals:
    // The frame colours changed: the main window repaints its frames.
    void FrameColorsChanged();

private:
    void BuildMenu();
    void ChoosePrinter();
    // Stores every setting, or only the fonts; a failure is told in one message.
    void Save(bool fontsOnly);
    void RedrawFrames();

    ConfigContext context_;
    GradientPanel* pedCfg_ = nullptr;
    QWidget* pedMenu_ = nullptr;
    PrinterPane* printer_ = nullptr;
    PrintFormatPane* format_ = nullptr;
    PrintFontsPane* fonts_ = nullptr;
    FrameColoursPane* colours_ = nullptr;
    CalcParamsPane* params_ = nullptr;
    std::array<ConfigPane*, 6> panes_{};
};

}  // namespace mako68
