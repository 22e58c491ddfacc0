// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxTerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace vantor {

namespace {

// Carries termination requests from signal handlers into Qt's event loop. The handler writes one
// byte, the signal's number, to a non-blocking pipe; a socket notifier watches the read end, and
// its slot drains the pipe and emits a request per byte. The write end is held in a process-wide
// atomic that also marks the handlers as taken, so one object at a time is active. Setup opens the
// pipe before installing handlers, and teardown runs the other way round.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end for the handler; -1 while no object catches signals.
std::atomic<int> g_writeFd{-1};

extern "C" void onTerminationSignal(int signalNumber)
{
    // The handler may interrupt code between a failed call and its check of errno, and write can
    // change errno.
    const int saved = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a request; losing this one changes nothing.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

std::unique_ptr<TerminationSignals> TerminationSignals::create(QObject *parent)
{
    return std::make_unique<LinuxTerminationSignals>(parent);
}

LinuxTerminationSignals::LinuxTerminationSignals(QObject *parent)
    : TerminationSignals(parent)
{
    if (g_writeFd.load() >= 0)
        return;
    int fds[2];
    // Non-blocking matters at both ends: the handler must not hang on a full pipe, and readPending
    // relies on an empty one returning an error.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readFd = fds[0];
    g_writeFd.store(fds[1]);
    m_notifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxTerminationSignals::readPending);

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

LinuxTerminationSignals::~LinuxTerminationSignals()
{
    if (!m_notifier)
        return;
    // Default actions come back before the pipe is closed, so later signals no longer enter the
    // handler.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    const int writeFd = g_writeFd.exchange(-1);
    ::close(writeFd);
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_readFd);
}

void LinuxTerminationSignals::readPending()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(m_readFd, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            emit terminationRequested(bytes[i]);
    }
}

} // namespace vantor
