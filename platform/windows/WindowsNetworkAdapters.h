// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/NetworkAdapters.h"

#include <functional>
#include <string>

namespace vantor {

// The adapters of IP Helper: GetAdaptersInfo for the list, GetInterfaceInfo
// to find an adapter's name for a lease command, IpReleaseAddress and
// IpRenewAddress for the commands. The lease calls go through `LeaseCall`,
// so that a test can record them where the system does not carry them out.
class WindowsNetworkAdapters : public NetworkAdapters
{
public:
    // One lease command on the adapter with this index and interface name;
    // returns the system's error code (0 = done).
    using LeaseCall = std::function<unsigned long(LeaseCommand, std::int32_t index, const std::wstring &name)>;

    // Default: IpReleaseAddress and IpRenewAddress.
    explicit WindowsNetworkAdapters(LeaseCall lease = {});

    std::optional<std::vector<NetworkAdapter>> adapters(Detail detail) override;
    bool releaseRenew(std::int32_t index, LeaseCommand command) override;

    // The interface names GetInterfaceInfo gives, by index.
    static std::optional<std::vector<std::pair<std::int32_t, std::wstring>>> interfaces();

private:
    LeaseCall m_lease;
};

} // namespace vantor
