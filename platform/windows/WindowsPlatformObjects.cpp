// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformObjects.h"

#include "platform/windows/WindowsShellIntegration.h"
#include "platform/windows/WindowsDesktop.h"
#include "platform/windows/WindowsInstanceLock.h"
#include "platform/windows/WindowsMessageBus.h"
#include "platform/windows/WindowsNetworkAdapters.h"
#include "platform/windows/WindowsProcessFinder.h"
#include "platform/windows/WindowsProgramLauncher.h"
#include "platform/windows/WindowsRegistryStore.h"
#include "platform/windows/WindowsSystemInfo.h"

#include <QDir>

#include <windows.h>

#include <shlobj.h>

namespace vantor {

std::unique_ptr<RegistryStore> makeUserRegistry()
{
    return std::make_unique<WindowsRegistryStore>();
}

QString userRegistryLocation()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Vantor");
}

std::unique_ptr<SystemInfo> makeSystemInfo()
{
    return std::make_unique<WindowsSystemInfo>();
}

std::unique_ptr<MessageBus> makeMessageBus(const QString &userName)
{
    return std::make_unique<WindowsMessageBus>(userName);
}

std::unique_ptr<InstanceLock> makeInstanceLock(const QString &userName, const QString &name)
{
    return std::make_unique<WindowsInstanceLock>(userName, name);
}

std::unique_ptr<ProcessFinder> makeProcessFinder()
{
    return std::make_unique<WindowsProcessFinder>();
}

std::unique_ptr<ProgramLauncher> makeProgramLauncher()
{
    return std::make_unique<WindowsProgramLauncher>();
}

std::unique_ptr<NetworkAdapters> makeNetworkAdapters(ProgramLauncher &)
{
    return std::make_unique<WindowsNetworkAdapters>();
}

std::unique_ptr<DesktopActions> makeDesktopActions()
{
    return std::make_unique<WindowsDesktopActions>();
}

std::unique_ptr<ShellIntegration> makeShellIntegration(const QString &launcherPath, RegistryStore &registry)
{
    return std::make_unique<WindowsShellIntegration>(launcherPath, registry);
}

std::function<void(const QString &)> recentDocuments()
{
    return [](const QString &path) {
        const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
        SHAddToRecentDocs(SHARD_PATHW, file.c_str());
    };
}

} // namespace vantor
