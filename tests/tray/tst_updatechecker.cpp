// SPDX-License-Identifier: GPL-3.0-or-later
// The tray launcher's update checks on fake services, and with the real
// request against a loopback HTTP server.
#include "tray/TrayController.h"

#include "core/MemorySettingsStore.h"
#include "core/SuitePrograms.h"
#include "gui/SuiteCoordinator.h"
#include "services/EndOfSupportMarker.h"
#include "services/ProxyCrypto.h"
#include "services/VersionInfoFetch.h"
#include "platform/registry/MemoryRegistryStore.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace vantor;

namespace {

const QString kUser = QStringLiteral("alice");
constexpr qint64 kTrayHandle = 100;
const std::string kService = "http://127.0.0.1:8765";
const QString kHost = QStringLiteral("127.0.0.1:8765");

// Builds a complete answer with all three sections. Rig reports Tera Term 4.82 and Vantor 2.9.5 as
// installed, so ("4.82", "3.0", "9.9") offers a new Vantor only: the 9.9 for Penwright does not
// count while "PenwrightNotInstalled" is 1. Tests that compare or preset the stored text pass it
// through normalizeResponse() first.
std::string answerWith(const std::string &teraTerm, const std::string &vantor, const std::string &penwright)
{
    return "[TeraTerm]\nVersion=" + teraTerm + "\nReleased=2026-01-10\nDownloadId=11\nfixed a\n[/TeraTerm]\n"
           "[Vantor]\nVersion=" + vantor + "\nReleased=2026-02-20\nDownloadId=22\nnew b\n\n[/Vantor]\n"
           "[Penwright]\nVersion=" + penwright + "\nReleased=2026-03-30\nDownloadId=33\n[/Penwright]\n";
}

// Holds one test's complete set of services and the controller on top of them. Members are
// initialised in the order written, so registry has to precede marker and hub has to precede bus.
// form stands after coordinator and the fakes, and is therefore destroyed before them. A test
// changes settings, marker, processes or answers first and calls create() afterwards.
struct Rig {
    QTemporaryDir dir;
    MemorySettingsStore settings;
    MemoryRegistryStore registry;
    EndOfSupportMarker marker{registry};
    FakeMessageHub hub;
    FakeMessageBus bus{hub, kUser, kTrayHandle};
    ScriptedDialogService dialogs;
    FakeTrayIconView icon;
    FakeInstanceLock lock;
    FakeSystemInfo system;
    RecordingProgramLauncher launcher;
    FakeFileVersionReader versions;
    FakeGlobalHotkey hotkey;
    FakeProcessFinder processes;
    RecordingDesktopActions desktop;
    // Optional so that it can be built late, in the constructor body, once system has its user
    // name and folders.
    std::optional<SuiteCoordinator> coordinator;
    std::unique_ptr<TrayController> form;
    // Scripted answers of the request, and the addresses asked for.
    QList<std::string> answers;
    QStringList requested;
    // Replaceable until create() hands it to the controller; realRequest() puts the real request
    // here.
    VersionFetch fetch;

