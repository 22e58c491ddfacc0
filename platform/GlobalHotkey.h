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
    // refuses every registration (defined with the X11 implementation).
    static std::unique_ptr<GlobalHotkey> create(QObject *parent = nullptr);

signals:
    void pressed();
};

} // namespace vantor
