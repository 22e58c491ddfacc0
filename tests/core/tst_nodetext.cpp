// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ascii.h"
#include "core/NodeText.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {
} // namespace

class TestNodeText : public QObject
{
    Q_OBJECT
private slots:
    void escapeName_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("escaped");
        QTest::addRow("plain") << QByteArray("Web 1") << QByteArray("Web 1");
        QTest::addRow("backslash") << QByteArray("a\\b") << QByteArray("a%5Cb");
        QTest::addRow("all three") << QByteArray("a\\'\"z") << QByteArray("a%5C%27%22z");
        // Only the backslash and the two quotes are escaped. A percent sign stays, and reads back
        // unchanged as long as the characters after it do not form one of the three codes.
        QTest::addRow("percent kept") << QByteArray("50% off") << QByteArray("50% off");
        QTest::addRow("empty") << QByteArray() << QByteArray();
    }
    void escapeName()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, escaped);
        // The vantor:: prefix is needed: inside this class the plain name would find the test
        // slot.
        QCOMPARE(qb(vantor::escapeName(sb(plain))), escaped);
        QCOMPARE(qb(vantor::unescapeName(sb(escaped))), plain);
    }

    void unescapeName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("plain");
        QTest::addRow("lower-case 5c") << QByteArray("a%5cb") << QByteArray("a\\b");
        // %41 would be 'A', but names know only their own three codes.
        QTest::addRow("other code stays") << QByteArray("a%41b") << QByteArray("a%41b");
        QTest::addRow("percent at end") << QByteArray("a%5") << QByteArray("a%5");
        // The first percent sign is followed by "%5" and is copied. The second one starts a real
        // code and gives the backslash.
        QTest::addRow("double percent") << QByteArray("%%5C") << QByteArray("%\\");
    }
    void unescapeName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, plain);
        QCOMPARE(qb(vantor::unescapeName(sb(stored))), plain);
    }

    void encodeField_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::addRow("alnum") << QByteArray("abcXYZ019") << QByteArray("abcXYZ019");
        QTest::addRow("space") << QByteArray("a b") << QByteArray("a+b");
        QTest::addRow("crlf") << QByteArray("x\r\ny") << QByteArray("x%0D%0Ay");
        // A space is stored as '+', so a real plus must become %2B or it would read back as a
        // space.
        QTest::addRow("dollar and plus") << QByteArray("$LOGIT$+") << QByteArray("%24LOGIT%24%2B");
        QTest::addRow("high byte") << QByteArray("\xE9\xFF") << QByteArray("%E9%FF");
        // The length is given because the constructor would otherwise stop at the zero byte.
        QTest::addRow("nul") << QByteArray("a\0b", 3) << QByteArray("a%00b");
        QTest::addRow("empty") << QByteArray() << QByteArray();
    }
    void encodeField()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        QCOMPARE(qb(vantor::encodeField(sb(plain))), encoded);
        QCOMPARE(qb(decodeField(sb(encoded))), plain);
    }

    void decodeTolerant_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("decoded");
        QTest::addRow("lower-case hex") << QByteArray("%0d%0a") << QByteArray("\r\n");
        QTest::addRow("percent at end") << QByteArray("abc%") << QByteArray("abc%");
        QTest::addRow("one digit left") << QByteArray("abc%4") << QByteArray("abc%4");
        QTest::addRow("not hex") << QByteArray("%zz1") << QByteArray("%zz1");
        // A code needs two hex digits; with only one, all three characters are copied as they are.
        QTest::addRow("half hex") << QByteArray("%4z") << QByteArray("%4z");
        QTest::addRow("unencoded chars copied") << QByteArray("a.b;c") << QByteArray("a.b;c");
    }
    void decodeTolerant()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, decoded);
        QCOMPARE(qb(decodeField(sb(stored))), decoded);
    }

    // The blank check stops early but agrees with decoding the whole field,
    // escapes across its pieces included.
    void blankField_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("encoded blanks") << QByteArray("+%20%09%0D%0A%00%1F");
        QTest::addRow("a letter at the end") << QByteArray(QByteArray(300, '+') + "%0Ax");
        QTest::addRow("an escaped letter at the end") << QByteArray(QByteArray(300, '+') + "%41");
        QTest::addRow("long blank") << QByteArray("%0D%0A").repeated(500);
        QTest::addRow("escape on a piece border") << QByteArray(QByteArray(61, '+') + "%20%20%41");
        QTest::addRow("percent at the end") << QByteArray("++%");
        QTest::addRow("one digit left") << QByteArray("++%2");
        QTest::addRow("percent before an escape") << QByteArray(QByteArray(61, '+') + "%%20");
        QTest::addRow("high byte") << QByteArray("+%A0");
    }
    void blankField()
    {
        QFETCH(QByteArray, stored);
        QCOMPARE(isBlankField(sb(stored)), isBlankText(decodeField(sb(stored))));
    }

    void everyByteRoundTrips()
    {
        std::string all;
        // Builds a string of all 256 byte values, including zero and those above 127.
        for (int i = 0; i < 256; ++i)
            all += static_cast<char>(i);
        QCOMPARE(decodeField(vantor::encodeField(all)), all);
    }
};

QTEST_APPLESS_MAIN(TestNodeText)
#include "tst_nodetext.moc"
