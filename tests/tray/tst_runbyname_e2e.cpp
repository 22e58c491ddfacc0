// SPDX-License-Identifier: GPL-3.0-or-later
// Running a node by its path: "vantor -run PATH" and "vxf run TREE PATH"
// against the real tray launcher on a private session bus, in a throw-away
// profile, with the Tera Term stand-in recording what it is given.
#include "tests/support/PrivateSessionBus.h"

#include "core/Settings.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

QList<QJsonObject> recordedRuns(const QString &path)
{
    QList<QJsonObject> runs;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            runs << QJsonDocument::fromJson(line).object();
    }
    return runs;
}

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

// A resident launcher; its standard error collected as it comes.
class Launcher
{
public:
    explicit Launcher(const QString &program) { m_process.setProgram(program); }
    ~Launcher() { stop(); }
    void start(const QStringList &arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VANTOR_TRACE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.setArguments(arguments);
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_trace += QString::fromLocal8Bit(m_process.readAllStandardError()); });
        m_process.start();
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate(); // ends as its shutdown message does
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    const QString &trace() const { return m_trace; }
    bool hasLine(const QString &line) const { return m_trace.contains(QStringLiteral("vantor: ") + line + u'\n'); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_trace;
};

} // namespace

class TestRunByNameE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_dir.isValid(), "temporary folder");
        for (const char *name : {"home", "config", "data", "runtime", "inst", "tt"})
            QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(name))));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
        qputenv("VANTOR_STANDIN_RECORD", QFile::encodeName(runsFile()));
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");

        m_vantor = m_dir.filePath(QStringLiteral("inst/vantor"));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_TRAY), m_vantor));
        QVERIFY(QFile::setPermissions(m_vantor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char *sibling : {"vantorc", "vantori", "vantorv"})
            QVERIFY(writeFile(m_dir.filePath(QStringLiteral("inst/") + QLatin1String(sibling)), "#!/bin/sh\nexit 0\n",
                              kExecutableFile));
        const QString teraTerm = m_dir.filePath(QStringLiteral("tt/ttermpro.exe"));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_STANDIN), teraTerm));
        QVERIFY(QFile::setPermissions(teraTerm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("tt/teraterm.ini")),
                          "[Tera Term]\r\nVTColor=255,255,255,0,0,0\r\nBGEnable=on\r\n"));
        QVERIFY(set("Path2TeraTerm", teraTerm));
        QVERIFY(set("ShowWelcomeBalloon", QStringLiteral("no")));

        m_lab = m_dir.filePath(QStringLiteral("Lab.vxf"));
        QVERIFY(writeFile(m_lab, treeFileBytes({{1, "Lab servers", "connect 'jump'"},
                                                {2, "web01", "sendln 'web01 $connection$'"},
                                                {2, "db01", "sendln 'db01'"},
                                                {1, "Other", "connect 'other'"}})));
        m_other = m_dir.filePath(QStringLiteral("Other tree.vxf"));
        QVERIFY(writeFile(m_other, treeFileBytes({{1, "Elsewhere", "sendln 'from the other tree'"}})));
        QVERIFY(set("LastVXFFile", m_lab));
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
        QCOMPARE(get("Counter"), 1u);
        QCOMPARE(getText("RecentNodes"), QStringLiteral("\\Lab servers\\web01"));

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
        QCOMPARE(getText("RunNodePaths"), QString());           // every request taken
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

    bool set(const char *name, const QString &value)
    {
        FileRegistryStore store;
        RegistrySettingsKey key(store);
        return writeSettingString(key, name, QFile::encodeName(value).toStdString());
    }
    QString getText(const char *name)
    {
        FileRegistryStore store;
        RegistrySettingsKey key(store);
        return QFile::decodeName(QByteArray::fromStdString(readSettingString(key, name)));
    }
    std::uint32_t get(const char *name)
    {
        FileRegistryStore store;
        RegistrySettingsKey key(store);
        std::uint32_t value = 0;
        key.readDword(name, value);
        return value;
    }

    QTemporaryDir m_dir;
    QString m_vantor;
    QString m_lab;
    QString m_other;
};

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestRunByNameE2E test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runbyname_e2e.moc"
