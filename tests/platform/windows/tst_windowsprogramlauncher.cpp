// SPDX-License-Identifier: GPL-3.0-or-later
// Starting Tera Term (its stand-in) with CreateProcessW: the switches arrive
// as the parameter string gave them, with Windows paths and no translation.
#include "platform/windows/WindowsProgramLauncher.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

// Checks how the launcher builds a command line and what a started program receives from it. The
// launched program writes its arguments as JSON to a file named by an environment variable, and
// the test reads them back. This shows the switches after Windows has split the command line, not
// just the string that was sent. The last test covers starts and opens that must report failure.
class TestWindowsProgramLauncher : public QObject
{
    Q_OBJECT

private slots:
    void commandLine()
    {
        // Slashes in the program path become backslashes and the path is quoted because of its
        // space; the parameters pass through unchanged.
        QCOMPARE(WindowsProgramLauncher::commandLine(QStringLiteral("C:/Program Files/teraterm/ttermpro.exe"),
                                                     QStringLiteral("/F=C:\\a.ini")),
                 QStringLiteral("\"C:\\Program Files\\teraterm\\ttermpro.exe\" /F=C:\\a.ini"));
        // A path that already has quotes doesn't get a second pair, and empty parameters add no
        // trailing space.
        QCOMPARE(WindowsProgramLauncher::commandLine(QStringLiteral("\"C:\\tt\\ttermpro.exe\""), QString()),
                 QStringLiteral("\"C:\\tt\\ttermpro.exe\""));
    }

    void startsTeraTermWithItsSwitches()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString record = QDir::toNativeSeparators(dir.filePath(QStringLiteral("runs.jsonl")));
        const QString config = QDir::toNativeSeparators(dir.filePath(QStringLiteral("TERATERM.INI")));
        const QString macro = QDir::toNativeSeparators(dir.filePath(QStringLiteral("temp dir/0001.ttl")));
        // A child process gets a copy of the environment when it is created, so this must be set
        // before the start.
        qputenv("VANTOR_STANDIN_RECORD", record.toLocal8Bit());
        // The macro path contains a space and needs the quotes. Giving both values to one arg()
        // call replaces them in a single pass, so a percent sign in the first path can't be taken
        // for a placeholder.
        const QString parameters = QStringLiteral("/F=%1 /M=\"%2\" /L=C:\\Logs\\session.log").arg(config, macro);
        WindowsProgramLauncher launcher;
        QVERIFY(launcher.startProgram(QStringLiteral("\"" VANTOR_STANDIN "\""), parameters));
        // The start doesn't wait for the program to end, so the test polls until the record has
        // content.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(record).size() > 0, 30000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject run = QJsonDocument::fromJson(file.readLine()).object();
        const QJsonArray argv = run.value(QStringLiteral("argv")).toArray();
        // The program itself comes first, followed by the three switches.
        QCOMPARE(argv.size(), 4);
        QCOMPARE(argv.at(1).toString(), QStringLiteral("/F=") + config);
        // The quotes inside the switch are gone, because splitting the command line removes them
        // while keeping the space.
        QCOMPARE(argv.at(2).toString(), QStringLiteral("/M=") + macro);
        QCOMPARE(argv.at(3).toString(), QStringLiteral("/L=C:\\Logs\\session.log"));
        QCOMPARE(run.value(QStringLiteral("config")).toObject().value(QStringLiteral("path")).toString(), config);
        qunsetenv("VANTOR_STANDIN_RECORD");
    }

    void failures()
    {
        WindowsProgramLauncher launcher;
        QVERIFY(!launcher.startProgram(QStringLiteral("C:\\no\\such\\ttermpro.exe"), QString()));
        // Switches alone don't make a start: an empty program name must fail.
        QVERIFY(!launcher.startProgram(QString(), QStringLiteral("/F=x")));
        QVERIFY(!launcher.open(QString()));
        QVERIFY(!launcher.open(QStringLiteral("C:\\no\\such\\file.vxf")));
        // Runs no tools: the lease commands go through IP Helper.
        QVERIFY(!launcher.runTool(QStringLiteral("cmd"), {}, 1000).started);
    }
};

QTEST_GUILESS_MAIN(TestWindowsProgramLauncher)
#include "tst_windowsprogramlauncher.moc"
