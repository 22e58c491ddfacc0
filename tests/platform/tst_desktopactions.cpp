// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopActions.h"

#include "tests/support/EnvGuard.h"
#include "platform/linux/SystemDesktopActions.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// A stand-in helper program on PATH: appends its name, its arguments and a
// line break to log, then exits with exitCode.
bool writeHelper(const QString &folder, const QString &name, const QString &log, int exitCode)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The redirect creates the log on first use, so a helper that never ran leaves no file behind.
    // The script relies on /bin/sh by full path and on echo and exit, which the shell has built
    // in, because PATH holds no system folder while the helpers run.
    f.write("#!/bin/sh\necho \"" + name.toUtf8() + " $*\" >> '" + log.toUtf8() + "'\nexit "
            + QByteArray::number(exitCode) + "\n");
    f.close();
    // A newly written file has no execute bit, and a PATH lookup passes over a file that cannot be
    // executed.
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList logLines(const QString &log)
{
    QFile f(log);
    // A missing log counts as no lines, which is what the "nothing available" row expects.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// PATH is pointed at temporary folders, so the scripts placed there decide which helpers exist and
// how they end. The log they share shows which ones ran, with which arguments and in which order.
class TestDesktopActions : public QObject
{
    Q_OBJECT
private slots:
    void lockScreen_data()
    {
        QTest::addColumn<int>("loginctl"); // exit code; -1: not installed
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("loginctl locks") << 0 << true << QStringList{"loginctl lock-session"};
        QTest::addRow("loginctl fails: screen saver locks")
            << 1 << true << QStringList{"loginctl lock-session", "xdg-screensaver lock"};
        QTest::addRow("no loginctl") << -1 << true << QStringList{"xdg-screensaver lock"};
        QTest::addRow("nothing available") << -1 << false << QStringList{};
        QTest::addRow("loginctl fails, no screen saver") << 1 << false << QStringList{"loginctl lock-session"};
    }
    void lockScreen()
    {
        QFETCH(int, loginctl);
        QFETCH(bool, screenSaver);
        QFETCH(QStringList, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString bin = tmp.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString log = tmp.filePath(QStringLiteral("log"));
        // With -1 no script is written, so the program is absent rather than failing.
        if (loginctl >= 0)
            QVERIFY(writeHelper(bin, QStringLiteral("loginctl"), log, loginctl));
        if (screenSaver)
            QVERIFY(writeHelper(bin, QStringLiteral("xdg-screensaver"), log, 0));
        EnvGuard env;
        // The folder replaces PATH instead of being put in front of it, so a loginctl installed on
        // the machine cannot be picked up.
        env.set("PATH", QFile::encodeName(bin));

        SystemDesktopActions actions;
        // Both spies are connected before the call, so signals emitted while lockScreen() is still
        // running are counted too.
        QSignalSpy finished(&actions, &SystemDesktopActions::lockFinished);
        QSignalSpy started(&actions, &SystemDesktopActions::helperStarted);
        actions.lockScreen();
        // The count is checked first because wait() looks for a new emission and would time out if
        // the signal had already come.
        QVERIFY(finished.count() == 1 || finished.wait());
        // One start is expected per log line: two when loginctl exits with 1 and the screen saver
        // takes over, none when nothing is installed.
        QCOMPARE(started.count(), expected.size());
        // The screen saver is started detached: wait for its line.
        QTRY_COMPARE(logLines(log), expected);
    }

    void startScreenSaver()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString log = tmp.filePath(QStringLiteral("log"));
        QVERIFY(writeHelper(tmp.path(), QStringLiteral("xdg-screensaver"), log, 0));
        EnvGuard env;
        env.set("PATH", QFile::encodeName(tmp.path()));
        SystemDesktopActions actions;
        actions.startScreenSaver();
        QTRY_COMPARE(logLines(log), QStringList{"xdg-screensaver activate"});

        // Without the helper nothing happens.
        env.set("PATH", QFile::encodeName(tmp.filePath(QStringLiteral("none"))));
        // Created after the first, successful start, so it counts the second call alone.
        QSignalSpy started(&actions, &SystemDesktopActions::helperStarted);
        actions.startScreenSaver();
        QCOMPARE(started.count(), 0);
    }

    // The offscreen platform has no window manager to ask.
    void showDesktopWithoutX11IsANoOp()
    {
        SystemDesktopActions actions;
        actions.showDesktop();
        QVERIFY(!actions.lastShowDesktopSent());
    }
};

QTEST_MAIN(TestDesktopActions)
#include "tst_desktopactions.moc"
