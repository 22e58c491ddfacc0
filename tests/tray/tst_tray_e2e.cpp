// SPDX-License-Identifier: GPL-3.0-or-later
// The real tray launcher as a process on a private session bus, in a
// throw-away profile: reread on request, a second start handing over a file,
// a second start replacing the running copy, a scheduled node starting the
// Tera Term stand-in, and the end with its shutdown broadcast.
//
// A node is chosen here by its schedule ("* * * * *"), which needs no display
// and no clicks: the scheduler first aligns to the start of a minute and then
// checks the next one, so that part takes one to two minutes.
#include "tests/support/PrivateSessionBus.h"

#include "platform/linux/DBusMessageBus.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/InstanceLock.h"
#include "core/NodeText.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "core/Settings.h"
#include "gui/ShutdownListener.h"
#include "platform/SystemInfo.h"
#include "core/TreeFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"
#include "tests/support/TrayProcess.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxInstanceLock.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

using Launcher = vantor::testsupport::TrayProcess;
using vantor::testsupport::recordedRuns;

QString loadedLine(int nodes, const QString &file)
{
    return QStringLiteral("loaded %1 nodes from \"%2\"").arg(nodes).arg(file);
}

} // namespace

class TestTrayE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_dir.isValid(), "temporary folder");
        // The profile of this test and of every process it starts, with an
        // installation and Tera Term's folder as its installer leaves it: the
        // names in capitals.
        m_vantor = vantor::testsupport::prepareTrayProfile(m_dir, QStringLiteral(VANTOR_TRAY),
                                                           QStringLiteral(VANTOR_STANDIN), QStringLiteral("TTERMPRO.EXE"),
                                                           QStringLiteral("TERATERM.INI"), runsFile());
        QVERIFY(!m_vantor.isEmpty());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
        const QString teraTerm = m_dir.filePath(QStringLiteral("tt/TTERMPRO.EXE"));
        QVERIFY(set("Path2TeraTerm", teraTerm));
        QVERIFY(set("ShowWelcomeBalloon", QStringLiteral("no")));
    }

    void lifecycle()
    {
        const QString user = LinuxSystemInfo().userName();
        DBusMessageBus bus(user);
        ShutdownListener shutdown(bus);
        QSignalSpy shutdowns(&shutdown, &ShutdownListener::shutdownRequested);

        // A first start without a tree.
        Launcher first(m_vantor);
        first.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.hasLine(QStringLiteral("tray icon shown")), 30000);
        QVERIFY(first.hasLine(loadedLine(0, QString())));

        // Another program stores a tree file and asks for a reread.
        const QString lab = m_dir.filePath(QStringLiteral("Lab.vxf"));
        QVERIFY(writeFile(lab, treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect 'db01'"}})));
        QVERIFY(set("LastVXFFile", lab));
        bus.broadcast(user + QStringLiteral("VantorRereadConfigMessage"), 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(first.hasLine(loadedLine(2, lab)), 30000);

        // "-open" while it runs, with the policy of switching to it: the
        // second start hands the file over and ends.
        QVERIFY(setDword("Kill2ndInstance", 0));
        // A name with blanks, a quote and characters of several scripts.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("Проекты/東京 🚀"))));
        const QString jobs = m_dir.filePath(QStringLiteral("Проекты/東京 🚀/Jobs with \"blanks\".vxf"));
        QVERIFY(writeFile(jobs, treeFileBytes({{1, "uptime every minute", "sendln 'uptime'", flagBit(NodeFlag::Schedule), "* * * * *"},
                                               {1, "db01", "connect 'db01'"},
                                               {1, "hidden", "x", flagBit(NodeFlag::Hide), "* * * * *"}})));
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(m_vantor, {QStringLiteral("-open"), jobs});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(get("LastVXFFile"), jobs);
        QTRY_VERIFY_WITH_TIMEOUT(first.hasLine(loadedLine(2, jobs)), 30000);
        QCOMPARE(first.process().state(), QProcess::Running);

        // With the default policy a new start replaces the running copy,
        // which ends without telling the others to close.
        QVERIFY(setDword("Kill2ndInstance", 1));
        Launcher replacement(m_vantor);
        replacement.start();
        QVERIFY(first.process().waitForFinished(30000));
        QCOMPARE(first.process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(replacement.hasLine(QStringLiteral("tray icon shown")), 30000);
        QVERIFY(replacement.hasLine(loadedLine(2, jobs)));
        // It takes the instance lock over once the old copy has gone.
        LinuxInstanceLock probe(user, QStringLiteral("VantorSemaphore"));
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldByOther(probe), 30000);
        QCOMPARE(shutdowns.count(), 0);

        // The scheduled node starts Tera Term with the assembled macro.
        QTRY_VERIFY_WITH_TIMEOUT(!recordedRuns(runsFile()).isEmpty(), 150000);
        const QJsonObject run = recordedRuns(runsFile()).first();
        const QJsonObject macro = run.value(QStringLiteral("macro")).toObject();
        QVERIFY(macro.value(QStringLiteral("exists")).toBool());
        QVERIFY2(macro.value(QStringLiteral("text")).toString().contains(QStringLiteral("sendln 'uptime'")),
                 qPrintable(macro.value(QStringLiteral("text")).toString()));
        QVERIFY(run.value(QStringLiteral("config")).toObject().value(QStringLiteral("exists")).toBool());
        QVERIFY(!macro.value(QStringLiteral("text")).toString().contains(QStringLiteral("connect 'db01'")));

        // The end: the per-user shutdown broadcast tells the suite to close.
        bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
        QVERIFY(replacement.process().waitForFinished(30000));
        QCOMPARE(replacement.process().exitCode(), 0);
        QTRY_VERIFY(shutdowns.count() >= 2); // the plain one sent here, then the launcher's
        QVERIFY(!lockHeldByOther(probe));
        probe.release();
    }

    // A logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) ends
    // the launcher the way its shutdown message does: the temporary macro of
    // a run (which may hold passwords) is deleted and the exit is clean.
    void terminationSignalCleansUp_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("realRun"); // wait for a scheduled run, else place the files
        QTest::addRow("SIGTERM after a run") << int(SIGTERM) << true;
        QTest::addRow("SIGHUP") << int(SIGHUP) << false;
        QTest::addRow("SIGINT") << int(SIGINT) << false;
    }
    void terminationSignalCleansUp()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, realRun);
        const QString jobs = m_dir.filePath(QStringLiteral("Signals.vxf"));
        QVERIFY(writeFile(jobs, treeFileBytes({{1, "every minute", "sendln 'password'", flagBit(NodeFlag::Schedule), "* * * * *"}})));
        QVERIFY(set("LastVXFFile", jobs));
        const QString temp = m_dir.filePath(QStringLiteral("data/Vantor/Temp_TTL"));
        auto tempFiles = [&temp] {
            return QDir(temp).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden | QDir::System);
        };
        const qsizetype runsBefore = recordedRuns(runsFile()).size();

        Launcher launcher(m_vantor);
        launcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(QStringLiteral("tray icon shown")), 30000);
        if (realRun) {
            QTRY_VERIFY_WITH_TIMEOUT(recordedRuns(runsFile()).size() > runsBefore, 150000);
            const QJsonObject macro = recordedRuns(runsFile()).last().value(QStringLiteral("macro")).toObject();
            QVERIFY(macro.value(QStringLiteral("text")).toString().contains(QStringLiteral("sendln 'password'")));
        } else {
            QVERIFY(writeFile(temp + QStringLiteral("/~macro5.ttl"), "sendln 'password'\r\n"));
            QVERIFY(writeFile(temp + QStringLiteral("/~TTini5.ini"), "[Tera Term]\r\n"));
        }
        QVERIFY2(!tempFiles().isEmpty(), "a temporary macro is on disk");

        QCOMPARE(::kill(static_cast<pid_t>(launcher.process().processId()), signalNumber), 0);
        QVERIFY(launcher.process().waitForFinished(30000));
        QCOMPARE(launcher.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.process().exitCode(), 0);
        QCOMPARE(tempFiles(), QStringList());
    }

    // A logout ends the launcher also while a message box waits for its
    // answer, as the shutdown message does: the start-up's box about a
    // tree file it cannot read, and the same box after a reread.
    void closesWhileABoxIsOpen_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QString>("how"); // "SIGTERM" or "shutdown message"
        QTest::addRow("start-up box, SIGTERM") << true << QStringLiteral("SIGTERM");
        QTest::addRow("start-up box, shutdown message") << true << QStringLiteral("shutdown message");
        QTest::addRow("box after a reread, SIGTERM") << false << QStringLiteral("SIGTERM");
    }
    void closesWhileABoxIsOpen()
    {
        QFETCH(bool, atStart);
        QFETCH(QString, how);
        const QString bad = m_dir.filePath(QStringLiteral("Bad.vxf"));
        QVERIFY(writeFile(bad, QByteArray("VXF21\x02\x00", 7)));
        const QString good = m_dir.filePath(QStringLiteral("Good.vxf"));
        QVERIFY(writeFile(good, treeFileBytes({{1, "web01", "connect 'web01'"}})));
        QVERIFY(set("LastVXFFile", atStart ? bad : good));
        const QString user = LinuxSystemInfo().userName();
        DBusMessageBus bus(user);

        Launcher launcher(m_vantor);
        launcher.start();
        if (!atStart) {
            QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(QStringLiteral("tray icon shown")), 30000);
            QVERIFY(set("LastVXFFile", bad));
            bus.broadcast(user + QStringLiteral("VantorRereadConfigMessage"), 0, 0);
        }
        const QString box = QStringLiteral("box shown: Cannot read the file ");
        QTRY_VERIFY_WITH_TIMEOUT(launcher.trace().contains(QStringLiteral("vantor: ") + box), 30000);
        QVERIFY2(launcher.trace().contains(QStringLiteral("Bad.vxf")), qPrintable(launcher.trace()));
        QCOMPARE(launcher.process().state(), QProcess::Running);
        // It holds proxy passwords and macros with logins: no core dumps.
        QVERIFY2(coreLimit(launcher.process().processId()).startsWith("0 "),
                 coreLimit(launcher.process().processId()).constData());

        if (how == QLatin1String("SIGTERM"))
            QCOMPARE(::kill(static_cast<pid_t>(launcher.process().processId()), SIGTERM), 0);
        else
            bus.broadcast(user + QStringLiteral("VantorShutdownMessage"), 0, 0);
        QVERIFY2(launcher.process().waitForFinished(15000), qPrintable(launcher.trace()));
        QCOMPARE(launcher.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.process().exitCode(), 0);
        // It ended there: no menu, no icon after the box.
        if (atStart)
            QVERIFY2(!launcher.hasLine(QStringLiteral("tray icon shown")), qPrintable(launcher.trace()));
    }

    // A tree of 1,000,000 first-level nodes: the launcher answers its
    // shutdown message while it loads, and builds a menu of pages.
    void hugeTreeStaysResponsive_data()
    {
        QTest::addColumn<bool>("waitForMenu");
        QTest::addRow("shutdown while loading") << false;
        QTest::addRow("shutdown after the menu is built") << true;
    }
    void hugeTreeStaysResponsive()
    {
        QFETCH(bool, waitForMenu);
        constexpr int kNodes = 1000000;
        const QString huge = m_dir.filePath(QStringLiteral("Huge.vxf"));
        if (!QFileInfo::exists(huge)) {
            NodeList data(kNodes);
            for (int i = 0; i < kNodes; ++i) {
                data[static_cast<std::size_t>(i)].level = 1;
                data[static_cast<std::size_t>(i)].name = "host " + std::to_string(i);
                data[static_cast<std::size_t>(i)].macro = encodeField("connect 'host'");
            }
            std::string out;
            writeNodeArray(data, out);
            QVERIFY(writeFile(huge, QByteArray(out.data(), static_cast<qsizetype>(out.size()))));
        }
        QVERIFY(set("LastVXFFile", huge));

        const QString user = LinuxSystemInfo().userName();
        DBusMessageBus bus(user);
        Launcher launcher(m_vantor);
        QElapsedTimer timer;
        timer.start();
        launcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(QStringLiteral("tray icon shown")), 30000);
        if (waitForMenu) {
            QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(loadedLine(kNodes, huge)), 120000);
            QTRY_COMPARE_WITH_TIMEOUT(launcher.count(QStringLiteral("menu ready")), 2, 120000);
            qInfo("menu of %d nodes built after %lld ms; peak memory: %s", kNodes, timer.elapsed(),
                  qPrintable(peakMemory(launcher.process().processId())));
        }
        QCOMPARE(launcher.process().state(), QProcess::Running);
        bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
        QVERIFY2(launcher.process().waitForFinished(30000), qPrintable(launcher.trace()));
        QCOMPARE(launcher.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.process().exitCode(), 0);
    }

private:
    QString runsFile() const { return m_dir.filePath(QStringLiteral("runs.jsonl")); }

    static QString peakMemory(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return QStringLiteral("unknown");
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return QString::fromLatin1(line.mid(6).simplified());
        return QStringLiteral("unknown");
    }

    // "Max core file size" of /proc/<pid>/limits: the soft, then the hard limit.
    static QByteArray coreLimit(qint64 pid)
    {
        QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
        if (!limits.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : limits.readAll().split('\n'))
            if (line.startsWith("Max core file size"))
                return line.mid(18).simplified();
        return {};
    }

    static bool lockHeldByOther(LinuxInstanceLock &probe)
    {
        if (probe.tryAcquire() == InstanceLock::State::HeldByOther)
            return true;
        probe.release();
        return false;
    }

    // The settings key as the programs see it.
    bool set(const char *name, const QString &value) { return vantor::testsupport::setSuiteSetting(name, value); }
    bool setDword(const char *name, std::uint32_t value) { return vantor::testsupport::setSuiteDword(name, value); }
    QString get(const char *name) { return vantor::testsupport::suiteSetting(name); }

    QTemporaryDir m_dir;
    QString m_vantor;
};

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestTrayE2E test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray_e2e.moc"
