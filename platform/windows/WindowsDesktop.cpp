// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsDesktop.h"

#include <windows.h>

#include <shldisp.h>

#include <vector>

namespace vantor {

namespace {

void shellMinimizeAll()
{
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellDispatch *shell = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_Shell, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IShellDispatch,
                                   reinterpret_cast<void **>(&shell)))
        && shell) {
        shell->MinimizeAll();
        shell->Release();
    }
    if (SUCCEEDED(init))
        CoUninitialize();
}

} // namespace

DesktopCalls DesktopCalls::system()
{
    return {shellMinimizeAll,
            [] { SendMessageW(GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0); },
            [] { LockWorkStation(); }};
}

std::unique_ptr<WindowArranger> WindowArranger::create()
{
    return std::make_unique<WindowsWindowArranger>();
}

void WindowsWindowArranger::tileHorizontally()
{
    // The windows a user sees in the task bar: visible, top-level, without
    // owner, with a title, not a tool window; minimised ones keep their place.
    // (Done here rather than with TileWindows, whose choice of windows is the
    // system's own and which Wine does not implement.)
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window) && !IsIconic(window) && !GetWindow(window, GW_OWNER)
                && GetWindowTextLengthW(window) > 0 && !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
                reinterpret_cast<std::vector<HWND> *>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    RECT area {};
    if (windows.empty() || !SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return;
    const int count = static_cast<int>(windows.size());
    const int height = (area.bottom - area.top) / count;
    for (int i = 0; i < count; ++i) {
        if (IsZoomed(windows[static_cast<std::size_t>(i)]))
            ShowWindow(windows[static_cast<std::size_t>(i)], SW_RESTORE);
        SetWindowPos(windows[static_cast<std::size_t>(i)], nullptr, area.left, area.top + i * height,
                     area.right - area.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool WindowsWindowArranger::anyWindowTitleContains(const QString &text) const
{
    struct Search {
        QString text;
        bool found = false;
    } search {text, false};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
                return TRUE;
            wchar_t title[128];
            const int length = GetWindowTextW(window, title, 128);
            if (length <= 0)
                return TRUE;
            if (QString::fromWCharArray(title, length).contains(s->text)) {
                s->found = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace vantor
