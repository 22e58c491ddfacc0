// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Value rules that the settings table, the loaders and the input checks share.
// Internal to SettingsTable.cpp, SettingsLoader.cpp and SettingsChecks.cpp;
// other code uses core/Settings.h.

#include "core/Settings.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::settingsrules {

inline constexpr std::int64_t kAnyMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kAnyMax = std::numeric_limits<std::uint32_t>::max(); // colours use all 32 bits
inline constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Modifier bits of a hotkey value above its virtual-key byte: Shift, Ctrl, Alt, Win.
inline constexpr std::uint32_t kHotKeyMask = 0x000000FFu | 0x2000u | 0x4000u | 0x8000u | 0x10000u;

// Optional sign and decimal digits, nothing else, within 32 bits.
std::optional<std::int32_t> parseDecimal(std::string_view s);

// A non-empty path that fileExists (when given) reports as a file.
bool existingFile(const std::function<bool(const std::string &)> &fileExists, const std::string &path);

bool isMenuFontPercent(std::int64_t percent);

// "ttermpro.exe" for TeraTermPath, "penwright.exe" for PenwrightPath.
const char *exeNameOf(SettingRule rule);

} // namespace vantor::settingsrules
