// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NetworkAdapter.h"
#include "core/Translate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// The adapter details window's texts.
inline constexpr const char *kRetrievingAdapterText = QT_TRANSLATE_NOOP("AdapterDetails", "Retrieving adapter details...");
inline constexpr const char *kAdapterErrorText = QT_TRANSLATE_NOOP("AdapterDetails", "ERROR retrieving network adapter info.");

// The hardware address as two upper-case hexadecimal digits per byte joined
// by "-"; empty for an address of length 0.
std::string hardwareAddressText(const std::vector<std::uint8_t> &address);

// The ten lines of one adapter, each a label padded to 17 characters
// followed by its value.
std::vector<std::string> adapterDetailLines(const NetworkAdapter &adapter);

// The lines of every adapter with this index, in the system's order (none
// when no adapter has it).
std::vector<std::string> adapterDetailLines(const std::vector<NetworkAdapter> &adapters, std::int32_t index);

} // namespace vantor
