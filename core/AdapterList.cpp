// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AdapterList.h"

#include "core/Translate.h"

#include "core/Ascii.h"

namespace vantor {

// Reduces raw adapter records to short list entries and derives the tray's texts and menu states
// from them. selectAdapters builds the entries, with kNoAddress standing in for missing addresses.
// The summary, submenu and lease functions then read that marker as "no address", and the submenu
// and the "All" functions pass over entries with an empty description. No state is kept between
// calls, so the lease result texts depend on a list refreshed after the command.
std::string fixedText(std::string_view text, std::size_t limit)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    // substr clamps the count, so a text shorter than limit comes back whole.
    return std::string(text.substr(0, limit));
}

std::string addressListText(const std::vector<std::string> &addresses)
{
    std::string text;
    for (const std::string &address : addresses) {
        // Tests the text built so far, not the position, so leading empty strings add no
        // separator, and a list of nothing but empty strings still ends as kNoAddress.
        if (!text.empty())
            text += ", ";
        text += address;
    }
    return text.empty() ? std::string(kNoAddress) : text;
}

std::vector<NetworkAdapterInfo> selectAdapters(const std::vector<NetworkAdapter> &adapters, bool showVirtual)
{
    std::vector<NetworkAdapterInfo> list;
    for (const NetworkAdapter &adapter : adapters) {
        if (adapter.index == 0)
            continue;
        // Cut before the search below, so a "VIRTUAL" that lies beyond the first 132 bytes does
        // not hide the adapter.
        const std::string description = fixedText(adapter.description, kDescriptionLength);
        if (!showVirtual) {
            const std::string upper = asciiUpper(description);
            if (upper.find("VIRTUAL") != std::string::npos || upper.find("LOOPBACK") != std::string::npos)
                continue;
        }
        list.push_back({adapter.index, addressListText(adapter.ipAddresses), description});
    }
    return list;
}

std::string shortDescription(std::string_view description)
{
    // Exactly 32 bytes stay whole; 33 bytes become 32 plus the dots, 35 in all.
    if (description.size() <= kShortDescriptionLength)
        return std::string(description);
    return std::string(description.substr(0, kShortDescriptionLength)) + "...";
}

bool isUsableAddress(std::string_view addresses)
{
    return !addresses.empty() && addresses != kNoAddress && !addresses.starts_with("169.254.");
}

std::string addressSummary(const std::vector<NetworkAdapterInfo> &list)
{
    std::string summary;
    int count = 0;
    for (const NetworkAdapterInfo &entry : list) {
        if (entry.addresses.empty() || entry.addresses == kNoAddress)
            continue;
        // count holds the addresses already written, not the list position, so skipped entries do
        // not upset the pairing. Before the second entry it is 1 and gives ", ", before the third
        // it is 2 and gives ",\r": A, B, C become "A, B,\rC".
        if (count > 0)
            summary += count % 2 == 1 ? ", " : ",\r";
        summary += entry.addresses;
        ++count;
    }
    return summary;
}

IpSubmenuState ipSubmenuState(const std::vector<NetworkAdapterInfo> &list, bool showNICs)
{
    IpSubmenuState state;
    bool anyShown = false;
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        IpMenuItemState &item = state.items[i];
        // Menu position equals list position: an entry without a description leaves a hidden item
        // at its place instead of moving later ones up, so item i still refers to list[i].
        if (i >= list.size() || list[i].description.empty())
            continue;
        const bool usable = isUsableAddress(list[i].addresses);
        item.visible = true;
        item.caption = shortDescription(list[i].description);
        item.releaseEnabled = usable;
        // A shown item has exactly one of the two commands enabled.
        item.renewEnabled = !usable;
        item.image = usable ? 9 : 8;
        anyShown = true;
    }
    // showNICs hides only the submenu itself; the item states are filled in either way.
    state.visible = anyShown && showNICs;
    return state;
}

std::string leaseBusyCaption(LeaseCommand command)
{
    return command == LeaseCommand::Release ? translate("AdapterList", "Releasing...")
                                            : translate("AdapterList", "Renewing...");
}

std::string leaseAllBusyCaption(LeaseCommand command)
{
    return command == LeaseCommand::Release ? translate("AdapterList", "Releasing All ...")
                                            : translate("AdapterList", "Renewing All ...");
}

std::string leaseCaption(LeaseCommand command)
{
    return translate("AdapterList", command == LeaseCommand::Release ? kReleaseCaption : kRenewCaption);
}

std::string leaseAllCaption(LeaseCommand command)
{
    return translate("AdapterList", command == LeaseCommand::Release ? kReleaseAllCaption : kRenewAllCaption);
}

std::string leaseStatusText(LeaseCommand command, bool success)
{
    if (!success)
        return translate("AdapterList", "FAILED.");
    return command == LeaseCommand::Release ? translate("AdapterList", "Completed successfully.")
                                            : translate("AdapterList", "Completed Successfully.");
}

std::string leaseResultText(LeaseCommand command, bool success, const NetworkAdapterInfo *refreshedEntry)
{
    std::string text = formatText(command == LeaseCommand::Release ? translate("AdapterList", "IP Release Result: %1")
                                                                   : translate("AdapterList", "IP Renew Result: %1"),
                                  {leaseStatusText(command, success)});
    if (refreshedEntry)
        text += "\r\r" + shortDescription(refreshedEntry->description) + " IP=" + refreshedEntry->addresses;
    return text;
}

std::string leaseAllResultText(LeaseCommand command, const std::vector<NetworkAdapterInfo> &refreshed)
{
    int counted = 0;
    int succeeded = 0;
    std::string details;
    for (const NetworkAdapterInfo &entry : refreshed) {
        if (entry.description.empty())
            continue;
        ++counted;
        const bool noAddress = entry.addresses == kNoAddress;
        if (command == LeaseCommand::Release ? noAddress : !noAddress)
            ++succeeded;
        details += "\r" + shortDescription(entry.description) + " IP=" + entry.addresses;
    }
    if (command == LeaseCommand::Release && counted == 0)
        return translate("AdapterList", kNoAdaptersText);
    std::string status;
    if (succeeded == 0)
        status = translate("AdapterList", "FAILED.");
    else if (succeeded == counted)
        status = translate("AdapterList", "Completed Successfully.");
    else
        status = translate("AdapterList", "Partially Successful.");
    return formatText(command == LeaseCommand::Release ? translate("AdapterList", "Release All IP-s Result: %1")
                                                       : translate("AdapterList", "Renew All IP-s Result: %1"),
                      {status})
           + '\r' + details;
}

std::vector<std::int32_t> leaseAllIndexes(const std::vector<NetworkAdapterInfo> &list)
{
    std::vector<std::int32_t> indexes;
    for (const NetworkAdapterInfo &entry : list) {
        // The same filter as in leaseAllResultText, so the entries acted on and the entries
        // counted follow one rule.
        if (!entry.description.empty())
            indexes.push_back(entry.index);
    }
    return indexes;
}

} // namespace vantor