    Rig()
    {
        system.setUserName(kUser);
        system.setProgramFolder(path("inst/"));
        system.setProgramPath(path("inst/vantor"));
        system.setLocalDataFolder(path("data/"));
        // The programs exist as files in the install folder. Tests expect a click on the balloon
        // to start inst/vantorv from there.
        for (const char *sibling : {"vantor", "vantorc", "vantori", "vantorv"})
            writeFile(path("inst/") + QLatin1String(sibling), "#!/bin/sh\n");
        writeFile(path("tt/ttermpro.exe"), "stand-in");
        versions.setVersion(path("tt/ttermpro.exe"), {4, 82, 0, 0});
        versions.setVersion(path("inst/vantor"), {2, 9, 5, 0});
        settings.putString("Path2TeraTerm", path("tt/ttermpro.exe").toStdString());
        // Keeps the welcome balloon out of the lists, which the tests compare as a whole.
        settings.putString("ShowWelcomeBalloon", "no");
        settings.putString("UpdateServiceAddress", kService);
        settings.putDword("CheckUpdates", 1);
        settings.putDword("PenwrightNotInstalled", 1);
        // Appears as "&u=7" at the end of the addresses that are really requested.
        settings.putDword("Counter", 7);
        coordinator.emplace(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                            settings);
        coordinator->registerMessages();
        // create() passes a ready-made start-up result and does not go through TrayStartup, so the
        // lock is taken here.
        lock.tryAcquire();
        // Answers at once, as a request that fails before it goes out does.
        fetch = [this](const std::string &address, const Settings &, QObject *, const FetchDone &done) {
            // The address is recorded before done() runs. With no answer left, done() gets an
            // empty string, which is how a failed request looks. Because all this happens inside
            // the call, tests can check the results right after fire().
            requested << QString::fromStdString(address);
            done(answers.isEmpty() ? std::string() : answers.takeFirst());
        };
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Builds and starts the controller on the current state of the rig. Start-up already reads the
    // stored answer, the marker and "CheckUpdates" to set up timers and menu, so these have to be
    // in place before the call.
    TrayController &create(bool atLogon = false)
    {
        SettingsEnvironment env;
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        env.menuFontName = "DejaVu Sans";
        const TrayServices services{
            settings, env, bus, dialogs, icon, lock, system, launcher, versions, hotkey, *coordinator, desktop,
            [] { return LocalTime{}; }, [] { return QFont(QStringLiteral("DejaVu Sans"), 10); },
            [] { return QPoint(40, 30); }, &marker, fetch,
        };
        // Takes the place of the result a first start would give; only the logon flag varies.
        TrayStartupResult startup;
        startup.run = true;
        startup.startedAtLogon = atLogon;
        form = std::make_unique<TrayController>(services, startup);
        form->start();
        return *form;
    }

    // Finds a timer by its object name among the controller's children. An unknown name gives a
    // null pointer that the callers use at once, so renaming a timer means changing the names here
    // too.
    QTimer *timer(const char *name) const { return form->findChild<QTimer *>(QLatin1String(name)); }
    // Runs the timeout handlers at once, without waiting and even if the timer is stopped. The
    // signal is private to QTimer, hence the call by name. It does not stop the timer by itself,
    // so a later isActive() shows what the handler decided.
    void fire(const char *name) { QMetaObject::invokeMethod(timer(name), "timeout", Qt::DirectConnection); }
    bool upgradeVisible() const { return form->menu().item(QStringLiteral("pmnUpgrade"))->isVisible(); }
    QStringList balloonTexts() const
    {
        QStringList out;
        for (const FakeTrayIconView::Balloon &b : icon.balloons())
            out << b.text;
        return out;
    }
    QList<FakeMessageHub::Sent> verMessages() const
    {
        // The hub records each broadcast, including the test's own update request, so only those
        // named kVerMessage for this user are kept, in the order sent.
        QList<FakeMessageHub::Sent> out;
        for (const FakeMessageHub::Sent &m : hub.sent())
            if (m.name == kUser + QLatin1String(kVerMessage))
                out << m;
        return out;
    }
    void userRequest()
    {
        // Asks for a check by broadcast, as another program of the suite can. processEvents() then
        // lets queued work finish before the test looks at the result.
        bus.broadcast(kUser + QLatin1String(kCheck4UpdatesMessage), 0, 0);
        QCoreApplication::processEvents();
    }
};

// The text as the notification shows it: line breaks as "\n", no empty
// first line.
QString balloon(const std::string &text)
{
    // Each CR becomes one line feed, so "a\r\rb" turns into "a\n\nb".
    QString s = QString::fromStdString(text);
    s.replace(u'\r', u'\n');
    return s;
}

// Expected for the answer ("4.82", "3.0", "9.9"). The date is the one answerWith() writes into the
// Vantor section, and only the newer program is listed.
const std::string kVantorUpgrade = "Upgrade available from 127.0.0.1:8765\r\r  Vantor 3.0 released on 2026-02-20\r"
                                   "\rClick here for more details.";
const std::string kErrorText =
    "Error retrieving version information from 127.0.0.1:8765. \r\rPlease check Vantor proxy setting or try again later.";

} // namespace

// Follows an answer from its source to its effects. The source is the stored "VersionInfo", an
// automatic check started by a timer, or a request by the user. The effects are the stored text,
// the end-of-support marker, the Upgrade menu item, balloons, and the message to vantorv or its
// start. Most slots use the scripted fetch and fire timers by hand, so they never wait;
// realRequest() alone goes through the network code and has to wait for the event loop.
class TestUpdateChecker : public QObject
{
    Q_OBJECT
private slots:
    void timersAtStart()
    {
        Rig rig;
        rig.create();
        // In milliseconds: 3 minutes, then 10 minutes, 72 hours and 15 minutes below. 72 * 3600 *
        // 1000 = 259200000 still fits a 32-bit int.
        QCOMPARE(rig.timer("NewVerCheckTimer")->interval(), 180000);
        QCOMPARE(rig.timer("HTTPGet10MinRetryTimer")->interval(), 600000);
        QCOMPARE(rig.timer("Delay72HoursTimer")->interval(), 259200000);
        QCOMPARE(rig.timer("UpgradeMsgTimer")->interval(), 900000);
        QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
        QVERIFY(rig.timer("Delay72HoursTimer")->isActive());
        // Nothing stored, no marker.
        QVERIFY(!rig.timer("NewVerCheckTimer")->isActive());
        QVERIFY(!rig.timer("UpgradeMsgTimer")->isActive());
        QVERIFY(!rig.upgradeVisible());
        // Penwright not installed: "0" in the request, "N/A" in the records.
        QCOMPARE(QString::fromStdString(rig.form->updateChecker().requestAddress()),
                 QStringLiteral("http://127.0.0.1:8765/ver_info.php?t=4.82&l=2.9.5&e=0"));
    }

