// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scheduler.h"
#include "tests/support/TreeFileBuilder.h"

#include <QtTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {
// Monday 2024-01-01 at hh:mm:ss.
ScheduleTime monday(int hour, int minute, int second)
{
    ScheduleTime t;
    t.year = 2024;
    t.month = 1;
    t.day = 1;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    // Weekday 1 is Monday. A test that changes the date has to set the weekday as well.
    t.dayOfWeek = 1;
    return t;
}

QList<int> toList(const std::vector<int> &v) { return QList<int>(v.begin(), v.end()); }

// Any macro that is not blank will do for these tests, since the scheduler only reports what is
// due.
const char *kMacro = "connect 'host'\r\nsendln 'date'";
} // namespace

// Lets a whole node list be one column of a test table.
Q_DECLARE_METATYPE(vantor::NodeList)

class TestScheduler : public QObject
{
    Q_OBJECT
private slots:
    void dueNodes_data()
    {
        QTest::addColumn<NodeList>("data");
        QTest::addColumn<QList<int>>("due");
        // Rows are judged at Monday 08:30:00. The expected numbers are positions in the list, in
        // list order.
        const int on = flagBit(NodeFlag::Schedule);
        QTest::addRow("flag") << NodeList{nodeRecord({1, "A", kMacro, on, "30 8 * * 1"})} << QList<int>{0};
        QTest::addRow("no flag") << NodeList{nodeRecord({1, "A", kMacro, 0, "30 8 * * 1"})} << QList<int>{};
        QTest::addRow("legacy equals") << NodeList{nodeRecord({1, "A", kMacro, 0, "=30 8 * * 1,2,3,4,5"})} << QList<int>{0};
        QTest::addRow("other minute") << NodeList{nodeRecord({1, "A", kMacro, on, "31 8 * * *"})} << QList<int>{};
        QTest::addRow("empty macro") << NodeList{nodeRecord({1, "A", "", on, "* * * * *"})} << QList<int>{};
        // White space alone counts as an empty macro, so there is nothing to run even at a
        // matching time.
        QTest::addRow("blank macro") << NodeList{nodeRecord({1, "A", " \r\n\t ", on, "* * * * *"})} << QList<int>{};
        QTest::addRow("snippet flag") << NodeList{nodeRecord({1, "A", kMacro, on | flagBit(NodeFlag::Snippet), "* * * * *"})} << QList<int>{};
        // The marker in the first line of the macro excludes the node just as the snippet flag
        // does, here without that flag being set.
        QTest::addRow("legacy snippet marker")
            << NodeList{nodeRecord({1, "A", "$Snippet$\r\nsendln 'x'", 0, "=* * * * *"})} << QList<int>{};
        // The name alone makes this a separator. Its macro, flag and matching schedule do not make
        // it due.
        QTest::addRow("separator") << NodeList{nodeRecord({1, "----- separator line -----", kMacro, on, "* * * * *"})}
                                   << QList<int>{};
        QTest::addRow("orphan and logged run")
            << NodeList{nodeRecord({1, "A", kMacro, on | flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::LogSession), "* * * * *"})} << QList<int>{0};
        // At 08:30 on Monday, 1 January, A fits by its minute, C by its hour, and D by all five
        // fields through the equals sign. B wants minute 0 and is left out.
        QTest::addRow("several in order")
            << NodeList{nodeRecord({1, "A", kMacro, on, "30 * * * *"}), nodeRecord({1, "B", kMacro, on, "0 * * * *"}),
                      nodeRecord({1, "C", kMacro, on, "* 8 * * *"}), nodeRecord({1, "D", kMacro, 0, "=30 8 1 1 1"})}
            << QList<int>{0, 2, 3};
        QTest::addRow("empty array") << NodeList{} << QList<int>{};
    }
    void dueNodes()
    {
        QFETCH(NodeList, data);
        QFETCH(QList<int>, due);
        // The prefix is needed because the test slot has the same name and would hide the
        // function.
        QCOMPARE(toList(vantor::dueNodes(data, monday(8, 30, 0))), due);
    }

    // Ticks every second until the seconds read 0, then every minute; the
    // aligning tick itself checks nothing, even when a node would match.
    void alignment()
    {
        const NodeList data{nodeRecord({1, "A", kMacro, flagBit(NodeFlag::Schedule), "* * * * *"})};
        Scheduler s;
        QCOMPARE(s.interval(), 1000);
        QVERIFY(!s.isAligned());

        for (int second : {57, 58, 59}) {
            const Scheduler::Tick t = s.tick(data, monday(8, 29, second));
            QCOMPARE(t.restartInterval, 0);
            QVERIFY(t.runs.empty());
            QCOMPARE(s.interval(), 1000);
        }

        Scheduler::Tick t = s.tick(data, monday(8, 30, 0));
        // The new interval is announced once, in the tick that aligns. The caller has to restart
        // its timer with it.
        QCOMPARE(t.restartInterval, 60000);
        QVERIFY(t.runs.empty());
        QCOMPARE(s.interval(), 60000);
        QVERIFY(s.isAligned());

        t = s.tick(data, monday(8, 31, 0));
        // Zero means that the timer keeps its present interval.
        QCOMPARE(t.restartInterval, 0);
        QCOMPARE(toList(t.runs), QList<int>{0});

        // A late tick still checks the minute it falls into.
        t = s.tick(data, monday(8, 33, 2));
        QCOMPARE(t.restartInterval, 0);
        // Two seconds past the minute do not start a new alignment. Minute 8:32 saw no tick and is
        // not made up for, so the node is listed once.
        QCOMPARE(toList(t.runs), QList<int>{0});
    }

    void alignedTicksFollowSchedule()
    {
        const NodeList data{nodeRecord({1, "A", kMacro, flagBit(NodeFlag::Schedule), "0 0 1 * *"})};
        Scheduler s;
        // This tick reads 00 seconds and so only aligns. The checks begin with the next one.
        QCOMPARE(s.tick(data, monday(23, 58, 0)).restartInterval, 60000);
        QVERIFY(s.tick(data, monday(23, 59, 0)).runs.empty());
        // The helper's date is the first of January, so changing the month gives Thursday, 1
        // February. The tick comes one second after midnight and must still find the monthly node.
        ScheduleTime firstOfMonth = monday(0, 0, 1);
        firstOfMonth.month = 2;
        firstOfMonth.dayOfWeek = 4;
        QCOMPARE(toList(s.tick(data, firstOfMonth).runs), QList<int>{0});
        // One minute later the same node is no longer due, so it starts once and not repeatedly.
        firstOfMonth.minute = 1;
        QVERIFY(s.tick(data, firstOfMonth).runs.empty());
    }

    // The first tick may already read 00: it aligns and checks nothing.
    void alignmentOnFirstTick()
    {
        const NodeList data{nodeRecord({1, "A", kMacro, flagBit(NodeFlag::Schedule), "30 8 * * *"})};
        Scheduler s;
        const Scheduler::Tick t = s.tick(data, monday(8, 30, 0));
        QCOMPARE(t.restartInterval, 60000);
        // The node's own minute passes without a run, because aligning takes precedence over
        // checking.
        QVERIFY(t.runs.empty());
    }
};

QTEST_APPLESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
