// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopActions.h"
#include "platform/WindowArranger.h"

#include <functional>

namespace vantor {

// The desktop requests as the system's functions, one each, so that a test
// can record them where Wine carries none out (it cannot lock a workstation).
struct DesktopCalls {
    // The shell's "Minimize all" (Shell.Application's MinimizeAll).
    std::function<void()> minimizeAll;
    // WM_SYSCOMMAND with SC_SCREENSAVE to the desktop window.
    std::function<void()> startScreenSaver;
    // LockWorkStation.
    std::function<void()> lockWorkStation;

    static DesktopCalls system();
};

class WindowsDesktopActions : public DesktopActions
{
public:
    explicit WindowsDesktopActions(DesktopCalls calls = DesktopCalls::system()) : m_calls(std::move(calls)) {}

    void showDesktop() override { m_calls.minimizeAll(); }
    void startScreenSaver() override { m_calls.startScreenSaver(); }
    void lockScreen() override { m_calls.lockWorkStation(); }

private:
    DesktopCalls m_calls;
};

// Tera Term windows among the top-level windows: minimise all through the
// shell, tile with TileWindows, titles with EnumWindows.
class WindowsWindowArranger : public WindowArranger
{
public:
    explicit WindowsWindowArranger(DesktopCalls calls = DesktopCalls::system()) : m_calls(std::move(calls)) {}

    void minimizeAll() override { m_calls.minimizeAll(); }
    void tileHorizontally() override;
    bool anyWindowTitleContains(const QString &text) const override;

private:
    DesktopCalls m_calls;
};

} // namespace vantor
