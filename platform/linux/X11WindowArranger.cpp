// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11WindowArranger.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vantor {

namespace {

// Caps what is read of a list property: no desktop has more windows.
constexpr std::uint32_t kMaxLongs = 65536;
// Tera Term's title test reads titles up to this many characters.
constexpr int kTitleLength = 127;
// ICCCM WM_STATE values and the EWMH source indication of a pager.
constexpr std::uint32_t kIconicState = 3;
// Shifted left by 12 in the move-resize flags: 0x1 + 0xF00 + 0x2000 = 0x2F01.
constexpr std::uint32_t kSourcePager = 2;

// The value lands in `longs` or `bytes` according to its format, and the other stays empty.
// `present` tells a property that exists but is empty, or has another format, from one that is
// absent.
struct Property {
    bool present = false;
    std::uint32_t type = 0;
    std::vector<std::uint32_t> longs; // format 32
    std::string bytes;                // format 8
};

// Reads at most maxLongs 32-bit units, so 1024 means 4096 bytes even for text. A window that has
// vanished since it was listed gives no reply and looks like one without the property, so callers
// need no error path of their own.
Property readProperty(xcb_connection_t *conn, xcb_window_t window, xcb_atom_t name, std::uint32_t maxLongs)
{
    Property p;
    if (!conn || name == XCB_ATOM_NONE)
        return p;
    auto *r = xcb_get_property_reply(conn, xcb_get_property(conn, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, maxLongs),
                                     nullptr);
    if (!r)
        return p;
    // The server answers for a property that does not exist too, with the type None.
    if (r->type != XCB_ATOM_NONE) {
        p.present = true;
        p.type = r->type;
        const int length = xcb_get_property_value_length(r);
        const auto *value = static_cast<const char *>(xcb_get_property_value(r));
        if (r->format == 32 && length >= 0) {
            const auto *longs = reinterpret_cast<const std::uint32_t *>(value);
            // The length is in bytes, and XCB packs 32-bit items in four bytes each whatever the
            // size of long.
            p.longs.assign(longs, longs + length / 4);
        } else if (r->format == 8 && length >= 0) {
            p.bytes.assign(value, static_cast<std::size_t>(length));
        }
    }
    std::free(r);
    return p;
}

} // namespace

// A missing or broken connection becomes null here. clients() then returns an empty list, at which
// the public methods stop, so the code after those checks can use m_conn freely.
X11WindowArranger::X11WindowArranger(xcb_connection_t *conn)
    : m_conn(conn && !xcb_connection_has_error(conn) ? conn : nullptr)
{
    if (m_conn)
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
}

