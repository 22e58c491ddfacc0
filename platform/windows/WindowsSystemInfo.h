// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemInfo.h"

namespace vantor {

// The running Windows system; folders with Windows separators, ending with
// "\". Reads everything afresh on each call.
class WindowsSystemInfo : public SystemInfo
{
public:
    QString userName() const override;
    QString computerName() const override;
    QString programPath() const override;
    QString programFolder() const override;
    std::uint64_t uptimeMs() const override;
    // The known folder for local application data.
    QString localDataFolder() const override;
    QString windowsFolder() const override;
};

} // namespace vantor
