// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeGlobalHotkey.h"

#include "platform/linux/X11GlobalHotkey.h"

namespace vantor {

bool FakeGlobalHotkey::setHotkey(std::uint32_t value)
{
    // The old hotkey goes first, so a refused value leaves none.
    m_value = 0;
    if (value == 0)
        return true;
    ++registrations;
    // The low byte is the key; modifiers do not matter here.
    if (value == refused || virtualKeyToKeysym(static_cast<std::uint8_t>(value & 0xFF)) == 0)
        return false;
    m_value = value;
    return true;
}

} // namespace vantor
