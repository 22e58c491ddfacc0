// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <functional>
#include <string>

namespace vantor {

// At log-on the panel that hosts the system tray often starts after the
// programs of the autostart. The launcher lives in the tray, so it waits a
// little for one to appear; when none does, it tells the user rather than
// running on without any icon.
class SystemTrayWait
{
public:
    static constexpr int kDefaultTimeout = 30000;
    static constexpr int kPollInterval = 500;

    // Calls then after the given milliseconds; events go on meanwhile.
    using Pause = std::function<void(int ms, std::function<void()> then)>;

    // `available` asks whether the desktop has a tray now.
    SystemTrayWait(std::function<bool()> available, Pause pause, int timeoutMs = kDefaultTimeout)
        : m_available(std::move(available)), m_pause(std::move(pause)), m_timeout(timeoutMs) {}

    // Tells done true as soon as a tray is there (at once when it is there
    // already), false when none came within the time. The object must live
    // until then.
    void wait(std::function<void(bool found)> done) const { poll(0, std::move(done)); }

    // The message box text when no tray came (CR as line break).
    static QString noTrayMessage()
    {
        return QCoreApplication::translate("SystemTrayWait",
            "Vantor lives in the system tray (notification area), but this desktop shows none.\r\r"
            "Add a system tray to the panel (a tray applet, or an extension that shows tray icons), "
            "then start Vantor again.");
    }

private:
    void poll(int waited, std::function<void(bool)> done) const
    {
        if (m_available()) {
            done(true);
            return;
        }
        if (waited >= m_timeout) {
            done(false);
            return;
        }
        m_pause(kPollInterval, [this, waited, done = std::move(done)]() mutable {
            poll(waited + kPollInterval, std::move(done));
        });
    }

    std::function<bool()> m_available;
    Pause m_pause;
    int m_timeout;
};

} // namespace vantor
