// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProcessFinder.h"

namespace vantor {

// The processes of the Tool Help snapshot; a process's owner is the account
// of its access token. A process that cannot be opened has no owner and so
// never matches.
class WindowsProcessFinder : public ProcessFinder
{
public:
    bool isProcessRunning(const QString &exeName, const QString &userName, NameMatch nameMatch,
                          OwnerMatch ownerMatch) const override;

    // The account name owning the process, empty when it cannot be found.
    static QString processOwner(unsigned long processId);
};

} // namespace vantor
