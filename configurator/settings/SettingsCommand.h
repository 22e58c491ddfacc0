// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"
#include "services/ProxyCrypto.h"

#include <QObject>

#include <memory>

namespace vantor {

class LoginStore;
class MainWindow;
class SettingsWindow;

// Edit > "Settings ...": makes the settings window once, over the main
// window's shell, shows it for the command and lets the main window take
// over what Apply changed.
class SettingsCommand : public QObject
{
    Q_OBJECT
public:
    SettingsCommand(MainWindow &window, ShellIntegration &shellIntegration, QObject *parent = nullptr);
    ~SettingsCommand() override;

    SettingsWindow &settingsWindow() const { return *m_settingsWindow; }

    // The context of the running program: user, folders, fonts, what the
    // double-click list may offer.
    static SettingsPageContext contextFor(MainWindow &window, ShellIntegration &shellIntegration,
                                          const ProxyCrypto &crypto);

private:
    MainWindow &m_window;
    ProxyCrypto m_crypto;
    std::unique_ptr<LoginStore> m_logins;
    std::unique_ptr<SettingsPageContext> m_context;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
};

} // namespace vantor
