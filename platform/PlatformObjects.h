// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemInfo.h"
#include "platform/registry/RegistryStore.h"

#include <QString>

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

} // namespace vantor
