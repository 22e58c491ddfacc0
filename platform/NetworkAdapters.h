// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NetworkAdapter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace vantor {

// The computer's network adapters and the DHCP lease commands on them.
// adapters and releaseRenew are synchronous (a lease command returns when
// the system has released or renewed the lease, or given up);
// startReleaseRenew does the same without waiting.
class NetworkAdapters
{
public:
    enum class Detail {
        Addresses, // index, name, description, hardware and IP addresses (cheap)
        Full,      // also gateways and DHCP state, which may ask other programs
    };

    virtual ~NetworkAdapters() = default;

    // Every adapter in the system's order; nothing when the system cannot
    // report them.
    virtual std::optional<std::vector<NetworkAdapter>> adapters(Detail detail) = 0;
    // Releases or renews the lease of the adapter with this index; false when
    // no adapter has it or the command failed.
    virtual bool releaseRenew(std::int32_t index, LeaseCommand command) = 0;
    // Receives whether a lease command succeeded.
    using LeaseDone = std::function<void(bool ok)>;
    // The lease command without waiting: done receives its result, never
    // after context is gone. Default: releaseRenew, done before the call
    // returns.
    virtual void startReleaseRenew(std::int32_t index, LeaseCommand command, QObject *context, LeaseDone done)
    {
        (void)context;
        done(releaseRenew(index, command));
    }
};

} // namespace vantor