// Costs a round trip to the server, which is why the callers fetch their atoms once before looping
// over windows. The atom is created when it does not exist yet; None comes back only when the
// request fails.
std::uint32_t X11WindowArranger::atom(const char *name) const
{
    auto *r = xcb_intern_atom_reply(
        m_conn, xcb_intern_atom(m_conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Reads the window manager's list afresh on each call, so a window manager started or replaced
// later is noticed.
bool X11WindowArranger::supported(std::uint32_t wanted) const
{
    const Property list = readProperty(m_conn, m_root, atom("_NET_SUPPORTED"), kMaxLongs);
    return std::find(list.longs.begin(), list.longs.end(), wanted) != list.longs.end();
}

std::vector<std::uint32_t> X11WindowArranger::clients() const
{
    if (!m_conn)
        return {};
    const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    // The list property may be left over from a window manager that has ended, so it counts only
    // when _NET_SUPPORTED names it.
    if (!supported(clientList))
        return {};
    const Property list = readProperty(m_conn, m_root, clientList, kMaxLongs);
    // Also covers an absent property, whose type stays 0.
    if (list.type != XCB_ATOM_WINDOW)
        return {};
    return list.longs;
}

// Only queues the message; the caller flushes after its last one.
void X11WindowArranger::sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const
{
    // The window manager receives requests about its clients as client
    // messages to the root window, through its substructure redirect.
    xcb_client_message_event_t ev;
    // xcb_send_event sends a fixed 32 bytes, so the fields not set below must not hold stack
    // contents.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = type;
    std::copy(std::begin(data), std::end(data), ev.data.data32);
    xcb_send_event(m_conn, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

void X11WindowArranger::minimizeAll()
{
    const std::vector<std::uint32_t> windows = clients();
    if (windows.empty())
        return;
    const xcb_atom_t changeState = atom("WM_CHANGE_STATE");
    for (std::uint32_t window : windows)
        sendToRoot(window, changeState, {kIconicState, 0, 0, 0, 0});
    xcb_flush(m_conn);
}

// Stacks the windows as full-width bands from top to bottom, in the order of clients(). Filtering
// comes first because the number of windows left decides the height of a band.
void X11WindowArranger::tileHorizontally()
{
    const std::vector<std::uint32_t> windows = clients();
    if (windows.empty())
        return;
    const xcb_atom_t wmState = atom("WM_STATE");
    const xcb_atom_t netState = atom("_NET_WM_STATE");
    const xcb_atom_t hidden = atom("_NET_WM_STATE_HIDDEN");
    const xcb_atom_t windowType = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normalType = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t dialogType = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const xcb_atom_t wmDesktop = atom("_NET_WM_DESKTOP");

    const Property current = readProperty(m_conn, m_root, atom("_NET_CURRENT_DESKTOP"), 1);
    // Without a current desktop from the window manager, desktop 0 is assumed.
    const std::uint32_t desktop = current.longs.empty() ? 0 : current.longs[0];

    // Windows that are not minimised, of the ordinary kinds (no docks,
    // panels or desktop), on the current desktop or on all of them.
    std::vector<std::uint32_t> tiled;
    for (std::uint32_t window : windows) {
        const Property state = readProperty(m_conn, window, wmState, 2);
        // A window without WM_STATE is not taken as minimised. The hidden state below is a second
        // sign of the same thing, and either one excludes the window.
        if (!state.longs.empty() && state.longs[0] == kIconicState)
            continue;
        const Property net = readProperty(m_conn, window, netState, 64);
        if (std::find(net.longs.begin(), net.longs.end(), hidden) != net.longs.end())
            continue;
        const Property type = readProperty(m_conn, window, windowType, 16);
        // The property lists types in order of preference and the first one decides. A window that
        // names no type is tiled as an ordinary one.
        if (!type.longs.empty() && type.longs[0] != normalType && type.longs[0] != dialogType)
            continue;
        const Property onDesktop = readProperty(m_conn, window, wmDesktop, 1);
        // 0xFFFFFFFF is the EWMH value for a window on all desktops. A window without a desktop
        // number is kept.
        if (!onDesktop.longs.empty() && onDesktop.longs[0] != desktop && onDesktop.longs[0] != 0xFFFFFFFFu)
            continue;
        tiled.push_back(window);
    }
    if (tiled.empty())
        return;

    // The work area of the current desktop; the whole screen without one.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
    std::int64_t x = 0, y = 0, width = screen->width_in_pixels, height = screen->height_in_pixels;
    const Property area = readProperty(m_conn, m_root, atom("_NET_WORKAREA"), kMaxLongs);
    // The work area holds x, y, width and height for each desktop in turn. Desktop 2 starts at
    // index 8 and needs at least 12 values; a shorter list leaves the whole screen in use.
    if (area.longs.size() >= 4 * (std::size_t(desktop) + 1)) {
        const std::uint32_t *a = &area.longs[4 * std::size_t(desktop)];
        if (a[2] > 0 && a[3] > 0) {
            x = a[0];
            y = a[1];
            width = a[2];
            height = a[3];
        }
    }

    const xcb_atom_t moveResize = atom("_NET_MOVERESIZE_WINDOW");
    const bool ewmhMove = supported(moveResize);
    const auto count = static_cast<std::int64_t>(tiled.size());
    for (std::int64_t i = 0; i < count; ++i) {
        // Both edges come from the same formula, so one band ends where the next begins and the
        // rounding leaves no gap. A height of 1000 with three windows gives edges 0, 333, 666 and
        // 1000, so bands of 333, 333 and 334. The 64-bit type keeps the product from overflowing.
        const std::int64_t top = y + height * i / count;
        const std::int64_t bottom = y + height * (i + 1) / count;
        const auto window = tiled[static_cast<std::size_t>(i)];
        // With more windows than pixels a band could come out as 0, a height X11 does not accept.
        const auto h = static_cast<std::uint32_t>(std::max<std::int64_t>(1, bottom - top));
        if (ewmhMove) {
            // Gravity north-west, x, y, width and height given, from a pager.
            const std::uint32_t flags = 1u | (0xFu << 8) | (kSourcePager << 12);
            sendToRoot(window, moveResize,
                       {flags, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(top),
                        static_cast<std::uint32_t>(width), h});
        } else {
            // The values must stand in the order of the mask bits: x, y, width, height.
            const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(top),
                                            static_cast<std::uint32_t>(width), h};
            xcb_configure_window(m_conn, window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 values);
        }
    }
    xcb_flush(m_conn);
}

// Compares with letter case and looks at the start of each title only, up to kTitleLength. Stops
// at the first match, which saves the round trips for the remaining windows.
bool X11WindowArranger::anyWindowTitleContains(const QString &text) const
{
    const std::vector<std::uint32_t> windows = clients();
    if (windows.empty())
        return false;
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // Every managed window is visible in the sense of the title test: the
    // window manager drops withdrawn windows from its list, and minimised
    // ones count as on Windows.
    for (std::uint32_t window : windows) {
        // The mere presence of the property counts, whatever window it names.
        if (readProperty(m_conn, window, XCB_ATOM_WM_TRANSIENT_FOR, 1).present)
            continue; // owned by another window
        const Property name = readProperty(m_conn, window, netName, 1024);
        QString title;
        // The UTF-8 name is used only when its type says so; otherwise the older WM_NAME is read
        // as Latin-1. An empty UTF-8 name does not fall back: the window counts as untitled.
        if (name.present && name.type == utf8)
            title = QString::fromUtf8(name.bytes.data(), static_cast<qsizetype>(name.bytes.size()));
        else {
            const Property plain = readProperty(m_conn, window, XCB_ATOM_WM_NAME, 1024);
            title = QString::fromLatin1(plain.bytes.data(), static_cast<qsizetype>(plain.bytes.size()));
        }
        if (title.isEmpty())
            continue;
        if (title.left(kTitleLength).contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// Returns an arranger even without X11; its null connection makes the calls do nothing.
std::unique_ptr<WindowArranger> WindowArranger::create()
{
    xcb_connection_t *conn = nullptr;
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        conn = x11->connection();
    return std::make_unique<X11WindowArranger>(conn);
}

} // namespace vantor
