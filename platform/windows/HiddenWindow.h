// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace vantor::hiddenwindow {

// A window nobody sees, of the class `className` (registered on first use)
// with `procedure`; `owner` is kept with it for the procedure (ownerOf).
// A top-level one hears broadcasts and the session's end; a message-only one
// (`messageOnly`) hears only what is sent or posted to it. nullptr on failure.
HWND create(const wchar_t *className, WNDPROC procedure, void *owner, bool messageOnly);

// What create() kept, or nullptr after destroy().
template <class T>
T *ownerOf(HWND window)
{
    return reinterpret_cast<T *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Forgets the owner first, so no message reaches it any more, then destroys.
void destroy(HWND window);

} // namespace vantor::hiddenwindow
