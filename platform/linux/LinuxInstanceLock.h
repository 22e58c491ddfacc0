// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

#include <QString>

namespace vantor {

// An exclusive flock on "<user><name>.lock" in "$XDG_RUNTIME_DIR/vantor/",
// or, without XDG_RUNTIME_DIR, in "vantor-locks-<host>" in the user's cache
// folder ($XDG_CACHE_HOME, else ~/.cache), which no other user can create.
// Folders are created with mode 0700 and refused when they are symbolic
// links, belong to someone else or are open to others.
class LinuxInstanceLock : public InstanceLock
{
public:
    LinuxInstanceLock(QString userName, QString name);
    ~LinuxInstanceLock() override;
    LinuxInstanceLock(const LinuxInstanceLock &) = delete;
    LinuxInstanceLock &operator=(const LinuxInstanceLock &) = delete;

    State tryAcquire() override;
    void release() override;

    // The lock file's path; empty when no safe folder could be found.
    QString lockFilePath() const;

private:
    int openLockFolder() const;

    QString m_fileName;
    int m_fd = -1;
    bool m_held = false;
};

} // namespace vantor
