// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace vantor {

// What the tray icon's double-click can ask of the desktop. Each request is
// fire-and-forget: where the desktop offers no such thing nothing happens and
// nothing is reported, as on Windows versions without the facility.
class DesktopActions
{
public:
    virtual ~DesktopActions() = default;

    // Minimise every window so that the desktop shows.
    virtual void showDesktop() = 0;
    virtual void startScreenSaver() = 0;
    virtual void lockScreen() = 0;
};

} // namespace vantor
