// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsMessageBus.h"

#include "platform/windows/HiddenWindow.h"

#include <windows.h>

namespace vantor {

namespace {

constexpr wchar_t kWindowClass[] = L"VantorMessageWindow";

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registered window messages are numbered from 0xC000 on.
    if (message >= 0xC000 && message <= 0xFFFF) {
        if (auto *bus = hiddenwindow::ownerOf<WindowsMessageBus>(hwnd)) {
            bus->handleMessage(message, static_cast<qint64>(wParam), static_cast<qint64>(lParam));
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

WindowsMessageBus::WindowsMessageBus(const QString &userName, QObject *parent)
    : MessageBus(userName, parent)
{
    // A top-level window (not a message-only one): broadcasts reach only those.
    m_window = reinterpret_cast<qint64>(hiddenwindow::create(kWindowClass, windowProc, this, false));
}

WindowsMessageBus::~WindowsMessageBus()
{
    hiddenwindow::destroy(reinterpret_cast<HWND>(m_window));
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
