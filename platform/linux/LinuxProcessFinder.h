// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProcessFinder.h"

#include <QString>

namespace vantor {

// Scans the process folder of Linux. A process's name is the base name of
// its executable; when that does not match, the base name of its first
// argument (programs under Wine show their ".exe" there, while their
// executable is Wine's loader); when the executable cannot be read (another
// user's process), only the first argument. The owner is the owner of the
// process's folder.
class LinuxProcessFinder : public ProcessFinder
{
public:
    explicit LinuxProcessFinder(QString procRoot = QStringLiteral("/proc"));
    bool isProcessRunning(const QString &exeName, const QString &userName, NameMatch nameMatch,
                          OwnerMatch ownerMatch) const override;

private:
    QString m_procRoot;
};

} // namespace vantor