    void storedAnswerBalloonOncePerRun()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", normalizeResponse(answerWith("4.82", "3.0", "9.9")));
        rig.create();
        QVERIFY(rig.upgradeVisible());
        QVERIFY(rig.timer("NewVerCheckTimer")->isActive());
        // The first firing shows the balloon, the second one further down must not: it appears
        // once per run, even after the user has clicked it.
        rig.fire("NewVerCheckTimer");
        QCOMPARE(rig.balloonTexts(), QStringList{balloon(kVantorUpgrade)});
        // A click opens the version details: vantorv is started.
        emit rig.icon.messageClicked();
        QCOMPARE(rig.launcher.starts().size(), 1);
        QCOMPARE(rig.launcher.starts().first().program, rig.path("inst/vantorv"));
        QCOMPARE(rig.launcher.starts().first().parameters, QStringLiteral("-show"));
        rig.fire("NewVerCheckTimer");
        QCOMPARE(rig.icon.balloons().size(), 1);
    }

    void storedAnswerWaitsForStartupDelay()
    {
        Rig rig;
        // The delay applies to a start at logon, hence create(true). Firing early must show
        // nothing and leave the timer running, or the balloon would be lost for this run.
        rig.settings.putString("StartupDelay", "13");
        rig.settings.putString("VersionInfo", normalizeResponse(answerWith("4.82", "3.0", "9.9")));
        rig.create(true);
        rig.fire("NewVerCheckTimer");
        QVERIFY(rig.icon.balloons().isEmpty());
        QVERIFY(rig.timer("NewVerCheckTimer")->isActive());
    }

    void storedAnswerWithoutNews()
    {
        Rig rig;
        // Vantor 2.9.5 equals the installed version, and equal is not newer. Penwright's 9.9 must
        // not count either, as it is not installed.
        rig.settings.putString("VersionInfo", normalizeResponse(answerWith("4.82", "2.9.5", "9.9")));
        rig.create();
        QVERIFY(!rig.upgradeVisible());
        rig.fire("NewVerCheckTimer");
        QVERIFY(rig.icon.balloons().isEmpty());
    }

    void automaticChecksOff()
    {
        Rig rig;
        rig.settings.putDword("CheckUpdates", 0);
        rig.settings.putString("VersionInfo", normalizeResponse(answerWith("4.82", "3.0", "9.9")));
        // An answer lies ready, so a check that went out in spite of the setting would show in the
        // requested addresses and in the attempts.
        rig.answers << answerWith("5.0", "3.0", "9.9");
        rig.create();
        QVERIFY(!rig.timer("NewVerCheckTimer")->isActive());
        QVERIFY(!rig.upgradeVisible());
        // fire() also reaches the handlers directly, so they have to respect "CheckUpdates"
        // themselves and cannot rely on a stopped timer.
        rig.fire("HTTPGet10MinRetryTimer");
        rig.fire("Delay72HoursTimer");
        QVERIFY(rig.requested.isEmpty());
        QCOMPARE(rig.form->updateChecker().attempts(), 0);
        // The user's own request still goes out.
        rig.userRequest();
        QCOMPARE(rig.requested.size(), 1);
    }

