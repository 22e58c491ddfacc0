// SPDX-License-Identifier: GPL-3.0-or-later
// Single-instance semaphores and the process list of the real system.
#include "platform/windows/WindowsInstanceLock.h"
#include "platform/windows/WindowsProcessFinder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <windows.h>

using namespace vantor;

namespace {

// Checks the per-user instance lock and the process finder against the running system. The lock
// tests use objects with equal user and name parts, first within this process and then against a
// helper program that reports "held" or "busy" on its standard output. Both sides must build the
// same semaphore name, so the test hands its own lock name to the helper. The process test uses
// this test's executable and the current user as the one entry known to be running, then varies
// name, case and owner around it.
QString currentUser()
{
    // 256 characters is the longest Windows user name, and the extra one is for the terminator.
    // The size passed in counts characters, not bytes.
    wchar_t name[257];
    DWORD size = 257;
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name) : QString();
}

// A unique lock name per run, so that parallel runs never meet.
QString lockName(const char *what)
{
    // With process id 4120 and "one" this gives VantorTest4120one. A helper process has another
    // id, so it must be given the finished name.
    return QStringLiteral("VantorTest%1%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(what));
}

} // namespace

class TestWindowsCoordination : public QObject
{
    Q_OBJECT

private slots:
    void lockInOneProcess()
    {
        WindowsInstanceLock first(QStringLiteral("alice"), lockName("one"));
        WindowsInstanceLock second(QStringLiteral("alice"), lockName("one"));
        WindowsInstanceLock otherUser(QStringLiteral("bob"), lockName("one"));
        QCOMPARE(first.semaphoreName(), QStringLiteral("alice") + lockName("one"));
        QCOMPARE(first.tryAcquire(), InstanceLock::State::Acquired);
        // Asking again while holding the lock must still answer Acquired; an object must not
        // mistake its own semaphore for someone else's.
        QCOMPARE(first.tryAcquire(), InstanceLock::State::Acquired);
        // Ownership belongs to the object, not to the process: a second object with the same name
        // is refused even here.
        QCOMPARE(second.tryAcquire(), InstanceLock::State::HeldByOther);
        // The user-name prefix keeps users apart.
        QCOMPARE(otherUser.tryAcquire(), InstanceLock::State::Acquired);
        first.release();
        QCOMPARE(second.tryAcquire(), InstanceLock::State::Acquired);
    }

    // Another process holds the lock until it ends, also when it is killed.
    void lockAcrossProcesses_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::addRow("ends") << false;
        QTest::addRow("killed") << true;
    }
    void lockAcrossProcesses()
    {
        QFETCH(bool, kill);
        const QString name = lockName(kill ? "killed" : "ends");
        QProcess holder;
        holder.start(QStringLiteral(VANTOR_LOCKHOLDER), {QStringLiteral("carol"), name});
        QVERIFY(holder.waitForStarted(30000));
        QVERIFY(holder.waitForReadyRead(30000));
        // The line shows that the helper already has the lock. Without waiting for it, the attempt
        // below could come first and win.
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

        WindowsInstanceLock mine(QStringLiteral("carol"), name);
        QCOMPARE(mine.tryAcquire(), InstanceLock::State::HeldByOther);
        if (kill) {
            holder.kill();
        } else {
            // Closing the channel ends the helper's standard input, which lets it finish by
            // itself, whereas the other branch gives it no chance to release anything.
            holder.closeWriteChannel();
        }
        QVERIFY(holder.waitForFinished(30000));
        // The same object that was refused before tries again, so a refusal must leave nothing
        // behind that blocks a later attempt.
        QCOMPARE(mine.tryAcquire(), InstanceLock::State::Acquired);

        // Now this process holds it and a second holder is turned away.
        QProcess second;
        second.start(QStringLiteral(VANTOR_LOCKHOLDER), {QStringLiteral("carol"), name});
        QVERIFY(second.waitForStarted(30000));
        QVERIFY(second.waitForReadyRead(30000));
        QCOMPARE(second.readLine().trimmed(), QByteArray("busy"));
        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(30000));
    }

    void processList()
    {
        const QString user = currentUser();
        QVERIFY(!user.isEmpty());
        QCOMPARE(WindowsProcessFinder::processOwner(GetCurrentProcessId()), user);
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(self.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive));
        WindowsProcessFinder finder;
        QVERIFY(finder.isProcessRunning(self, user, NameMatch::Exact, OwnerMatch::GivenUser));
        // Program and user names are compared without regard to case, even with an exact match.
        QVERIFY(finder.isProcessRunning(self.toLower(), user.toUpper(), NameMatch::Exact, OwnerMatch::GivenUser));
        QVERIFY(finder.isProcessRunning(self.left(6), user, NameMatch::Prefix, OwnerMatch::Any));
        QVERIFY(finder.isProcessRunning(QStringLiteral("windowscoord"), user, NameMatch::Contains, OwnerMatch::Any));
        // The program does run, but under the current user, so asking for other owners must not
        // find it.
        QVERIFY(!finder.isProcessRunning(self, user, NameMatch::Exact, OwnerMatch::OtherUser));
        QVERIFY(!finder.isProcessRunning(self, QStringLiteral("someone-else"), NameMatch::Exact,
                                         OwnerMatch::GivenUser));
        QVERIFY(!finder.isProcessRunning(QStringLiteral("no-such-program.exe"), user, NameMatch::Exact,
                                         OwnerMatch::Any));
    }
};

QTEST_GUILESS_MAIN(TestWindowsCoordination)
#include "tst_windowscoordination.moc"
