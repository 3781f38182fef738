#pragma once
// The main window of a program folder of its own with the settings and help windows installed,
// and a look into the settings record it writes.

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QVariant>

#include "../app_panes/MainWindowFixture.h"
#include "app/SettingsHelpWindows.h"
#include "settings/frmConfig.h"

namespace mako68::testing {

class ConfigWindowFixture : public MainWindowFixture {
public:
    ConfigWindowFixture() {
        CopyHelpFolder();
        Install();
    }

    void Restart() {
        MainWindowFixture::Restart();
        Install();
    }

    SettingsHelpWindows& Windows() { return *windows_; }

    // Opens the settings window as the toolbar button does.
    frmConfig& OpenConfig() {
        Window().RunCommand(MainCommand::Settings);
        QApplication::processEvents();
        return *windows_->Config();
    }

    // A field of the settings record as stored now.
    QVariant Stored(const QString& field) {
        const Result<Rows> rows = Window().WorkDb().Query(
            QStringLiteral("SELECT %1 FROM config").arg(Database::QuoteIdentifier(field)));
        return rows.ok() && !rows->empty() ? rows->values[0].value(0) : QVariant();
    }

private:
    void Install() { windows_ = new SettingsHelpWindows(Window()); }

    // The help pages, tips and pictures as the build delivers them.
    void CopyHelpFolder() {
        const QString from = qEnvironmentVariable("MAKO68_PROGRAM_DIR", MAKO68_BUILT_PROGRAM_DIR) +
                             QStringLiteral("/help");
        const QString to = Paths().folder + QStringLiteral("/help");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Not a running program's working copy or lock.
            if (it.fileName().startsWith(u'~') || it.fileName().endsWith(QStringLiteral(".lock"))) {
                continue;
            }
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::exists(target)) QFile::copy(file, target);
        }
    }

    SettingsHelpWindows* windows_ = nullptr;  // owned by the main window
};

}  // namespace mako68::testing
