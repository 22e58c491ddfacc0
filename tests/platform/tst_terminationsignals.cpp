// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxTerminationSignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace vantor;

class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    // Each request arrives on the event loop instead of ending the process;
    // once the object is gone the system's default action is back.
    void requestsArriveThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM (logout, kill)") << int(SIGTERM);
        QTest::addRow("SIGHUP (terminal closed)") << int(SIGHUP);
        QTest::addRow("SIGINT (Ctrl+C)") << int(SIGINT);
    }
    void requestsArriveThroughTheEventLoop()
    {
        QFETCH(int, signalNumber);
        {
            const std::unique_ptr<TerminationSignals> catcher = TerminationSignals::create();
            QSignalSpy spy(catcher.get(), &TerminationSignals::terminationRequested);
            QCOMPARE(::raise(signalNumber), 0);
            // Nothing happens inside the handler: the notice waits for the loop.
            QCOMPARE(spy.count(), 0);
            QVERIFY(spy.wait(5000));
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().first().toInt(), signalNumber);

            // Two at once are both told.
            QCOMPARE(::raise(signalNumber), 0);
            QCOMPARE(::raise(signalNumber), 0);
            QTRY_COMPARE(spy.count(), 3);

            // A second object does not take the handlers over.
            LinuxTerminationSignals second;
            QVERIFY(!second.isActive());
        }
        struct sigaction now {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &now), 0);
        QVERIFY(now.sa_handler == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
