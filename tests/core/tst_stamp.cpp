// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Stamp.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {

// Windows-1252 names, as a German locale gives them.
const StampNames kGerman = {
    {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"},
    {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}};
} // namespace

// Qt Test pairs the slots by name: formatStamp runs once per row of formatStamp_data, displayText
// likewise. Results are compared as QByteArray, so Windows-1252 bytes are checked without any text
// conversion.
class TestStamp : public QObject
{
    Q_OBJECT
private slots:
    void formatStamp_data()
    {
        // formatStamp picks these values out by position, so a row must give seven of them in this
        // order.
        QTest::addColumn<QList<int>>("time"); // year, month, day, hour, minute, second, ISO weekday
        QTest::addColumn<bool>("german");
        QTest::addColumn<QByteArray>("stamp");
        QTest::addRow("afternoon") << QList<int>{2026, 12, 14, 10, 41, 33, 1} << false
                                   << QByteArray("Monday, 14-Dec-2026 10:41:33");
        QTest::addRow("leading zeros, midnight") << QList<int>{2023, 1, 1, 0, 5, 9, 7} << false
                                                 << QByteArray("Sunday, 01-Jan-2023 00:05:09");
        QTest::addRow("24-hour clock") << QList<int>{2024, 2, 29, 23, 59, 59, 4} << false
                                       << QByteArray("Thursday, 29-Feb-2024 23:59:59");
        // Month and weekday count from 1: month 3 gives the third name, weekday 5 the fifth. The
        // escape \xE4 ends before the r because r is no hexadecimal digit.
        QTest::addRow("locale names") << QList<int>{2025, 3, 7, 8, 0, 0, 5} << true
                                      << QByteArray("Freitag, 07-M\xE4r-2025 08:00:00");
        QTest::addRow("year below 1000") << QList<int>{999, 6, 2, 1, 2, 3, 6} << false
                                         << QByteArray("Saturday, 02-Jun-0999 01:02:03");
        // Month 13 and weekday 0 have no name. Each becomes empty text while the separators around
        // it stay, hence the leading comma and the double hyphen.
        QTest::addRow("names out of range") << QList<int>{2026, 13, 14, 10, 41, 33, 0} << false
                                            << QByteArray(", 14--2026 10:41:33");
    }
    void formatStamp()
    {
        QFETCH(QList<int>, time);
        QFETCH(bool, german);
        QFETCH(QByteArray, stamp);
        StampTime t;
        t.year = time[0];
        t.month = time[1];
        t.day = time[2];
        t.hour = time[3];
        t.minute = time[4];
        t.second = time[5];
        t.dayOfWeek = time[6];
        // The qualification is needed: inside the class the slot of the same name hides the free
        // function.
        QCOMPARE(qb(german ? vantor::formatStamp(t, kGerman) : vantor::formatStamp(t)), stamp);
    }

    void displayText_data()
    {
        QTest::addColumn<QByteArray>("stamp");
        QTest::addColumn<QByteArray>("display");
        QTest::addRow("stamp") << QByteArray("Monday, 14-Dec-2026 10:41:33")
                               << QByteArray("Monday, 14-Dec-2026 at 10:41:33");
        QTest::addRow("longer names") << QByteArray("Mittwoch, 01-Okt-2025 08:00:00")
                                      << QByteArray("Mittwoch, 01-Okt-2025 at 08:00:00");
        // The colon is at index 2, so "at " goes in two characters before it, at index 0. In the
        // first row the colon is at 22 and the insertion at 20.
        QTest::addRow("only a time") << QByteArray("10:41") << QByteArray("at 10:41");
        QTest::addRow("empty") << QByteArray() << QByteArray();
        QTest::addRow("no colon") << QByteArray("yesterday") << QByteArray("yesterday");
        // With the colon at index 1 there is no room for two hour digits before it, so the text
        // stays unchanged.
        QTest::addRow("colon too early") << QByteArray("1:2") << QByteArray("1:2");
    }
    void displayText()
    {
        QFETCH(QByteArray, stamp);
        QFETCH(QByteArray, display);
        QCOMPARE(qb(stampDisplayText(sb(stamp))), display);
    }
};

QTEST_APPLESS_MAIN(TestStamp)
#include "tst_stamp.moc"
