// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemInfo.h"

namespace vantor {

// The running Linux system. Reads everything afresh on each call.
class LinuxSystemInfo : public SystemInfo
{
public:
    QString userName() const override;
    QString computerName() const override;
    QString programPath() const override;
    QString programFolder() const override;
    std::uint64_t uptimeMs() const override;
    // $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share
    // (the home folder from the user database when HOME is unset).
    QString localDataFolder() const override;
    // "/etc/": where the system keeps its own configuration (hosts, ...).
    QString windowsFolder() const override;
};

} // namespace vantor
