// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the node pages without widgets: the option boxes' dependencies,
// the markers Apply removes, what Apply stores, and the Colors page's edits.
#include "core/ColorEditing.h"
#include "core/NodeApply.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"

#include <QtTest>

using namespace vantor;

namespace {

// These bits combine in one flags byte, one bit for each option box. All five together make 0x1F,
// the value the first row of optionBoxes_data passes.
constexpr std::uint8_t kLog = 0x01;
constexpr std::uint8_t kSnippet = 0x02;
constexpr std::uint8_t kOrphan = 0x04;
constexpr std::uint8_t kHide = 0x08;
constexpr std::uint8_t kSchedule = 0x10;

// "ee" enabled and checked, "e-" enabled and unchecked, "--" disabled.
QString boxesText(const OptionBoxStates &s)
{
    // Each box gives two characters: 'e' or '-' for enabled, then 'x' or '-' for checked. A box
    // that is disabled but still checked would read "-x", so a row expecting "--" also demands
    // that the check is gone.
    QStringList parts;
    for (const OptionBoxState &b : s.boxes)
        parts << QString(b.enabled ? QLatin1Char('e') : QLatin1Char('-')) + (b.checked ? QLatin1Char('x') : QLatin1Char('-'));
    return parts.join(QLatin1Char(' '));
}

// Turns a colour string into a ColorSet. qFatal ends the whole run on a string that does not
// parse, so no check can go on with a zeroed set.
ColorSet setOf(const char *colors)
{
    ColorSet set{};
    if (!parseColorString(colors, set))
        qFatal("bad colour string in the test");
    return set;
}

} // namespace

