// SPDX-License-Identifier: GPL-3.0-or-later
// Lock keys from the keyboard LEDs of the X display: the core protocol's
// keyboard control reply carries the LED mask (bit 0 Caps Lock, bit 1 Num
// Lock, bit 2 Scroll Lock on every common keyboard map).
#include "platform/LockKeys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace vantor {

namespace {

class X11LockKeys : public LockKeys
{
public:
    explicit X11LockKeys(xcb_connection_t *conn) : m_conn(conn) {}

    State state() const override
    {
        State s;
        xcb_get_keyboard_control_reply_t *reply =
            xcb_get_keyboard_control_reply(m_conn, xcb_get_keyboard_control(m_conn), nullptr);
        if (!reply)
            return s;
        s.caps = (reply->led_mask & 0x1) != 0;
        s.num = (reply->led_mask & 0x2) != 0;
        s.scroll = (reply->led_mask & 0x4) != 0;
        std::free(reply);
        return s;
    }

private:
    xcb_connection_t *m_conn;
};

class NoLockKeys : public LockKeys
{
public:
    State state() const override { return {}; }
};

} // namespace

std::unique_ptr<LockKeys> LockKeys::create()
{
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t *conn = x11->connection())
            return std::make_unique<X11LockKeys>(conn);
    }
    return std::make_unique<NoLockKeys>();
}

} // namespace vantor
