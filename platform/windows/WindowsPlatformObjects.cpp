// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformObjects.h"

#include "platform/windows/WindowsRegistryStore.h"
#include "platform/windows/WindowsSystemInfo.h"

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

} // namespace vantor
