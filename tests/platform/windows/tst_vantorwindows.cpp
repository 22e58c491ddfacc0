// SPDX-License-Identifier: GPL-3.0-or-later
// The tray launcher built for Windows, under Wine: a second
// "vantor.exe -open OTHER.vxf" hands the file to the running copy through
// the registered message and ends; the running copy switches to it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool runVxf(const QStringList &arguments)
{
    QProcess vxf;
    vxf.start(QStringLiteral(VANTOR_VXF), arguments);
    return vxf.waitForFinished(60000) && vxf.exitStatus() == QProcess::NormalExit && vxf.exitCode() == 0;
}

// Waits until the program's trace shows `line`; everything read is kept.
bool waitForTrace(QProcess &program, QByteArray &seen, const QByteArray &line, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(line)) {
        if (timer.elapsed() > ms || program.state() == QProcess::NotRunning)
            return false;
        program.waitForReadyRead(500);
        seen += program.readAll();
    }
    return true;
}

} // namespace

class TestVantorWindows : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverTheFile()
    {
        // The four programs of the suite side by side (the configuration
        // utility and the version window are stood in for: only their files
        // are looked for).
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\');
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_VANTOR), folder + QStringLiteral("vantor.exe")));
        for (const char *name : {"vantori.exe", "vantorc.exe", "vantorv.exe"})
            QVERIFY(QFile::copy(QStringLiteral(VANTOR_VANTORI), folder + QLatin1String(name)));
        QFile json(folder + QStringLiteral("tree.json"));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(R"({"signature": "VXF21", "nodes": [{"Level": 1, "ImageIndex": 6, "Flags": 0, "PlainName": "Host",
            "PlainMacro": "connect 'host'", "PlainPopup": "", "Schedule": "", "Updated": "", "Colors": ""}]})");
        json.close();
        const QString first = folder + QStringLiteral("first.vxf");
        const QString other = folder + QStringLiteral("OTHER.vxf");
        QVERIFY(runVxf({QStringLiteral("build"), json.fileName(), first}));
        QVERIFY(runVxf({QStringLiteral("build"), json.fileName(), other}));
        QVERIFY(runVxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("LastVXFFile"), first}));
        // A second start hands over instead of replacing the running copy.
        QVERIFY(runVxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("Kill2ndInstance"),
                        QStringLiteral("false")}));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTOR_TRACE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        QProcess running;
        running.setProcessEnvironment(environment);
        running.setProcessChannelMode(QProcess::MergedChannels);
        running.start(folder + QStringLiteral("vantor.exe"), QStringList());
        QVERIFY(running.waitForStarted(30000));
        QByteArray seen;
        QVERIFY2(waitForTrace(running, seen, "menu ready"), seen.constData());
        QVERIFY2(seen.contains("first.vxf"), seen.constData());

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(folder + QStringLiteral("vantor.exe"), {QStringLiteral("-open"), other});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(waitForTrace(running, seen, "OTHER.vxf"), seen.constData());
        QVERIFY(running.state() == QProcess::Running);

        running.kill();
        running.waitForFinished(30000);
    }
};

QTEST_GUILESS_MAIN(TestVantorWindows)
#include "tst_vantorwindows.moc"
