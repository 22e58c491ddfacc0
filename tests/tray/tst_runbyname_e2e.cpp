// SPDX-License-Identifier: GPL-3.0-or-later
// Running a node by its path: "vantor -run PATH" and "vxf run TREE PATH"
// against the real tray launcher on a private session bus, in a throw-away
// profile, with the Tera Term stand-in recording what it is given.
#include "tests/support/PrivateSessionBus.h"

#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "tests/support/TrayProcess.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

QString macroOf(const QJsonObject &run)
{
    return run.value(QStringLiteral("macro")).toObject().value(QStringLiteral("text")).toString();
}

struct Finished {
    int exitCode = -1;
    QString standardError;
};

Finished runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    Finished f;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return f;
    }
    f.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.standardError = QString::fromLocal8Bit(p.readAllStandardError());
    return f;
}

using Launcher = ResidentLauncher;

} // namespace

class TestRunByNameE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_dir.isValid(), "temporary folder");
        m_vantor = prepareTrayProfile(m_dir, QStringLiteral(VANTOR_TRAY), QStringLiteral(VANTOR_STANDIN),
                                      QStringLiteral("ttermpro.exe"), QStringLiteral("teraterm.ini"), runsFile());
        QVERIFY(!m_vantor.isEmpty());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
        QVERIFY(setSuiteSetting("Path2TeraTerm", m_dir.filePath(QStringLiteral("tt/ttermpro.exe"))));
        QVERIFY(setSuiteSetting("ShowWelcomeBalloon", QStringLiteral("no")));

        m_lab = m_dir.filePath(QStringLiteral("Lab.vxf"));
        QVERIFY(writeFile(m_lab, treeFileBytes({{1, "Lab servers", "connect 'jump'"},
                                                {2, "web01", "sendln 'web01 $connection$'"},
                                                {2, "db01", "sendln 'db01'"},
                                                {1, "Other", "connect 'other'"}})));
        m_other = m_dir.filePath(QStringLiteral("Other tree.vxf"));
        QVERIFY(writeFile(m_other, treeFileBytes({{1, "Elsewhere", "sendln 'from the other tree'"}})));
        QVERIFY(setSuiteSetting("LastVXFFile", m_lab));
    }

    // With a launcher running, a second start hands the path over (whatever
    // "Kill2ndInstance" says); an unknown path runs nothing and says so.
    void runByNameWhileTheLauncherRuns()
    {
        Launcher launcher(m_vantor);
        launcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(QStringLiteral("tray icon shown")), 30000);
        const qsizetype before = recordedRuns(runsFile()).size();

        const Finished found = runToEnd(m_vantor, {QStringLiteral("-run"), QStringLiteral("\\Lab servers\\web01")});
        QCOMPARE(found.exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(runsFile()).size(), before + 1, 30000);
        const QString macro = macroOf(recordedRuns(runsFile()).last());
        QVERIFY2(macro.contains(QStringLiteral("connect 'jump'\r\nsendln 'web01 web01'")), qPrintable(macro));
        QCOMPARE(launcher.process().state(), QProcess::Running); // not replaced
        // Counted as a menu click, and now the first recent node.
        QCOMPARE(suiteDword("Counter"), 1u);
        QCOMPARE(suiteSetting("RecentNodes"), QStringLiteral("\\Lab servers\\web01"));

        const Finished unknown = runToEnd(m_vantor, {QStringLiteral("-run"), QStringLiteral("\\No such")});
        QCOMPARE(unknown.exitCode, 1);
        const QString line = QStringLiteral("There is no node \\No such in Lab.vxf.");
        QVERIFY2(unknown.standardError.contains(line), qPrintable(unknown.standardError));
        QTRY_VERIFY_WITH_TIMEOUT(launcher.hasLine(line), 30000);

        // vxf: another tree than the loaded one, then an unknown node.
        const Finished vxf = runToEnd(QStringLiteral(VANTOR_VXF), {QStringLiteral("run"), m_other, QStringLiteral("/Elsewhere")});
        QCOMPARE(vxf.exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(runsFile()).size(), before + 2, 30000);
        QVERIFY(macroOf(recordedRuns(runsFile()).last()).contains(QStringLiteral("sendln 'from the other tree'")));
        const Finished vxfUnknown = runToEnd(QStringLiteral(VANTOR_VXF), {QStringLiteral("run"), m_lab, QStringLiteral("\\Gone")});
        QCOMPARE(vxfUnknown.exitCode, 1);
        QVERIFY2(vxfUnknown.standardError.contains(QStringLiteral("There is no node \\Gone in")),
                 qPrintable(vxfUnknown.standardError));

        QTest::qWait(500);
        QCOMPARE(recordedRuns(runsFile()).size(), before + 2); // the unknown paths ran nothing
        QCOMPARE(suiteSetting("RunNodePaths"), QString());           // every request taken
        launcher.stop();
        QCOMPARE(launcher.process().exitCode(), 0);
    }

    // Without a launcher "vantor -run" starts one, which loads its tree, runs
    // the node and stays; "vxf run" only asks and fails.
    void runByNameStartsTheLauncher()
    {
        const QString user = LinuxSystemInfo().userName();
        // Another engineer's launcher may run for the same user on this machine.
        const bool othersRun = LinuxProcessFinder().isProcessRunning(QStringLiteral("vantor"), user, NameMatch::Exact,
                                                                     OwnerMatch::GivenUser);
        if (!othersRun) {
            const Finished vxf = runToEnd(QStringLiteral(VANTOR_VXF), {QStringLiteral("run"), m_lab, QStringLiteral("\\Other")});
            QCOMPARE(vxf.exitCode, 2);
            QVERIFY2(vxf.standardError.contains(QStringLiteral("no tray launcher runs")), qPrintable(vxf.standardError));
        }
        const qsizetype before = recordedRuns(runsFile()).size();
        Launcher launcher(m_vantor);
        launcher.start({QStringLiteral("-run"), QStringLiteral("/Lab servers/db01")});
        QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(runsFile()).size(), before + 1, 30000);
        QVERIFY(macroOf(recordedRuns(runsFile()).last()).contains(QStringLiteral("sendln 'db01'")));
        QTest::qWait(300);
        QCOMPARE(launcher.process().state(), QProcess::Running);

        // The node paths of the current tree, for shell completion.
        const Finished paths = [] {
            QProcess p;
            p.start(QStringLiteral(VANTOR_VXF), {QStringLiteral("paths")});
            p.waitForFinished(30000);
            return Finished{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
        }();
        QCOMPARE(paths.exitCode, 0);
        QCOMPARE(paths.standardError,
                 QStringLiteral("\\Lab servers\n\\Lab servers\\web01\n\\Lab servers\\db01\n\\Other\n"));
        launcher.stop();
    }

private:
    QString runsFile() const { return m_dir.filePath(QStringLiteral("runs.jsonl")); }

    QTemporaryDir m_dir;
    QString m_vantor;
    QString m_lab;
    QString m_other;
};

VANTOR_TEST_MAIN_ON_PRIVATE_BUS(TestRunByNameE2E, QCoreApplication)

#include "tst_runbyname_e2e.moc"
