// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeRecord.h"
#include "core/Schedule.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {

// Pins down the text rules of a five-field schedule, from typing and repair through parsing to the
// match against a clock time. Table-driven slots come in pairs: Qt Test runs the _data slot first,
// then calls the slot of the same name once per row, and QFETCH finds a column by the name given
// to addColumn. Repair and parsing are expected to be lenient while matching is strict, so a text
// that the first two turn into something usable may still match no time at all. The tests share no
// state, so each can run alone.
QByteArrayList toList(const ScheduleFields &fields)
{
    QByteArrayList list;
    for (const std::string &f : fields)
        list << qb(f);
    return list;
}

// The whole set expected from scheduleFromText when the text is empty, blank or too short:
// midnight on the first day of each month.
const QByteArrayList kDefaults{"0", "0", "1", "*", "*"};

// The weekday runs from 1 for Monday to 7 for Sunday and is passed by hand. Nothing here derives
// it from the date, so a new row must bring the pair that belongs together.
ScheduleTime at(int year, int month, int day, int hour, int minute, int dayOfWeek)
{
    ScheduleTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = 0;
    t.dayOfWeek = dayOfWeek;
    return t;
}
} // namespace

// Registers the type with Qt's metatype system, so that a test table can carry it as a column. The
// macro specialises a Qt template and therefore stands outside the namespaces.
Q_DECLARE_METATYPE(vantor::ScheduleTime)

