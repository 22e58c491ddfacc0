// SPDX-License-Identifier: GPL-3.0-or-later
// Minimising, tiling and the window title test as a window manager sees
// them: this test's own X connection plays the window manager inside a
// private X server, lists client windows and receives the requests.
#include "platform/WindowArranger.h"
#include "tests/support/PrivateXServer.h"

#include <QGuiApplication>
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

// Milliseconds. The waits return as soon as their condition holds, so the full time is spent only
// when a message fails to arrive.
constexpr int kWait = 5000;

// The 0 asks the server to create the atom if it does not exist yet, so a name nobody has used
// still gets a value. Each call waits for a reply; a failed one gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *conn, const char *name)
{
    auto *r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                    nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The server handles the requests of one connection in order, so this reply proves that everything
// sent earlier on conn is done. The arranger may read through another connection and could
// otherwise see the properties as they were before.
void sync(xcb_connection_t *conn)
{
    std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
}

// A connection that holds the substructure redirect of the root window, as a
// window manager does, with client windows of its own.
struct FakeWindowManager {
    // A null name means the display in DISPLAY. xcb_connect returns an object even when it fails,
    // hence the separate error check in the constructor.
    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    xcb_window_t root = 0;
    bool ok = false;
    // Kept in creation order, which is also the order of _NET_CLIENT_LIST and of the expected
    // messages.
    std::vector<xcb_window_t> windows;

    FakeWindowManager()
    {
        if (xcb_connection_has_error(conn))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // The server lets only one client select this mask on a window, so an error here means
        // that a window manager is already running. The checked form hands that error back
        // directly instead of leaving it in the event queue.
        xcb_generic_error_t *err = xcb_request_check(conn, xcb_change_window_attributes_checked(conn, root, XCB_CW_EVENT_MASK, &mask));
        ok = !err;
        std::free(err);
    }
    ~FakeWindowManager()
    {
        // Properties on the root window outlive the connection that set them. Left in place, they
        // would leak into the next test.
        xcb_delete_property(conn, root, atom(conn, "_NET_SUPPORTED"));
        xcb_delete_property(conn, root, atom(conn, "_NET_CLIENT_LIST"));
        xcb_delete_property(conn, root, atom(conn, "_NET_WORKAREA"));
        sync(conn);
        xcb_disconnect(conn);
    }
    // Replaces the whole list. An empty call leaves the property present without entries, which is
    // how the tests play a window manager that supports nothing.
    void announce(const std::vector<const char *> &names)
    {
        std::vector<xcb_atom_t> atoms;
        for (const char *n : names)
            atoms.push_back(atom(conn, n));
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, root, atom(conn, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
        sync(conn);
    }
    // The window is not mapped here or later, so whether it counts as showing has to come from the
    // properties a test gives it.
    xcb_window_t addWindow()
    {
        const xcb_window_t w = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, w, root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        windows.push_back(w);
        // The complete list is written again for each new window; with format 32 the length counts
        // windows, not bytes.
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, root, atom(conn, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                            static_cast<std::uint32_t>(windows.size()), windows.data());
        sync(conn);
        return w;
    }
    void setText(xcb_window_t w, const char *property, const char *type, const QByteArray &text)
    {
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, w, atom(conn, property), atom(conn, type), 8,
                            static_cast<std::uint32_t>(text.size()), text.constData());
        sync(conn);
    }
    // The type is passed as an atom because it varies: WM_STATE uses its own atom as type, others
    // use ATOM, CARDINAL or WINDOW.
    void setLongs(xcb_window_t w, const char *property, xcb_atom_t type, const std::vector<std::uint32_t> &values)
    {
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, w, atom(conn, property), type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
        sync(conn);
    }
    // Client messages received so far: (window, type, data0..4).
    QList<QList<quint32>> messages()
    {
        // Polling does not block and empties the queue, so each call returns just what came since
        // the last one. Callers that wait for several messages must add the results up. Events of
        // other kinds are dropped.
        QList<QList<quint32>> out;
        while (xcb_generic_event_t *ev = xcb_poll_for_event(conn)) {
            // The top bit marks events sent by a client rather than the server. Without the mask a
            // sent client message would read 0xA1 instead of 0x21 and be missed.
            if ((ev->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                auto *cm = reinterpret_cast<xcb_client_message_event_t *>(ev);
                QList<quint32> m{cm->window, cm->type};
                for (std::uint32_t d : cm->data.data32)
                    m << d;
                out << m;
            }
            std::free(ev);
        }
        return out;
    }
};

bool haveX11()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection();
}

} // namespace

