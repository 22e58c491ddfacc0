// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantor {

// A per-user single-instance lock (one program of the suite per user). It
// is released by release(), by destruction, or when the process ends in any
// way, so a crashed copy never blocks the next start.
class InstanceLock
{
public:
    enum class State {
        Acquired,    // this object holds the lock
        HeldByOther, // another copy holds it
        Unavailable, // no lock can be taken here; go on as the only copy
    };

    virtual ~InstanceLock() = default;
    // Tries to take the lock without waiting. May be called again after
    // HeldByOther, for instance once the other copy was asked to end.
    virtual State tryAcquire() = 0;
    virtual void release() = 0;
};

} // namespace vantor
