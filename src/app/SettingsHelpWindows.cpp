/*
 * Opens the settings, tip, about, help and web windows from commands the constructor installs on
 * the main window, one window of each kind at a time. Each window is held in a QPointer that
 * clears itself when the window is deleted on close. ShowOnce either creates the window centred
 * over the main window or brings the open one forward. An event filter raises the open windows
 * again whenever the main window becomes active, and the main window's Quitting signal closes them
 * all.
 */
#include "app/SettingsHelpWindows.h"

#include <QDateTime>
#include <QEvent>
#include <QFontDatabase>
#include <QRandomGenerator>
#include <QTimer>
#include <memory>

#include "app/fMain.h"
#include "app/panes/MainToolbar.h"
#include "app/panes/SidePane.h"
#include "core/Version.h"
#include "periphery/WindowFrame.h"
#include "periphery/frmAbout.h"
#include "periphery/frmHelp.h"
#include "periphery/frmTip.h"
#include "periphery/frmWebLx.h"
#include "printing/widgets/PrintOutput.h"
#include "settings/CalcParamsPane.h"
#include "settings/PrinterPane.h"
#include "settings/frmConfig.h"

namespace mako68 {

namespace {

// Opens `window` over the main window, or brings the open one to the front. The main window
// takes the focus back when the menu that ran the command closes: the window is raised again
// once that has happened.
template <typename Window, typename Make>
Window* ShowOnce(QPointer<Window>& window, fMain& main, Make make) {
    // A null pointer means the window was never opened or was deleted on close; only then is a new
    // one made and centred, so an open window is not moved back over the main window.
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        CentreOver(window, &main);
    }
    window->show();
    window->raise();
    window->activateWindow();
    // The zero-delay timer runs after the pending events, including the menu closing; the copied
    // QPointer skips the raise if the window was deleted in between.
    QTimer::singleShot(0, window, [shown = QPointer<Window>(window)] {
        if (!shown) return;
        shown->raise();
        shown->activateWindow();
    });
    return window;
}

}  // namespace

SettingsHelpWindows::SettingsHelpWindows(fMain& main) : QObject(&main), main_(main) {
    main.SetCommand(MainCommand::Settings, [this] { OpenConfig(); });
    main.SetCommand(MainCommand::PrinterSetup, [this] { ChoosePrinter(); });
    main.SetCommand(MainCommand::Help, [this] { OpenHelp(); });
    main.SetCommand(MainCommand::Tips, [this] { OpenTip(); });
    main.SetCommand(MainCommand::About, [this] { OpenAbout(); });
    main.SetCommand(MainCommand::WebPage, [this] { OpenWeb(); });
    main.installEventFilter(this);
    // "方案处理方式设置" opens the settings on the calculation parameters; the window has been
    // opened by the command by the time this runs.
    if (auto* toolbar = qobject_cast<MainToolbar*>(main.Tbar())) {
        connect(toolbar, &MainToolbar::KeyTriggered, this, [this](const QString& key) {
            if (!config_) return;
            // ComSet(4) runs only while the settings window is open; with it closed, the key
            // changes nothing here.
            if (key == QStringLiteral("SbCLFS")) config_->ComSet(4);
            // "优化改进" switched from the toolbar shows in the parameters pane too.
            if (key == QStringLiteral("SbYHGJ")) config_->ParamsPane()->Follow();
        });
    }
    // The windows go before the working copy does.
    connect(&main, &fMain::Quitting, this, [this] {
        for (QWidget* window : OpenWindows()) window->close();
    });
}

QList<QWidget*> SettingsHelpWindows::OpenWindows() const {
    QList<QWidget*> open;
    // Each QPointer converts to null once its window is gone, so only live windows are listed.
    for (QWidget* window : std::initializer_list<QWidget*>{config_, tip_, about_, help_, web_}) {
        if (window) open << window;
    }
    return open;
}

