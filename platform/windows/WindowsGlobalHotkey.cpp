// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsGlobalHotkey.h"

#include "platform/windows/HiddenWindow.h"

#include <windows.h>

namespace vantor {

namespace {

constexpr wchar_t kWindowClass[] = L"VantorHotkeyWindow";
constexpr int kHotkeyId = 1;

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HOTKEY) {
        if (auto *hotkey = hiddenwindow::ownerOf<WindowsGlobalHotkey>(hwnd)) {
            hotkey->handleHotkey(static_cast<int>(wParam));
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

std::unique_ptr<GlobalHotkey> GlobalHotkey::create(QObject *parent)
{
    return std::make_unique<WindowsGlobalHotkey>(parent);
}

WindowsGlobalHotkey::WindowsGlobalHotkey(QObject *parent)
    : GlobalHotkey(parent)
{
    // A message-only window: WM_HOTKEY is posted to the window that registered.
    m_window = hiddenwindow::create(kWindowClass, windowProc, this, true);
}

WindowsGlobalHotkey::~WindowsGlobalHotkey()
{
    clear();
    hiddenwindow::destroy(static_cast<HWND>(m_window));
}

unsigned WindowsGlobalHotkey::modifiers(std::uint32_t value)
{
    unsigned mods = MOD_NOREPEAT;
    if (value & 0x2000)
        mods |= MOD_SHIFT;
    if (value & 0x4000)
        mods |= MOD_CONTROL;
    if (value & 0x8000)
        mods |= MOD_ALT;
    if (value & 0x10000)
        mods |= MOD_WIN;
    return mods;
}

bool WindowsGlobalHotkey::setHotkey(std::uint32_t value)
{
    clear();
    if (value == 0)
        return true;
    if (!m_window || virtualKey(value) == 0)
        return false;
    if (!RegisterHotKey(static_cast<HWND>(m_window), kHotkeyId, modifiers(value), virtualKey(value)))
        return false;
    m_value = value;
    return true;
}

void WindowsGlobalHotkey::clear()
{
    if (m_value != 0 && m_window)
        UnregisterHotKey(static_cast<HWND>(m_window), kHotkeyId);
    m_value = 0;
}

void WindowsGlobalHotkey::handleHotkey(int id)
{
    if (id == kHotkeyId && m_value != 0)
        emit pressed();
}

} // namespace vantor
