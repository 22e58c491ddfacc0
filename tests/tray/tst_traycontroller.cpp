// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayController.h"

#include "platform/DesktopActions.h"
#include "tests/support/FileNameTable.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "platform/GlobalHotkey.h"
#include "core/MemorySettingsStore.h"
#include "core/NodeText.h"
#include "platform/ProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "core/SuitePrograms.h"
#include "tray/TrayMenu.h"
#include "core/TreeFile.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include <limits>
#include <optional>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

// Per-user message names are this string followed by the message constant. The fake buses, the
// system info and the expected names all build on it, so they must use the same value.
const QString kUser = QStringLiteral("alice");
// The two ids must differ, because the controller tells a kill message of its own from one sent by
// another copy by the sender id: 200 closes it, 100 does not.
constexpr qint64 kTrayHandle = 100;
constexpr qint64 kPeerHandle = 200;

// Gives UTF-8 bytes, as QString::toStdString does, whatever the name suggests. The fileExists
// lambda in create() turns them back with QString::fromStdString, so paths with any script survive
// the round trip through the settings.
std::string ansi(const QString &s)
{
    return s.toStdString();
}

// One tray launcher on fake services, with a second program (the peer) on
// the same fake bus to send it messages and hear its broadcasts.
struct Rig {
    // Declared first and so destroyed last: the folder is removed only after the controller and
    // the services that work in it are gone.
    QTemporaryDir dir;
    MemorySettingsStore settings;
    // Shared by both buses, which are built from it and so must come after it. It also logs the
    // broadcasts that the tests read back through sent().
    FakeMessageHub hub;
    FakeMessageBus bus{hub, kUser, kTrayHandle};
    FakeMessageBus peer{hub, kUser, kPeerHandle};
    ScriptedDialogService dialogs;
    FakeTrayIconView icon;
    FakeInstanceLock lock;
    FakeSystemInfo system;
    RecordingProgramLauncher launcher;
    FakeFileVersionReader versions;
    FakeGlobalHotkey hotkey;
    FakeProcessFinder processes;
    RecordingDesktopActions desktop;
    // Optional because it is built from services that the constructor body must first fill with
    // user name and paths. It is set before create() dereferences it.
    std::optional<SuiteCoordinator> coordinator;
    // The controller reads this through a lambda, so a test moves the clock by assigning to it,
    // without waiting for real time.
    LocalTime now;
    // The 10 points are the base that themeChange() measures against. Like the clock, the font is
    // read through a lambda whenever the controller asks.
    QFont titleFont{QStringLiteral("DejaVu Sans"), 10};
    // Last member, so it is destroyed first, while the services and the lambdas' captured Rig are
    // still alive. Being a pointer, it can also be reset to run a second controller on the same
    // settings.
    std::unique_ptr<TrayController> form;

    Rig()
    {
        system.setUserName(kUser);
        // The trailing slash matters: the sibling names are appended straight to this path, so
        // path("inst/") plus "vantorc" gives ".../inst/vantorc".
        system.setProgramFolder(path("inst/"));
        system.setProgramPath(path("inst/vantor"));
        system.setLocalDataFolder(path("data/"));
        // Real files in the program folder for the programs of the suite. Tests that expect a
        // launch compare with these paths, for example inst/vantorc for the editor.
        for (const char *sibling : {"vantor", "vantorc", "vantori", "vantorv"})
            writeFile(path("inst/") + QLatin1String(sibling), "#!/bin/sh\n");
        writeFile(teraTerm(), "stand-in");
        writeFile(path("tt/teraterm.ini"), "[Tera Term]\r\nVTColor=255,255,255,0,0,0\r\nBGEnable=on\r\n");
        // The welcome balloon's title shows only the first two parts of this: {2, 1, 0, 0} becomes
        // "Vantor 2.1".
        versions.setVersion(path("inst/vantor"), {2, 1, 0, 0});
        settings.putString("Path2TeraTerm", ansi(teraTerm()));
        // Off by default, so that tests counting balloons see only those they cause. A test about
        // the welcome sets "yes" before create().
        settings.putString("ShowWelcomeBalloon", "no");
        coordinator.emplace(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                            settings);
        coordinator->registerMessages();
        // The start-up code took the instance lock.
        lock.tryAcquire();
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString teraTerm() const { return path("tt/ttermpro.exe"); }

    // Returns the full path, ready to be passed to useTree(); writing the file alone does not make
    // the controller load it.
    QString writeTree(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        writeFile(file, bytes);
        return file;
    }
    // Only stores the setting. The controller reads it when it starts and at each reload, so after
    // create() a test must also cause a reload for the new file to count.
    void useTree(const QString &file) { settings.putString("LastVXFFile", ansi(file)); }

    // Builds and starts a controller from whatever settings and files the test has prepared, so
    // those must be in place first. The new controller is constructed before the assignment
    // deletes an old one; a test that restarts must therefore call form.reset() first, or both
    // would share the icon and the bus for a moment.
    TrayController &create(const TrayStartupResult &startup = {true})
    {
        SettingsEnvironment env;
        // Looks at the real disk under the temporary folder, so deleting a tree file there is
        // enough to make it missing for the settings loader.
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        env.menuFontName = "DejaVu Sans";
        // The clock and font lambdas capture this Rig and read its members at each call, so later
        // changes to now and titleFont reach a running controller. The point is fixed, so no test
        // depends on the real mouse.
        const TrayServices services{
            settings, env, bus, dialogs, icon, lock, system, launcher, versions, hotkey, *coordinator, desktop,
            [this] { return now; }, [this] { return titleFont; }, [] { return QPoint(40, 30); },
        };
        form = std::make_unique<TrayController>(services, startup);
        form->start();
        return *form;
    }

    // Timers are found by object name. An unknown name gives null, which the callers dereference
    // at once, so renaming a timer in the controller crashes these tests instead of failing a
    // check.
    QTimer *timer(const char *name) const { return form->findChild<QTimer *>(QLatin1String(name)); }

    // Message from the peer, delivered by the event loop.
    void send(const char *name, qint64 argument)
    {
        // Takes the bare message constant and adds the user name itself; a name that already has
        // the prefix must go through peer.broadcast(). One processEvents() pass delivers what is
        // queued but does not wait for a timer still running, so effects behind the reload delay
        // need a QTRY_ check.
        peer.broadcast(kUser + QLatin1String(name), kPeerHandle, argument);
        QCoreApplication::processEvents();
    }
    QStringList sentNames() const
    {
        QStringList out;
        for (const FakeMessageHub::Sent &m : hub.sent())
            out << m.name;
        return out;
    }
    // Keeps the order in which the icon received the balloons, which startupBalloonsInOrder()
    // relies on.
    QStringList balloonTexts() const
    {
        QStringList out;
        for (const FakeTrayIconView::Balloon &b : icon.balloons())
            out << b.text;
        return out;
    }
    // The launcher records starts of the suite's own programs too, so macro runs are picked out by
    // the program name. The match is on a part of the text because the recorded program is a full
    // path.
    QList<RecordingProgramLauncher::Start> teraTermStarts() const
    {
        QList<RecordingProgramLauncher::Start> out;
        for (const auto &s : launcher.starts())
            if (s.program.contains(QLatin1String("ttermpro.exe")))
                out << s;
        return out;
    }
};

// An ordinary start lets the scheduler run at once. With atLogon the controller first waits for
// StartupDelayTimer, as startupDelay() checks.
TrayStartupResult startup(bool atLogon = false)
{
    TrayStartupResult r;
    r.run = true;
    r.startedAtLogon = atLogon;
    return r;
}

} // namespace

