// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace vantor {

// The toggle state of Num Lock, Caps Lock and Scroll Lock, for status bars.
class LockKeys
{
public:
    struct State {
        bool num = false;
        bool caps = false;
        bool scroll = false;
    };

    virtual ~LockKeys() = default;
    virtual State state() const = 0;

    // The keyboard LEDs of the X display; where there is none, every key
    // reads as off.
    static std::unique_ptr<LockKeys> create();
};

} // namespace vantor
