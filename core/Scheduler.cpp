// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scheduler.h"

#include <string_view>

namespace vantor {

namespace {

bool IsBlankText(std::string_view s)
{
    for (char c : s) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

bool HasSnippetMarker(std::string_view macro)
{
    constexpr std::string_view marker = "$SNIPPET$";
    if (macro.size() < marker.size())
        return false;
    for (std::size_t i = 0; i + marker.size() <= macro.size(); ++i) {
        std::size_t k = 0;
        while (k < marker.size()) {
            char c = macro[i + k];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            if (c != marker[k])
                break;
            ++k;
        }
        if (k == marker.size())
            return true;
    }
    return false;
}

} // namespace

bool isScheduleRunnable(const NodeRecord &node)
{
    if (IsBlankText(node.macro) || isSeparatorName(node.name))
        return false;
    // Older files mark snippets in the macro only; the tray launcher reads
    // them without converting, and a snippet's schedule flag is meaningless
    // (the configuration utility clears it).
    return (node.flags & NodeFlag::Snippet) == 0 && !HasSnippetMarker(node.macro);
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
