// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GlobalHotkey.h"
#include "platform/ProgramLauncher.h"
#include "core/Settings.h"
#include "tray/SystemTrayWait.h"
#include "tray/TrayActions.h"

#include "tests/support/EnvGuard.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FileBytes.h"
#include "platform/linux/SystemProgramLauncher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace vantor;

namespace {

// Tests the functions behind the tray's double-click action, the CygWin menu entry, the wait for a
// system tray and the tray hotkey, with recording or fake objects in place of nearly every real
// effect. A stored text becomes an action number, and the number becomes one call on the target
// defined here, which only notes a word for it. The CygWin tests follow one chain: the Tera Term
// path gives the ini file and cygterm.exe, these give the bin folder, and that folder extends PATH
// before the program starts.
class RecordingTarget : public TrayActionTarget
{
public:
    void openConfigurationUtility() override { calls << QStringLiteral("configure"); }
    void startTeraTerm() override { calls << QStringLiteral("teraterm"); }
    void runLastExecutedNode() override { calls << QStringLiteral("last"); }
    void showDesktop() override { calls << QStringLiteral("desktop"); }
    void startScreenSaver() override { calls << QStringLiteral("screensaver"); }
    void lockScreen() override { calls << QStringLiteral("lock"); }
    void startCygWin() override { calls << QStringLiteral("cygwin"); }
    // Holds the calls in order, so comparing it with a one-element list catches a missing, a wrong
    // and a repeated call alike.
    QStringList calls;
};

// Gives the UTF-8 bytes of a path, because the functions under test take the Tera Term path as a
// std::string and not as a QString.
std::string bytes(const QString &path) { return path.toStdString(); }

// The low byte 0x54 is the letter T and the two top bits (0xC000) carry the modifiers; the F9
// value below has no modifier bits.
constexpr std::int32_t kCtrlAltT = 0xC054;
constexpr std::int32_t kF9 = 0x78;

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". The slots build
// their own objects and folders, so what they can pass on to each other is process-wide state:
// PATH and the current folder. A new test that changes either must put it back.
class TestTrayActions : public QObject
{
    Q_OBJECT
private slots:
    // The launcher waits for a tray that appears late, up to its time limit.
    void systemTrayWait_data()
    {
        // Counts the checks that fail before one succeeds. The expected times rest on a pause of
        // 500 ms: 3 failed checks give 3 * 500 = 1500.
        QTest::addColumn<int>("availableAfterPolls"); // -1: never
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("waited");
        QTest::addRow("there at once") << 0 << 30000 << true << 0;
        QTest::addRow("after three polls") << 3 << 30000 << true << 1500;
        // The boundary: 60 pauses of 500 ms use up the whole 30000 ms, and the check made at that
        // very moment must still count.
        QTest::addRow("at the last poll") << 60 << 30000 << true << 30000;
        QTest::addRow("never") << -1 << 30000 << false << 30000;
        QTest::addRow("no time to wait") << -1 << 0 << false << 0;
    }
    void systemTrayWait()
    {
        QFETCH(int, availableAfterPolls);
        QFETCH(int, timeout);
        QFETCH(bool, found);
        QFETCH(int, waited);
        int polls = 0;
        int paused = 0;
        // Both the check and the timer are passed in, so no real time passes. The pause adds up
        // the requested time and continues at once, which means that the whole wait has ended when
        // wait() returns. For -1 the first condition already fails, so the tray never appears.
        const SystemTrayWait wait(
            [&] { return availableAfterPolls >= 0 && polls++ >= availableAfterPolls; },
            [&](int msecs, const std::function<void()> &then) {
                paused += msecs;
                then();
            },
            timeout);
        // Starts without a value, so a wait that never reports back differs from one that reports
        // false.
        std::optional<bool> answer;
        wait.wait([&answer](bool available) { answer = available; });
        QCOMPARE(answer, std::optional<bool>(found));
        QCOMPARE(paused, waited);
        QVERIFY(!SystemTrayWait::noTrayMessage().isEmpty());
        QVERIFY(!SystemTrayWait::noTrayMessage().contains(u'\n'));
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("call");
        QTest::addRow("0") << 0 << "configure";
        QTest::addRow("1") << 1 << "teraterm";
        QTest::addRow("2") << 2 << "last";
        QTest::addRow("3") << 3 << "desktop";
        QTest::addRow("4") << 4 << "screensaver";
        QTest::addRow("5") << 5 << "lock";
        QTest::addRow("6") << 6 << "cygwin";
        // Numbers outside 0 to 6, on either side, fall back to the configuration utility.
        QTest::addRow("7 is unknown") << 7 << "configure";
        QTest::addRow("negative") << -1 << "configure";
    }
    void dispatch()
    {
        QFETCH(int, action);
        QFETCH(QString, call);
        RecordingTarget target;
        runDblClickAction(action, target);
        QCOMPARE(target.calls, QStringList{call});
    }

