// SPDX-License-Identifier: GPL-3.0-or-later
// The real scriptsmith program: starts alone from a folder without the other
// programs of the suite (it makes no installation check) and keeps its window
// up, reading the settings without writing them.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsmithE2e : public QObject
{
    Q_OBJECT

private slots:
    void startsAloneAndWaitsForTheUser();
};

void TestScriptsmithE2e::startsAloneAndWaitsForTheUser()
{
    QTemporaryDir home;
    QTemporaryDir programs;
    const QString program = programs.filePath(QStringLiteral("scriptsmith"));
    QVERIFY(QFile::copy(QStringLiteral(VANTOR_SCRIPTSMITH), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/vantor"))));
    const QString registry = home.filePath(QStringLiteral("config/vantor/HKCU.reg"));
    const QByteArray settings = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                                "\"LastVXFFile\"=\"/tmp/none.VXF\"\r\n";
    QFile reg(registry);
    QVERIFY(reg.open(QIODevice::WriteOnly));
    reg.write(settings);
    reg.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    QVERIFY(process.waitForStarted(10000));
    // Still up after a while: no refusal, no crash, a window waiting for input.
    QVERIFY(!process.waitForFinished(1500));
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    QFile after(registry);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), settings);
}

QTEST_GUILESS_MAIN(TestScriptsmithE2e)
#include "tst_scriptsmith_e2e.moc"
