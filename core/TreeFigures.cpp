// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TreeFigures.h"

#include "core/NodeText.h"

#include <algorithm>

namespace vantor {

// Counts the kinds of nodes in a tree and measures the decoded macro texts, in one pass over
// record pointers. The flat-list overload gathers pointers to everything but level 0 and hands
// them to the pointer overload, which totals the macro bytes and leaves the mean to the rounding
// helper.
std::int64_t roundedMean(std::int64_t sum, std::int64_t count)
{
    if (count <= 0)
        return 0;
    std::int64_t quotient = sum / count;
    const std::int64_t twiceRest = 2 * (sum % count);
    // 5 / 2 gives quotient 2 and rest 1: twice the rest equals count and 2 is even, so it stays 2.
    // 3 / 2 goes from 1 up to 2.
    if (twiceRest > count || (twiceRest == count && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

TreeFigures treeFigures(const std::vector<const NodeRecord *> &records)
{
    TreeFigures f;
    std::int64_t total = 0;
    std::string text;
    for (const NodeRecord *r : records) {
        if (!r)
            continue;
        ++f.nodes;
        const bool separator = !r->name.empty() && r->name.front() == '-';
        if (separator)
            ++f.separators;
        if (hasFlag(r->flags, NodeFlag::Schedule))
            ++f.scheduled;
        if (hasFlag(r->flags, NodeFlag::Snippet))
            ++f.snippets;
        if (hasFlag(r->flags, NodeFlag::Orphan))
            ++f.orphans;
        text.clear();
        decodeFieldInto(r->popup, text);
        if (!text.empty())
            ++f.popups;
        if (separator)
            continue;
        text.clear();
        decodeFieldInto(r->macro, text);
        if (text.empty())
            continue;
        const auto length = static_cast<std::int64_t>(text.size());
        // The first macro sets both extremes; otherwise the initial 0 would win every min.
        f.longestMacro = f.macroScripts == 0 ? length : std::max(f.longestMacro, length);
        f.shortestMacro = f.macroScripts == 0 ? length : std::min(f.shortestMacro, length);
        ++f.macroScripts;
        total += length;
    }
    f.averageMacroLength = roundedMean(total, f.macroScripts);
    return f;
}

TreeFigures treeFigures(const NodeList &records)
{
    std::vector<const NodeRecord *> pointers;
    pointers.reserve(records.size());
    for (const NodeRecord &r : records) {
        if (r.level != 0)
            pointers.push_back(&r);
    }
    return treeFigures(pointers);
}

} // namespace vantor
