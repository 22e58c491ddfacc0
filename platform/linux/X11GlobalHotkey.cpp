// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11GlobalHotkey.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <vector>

namespace vantor {

std::uint32_t virtualKeyToKeysym(std::uint8_t vk)
{
    if (vk >= 0x41 && vk <= 0x5A)        // A..Z -> lower-case keysyms
        return 0x61u + (vk - 0x41u);
    if (vk >= 0x30 && vk <= 0x39)        // 0..9
        return vk;
    // The function keysyms are consecutive, so 0x74 (F5) gives 0xFFBE + 4 = 0xFFC2.
    if (vk >= 0x70 && vk <= 0x87)        // F1..F24
        return 0xFFBEu + (vk - 0x70u);
    switch (vk) {
    case 0x08: return 0xFF08; // Backspace
    case 0x09: return 0xFF09; // Tab
    case 0x0D: return 0xFF0D; // Return
    case 0x1B: return 0xFF1B; // Escape
    case 0x20: return 0x0020; // Space
    case 0x21: return 0xFF55; // Page Up
    case 0x22: return 0xFF56; // Page Down
    case 0x23: return 0xFF57; // End
    case 0x24: return 0xFF50; // Home
    case 0x25: return 0xFF51; // Left
    case 0x26: return 0xFF52; // Up
    case 0x27: return 0xFF53; // Right
    case 0x28: return 0xFF54; // Down
    case 0x2D: return 0xFF63; // Insert
    case 0x2E: return 0xFFFF; // Delete
    default: return 0;
    }
}

namespace {

// Lock and NumLock are grabbed in every combination so that the hotkey
// works whatever their state.
std::vector<std::uint16_t> lockVariants()
{
    return {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
}

// Used when Qt has no X11 connection. Asking for no hotkey (0) succeeds; a real one is refused, so
// the caller learns that it will not work.
class NoGlobalHotkey : public GlobalHotkey
{
public:
    using GlobalHotkey::GlobalHotkey;
    bool setHotkey(std::uint32_t value) override { return value == 0; }
    void clear() override {}
    std::uint32_t current() const override { return 0; }
};

} // namespace

X11GlobalHotkey::X11GlobalHotkey(xcb_connection_t *conn, QObject *parent)
    : GlobalHotkey(parent), m_conn(conn)
{
    const xcb_setup_t *setup = xcb_get_setup(m_conn);
    m_root = xcb_setup_roots_iterator(setup).data->root;
    m_minKeycode = setup->min_keycode;
    m_maxKeycode = setup->max_keycode;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalHotkey::~X11GlobalHotkey()
{
    clear();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The old hotkey is gone even when the new one fails. Example: 0x6041 holds key 0x41 (A) with
// 0x2000 and 0x4000, so the keysym is 0x61 and the modifiers are Shift and Control.
bool X11GlobalHotkey::setHotkey(std::uint32_t value)
{
    clear();
    if (value == 0)
        return true;
    const std::uint32_t keysym = virtualKeyToKeysym(static_cast<std::uint8_t>(value & 0xFF));
    if (keysym == 0)
        return false;
    const xcb_keycode_t code = keycodeFor(keysym);
    if (code == 0)
        return false;
    std::uint16_t mods = 0;
    if (value & 0x2000) mods |= XCB_MOD_MASK_SHIFT;
    if (value & 0x4000) mods |= XCB_MOD_MASK_CONTROL;
    if (value & 0x8000) mods |= XCB_MOD_MASK_1;
    if (value & 0x10000) mods |= XCB_MOD_MASK_4;
    bool ok = true;
    for (std::uint16_t extra : lockVariants()) {
        // The checked form with xcb_request_check waits for the server's answer, so a combination
        // held by another client is known here and not as a later stray error.
        xcb_void_cookie_t c = xcb_grab_key_checked(m_conn, 1, m_root, mods | extra, code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *err = xcb_request_check(m_conn, c)) {
            free(err);
            ok = false;
        }
    }
    // Stored before the result is judged: clear() ungrabs nothing while m_code is 0, and some of
    // the four grabs may have succeeded.
    m_code = code;
    m_mods = mods;
    if (!ok) {
        // Taken by another program: no hotkey at all.
        clear();
        return false;
    }
    m_value = value;
    return true;
}

void X11GlobalHotkey::clear()
{
    if (m_code) {
        for (std::uint16_t extra : lockVariants())
            xcb_ungrab_key(m_conn, m_code, m_root, m_mods | extra);
        // The ungrab requests sit in the output buffer until they are flushed.
        xcb_flush(m_conn);
    }
    m_code = 0;
    m_mods = 0;
    m_value = 0;
}

bool X11GlobalHotkey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_code)
        return false;
    auto *ev = static_cast<xcb_generic_event_t *>(message);
    // The top bit marks events made by SendEvent; it is masked off before the type is compared.
    if ((ev->response_type & 0x7F) != XCB_KEY_PRESS)
        return false;
    auto *kp = reinterpret_cast<xcb_key_press_event_t *>(ev);
    // Caps Lock, NumLock and mouse button bits are dropped, since m_mods holds none of them and
    // the comparison is exact.
    const std::uint16_t relevant = kp->state & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL
                                                | XCB_MOD_MASK_1 | XCB_MOD_MASK_4);
    if (kp->detail == m_code && relevant == m_mods) {
        emit pressed();
        return true;
    }
    return false;
}

std::uint8_t X11GlobalHotkey::keycodeFor(std::uint32_t keysym)
{
    const int count = m_maxKeycode - m_minKeycode + 1;
    xcb_get_keyboard_mapping_cookie_t c = xcb_get_keyboard_mapping(m_conn, m_minKeycode,
                                                                   static_cast<std::uint8_t>(count));
    xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(m_conn, c, nullptr);
    if (!r)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
    const int per = r->keysyms_per_keycode;
    const int len = xcb_get_keyboard_mapping_keysyms_length(r);
    xcb_keycode_t found = 0;
    for (int i = 0; i < len && !found; ++i) {
        // The reply is one flat list with `per` keysyms for each keycode. With a first keycode of
        // 8 and 7 per keycode, index 210 belongs to keycode 8 + 30 = 38. The first match wins.
        if (syms[i] == keysym)
            found = static_cast<xcb_keycode_t>(m_minKeycode + (per ? i / per : 0));
    }
    free(r);
    return found;
}

std::unique_ptr<GlobalHotkey> GlobalHotkey::create(QObject *parent)
{
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t *conn = x11->connection())
            return std::make_unique<X11GlobalHotkey>(conn, parent);
    }
    return std::make_unique<NoGlobalHotkey>(parent);
}

} // namespace vantor
