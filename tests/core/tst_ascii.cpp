// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ascii.h"

#include <QtTest>

using namespace vantor;

namespace {
// Takes the length from the array instead of looking for a terminator, so zero bytes and bytes
// above 0x7F reach the functions under test as they were written.
std::string sb(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
} // namespace

// QtTest calls each _data slot before the slot of the same name and then runs that slot once per
// row. The names and types in addColumn therefore have to match the QFETCH lines, and the values
// of a row have to follow the column order.
class TestAscii : public QObject
{
    Q_OBJECT
private slots:
    // Only A-Z and a-z change; Windows-1252 letters above 0x7F stay as they are.
    void letterCase_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("lower");
        QTest::addColumn<QByteArray>("upper");
        QTest::addRow("letters") << QByteArray("TTermPro.EXE") << QByteArray("ttermpro.exe") << QByteArray("TTERMPRO.EXE");
        QTest::addRow("digits and signs") << QByteArray("$Var_1@") << QByteArray("$var_1@") << QByteArray("$VAR_1@");
        // 0xC4 and 0xE4 are a capital and a small letter in Windows-1252 and differ by 0x20, just
        // as A and a do. Folding by that bit without a range check would change them.
        QTest::addRow("high bytes unchanged") << QByteArray("\xC4\xE4z") << QByteArray("\xC4\xE4z") << QByteArray("\xC4\xE4Z");
        // These are the direct neighbours of the ranges: 0x40 and 0x5B around A-Z, 0x60 and 0x7B
        // around a-z. A bound that is off by one would turn "@" into "`" or "[" into "{", or the
        // other way round.
        QTest::addRow("around the letters") << QByteArray("@[`{") << QByteArray("@[`{") << QByteArray("@[`{");
        QTest::addRow("empty") << QByteArray() << QByteArray() << QByteArray();
    }
    void letterCase()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, lower);
        QFETCH(QByteArray, upper);
        QCOMPARE(QByteArray::fromStdString(asciiLower(sb(text))), lower);
        QCOMPARE(QByteArray::fromStdString(asciiUpper(sb(text))), upper);
    }

    void compareNoCase_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("ends");
        // Byte offset of the first match, or -1 for none. The expected result of containsNoCase is
        // derived from it.
        QTest::addColumn<int>("found");
        QTest::addRow("same in other case") << QByteArray("LastVXFFile") << QByteArray("lastvxffile") << true << true << true << 0;
        QTest::addRow("prefix") << QByteArray("ttermpro.exe.old") << QByteArray("TTERMPRO.EXE") << false << true << false << 0;
        // "/data/" takes up bytes 0 to 5, so the match starts at 6.
        QTest::addRow("suffix") << QByteArray("/data/TTERMPRO.EXE") << QByteArray("ttermpro.exe") << false << false << true << 6;
        QTest::addRow("inside") << QByteArray("a $snippet$ b") << QByteArray("$SNIPPET$") << false << false << false << 2;
        // Sizes are unsigned: 2 - 3 wraps to a huge number, so a suffix test has to compare the
        // lengths before it subtracts.
        QTest::addRow("longer part") << QByteArray("ab") << QByteArray("abc") << false << false << false << -1;
        QTest::addRow("high bytes compared exactly") << QByteArray("\xC4") << QByteArray("\xE4") << false << false << false << -1;
        // An empty part begins and ends any text and is found at 0, but it equals nothing except
        // an empty text.
        QTest::addRow("empty part") << QByteArray("x") << QByteArray() << false << true << true << 0;
    }
    void compareNoCase()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, part);
        QFETCH(bool, equal);
        QFETCH(bool, starts);
        QFETCH(bool, ends);
        QFETCH(int, found);
        const std::string t = sb(text), p = sb(part);
        QCOMPARE(equalsNoCase(t, p), equal);
        QCOMPARE(startsWithNoCase(t, p), starts);
        QCOMPARE(endsWithNoCase(t, p), ends);
        const std::size_t at = findNoCase(t, p);
        // npos is the largest size_t and has no place in the int column, so it is mapped to -1
        // first.
        QCOMPARE(at == std::string_view::npos ? -1 : int(at), found);
        QCOMPARE(containsNoCase(t, p), found >= 0);
    }

    void trimming_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("blanksTrimmed");
        QTest::addColumn<QByteArray>("spacesAndTabsTrimmed");
        QTest::addColumn<bool>("blank");
        QTest::addRow("spaces and tabs") << QByteArray(" \tx y\t ") << QByteArray("x y") << QByteArray("x y") << false;
        // trimBlanks also removes control characters such as 0x01 and 0x1F. trimSpacesAndTabs
        // stops at the first byte that is neither space nor tab, here the \r and the \n at the
        // ends.
        QTest::addRow("control characters") << QByteArray("\r\x01path\x1F\n") << QByteArray("path") << QByteArray("\r\x01path\x1F\n") << false;
        // The outer space and tab go in both cases; the line break between them stops
        // trimSpacesAndTabs.
        QTest::addRow("only blanks") << QByteArray(" \r\n\t") << QByteArray() << QByteArray("\r\n") << true;
        // Where char is signed, 0xA0 is negative, and a plain comparison with ' ' would take it
        // for a blank.
        QTest::addRow("no-break space is no blank") << QByteArray("\xA0x") << QByteArray("\xA0x") << QByteArray("\xA0x") << false;
        QTest::addRow("empty") << QByteArray() << QByteArray() << QByteArray() << true;
    }
    void trimming()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, blanksTrimmed);
        QFETCH(QByteArray, spacesAndTabsTrimmed);
        QFETCH(bool, blank);
        const std::string t = sb(text);
        QCOMPARE(QByteArray::fromStdString(std::string(trimBlanks(t))), blanksTrimmed);
        QCOMPARE(QByteArray::fromStdString(std::string(trimSpacesAndTabs(t))), spacesAndTabsTrimmed);
        QCOMPARE(isBlankText(t), blank);
    }
};

// No application object is created, so the tests here must not need an event loop or a GUI. The
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestAscii)
#include "tst_ascii.moc"
