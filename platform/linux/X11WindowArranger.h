// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowArranger.h"

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace vantor {

// Arranges windows through the window manager's EWMH interface: the managed
// windows come from "_NET_CLIENT_LIST", minimising is the ICCCM iconify
// request, tiling asks "_NET_MOVERESIZE_WINDOW" (a configure request where
// the window manager lacks it) within "_NET_WORKAREA". Without a window
// manager that announces "_NET_CLIENT_LIST" (or without a connection) every
// call does nothing and no title is found.
class X11WindowArranger final : public WindowArranger
{
public:
    explicit X11WindowArranger(xcb_connection_t *conn);

    void minimizeAll() override;
    void tileHorizontally() override;
    bool anyWindowTitleContains(const QString &text) const override;

private:
    std::uint32_t atom(const char *name) const;
    bool supported(std::uint32_t atom) const;
    // Managed windows in the order the window manager lists them (the order
    // they were mapped); empty without a window manager.
    std::vector<std::uint32_t> clients() const;
    void sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const;

    xcb_connection_t *m_conn;
    std::uint32_t m_root = 0;
};

} // namespace vantor
