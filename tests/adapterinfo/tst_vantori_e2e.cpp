// SPDX-License-Identifier: GPL-3.0-or-later
// The real vantori program on a private session bus: a second start switches
// the running window to its adapter, the shutdown message closes it, and the
// tray launcher's adapter item starts it or signals the running copy. The
// tray launcher itself is the suite's stand-in program under the name
// "vantor" (for the process checks), or, for the menu, the tray window's
// class in this process.
#include "core/MemorySettingsStore.h"
#include "core/SuitePrograms.h"
#include "gui/SuiteCoordinator.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/LinuxInstanceLock.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeNetworkAdapters.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/ScriptedDialogService.h"
#include "tray/IpAddressMenu.h"
#include "tray/TrayController.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <net/if.h>

#include <optional>

using namespace vantor;

namespace {

QString readLine(QProcess &process, bool fromStderr)
{
    process.setReadChannel(fromStderr ? QProcess::StandardError : QProcess::StandardOutput);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000) && !process.canReadLine())
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// The next trace line of vantori (its standard error), skipping Qt's own.
QString traceLine(QProcess &process)
{
    for (;;) {
        const QString line = readLine(process, true);
        if (line.isEmpty() || line.startsWith(QLatin1String("vantori: ")))
            return line;
    }
}

// A program folder with the real vantori and the stand-in as the others,
// and private profile folders.
struct Suite {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString user = LinuxSystemInfo().userName();

    Suite()
    {
        QDir().mkpath(dir.filePath("inst"));
        QDir().mkpath(dir.filePath("home/.config"));
        QDir().mkpath(dir.filePath("run"));
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(QStringLiteral(VANTOR_VANTORI), program("vantori"));
        for (const char *name : {"vantor", "vantorc", "vantorv"})
            QFile::copy(QStringLiteral(VANTOR_SUITEPROBE), program(name));
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("home/.config"));
        env.insert("XDG_DATA_HOME", dir.filePath("home/.local/share"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "vantor.*.debug=true");
    }

    QString program(const char *name) const { return dir.filePath(QStringLiteral("inst/") + QLatin1String(name)); }

    void start(QProcess &process, const char *name, const QStringList &arguments) const
    {
        process.setProcessEnvironment(env);
        process.start(program(name), arguments);
    }

    // This process takes the profile folders too (for the detached start).
    void useHere() const
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QT_LOGGING_RULES"})
            qputenv(name, env.value(QLatin1String(name)).toLocal8Bit());
    }

    bool vantoriHoldsItsLock() const
    {
        LinuxInstanceLock lock(user, QStringLiteral("VantorIPSemaphore"));
        return lock.tryAcquire() == InstanceLock::State::HeldByOther;
    }
};

// Whatever happens in a test, the programs it started are told to close
// before the private bus goes away.
struct ShutdownOnExit {
    QString user;
    ~ShutdownOnExit()
    {
        DBusMessageBus bus(user);
        bus.broadcast(user + QStringLiteral("VantorShutdownMessage"), 0, 0);
        QTest::qWait(200);
    }
};

QString loopbackName()
{
    char name[IF_NAMESIZE + 1] = {};
    return if_indextoname(1, name) ? QString::fromLocal8Bit(name) : QString();
}

// Starts programs for real and counts the starts.
class CountingLauncher : public SystemProgramLauncher
{
public:
    bool startProgram(const QString &program, const QString &parameters) override
    {
        starts << program + u' ' + parameters;
        return SystemProgramLauncher::startProgram(program, parameters);
    }
    QStringList starts;
};

} // namespace

class TestVantoriE2E : public QObject
{
    Q_OBJECT
private slots:
    void secondStartSwitchesAdapter();
    void trayItemStartsThenSignals();
};

