// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsMessageBus.h"

#include <windows.h>

namespace vantor {

namespace {

constexpr wchar_t kWindowClass[] = L"VantorMessageWindow";

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registered window messages are numbered from 0xC000 on.
    if (message >= 0xC000 && message <= 0xFFFF) {
        if (auto *bus = reinterpret_cast<WindowsMessageBus *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            bus->handleMessage(message, static_cast<qint64>(wParam), static_cast<qint64>(lParam));
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

ATOM windowClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc);
    }();
    return atom;
}

} // namespace

WindowsMessageBus::WindowsMessageBus(const QString &userName, QObject *parent)
    : MessageBus(userName, parent)
{
    if (!windowClass())
        return;
    // A top-level window (not a message-only one): broadcasts reach only those.
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"Vantor", WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        return;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_window = reinterpret_cast<qint64>(hwnd);
}

WindowsMessageBus::~WindowsMessageBus()
{
    if (m_window) {
        HWND hwnd = reinterpret_cast<HWND>(m_window);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);
    }
}

unsigned int WindowsMessageBus::messageNumber(const QString &name)
{
    const std::wstring wide = name.toStdWString();
    const UINT number = RegisterWindowMessageW(wide.c_str());
    if (number)
        m_names.insert(number, name);
    return number;
}

void WindowsMessageBus::broadcast(const QString &name, qint64 senderId, qint64 argument)
{
    const UINT number = messageNumber(name);
    if (number)
        SendNotifyMessageW(HWND_BROADCAST, number, static_cast<WPARAM>(senderId), static_cast<LPARAM>(argument));
}

void WindowsMessageBus::handleMessage(unsigned int message, qint64 wParam, qint64 lParam)
{
    QString name = m_names.value(message);
    if (name.isEmpty()) {
        // Registered messages share their numbers and names with clipboard formats.
        wchar_t buffer[256];
        const int length = GetClipboardFormatNameW(message, buffer, 256);
        if (length <= 0)
            return;
        name = QString::fromWCharArray(buffer, length);
        m_names.insert(message, name);
    }
    deliver(name, wParam, lParam);
}

} // namespace vantor
