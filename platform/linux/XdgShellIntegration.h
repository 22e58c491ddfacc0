// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ShellIntegration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantor {

// Freedesktop implementation.
//
// Autostart: the entry $XDG_CONFIG_HOME/autostart/vantor.desktop whose Exec is
// the launcher path followed by " -startup"; the path is quoted when it holds
// a blank or another character the Desktop Entry rules reserve. An entry
// marked Hidden (or disabled by the desktop's own setting) counts as off.
//
// Association: the shared-mime-info package
// $XDG_DATA_HOME/mime/packages/vantor-vxf.xml (type "application/x-vantor-vxf",
// pattern "*.vxf") and the application entry
// $XDG_DATA_HOME/applications/vantor-vxf.desktop ("-open %f", with the actions
// "open" and "edit"), made the type's default with xdg-mime; another default
// in $XDG_CONFIG_HOME/mimeapps.list means not associated. The databases are
// refreshed with update-mime-database and update-desktop-database. Each of the
// three tools is used when it is installed; a missing one is no failure.
// Removing the association also deletes the old "Vantorc" key directly under
// HKEY_CURRENT_USER.
//
// All paths are worked out for each call from the XDG variables.
class XdgShellIntegration : public ShellIntegration
{
public:
    // `launcherPath`: full path of the tray launcher beside the configuration
    // utility. `toolFolders`: where to look for the tools; empty = PATH.
    XdgShellIntegration(QString launcherPath, RegistryStore &registry, QStringList toolFolders = {});

    bool getAutostart() override;
    bool setAutostart(bool on) override;
    bool isAssociated() override;
    bool associate() override;
    bool removeAssociation() override;

    static QString autostartFilePath();
    static QString mimePackagePath();
    static QString desktopEntryPath();
    static QString mimeType();

    // The files' contents as written.
    QByteArray autostartEntry() const;
    QByteArray mimePackage() const;
    QByteArray desktopEntry() const;

private:
    enum class Tool { Missing, Ok, Failed };
    Tool runTool(const QString &name, const QStringList &arguments) const;
    QString execCommand(const QString &switches) const;

    QString m_launcherPath;
    RegistryStore &m_registry;
    QStringList m_toolFolders;
};

} // namespace vantor