void TestVantoriE2E::secondStartSwitchesAdapter()
{
    if (loopbackName().isEmpty())
        QSKIP("no interface with index 1");
    Suite suite;
    const ShutdownOnExit cleanup{suite.user};
    QProcess tray;
    suite.start(tray, "vantor", {});
    QCOMPARE(readLine(tray, false), QStringLiteral("ready"));

    QProcess first;
    suite.start(first, "vantori", {"-show", "1"});
    QCOMPARE(traceLine(first),
             QStringLiteral("vantori: shows adapter 1: Description:     %1 (Loopback)").arg(loopbackName()));

    QProcess second;
    suite.start(second, "vantori", {"-show", "424242"});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(traceLine(second), QStringLiteral("vantori: handed over"));
    QCOMPARE(second.exitCode(), 0);

    // No adapter has that index: the running window shows an empty text.
    QCOMPARE(traceLine(first), QStringLiteral("vantori: shows adapter 424242:"));
    QCOMPARE(traceLine(first), QStringLiteral("vantori: in front"));

    QProcess third;
    suite.start(third, "vantori", {"-show", "1"});
    QVERIFY(third.waitForFinished(30000));
    QCOMPARE(traceLine(first), QStringLiteral("vantori: shows adapter 1: Description:     %1 (Loopback)")
                                   .arg(loopbackName()));
    QCOMPARE(traceLine(first), QStringLiteral("vantori: in front"));

    // The tray launcher's shutdown message closes it.
    DBusMessageBus bus(suite.user);
    bus.broadcast(suite.user + QStringLiteral("VantorShutdownMessage"), 0, 0);
    QCOMPARE(traceLine(first), QStringLiteral("vantori: closed"));
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(readLine(tray, false), QStringLiteral("shutdown"));
    QVERIFY(tray.waitForFinished(30000));
    // The lock went with it.
    QVERIFY(!suite.vantoriHoldsItsLock());
}

void TestVantoriE2E::trayItemStartsThenSignals()
{
    Suite suite;
    const ShutdownOnExit cleanup{suite.user};
    suite.useHere();
    QProcess trayProbe; // what the process checks look for as "vantor"
    suite.start(trayProbe, "vantor", {});
    QCOMPARE(readLine(trayProbe, false), QStringLiteral("ready"));

    MemorySettingsStore settings;
    settings.putString("ShowWelcomeBalloon", "no");
    DBusMessageBus bus(suite.user);
    QVERIFY(bus.isConnected());
    ScriptedDialogService dialogs;
    FakeTrayIconView icon;
    FakeInstanceLock lock;
    lock.tryAcquire();
    FakeSystemInfo system;
    system.setUserName(suite.user);
    system.setProgramFolder(suite.dir.filePath("inst/"));
    system.setProgramPath(suite.program("vantor"));
    system.setLocalDataFolder(suite.dir.filePath("data/"));
    CountingLauncher launcher;
    FakeFileVersionReader versions;
    FakeGlobalHotkey hotkey;
    LinuxProcessFinder processes;
    RecordingDesktopActions desktop;
    FakeNetworkAdapters adapters;
    NetworkAdapter first;
    first.index = 1;
    first.description = "First card";
    first.ipAddresses = {"10.0.0.2"};
    NetworkAdapter second = first;
    second.index = 2;
    second.description = "Second card";
    adapters.list = {first, second};
    SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                                 settings);
    coordinator.registerMessages();
    SettingsEnvironment env;
    env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
    const TrayServices services{
        settings, env, bus, dialogs, icon, lock, system, launcher, versions, hotkey, coordinator, desktop,
        [] { return LocalTime{}; }, [] { return QFont(QStringLiteral("DejaVu Sans"), 10); },
        [] { return QPoint(40, 30); },
    };
    TrayController form(services, TrayStartupResult{true});
    form.setNetworkAdapters(&adapters);
    form.start();
    emit form.menu().aboutToShow();

    // Not running: the item starts it.
    form.ipAddressMenu().item("pmnIP0")->trigger();
    QCOMPARE(launcher.starts, QStringList{suite.program("vantori") + " -show 1"});
    QTRY_VERIFY_WITH_TIMEOUT(suite.vantoriHoldsItsLock(), 30000);
    QVERIFY(dialogs.messages().isEmpty());

    // Running: the item signals it with the adapter's index.
    QSignalSpy heard(&bus, &MessageBus::received);
    form.ipAddressMenu().item("pmnIP1")->trigger();
    QTRY_VERIFY(!heard.isEmpty());
    QCOMPARE(heard.first().at(0).toString(), suite.user + QStringLiteral("VantorIPMessage"));
    QCOMPARE(heard.first().at(1).toLongLong(), 0);
    QCOMPARE(heard.first().at(2).toLongLong(), 2);
    QCOMPARE(launcher.starts.size(), 1);
    QVERIFY(suite.vantoriHoldsItsLock());

    // The shutdown message ends it (and the stand-in).
    bus.broadcast(suite.user + QStringLiteral("VantorShutdownMessage"), 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!suite.vantoriHoldsItsLock(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(trayProbe.state(), QProcess::NotRunning, 30000);
}

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestVantoriE2E test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vantori_e2e.moc"
