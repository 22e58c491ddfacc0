// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProcessFinder.h"

#include <QByteArray>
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

    // The name in the target of a process's "exe" link: the base name, with
    // the " (deleted)" of a replaced executable dropped.
    static QByteArray executableLinkName(QByteArray target);
    // The name in a process's "cmdline" (arguments each ending with NUL, the
    // last one maybe cut): the base name of the first argument.
    static QByteArray commandLineName(QByteArray commandLine);

private:
    QString m_procRoot;
};

} // namespace vantor
