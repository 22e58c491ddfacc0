// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantor {

class RegistryStore;

// The two shell registrations of the configuration utility: starting the
// tray launcher at log on, and opening tree files (".vxf") with it. Failures
// are reported as false; the callers ignore them (a registration that failed
// is simply absent, and the settings window shows what is registered).
class ShellIntegration
{
public:
    virtual ~ShellIntegration() = default;

    // Whether the autostart entry starts the tray launcher. An entry that does
    // but has lost its " -startup" is written anew.
    virtual bool getAutostart() = 0;
    // Writes (on) or removes (off) the autostart entry.
    virtual bool setAutostart(bool on) = 0;

    // True only when everything `Associate` writes is there unchanged.
    virtual bool isAssociated() = 0;
    // Registers ".vxf" files to open with the tray launcher: "-open" as the
    // default action, "-edit" as a second one.
    virtual bool associate() = 0;
    virtual bool removeAssociation() = 0;
};

} // namespace vantor
