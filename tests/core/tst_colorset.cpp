// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorSet.h"
#include "core/IniText.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {

// "1:2:...:n" (or from..n).
QByteArray numbers(int n, int from = 1)
{
    // numbers(3, 5) gives "5:6:7". The colons stand between the numbers and not after the last
    // one.
    QByteArrayList parts;
    for (int i = from; i < from + n; ++i)
        parts << QByteArray::number(i);
    return parts.join(':');
}

// A known start value makes untouched bytes visible: after a parse into filled(7), a 7 where
// another number was expected means that the byte was not written.
ColorSet filled(std::uint8_t value)
{
    ColorSet set;
    set.fill(value);
    return set;
}

std::string teratermIni()
{
    // VANTOR_TEST_DATA has to be a string literal, as it is joined to the path by literal
    // concatenation.
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini"));
    // qFatal ends the program. Returning an empty text would instead let the rows made from the
    // fixture run on the wrong input.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the teraterm.ini fixture");
    return sb(file.readAll());
}

// Five groups of six: red, green and blue of the text, then of the background, for Normal, Bold,
// Blink, Reverse and URL. The last group, 0:255:255:0:0:0, is the fixture's URLColor line, so the
// fixture and this constant have to change together.
const QByteArray kShippedColors =
    "255:255:255:0:0:0:255:255:0:0:0:0:255:0:0:0:0:0:0:0:0:255:255:255:0:255:255:0:0:0";
} // namespace

