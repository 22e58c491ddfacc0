// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AdapterDetails.h"

#include "core/Translate.h"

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

namespace {
// A label of the details in the user's language, padded to the column where
// the values start (wide characters count two).
std::string label(const char *sourceText)
{
    constexpr std::size_t kValueColumn = 17;
    std::string text = translate("AdapterDetails", sourceText);
    std::size_t columns = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            columns += b >= 0xE0 ? 2 : 1;
    }
    text.append(columns < kValueColumn ? kValueColumn - columns : 1, ' ');
    return text;
}
} // namespace

std::vector<std::string> adapterDetailLines(const NetworkAdapter &adapter)
{
    const auto flag = [](bool on) { return std::string(on ? "TRUE" : "FALSE"); };
    return {
        label(QT_TRANSLATE_NOOP("AdapterDetails", "Description:")) + fixedText(adapter.description, kDescriptionLength),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "CLSID:")) + fixedText(adapter.name, kAdapterNameLength),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "MAC address:")) + hardwareAddressText(adapter.hardwareAddress),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "IP address:")) + addressListText(adapter.ipAddresses),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "Gateway:")) + addressListText(adapter.gateways),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "DHCP enabled:")) + flag(adapter.dhcpEnabled),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "DHCP:")) + addressListText(adapter.dhcpServers),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "Have WINS:")) + flag(adapter.haveWins),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "Primary WINS:")) + addressListText(adapter.primaryWins),
        label(QT_TRANSLATE_NOOP("AdapterDetails", "Secondary WINS:")) + addressListText(adapter.secondaryWins),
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