// Each test makes its own FakeWindowManager, and its destructor must give up the redirect before
// the next test can take it.
class TestWindowArranger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the test functions as well.
        if (!haveX11())
            QSKIP("no X display (xvfb-run missing?)");
    }

    void titleTest()
    {
        FakeWindowManager wm;
        if (!wm.ok)
            QSKIP("another window manager runs on this display");
        const std::unique_ptr<WindowArranger> arranger = WindowArranger::create();
        const xcb_window_t utf8 = wm.addWindow();
        wm.setText(utf8, "_NET_WM_NAME", "UTF8_STRING", "MACRO - ~macroC3.ttl \xC3\xA9");
        const xcb_window_t latin1 = wm.addWindow();
        // This window has no _NET_WM_NAME, so its title can only be found through WM_NAME.
        wm.setText(latin1, "WM_NAME", "STRING", "~macroC5.ttl - Tera Term");
        const xcb_window_t owned = wm.addWindow();
        wm.setText(owned, "WM_NAME", "STRING", "~macroC4.ttl");
        wm.setLongs(owned, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {utf8});
        const xcb_window_t longTitle = wm.addWindow();
        // The name takes characters 121 to 132, so a title cut at 127 still holds "~macroC" but
        // not the "6.ttl" after it.
        wm.setText(longTitle, "WM_NAME", "STRING", QByteArray(120, 'x') + "~macroC6.ttl");

        // No window manager that lists its windows: no title is found.
        wm.announce({});
        QVERIFY(!arranger->anyWindowTitleContains(QStringLiteral("~macroC3.ttl")));

        wm.announce({"_NET_CLIENT_LIST"});
        QVERIFY(arranger->anyWindowTitleContains(QStringLiteral("~macroC3.ttl")));
        // The two bytes C3 A9 must arrive as the single character U+00E9, which shows that the
        // title is decoded as UTF-8.
        QVERIFY(arranger->anyWindowTitleContains(QStringLiteral("~macroC3.ttl \u00E9")));
        QVERIFY(arranger->anyWindowTitleContains(QStringLiteral("~macroC5.ttl")));
        QVERIFY(!arranger->anyWindowTitleContains(QStringLiteral("~MACROC3.ttl"))); // letter case counts
        QVERIFY(!arranger->anyWindowTitleContains(QStringLiteral("~macroC4.ttl"))); // owned window
        QVERIFY(!arranger->anyWindowTitleContains(QStringLiteral("~macroC6.ttl"))); // past 127 characters
        QVERIFY(arranger->anyWindowTitleContains(QStringLiteral("~macroC"))); // the part within them
    }

    void minimizeAllIconifiesEveryClient()
    {
        FakeWindowManager wm;
        if (!wm.ok)
            QSKIP("another window manager runs on this display");
        const std::unique_ptr<WindowArranger> arranger = WindowArranger::create();
        const xcb_window_t a = wm.addWindow();
        const xcb_window_t b = wm.addWindow();
        wm.announce({});
        arranger->minimizeAll();
        // There is no event to wait for when nothing should be sent, so a fixed pause gives a
        // wrong message time to arrive.
        QTest::qWait(200);
        QCOMPARE(wm.messages().size(), 0);

        wm.announce({"_NET_CLIENT_LIST"});
        arranger->minimizeAll();
        const quint32 changeState = atom(wm.conn, "WM_CHANGE_STATE");
        // 3 is IconicState in the ICCCM. The messages follow the client list, and the unused data
        // values stay zero.
        const QList<QList<quint32>> expected{{a, changeState, 3, 0, 0, 0, 0}, {b, changeState, 3, 0, 0, 0, 0}};
        QList<QList<quint32>> got;
        // The comma expression collects on every retry, since messages() hands out each message
        // once. Using >= lets a surplus message through to the exact comparison below.
        QTRY_VERIFY_WITH_TIMEOUT((got += wm.messages(), got.size() >= 2), kWait);
        QCOMPARE(got, expected);
    }

    void tilesTheWindowsThatShowWithinTheWorkArea()
    {
        FakeWindowManager wm;
        if (!wm.ok)
            QSKIP("another window manager runs on this display");
        const std::unique_ptr<WindowArranger> arranger = WindowArranger::create();
        const xcb_window_t first = wm.addWindow();
        const xcb_window_t iconic = wm.addWindow();
        wm.setLongs(iconic, "WM_STATE", atom(wm.conn, "WM_STATE"), {3, 0});
        const xcb_window_t hidden = wm.addWindow();
        wm.setLongs(hidden, "_NET_WM_STATE", XCB_ATOM_ATOM, {atom(wm.conn, "_NET_WM_STATE_HIDDEN")});
        const xcb_window_t dock = wm.addWindow();
        wm.setLongs(dock, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom(wm.conn, "_NET_WM_WINDOW_TYPE_DOCK")});
        const xcb_window_t otherDesktop = wm.addWindow();
        // No current desktop is set on the root window; the expected result counts desktop 1 as
        // not showing.
        wm.setLongs(otherDesktop, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {1});
        const xcb_window_t second = wm.addWindow();
        // 0xFFFFFFFF means all desktops, so this window does take part.
        wm.setLongs(second, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xFFFFFFFFu});
        const xcb_window_t third = wm.addWindow();
        wm.setLongs(third, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom(wm.conn, "_NET_WM_WINDOW_TYPE_NORMAL")});
        // Four values per desktop: x, y, width, height. The second group is tiny, so using the
        // wrong desktop's area would show in the result.
        wm.setLongs(wm.root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, {10, 30, 600, 300, 0, 0, 1, 1});
        wm.announce({"_NET_CLIENT_LIST", "_NET_MOVERESIZE_WINDOW"});

        arranger->tileHorizontally();
        const quint32 move = atom(wm.conn, "_NET_MOVERESIZE_WINDOW");
        // Gravity 1 (north-west) in the low byte, four bits saying that x, y, width and height are
        // given, and source 2 (a pager) from bit 12: 0x2F01 together.
        const quint32 flags = 1u | (0xFu << 8) | (2u << 12);
        // Three windows share the height of 300, so each gets 100 and they start at y 30, 130 and
        // 230 with the full width of 600.
        const QList<QList<quint32>> expected{{first, move, flags, 10, 30, 600, 100},
                                             {second, move, flags, 10, 130, 600, 100},
                                             {third, move, flags, 10, 230, 600, 100}};
        QList<QList<quint32>> got;
        QTRY_VERIFY_WITH_TIMEOUT((got += wm.messages(), got.size() >= 3), kWait);
        // Messages for the windows that should be left out could come after the third one, so wait
        // a little longer before comparing.
        QTest::qWait(100);
        got += wm.messages();
        QCOMPARE(got, expected);
    }
};

int main(int argc, char **argv)
{
    // Has to come before QGuiApplication, which connects to its display when it is constructed.
    reexecUnderXvfb(argc, argv);
    QGuiApplication app(argc, argv);
    TestWindowArranger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowarranger.moc"
