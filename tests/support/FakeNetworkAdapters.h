// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/NetworkAdapters.h"

#include <functional>
#include <utility>
#include <vector>

namespace vantor {

// A scripted adapter inventory. Lease commands are recorded; a release takes
// the adapter's addresses away and a renewal gives it `renewAddress`, unless
// the adapter's index is in `failing` (then nothing changes and the command
// fails). An unknown index fails.
class FakeNetworkAdapters : public NetworkAdapters
{
public:
    struct Call {
        std::int32_t index;
        LeaseCommand command;

        bool operator==(const Call &) const = default;
    };

    std::vector<NetworkAdapter> list;
    bool available = true; // false: the system cannot report adapters
    std::vector<std::int32_t> failing;
    std::string renewAddress = "192.168.1.77";
    std::vector<Call> calls;
    std::vector<Detail> queries;
    // Runs inside each lease command (for checks of what shows meanwhile).
    std::function<void()> duringCommand;

    std::optional<std::vector<NetworkAdapter>> adapters(Detail detail) override
    {
        queries.push_back(detail);
        if (!available)
            return std::nullopt;
        return list;
    }

    bool releaseRenew(std::int32_t index, LeaseCommand command) override
    {
        calls.push_back({index, command});
        if (duringCommand)
            duringCommand();
        for (std::int32_t f : failing) {
            if (f == index)
                return false;
        }
        for (NetworkAdapter &adapter : list) {
            if (adapter.index != index)
                continue;
            if (command == LeaseCommand::Release)
                adapter.ipAddresses.clear();
            else
                adapter.ipAddresses = {renewAddress};
            return true;
        }
        return false;
    }
};

} // namespace vantor
