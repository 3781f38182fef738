#pragma once
// Opens the settings window and the tip, about, help and web page windows from the main
// window's commands. Each window exists once: a command shows the open one in front, or opens
// it anew when it was closed.

#include <QObject>
#include <QPointer>
#include <QString>

namespace mako68 {

class fMain;
class frmAbout;
class frmConfig;
class frmHelp;
class frmTip;
class frmWebLx;

class SettingsHelpWindows : public QObject {
    Q_OBJECT
public:
    // Installs the commands Settings, PrinterSetup, Help, Tips, About and WebPage on `main`,
    // which owns this object.
    explicit SettingsHelpWindows(fMain& main);

    void OpenConfig();
    void OpenTip();
    void OpenAbout();
    void OpenHelp();
    void OpenWeb();
    // The printer set-up box of the toolbar menu.
    void ChoosePrinter();

    // The open windows; null when closed.
    frmConfig* Config() const;
    frmTip* Tip() const;
    frmAbout* About() const;
    frmHelp* Help() const;
    frmWebLx* Web() const;

protected:
    // The main window raises itself when it is activated; these windows stay above it as the
    // window system keeps a dialog above its parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString HelpFile(const QString& name) const;
    QList<QWidget*> OpenWindows() const;
    void RaiseOpenWindows();

    fMain& main_;
    QPointer<frmConfig> config_;
    QPointer<frmTip> tip_;
    QPointer<frmAbout> about_;
    QPointer<frmHelp> help_;
    QPointer<frmWebLx> web_;
};

}  // namespace mako68
