// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace vantor {

// Facts about the user, the machine and the running program that the suite
// reads from the operating system. Every folder returned ends with "/".
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    // Login name of the user the program runs as; the prefix of per-user
    // message and lock names.
    virtual QString userName() const = 0;
    // The machine's name as the system gives it.
    virtual QString computerName() const = 0;
    // Full path of the running program's executable file.
    virtual QString programPath() const = 0;
    // Folder of the running program's executable.
    virtual QString programFolder() const = 0;
    // Milliseconds since the machine started, time spent suspended included.
    virtual std::uint64_t uptimeMs() const = 0;
    // The user's folder for local application data; empty when there is none.
    virtual QString localDataFolder() const = 0;
    // The folder that stands for the system's own folder in macros.
    virtual QString windowsFolder() const = 0;
};

} // namespace vantor