class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    void normalizeField_data()
    {
        // Fields are numbered from 1: minute, hour, day of the month, month, weekday.
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("corrections");
        QTest::addRow("duplicate removed") << 1 << QByteArray("30,5,5") << QByteArray("5,30") << 1;
        // A piece that is no number becomes the field's maximum and adds 2 to the count, where a
        // number out of range adds only 1.
        QTest::addRow("letter counts twice") << 1 << QByteArray("5,x") << QByteArray("5,59") << 2;
        // Both numbers are clamped to 59, which makes two corrections. The equal pair that results
        // is not treated as a duplicate in the same pass.
        QTest::addRow("clamped pair kept") << 1 << QByteArray("70,80") << QByteArray("59,59") << 2;
        // Only the 8 is corrected. It becomes 7 next to the 7 that was already there, and both
        // stay.
        QTest::addRow("clamped not compared") << 5 << QByteArray("7,6,8") << QByteArray("6,7,7") << 1;
        // Each surplus copy counts, so three equal entries give two corrections.
        QTest::addRow("triple") << 1 << QByteArray("3,3,3") << QByteArray("3") << 2;
        QTest::addRow("sorting is no correction") << 1 << QByteArray("45,0,30,15") << QByteArray("0,15,30,45") << 0;
        QTest::addRow("valid list") << 1 << QByteArray("0,15,30,45") << QByteArray("0,15,30,45") << 0;
        // One asterisk anywhere replaces the whole field, and whatever stood beside it is not
        // counted as wrong, not even letters.
        QTest::addRow("asterisk anywhere") << 1 << QByteArray("1,*") << QByteArray("*") << 0;
        QTest::addRow("asterisk beside letters") << 2 << QByteArray("x*y") << QByteArray("*") << 0;
        // The gap between two commas is handled like a letter: it turns into 59, adds 2, and is
        // then sorted to the end.
        QTest::addRow("empty piece between commas") << 1 << QByteArray("5,,6") << QByteArray("5,6,59") << 2;
        QTest::addRow("empty text is one empty piece") << 1 << QByteArray("") << QByteArray("59") << 2;
        // Rewriting 05 as 5 matters although it is not counted, because the matching rows below
        // show that 05 matches no minute.
        QTest::addRow("leading zero rewritten") << 1 << QByteArray("05") << QByteArray("5") << 0;
        QTest::addRow("hour above") << 2 << QByteArray("24") << QByteArray("23") << 1;
        QTest::addRow("day below minimum") << 3 << QByteArray("0") << QByteArray("1") << 1;
        QTest::addRow("two clamped to minimum") << 3 << QByteArray("0,0") << QByteArray("1,1") << 2;
        QTest::addRow("month above") << 4 << QByteArray("13") << QByteArray("12") << 1;
        QTest::addRow("weekend") << 5 << QByteArray("7,6") << QByteArray("6,7") << 0;
        // Weekday 0 is raised to 1, which is Monday. It does not stand for Sunday as it does in
        // cron.
        QTest::addRow("weekday zero") << 5 << QByteArray("0") << QByteArray("1") << 1;
        QTest::addRow("negative") << 1 << QByteArray("-1") << QByteArray("0") << 1;
        // A number too large for any integer type must end as an ordinary value above the range,
        // with one correction. It may neither wrap round nor count as a piece that is no number.
        QTest::addRow("huge number") << 1 << QByteArray("99999999999999999999") << QByteArray("59") << 1;
        // The blank belongs to the second piece, so " 2" is no number and becomes 59.
        QTest::addRow("blank in piece") << 1 << QByteArray("1, 2") << QByteArray("1,59") << 2;
    }
    void normalizeField()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QFETCH(int, corrections);
        const NormalizedField n = normalizeScheduleField(field, sb(text));
        QCOMPARE(qb(n.text), expected);
        QCOMPARE(n.corrections, corrections);
    }

    // Clamping can leave equal neighbours; a second "Verify values" removes
    // them, and a third finds nothing.
    void normalizeTwice()
    {
        const NormalizedField first = normalizeScheduleField(1, "70,80");
        const NormalizedField second = normalizeScheduleField(1, first.text);
        QCOMPARE(second, (NormalizedField{"59", 1}));
        QCOMPARE(normalizeScheduleField(1, second.text), (NormalizedField{"59", 0}));
    }

    // Field numbers outside 1 to 5 have no limits to apply, so the text comes back unchanged with
    // no corrections, although "x,1" would be altered in a real field.
    void normalizeBadFieldNumber()
    {
        QCOMPARE(normalizeScheduleField(0, "x,1"), (NormalizedField{"x,1", 0}));
        QCOMPARE(normalizeScheduleField(6, "x,1"), (NormalizedField{"x,1", 0}));
    }

    void verifyFields()
    {
        ScheduleFields fields{"30,5,5", "x", "0", "*", "6,7"};
        // The fields are repaired in place and the counts added up: 1 for the second 5, 2 for the
        // letter in the hour, 1 for day 0 raised to 1.
        QCOMPARE(verifyScheduleFields(fields), 1 + 2 + 1);
        QCOMPARE(toList(fields), (QByteArrayList{"5,30", "23", "1", "*", "6,7"}));
        // One pass is enough here because no clamping left equal neighbours behind.
        QCOMPARE(verifyScheduleFields(fields), 0);
    }

    void reportText_data()
    {
        QTest::addColumn<int>("corrections");
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("none") << 0 << QByteArray("All fields are entered correctly.");
        QTest::addRow("one") << 1 << QByteArray("1 invalid entry corrected.");
        QTest::addRow("two") << 2 << QByteArray("2 invalid entries corrected.");
        QTest::addRow("twelve") << 12 << QByteArray("12 invalid entries corrected.");
    }
    void reportText()
    {
        QFETCH(int, corrections);
        QFETCH(QByteArray, text);
        QCOMPARE(qb(verifyReportText(corrections)), text);
    }

    void fieldLimits()
    {
        QCOMPARE(QByteArray(scheduleFieldLimits(1).label), QByteArray("Minute (0..59)"));
        QCOMPARE(QByteArray(scheduleFieldLimits(3).label), QByteArray("Day of the month (1..31)"));
        QCOMPARE(scheduleFieldLimits(5).minimum, 1);
        QCOMPARE(scheduleFieldLimits(5).maximum, 7);
        // A number without a field yields an empty label.
        QCOMPARE(QByteArray(scheduleFieldLimits(0).label), QByteArray());
    }

    void fromText_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QByteArrayList>("fields");
        QTest::addRow("empty") << QByteArray() << kDefaults;
        QTest::addRow("blank") << QByteArray("  \t ") << kDefaults;
        // The equals sign is only a prefix. Nothing is left after it, so the text counts as empty.
        QTest::addRow("only equals") << QByteArray("=") << kDefaults;
        QTest::addRow("plain") << QByteArray("0,30 8 1 * 6,7") << QByteArrayList{"0,30", "8", "1", "*", "6,7"};
        QTest::addRow("legacy") << QByteArray("=30 8 * * 1,2,3,4,5")
                                << QByteArrayList{"30", "8", "*", "*", "1,2,3,4,5"};
        QTest::addRow("surrounding blanks") << QByteArray(" 5 6 7 8 1 \r\n") << QByteArrayList{"5", "6", "7", "8", "1"};
        // Only the first four blanks separate fields. The remainder goes into the fifth field as
        // it is, blanks included.
        QTest::addRow("rest is fifth") << QByteArray("1 2 3 4 5 6") << QByteArrayList{"1", "2", "3", "4", "5 6"};
        QTest::addRow("four fields") << QByteArray("0 0 1 *") << kDefaults;
        QTest::addRow("double space") << QByteArray("0  0 1 * *") << kDefaults;
    }
    void fromText()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QByteArrayList, fields);
        QCOMPARE(toList(scheduleFromText(sb(schedule))), fields);
    }

    void toText()
    {
        // Each field is trimmed before joining. A blank left in place would act as a further
        // separator and shift the fields when the text is split again.
        QCOMPARE(qb(scheduleToText({" 0", "0 ", "1", "*", "6,7"})), QByteArray("0 0 1 * 6,7"));
        // Parsing and writing back drops the leading equals sign. The result is no longer active
        // by itself and then needs the schedule flag, as the matching rows show.
        QCOMPARE(qb(scheduleToText(scheduleFromText("=30 8 * * 1,2,3,4,5"))), QByteArray("30 8 * * 1,2,3,4,5"));
    }

    void editingRules_data()
    {
        QTest::addColumn<char>("c");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("digit 0") << '0' << true;
        QTest::addRow("digit 9") << '9' << true;
        QTest::addRow("asterisk") << '*' << true;
        QTest::addRow("comma") << ',' << true;
        QTest::addRow("backspace") << '\b' << true;
        QTest::addRow("space") << ' ' << false;
        QTest::addRow("letter") << 'a' << false;
        // Hyphen and slash are refused because a field holds lists and asterisks only, not the
        // ranges and steps known from cron.
        QTest::addRow("hyphen") << '-' << false;
        QTest::addRow("slash") << '/' << false;
    }
    void editingRules()
    {
        QFETCH(char, c);
        QFETCH(bool, accepted);
        QCOMPARE(isScheduleFieldChar(c), accepted);
    }

    void editingBox()
    {
        QCOMPARE(qb(scheduleFieldAfterEdit("1,*")), QByteArray("*"));
        QCOMPARE(qb(scheduleFieldAfterEdit("1,2")), QByteArray("1,2"));
        // Leaving a box empty means any value. Without this step the repair would turn the empty
        // text into the field's maximum, such as 59 for the minute.
        QCOMPARE(qb(scheduleFieldOnFocusLeave("")), QByteArray("*"));
        QCOMPARE(qb(scheduleFieldOnFocusLeave("5")), QByteArray("5"));
    }

    void matches_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<ScheduleTime>("now");
        QTest::addColumn<bool>("expected");
        // A schedule is active if this flag is set or if its text starts with an equals sign. The
        // rows cover each alone, both together and neither.
        const int on = flagBit(NodeFlag::Schedule);
        // 2024-03-01 is a Friday, 2024-03-02 a Saturday, 2024-03-04 a Monday.
        QTest::addRow("monthly at midnight") << on << QByteArray("0 0 1 * *") << at(2024, 3, 1, 0, 0, 5) << true;
        QTest::addRow("monthly, a minute late") << on << QByteArray("0 0 1 * *") << at(2024, 3, 1, 0, 1, 5) << false;
        QTest::addRow("monthly, second day") << on << QByteArray("0 0 1 * *") << at(2024, 3, 2, 0, 0, 6) << false;
        QTest::addRow("inactive without flag") << 0 << QByteArray("0 0 1 * *") << at(2024, 3, 1, 0, 0, 5) << false;
        // Flags other than the schedule flag do not activate anything, even with a schedule that
        // fits every minute.
        QTest::addRow("other flags only") << int(flagBit(NodeFlag::LogSession) | flagBit(NodeFlag::Orphan)) << QByteArray("* * * * *")
                                          << at(2024, 3, 1, 0, 0, 5) << false;
        QTest::addRow("legacy weekday") << 0 << QByteArray("=30 8 * * 1,2,3,4,5") << at(2024, 3, 4, 8, 30, 1) << true;
        QTest::addRow("legacy friday") << 0 << QByteArray("=30 8 * * 1,2,3,4,5") << at(2024, 3, 1, 8, 30, 5) << true;
        QTest::addRow("legacy saturday") << 0 << QByteArray("=30 8 * * 1,2,3,4,5") << at(2024, 3, 2, 8, 30, 6) << false;
        QTest::addRow("legacy wrong minute") << 0 << QByteArray("=30 8 * * 1,2,3,4,5") << at(2024, 3, 4, 8, 31, 1)
                                             << false;
        QTest::addRow("legacy and flag") << on << QByteArray("=30 8 * * *") << at(2024, 3, 4, 8, 30, 1) << true;
        QTest::addRow("saturday") << on << QByteArray("* * * * 6,7") << at(2024, 3, 2, 13, 7, 6) << true;
        QTest::addRow("sunday") << on << QByteArray("* * * * 6,7") << at(2024, 3, 3, 13, 7, 7) << true;
        QTest::addRow("friday") << on << QByteArray("* * * * 6,7") << at(2024, 3, 1, 13, 7, 5) << false;
        // Numbers are compared in their plain decimal form, so 05 does not equal minute 5.
        QTest::addRow("leading zero never") << on << QByteArray("05 * * * *") << at(2024, 3, 1, 13, 5, 5) << false;
        QTest::addRow("no leading zero") << on << QByteArray("5 * * * *") << at(2024, 3, 1, 13, 5, 5) << true;
        // List entries are compared whole. A plain text search would find the 3 inside 30.
        QTest::addRow("3 is not 30") << on << QByteArray("15,30,45 * * * *") << at(2024, 3, 1, 13, 3, 5) << false;
        QTest::addRow("30 in list") << on << QByteArray("15,30,45 * * * *") << at(2024, 3, 1, 13, 30, 5) << true;
        QTest::addRow("asterisk in list") << on << QByteArray("1,* 3 * * *") << at(2024, 3, 1, 3, 7, 5) << true;
        // Matching neither clamps 75 to 59 nor wraps it to 15.
        QTest::addRow("out of range never") << on << QByteArray("75 * * * *") << at(2024, 3, 1, 13, 15, 5) << false;
        // Malformed texts do not fall back to the default fields here. This row and the next two
        // lack a field, or have an empty one because of an extra blank, and so match nothing.
        QTest::addRow("four fields") << on << QByteArray("* * * *") << at(2024, 3, 1, 13, 5, 5) << false;
        QTest::addRow("double space") << on << QByteArray("*  * * * *") << at(2024, 3, 1, 13, 5, 5) << false;
        QTest::addRow("leading blank") << on << QByteArray(" * * * * *") << at(2024, 3, 1, 13, 5, 5) << false;
        QTest::addRow("letters") << on << QByteArray("a * * * *") << at(2024, 3, 1, 13, 5, 5) << false;
        // The flag alone starts nothing, although scheduleFromText turns the same empty text into
        // a monthly schedule.
        QTest::addRow("empty") << on << QByteArray() << at(2024, 3, 1, 13, 5, 5) << false;
        QTest::addRow("every minute") << on << QByteArray("* * * * *") << at(2024, 12, 31, 23, 59, 2) << true;
    }
    void matches()
    {
        QFETCH(int, flags);
        QFETCH(QByteArray, schedule);
        QFETCH(ScheduleTime, now);
        QFETCH(bool, expected);
        // The column is an int and is narrowed to eight bits here, so the flags in a row must fit
        // into one byte.
        QCOMPARE(scheduleMatches(static_cast<std::uint8_t>(flags), sb(schedule), now), expected);
    }
};

// Runs the tests without an application object. The moc file included below is needed because a
// class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
