// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the Windows session (WM_QUERYENDSESSION, WM_ENDSESSION at a
// hidden top-level window) and the console's Ctrl+C, Ctrl+Break and close.
#include "platform/TerminationSignals.h"

#include "platform/windows/HiddenWindow.h"

#include <QMetaObject>

#include <windows.h>

#include <atomic>

namespace vantor {

namespace {

constexpr wchar_t kWindowClass[] = L"VantorSessionWindow";

class WindowsTerminationSignals;
std::atomic<WindowsTerminationSignals *> g_current {nullptr};

class WindowsTerminationSignals : public TerminationSignals
{
public:
    explicit WindowsTerminationSignals(QObject *parent);
    ~WindowsTerminationSignals() override;

    void request(int number) { emit terminationRequested(number); }

private:
    HWND m_window = nullptr;
};

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_QUERYENDSESSION:
        // The clean-up runs when the session really ends.
        return TRUE;
    case WM_ENDSESSION:
        // The process may be ended as soon as this returns: clean up now.
        if (wParam)
            if (WindowsTerminationSignals *self = g_current.load())
                self->request(WM_ENDSESSION);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

BOOL WINAPI consoleHandler(DWORD event)
{
    WindowsTerminationSignals *self = g_current.load();
    if (!self)
        return FALSE;
    // Called on a thread of its own: the request goes through the event loop.
    QMetaObject::invokeMethod(self, [self, event] { self->request(static_cast<int>(event)); }, Qt::QueuedConnection);
    return TRUE;
}

WindowsTerminationSignals::WindowsTerminationSignals(QObject *parent)
    : TerminationSignals(parent)
{
    // The first object catches the requests; another one stays deaf.
    WindowsTerminationSignals *none = nullptr;
    if (!g_current.compare_exchange_strong(none, this))
        return;
    // Top-level: only those hear of the session's end.
    m_window = hiddenwindow::create(kWindowClass, windowProc, this, false);
    SetConsoleCtrlHandler(consoleHandler, TRUE);
}

WindowsTerminationSignals::~WindowsTerminationSignals()
{
    WindowsTerminationSignals *self = this;
    if (!g_current.compare_exchange_strong(self, nullptr))
        return;
    SetConsoleCtrlHandler(consoleHandler, FALSE);
    hiddenwindow::destroy(m_window);
}

} // namespace

std::unique_ptr<TerminationSignals> TerminationSignals::create(QObject *parent)
{
    return std::make_unique<WindowsTerminationSignals>(parent);
}

} // namespace vantor
