// SPDX-License-Identifier: GPL-3.0-or-later
// Window titles and tiling among real top-level windows; the desktop
// requests Wine does not carry out (locking, the screen saver) are recorded.
#include "platform/windows/WindowsDesktop.h"

#include <QtTest>

#include <windows.h>

using namespace vantor;

namespace {

// Makes real top-level windows and checks how the arranger searches their titles and tiles them,
// then checks which system calls the desktop requests end in. Windows come from one helper that
// can make them visible, hidden or owned, since these states decide whether the arranger counts
// them. The tests destroy their windows at the end so that later searches and tilings don't meet
// them. The request test makes no window and replaces the system calls with recording functions.
HWND makeWindow(const wchar_t *title, HWND owner = nullptr, bool visible = true)
{
    // The static initialiser registers the class once, on the first call; a second registration
    // under the same name would fail. If it fails, the atom stays 0 and each later call returns
    // null.
    static const ATOM atom = [] {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VantorTestTerminal";
        return RegisterClassExW(&wc);
    }();
    if (!atom)
        return nullptr;
    HWND window = CreateWindowExW(0, L"VantorTestTerminal", title, WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, owner,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window && visible)
        ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

} // namespace

class TestWindowsDesktop : public QObject
{
    Q_OBJECT

private slots:
    void titles()
    {
        WindowsWindowArranger arranger;
        // Shows that no window already carries this text, so that the match further down can only
        // come from the window made next.
        QVERIFY(!arranger.anyWindowTitleContains(QStringLiteral("VXF-0042.TTL")));
        HWND terminal = makeWindow(L"C:\\Temp_TTL\\VXF-0042.TTL - Tera Term VT");
        QVERIFY2(terminal, "no window could be made: under Wine that needs an X display (DISPLAY)");
        HWND hidden = makeWindow(L"hidden VXF-0043.TTL", nullptr, false);
        HWND owned = makeWindow(L"owned VXF-0044.TTL", terminal);
        QVERIFY(arranger.anyWindowTitleContains(QStringLiteral("VXF-0042.TTL")));
        // The search in titles is case-sensitive.
        QVERIFY(!arranger.anyWindowTitleContains(QStringLiteral("vxf-0042.ttl")));
        QVERIFY(!arranger.anyWindowTitleContains(QStringLiteral("VXF-0043.TTL")));
        QVERIFY(!arranger.anyWindowTitleContains(QStringLiteral("VXF-0044.TTL")));
        // The owned window goes first, because destroying its owner would destroy it too and leave
        // this handle invalid.
        DestroyWindow(owned);
        DestroyWindow(hidden);
        DestroyWindow(terminal);
        QVERIFY(!arranger.anyWindowTitleContains(QStringLiteral("VXF-0042.TTL")));
    }

    void tiling()
    {
        HWND first = makeWindow(L"Tera Term 1");
        HWND second = makeWindow(L"Tera Term 2");
        HWND minimised = makeWindow(L"Tera Term minimised");
        QVERIFY(first && second);
        // It must be minimised before the tiling, which is expected to pass over it.
        ShowWindow(minimised, SW_MINIMIZE);
        WindowsWindowArranger().tileHorizontally();
        RECT a {}, b {};
        GetWindowRect(first, &a);
        GetWindowRect(second, &b);
        RECT area {};
        QVERIFY(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
        // One above the other, each the full width of the work area.
        for (const RECT &r : {a, b}) {
            QCOMPARE(r.left, area.left);
            QCOMPARE(r.right, area.right);
            QVERIFY(r.top >= area.top && r.bottom <= area.bottom);
        }
        // Either window may be on top. The bottom edge of a RECT is exclusive, so tiles from 0 to
        // 500 and from 500 to 1000 touch without overlapping.
        QVERIFY(a.bottom <= b.top || b.bottom <= a.top);
        QVERIFY(minimised != nullptr);
        // A minimised window stays minimised.
        QVERIFY(IsIconic(minimised));
        DestroyWindow(first);
        DestroyWindow(second);
        DestroyWindow(minimised);
    }

    void requestsReachTheSystemCalls()
    {
        QStringList calls;
        // The functions are matched to the members by position, and they capture the list by
        // reference, so it must outlive the objects that use them.
        const DesktopCalls recorded {[&] { calls << QStringLiteral("minimizeAll"); },
                                     [&] { calls << QStringLiteral("screenSaver"); },
                                     [&] { calls << QStringLiteral("lock"); }};
        WindowsDesktopActions actions(recorded);
        actions.showDesktop();
        actions.startScreenSaver();
        actions.lockScreen();
        WindowsWindowArranger(recorded).minimizeAll();
        // The first and last entries are equal because showing the desktop and minimising all
        // windows end in the same call.
        QCOMPARE(calls, (QStringList{QStringLiteral("minimizeAll"), QStringLiteral("screenSaver"),
                                     QStringLiteral("lock"), QStringLiteral("minimizeAll")}));
    }
};

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "tst_windowsdesktop.moc"
