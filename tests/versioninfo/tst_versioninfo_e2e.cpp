// SPDX-License-Identifier: GPL-3.0-or-later
// The real tray launcher and vantorv as processes on a private session bus,
// in a throw-away profile, with the update service on loopback: a check the
// user asks for stores the answer and starts vantorv, the next one signals
// the running copy; "New Version Details ..." of a tray menu starts or
// signals it too; a second vantorv hands over and the shutdown closes it.
#include "tests/support/PrivateSessionBus.h"

#include "core/MemorySettingsStore.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "core/UpdateProtocol.h"
#include "gui/SuiteCoordinator.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/ScriptedDialogService.h"
#include "tray/TrayController.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// The server gives this one answer to each request. The test later expects it under VersionInfo as
// normalizeResponse() returns it, not byte for byte as sent.
const QByteArray kAnswer = "[TeraTerm]\nVersion=9.1\nReleased=2026-01-10\nDownloadId=11\nnews\n[/TeraTerm]\n"
                           "[Vantor]\nVersion=2.0.0\nReleased=2026-02-20\nDownloadId=22\n[/Vantor]\n"
                           "[Penwright]\nVersion=1.0\nReleased=2026-03-30\nDownloadId=33\n[/Penwright]\n";

// Processes whose executable is `path`.
int processesOf(const QString &path)
{
    // The kernel's exe links name the resolved file, so a temporary folder reached through a
    // symbolic link would not match without canonicalFilePath().
    const QString wanted = QFileInfo(path).canonicalFilePath();
    int count = 0;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        // Only entries with a number as name are processes; others such as "sys" or "self" are
        // passed over.
        bool number = false;
        it.fileName().toInt(&number);
        if (!number)
            continue;
        // The link target is empty for a process that has ended in the meantime or may not be
        // inspected. Such entries are not counted, even if `wanted` is empty too because the file
        // does not exist.
        const QString exe = QFileInfo(it.filePath() + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty() && exe == wanted)
            ++count;
    }
    return count;
}

} // namespace

