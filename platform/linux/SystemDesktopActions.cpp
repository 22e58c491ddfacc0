// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/SystemDesktopActions.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

// Performs desktop actions by messaging the X11 window manager or by starting helper programs.
// Showing the desktop first checks that the window manager announces support, then sends a request
// and records that it was sent. Locking runs one helper asynchronously and falls back to a second
// one; either route ends in lockFinished. Atom lookups here are blocking round trips to the X
// server, create the atom if it does not exist yet, and give XCB_ATOM_NONE when no reply arrives.
xcb_atom_t internAtom(xcb_connection_t *conn, const char *name)
{
    xcb_intern_atom_cookie_t c = xcb_intern_atom(conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(conn, c, nullptr);
    if (!r)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = r->atom;
    std::free(r);
    return atom;
}

// Whether the window manager lists atom in the root window's "_NET_SUPPORTED".
bool windowManagerSupports(xcb_connection_t *conn, xcb_window_t root, xcb_atom_t atom)
{
    const xcb_atom_t supported = internAtom(conn, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE || atom == XCB_ATOM_NONE)
        return false;
    // The property is read in chunks of 1024 units (4096 bytes). With 1500 atoms the first reply
    // holds 1024 and leaves 1904 bytes, and the second starts at offset 1024 and brings the other
    // 476.
    std::uint32_t offset = 0; // in 32-bit units
    for (;;) {
        xcb_get_property_cookie_t c = xcb_get_property(conn, 0, root, supported, XCB_ATOM_ATOM, offset, 1024);
        xcb_get_property_reply_t *r = xcb_get_property_reply(conn, c, nullptr);
        if (!r)
            return false;
        bool found = false;
        if (r->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
            const int count = xcb_get_property_value_length(r) / 4;
            for (int i = 0; i < count && !found; ++i)
                found = atoms[i] == atom;
            offset += static_cast<std::uint32_t>(count);
        }
        // Worked out before the reply is freed. Requiring a non-empty chunk guarantees that the
        // offset advances, so the loop ends.
        const bool more = r->format == 32 && r->bytes_after > 0 && xcb_get_property_value_length(r) > 0;
        std::free(r);
        if (found)
            return true;
        if (!more)
            return false;
    }
}

} // namespace

void SystemDesktopActions::showDesktop()
{
    // Cleared first, so an early return can't leave the result of a previous call behind.
    m_showDesktopSent = false;
    // The interface is null when Qt runs on another platform such as Wayland. The connection
    // belongs to Qt and must not be closed here.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
    if (!conn)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    const xcb_atom_t showing = internAtom(conn, "_NET_SHOWING_DESKTOP");
    if (!windowManagerSupports(conn, root, showing))
        return;
    // The EWMH request: a client message to the root window that the window
    // manager receives through its substructure redirect.
    xcb_client_message_event_t ev;
    // The whole event goes over the wire, so the unused data fields have to be zero rather than
    // stack contents.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = root;
    ev.type = showing;
    // 1 asks to enter the show-desktop mode; 0 would ask to leave it.
    ev.data.data32[0] = 1;
    xcb_send_event(conn, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
    // xcb only queues the event; without the flush it could sit in the buffer until some later
    // request.
    xcb_flush(conn);
    m_showDesktopSent = true;
}

void SystemDesktopActions::startScreenSaver()
{
    startHelper(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")});
}

void SystemDesktopActions::lockScreen()
{
    const QString loginctl = QStandardPaths::findExecutable(QStringLiteral("loginctl"));
    if (loginctl.isEmpty()) {
        // On this path lockFinished is emitted before lockScreen returns, so a listener must be
        // connected before the call.
        lockWithScreenSaver();
        return;
    }
    // loginctl fails outside a login session (no session of the caller), so
    // its result decides whether the fallback runs; it is waited for through
    // the event loop, never blocking it.
    auto *process = new QProcess(this);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    // With the handler below this covers each outcome once: a process that ran, even one that
    // crashed, ends here, while one that failed to start never emits finished.
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        // The process is still emitting this signal, so deletion has to wait for the event loop.
        process->deleteLater();
        if (status == QProcess::NormalExit && exitCode == 0)
            emit lockFinished();
        else
            lockWithScreenSaver();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        process->deleteLater();
        lockWithScreenSaver();
    });
    const QStringList arguments{QStringLiteral("lock-session")};
    process->start(loginctl, arguments);
    emit helperStarted(loginctl, arguments);
}

void SystemDesktopActions::lockWithScreenSaver()
{
    startHelper(QStringLiteral("xdg-screensaver"), {QStringLiteral("lock")});
    // Emitted whether or not the helper could be started, so a caller waiting for the end of the
    // request is not left hanging.
    emit lockFinished();
}

// Returns false when the program is not on PATH or can't be started, and helperStarted is emitted
// only on success. The child is detached, so its exit code is never seen.
bool SystemDesktopActions::startHelper(const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return false;
    if (!QProcess::startDetached(program, arguments))
        return false;
    emit helperStarted(program, arguments);
    return true;
}

} // namespace vantor
