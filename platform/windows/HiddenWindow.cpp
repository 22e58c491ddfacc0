// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/HiddenWindow.h"

namespace vantor::hiddenwindow {

HWND create(const wchar_t *className, WNDPROC procedure, void *owner, bool messageOnly)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    HWND window = messageOnly
        ? CreateWindowExW(0, className, L"Vantor", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr)
        : CreateWindowExW(WS_EX_TOOLWINDOW, className, L"Vantor", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                          nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return window;
}

void destroy(HWND window)
{
    if (!window)
        return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

} // namespace vantor::hiddenwindow
