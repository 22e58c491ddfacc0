// SPDX-License-Identifier: GPL-3.0-or-later
// The suite's programs built for Windows start, answer --version from their
// own VERSIONINFO resource and --help with their usage.
#include <QProcess>
#include <QtTest>

// Runs each listed program twice as a separate process, once for its version and once for its
// help, and compares exit code and standard output. The data function supplies the executable's
// path, the name it must print and the start of its usage text, and the test function runs once
// per row. A new program is covered by adding a row.
class TestWindowsPrograms : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("usage");
        // The paths are compile-time macros set by the build. The usage column is compared
        // exactly, including case: most rows begin with "Usage", the last with "usage".
        QTest::addRow("vantor") << QStringLiteral(VANTOR_VANTOR) << QStringLiteral("vantor")
                                << QStringLiteral("Usage: vantor [-startup | -open FILE | -edit FILE]");
        QTest::addRow("vantorc") << QStringLiteral(VANTOR_VANTORC) << QStringLiteral("vantorc")
                                 << QStringLiteral("Usage: vantorc -open FILE | -new_file");
        QTest::addRow("vantorv") << QStringLiteral(VANTOR_VANTORV) << QStringLiteral("vantorv")
                                 << QStringLiteral("Usage: vantorv -show");
        QTest::addRow("scriptsmith") << QStringLiteral(VANTOR_SCRIPTSMITH) << QStringLiteral("scriptsmith")
                                     << QStringLiteral("Usage: scriptsmith");
        QTest::addRow("vantori") << QStringLiteral(VANTOR_VANTORI) << QStringLiteral("vantori")
                                 << QStringLiteral("Usage: vantori -show INDEX");
        QTest::addRow("vxf") << QStringLiteral(VANTOR_VXF) << QStringLiteral("vxf") << QStringLiteral("usage: vxf COMMAND");
    }
    void versionAndHelp()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, usage);
        QProcess version;
        version.start(program, {QStringLiteral("--version")});
        // The wait also fails if the program could not be started, so no separate check for the
        // start is needed.
        QVERIFY(version.waitForFinished(60000));
        QCOMPARE(version.exitCode(), 0);
        // The output must be the name, one space and the project version, with nothing else;
        // trimming only takes off the line ending.
        QCOMPARE(QString::fromLocal8Bit(version.readAllStandardOutput()).trimmed(),
                 name + QLatin1Char(' ') + QStringLiteral(VANTOR_PROJECT_VERSION));
        QProcess help;
        help.start(program, {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(60000));
        QCOMPARE(help.exitCode(), 0);
        // Only the beginning is compared, so the help text may go on with further lines.
        QVERIFY(QString::fromLocal8Bit(help.readAllStandardOutput()).startsWith(usage));
    }
};

QTEST_GUILESS_MAIN(TestWindowsPrograms)
#include "tst_windowsprograms.moc"
