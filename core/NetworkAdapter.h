// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// One network adapter as the system reports it. Addresses are IPv4 in dotted
// text; texts are bytes as the system gave them.
struct NetworkAdapter {
    std::int32_t index = 0;  // the system's interface index; 0 is no adapter
    std::string name;        // the identifier the system gives the adapter
    std::string description; // a human-readable name of the device
    std::vector<std::uint8_t> hardwareAddress;
    std::vector<std::string> ipAddresses;
    std::vector<std::string> gateways;
    bool dhcpEnabled = false;
    std::vector<std::string> dhcpServers;
    bool haveWins = false;
    std::vector<std::string> primaryWins;
    std::vector<std::string> secondaryWins;
};

// The two lease commands.
enum class LeaseCommand : std::uint8_t { Release, Renew };

} // namespace vantor