void SettingsHelpWindows::RaiseOpenWindows() {
    for (QWidget* window : OpenWindows()) {
        if (window->isVisible()) window->raise();
    }
}

bool SettingsHelpWindows::eventFilter(QObject* watched, QEvent* event) {
    // Only the main window becoming active is acted on, and the raise is deferred so it follows
    // the main window's own raising; the event is never consumed.
    if (watched == &main_ && event->type() == QEvent::ActivationChange && main_.isActiveWindow()) {
        QTimer::singleShot(0, this, &SettingsHelpWindows::RaiseOpenWindows);
    }
    return QObject::eventFilter(watched, event);
}

frmConfig* SettingsHelpWindows::Config() const {
    return config_;
}
frmTip* SettingsHelpWindows::Tip() const {
    return tip_;
}
frmAbout* SettingsHelpWindows::About() const {
    return about_;
}
frmHelp* SettingsHelpWindows::Help() const {
    return help_;
}
frmWebLx* SettingsHelpWindows::Web() const {
    return web_;
}

QString SettingsHelpWindows::HelpFile(const QString& name) const {
    // Example: a folder /opt/p gives /opt/p/help/HelpSysm.htm.
    return main_.Paths().folder + QStringLiteral("/help/") + name;
}

void SettingsHelpWindows::OpenConfig() {
    ShowOnce(config_, main_, [this] {
        // Besides the settings, database and prompts, the context gets callbacks for the printer
        // choice, the font families and the improve switch, which read and toggle the main
        // window's state.
        auto* window = new frmConfig(
            ConfigContext{
                main_.Settings(), main_.WorkDb(), main_.prompts(), main_.PhelpS(), &ChosenPrinter,
                &SetChosenPrinter, [] { return QFontDatabase::families(); },
                [this] { return main_.Settings().improve; }, [this] { main_.ToggleImprove(); }},
            &main_);
        connect(window, &frmConfig::FrameColorsChanged, &main_, &fMain::RepaintFrames);
        return window;
    });
}

void SettingsHelpWindows::ChoosePrinter() {
    // A cancelled box returns nullopt and changes nothing; a chosen printer is also shown in the
    // settings window if it is open.
    if (const std::optional<QString> chosen =
            main_.prompts().ChoosePrinter(&main_, ChosenPrinter())) {
        SetChosenPrinter(*chosen);
        if (config_) config_->PicturePane()->ShowPrinter(*chosen);
    }
}

void SettingsHelpWindows::OpenTip() {
    ShowOnce(tip_, main_, [this] {
        // Seeded from the clock so openings can differ, and shared so the callback copy handed to
        // the window keeps the generator alive; generateDouble yields values in [0, 1).
        auto generator = std::make_shared<QRandomGenerator>(
            static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        return new frmTip(
            HelpFile(QStringLiteral("Help_Day")),
            static_cast<WinColor>(main_.Settings().FrameColorA),
            static_cast<WinColor>(main_.Settings().FrameColorB),
            [generator] { return generator->generateDouble(); }, &main_);
    });
}

void SettingsHelpWindows::OpenAbout() {
    ShowOnce(about_, main_, [this] {
        return new frmAbout(fMain::ApplicationTitle(),
                            AboutVersion{kVersionMajor, kVersionMinor, kVersionPatch},
                            static_cast<WinColor>(main_.Settings().FrameColorA),
                            static_cast<WinColor>(main_.Settings().FrameColorB), &main_);
    });
}

void SettingsHelpWindows::OpenHelp() {
    ShowOnce(help_, main_, [this] {
        return new frmHelp(HelpFile(QStringLiteral("HelpSysm.htm")),
                           static_cast<WinColor>(main_.Settings().FrameColorA),
                           static_cast<WinColor>(main_.Settings().FrameColorB), &main_);
    });
}

void SettingsHelpWindows::OpenWeb() {
    ShowOnce(web_, main_,
             [this] { return new frmWebLx(HelpFile(QStringLiteral("Contact.htm")), &main_); });
}

}  // namespace mako68