// Qt Test runs each slot once for each row of the slot named the same with _data added. The names
// and types in QFETCH must match the columns added there. Each row is written as input followed by
// expected result, so a new rule usually needs only a new row.
class TestNodePageRules : public QObject
{
    Q_OBJECT

private slots:
    void optionBoxes_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("boxes"); // log snippet orphan hide schedule
        QTest::addColumn<bool>("scheduleGroup");
        // All five bits are set on the way in, yet only Hide stays enabled and checked: without a
        // macro the other boxes lose their check as well.
        QTest::addRow("empty macro: only Hide") << QByteArray() << 0x1F << "-- -- -- ex --" << false;
        QTest::addRow("plain connection") << QByteArray("connect") << (kLog | kOrphan | kSchedule)
                                          << "ex e- ex e- ex" << true;
        // The flags ask for log and schedule too, but a checked snippet box disables and unchecks
        // both and hides the schedule group. Orphan is left as it was.
        QTest::addRow("snippet: no log, no schedule")
            << QByteArray("connect") << (kSnippet | kLog | kSchedule | kOrphan) << "-- ex ex e- --" << false;
        // One space already counts as a macro here, so every box stays enabled. Apply is stricter:
        // its rows expect a macro of nothing but white space to be stored as empty.
        QTest::addRow("nothing set") << QByteArray(" ") << 0 << "e- e- e- e- e-" << false;
    }
    void optionBoxes()
    {
        QFETCH(QByteArray, macro);
        QFETCH(int, flags);
        QFETCH(QString, boxes);
        QFETCH(bool, scheduleGroup);
        const OptionBoxStates s = optionBoxStates(macro.toStdString(), static_cast<std::uint8_t>(flags));
        QCOMPARE(boxesText(s), boxes);
        QCOMPARE(s.scheduleGroupVisible, scheduleGroup);
    }

    void removeMarker_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<bool>("found");
        QTest::addRow("none") << QByteArray("connect") << QByteArray("$LOGIT$") << QByteArray("connect") << false;
        // Both markers go, whatever their case, and the text around them closes up to "ab".
        QTest::addRow("mixed case, twice") << QByteArray("$LoGiT$a$logit$b") << QByteArray("$LOGIT$")
                                           << QByteArray("ab") << true;
        // Taking out the inner "$snippet$" leaves "x$SNIPPET$y", a marker that was not there
        // before. The expected "xy" therefore needs the search to go on over the joined text; a
        // single pass over the original would leave a marker behind.
        QTest::addRow("halves joined by a removal")
            << QByteArray("x$SNI$snippet$PPET$y") << QByteArray("$SNIPPET$") << QByteArray("xy") << true;
    }
    void removeMarker()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, marker);
        QFETCH(QByteArray, left);
        QFETCH(bool, found);
        std::string t = text.toStdString();
        // The text is changed in place and the return value only tells whether a marker was found,
        // so both are compared.
        QCOMPARE(removeMarkerNoCase(t, marker.toStdString()), found);
        QCOMPARE(QByteArray::fromStdString(t), left);
    }

    void apply_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QStringList>("schedule");
        QTest::addColumn<QByteArray>("storedMacro"); // decoded
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("storedSchedule");
        QTest::addColumn<int>("image");
        const QStringList plain{"5", "4", "*", "*", "*"};
        // The marker sets the snippet flag although that box was not checked, and the snippet in
        // turn drops the checked log flag. The line break before the marker is trimmed from the
        // stored macro.
        QTest::addRow("snippet marker in lower case")
            << QByteArray("sendln 'x'\r\n$snippet$") << int(kLog) << plain << QByteArray("sendln 'x'") << int(kSnippet)
            << QByteArray("5 4 * * *") << 2;
        // The marker adds to the checked boxes rather than replacing them: Orphan goes in, and Log
        // with Orphan comes out.
        QTest::addRow("log marker in mixed case")
            << QByteArray("$LoGiT$connect") << int(kOrphan) << plain << QByteArray("connect") << (kLog | kOrphan)
            << QByteArray("5 4 * * *") << 7;
        // The marker is removed, but its flag is not set, because a snippet cannot log.
        QTest::addRow("log marker on a snippet")
            << QByteArray("connect $LOGIT$") << int(kSnippet) << plain << QByteArray("connect") << int(kSnippet)
            << QByteArray("5 4 * * *") << 2;
        // Only the schedule flag is dropped. The five fields are still stored.
        QTest::addRow("snippet marker clears the schedule")
            << QByteArray("$SNIPPET$connect") << int(kSchedule) << plain << QByteArray("connect") << int(kSnippet)
            << QByteArray("5 4 * * *") << 2;
        // The blanks around " 30,5,5 " are trimmed, as blanks also separate the fields in the
        // stored text. The repeated 5 and the "x" stay, since nothing verifies them while the box
        // is unchecked.
        QTest::addRow("schedule unchecked: fields stored as they are")
            << QByteArray("connect") << 0 << QStringList{" 30,5,5 ", "x", "1", "*", "*"} << QByteArray("connect") << 0
            << QByteArray("30,5,5 x 1 * *") << 6;
        // Verifying turns "30,5,5" into "5,30" (sorted, without the repeat), brings the hour 99
        // down to 23, and reduces "1,*" to "*".
        QTest::addRow("schedule checked: fields verified first")
            << QByteArray("connect") << int(kSchedule) << QStringList{"30,5,5", "99", "1", "*", "1,*"}
            << QByteArray("connect") << int(kSchedule) << QByteArray("5,30 23 1 * *") << 8;
        // The macro is only blanks and is stored empty, yet the image is 4 for a hidden node and
        // not the 1 that the empty macro gets in the next row.
        QTest::addRow("hidden wins over everything") << QByteArray("  ") << (kHide | kOrphan) << plain << QByteArray()
                                                     << (kHide | kOrphan) << QByteArray("5 4 * * *") << 4;
        QTest::addRow("empty macro") << QByteArray(" \r\n") << 0 << plain << QByteArray() << 0
                                     << QByteArray("5 4 * * *") << 1;
    }
    void apply()
    {
        QFETCH(QByteArray, macro);
        QFETCH(int, checked);
        QFETCH(QStringList, schedule);
        QFETCH(QByteArray, storedMacro);
        QFETCH(int, flags);
        QFETCH(QByteArray, storedSchedule);
        QFETCH(int, image);
        // The node starts with a name, a level and colours of its own, so the checks below can
        // tell what Apply carries over from what it replaces.
        NodeRecord node;
        node.name = "web01";
        node.level = 2;
        node.colors = "old";
        PagesContent pages;
        pages.macroText = macro.toStdString();
        pages.popupText = "  Check the VPN \r\n";
        // Each row must give at least kScheduleFieldCount schedule fields, as at() does not accept
        // an index past the end.
        for (int i = 0; i < kScheduleFieldCount; ++i)
            pages.schedule[static_cast<std::size_t>(i)] = schedule.at(i).toStdString();
        pages.checkedFlags = static_cast<std::uint8_t>(checked);
        pages.colors = kColorSchemes[3].colors;
        // The time stamp is passed in as text, which keeps the result independent of the clock.
        const ApplyOutcome out = applyPagesToRecord(node, pages, "Monday, 14-Dec-2026 10:41:33");
        // The record holds the macro encoded, so it is decoded before the comparison.
        QCOMPARE(QByteArray::fromStdString(decodeField(out.record.macro)), storedMacro);
        QCOMPARE(int(out.record.flags), flags);
        // The outcome hands back the flags as stored, with the markers and the snippet rule worked
        // in, and not the boxes as they were passed.
        QCOMPARE(int(out.checkedFlags), flags);
        QCOMPARE(QByteArray::fromStdString(out.record.schedule), storedSchedule);
        QCOMPARE(out.record.imageIndex, image);
        // The popup text is trimmed at both ends before it is encoded.
        QCOMPARE(out.record.popup, encodeField("Check the VPN"));
        QCOMPARE(out.record.updated, std::string("Monday, 14-Dec-2026 10:41:33"));
        QCOMPARE(out.record.colors, std::string(kColorSchemes[3].colors));
        QCOMPARE(out.record.name, node.name);
        QCOMPARE(out.record.level, 2);
        // The editor keeps its text apart from the markers.
        QVERIFY(!QByteArray::fromStdString(out.macroText).contains("$"));
    }

    void schemeIndex_data()
    {
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<int>("index");
        // Thirty distinct numbers, a set that matches none of the built-in schemes the rows
        // expect.
        const QByteArray ini = "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30";
        // The colours equal both scheme 0 and the defaults. The built-in scheme must win, so the
        // answer is 0 and not kIniColorSchemeIndex.
        QTest::addRow("built-in first") << QByteArray(kColorSchemes[0].colors) << QByteArray(kColorSchemes[0].colors)
                                        << 0;
        QTest::addRow("Tera Term's") << ini << ini << kIniColorSchemeIndex;
        QTest::addRow("none") << ini << QByteArray(kColorSchemes[0].colors) << -1;
        QTest::addRow("Cyan on Blue") << QByteArray(kColorSchemes[3].colors) << ini << 3;
    }
    void schemeIndex()
    {
        QFETCH(QByteArray, colors);
        QFETCH(QByteArray, defaults);
        QFETCH(int, index);
        QCOMPARE(schemeIndexOf(colors.toStdString(), defaults.toStdString()), index);
        // An index that was found must lead back to the same colours. -1 stands for no scheme, so
        // there is nothing to look up.
        if (index >= 0)
            QCOMPARE(QByteArray::fromStdString(schemeColors(index, defaults.toStdString())), colors);
    }

    void colorChannel_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QList<int>>("changedBackgrounds"); // attributes whose background became 7
        // The list leaves out 3, the Reverse attribute: its background does not follow when the
        // others are kept the same.
        QTest::addRow("Bold background, same on") << 1 << true << true << QList<int>{0, 1, 2, 4};
        QTest::addRow("Bold background, same off") << 1 << true << false << QList<int>{1};
        // The exception holds the other way too: an edit of Reverse changes no other background,
        // even with "same" on.
        QTest::addRow("Reverse background, same on") << 3 << true << true << QList<int>{3};
        // "Same" concerns backgrounds only, so a text colour never spreads.
        QTest::addRow("URL text, same on") << 4 << false << true << QList<int>{};
    }
    void colorChannel()
    {
        QFETCH(int, attribute);
        QFETCH(bool, background);
        QFETCH(bool, same);
        QFETCH(QList<int>, changedBackgrounds);
        ColorSet set = setOf(kColorSchemes[4].colors); // Green Tint
        const ColorSet before = set;
        // Sets channel 1 to 7. If the edited background was (r, g, b), each attribute in the list
        // must end up with (r, 7, b), whatever its own channels 0 and 2 were.
        setColorChannel(set, attribute, background, 1, 7, same);
        for (int a = 0; a < kColorAttributeCount; ++a) {
            const ColorTriple bg = colorOf(set, a, true);
            if (changedBackgrounds.contains(a)) {
                // The whole colour is copied, not just the channel.
                ColorTriple expected = colorOf(before, attribute, true);
                expected[1] = 7;
                QCOMPARE(bg, expected);
            } else {
                QCOMPARE(bg, colorOf(before, a, true));
            }
        }
        // For a text edit the loop above only proves that the backgrounds stayed. This checks that
        // the text channel did change and that channel 0 beside it did not.
        if (!background) {
            QCOMPARE(int(colorOf(set, attribute, false)[1]), 7);
            QCOMPARE(int(colorOf(set, attribute, false)[0]), int(colorOf(before, attribute, false)[0]));
        }
    }

    void reverseAndCurrentBackground()
    {
        const ColorSet base = setOf(kColorSchemes[3].colors); // Cyan on Blue
        ColorSet one = base;
        // With the last argument false only Bold swaps its text and background; Normal is compared
        // to show that the others are left alone.
        reverseColors(one, BoldAttribute, false);
        QCOMPARE(colorOf(one, BoldAttribute, true), colorOf(base, BoldAttribute, false));
        QCOMPARE(colorOf(one, BoldAttribute, false), colorOf(base, BoldAttribute, true));
        QCOMPARE(colorOf(one, NormalAttribute, false), colorOf(base, NormalAttribute, false));
        ColorSet all = base;
        // With true every attribute is swapped, and here Reverse is no exception.
        reverseColors(all, BoldAttribute, true);
        for (int a = 0; a < kColorAttributeCount; ++a)
            QCOMPARE(colorOf(all, a, true), colorOf(base, a, false));

        ColorSet copied = setOf(kColorSchemes[0].colors);
        // Changes one channel of the Blink background alone, so that the backgrounds differ and
        // the copying below has something to do.
        setColorChannel(copied, BlinkAttribute, true, 0, 9, false);
        QVERIFY(!backgroundsAllEqual(copied));
        ColorSet reverse = copied;
        // Copying from Reverse does nothing at all, which is why the whole set is compared.
        copyBackgroundToOthers(reverse, ReverseAttribute);
        QCOMPARE(reverse, copied);
        copyBackgroundToOthers(copied, BlinkAttribute);
        QVERIFY(backgroundsAllEqual(copied));
        QCOMPARE(colorOf(copied, NormalAttribute, true), colorOf(copied, BlinkAttribute, true));
        // Reverse still has the background of the untouched scheme, although the backgrounds have
        // just been reported as all equal.
        QCOMPARE(colorOf(copied, ReverseAttribute, true), colorOf(setOf(kColorSchemes[0].colors), ReverseAttribute, true));
    }
};

// The tests need no application object, so this main creates none. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestNodePageRules)
#include "tst_nodepagerules.moc"
