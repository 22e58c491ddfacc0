// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 side of the desktop: the global hotkey as X delivers it, and the
// "show desktop" request as a window manager receives it. Runs itself inside
// a private X server so that it never grabs keys on the user's desktop.
#include "platform/DesktopActions.h"
#include "platform/GlobalHotkey.h"
#include "platform/linux/X11GlobalHotkey.h"
#include "platform/linux/SystemDesktopActions.h"
#include "tests/support/PrivateXServer.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

using namespace vantor;

namespace {

// The low byte is the virtual key code (0x54 is T, 0x5A is Z) and the bits above it are the
// modifiers, 0xC0 for Ctrl+Alt. The function keys below have no modifiers.
constexpr std::uint32_t kCtrlAltT = 0xC054;
constexpr std::uint32_t kCtrlAltZ = 0xC05A;
constexpr std::uint32_t kF9 = 0x78;
constexpr std::uint32_t kF10 = 0x79;
constexpr int kWait = 15000;

bool haveX11()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection();
}

// All keys go to one xdotool call, which presses them in the given order. The call blocks until
// xdotool ends; a failure to start or a crash gives a negative result and so false.
bool pressKeys(const QStringList &keys)
{
    QStringList args{QStringLiteral("key")};
    args += keys;
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

xcb_atom_t atom(xcb_connection_t *conn, const char *name)
{
    auto *r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                    nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// A round trip: every request sent before has been handled by the server.
void sync(xcb_connection_t *conn)
{
    std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
}

} // namespace

class TestX11Desktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!haveX11())
            QSKIP("no X display (xvfb-run missing?)");
    }

    void hotkeyPressedThroughX()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
        // X delivers keys in order: once the sentinel's F10 has arrived, every
        // key pressed before it has been seen too.
        std::unique_ptr<GlobalHotkey> sentinel = GlobalHotkey::create();
        // The spies count over the whole test, so the expected numbers below are running totals.
        QSignalSpy pressed(hotkey.get(), &GlobalHotkey::pressed);
        QSignalSpy sentinelPressed(sentinel.get(), &GlobalHotkey::pressed);
        QVERIFY(sentinel->setHotkey(kF10));

        QVERIFY(hotkey->setHotkey(kCtrlAltT));
        QCOMPARE(hotkey->current(), kCtrlAltT);
        // F9 is pressed although it is not registered yet, to show that a foreign key does not
        // count.
        QVERIFY(pressKeys({"ctrl+alt+t", "F9", "F10"}));
        QTRY_COMPARE_WITH_TIMEOUT(sentinelPressed.count(), 1, kWait);
        // One press from Ctrl+Alt+T. An exact count is possible because the sentinel has already
        // fired.
        QCOMPARE(pressed.count(), 1);

        // Changed to F9: only F9 counts.
        QVERIFY(hotkey->setHotkey(kF9));
        QVERIFY(pressKeys({"ctrl+alt+t", "F9", "F10"}));
        QTRY_COMPARE_WITH_TIMEOUT(sentinelPressed.count(), 2, kWait);
        // F9 adds one to the earlier total; the old combination would have made it 3 if it were
        // still registered.
        QCOMPARE(pressed.count(), 2);

        // "None".
        QVERIFY(hotkey->setHotkey(0));
        // Zero is accepted as a value, so setHotkey succeeds while no hotkey is left.
        QCOMPARE(hotkey->current(), 0u);
        QVERIFY(pressKeys({"ctrl+alt+t", "F9", "F10"}));
        QTRY_COMPARE_WITH_TIMEOUT(sentinelPressed.count(), 3, kWait);
        QCOMPARE(pressed.count(), 2);
    }

    // A combination another program holds is refused and leaves no hotkey.
    void hotkeyTakenByAnotherProgram()
    {
        // Key grabs belong to a client, so a second connection is enough to stand for another
        // program.
        xcb_connection_t *other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        // A failing QVERIFY returns from the function at once; the guard still closes the
        // connection, which also ends its grab.
        auto cleanup = qScopeGuard([other] { xcb_disconnect(other); });
        std::unique_ptr<GlobalHotkey> probe = GlobalHotkey::create();
        // Proves that the combination is free at first, so the refusal below can only come from
        // the other grab. The probe must let go again or that grab would fail.
        QVERIFY(probe->setHotkey(kCtrlAltZ));
        probe->clear();
        // The same grab the hotkey makes, held by the other connection.
        std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        // X key codes start at 8, so 0 can mean "not found".
        xcb_keycode_t code = 0;
        {
            const xcb_setup_t *setup = xcb_get_setup(other);
            auto *r = xcb_get_keyboard_mapping_reply(
                other,
                xcb_get_keyboard_mapping(other, setup->min_keycode,
                                         static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
                nullptr);
            QVERIFY(r);
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
            const int len = xcb_get_keyboard_mapping_keysyms_length(r);
            for (int i = 0; i < len && !code; ++i) {
                // The reply holds keysyms_per_keycode entries for each key code, beginning at
                // min_keycode. With 7 per code and a minimum of 8, index 365 belongs to 8 + 365 /
                // 7 = 60.
                if (syms[i] == virtualKeyToKeysym(0x5A))
                    code = static_cast<xcb_keycode_t>(setup->min_keycode + i / r->keysyms_per_keycode);
            }
            std::free(r);
        }
        QVERIFY(code);
        xcb_grab_key(other, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, code, XCB_GRAB_MODE_ASYNC,
                     XCB_GRAB_MODE_ASYNC);
        // The grab has to be in force before the hotkey tries the same combination.
        sync(other);
        QVERIFY(!hotkey->setHotkey(kCtrlAltZ));
        QCOMPARE(hotkey->current(), 0u);
    }

    void showDesktopAsksTheWindowManager()
    {
        // This connection plays the window manager.
        xcb_connection_t *wm = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(wm));
        auto cleanup = qScopeGuard([wm] { xcb_disconnect(wm); });
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(wm)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // Only one client may hold the redirect, so an error means that a real window manager is
        // present and would receive the request instead.
        if (auto *err = xcb_request_check(wm, xcb_change_window_attributes_checked(wm, root, XCB_CW_EVENT_MASK, &mask))) {
            std::free(err);
            QSKIP("another window manager runs on this display");
        }
        const xcb_atom_t supported = atom(wm, "_NET_SUPPORTED");
        const xcb_atom_t showing = atom(wm, "_NET_SHOWING_DESKTOP");

        SystemDesktopActions actions;
        // A window manager that does not announce it is not asked.
        xcb_delete_property(wm, root, supported);
        // The property must be gone on the server before showDesktop looks for it.
        sync(wm);
        actions.showDesktop();
        QVERIFY(!actions.lastShowDesktopSent());

        // The wanted atom comes second, so looking at the first entry alone would not find it.
        const xcb_atom_t list[] = {atom(wm, "_NET_CLIENT_LIST"), showing};
        xcb_change_property(wm, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32, 2, list);
        sync(wm);
        actions.showDesktop();
        QVERIFY(actions.lastShowDesktopSent());

        int messages = 0;
        // The total is kept outside the lambda because the macro below calls it repeatedly and
        // each event can be read just once.
        auto poll = [&] {
            while (xcb_generic_event_t *ev = xcb_poll_for_event(wm)) {
                if ((ev->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                    auto *cm = reinterpret_cast<xcb_client_message_event_t *>(ev);
                    // The message must concern the root window and carry 1, which asks to show the
                    // desktop. A wrong one adds 100, so the total can no longer be 1.
                    if (cm->type == showing && cm->window == root && cm->format == 32 && cm->data.data32[0] == 1)
                        ++messages;
                    else
                        messages += 100; // anything else is wrong
                }
                std::free(ev);
            }
            return messages;
        };
        QTRY_COMPARE_WITH_TIMEOUT(poll(), 1, kWait);
        sync(wm);
        // Looks again after a round trip, so that a second request already delivered would be
        // counted.
        QCOMPARE(poll(), 1);
        // The root window keeps its properties after this connection closes.
        xcb_delete_property(wm, root, supported);
        sync(wm);
    }
};

int main(int argc, char **argv)
{
    // Must run before QGuiApplication picks its display.
    reexecUnderXvfb(argc, argv);
    QGuiApplication app(argc, argv);
    TestX11Desktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11desktop.moc"
