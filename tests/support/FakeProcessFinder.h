// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProcessFinder.h"

#include <QList>
#include <QPair>

namespace vantor {

// A process list a test fills; matched by the same rules as real processes.
class FakeProcessFinder : public ProcessFinder
{
public:
    void addProcess(const QString &exeName, const QString &owner) { m_processes.append({exeName, owner}); }
    void clear() { m_processes.clear(); }

    bool isProcessRunning(const QString &exeName, const QString &userName, NameMatch nameMatch,
                          OwnerMatch ownerMatch) const override
    {
        for (const auto &process : m_processes) {
            if (processMatches(process.first, process.second, exeName, userName, nameMatch, ownerMatch))
                return true;
        }
        return false;
    }

private:
    QList<QPair<QString, QString>> m_processes;
};

} // namespace vantor