    // From the stored text to what a double-click does and which menu item
    // is the default.
    void storedText_data()
    {
        // The texts are wrapped in QByteArray in each row because Qt Test stores a plain literal
        // as a QString, which would not match this column's type.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("defaultItem");
        QTest::addRow("Tera Term") << QByteArray("start Tera Term") << "teraterm" << "pmnTeraTerm";
        QTest::addRow("CygWin") << QByteArray("start CygWin") << "cygwin" << "pmnCygWin";
        // An empty item name means that this action makes no menu item the default.
        QTest::addRow("show desktop") << QByteArray("show desktop") << "desktop" << "";
        QTest::addRow("last macro") << QByteArray("start last executed macro") << "last" << "";
        // Differs from the first row only in the capital S: the lookup is case-sensitive, and a
        // text it does not find acts like an empty one.
        QTest::addRow("not in the list") << QByteArray("Start Tera Term") << "configure" << "pmnConfigure";
        QTest::addRow("empty") << QByteArray() << "configure" << "pmnConfigure";
    }
    void storedText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, call);
        QFETCH(QString, defaultItem);
        const int action = dblClickActionIndex(text.toStdString());
        RecordingTarget target;
        runDblClickAction(action, target);
        QCOMPARE(target.calls, QStringList{call});
        QCOMPARE(defaultMenuItemName(action), defaultItem);
    }

    // A folder is expected only if cygterm.exe lies beside Tera Term, the ini names an absolute
    // folder in the right section, and that folder has a bin subfolder. Each row with an empty
    // result breaks one of these conditions.
    void cygWinBinFolder_data()
    {
        // "@" stands for the temporary folder.
        QTest::addColumn<bool>("cygterm");
        QTest::addColumn<QByteArray>("ini"); // empty: no teraterm.ini
        QTest::addColumn<QString>("expected");
        const QByteArray good = "[Tera Term]\r\nCygwinDirectory = @/cygwin\r\n";
        QTest::addRow("available") << true << good << "@/cygwin/bin";
        QTest::addRow("value ends with /") << true << QByteArray("[Tera Term]\r\nCygwinDirectory=@/cygwin/\r\n")
                                           << "@/cygwin/bin";
        QTest::addRow("quoted value, key in other case")
            << true << QByteArray("[tera term]\r\ncygwindirectory=\"@/cygwin\"\r\n") << "@/cygwin/bin";
        QTest::addRow("no cygterm.exe") << false << good << "";
        QTest::addRow("no teraterm.ini") << true << QByteArray() << "";
        QTest::addRow("no CygwinDirectory") << true << QByteArray("[Tera Term]\r\nPort=23\r\n") << "";
        QTest::addRow("empty CygwinDirectory") << true << QByteArray("[Tera Term]\r\nCygwinDirectory=\r\n") << "";
        QTest::addRow("other section") << true << QByteArray("[Other]\r\nCygwinDirectory=@/cygwin\r\n") << "";
        QTest::addRow("no bin folder") << true << QByteArray("[Tera Term]\r\nCygwinDirectory=@/empty\r\n") << "";
        // The test makes the temporary folder current, and cygwin/bin exists there, so resolving
        // this value against the current folder would find a folder and fail the row.
        QTest::addRow("relative folder") << true << QByteArray("[Tera Term]\r\nCygwinDirectory=cygwin\r\n") << "";
        QTest::addRow("Windows drive path") << true << QByteArray("[Tera Term]\r\nCygwinDirectory=c:\\cygwin\r\n")
                                            << "";
    }
    void cygWinBinFolder()
    {
        QFETCH(bool, cygterm);
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = tmp.path();
        QDir dir(root);
        QVERIFY(dir.mkpath(QStringLiteral("teraterm")));
        QVERIFY(dir.mkpath(QStringLiteral("cygwin/bin")));
        QVERIFY(dir.mkpath(QStringLiteral("empty")));
        // Relative values must not be resolved against the current folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root));
        // Runs also when a failed check leaves the slot early. It is declared after the temporary
        // folder and so runs before that is deleted; the process is then no longer inside it.
        auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(writeFile(root + "/teraterm/ttermpro.exe", "MZ"));
        if (cygterm)
            QVERIFY(writeFile(root + "/teraterm/cygterm.exe", "MZ"));
        if (!ini.isEmpty())
            QVERIFY(writeFile(root + "/teraterm/teraterm.ini", ini.replace('@', root.toUtf8())));
        expected.replace(QLatin1Char('@'), root);
        // The qualifier is needed: inside this class the plain name means the test slot, which
        // hides the function under test.
        QCOMPARE(vantor::cygWinBinFolder(bytes(root + "/teraterm/ttermpro.exe")), expected);
    }

    void cygWinNeedsATeraTermFolder()
    {
        QCOMPARE(cygTermProgram(""), QString());
        QCOMPARE(vantor::cygWinBinFolder(""), QString());
        // Only the folder is taken from the Tera Term path; the capitals of its file name do not
        // carry over to cygterm.exe.
        QCOMPARE(cygTermProgram("/opt/tt/TTERMPRO.EXE"), QStringLiteral("/opt/tt/cygterm.exe"));
    }

    void searchPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bin");
        QTest::addColumn<QString>("expected");
        QTest::addRow("appended") << "/usr/bin:/bin" << "/opt/cygwin/bin" << "/usr/bin:/bin:/opt/cygwin/bin";
        QTest::addRow("already there") << "/opt/cygwin/bin:/usr/bin" << "/opt/cygwin/bin"
                                       << "/opt/cygwin/bin:/usr/bin";
        // The comparison ignores letter case, and the existing entry keeps its spelling.
        QTest::addRow("there in another letter case") << "/usr/bin:/OPT/CygWin/BIN" << "/opt/cygwin/bin"
                                                      << "/usr/bin:/OPT/CygWin/BIN";
        // An empty entry in PATH stands for the current folder, so joining with ":" here would let
        // programs be found there.
        QTest::addRow("empty path: no current-folder entry") << "" << "/opt/cygwin/bin" << "/opt/cygwin/bin";
        QTest::addRow("no bin folder") << "/usr/bin" << "" << "/usr/bin";
    }
    void searchPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, bin);
        QFETCH(QString, expected);
        QCOMPARE(searchPathWithCygWin(path, bin), expected);
    }

    void cygWinCommand()
    {
        EnvGuard env;
        env.set("PATH", "/usr/bin:/bin");
        RecordingProgramLauncher launcher;
        const std::string teraTerm = "/opt/teraterm/ttermpro.exe";

        // Without a bin folder the command reports failure before it has any effect: nothing is
        // started and PATH stays as it was.
        QVERIFY(!runCygWinCommand(teraTerm, QString(), launcher));
        QVERIFY(launcher.starts().isEmpty());
        QCOMPARE(qgetenv("PATH"), QByteArray("/usr/bin:/bin"));

        QVERIFY(runCygWinCommand(teraTerm, QStringLiteral("/opt/cygwin/bin"), launcher));
        QCOMPARE(qgetenv("PATH"), QByteArray("/usr/bin:/bin:/opt/cygwin/bin"));
        // The command changes the PATH of this process, so a second run meets the folder added by
        // the first and must not add it again.
        QVERIFY(runCygWinCommand(teraTerm, QStringLiteral("/opt/cygwin/bin"), launcher));
        QCOMPARE(qgetenv("PATH"), QByteArray("/usr/bin:/bin:/opt/cygwin/bin"));
        const RecordingProgramLauncher::Start start{QStringLiteral("/opt/teraterm/cygterm.exe"), QString()};
        QCOMPARE(launcher.starts(), QList<RecordingProgramLauncher::Start>({start, start}));
    }

    // The program started by the command sees the extended PATH.
    void cygWinCommandStartsWithTheNewPath()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString out = tmp.filePath(QStringLiteral("path.txt"));
        // A shell script under the name that the command derives from the Tera Term path; it
        // writes the PATH it was given to a file. The system folders must stay in PATH, since the
        // script calls mv.
        const QString cygterm = tmp.filePath(QStringLiteral("cygterm.exe"));
        // Written aside and renamed: the file appears complete or not at all.
        QVERIFY(writeFile(cygterm, "#!/bin/sh\nprintf '%s' \"$PATH\" > '" + out.toUtf8() + ".part' && mv '"
                                       + out.toUtf8() + ".part' '" + out.toUtf8() + "'\n"));
        QVERIFY(QFile::setPermissions(cygterm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EnvGuard env;
        env.set("PATH", "/usr/bin:/bin");
        SystemProgramLauncher launcher;
        // Neither ttermpro.exe nor the bin folder exists here: the command uses both only as
        // paths.
        QVERIFY(runCygWinCommand(bytes(tmp.filePath(QStringLiteral("ttermpro.exe"))), tmp.filePath("bin"), launcher));
        // The script runs as a separate process, so its result has to be waited for.
        QTRY_VERIFY(QFile::exists(out));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), "/usr/bin:/bin:" + tmp.filePath("bin"));
    }

    void hotkeyChanges()
    {
        FakeGlobalHotkey hotkey;
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(registerTrayHotkey(hotkey, kCtrlAltT));
        QCOMPARE(hotkey.current(), std::uint32_t(kCtrlAltT));
        hotkey.press();
        QCOMPARE(pressed.count(), 1);

        // The settings window chose F9: after the reload only F9 is active.
        QVERIFY(registerTrayHotkey(hotkey, kF9));
        QCOMPARE(hotkey.current(), std::uint32_t(kF9));
        hotkey.press();
        QCOMPARE(pressed.count(), 2);

        // "None".
        QVERIFY(!registerTrayHotkey(hotkey, 0));
        // The value 0 removes the former hotkey, and the call returns false because none is active
        // afterwards. The press below therefore leaves the count at 2.
        QCOMPARE(hotkey.current(), 0u);
        hotkey.press();
        QCOMPARE(pressed.count(), 2);
    }

    void refusedHotkeyLeavesNone()
    {
        FakeGlobalHotkey hotkey;
        QVERIFY(registerTrayHotkey(hotkey, kCtrlAltT));
        hotkey.refused = kF9;
        // A refused combination does not bring back the former one: Ctrl+Alt+T is gone as well,
        // and the current value is 0.
        QVERIFY(!registerTrayHotkey(hotkey, kF9));
        QCOMPARE(hotkey.current(), 0u);
        // One attempt per call, the refused one included; there is no further attempt to register
        // the old combination.
        QCOMPARE(hotkey.registrations, 2);
    }
};

QTEST_MAIN(TestTrayActions)
#include "tst_trayactions.moc"
