// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include <array>
#include <string>
#include <string_view>

namespace vantor {

// The last-updated stamp of a node, "dddd, dd-mmm-yyyy hh:nn:ss": long
// weekday name, ", ", two-digit day, "-", abbreviated month name, "-",
// four-digit year, " ", then 24-hour time with two digits each.

using StampTime = LocalTime;

// Day and month names come from the user's locale; these are the English ones.
struct StampNames {
    std::array<std::string_view, 7> longDayNames;    // Monday first
    std::array<std::string_view, 12> shortMonthNames; // January first
};
inline constexpr StampNames kEnglishStampNames = {
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};

// The stamp for time. A day of the week or month out of range gives an empty
// name rather than touching memory it should not.
std::string formatStamp(const StampTime &time, const StampNames &names = kEnglishStampNames);

// The form the status bar shows: "Monday, 14-Dec-2026 10:41:33" becomes
// "Monday, 14-Dec-2026 at 10:41:33" ("at " goes in front of the hour, found as
// the two characters before the first ":"). A text without a ":" after two
// characters (such as the empty stamp of a node never applied) comes back
// unchanged.
std::string stampDisplayText(std::string_view stamp);

} // namespace vantor
