// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GlobalHotkey.h"

namespace vantor {

// RegisterHotKey on a hidden window of its own, which hears WM_HOTKEY.
class WindowsGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    explicit WindowsGlobalHotkey(QObject *parent = nullptr);
    ~WindowsGlobalHotkey() override;

    bool setHotkey(std::uint32_t value) override;
    void clear() override;
    std::uint32_t current() const override { return m_value; }

    // The modifiers (MOD_...) and virtual key RegisterHotKey gets for a value.
    static unsigned modifiers(std::uint32_t value);
    static unsigned virtualKey(std::uint32_t value) { return value & 0xFF; }

    // Called by the window procedure.
    void handleHotkey(int id);

private:
    void *m_window = nullptr;
    std::uint32_t m_value = 0;
};

} // namespace vantor