// Each test builds its own Rig, so no settings, files or messages carry over from one to the next.
// Qt Test calls a slot named x_data before x and runs x once per row; the values streamed into a
// row must match the added columns in number, order and type.
class TestTrayController : public QObject
{
    Q_OBJECT
private slots:
    void createLoadsTreeAndShowsIcon()
    {
        Rig rig;
        rig.useTree(rig.writeTree("Lab.vxf", treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect"}})));
        // These files must exist before create(), which does the cleaning; nothing later in this
        // test would trigger it.
        writeFile(rig.path("data/Vantor/Temp_TTL/~macro5.ttl"), "old");
        writeFile(rig.path("data/Vantor/Temp_TTL/~TTiniC3.ini"), "old");
        writeFile(rig.path("data/Vantor/Temp_TTL/keep.txt"), "mine");
        TrayController &form = rig.create(startup());

        QCOMPARE(int(form.nodes().size()), 2);
        // Menu items are numbered from zero, so M_1 is the second node, "db01".
        QVERIFY(form.menu().item(QStringLiteral("M_1")));
        QVERIFY(rig.icon.isVisible());
        QCOMPARE(rig.icon.toolTip(), QStringLiteral("Vantor"));
        QCOMPARE(rig.icon.contextMenu(), form.menu().menu());
        // No logon start, so no delay: the scheduler and the retry timer run straight away. The
        // scheduler begins with one-second ticks and changes to one a minute later, as scheduler()
        // shows.
        QVERIFY(rig.timer("SchedulerTimer")->isActive());
        QCOMPARE(rig.timer("SchedulerTimer")->interval(), 1000);
        QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
        QVERIFY(!rig.timer("StartupDelayTimer")->isActive());
        QVERIFY(!rig.timer("VXFReloadDelayTimer")->isActive());
        // The setting holds the full path of the program file, not of its folder.
        QCOMPARE(rig.settings.stringValue("InstallPath"), ansi(rig.path("inst/vantor")));
        QVERIFY(rig.icon.balloons().isEmpty()); // "ShowWelcomeBalloon" is "no"
        // Earlier runs' temporary files are gone, of both programs; others stay.
        QVERIFY(!QFile::exists(rig.path("data/Vantor/Temp_TTL/~macro5.ttl")));
        QVERIFY(!QFile::exists(rig.path("data/Vantor/Temp_TTL/~TTiniC3.ini")));
        QVERIFY(QFile::exists(rig.path("data/Vantor/Temp_TTL/keep.txt")));
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    // "-open" and "-edit" of the command line, after the window is there.
    void commandLineFile_data()
    {
        // The rows set the flags of TrayStartupResult directly; no command line is parsed here.
        QTest::addColumn<bool>("announce");
        QTest::addColumn<bool>("edit");
        QTest::addRow("-open") << true << false;
        QTest::addRow("-edit") << false << true;
    }
    void commandLineFile()
    {
        QFETCH(bool, announce);
        QFETCH(bool, edit);
        Rig rig;
        const QString file = rig.writeTree("Lab.vxf", treeFileBytes({{1, "web01", "x"}}));
        rig.useTree(file);
        TrayStartupResult r = startup();
        r.announceNextLoad = announce;
        r.openConfigurationAfterStart = edit;
        rig.create(r);
        QCOMPARE(rig.balloonTexts(),
                 announce ? QStringList{QStringLiteral("Successfully loaded file Lab.vxf")} : QStringList());
        // Given while loading, before the icon showed: kept until it did.
        QCOMPARE(rig.icon.droppedBalloons(), 0);
        // The whole list of starts is compared, so a stray launch in the "-open" row or a second
        // one in the "-edit" row fails as well.
        QList<RecordingProgramLauncher::Start> expected;
        if (edit)
            expected << RecordingProgramLauncher::Start{rig.path("inst/vantorc"), QStringLiteral("-open ") + file};
        QCOMPARE(rig.launcher.starts(), expected);
        // Announced once only.
        rig.form->onReloadDelayElapsed();
        // The slot was called directly, so the reload has already happened and there is no timer
        // to wait for. The announcement was used up by the first load, so the count stays at 1.
        QCOMPARE(rig.icon.balloons().size(), announce ? 1 : 0);
    }

    // The balloon about the loaded file and the message about a damaged one
    // name it as the file system has it.
    void fileNamesOfAnyScript_data()
    {
        QTest::addColumn<QString>("name");
        // The row name goes in as an argument to "%s" because addRow() takes a printf format; a
        // percent sign in an awkward name would otherwise be read as a placeholder.
        for (const testsupport::AwkwardName &n : testsupport::awkwardNames())
            QTest::addRow("%s", n.row) << n.file;
    }
    void fileNamesOfAnyScript()
    {
        QFETCH(QString, name);
        Rig rig;
        const QString file = rig.writeTree(name, treeFileBytes({{1, "web01", "x"}}));
        rig.useTree(file);
        TrayStartupResult r = startup();
        r.announceNextLoad = true;
        rig.create(r);
        QCOMPARE(rig.balloonTexts(), QStringList{QStringLiteral("Successfully loaded file ") + name});
        // A second Rig has its own folder and dialogs, so the same name can be written again and
        // the message list holds only what the damaged file caused.
        Rig damaged;
        damaged.useTree(damaged.writeTree(name, "not a tree"));
        damaged.create();
        const QList<MessageRequest> shown = damaged.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().text.text().contains(name), qPrintable(shown.first().text.text()));
    }

    // Balloons of the start-up (the announced file, then the welcome) in the
    // order they were given, each once, after the icon showed.
    void startupBalloonsInOrder()
    {
        Rig rig;
        rig.settings.putString("ShowWelcomeBalloon", "yes");
        rig.useTree(rig.writeTree("Lab.vxf", treeFileBytes({{1, "web01", "x"}})));
        TrayStartupResult r = startup();
        r.announceNextLoad = true;
        rig.create(r);
        QCOMPARE(rig.balloonTexts(),
                 (QStringList{QStringLiteral("Successfully loaded file Lab.vxf"),
                              QStringLiteral("Welcome to Vantor !\n\nRight-click this icon to access Vantor Popup menu.")}));
        QCOMPARE(rig.icon.droppedBalloons(), 0);
        // Later balloons go straight to the icon.
        rig.form->showTrayBalloon("Later", false);
        // The two start-up balloons plus "Later" make three; a balloon still held back would leave
        // two.
        QCOMPARE(rig.balloonTexts().size(), 3);
    }

    void welcomeBalloonOnce()
    {
        Rig rig;
        rig.settings.putString("ShowWelcomeBalloon", "yes");
        rig.create();
        QCOMPARE(rig.icon.balloons().size(), 1);
        const FakeTrayIconView::Balloon b = rig.icon.balloons().first();
        QCOMPARE(b.title, QStringLiteral("Vantor 2.1"));
        QCOMPARE(b.text, QStringLiteral("Welcome to Vantor !\n\nRight-click this icon to access Vantor Popup menu."));
        QCOMPARE(b.msecs, 10000);
        // The balloon asks for 10 seconds and this timer hides it after 15, so the timer acts only
        // when the balloon should already have gone by itself. The test calls the timeout slot
        // directly instead of waiting.
        QVERIFY(rig.timer("HintTimer")->isActive());
        QCOMPARE(rig.timer("HintTimer")->interval(), 15000);
        // Written when the balloon is first shown. This stored "no" is the only thing that keeps
        // the second controller below quiet, as it shares nothing else from the first run but the
        // fakes.
        QCOMPARE(rig.settings.stringValue("ShowWelcomeBalloon"), std::string("no"));
        rig.form->onHintTimeout();
        QVERIFY(!rig.icon.balloonShown());

        rig.icon.clearBalloons();
        // The first controller must be gone before the next is built, as after a real exit and
        // restart. The settings belong to the Rig and survive.
        rig.form.reset();
        rig.create();
        QVERIFY(rig.icon.balloons().isEmpty());
    }

    // "StartupDelay" as stored -> the delay timer's interval.
    void startupDelay_data()
    {
        // The stored text is an index, not a time: 5 gives 30000 ms and 13, the last valid one,
        // gives 300000 ms. Index 0 and anything unusable, such as 14, "soon" or no value, give 1
        // ms, so even then the start goes through the same timer.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("interval");
        QTest::addRow("0 is 1 ms") << "0" << 1;
        QTest::addRow("5 is 30 s") << "5" << 30000;
        QTest::addRow("13 is 5 min") << "13" << 300000;
        QTest::addRow("out of range") << "14" << 1;
        QTest::addRow("not a number") << "soon" << 1;
        QTest::addRow("not stored") << "" << 1;
    }
    void startupDelay()
    {
        QFETCH(QString, stored);
        QFETCH(int, interval);
        Rig rig;
        // An empty column means that the key is not written at all, which is a different case from
        // storing an empty string.
        if (!stored.isEmpty())
            rig.settings.putString("StartupDelay", ansi(stored));
        rig.create(startup(true));
        QVERIFY(rig.icon.isVisible()); // also during the delay
        QVERIFY(!rig.timer("SchedulerTimer")->isActive());
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
        // Still active even with an interval of 1 ms, because a timer can fire only once the event
        // loop runs, and the test has not run it yet.
        QVERIFY(rig.timer("StartupDelayTimer")->isActive());
        QCOMPARE(rig.timer("StartupDelayTimer")->interval(), interval);
        // Only the 1 ms rows are followed to the end; the others would hold up the test for 30
        // seconds or 5 minutes.
        if (interval == 1) {
            // The delay ends at once and the scheduler starts.
            QTRY_VERIFY(rig.timer("SchedulerTimer")->isActive());
            QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
            QVERIFY(!rig.timer("StartupDelayTimer")->isActive());
        }
    }

    // A second start during the delay wakes the scheduler, not the update check.
    void messageDuringStartupDelay()
    {
        Rig rig;
        // Index 13 is five minutes, so the delay cannot end by itself during the test, and a
        // running scheduler must come from the message.
        rig.settings.putString("StartupDelay", "13");
        rig.create(startup(true));
        rig.send(kVantorMessage, kVantorMessageAlreadyRunning);
        QVERIFY(rig.timer("SchedulerTimer")->isActive());
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
    }

    // An argument without a meaning of its own, here 0, is treated like 1: only the balloon. Both
    // 3 and 6 reload the tree, but 3 announces the file while 6 says nothing and opens the editor
    // with it.
    void vantorMessage_data()
    {
        QTest::addColumn<int>("argument");
        QTest::addColumn<QString>("balloon");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("opensConfiguration");
        QTest::addRow("already running") << 1 << "Vantor is already running.\n\nRight-click this icon to access "
                                                 "Vantor Popup menu."
                                         << false << false;
        QTest::addRow("other value") << 0 << "Vantor is already running.\n\nRight-click this icon to access "
                                             "Vantor Popup menu."
                                     << false << false;
        QTest::addRow("open file") << 3 << "Successfully loaded file Handed.vxf" << true << false;
        QTest::addRow("edit file") << 6 << "" << true << true;
    }
    void vantorMessage()
    {
        QFETCH(int, argument);
        QFETCH(QString, balloon);
        QFETCH(bool, reloads);
        QFETCH(bool, opensConfiguration);
        Rig rig;
        rig.create();
        // Hidden on purpose, so that the visibility check after the message proves that the
        // message brings the icon back.
        rig.icon.hide();
        // A second start stored its file before sending.
        const QString handed = rig.writeTree("Handed.vxf", treeFileBytes({{1, "a", "x"}, {1, "b", "y"}, {1, "c"}}));
        rig.useTree(handed);
        // Attached after create(), so the load done at the start is not counted.
        QSignalSpy loads(rig.form.get(), &TrayController::treeLoaded);
        rig.send(kVantorMessage, argument);
        QVERIFY(rig.icon.isVisible());
        // The message only starts the delay timer; the load follows when it fires. That is why
        // treeLoaded is awaited below, and why the balloon, which comes with the load, is checked
        // after that wait.
        QCOMPARE(rig.timer("VXFReloadDelayTimer")->isActive(), reloads);
        if (reloads) {
            QTRY_COMPARE(loads.count(), 1);
            // The signal carries the number of nodes and the path: the handed file has three
            // records.
            QCOMPARE(loads.first().at(0).toInt(), 3);
            QCOMPARE(loads.first().at(1).toString(), handed);
        }
        QCOMPARE(rig.balloonTexts(), balloon.isEmpty() ? QStringList() : QStringList{balloon});
        QList<RecordingProgramLauncher::Start> expected;
        if (opensConfiguration)
            expected << RecordingProgramLauncher::Start{rig.path("inst/vantorc"), QStringLiteral("-open ") + handed};
        QCOMPARE(rig.launcher.starts(), expected);
    }

    // Several requests within the delay give one reload, of settings, tree
    // and menu, with the busy picture while it lasts.
    void rereadRequestsCoalesce()
    {
        Rig rig;
        rig.useTree(rig.writeTree("One.vxf", treeFileBytes({{1, "a", "x"}})));
        rig.create();
        QCOMPARE(int(rig.form->nodes().size()), 1);
        const QString two = rig.writeTree("Two.vxf", treeFileBytes({{1, "a", "x"}, {1, "b", "y"}}));
        rig.useTree(two);
        // Changed together with the tree file, to show that the reload reads the settings again
        // and not only the tree.
        rig.settings.putDword("HideIcons", 1);
        QSignalSpy loads(rig.form.get(), &TrayController::treeLoaded);
        QSignalSpy builds(rig.form.get(), &TrayController::menuBuilt);
        // Starting up sets pictures too. Remembering the count lets the test look only at those
        // set by the reload.
        const qsizetype picturesBefore = rig.icon.pictures().size();
        for (int i = 0; i < 3; ++i)
            rig.send(kRereadConfigMessage, 0);
        QTRY_COMPARE(loads.count(), 1);
        // Time for a second reload, if the other requests had made one.
        QTest::qWait(3 * TrayController::kReloadDelay);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(builds.count(), 1);
        QCOMPARE(int(rig.form->nodes().size()), 2);
        QCOMPARE(rig.form->currentFile().bytes(), ansi(two));
        QVERIFY(rig.form->traySettings().values.HideIcons);
        const QList<TrayIconView::Picture> pictures = rig.icon.pictures().mid(picturesBefore);
        // first() and last() below must not be called on an empty list, so this check has to come
        // before them.
        QVERIFY(!pictures.isEmpty());
        QCOMPARE(pictures.first(), TrayIconView::Picture::Busy);
        QCOMPARE(pictures.last(), TrayIconView::Picture::Normal);
    }

    // A tree file written elsewhere (no broadcast: another machine, a program
    // of its own) is reread once; a touch that leaves it as it was is not.
    void treeFileChangedOnDiskIsReread()
    {
        Rig rig;
        const QString file = rig.writeTree("Shared.vxf", treeFileBytes({{1, "a", "x"}}));
        rig.useTree(file);
        rig.create();
        QSignalSpy loads(rig.form.get(), &TrayController::treeLoaded);
        // Replaced the way every save replaces it: a new file renamed over it.
        const QString temporary = rig.path("Shared.vxf.new");
        writeFile(temporary, treeFileBytes({{1, "a", "x"}, {1, "b", "y"}}));
        // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses
        // to overwrite one. encodeName() gives the bytes the file system uses for the path.
        QVERIFY(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 5000);
        QCOMPARE(int(rig.form->nodes().size()), 2);
        // Long enough for a second reload to show up, should one replacement be noticed as several
        // changes.
        QTest::qWait(2 * TrayController::kReloadDelay);
        QCOMPARE(loads.count(), 1);
        // Written in place, a second time: the watch still follows the path.
        writeFile(file, treeFileBytes({{1, "a", "x"}, {1, "b", "y"}, {1, "c", "z"}}));
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 5000);
        QCOMPARE(int(rig.form->nodes().size()), 3);
    }

    void emptyTree()
    {
        Rig rig;
        // A valid file without records counts as loaded: its path stays current and nobody is told
        // anything. A file that fails to load leaves currentFile() empty instead, see
        // failingTree().
        rig.useTree(rig.writeTree("Empty.vxf", treeFileBytes({})));
        rig.create();
        QCOMPARE(int(rig.form->nodes().size()), 0);
        QCOMPARE(rig.form->currentFile().bytes(), ansi(rig.path("Empty.vxf")));
        QVERIFY(rig.dialogs.shown().isEmpty());
        QVERIFY(rig.icon.balloons().isEmpty());
        // Only the fixed items, from "Find connection ..." to the separator after "IP Addresses".
        QCOMPARE(rig.form->menu().menu()->actions().size(), 12);
    }

    // A tree that cannot be loaded: its message, an empty menu, the file forgotten.
    void failingTree_data()
    {
        // The first two rows are reported in a message box and the last only in a balloon, so each
        // row fills just one of the two text columns.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("balloon");
        QTest::addRow("not a tree file") << QByteArray("PK\x03\x04 zip") << "Cannot open file Bad.vxf.\rThe file has invalid format." << "";
        // The explicit length of 7 keeps the final zero byte: five characters, then 02 and 00.
        // Without it QByteArray would stop at the zero and hold six bytes.
        QTest::addRow("count cut short") << QByteArray("VXF21\x02\x00", 7) << "Cannot read the file Bad.vxf.\r" << "";
        // Dropping the last three bytes leaves the start of the file whole, so the failure comes
        // only while the records are read.
        QTest::addRow("records cut short") << treeFileBytes({{1, "a", "x"}, {1, "b", "y"}}).chopped(3) << ""
                                           << "Error reading file Bad.vxf";
    }
    void failingTree()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        QFETCH(QString, balloon);
        Rig rig;
        rig.useTree(rig.writeTree("Bad.vxf", bytes));
        rig.create();
        // No part of a damaged tree is kept: with only three bytes missing at the end of a
        // two-record file, the node list is still empty.
        QCOMPARE(int(rig.form->nodes().size()), 0);
        QCOMPARE(rig.form->currentFile().bytes(), std::string());
        QCOMPARE(rig.form->menu().menu()->actions().size(), 12);
        const QList<MessageRequest> messages = rig.dialogs.messages();
        if (warning.isEmpty()) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().icon, MessageIcon::Warning);
            // The expected texts are plain ASCII, so reading the Windows-1252 bytes as UTF-8 gives
            // the same characters.
            QCOMPARE(QString::fromStdString(messages.first().text.windows1252()), warning);
        }
        QCOMPARE(rig.balloonTexts(), balloon.isEmpty() ? QStringList() : QStringList{balloon});
        QCOMPARE(rig.icon.droppedBalloons(), 0);
        // The stored setting stays for the next start.
        QCOMPARE(rig.settings.stringValue("LastVXFFile"), ansi(rig.path("Bad.vxf")));
    }

    // A file removed between the settings read and the load.
    void treeFileGoneDuringReload()
    {
        Rig rig;
        const QString file = rig.writeTree("Gone.vxf", treeFileBytes({{1, "a", "x"}}));
        rig.useTree(file);
        rig.create();
        rig.form->onReloadDelayElapsed(); // loads settings: the file is there
        QCOMPARE(int(rig.form->nodes().size()), 1);
        // The test runs no event loop between the removal and the next call, so the result comes
        // from that call and not from the watch on the file.
        QFile::remove(file);
        rig.form->onReloadDelayElapsed();
        // The settings loader already drops a file that does not exist.
        QCOMPARE(int(rig.form->nodes().size()), 0);
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    // Choosing a tree item: popup question, run, count, remember.
    void treeItemClick_data()
    {
        QTest::addColumn<bool>("noPopups");
        // A value of -1 means that no answer is scripted, for the row where no question may
        // appear.
        QTest::addColumn<int>("answer"); // DialogButton for the popup question
        QTest::addColumn<bool>("selectLast");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("counterAfter");
        const int ok = int(DialogButton::OK);
        const int cancel = int(DialogButton::Cancel);
        // The counter stops at the largest signed 32-bit value: 2147483647 stays 2147483647 after
        // one more run instead of wrapping round.
        const int kMax = std::numeric_limits<std::int32_t>::max();
        QTest::addRow("asked and confirmed") << false << ok << true << 5 << true << 6;
        QTest::addRow("cancelled still counts") << false << cancel << true << 5 << false << 6;
        QTest::addRow("no popups") << true << -1 << true << 5 << true << 6;
        QTest::addRow("without SelectLast") << false << ok << false << 0 << true << 1;
        QTest::addRow("counter at its maximum") << false << ok << true << kMax << true << kMax;
    }
    void treeItemClick()
    {
        QFETCH(bool, noPopups);
        QFETCH(int, answer);
        QFETCH(bool, selectLast);
        QFETCH(int, counter);
        QFETCH(bool, starts);
        QFETCH(int, counterAfter);
        Rig rig;
        // The hidden first record makes the file position differ from the index.
        rig.useTree(rig.writeTree("Lab.vxf", treeFileBytes({{1, "secret", "x", flagBit(NodeFlag::Hide)},
                                                        {1, "web01", "connect 'web01'", 0, "", "Go to $connection$?"}})));
        rig.settings.putDword("NoPopups", noPopups ? 1 : 0);
        rig.settings.putDword("SelectLast", selectLast ? 1 : 0);
        rig.settings.putDword("Counter", std::uint32_t(counter));
        rig.create();
        // The start may write settings too. Clearing the log here leaves only the writes caused by
        // the click.
        rig.settings.clearLogs();
        // Must be scripted before the click, because the question is asked and answered inside
        // trigger().
        if (answer >= 0)
            rig.dialogs.answerMessage(static_cast<DialogButton>(answer));

        // The hidden record gets no menu item, so M_0 is "web01", although it is the second record
        // in the file.
        QAction *item = rig.form->menu().item(QStringLiteral("M_0"));
        // QVERIFY leaves the test when the item is null, so the next line is not reached with a
        // null pointer.
        QVERIFY(item);
        item->trigger();

        QCOMPARE(rig.dialogs.messages().size(), noPopups ? 0 : 1);
        // The text from the file reaches the question with $connection$ as written, and the
        // controller adds the line about Ok.
        if (!noPopups)
            QCOMPARE(rig.dialogs.messages().first().text, std::string("Go to $connection$?\rPress Ok to continue."));
        QCOMPARE(rig.teraTermStarts().size(), starts ? 1 : 0);
        if (starts) {
            // The launcher only records the start, so nothing has used up or removed the macro
            // file and its content can be read here.
            QFile macro(rig.path("data/Vantor/Temp_TTL/~macro0.ttl"));
            QVERIFY(macro.open(QIODevice::ReadOnly));
            QVERIFY(macro.readAll().contains("connect 'web01'"));
        }
        QCOMPARE(int(rig.settings.dwordValue("Counter")), counterAfter);
        // The value alone would not show a write in the row with the counter at its maximum, where
        // it is the same before and after; the log does.
        QVERIFY(std::count(rig.settings.writeLog().begin(), rig.settings.writeLog().end(), "Counter") >= 1);
        const bool wroteSelected = std::count(rig.settings.writeLog().begin(), rig.settings.writeLog().end(),
                                              "SelectedNodeIndex") > 0;
        QCOMPARE(wroteSelected, selectLast);
        // The stored index is the position in the file counted from one: the hidden record is 1
        // and "web01" is 2, though its menu item is M_0.
        if (selectLast)
            QCOMPARE(rig.settings.dwordValue("SelectedNodeIndex"), 2u);
    }

    // "start last executed macro": nothing before a menu run; afterwards the
    // same node again, not counted.
    void doubleClickRunsLastExecuted()
    {
        Rig rig;
        rig.useTree(rig.writeTree("Lab.vxf", treeFileBytes({{1, "web01", "connect 'web01'"}})));
        rig.settings.putString("DblClickActionStr", "start last executed macro");
        // With the question switched off, the runs need no scripted answers.
        rig.settings.putDword("NoPopups", 1);
        rig.create();
        emit rig.icon.activated(TrayIconView::Activation::DoubleClick);
        QCOMPARE(rig.teraTermStarts().size(), 0);
        rig.form->menu().item(QStringLiteral("M_0"))->trigger();
        QCOMPARE(rig.teraTermStarts().size(), 1);
        // Read after the menu run, which does count, so that the comparison below isolates the
        // double-click.
        const std::uint32_t counted = rig.settings.dwordValue("Counter");
        emit rig.icon.activated(TrayIconView::Activation::DoubleClick);
        QCOMPARE(rig.teraTermStarts().size(), 2);
        QCOMPARE(rig.settings.dwordValue("Counter"), counted);
        // A reload forgets it.
        rig.form->onReloadDelayElapsed();
        emit rig.icon.activated(TrayIconView::Activation::DoubleClick);
        QCOMPARE(rig.teraTermStarts().size(), 2);
    }

    // The started column is relative, because the rows are built before any Rig and its temporary
    // folder exist; the test joins it to the folder with rig.path(). An action text that is not
    // recognised falls back to the editor.
    void doubleClickAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("desktopCalls");
        QTest::addColumn<QString>("started");
        QTest::addRow("show desktop") << "show desktop" << QStringList{"showDesktop"} << "";
        QTest::addRow("lock") << "lock the screen" << QStringList{"lockScreen"} << "";
        QTest::addRow("Tera Term") << "start Tera Term" << QStringList() << "tt/ttermpro.exe";
        QTest::addRow("unknown text opens the editor") << "open the pod bay doors" << QStringList() << "inst/vantorc";
    }
    void doubleClickAction()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, desktopCalls);
        QFETCH(QString, started);
        Rig rig;
        rig.settings.putString("DblClickActionStr", ansi(action));
        rig.create();
        // A single click comes first and must do nothing. If it called the desktop, the comparison
        // of the whole call list below would show one entry too many.
        emit rig.icon.activated(TrayIconView::Activation::Click);
        QVERIFY(rig.launcher.starts().isEmpty());
        emit rig.icon.activated(TrayIconView::Activation::DoubleClick);
        QCOMPARE(rig.desktop.calls, desktopCalls);
        QCOMPARE(rig.launcher.starts().size(), started.isEmpty() ? 0 : 1);
        if (!started.isEmpty())
            QCOMPARE(rig.launcher.starts().first().program, rig.path(started));
    }

    // Exit tells this user's programs to close; another user's stay.
    void exitBroadcastsShutdown()
    {
        Rig rig;
        // On the same hub but under another user name, so it could hear the broadcast if the name
        // did not carry the user.
        FakeMessageBus otherUser(rig.hub, QStringLiteral("bob"), 300);
        ShutdownListener editor(rig.peer);
        ShutdownListener otherEditor(otherUser);
        QSignalSpy editorCloses(&editor, &ShutdownListener::shutdownRequested);
        QSignalSpy otherCloses(&otherEditor, &ShutdownListener::shutdownRequested);
        rig.create();
        // Written after create(), which clears old temporary files itself; its absence later is
        // therefore the work of the exit.
        writeFile(rig.path("data/Vantor/Temp_TTL/~macro0.ttl"), "run");
        QSignalSpy closed(rig.form.get(), &TrayController::closed);
        QVERIFY(rig.lock.held());

        rig.form->menu().item(QStringLiteral("pmnExit"))->trigger();

        QCOMPARE(closed.count(), 1);
        // Nothing else has been broadcast in this test, so one entry means that the exit sent
        // exactly one message.
        QCOMPARE(rig.hub.sent().size(), 1);
        const FakeMessageHub::Sent sent = rig.hub.sent().first();
        QCOMPARE(sent.name, kUser + QLatin1String(kShutdownMessage));
        QCOMPARE(sent.senderId, kTrayHandle);
        QCOMPARE(sent.argument, 0);
        QTRY_COMPARE(editorCloses.count(), 1);
        // Gives the other user's listener another chance to receive something before the test
        // concludes that it heard nothing.
        QCoreApplication::processEvents();
        QCOMPARE(otherCloses.count(), 0);
        QVERIFY(!rig.lock.held());
        QVERIFY(!rig.icon.isVisible());
        QVERIFY(!QFile::exists(rig.path("data/Vantor/Temp_TTL/~macro0.ttl")));
        QVERIFY(!rig.timer("SchedulerTimer")->isActive());
        // Closing twice sends nothing more.
        rig.form->Close();
        QCOMPARE(rig.hub.sent().size(), 1);
        QCOMPARE(closed.count(), 1);
    }

    // Replaced by a newer copy: it ends without closing the others.
    void killClosesWithoutBroadcast()
    {
        Rig rig;
        ShutdownListener editor(rig.peer);
        QSignalSpy editorCloses(&editor, &ShutdownListener::shutdownRequested);
        rig.create();
        QSignalSpy closed(rig.form.get(), &TrayController::closed);
        rig.send(kKillMessage, 0);
        // No wait is needed: send() has already run the event loop, and the kill message closes
        // the controller on delivery.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!rig.sentNames().contains(kUser + QLatin1String(kShutdownMessage)));
        QCoreApplication::processEvents();
        QCOMPARE(editorCloses.count(), 0);
        // The lock has to be free by now, since the newer copy keeps trying for it, as
        // takesOverTheLock() shows.
        QVERIFY(!rig.lock.held());
    }

    // The copy that sent "VantorKillMessage" hears its own broadcast and
    // must not act on it.
    void ownKillMessageIgnored()
    {
        Rig rig;
        rig.create();
        QSignalSpy closed(rig.form.get(), &TrayController::closed);
        // Same name as in killClosesWithoutBroadcast(), but sent from the tray's own bus with its
        // own id, so only the sender can make the difference.
        rig.bus.broadcast(kUser + QLatin1String(kKillMessage), kTrayHandle, 0);
        QCoreApplication::processEvents();
        QCOMPARE(closed.count(), 0);
    }

    void shutdownMessages_data()
    {
        // The controller listens for both forms, with and without the user name in front.
        QTest::addColumn<QString>("name");
        QTest::addRow("plain") << QString::fromLatin1(kShutdownMessage);
        QTest::addRow("per user") << kUser + QLatin1String(kShutdownMessage);
    }
    void shutdownMessages()
    {
        QFETCH(QString, name);
        Rig rig;
        rig.create();
        QSignalSpy closed(rig.form.get(), &TrayController::closed);
        // Broadcast directly because the name is already complete; send() would put the user name
        // in front of it again.
        rig.peer.broadcast(name, 0, 0);
        QTRY_COMPARE(closed.count(), 1);
        // Its own shutdown broadcast goes out as on every close.
        QCOMPARE(rig.hub.sent().last().sender, kTrayHandle);
    }

    // Once the replaced copy has ended, the new one holds the lock.
    void takesOverTheLock()
    {
        Rig rig;
        // The Rig takes the lock in its constructor. It is given back and then reported as held by
        // another copy, to match a start that is still waiting for the old one to end.
        rig.lock.release();
        rig.lock.setAnswer(InstanceLock::State::HeldByOther);
        TrayStartupResult r = startup();
        r.secondStart = true;
        r.lockPending = true;
        rig.create(r);
        QVERIFY(!rig.lock.held());
        // From here on the next attempt succeeds. The wait below ends only if the controller keeps
        // trying by itself.
        rig.lock.setAnswer(InstanceLock::State::Acquired);
        QTRY_VERIFY(rig.lock.held());
        const int attempts = rig.lock.attempts();
        // An unchanged number of attempts after a full second shows that the retries stop once the
        // lock is held.
        QTest::qWait(1000);
        QCOMPARE(rig.lock.attempts(), attempts);
    }

    // Alignment to the minute, then one check a minute, running without asking.
    void scheduler()
    {
        Rig rig;
        // Three jobs: one due every minute, one due at 12:00 only, and one due every minute but
        // without a macro, which must never start anything. The first has a popup text, to show
        // that a scheduled run does not ask.
        rig.useTree(rig.writeTree(
            "Jobs.vxf", treeFileBytes({{1, "every minute", "sendln 'date'", flagBit(NodeFlag::Schedule), "* * * * *", "Really?"},
                                   {1, "at noon", "sendln 'lunch'", flagBit(NodeFlag::Schedule), "0 12 * * *"},
                                   {1, "no macro", "", flagBit(NodeFlag::Schedule), "* * * * *"}})));
        rig.settings.putDword("Counter", 7);
        rig.create();
        // Second 33 is not the start of a minute, so the timer keeps ticking once a second.
        rig.now = {2026, 12, 14, 10, 41, 33, 1};
        rig.form->onSchedulerTick();
        QCOMPARE(rig.timer("SchedulerTimer")->interval(), 1000);
        rig.now.second = 0;
        rig.now.minute = 42;
        rig.form->onSchedulerTick();
        // The tick at 10:42:00 has found the start of a minute, so from now on one tick a minute
        // is enough.
        QCOMPARE(rig.timer("SchedulerTimer")->interval(), 60000);
        QVERIFY(rig.timer("SchedulerTimer")->isActive());
        QCOMPARE(rig.teraTermStarts().size(), 0); // the aligning minute is not checked
        rig.now.minute = 43;
        // A tick one second late, at 10:43:01, still counts for its minute.
        rig.now.second = 1;
        rig.form->onSchedulerTick();
        QCOMPARE(rig.teraTermStarts().size(), 1);
        QVERIFY(rig.dialogs.shown().isEmpty()); // no popup question
        // Scheduled runs are not counted, unlike those chosen from the menu.
        QCOMPARE(rig.settings.dwordValue("Counter"), 7u);
        rig.now.hour = 12;
        rig.now.minute = 0;
        rig.form->onSchedulerTick();
        // At 12:00 the job of every minute and the one at noon both run, which adds two to the one
        // start from 10:43.
        QCOMPARE(rig.teraTermStarts().size(), 3);
    }

    // A larger system font enlarges the menu font by the same ratio.
    void themeChange()
    {
        Rig rig;
        rig.create();
        QCOMPARE(rig.form->menuFontPercent(), 100);
        QCOMPARE(rig.form->menu().item(QStringLiteral("pmnExit"))->font().pointSizeF(), 10.0);
        // The controller notices font changes as an event filter on the application, so the test
        // installs it there and removes it again at the end.
        qApp->installEventFilter(rig.form.get());
        rig.titleFont.setPointSizeF(15);
        QEvent change(QEvent::ApplicationFontChange);
        // sendEvent() returns after the event has been handled, so the new size can be checked at
        // once: 15 over 10 points is 150 percent, and the 10-point menu font becomes 15.
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(rig.form->menuFontPercent(), 150);
        QCOMPARE(rig.form->menu().item(QStringLiteral("pmnExit"))->font().pointSizeF(), 15.0);
        qApp->removeEventFilter(rig.form.get());
    }

    // The hotkey is registered at every settings load and pops the menu up
    // where the mouse is.
    void hotkey()
    {
        Rig rig;
        rig.settings.putDword("HotKeyValue", 0xC054); // Ctrl+Alt+T
        rig.create();
        QCOMPARE(rig.hotkey.current(), 0xC054u);
        QSignalSpy shows(&rig.form->menu(), &TrayMenu::aboutToShow);
        rig.hotkey.press();
        QVERIFY(rig.form->menu().menu()->isVisible());
        QCOMPARE(shows.count(), 1);
        // Closed again, so the open popup does not stay in the way of the rest of the test.
        rig.form->menu().menu()->hide();

        rig.settings.putDword("HotKeyValue", 0x78); // F9
        rig.form->onReloadDelayElapsed();
        QCOMPARE(rig.hotkey.current(), 0x78u);
        // Zero means no hotkey; the reload must clear the one registered before, not leave F9 in
        // place.
        rig.settings.putDword("HotKeyValue", 0);
        rig.form->onReloadDelayElapsed();
        QCOMPARE(rig.hotkey.current(), 0u);
    }

    void balloonClick_data()
    {
        QTest::addColumn<bool>("opensVersionDetails");
        QTest::addRow("opens version details") << true;
        QTest::addRow("does nothing") << false;
    }
    void balloonClick()
    {
        QFETCH(bool, opensVersionDetails);
        Rig rig;
        rig.create();
        // The flag is remembered with the balloon and looked at only when the click arrives.
        rig.form->showTrayBalloon("New versions are out.", opensVersionDetails);
        emit rig.icon.messageClicked();
        QList<RecordingProgramLauncher::Start> expected;
        if (opensVersionDetails)
            expected << RecordingProgramLauncher::Start{rig.path("inst/vantorv"), QStringLiteral("-show")};
        QCOMPARE(rig.launcher.starts(), expected);
    }

    // An empty text shows nothing but still decides what a click does.
    void emptyBalloon()
    {
        Rig rig;
        rig.create();
        rig.form->showTrayBalloon("Something", true);
        // The icon still has just the first balloon, but the flag of this later call replaces the
        // earlier true, so the click below opens nothing.
        rig.form->showTrayBalloon("", false);
        QCOMPARE(rig.icon.balloons().size(), 1);
        emit rig.icon.messageClicked();
        QVERIFY(rig.launcher.starts().isEmpty());
    }
};

// Creates the QApplication that the menus, actions and fonts in these tests need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestTrayController)
#include "tst_traycontroller.moc"
