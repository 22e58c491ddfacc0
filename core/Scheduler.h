// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/Schedule.h"

#include <vector>

namespace vantor {

// Whether a node of the tray launcher's flat array may start by schedule at
// all: a macro that is not blank, and neither a separator nor a snippet
// (NodeFlag::Snippet or the old "$SNIPPET$" marker in any letter case), which the
// tray menu never runs either. Macro is the decoded text, as the tray
// launcher loads it.
bool isScheduleRunnable(const NodeRecord &node);

// Indexes into data of the nodes that start at now, in array order.
std::vector<int> dueNodes(const NodeList &data, const ScheduleTime &now);

// The decisions of the tray launcher's scheduler timer, which the caller owns
// and feeds with the local time of each tick. The timer first ticks every
// second until the seconds read 0, then once a minute, so that later ticks
// fall just after each minute starts. The minute of the alignment itself is
// not checked, and nothing is remembered between ticks: a minute that no tick
// falls into is never checked. Stopping and starting the timer keeps the
// interval it has.
class Scheduler
{
public:
    static constexpr int kAlignmentInterval = 1000;
    static constexpr int kMinuteInterval = 60000;

    struct Tick {
        // Not 0: stop the timer and start it again with this interval.
        int restartInterval = 0;
        // Indexes into the array of the nodes to run now, without asking,
        // one after another.
        std::vector<int> runs;
    };

    int interval() const { return m_interval; }
    bool isAligned() const { return m_interval == kMinuteInterval; }

    Tick tick(const NodeList &data, const ScheduleTime &now);

private:
    int m_interval = kAlignmentInterval;
};

} // namespace vantor
