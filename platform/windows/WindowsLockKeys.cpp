// SPDX-License-Identifier: GPL-3.0-or-later
// Lock keys from the keyboard's toggle states (the low bit of GetKeyState).
#include "platform/LockKeys.h"

#include <windows.h>

namespace vantor {

namespace {

class WindowsLockKeys final : public LockKeys
{
public:
    State state() const override
    {
        auto on = [](int key) { return (GetKeyState(key) & 1) != 0; };
        return {on(VK_NUMLOCK), on(VK_CAPITAL), on(VK_SCROLL)};
    }
};

} // namespace

std::unique_ptr<LockKeys> LockKeys::create()
{
    return std::make_unique<WindowsLockKeys>();
}

} // namespace vantor
