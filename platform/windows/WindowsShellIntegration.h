// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ShellIntegration.h"

#include <functional>

namespace vantor {

class RegistryStore;

// The shell registrations in the user's registry.
//
// Autostart: the value "Vantor.exe" of
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run, the
// launcher's path (in double quotes when it holds a blank) followed by
// " -startup".
//
// Association, under HKEY_CURRENT_USER\Software\Classes: ".vxf" = "vxffile";
// vxffile\DefaultIcon = the command and ",0"; vxffile\Shell\Open\Command and
// vxffile\Shell\Edit\Command = the command and " -open \"%1\"" or
// " -edit \"%1\"". The shell is told after every change (SHChangeNotify).
// Removing it also deletes the old "Vantorc" key directly under the user's key.
class WindowsShellIntegration : public ShellIntegration
{
public:
    static constexpr const char *kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    static constexpr const char *kRunValue = "Vantor.exe";
    static constexpr const char *kClasses = "Software\\Classes";

    // `launcherPath`: the tray launcher beside the configuration utility, as
    // a Windows path. `changed` is called when the associations changed;
    // default: SHChangeNotify(SHCNE_ASSOCCHANGED).
    WindowsShellIntegration(QString launcherPath, RegistryStore &registry, std::function<void()> changed = {});

    bool getAutostart() override;
    bool setAutostart(bool on) override;
    bool isAssociated() override;
    bool associate() override;
    bool removeAssociation() override;

    // The launcher as a command: quoted when it holds a blank.
    QString command() const;
    QString autostartValue() const;

private:
    QString m_launcherPath;
    RegistryStore &m_registry;
    std::function<void()> m_changed;
};

} // namespace vantor
