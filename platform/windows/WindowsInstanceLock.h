// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

#include <QString>

namespace vantor {

// A named semaphore "<user><name>" in the session's namespace: the copy that
// creates it holds the lock; when it already exists another copy runs. The
// system closes the handle when the process ends in any way.
class WindowsInstanceLock : public InstanceLock
{
public:
    WindowsInstanceLock(const QString &userName, const QString &name);
    ~WindowsInstanceLock() override;
    WindowsInstanceLock(const WindowsInstanceLock &) = delete;
    WindowsInstanceLock &operator=(const WindowsInstanceLock &) = delete;

    State tryAcquire() override;
    void release() override;

    const QString &semaphoreName() const { return m_name; }

private:
    QString m_name;
    void *m_handle = nullptr;
};

} // namespace vantor