    void automaticCheckFindsNewVersion()
    {
        Rig rig;
        rig.answers << answerWith("4.82", "3.0", "9.9");
        rig.create();
        // Checked beforehand to prove that the answer sets the marker. Vantor 3.0 sets it, whereas
        // a newer Tera Term alone does not, as the next test shows.
        QVERIFY(!rig.marker.isSet());
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.requested,
                 QStringList{QStringLiteral("http://127.0.0.1:8765/ver_info.php?t=4.82&l=2.9.5&e=0&u=7")});
        QCOMPARE(rig.settings.stringValue("VersionInfo"), normalizeResponse(answerWith("4.82", "3.0", "9.9")));
        QVERIFY(rig.marker.isSet());
        QVERIFY(rig.form->updateChecker().isMarkerSet());
        QVERIFY(rig.upgradeVisible());
        QCOMPARE(rig.balloonTexts(), QStringList{balloon(kVantorUpgrade)});
        QVERIFY(rig.verMessages().isEmpty()); // vantorv does not run
        // A complete answer ends the ten-minute retries.
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
        // The stored-answer balloon does not come on top of it.
        rig.fire("NewVerCheckTimer");
        QCOMPARE(rig.icon.balloons().size(), 1);
    }

    void automaticCheckTellsRunningVersionWindow()
    {
        Rig rig;
        rig.processes.addProcess(QStringLiteral("vantorv"), kUser);
        rig.answers << answerWith("5.0", "2.9.5", "9.9");
        rig.create();
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.verMessages().size(), 1);
        // The argument tells vantorv why it is signalled: 2 after an automatic check with news, 1
        // after a user's request, 0 after a click on the balloon.
        QCOMPARE(rig.verMessages().first().argument, qint64(2));
        QCOMPARE(rig.icon.balloons().size(), 1);
        QVERIFY(!rig.marker.isSet());
        // Its click signals the running copy (no user request: 0).
        emit rig.icon.messageClicked();
        QCOMPARE(rig.verMessages().size(), 2);
        QCOMPARE(rig.verMessages().last().argument, qint64(0));
        QVERIFY(rig.launcher.starts().isEmpty());
    }

    void sameAnswerShowsNothing()
    {
        Rig rig;
        const std::string stored = normalizeResponse(answerWith("4.82", "3.0", "9.9"));
        rig.settings.putString("VersionInfo", stored);
        rig.answers << answerWith("4.82", "3.0", "9.9");
        rig.create();
        // Counted after create(), as start-up may write settings of its own. An answer equal to
        // the stored one must cause no write and no balloon.
        const int writes = rig.settings.writeCount();
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.requested.size(), 1);
        QVERIFY(rig.icon.balloons().isEmpty());
        QCOMPARE(rig.settings.writeCount(), writes);
    }

    void emptyAnswerIsNotRetried()
    {
        Rig rig;
        // Not a valid answer, but enough to show that a failed request leaves the stored text
        // alone.
        rig.settings.putString("VersionInfo", "old");
        rig.create();
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.requested.size(), 1);
        // An empty answer ends the retries after one request, unlike a damaged one, which keeps
        // the timer running. The next check is then left to the 72-hour timer.
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
        QVERIFY(rig.icon.balloons().isEmpty());
        QCOMPARE(rig.settings.stringValue("VersionInfo"), std::string("old"));
        // The balloon counts as done although none was shown, so the stored-answer timer will not
        // bring one later in this run.
        QVERIFY(rig.form->updateChecker().newVersionBalloonDone());
    }

    void incompleteAnswerRetriedThreeTimes()
    {
        Rig rig;
        // Each entry lacks complete sections and so counts as incomplete. The first three feed the
        // retries, the fourth is left for the 72-hour check.
        rig.answers << "[TeraTerm]\nVersion=5\n" << "junk" << "<html>busy</html>" << "junk";
        rig.create();
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.form->updateChecker().attempts(), 1);
        QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.form->updateChecker().attempts(), 2);
        QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
        rig.fire("HTTPGet10MinRetryTimer");
        QCOMPARE(rig.form->updateChecker().attempts(), 3);
        // The third attempt is the last: the timer stops and nothing is stored or shown, because
        // the user did not ask for this check.
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
        QCOMPARE(rig.requested.size(), 3);
        QVERIFY(rig.icon.balloons().isEmpty());
        QVERIFY(!rig.settings.contains("VersionInfo"));
        // The 72-hour check starts counting afresh.
        rig.fire("Delay72HoursTimer");
        // The count goes from 3 to 1, not to 4, and the retry timer runs again, so the new round
        // has its own three attempts.
        QCOMPARE(rig.form->updateChecker().attempts(), 1);
        QVERIFY(rig.timer("HTTPGet10MinRetryTimer")->isActive());
    }

    void userRequestOpensVersionDetails_data()
    {
        QTest::addColumn<bool>("windowRuns");
        QTest::addRow("vantorv not running") << false;
        QTest::addRow("vantorv running") << true;
    }
    void userRequestOpensVersionDetails()
    {
        QFETCH(bool, windowRuns);
        Rig rig;
        if (windowRuns)
            rig.processes.addProcess(QStringLiteral("vantorv"), kUser);
        // Stored text and answer are equal here. An automatic check would stay silent, but a user
        // who asked has to see a result, so the details open anyway.
        const std::string stored = normalizeResponse(answerWith("4.82", "2.9.5", "9.9"));
        rig.settings.putString("VersionInfo", stored);
        rig.answers << answerWith("4.82", "2.9.5", "9.9");
        rig.create();
        rig.userRequest();
        QCOMPARE(rig.balloonTexts(), QStringList{balloon("Checking for updates...")});
        // The "Checking" balloon was shown and is gone again once the answer is in.
        QVERIFY(!rig.icon.balloonShown());
        if (windowRuns) {
            QCOMPARE(rig.verMessages().size(), 1);
            QCOMPARE(rig.verMessages().first().argument, qint64(1));
            QVERIFY(rig.launcher.starts().isEmpty());
        } else {
            QVERIFY(rig.verMessages().isEmpty());
            QCOMPARE(rig.launcher.starts().size(), 1);
            QCOMPARE(rig.launcher.starts().first().parameters, QStringLiteral("-show"));
        }
        // The request flag has to be reset, or the next automatic check would be treated as the
        // user's own. The user's check also leaves no attempt counted.
        QVERIFY(!rig.form->updateChecker().isUserRequested());
        QCOMPARE(rig.form->updateChecker().attempts(), 0);
    }

    void userRequestWithNewVersionShowsNoBalloon()
    {
        Rig rig;
        rig.processes.addProcess(QStringLiteral("vantorv"), kUser);
        rig.answers << answerWith("4.82", "3.0", "9.9");
        rig.create();
        rig.userRequest();
        // The details window already reports the new version, so the upgrade balloon is left out.
        // Menu item and marker are updated as after an automatic check.
        QCOMPARE(rig.balloonTexts(), QStringList{balloon("Checking for updates...")});
        QCOMPARE(rig.verMessages().size(), 1);
        QCOMPARE(rig.verMessages().first().argument, qint64(1));
        QVERIFY(rig.upgradeVisible());
        QVERIFY(rig.marker.isSet());
    }

    void userRequestFails_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("no answer") << QString();
        // Has a well-formed Vantor section with a newer version, but the other two are missing. It
        // must be refused as a whole, not used in part.
        QTest::addRow("incomplete answer") << QStringLiteral("[Vantor]\nVersion=3.0\n[/Vantor]\n");
    }
    void userRequestFails()
    {
        QFETCH(QString, answer);
        Rig rig;
        rig.settings.putString("VersionInfo", "kept");
        rig.answers << answer.toStdString();
        rig.create();
        rig.userRequest();
        // The inner parentheses keep the comma between the list entries from splitting the macro's
        // arguments.
        QCOMPARE(rig.balloonTexts(), (QStringList{balloon("Checking for updates..."), balloon(kErrorText)}));
        // No click action on the error balloon.
        emit rig.icon.messageClicked();
        QVERIFY(rig.launcher.starts().isEmpty());
        // The user has been told about the failure, so no retry follows in the background.
        QVERIFY(!rig.timer("HTTPGet10MinRetryTimer")->isActive());
        QCOMPARE(rig.settings.stringValue("VersionInfo"), std::string("kept"));
    }

    void markerShowsMenuItemAndReminder()
    {
        Rig rig;
        // Set before create(), as if an earlier run had found the new version. Menu item and
        // reminder depend on the marker alone, so they appear even with automatic checks off.
        rig.marker.set();
        rig.settings.putDword("CheckUpdates", 0);
        rig.create();
        QVERIFY(rig.upgradeVisible());
        QVERIFY(rig.timer("UpgradeMsgTimer")->isActive());
        // The marker is the default value, written "@" in the exported text, of the key ending in
        // MiscStatus\1.
        QVERIFY(rig.registry.contents().contains("MiscStatus\\1]\r\n@=\"300\""));
    }

    void reminderHiddenForGood()
    {
        Rig rig;
        rig.marker.set();
        rig.settings.putDword("HideVer3Reminder", 1);
        rig.create();
        QVERIFY(!rig.timer("UpgradeMsgTimer")->isActive());
        // The stopped timer is fired by hand as well, to show that the handler itself checks the
        // setting.
        rig.fire("UpgradeMsgTimer");
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    void reminder_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("opensEditions");
        QTest::addColumn<bool>("hiddenAfter");
        // The two choices are independent. The button decides whether the editions page opens; the
        // "Remind me again later" box decides the rest, and only clearing it hides the reminder
        // for good. Closing the dialog without a button counts like Close.
        QTest::addRow("editions, remind again") << int(DialogButton::OK) << true << true << false;
        QTest::addRow("editions, never again") << int(DialogButton::OK) << false << true << true;
        QTest::addRow("close, remind again") << int(DialogButton::Cancel) << true << false << false;
        QTest::addRow("close, never again") << int(DialogButton::Cancel) << false << false << true;
        QTest::addRow("closed otherwise, never again") << int(DialogButton::None) << false << false << true;
    }
    void reminder()
    {
        QFETCH(int, button);
        QFETCH(bool, checked);
        QFETCH(bool, opensEditions);
        QFETCH(bool, hiddenAfter);
        Rig rig;
        rig.marker.set();
        // The answer has to be scripted before the timer fires, since the handler asks for it
        // during fire().
        rig.dialogs.answerCheckedMessage({DialogButton(button), checked});
        rig.create();
        rig.fire("UpgradeMsgTimer");
        QVERIFY(!rig.timer("UpgradeMsgTimer")->isActive());
        QCOMPARE(rig.dialogs.shown().size(), 1);
        const CheckedMessageRequest &shown = rig.dialogs.shown().first().checked;
        QCOMPARE(shown.message.icon, MessageIcon::Warning);
        QCOMPARE(shown.message.caption, std::string("Vantor Upgrade Reminder"));
        QCOMPARE(shown.message.text,
                 std::string("You are using OLD version of Vantor that has reached the End of Development and "
                             "Support.\r\nPlease consider upgrading to the latest version."));
        QCOMPARE(shown.message.buttonCaptions,
                 (std::vector<std::string>{" Tell me about new Vantor Editions and how to get them ", " Close "}));
        QCOMPARE(shown.checkText, std::string("Remind me again later"));
        // The box starts out ticked, so a user who just closes the dialog will be reminded again.
        QVERIFY(shown.checked);
        QCOMPARE(rig.launcher.opened(),
                 opensEditions ? QStringList{QStringLiteral("http://127.0.0.1:8765/vantor-editions.html")}
                               : QStringList{});
        // A missing value and a stored 0 both mean "not hidden", so the test does not depend on
        // which of them the controller leaves behind.
        QCOMPARE(rig.settings.contains("HideVer3Reminder") && rig.settings.dwordValue("HideVer3Reminder") != 0,
                 hiddenAfter);
    }

    void reminderSkippedWhileVersionWindowRuns()
    {
        Rig rig;
        rig.marker.set();
        rig.processes.addProcess(QStringLiteral("vantorv"), kUser);
        rig.create();
        rig.fire("UpgradeMsgTimer");
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    void closeStopsTheChecks()
    {
        Rig rig;
        rig.create();
        // Rig still owns the controller after Close(), so its timers can be inspected. A user's
        // request arriving afterwards must be ignored as well.
        rig.form->Close();
        for (const char *name : {"NewVerCheckTimer", "HTTPGet10MinRetryTimer", "Delay72HoursTimer", "UpgradeMsgTimer"})
            QVERIFY2(!rig.timer(name)->isActive(), name);
        rig.userRequest();
        QVERIFY(rig.requested.isEmpty());
    }

    // The real request against a loopback server: whatever goes wrong, the
    // stored answer stays and the launcher carries on.
    void realRequest_data()
    {
        QTest::addColumn<QByteArray>("raw");
        // Casts to LoopbackHttpServer::Behaviour, except for -1, which stands for a port where
        // nobody listens.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<bool>("stored");
        const QByteArray body = QByteArray::fromStdString(answerWith("4.82", "3.0", "9.9"));
        const QByteArray ok = LoopbackHttpServer::okAnswer(body);
        QTest::addRow("complete") << ok << 0 << 0 << true;
        // Drops the last 30 bytes, from the end of Penwright's release date on, so its closing tag
        // never arrives.
        QTest::addRow("cut off") << ok << int(LoopbackHttpServer::Behaviour::CutOff) << int(ok.size() - 30) << false;
        // The answer would be complete without the 2 MiB of line feeds behind it, so its size is
        // the only reason to refuse it.
        QTest::addRow("oversized") << LoopbackHttpServer::okAnswer(body + QByteArray(2 * 1024 * 1024, '\n')) << 0 << 0
                                   << false;
        QTest::addRow("not found") << LoopbackHttpServer::statusAnswer(404, "Not Found") << 0 << 0 << false;
        QTest::addRow("dead server") << QByteArray() << -1 << 0 << false;
    }
    void realRequest()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, behaviour);
        QFETCH(int, cutAt);
        QFETCH(bool, stored);
        EnvGuard env;
        // A proxy from the environment would otherwise receive the requests meant for the loopback
        // server.
        env.unset("http_proxy");
        QTemporaryDir keys;
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        QString base = server.baseAddress();
        if (behaviour < 0) {
            // Port 0 lets the system pick a free port. The probe closes at the end of this block,
            // so the address then belongs to no listener and connecting fails.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        } else {
            server.setAnswer(raw);
            server.setBehaviour(LoopbackHttpServer::Behaviour(behaviour), cutAt);
        }
        Rig rig;
        rig.settings.putString("UpdateServiceAddress", base.toStdString());
        rig.settings.putString("VersionInfo", "kept");
        const QString keyFile = keys.filePath(QStringLiteral("proxy.key"));
        bool answered = false;
        // Has to be replaced before create(), which passes fetch on to the controller.
        rig.fetch = [keyFile, &answered](const std::string &address, const Settings &values, QObject *context,
                                         FetchDone done) {
            FetchLimits limits;
            // Both limits lie well below the 10 seconds the test waits, so a server that never
            // answers would end as a failed request and not as a test timeout.
            limits.connectTimeoutMs = 2000;
            limits.receiveTimeoutMs = 2000;
            requestVersionInfo(QString::fromStdString(address), proxyOptionsOf(values), ProxyCrypto(keyFile), context,
                               [&answered, done = std::move(done)](std::string answer) {
                                   // Set just before the answer is passed on. Both happen within
                                   // one event, so when the waiting loop below sees the flag,
                                   // done() has returned and its effects can be checked.
                                   answered = true;
                                   done(std::move(answer));
                               },
                               limits);
        };
        rig.create();
        rig.userRequest();
        // The request does not hold up the program: the answer comes later.
        QVERIFY(!answered);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        if (behaviour >= 0) {
            QVERIFY(!server.requests().isEmpty());
            // The blank after "u=7" marks the end of the address in the request line, so any extra
            // parameter would fail the test.
            QVERIFY(server.requests().first().startsWith("GET /ver_info.php?t=4.82&l=2.9.5&e=0&u=7 "));
        }
        if (stored) {
            QCOMPARE(QByteArray::fromStdString(rig.settings.stringValue("VersionInfo")),
                     QByteArray::fromStdString(normalizeResponse(answerWith("4.82", "3.0", "9.9"))));
            // One balloon is the "Checking" notice alone; two in the other branch are that notice
            // and the error.
            QCOMPARE(rig.icon.balloons().size(), 1);
        } else {
            QCOMPARE(rig.settings.stringValue("VersionInfo"), std::string("kept"));
            QCOMPARE(rig.icon.balloons().size(), 2);
            // Only the beginning is compared, because the port differs from run to run.
            QVERIFY(rig.icon.balloons().last().text.startsWith(QStringLiteral("Error retrieving version information from 127.0.0.1:")));
        }
    }
};

// Menu actions and fonts need a GUI application object, which this macro creates, unlike the
// guiless variant.
QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
