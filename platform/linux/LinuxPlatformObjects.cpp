// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformObjects.h"

#include "platform/linux/LinuxSystemInfo.h"
#include "platform/registry/FileRegistryStore.h"

namespace vantor {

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

} // namespace vantor
