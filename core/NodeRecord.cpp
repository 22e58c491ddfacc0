// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeRecord.h"

namespace vantor {

// Scans backwards for the nearest record one level up, which in pre-order is the parent: with
// levels 1, 2, 3, 2, index 3 gives 0.
int flatParent(const NodeList &data, int index)
{
    if (index < 0 || index >= static_cast<int>(data.size()))
        return -1;
    const std::int32_t wanted = data[static_cast<std::size_t>(index)].level - 1;
    for (int i = index - 1; i >= 0; --i) {
        if (data[static_cast<std::size_t>(i)].level == wanted)
            return i;
    }
    return -1;
}

} // namespace vantor
