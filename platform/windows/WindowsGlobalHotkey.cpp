// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsGlobalHotkey.h"

#include <windows.h>

namespace vantor {

namespace {

constexpr wchar_t kWindowClass[] = L"VantorHotkeyWindow";
constexpr int kHotkeyId = 1;

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HOTKEY) {
        if (auto *hotkey = reinterpret_cast<WindowsGlobalHotkey *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            hotkey->handleHotkey(static_cast<int>(wParam));
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool registerClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc);
    }();
    return atom != 0;
}

} // namespace

std::unique_ptr<GlobalHotkey> GlobalHotkey::create(QObject *parent)
{
    return std::make_unique<WindowsGlobalHotkey>(parent);
}

WindowsGlobalHotkey::WindowsGlobalHotkey(QObject *parent)
    : GlobalHotkey(parent)
{
    if (!registerClass())
        return;
    // A message-only window: the hotkey needs no window anyone sees.
    HWND hwnd = CreateWindowExW(0, kWindowClass, L"Vantor hotkey", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        return;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_window = hwnd;
}

WindowsGlobalHotkey::~WindowsGlobalHotkey()
{
    clear();
    if (m_window) {
        SetWindowLongPtrW(static_cast<HWND>(m_window), GWLP_USERDATA, 0);
        DestroyWindow(static_cast<HWND>(m_window));
    }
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
