// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EnvGuard.h"
#include "platform/SystemInfo.h"
#include "platform/linux/LinuxSystemInfo.h"

#include <QtTest>

#include <unistd.h>

using namespace vantor;

namespace {

// Checks LinuxSystemInfo against sources that do not go through it: the id and getent programs,
// files under /proc, QCoreApplication and fixed paths. run and procUptimeSeconds fetch the
// reference values, and a failed fetch yields an empty string or -1. The folder test is driven by
// data rows and changes XDG_DATA_HOME and HOME before it asks for the folder.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished())
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// A file that cannot be opened gives -1, which the "before > 0" check of the uptime test turns
// into a failure.
double procUptimeSeconds()
{
    QFile file(QStringLiteral("/proc/uptime"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The file holds two numbers parted by a space; "350.25 1200.50" gives 350.25.
    return file.readAll().split(' ').value(0).toDouble();
}

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void userNameIsTheLoginName()
    {
        QCOMPARE(LinuxSystemInfo().userName(), run(QStringLiteral("id"), {QStringLiteral("-un")}));
    }

    void computerNameIsTheHostName()
    {
        QFile file(QStringLiteral("/proc/sys/kernel/hostname"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The kernel ends the name with a newline, which has to go before the comparison.
        QCOMPARE(LinuxSystemInfo().computerName(), QString::fromLocal8Bit(file.readAll()).trimmed());
    }

    void programFolderHoldsTheRunningExecutable()
    {
        LinuxSystemInfo info;
        QCOMPARE(info.programPath(), QCoreApplication::applicationFilePath());
        QCOMPARE(info.programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }

    void uptimeCountsFromBoot()
    {
        // /proc/uptime counts the same clock in hundredths of a second.
        const double before = procUptimeSeconds();
        // Read between the two /proc readings, so the right value must lie in the range they span.
        const std::uint64_t uptime = LinuxSystemInfo().uptimeMs();
        const double after = procUptimeSeconds();
        QVERIFY(before > 0);
        // The 10 ms margin is one step of /proc/uptime: with readings of 350.25 and 350.26, 350240
        // to 350270 ms pass.
        QVERIFY2(double(uptime) >= before * 1000 - 10 && double(uptime) <= after * 1000 + 10,
                 qPrintable(QStringLiteral("%1 ms, /proc/uptime %2..%3 s").arg(uptime).arg(before).arg(after)));
    }

    void localDataFolder_data()
    {
        QTest::addColumn<QByteArray>("dataHome"); // null: unset
        QTest::addColumn<QByteArray>("home");     // null: unset
        QTest::addColumn<QString>("expected");    // "<passwd>": from the user database
        QTest::addRow("data home") << QByteArray("/tmp/xdg data") << QByteArray("/home/h")
                                   << QStringLiteral("/tmp/xdg data/");
        QTest::addRow("data home with slash") << QByteArray("/tmp/d/") << QByteArray("/home/h")
                                              << QStringLiteral("/tmp/d/");
        QTest::addRow("relative data home ignored") << QByteArray("rel/share") << QByteArray("/home/h")
                                                    << QStringLiteral("/home/h/.local/share/");
        // Empty but not null, so the variable is set to nothing here, unlike in the unset row
        // below.
        QTest::addRow("empty data home ignored") << QByteArray("") << QByteArray("/home/h")
                                                 << QStringLiteral("/home/h/.local/share/");
        QTest::addRow("unset data home") << QByteArray() << QByteArray("/home/h")
                                         << QStringLiteral("/home/h/.local/share/");
        // The home folder depends on the account running the test, so the marker is replaced at
        // run time.
        QTest::addRow("no home either") << QByteArray() << QByteArray() << QStringLiteral("<passwd>");
    }
    void localDataFolder()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        if (expected == QLatin1String("<passwd>")) {
            // Field 5, counted from 0, is the home folder: "h:x:1000:1000::/home/h:/bin/sh" gives
            // "/home/h".
            const QString homeDir = run(QStringLiteral("getent"), {QStringLiteral("passwd"), QString::number(geteuid())})
                                        .section(QLatin1Char(':'), 5, 5);
            QVERIFY(!homeDir.isEmpty());
            // A home of "/" must give "/.local/share/", without a doubled slash.
            expected = homeDir + (homeDir.endsWith(QLatin1Char('/')) ? "" : "/") + QStringLiteral(".local/share/");
        }
        EnvGuard env;
        // isNull, not isEmpty: an empty value must still reach the environment.
        if (dataHome.isNull())
            env.unset("XDG_DATA_HOME");
        else
            env.set("XDG_DATA_HOME", dataHome);
        if (home.isNull())
            env.unset("HOME");
        else
            env.set("HOME", home);
        QCOMPARE(LinuxSystemInfo().localDataFolder(), expected);
    }

    void windowsFolderIsTheSystemConfigurationFolder()
    {
        const QString folder = LinuxSystemInfo().windowsFolder();
        QCOMPARE(folder, QStringLiteral("/etc/"));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
