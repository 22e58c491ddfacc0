// SPDX-License-Identifier: GPL-3.0-or-later
// The toggle state of the lock keys, as GetKeyState reports it.
#include "platform/LockKeys.h"

#include <windows.h>

namespace vantor {

namespace {

class WindowsLockKeys : public LockKeys
{
public:
    State state() const override
    {
        return {(GetKeyState(VK_NUMLOCK) & 1) != 0, (GetKeyState(VK_CAPITAL) & 1) != 0,
                (GetKeyState(VK_SCROLL) & 1) != 0};
    }
};

} // namespace

std::unique_ptr<LockKeys> LockKeys::create()
{
    return std::make_unique<WindowsLockKeys>();
}

} // namespace vantor
