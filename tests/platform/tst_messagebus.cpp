// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusMessageBus.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/PrivateSessionBus.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// The build passes in the path of the probe program, which plays the other programs on the bus.
const QString kProbe = QStringLiteral(VANTOR_BUSPROBE);

// The next whole line the process prints; empty when it ended without one.
QString readLine(QProcess &process)
{
    while (!process.canReadLine()) {
        // The wait also fails when the process ends, yet its last line may have arrived by then,
        // so the buffer is checked once more.
        if (!process.waitForReadyRead(-1) && !process.canReadLine())
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Runs a probe to its end; returns its exit code (-1 when it crashed).
int runProbe(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(kProbe, args);
    // A probe that could not be started ends up here too, since waiting for it fails. -1 cannot be
    // mistaken for a real exit code, which is never negative on Unix.
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit)
        return -1;
    return probe.exitCode();
}

} // namespace

// Three setups are compared: separate probe processes on a real bus, a DBusMessageBus inside this
// process, and the fake bus that stands in for it in tests. All are held to the same rules on
// names and handles.
class TestMessageBus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure in initTestCase keeps the other tests from running, so a missing bus shows up
        // once and with its cause.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
    }

    void twoProgramsExchangeABroadcast()
    {
        QProcess listener;
        listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        listener.start(kProbe, {"--user", "alice", "listen", "1", "VantorRereadConfigMessage"});
        // A D-Bus signal is not kept for later listeners. The sender may start only after the
        // listener has said it is ready.
        QVERIFY(readLine(listener).startsWith(QLatin1String("ready ")));

        QCOMPARE(runProbe({"--user", "alice", "send", "VantorRereadConfigMessage", "0", "0"}), 0);

        // The user name is put in front of the message name, which is how messages of different
        // users are kept apart on one bus.
        QCOMPARE(readLine(listener), QStringLiteral("aliceVantorRereadConfigMessage 0 0"));
        // The listener was told to wait for one message, so it ends by itself after printing it.
        QVERIFY(listener.waitForFinished(-1));
        QCOMPARE(listener.exitCode(), 0);
    }

    // Each row: the listener hears exactly `heard`, in order; the sends before
    // the last heard one test what it must ignore. "LISTENER" in a send stands
    // for the listener's handle.
    void whatAProgramHears_data()
    {
        QTest::addColumn<QStringList>("listen");
        QTest::addColumn<QList<QStringList>>("sends");
        QTest::addColumn<QStringList>("heard");

        // The message with 5 is sent first. If it were not ignored, it would use up the single
        // line the listener waits for, and the comparison with "0 6" would fail.
        QTest::addRow("own handle ignored")
            << QStringList{"--user", "alice", "listen", "1", "VantorIPMessage"}
            << QList<QStringList>{{"--user", "alice", "send", "VantorIPMessage", "LISTENER", "5"},
                                  {"--user", "alice", "send", "VantorIPMessage", "0", "6"}}
            << QStringList{"aliceVantorIPMessage 0 6"};
        QTest::addRow("another user's message ignored")
            << QStringList{"--user", "alice", "listen", "1", "VantorShutdownMessage"}
            << QList<QStringList>{{"--user", "bob", "send", "VantorShutdownMessage", "0", "0"},
                                  {"--user", "alice", "send", "VantorShutdownMessage", "0", "1"}}
            << QStringList{"aliceVantorShutdownMessage 0 1"};
        QTest::addRow("unregistered name ignored")
            << QStringList{"--user", "alice", "listen", "1", "VantorVerMessage"}
            << QList<QStringList>{{"--user", "alice", "send", "VantorConfigMessage", "0", "0"},
                                  {"--user", "alice", "send", "VantorVerMessage", "0", "2"}}
            << QStringList{"aliceVantorVerMessage 0 2"};
        // Without --user the name stays as it is. Two messages are awaited, so the one carrying
        // the listener's own handle would take the second place if it got through.
        QTest::addRow("plain name, any sender handle but the own")
            << QStringList{"listen", "2", "VantorShutdownMessage"}
            << QList<QStringList>{{"send", "VantorShutdownMessage", "0", "0"},
                                  {"send", "VantorShutdownMessage", "LISTENER", "0"},
                                  {"send", "VantorShutdownMessage", "4242", "3"}}
            << QStringList{"VantorShutdownMessage 0 0", "VantorShutdownMessage 4242 3"};
    }
    void whatAProgramHears()
    {
        QFETCH(QStringList, listen);
        QFETCH(QList<QStringList>, sends);
        QFETCH(QStringList, heard);

        QProcess listener;
        listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        listener.start(kProbe, listen);
        const QString ready = readLine(listener);
        QVERIFY2(ready.startsWith(QLatin1String("ready ")), qPrintable(ready));
        // Cuts off the six characters of "ready ". What remains is the handle, and the next line
        // requires it to be the process id.
        const QString handle = ready.mid(6);
        QCOMPARE(handle.toLongLong(), listener.processId());

        // Each sender has ended before the next starts, so the bus delivers
        // the broadcasts in this order.
        for (QStringList args : sends) {
            args.replaceInStrings(QStringLiteral("LISTENER"), handle);
            QCOMPARE(runProbe(args), 0);
        }
        QStringList lines;
        // Reads as many lines as are expected; a listener that ended early yields empty strings
        // instead of hanging the test.
        for (qsizetype i = 0; i < heard.size(); ++i)
            lines << readLine(listener);
        QCOMPARE(lines, heard);
        QVERIFY(listener.waitForFinished(-1));
        QCOMPARE(listener.exitCode(), 0);
    }

    void senderHearsItsOwnBroadcastUnlessHandleIsItsOwn()
    {
        DBusMessageBus bus(QStringLiteral("alice"));
        QVERIFY(bus.isConnected());
        QCOMPARE(bus.ownHandle(), QCoreApplication::applicationPid());
        const QString name = bus.registerUserMessage(QStringLiteral("VantorConfigMessage"));
        QCOMPARE(name, QStringLiteral("aliceVantorConfigMessage"));
        // The spy is in place before anything is sent, so it sees whichever broadcast arrives
        // first.
        QSignalSpy spy(&bus, &MessageBus::received);

        bus.broadcast(name, bus.ownHandle(), 1);
        bus.broadcast(name, 0, 2);

        // The bus keeps one sender's order: had the first arrived, it would
        // be the first signal.
        QVERIFY(spy.wait());
        // A single signal carrying 0 and 2 shows that the broadcast with the own handle was
        // dropped, while a sender does hear its own message sent with handle 0.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), name);
        QCOMPARE(spy.at(0).at(1).toLongLong(), 0);
        QCOMPARE(spy.at(0).at(2).toLongLong(), 2);
    }

    void withoutSessionBusProgramsStillRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The address names a socket that does not exist in a fresh folder, so connecting must
        // fail and no running bus can be reached.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));

        // Exit code 0 is required although the message reaches nobody: a missing bus must not turn
        // into a failure of the program.
        QCOMPARE(runProbe({"--user", "alice", "send", "VantorRereadConfigMessage", "0", "0"}, env), 0);

        QProcess listener;
        listener.setProcessEnvironment(env);
        listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With a count of 0 the listener waits for no message, as none could arrive, and ends once
        // it has reported that it is ready.
        listener.start(kProbe, {"--user", "alice", "listen", "0", "VantorShutdownMessage"});
        QVERIFY(readLine(listener).startsWith(QLatin1String("ready ")));
        QVERIFY(listener.waitForFinished(-1));
        QCOMPARE(listener.exitStatus(), QProcess::NormalExit);
        QCOMPARE(listener.exitCode(), 0);

        // A connection under its own name leaves the shared session bus connection of this process
        // untouched.
        const QDBusConnection nowhere = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")),
            QStringLiteral("nowhere"));
        DBusMessageBus bus(QStringLiteral("alice"), nowhere);
        QVERIFY(!bus.isConnected());
        // There is no result to compare. Registering and sending without a connection simply have
        // to return.
        bus.broadcast(bus.registerUserMessage(QStringLiteral("VantorShutdownMessage")), 0, 0);
        // Qt keeps a named connection until it is removed by that name.
        QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    }

    void fakeBusFollowsTheSameRules()
    {
        FakeMessageHub hub;
        // The three handles are made up and only have to differ; on the real bus the process id
        // takes this role.
        FakeMessageBus tray(hub, QStringLiteral("alice"), 100);
        FakeMessageBus utility(hub, QStringLiteral("alice"), 200);
        FakeMessageBus otherUser(hub, QStringLiteral("bob"), 300);
        const QString shutdown = tray.registerUserMessage(QStringLiteral("VantorShutdownMessage"));
        utility.registerUserMessage(QStringLiteral("VantorShutdownMessage"));
        otherUser.registerUserMessage(QStringLiteral("VantorShutdownMessage"));
        QSignalSpy traySpy(&tray, &MessageBus::received);
        QSignalSpy utilitySpy(&utility, &MessageBus::received);
        QSignalSpy otherSpy(&otherUser, &MessageBus::received);

        // The sender passes its own handle, so it must not hear this message itself, just as on
        // the real bus.
        tray.broadcast(shutdown, tray.ownHandle(), 0);
        // Queued like the real bus: nobody has heard it yet.
        QCOMPARE(utilitySpy.count(), 0);
        QCOMPARE(hub.sent(), (QList<FakeMessageHub::Sent>{{shutdown, 100, 0, 100}}));

        QTRY_COMPARE(utilitySpy.count(), 1);
        // A wrong delivery to the other two could still be queued when the right one arrives.
        // Handling the pending events first makes the zero counts below meaningful.
        QCoreApplication::processEvents();
        QCOMPARE(traySpy.count(), 0);
        QCOMPARE(otherSpy.count(), 0);
        QCOMPARE(utilitySpy.at(0).at(1).toLongLong(), 100);

        // Handle 0 lets the sender hear itself, which proves that the second message was
        // delivered. The disconnected bus keeps its count of 1 from before.
        utility.setConnected(false);
        tray.broadcast(shutdown, 0, 1);
        QTRY_COMPARE(traySpy.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(utilitySpy.count(), 1);
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object and thus before the first use of the session bus, whose
    // connection is made once and then shared by the whole process.
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestMessageBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagebus.moc"
