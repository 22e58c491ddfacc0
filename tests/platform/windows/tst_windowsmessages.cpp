// SPDX-License-Identifier: GPL-3.0-or-later
// Registered window messages between two real processes: one broadcasts,
// the other hears it through its hidden window.
#include "platform/windows/WindowsMessageBus.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace vantor;

namespace {

// Starts "busprobe listen" and waits until it listens.
bool startListener(QProcess &listener, const QStringList &arguments)
{
    listener.start(QStringLiteral(VANTOR_BUSPROBE), arguments);
    if (!listener.waitForStarted(30000) || !listener.waitForReadyRead(60000))
        return false;
    return listener.readLine().startsWith("ready ");
}

QByteArray nextLine(QProcess &process)
{
    if (!process.canReadLine() && !process.waitForReadyRead(30000))
        return QByteArray();
    return process.readLine().trimmed();
}

} // namespace

class TestWindowsMessages : public QObject
{
    Q_OBJECT

private slots:
    // Within one process: the registered message comes back through the
    // window; a message of another name or with the own handle does not.
    void inProcess()
    {
        WindowsMessageBus bus(QStringLiteral("alice"));
        QVERIFY2(bus.isConnected(), "no window could be made: under Wine that needs an X display (DISPLAY)");
        QVERIFY(bus.ownHandle() != 0);
        const QString name = bus.registerUserMessage(QStringLiteral("VantorTestInProcess"));
        QCOMPARE(name, QStringLiteral("aliceVantorTestInProcess"));
        QSignalSpy spy(&bus, &MessageBus::received);
        bus.broadcast(QStringLiteral("aliceVantorTestUnregistered"), 5, 6);
        bus.broadcast(name, bus.ownHandle(), 1);
        bus.broadcast(name, 42, -7);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 10000);
        QCOMPARE(spy.at(0).at(0).toString(), name);
        QCOMPARE(spy.at(0).at(1).toLongLong(), 42);
        QCOMPARE(spy.at(0).at(2).toLongLong(), -7);
        QTest::qWait(200);
        QCOMPARE(spy.size(), 1);
    }

    // Must hold: another program hears the broadcast, also when the sender
    // ends at once; per-user names keep users apart.
    void betweenProcesses()
    {
        QProcess listener;
        QVERIFY(startListener(listener, {QStringLiteral("--user"), QStringLiteral("bob"), QStringLiteral("listen"),
                                          QStringLiteral("2"), QStringLiteral("VantorTestOpen"),
                                          QStringLiteral("VantorTestShutdown")}));
        const auto send = [](const QString &user, const QString &name, const QString &w, const QString &l) {
            return QProcess::execute(QStringLiteral(VANTOR_BUSPROBE),
                                     {QStringLiteral("--user"), user, QStringLiteral("send"), name, w, l});
        };
        QCOMPARE(send(QStringLiteral("carol"), QStringLiteral("VantorTestOpen"), QStringLiteral("1"),
                      QStringLiteral("1")),
                 0);
        QCOMPARE(send(QStringLiteral("bob"), QStringLiteral("VantorTestOpen"), QStringLiteral("17"),
                      QStringLiteral("3")),
                 0);
        QCOMPARE(nextLine(listener), QByteArray("bobVantorTestOpen 17 3"));
        WindowsMessageBus bus(QStringLiteral("bob"));
        bus.broadcast(QStringLiteral("bobVantorTestShutdown"), bus.ownHandle(), 0);
        QCOMPARE(nextLine(listener), QByteArray("bobVantorTestShutdown ") + QByteArray::number(bus.ownHandle())
                                         + QByteArray(" 0"));
        QVERIFY(listener.waitForFinished(30000));
        QCOMPARE(listener.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowsMessages)
#include "tst_windowsmessages.moc"
