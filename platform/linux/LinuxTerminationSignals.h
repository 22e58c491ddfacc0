// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TerminationSignals.h"

class QSocketNotifier;

namespace vantor {

// SIGTERM, SIGHUP and SIGINT through a self-pipe: the handler only writes the
// signal's number into a pipe (safe in a signal handler, from any thread),
// and a QSocketNotifier on the other end emits terminationRequested on the
// main thread. Programs started from here get the default handlers back
// (exec resets caught signals), and nothing is blocked, so children inherit
// no blocked mask.
class LinuxTerminationSignals final : public TerminationSignals
{
    Q_OBJECT
public:
    explicit LinuxTerminationSignals(QObject *parent = nullptr);
    ~LinuxTerminationSignals() override;

    // Whether the handlers are in place (false when a pipe could not be made
    // or another object already holds them).
    bool isActive() const { return m_notifier != nullptr; }

private:
    void readPending();

    int m_readFd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vantor
