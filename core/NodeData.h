// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// One connection of the tree. Texts are bytes in the Windows-1252 code page,
// exactly as the tree file holds them (see NodeText.h for what is escaped or
// encoded where).
struct rVTNodeData {
    std::string Name;
    std::string Macro;
    std::string Popup;
    std::string Schedule;
    std::string Updated;
    std::string Colors;
    std::int32_t ImageIndex = 0;
    std::int32_t Level = 0;
    std::uint8_t Flags = 0;

    bool operator==(const rVTNodeData &) const = default;
};

// Option bits of rVTNodeData::Flags. Bits 5 to 7 are always 0.
enum NodeFlag : std::uint8_t {
    nfLogSession = 0x01,
    nfSnippet = 0x02,
    nfOrphan = 0x04,
    nfHide = 0x08,
    nfSchedule = 0x10,
};

// The flat form of the tree: records in file pre-order, levels from 1.
using VTData = std::vector<rVTNodeData>;

// Nearest preceding element whose Level is one less than the element's; -1 for
// a first-level node (or an index out of range).
int FlatParent(const VTData &data, int index);

// Name of a new separator line; a name starting with "-" makes a separator.
inline constexpr const char *kSeparatorName = "----- separator line -----";
inline bool IsSeparatorName(const std::string &name) { return !name.empty() && name.front() == '-'; }

} // namespace vantor
