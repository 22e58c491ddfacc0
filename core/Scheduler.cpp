// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scheduler.h"

#include "core/Ascii.h"

#include <string_view>

namespace vantor {

bool isScheduleRunnable(const NodeRecord &node)
{
    if (isBlankText(node.macro) || isSeparatorName(node.name))
        return false;
    // Older files mark snippets in the macro only; the tray launcher reads
    // them without converting, and a snippet's schedule flag is meaningless
    // (the configuration utility clears it).
    return (node.flags & NodeFlag::Snippet) == 0 && !containsNoCase(node.macro, "$SNIPPET$");
}

std::vector<int> dueNodes(const NodeList &data, const ScheduleTime &now)
{
    std::vector<int> due;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const NodeRecord &node = data[i];
        if (isScheduleRunnable(node) && scheduleMatches(node.flags, node.schedule, now))
            due.push_back(static_cast<int>(i));
    }
    return due;
}

Scheduler::Tick Scheduler::tick(const NodeList &data, const ScheduleTime &now)
{
    Tick result;
    if (m_interval != kMinuteInterval) {
        if (now.second == 0) {
            m_interval = kMinuteInterval;
            result.restartInterval = m_interval;
        }
        return result;
    }
    result.runs = dueNodes(data, now);
    return result;
}

} // namespace vantor
