// SPDX-License-Identifier: GPL-3.0-or-later
// The global hotkey with RegisterHotKey: registration, refusal of a taken
// combination, and the key press itself through the system's input queue.
#include "platform/windows/WindowsGlobalHotkey.h"

#include <QSignalSpy>
#include <QtTest>

#include <windows.h>

using namespace vantor;

namespace {

// Registers a real system-wide hotkey and simulates its key press. A combination is one number:
// the low byte holds the virtual key, and the bits 0x2000, 0x4000, 0x8000 and 0x10000 stand for
// Shift, Ctrl, Alt and Win. The tests cover the translation of that number, the rivalry of two
// objects for one combination, and the way from injected input to the pressed signal. They share
// this combination, so each must give it up before the next one starts.
constexpr std::uint32_t kCtrlAltF11 = 0x4000 | 0x8000 | VK_F11;

// Modifiers go down first and come up in reverse order around the key, as a hand would do it. For
// Ctrl+Alt+F11 that makes six events. The Win bit is not handled here.
void press(std::uint32_t value)
{
    std::vector<INPUT> inputs;
    auto key = [&](WORD vk, bool up) {
        INPUT in {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(in);
    };
    const WORD mods[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    const std::uint32_t bits[] = {0x2000, 0x4000, 0x8000};
    for (int i = 0; i < 3; ++i)
        if (value & bits[i])
            key(mods[i], false);
    key(static_cast<WORD>(value & 0xFF), false);
    key(static_cast<WORD>(value & 0xFF), true);
    for (int i = 2; i >= 0; --i)
        if (value & bits[i])
            key(mods[i], true);
    // One call inserts the events as an unbroken series, so other input can't get between them.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

class TestWindowsHotkey : public QObject
{
    Q_OBJECT

private slots:
    void modifiers()
    {
        // MOD_NOREPEAT is expected with each combination, so a key held down doesn't fire again
        // and again.
        QCOMPARE(WindowsGlobalHotkey::modifiers(0x2000 | 'A'), unsigned(MOD_NOREPEAT | MOD_SHIFT));
        QCOMPARE(WindowsGlobalHotkey::modifiers(0x4000 | 0x8000 | 0x10000 | 'A'),
                 unsigned(MOD_NOREPEAT | MOD_CONTROL | MOD_ALT | MOD_WIN));
        QCOMPARE(WindowsGlobalHotkey::virtualKey(0x4000 | VK_F11), unsigned(VK_F11));
    }

    void registration()
    {
        WindowsGlobalHotkey first;
        QVERIFY(first.setHotkey(kCtrlAltF11));
        QCOMPARE(first.current(), kCtrlAltF11);
        // The system gives a combination to one window only.
        WindowsGlobalHotkey second;
        QVERIFY(!second.setHotkey(kCtrlAltF11));
        QCOMPARE(second.current(), 0u);
        first.clear();
        QCOMPARE(first.current(), 0u);
        QVERIFY(second.setHotkey(kCtrlAltF11));
        // 0 means none; a value without a key is refused.
        QVERIFY(second.setHotkey(0));
        QCOMPARE(second.current(), 0u);
        // Only the Ctrl bit is set and the low byte is 0, so there is no key to register.
        QVERIFY(!second.setHotkey(0x4000));
    }

    void pressedReachesTheWindow()
    {
        WindowsGlobalHotkey hotkey;
        QSignalSpy spy(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.setHotkey(kCtrlAltF11));
        press(kCtrlAltF11);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 10000);
        // Cleared: the same keys do nothing.
        hotkey.clear();
        press(kCtrlAltF11);
        // Nothing can be waited for when no signal is expected, so the event loop runs for a while
        // to let a wrong one arrive.
        QTest::qWait(300);
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWindowsHotkey)
#include "tst_windowshotkey.moc"
