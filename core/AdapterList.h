// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NetworkAdapter.h"

#include "core/Translate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// One adapter of the tray launcher's list.
struct NetworkAdapterInfo {
    std::int32_t index = 0;
    std::string addresses;   // the IP addresses joined by ", ", "0.0.0.0" when none
    std::string description; // at most kDescriptionLength bytes

    bool operator==(const NetworkAdapterInfo &) const = default;
};

inline constexpr std::size_t kDescriptionLength = 132;
inline constexpr std::size_t kAdapterNameLength = 260;
inline constexpr std::size_t kShortDescriptionLength = 32;
// The IP submenu has room for this many adapters; the list has no limit.
inline constexpr int kIpMenuItems = 8;
inline constexpr const char *kNoAddress = "0.0.0.0";

// A text field as a fixed-size C string holds it: up to its first NUL, at
// most `limit` bytes.
std::string fixedText(std::string_view text, std::size_t limit);

// The addresses joined by ", "; "0.0.0.0" when there are none.
std::string addressListText(const std::vector<std::string> &addresses);

// The adapters the tray launcher lists, in the system's order: an adapter
// with index 0 is skipped, and unless showVirtual ("ShowVirtualNICs") one
// whose description contains "VIRTUAL" or "LOOPBACK" in any letter case.
std::vector<NetworkAdapterInfo> selectAdapters(const std::vector<NetworkAdapter> &adapters, bool showVirtual);

// The description when it has at most 32 bytes, else its first 32 and "...".
std::string shortDescription(std::string_view description);

// Not empty, not "0.0.0.0" and not a link-local "169.254." address: the
// adapter has a lease (or a static address) that can be released.
bool isUsableAddress(std::string_view addresses);

// The address text of the hint window: the addresses of the adapters that
// have any, two adapters to a line, every line ending in ",". Lines are
// separated by a CR. Empty when no adapter has an address.
std::string addressSummary(const std::vector<NetworkAdapterInfo> &list);

// What the IP submenu shows.
struct IpMenuItemState {
    bool visible = false;
    std::string caption; // the short description; empty for a hidden item
    bool releaseEnabled = false;
    bool renewEnabled = false;
    int image = 8; // 9 when "Release IP" is enabled, else 8
};
struct IpSubmenuState {
    bool visible = false; // "IP Addresses" itself
    std::array<IpMenuItemState, kIpMenuItems> items;
};
// The submenu for the list: one item per position 0..7 whose entry has a
// description; the submenu only when an item shows and showNICs ("ShowNICs").
IpSubmenuState ipSubmenuState(const std::vector<NetworkAdapterInfo> &list, bool showNICs);

// Menu captions of the lease commands.
// Marked for translation (context "AdapterList"); leaseCaption and
// leaseAllCaption give them in the user's language.
inline constexpr const char *kReleaseCaption = QT_TRANSLATE_NOOP("AdapterList", "Release IP");
inline constexpr const char *kRenewCaption = QT_TRANSLATE_NOOP("AdapterList", "Renew IP");
inline constexpr const char *kReleaseAllCaption = QT_TRANSLATE_NOOP("AdapterList", "Release All IP-s");
inline constexpr const char *kRenewAllCaption = QT_TRANSLATE_NOOP("AdapterList", "Renew All IP-s");
// The item's caption while its command runs: "Releasing..." / "Renewing...".
std::string leaseBusyCaption(LeaseCommand command);
// "Releasing All ..." / "Renewing All ...".
std::string leaseAllBusyCaption(LeaseCommand command);
// The idle captions.
std::string leaseCaption(LeaseCommand command);
std::string leaseAllCaption(LeaseCommand command);

// "Completed successfully." (release), "Completed Successfully." (renew),
// "FAILED.".
std::string leaseStatusText(LeaseCommand command, bool success);

// The balloon after one adapter's command: "IP Release Result: " (or "IP
// Renew Result: ") + status + CR CR + short description + " IP=" +
// addresses of the adapter the command went to, as the list refreshed after
// the command has it. When it is not listed any more, the text ends after
// the status.
std::string leaseResultText(LeaseCommand command, bool success, const NetworkAdapterInfo *refreshedEntry);

// The balloon after a command on all adapters, from the list refreshed after
// it: every entry with a description counts; after a release it succeeded
// when its addresses are "0.0.0.0", after a renewal when they are not.
inline constexpr const char *kNoAdaptersText = QT_TRANSLATE_NOOP("AdapterList", "Network adapters can not be detected.");
std::string leaseAllResultText(LeaseCommand command, const std::vector<NetworkAdapterInfo> &refreshed);

// The indexes the "All" commands act on: every entry with a description.
std::vector<std::int32_t> leaseAllIndexes(const std::vector<NetworkAdapterInfo> &list);

} // namespace vantor
