// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GlobalHotkey.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

namespace vantor {

// Keysym for a Windows virtual-key code (letters, digits, F1..F24, the
// navigation keys); 0 when there is none.
std::uint32_t virtualKeyToKeysym(std::uint8_t vk);

// Grabs the key on the root window of the X11 connection Qt holds, and hears
// it through Qt's native event filter.
class X11GlobalHotkey : public GlobalHotkey, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    X11GlobalHotkey(xcb_connection_t *conn, QObject *parent = nullptr);
    ~X11GlobalHotkey() override;

    bool setHotkey(std::uint32_t value) override;
    void clear() override;
    std::uint32_t current() const override { return m_value; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint8_t keycodeFor(std::uint32_t keysym);

    xcb_connection_t *m_conn;
    std::uint32_t m_root = 0;
    std::uint8_t m_minKeycode = 8;
    std::uint8_t m_maxKeycode = 255;
    std::uint8_t m_code = 0;
    std::uint16_t m_mods = 0;
    std::uint32_t m_value = 0;
};

} // namespace vantor
