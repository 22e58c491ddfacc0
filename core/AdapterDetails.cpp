// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AdapterDetails.h"

#include "core/AdapterList.h"

namespace vantor {

// Turns adapter records into labelled text lines for display. The overload taking an index picks
// the matching adapters and calls the single-adapter overload for each one. That one cuts the
// description and name with fixedText, joins address lists with addressListText and formats the
// MAC address with hardwareAddressText.
std::string hardwareAddressText(const std::vector<std::uint8_t> &address)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : address) {
        // The separator goes before every byte but the first, so none trails: 0x00, 0x1A gives
        // "00-1A".
        if (!text.empty())
            text += '-';
        // High half first: 0x3C gives 3, then 12, which is "C".
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::vector<std::string> adapterDetailLines(const NetworkAdapter &adapter)
{
    const auto flag = [](bool on) { return std::string(on ? "TRUE" : "FALSE"); };
    return {
        "Description:     " + fixedText(adapter.description, kDescriptionLength),
        "CLSID:           " + fixedText(adapter.name, kAdapterNameLength),
        "MAC address:     " + hardwareAddressText(adapter.hardwareAddress),
        "IP address:      " + addressListText(adapter.ipAddresses),
        "Gateway:         " + addressListText(adapter.gateways),
        "DHCP enabled:    " + flag(adapter.dhcpEnabled),
        "DHCP:            " + addressListText(adapter.dhcpServers),
        "Have WINS:       " + flag(adapter.haveWins),
        "Primary WINS:    " + addressListText(adapter.primaryWins),
        "Secondary WINS:  " + addressListText(adapter.secondaryWins),
    };
}

std::vector<std::string> adapterDetailLines(const std::vector<NetworkAdapter> &adapters, std::int32_t index)
{
    std::vector<std::string> lines;
    for (const NetworkAdapter &adapter : adapters) {
        if (adapter.index != index)
            continue;
        // The loop does not stop at a match, so adapters sharing an index add ten lines each.
        std::vector<std::string> own = adapterDetailLines(adapter);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    return lines;
}

} // namespace vantor
