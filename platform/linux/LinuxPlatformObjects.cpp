// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformObjects.h"

#include "platform/linux/XdgShellIntegration.h"
#include "platform/linux/SystemDesktopActions.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/LinuxInstanceLock.h"
#include "platform/linux/LinuxNetworkAdapters.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "platform/registry/FileRegistryStore.h"

namespace vantor {

// Binds the platform interfaces to their Linux classes: each make function builds a new object
// that the caller owns, while the other two functions give a path and an empty callback. Nothing
// is cached here, so two calls give two objects. Two factories take a reference to an object built
// earlier, so the program launcher has to exist before the network adapters, and the registry
// before the shell integration.
std::unique_ptr<RegistryStore> makeUserRegistry()
{
    return std::make_unique<FileRegistryStore>();
}

QString userRegistryLocation()
{
    return FileRegistryStore::defaultFilePath();
}

std::unique_ptr<SystemInfo> makeSystemInfo()
{
    return std::make_unique<LinuxSystemInfo>();
}

std::unique_ptr<MessageBus> makeMessageBus(const QString &userName)
{
    return std::make_unique<DBusMessageBus>(userName);
}

std::unique_ptr<InstanceLock> makeInstanceLock(const QString &userName, const QString &name)
{
    return std::make_unique<LinuxInstanceLock>(userName, name);
}

std::unique_ptr<ProcessFinder> makeProcessFinder()
{
    return std::make_unique<LinuxProcessFinder>();
}

std::unique_ptr<ProgramLauncher> makeProgramLauncher()
{
    return std::make_unique<SystemProgramLauncher>();
}

// The adapters keep this reference in a member, so the launcher must outlive them.
std::unique_ptr<NetworkAdapters> makeNetworkAdapters(ProgramLauncher &launcher)
{
    return std::make_unique<LinuxNetworkAdapters>(launcher);
}

std::unique_ptr<DesktopActions> makeDesktopActions()
{
    return std::make_unique<SystemDesktopActions>();
}

std::unique_ptr<ShellIntegration> makeShellIntegration(const QString &launcherPath, RegistryStore &registry)
{
    return std::make_unique<XdgShellIntegration>(launcherPath, registry);
}

std::function<void(const QString &)> recentDocuments()
{
    // Calling an empty std::function throws std::bad_function_call, so a caller must test it
    // first.
    return {};
}

} // namespace vantor
