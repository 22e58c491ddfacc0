// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // `available` asks whether the desktop has a tray now; `pause` lets the
    // given milliseconds pass while events go on being processed.
    SystemTrayWait(std::function<bool()> available, std::function<void(int)> pause, int timeoutMs = kDefaultTimeout)
        : m_available(std::move(available)), m_pause(std::move(pause)), m_timeout(timeoutMs) {}

    // True as soon as a tray is there; false when none came within the time.
    bool wait() const
    {
        for (int waited = 0;; waited += kPollInterval) {
            if (m_available())
                return true;
            if (waited >= m_timeout)
                return false;
            m_pause(kPollInterval);
        }
    }

    // The message box text when no tray came (CR as line break).
    static std::string noTrayMessage()
    {
        return "Vantor lives in the system tray (notification area), but this desktop shows none.\r\r"
               "Add a system tray to the panel (a tray applet, or an extension that shows tray icons), "
               "then start Vantor again.";
    }

private:
    std::function<bool()> m_available;
    std::function<void(int)> m_pause;
    int m_timeout;
};

} // namespace vantor
