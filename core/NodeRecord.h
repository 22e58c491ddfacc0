// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// One connection of the tree. Texts are bytes in the Windows-1252 code page,
// exactly as the tree file holds them (see NodeText.h for what is escaped or
// encoded where).
struct NodeRecord {
    std::string name;
    std::string macro;
    std::string popup;
    std::string schedule;
    std::string updated;
    std::string colors;
    std::int32_t imageIndex = 0;
    std::int32_t level = 0;
    std::uint8_t flags = 0;

    bool operator==(const NodeRecord &) const = default;
};

// Option bits of NodeRecord::flags. Bits 5 to 7 are always 0.
enum class NodeFlag : std::uint8_t {
    LogSession = 0x01,
    Snippet = 0x02,
    Orphan = 0x04,
    Hide = 0x08,
    Schedule = 0x10,
};

constexpr std::uint8_t flagBit(NodeFlag flag) { return static_cast<std::uint8_t>(flag); }
constexpr bool hasFlag(std::uint8_t flags, NodeFlag flag) { return (flags & flagBit(flag)) != 0; }
constexpr void setFlag(std::uint8_t &flags, NodeFlag flag, bool on = true)
{
    flags = on ? static_cast<std::uint8_t>(flags | flagBit(flag)) : static_cast<std::uint8_t>(flags & ~flagBit(flag));
}
// Bit arithmetic on the stored byte, so that masks read as they are written.
constexpr std::uint8_t operator|(NodeFlag a, NodeFlag b) { return static_cast<std::uint8_t>(flagBit(a) | flagBit(b)); }
constexpr std::uint8_t operator|(std::uint8_t a, NodeFlag b) { return static_cast<std::uint8_t>(a | flagBit(b)); }
constexpr std::uint8_t operator&(std::uint8_t a, NodeFlag b) { return static_cast<std::uint8_t>(a & flagBit(b)); }
constexpr std::uint8_t operator~(NodeFlag a) { return static_cast<std::uint8_t>(~flagBit(a)); }
constexpr std::uint8_t &operator|=(std::uint8_t &a, NodeFlag b) { return a = a | b; }

// The flat form of the tree: records in file pre-order, levels from 1.
using NodeList = std::vector<NodeRecord>;

// Nearest preceding element whose Level is one less than the element's; -1 for
// a first-level node (or an index out of range).
int flatParent(const NodeList &data, int index);

// Name of a new separator line; a name starting with "-" makes a separator.
inline constexpr const char *kSeparatorName = "----- separator line -----";
inline bool isSeparatorName(const std::string &name) { return !name.empty() && name.front() == '-'; }

} // namespace vantor
