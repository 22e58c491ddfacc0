// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <cstdint>
#include <vector>

namespace vantor {

// Figures about the nodes of a tree, as the Info window lists them. Lengths
// are counted in bytes of the decoded text (one byte per character in the
// single-byte code page).
struct TreeFigures {
    std::int64_t nodes = 0;
    // Nodes that are not separators and carry a macro.
    std::int64_t macroScripts = 0;
    std::int64_t averageMacroLength = 0; // rounded half to even; 0 without macros
    std::int64_t longestMacro = 0;
    std::int64_t shortestMacro = 0;
    std::int64_t scheduled = 0;
    std::int64_t snippets = 0;
    std::int64_t orphans = 0;
    std::int64_t separators = 0;
    // Nodes with a popup text, separators included.
    std::int64_t popups = 0;

    bool operator==(const TreeFigures &) const = default;
};

// sum / count rounded to the nearest integer, an exact half to the even
// neighbour (1.5 -> 2, 2.5 -> 2). 0 when count is 0 or below.
std::int64_t roundedMean(std::int64_t sum, std::int64_t count);

// Over every record given (the caller leaves the top node out). Records
// hold their fields as the tree file does: macro and popup are decoded here.
TreeFigures treeFigures(const std::vector<const NodeRecord *> &records);
// Over a flat tree: every record except the top node (level 0).
TreeFigures treeFigures(const NodeList &records);

} // namespace vantor