// The tests cover the path of a colour text: INI lines are split and searched, the five colour
// values become a default string, a node's own string is preferred to it if it has a usable count,
// and the result is parsed into 30 bytes. formatColorString turns the bytes back into text, which
// is how most expectations are written.
class TestColorSet : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        // What FormatColorString gives afterwards, starting from all bytes 7.
        QTest::addColumn<QByteArray>("after");
        const QByteArray thirty = numbers(30);
        QTest::addRow("30 numbers") << thirty << true << thirty;
        QTest::addRow("trailing colon") << thirty + ':' << true << thirty;
        // The appended part runs from 4 to 30, so the row has the same 30 numbers with blanks
        // before the first two.
        QTest::addRow("leading blanks") << QByteArray(" 1: 2:3").append(':' + numbers(27, 4)) << true << thirty;
        QByteArray withBig = thirty;
        // "12:" occurs once in 1:2:...:30, so one number changes. 300 does not fit a byte; its
        // place keeps the 7 while 13 to 30 are still read.
        withBig.replace("12:", "300:");
        QTest::addRow("value 300") << withBig << false
                                   << numbers(11) + ":7:" + numbers(18, 13);
        QByteArray withWord = thirty;
        // The colons on both sides pin the number 6; "6:" alone would also hit 16 and 26.
        withWord.replace(":6:", ":x:");
        QTest::addRow("not a number, rest still read") << withWord << false
                                                       << numbers(5) + ":7:" + numbers(24, 7);
        QByteArray withEmpty = thirty;
        // The empty piece still takes up a place. If it were skipped, 7 to 30 would each land one
        // byte too early.
        withEmpty.replace(":6:", "::");
        QTest::addRow("empty piece") << withEmpty << false << numbers(5) + ":7:" + numbers(24, 7);
        QByteArray withSign = thirty;
        withSign.replace(":6:", ":-6:");
        QTest::addRow("sign") << withSign << false << numbers(5) + ":7:" + numbers(24, 7);
        // The first 30 numbers are stored although the result is false, so a caller can't take
        // false to mean that the set is unchanged.
        QTest::addRow("31 numbers") << numbers(31) << false << thirty;
        // Twenty digits are more than 64 bits can hold. The number has to be refused without
        // wrapping round to a value that looks valid.
        QTest::addRow("huge number") << "99999999999999999999:" + numbers(29, 2) << false
                                     << "7:" + numbers(29, 2);
        // The shortest 24-number text is 47 characters; anything shorter is
        // refused before a byte changes.
        const QByteArray ones = QByteArrayList(24, "1").join(':');
        // 24 digits and 23 colons make 47 characters. Reverse is filled from Normal, so all 30
        // bytes end up as 1.
        QTest::addRow("47 characters") << ones << true
                                       << QByteArrayList(30, "1").join(':');
        // Without its last digit the text holds 23 numbers and a trailing colon. The sevens show
        // that nothing was written.
        QTest::addRow("46 characters") << ones.left(46) << false << QByteArrayList(30, "7").join(':');
        QTest::addRow("empty") << QByteArray() << false << QByteArrayList(30, "7").join(':');
        // Too few numbers to fill the set: bytes would keep old values.
        QTest::addRow("20 numbers") << numbers(20, 100) << false
                                    << numbers(18, 100) + ":103:104:105:100:101:102:118:119:7:7:7:7";
        // From 29 numbers on, the text is read in the newer order, without the exchange for
        // Reverse. The last byte gets no number and keeps its 7, hence false.
        QTest::addRow("29 numbers") << numbers(29) << false << numbers(29) + ":7";
        // 25 to 28 numbers read as the older form; the extra ones are lost.
        QTest::addRow("26 numbers") << numbers(26) << true
                                    << numbers(18) + ":4:5:6:1:2:3:" + numbers(6, 19);
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);
        ColorSet set = filled(7);
        QCOMPARE(parseColorString(sb(text), set), ok);
        // The bytes are compared after a failed parse too. For 100 to 119 the first 18 are stored,
        // Reverse gets 103:104:105 and 100:101:102 from Normal, 118 and 119 go to URL, and the
        // last four bytes keep 7.
        QCOMPARE(qb(formatColorString(set)), after);
    }

    void olderFormGetsReverseAndUrl()
    {
        // 0 is not among the numbers 1 to 24, so a byte that the parse leaves out can't pass for a
        // stored one.
        ColorSet set = filled(0);
        QVERIFY(parseColorString(sb(numbers(24)), set));
        // Normal, Bold and Blink have the same places in both forms, so bytes 0 to 17 are simply 1
        // to 18.
        for (int b = 0; b < 18; ++b)
            QCOMPARE(int(set[b]), b + 1);
        // Reverse is Normal with text and background exchanged.
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(set[textColorOffset(ReverseAttribute) + c], set[backgroundColorOffset(NormalAttribute) + c]);
            QCOMPARE(set[backgroundColorOffset(ReverseAttribute) + c], set[textColorOffset(NormalAttribute) + c]);
        }
        // URL is the older form's fourth attribute.
        for (int c = 0; c < 6; ++c)
            QCOMPARE(int(set[textColorOffset(UrlAttribute) + c]), 19 + c);
        // The comparisons above use the offset functions on both sides. The full text also fixes
        // where the bytes lie: Reverse at 18 to 23, URL at 24 to 29.
        QCOMPARE(qb(formatColorString(set)), numbers(18) + ":4:5:6:1:2:3:" + numbers(6, 19));
    }

    void schemesRoundTrip()
    {
        for (const auto &scheme : kColorSchemes) {
            // A fresh set per scheme, so that no byte of the scheme before can hide a missing
            // number.
            ColorSet set = filled(7);
            QVERIFY2(parseColorString(scheme.colors, set), scheme.name);
            // The text has to come back exactly. A scheme with blanks, a trailing colon, leading
            // zeros or the older 24 numbers would parse but fail here.
            QCOMPARE(formatColorString(set), std::string(scheme.colors));
        }
    }

    void defaultColorString_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray shipped = qb(teratermIni());
        // Has the same bytes as the "empty file" row; the present column makes the difference by
        // choosing the overload without a text.
        QTest::addRow("no file") << QByteArray() << false << QByteArray(kFallbackColorString);
        QTest::addRow("shipped teraterm.ini") << shipped << true << kShippedColors;
        QByteArray noUrl = shipped;
        // The line breaks on both sides make sure that a whole line is removed, and the one put
        // back keeps its neighbours apart.
        noUrl.replace("\r\nURLColor=0,255,255,0,0,0\r\n", "\r\n");
        // replace does nothing if the fixture's line reads differently, and the row would then
        // test the complete file.
        QVERIFY(noUrl.size() < shipped.size());
        QTest::addRow("URLColor missing") << noUrl << true << QByteArray(kFallbackColorString);
        QTest::addRow("empty file") << QByteArray() << true << QByteArray(kFallbackColorString);
        // The values hold 5 + 5 + 5 + 2 + 2 = 19 commas, and joining the five adds 4. 23 commas
        // mean 24 numbers, the older form, no matter how they are spread over the keys.
        QTest::addRow("23 commas")
            << QByteArray("[Tera Term]\nVTColor=1,2,3,4,5,6\nVTBoldColor=7,8,9,10,11,12\n"
                          "VTBlinkColor=13,14,15,16,17,18\nVTReverseColor=19,20,21\nURLColor=22,23,24\n")
            << true << numbers(24);
        // 15 commas in the first three values, none in the empty one, 6 in the last and 4 from
        // joining make 25. That is neither 23 nor 29, so the fallback is used.
        QTest::addRow("25 commas")
            << QByteArray("[Tera Term]\nVTColor=1,2,3,4,5,6\nVTBoldColor=7,8,9,10,11,12\n"
                          "VTBlinkColor=13,14,15,16,17,18\nVTReverseColor=\nURLColor=19,20,21,22,23,24,25\n")
            << true << QByteArray(kFallbackColorString);
        // Only the number of commas counts; the callers' parse catches the rest.
        QTest::addRow("words, right count")
            << QByteArray("[tera term]\r\nvtcolor=a,b,c,d,e,f\r\nVTBOLDCOLOR=a,b,c,d,e,f\r\n"
                          "VTBlinkColor=a,b,c,d,e,f\r\nVTReverseColor=a,b,c,d,e,f\r\nURLColor=a,b,c,d,e,f\r\n")
            << true << QByteArray("a:b:c:d:e:f:a:b:c:d:e:f:a:b:c:d:e:f:a:b:c:d:e:f:a:b:c:d:e:f");
        // Found by fuzz_teraterm: the ":" made 25 pieces, which parse as a colour string.
        QTest::addRow("colon in a value")
            << QByteArray("[Tera Term]\nVTColor=1,2,3,4,5,6\nVTBoldColor=7,8,9,10,11,12\n"
                          "VTBlinkColor=13,14,15,16,17,18\nVTReverseColor=19,20,21\nURLColor=22,23,24:25\n")
            << true << QByteArray(kFallbackColorString);
        // The values have the right count, so the fallback can come only from the section name.
        QTest::addRow("keys in another section")
            << QByteArray("[TTSSH]\r\nVTColor=1,2,3,4,5,6\r\nVTBoldColor=1,2,3,4,5,6\r\nVTBlinkColor=1,2,3,4,5,6\r\n"
                          "VTReverseColor=1,2,3,4,5,6\r\nURLColor=1,2,3,4,5,6\r\n")
            << true << QByteArray(kFallbackColorString);
    }
    void defaultColorString()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, present);
        QFETCH(QByteArray, expected);
        const std::string text = sb(ini);
        // The slot of the same name hides the function inside this class, so the call needs the
        // namespace in front.
        const std::string result = present ? vantor::defaultColorString(text) : vantor::defaultColorString();
        QCOMPARE(qb(result), expected);
    }

    void effectiveColorString_data()
    {
        QTest::addColumn<bool>("hasNode");
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray dflt = "default";
        QTest::addRow("no node") << false << QByteArray() << dflt;
        QTest::addRow("30 numbers") << true << numbers(30) << numbers(30);
        QTest::addRow("24 numbers") << true << numbers(24) << numbers(24);
        // The choice goes by the count of numbers and not by their range. The 300 is passed on,
        // and it is resolveColorSet that rejects it later.
        QTest::addRow("bad number, right count") << true << numbers(29) + ":300" << numbers(29) + ":300";
        QTest::addRow("29 numbers") << true << numbers(29) << dflt;
        QTest::addRow("empty") << true << QByteArray() << dflt;
    }
    void effectiveColorString()
    {
        QFETCH(bool, hasNode);
        QFETCH(QByteArray, colors);
        QFETCH(QByteArray, expected);
        NodeRecord node;
        node.colors = sb(colors);
        // A null node stands for "no node" and selects the default string given as the second
        // argument.
        QCOMPARE(qb(vantor::effectiveColorString(hasNode ? &node : nullptr, "default")), expected);
    }

    void resolveFallsBack_data()
    {
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<QByteArray>("defaultColors");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("own colours") << numbers(30) << kShippedColors << numbers(30);
        // A value of 300 makes the node fall back to the default colours.
        QByteArray bad = numbers(30);
        bad.replace("12:", "300:");
        // The node's string is dropped as a whole. The 29 good numbers are not mixed with the
        // default, although a failed parse has already stored them in its set.
        QTest::addRow("300 in own colours") << bad << kShippedColors << kShippedColors;
        QTest::addRow("both unusable") << bad << QByteArray("a:b:c:d:e:f:a:b:c:d:e:f:a:b:c:d:e:f:a:b:c:d:e:f")
                                       << QByteArray(kFallbackColorString);
    }
    void resolveFallsBack()
    {
        QFETCH(QByteArray, colors);
        QFETCH(QByteArray, defaultColors);
        QFETCH(QByteArray, expected);
        // The order is the node's colours, then the default colours, then kFallbackColorString. As
        // the last step needs no input, a usable set comes back even if both strings fail to
        // parse.
        QCOMPARE(qb(formatColorString(resolveColorSet(sb(colors), sb(defaultColors)))), expected);
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addRow("empty") << QByteArray() << QByteArrayList{};
        QTest::addRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
        QTest::addRow("lf, no final break") << QByteArray("a\nb") << QByteArrayList{"a", "b"};
        QTest::addRow("lone cr") << QByteArray("a\rb\r") << QByteArrayList{"a", "b"};
        // The breaks are \r\n, \n, \r and \r. Four breaks followed by "b" make five lines, three
        // of them empty.
        QTest::addRow("mixed with blank lines") << QByteArray("a\r\n\n\r\rb") << QByteArrayList{"a", "", "", "", "b"};
        QTest::addRow("lf cr is two breaks") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
        // A break ends a line, so a lone break gives one empty line while an empty text gives
        // none.
        QTest::addRow("only a break") << QByteArray("\r\n") << QByteArrayList{""};
    }
    void splitLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, lines);
        QByteArrayList got;
        for (const auto &l : splitIniLines(sb(text)))
            got << qb(l);
        QCOMPARE(got, lines);
        std::vector<std::string> expected;
        for (const auto &l : lines)
            expected.push_back(sb(l));
        // Joining writes \r\n after each line, the last one included, whatever breaks the text
        // had. An empty list needs its own case here, because the expression would otherwise
        // expect a single break.
        QCOMPARE(qb(joinIniLines(expected)), lines.isEmpty() ? QByteArray() : lines.join("\r\n") + "\r\n");
    }

    void iniValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("value");
        // Built to mislead a simple search: a key before the first header, k twice in [A], a
        // commented key, a header with blanks inside and a second [a] in other letter case.
        const QByteArray ini = "Top=0\r\n[A]\r\nk=1\r\n  Spaced Key  =  two words  \r\n;c=commented\r\n"
                               "quoted=\"q v\"\r\nhalf='q\r\nbare\r\nempty=\r\nk=second\r\n"
                               "[ B ]\r\nx=3\r\n[a]\r\nlater=4\r\n";
        // The first k wins; "second" further down is not reached.
        QTest::addRow("plain") << ini << QByteArray("A") << QByteArray("k") << true << QByteArray("1");
        QTest::addRow("letter case ignored") << ini << QByteArray("a") << QByteArray("K") << true << QByteArray("1");
        QTest::addRow("blanks trimmed") << ini << QByteArray("A") << QByteArray("spaced key") << true
                                        << QByteArray("two words");
        QTest::addRow("comment is no key") << ini << QByteArray("A") << QByteArray("c") << false << QByteArray();
        QTest::addRow("quotes removed") << ini << QByteArray("A") << QByteArray("quoted") << true << QByteArray("q v");
        QTest::addRow("lone quote kept") << ini << QByteArray("A") << QByteArray("half") << true << QByteArray("'q");
        // A line without "=" counts as a key with an empty value, so it is found, unlike a missing
        // key.
        QTest::addRow("key without =") << ini << QByteArray("A") << QByteArray("bare") << true << QByteArray();
        QTest::addRow("empty value") << ini << QByteArray("A") << QByteArray("empty") << true << QByteArray();
        // x exists in the next section, so the search has to end at the next header.
        QTest::addRow("missing key") << ini << QByteArray("A") << QByteArray("x") << false << QByteArray();
        QTest::addRow("only the first section counts") << ini << QByteArray("A") << QByteArray("later") << false
                                                       << QByteArray();
        QTest::addRow("missing section") << ini << QByteArray("C") << QByteArray("k") << false << QByteArray();
        // The three bytes EF BB BF stand before the "[" and have to be skipped, or the first line
        // would not be seen as a header.
        QTest::addRow("byte order mark") << QByteArray("\xEF\xBB\xBF[A]\nk=v\n") << QByteArray("A") << QByteArray("k")
                                         << true << QByteArray("v");
    }
    void iniValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(bool, found);
        QFETCH(QByteArray, value);
        const auto got = findIniValue(sb(text), sb(section), sb(key));
        QCOMPARE(got.has_value(), found);
        // getIniValue gives an empty text both for a missing key and for an empty value. Callers
        // who need to tell them apart have to use findIniValue.
        QCOMPARE(qb(getIniValue(sb(text), sb(section), sb(key))), value);
    }
};

QTEST_APPLESS_MAIN(TestColorSet)
#include "tst_colorset.moc"
