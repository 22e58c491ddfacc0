// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GlobalHotkey.h"

#include <cstdint>

namespace vantor {

// Records registrations and lets tests press the key. Like the X11 hotkey it
// refuses a key without a keysym.
class FakeGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    using GlobalHotkey::GlobalHotkey;
    bool setHotkey(std::uint32_t value) override;
    void clear() override { m_value = 0; }
    std::uint32_t current() const override { return m_value; }
    void press() { if (m_value) emit pressed(); }
    // Values the fake refuses, as if another program had taken them.
    std::uint32_t refused = 0;
    int registrations = 0;

private:
    std::uint32_t m_value = 0;
};

} // namespace vantor
