// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopActions.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBus.h"
#include "platform/NetworkAdapters.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "platform/ShellIntegration.h"
#include "platform/SystemInfo.h"
#include "platform/registry/RegistryStore.h"

#include <QString>

#include <functional>
#include <memory>

namespace vantor {

// The platform objects of the system the suite was built for, so that
// programs never name a system's classes: on Linux the registry file and
// /proc, on Windows the real registry and the system's own functions.

// The current user's registry (HKEY_CURRENT_USER).
std::unique_ptr<RegistryStore> makeUserRegistry();
// Where makeUserRegistry() keeps the settings key, for messages.
QString userRegistryLocation();
std::unique_ptr<SystemInfo> makeSystemInfo();
// The suite's broadcasts for this user.
std::unique_ptr<MessageBus> makeMessageBus(const QString &userName);
// The single-instance lock `name` of this user.
std::unique_ptr<InstanceLock> makeInstanceLock(const QString &userName, const QString &name);
std::unique_ptr<ProcessFinder> makeProcessFinder();
std::unique_ptr<ProgramLauncher> makeProgramLauncher();
// The adapters; on Linux the lease commands run as tools through `launcher`.
std::unique_ptr<NetworkAdapters> makeNetworkAdapters(ProgramLauncher &launcher);
// What the tray icon's double-click asks of the desktop.
std::unique_ptr<DesktopActions> makeDesktopActions();
// Adds a file to the shell's recent documents; nothing where the desktop
// keeps no such list for the suite (Linux: an empty function).
std::function<void(const QString &path)> recentDocuments();
// Autostart and the ".vxf" association of the tray launcher at `launcherPath`.
std::unique_ptr<ShellIntegration> makeShellIntegration(const QString &launcherPath, RegistryStore &registry);

} // namespace vantor