// The scenario is one long test function because each step depends on the processes and the trace
// the steps before it left behind.
class TestVersionInfoE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : {"home", "config", "data", "runtime", "inst"})
            QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(name))));
        // Qt expects the runtime folder to be accessible to its owner only and complains about
        // wider permissions.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set in the test's own environment, these reach the child processes by inheritance and
        // also apply to the stores the test opens itself, so both sides look at the same profile.
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
        qunsetenv("http_proxy");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");

        // The real launcher and vantorv, stand-ins for the other two.
        m_vantor = m_dir.filePath(QStringLiteral("inst/vantor"));
        m_vantorv = m_dir.filePath(QStringLiteral("inst/vantorv"));
        // Private copies have paths of their own, so processesOf() cannot count a vantorv started
        // from another folder.
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_TRAY), m_vantor));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_VERSIONS), m_vantorv));
        for (const QString &p : {m_vantor, m_vantorv})
            QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char *sibling : {"vantorc", "vantori"})
            QVERIFY(writeFile(m_dir.filePath(QStringLiteral("inst/") + QLatin1String(sibling)), "#!/bin/sh\nexit 0\n",
                              kExecutableFile));
        QVERIFY(m_server.listen());
        m_server.setAnswer(LoopbackHttpServer::okAnswer(kAnswer));
        FileRegistryStore store;
        RegistrySettingsKey key(store);
        QVERIFY(key.writeString("ShowWelcomeBalloon", "no"));
        // The address can only be written after listen(), and before the launcher starts.
        QVERIFY(key.writeString("UpdateServiceAddress", m_server.baseAddress().toStdString()));
        // The test later wants exactly 1 and then 2 requests, one for each broadcast, which leaves
        // no room for a check the launcher makes unasked.
        QVERIFY(key.writeDword("CheckUpdates", 0));
    }

    void versionDetails()
    {
        const QString user = LinuxSystemInfo().userName();
        DBusMessageBus bus(user);
        const QString verMessage = bus.registerUserMessage(QLatin1String(kVerMessage));
        // The spy exists before any program starts and records what the bus object receives;
        // heardVer() searches this record.
        QSignalSpy heard(&bus, &MessageBus::received);

        QProcess tray;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
        tray.setProcessEnvironment(env);
        QString trace;
        // Output arrives in pieces of any size, so it is gathered in one string and the waits
        // search the whole of it.
        connect(&tray, &QProcess::readyReadStandardError, this,
                [&] { trace += QString::fromLocal8Bit(tray.readAllStandardError()); });
        tray.start(m_vantor, {});
        // A broadcast reaches only those already listening, so the launcher must be up before the
        // first one is sent.
        QTRY_VERIFY_WITH_TIMEOUT(trace.contains(QStringLiteral("vantor: tray icon shown")), 30000);

        // The user asks for a check: the answer is stored and vantorv starts.
        bus.broadcast(user + QLatin1String(kCheck4UpdatesMessage), 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(processesOf(m_vantorv) == 1, 30000);
        // vantorv was started by the tray launcher and shares its error output.
        QTRY_VERIFY_WITH_TIMEOUT(trace.contains(QStringLiteral("vantorv: window shown")), 30000);
        QCOMPARE(m_server.requests().size(), 1);
        // The blank after the last parameter pins the end of the request target: "u=0" followed by
        // anything more would fail.
        QVERIFY(m_server.requests().first().startsWith("GET /ver_info.php?t=0&l=2&e=0&u=0 "));
        {
            FileRegistryStore store;
            RegistrySettingsKey key(store);
            QCOMPARE(readSettingString(key, "VersionInfo"), normalizeResponse(kAnswer.toStdString()));
        }

        // Asked again: the running copy is told to reload and come forward.
        bus.broadcast(user + QLatin1String(kCheck4UpdatesMessage), 0, 0);
        // Argument 0 of a recorded signal is the message name and argument 2 the number compared
        // here; argument 1 is not looked at.
        auto heardVer = [&](qint64 argument) {
            for (const QList<QVariant> &args : heard)
                if (args.at(0).toString() == verMessage && args.at(2).toLongLong() == argument)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(heardVer(1), 30000);
        // heardVer() shows that the message was on the bus, this line that vantorv itself took it.
        // The line break keeps a number such as 10 from matching.
        QTRY_VERIFY_WITH_TIMEOUT(trace.contains(QStringLiteral("vantorv: ") + verMessage + QStringLiteral(" 1\n")), 30000);
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(processesOf(m_vantorv), 1);

        // "New Version Details ..." of a tray menu signals the running copy.
        {
            // A second tray controller lives in the test process, so that its menu can be
            // triggered directly. Its bus, program launcher and process finder are the real ones,
            // while settings, dialogs, icon and lock are substitutes.
            MemorySettingsStore settings;
            settings.putString("ShowWelcomeBalloon", "no");
            DBusMessageBus trayBus(user);
            ScriptedDialogService dialogs;
            FakeTrayIconView icon;
            FakeInstanceLock lock;
            FakeSystemInfo system;
            system.setUserName(user);
            system.setProgramFolder(m_dir.filePath(QStringLiteral("inst/")));
            system.setProgramPath(m_vantor);
            system.setLocalDataFolder(m_dir.filePath(QStringLiteral("data/")));
            SystemProgramLauncher launcher;
            FakeFileVersionReader versions;
            FakeGlobalHotkey hotkey;
            LinuxProcessFinder processes;
            RecordingDesktopActions desktop;
            SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantor), system, processes, trayBus, launcher,
                                         dialogs, settings);
            coordinator.registerMessages();
            SettingsEnvironment senv;
            senv.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
            const TrayServices services{settings, senv, trayBus, dialogs, icon, lock, system, launcher, versions,
                                        hotkey, coordinator, desktop, [] { return LocalTime{}; },
                                        [] { return QFont(); }, [] { return QPoint(); }};
            TrayStartupResult startup;
            startup.run = true;
            TrayController form(services, startup);
            form.start();
            // Forget the earlier messages, so that only one sent after the menu click can satisfy
            // the wait.
            heard.clear();
            form.menu().item(QStringLiteral("pmnUpgrade"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(heardVer(0), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(trace.contains(QStringLiteral("vantorv: ") + verMessage + QStringLiteral(" 0\n")), 30000);
            QCOMPARE(processesOf(m_vantorv), 1);
            QVERIFY(dialogs.shown().isEmpty());
            // Not closed: its shutdown broadcast would end the real launcher.
        }

        // A second start hands over and ends.
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(m_vantorv, {QStringLiteral("-show")});
        // This wait does not run the test's event loop, so `trace` may lag behind until the QTRY
        // check below lets it catch up.
        const bool ended = second.waitForFinished(10000);
        if (!ended)
            second.kill();
        QVERIFY2(ended, qPrintable(QString::fromLocal8Bit(second.readAll()) + QStringLiteral("\n--- tray:\n") + trace));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(processesOf(m_vantorv), 1);
        // The menu click gave the first " 0" line and this hand-over gives the second, hence 2.
        QTRY_COMPARE_WITH_TIMEOUT(trace.count(QStringLiteral("vantorv: ") + verMessage + QStringLiteral(" 0\n")), 2, 30000);

        // The end of the tray launcher closes vantorv.
        bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
        QVERIFY(tray.waitForFinished(30000));
        // vantorv is not a child of the test and cannot be waited for, so its end is polled
        // through /proc.
        QTRY_VERIFY_WITH_TIMEOUT(processesOf(m_vantorv) == 0, 30000);
    }

private:
    QTemporaryDir m_dir;
    LoopbackHttpServer m_server;
    QString m_vantor;
    QString m_vantorv;
};

int main(int argc, char **argv)
{
    // This comes before QApplication and the tests, while nothing here has connected to a session
    // bus yet.
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QApplication app(argc, argv);
    TestVersionInfoE2E test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_versioninfo_e2e.moc"
