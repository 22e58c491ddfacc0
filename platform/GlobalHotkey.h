// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace vantor {

// A system-wide hotkey. Values keep the stored encoding: the low 8 bits are a
// Windows virtual-key code, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt, 0x10000 Win.
class GlobalHotkey : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~GlobalHotkey() override = default;

    // Replaces any registered hotkey by value (0: none). A combination the
    // system refuses is dropped: false, and no hotkey is active.
    virtual bool setHotkey(std::uint32_t value) = 0;
    virtual void clear() = 0;
    virtual std::uint32_t current() const = 0;

    // The X11 implementation where an X11 connection exists, else one that
    // refuses every registration.
    static std::unique_ptr<GlobalHotkey> create(QObject *parent = nullptr);

signals:
    void pressed();
};

// Keysym for a Windows virtual-key code (letters, digits, F1..F24, the
// navigation keys); 0 when there is none.
std::uint32_t virtualKeyToKeysym(std::uint8_t vk);

// Records registrations and lets tests press the key.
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
