// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"

#include <QtTest>

using namespace vantor;

namespace {
// Checks the conversion between Windows-1252 bytes and QString in both directions, and the
// decoding of messages that mix Windows-1252 with UTF-8. qb and sb carry bytes between std::string
// and QByteArray with an explicit length, so NUL bytes survive. The message test also sets the
// translate function, state outside the test object that it has to clear again.
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string sb(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
} // namespace

class TestWindows1252 : public QObject
{
    Q_OBJECT
private slots:
    // Text typed by the user as bytes; characters the code page lacks become "?".
    void toBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("ASCII") << QStringLiteral("host 22") << QByteArray("host 22");
        QTest::addRow("Latin-1 and 0x80..0x9F")
            << QStringLiteral("caf\u00E9 \u20AC \u0178") << QByteArray("caf\xE9 \x80 \x9F");
        QTest::addRow("outside the code page") << QStringLiteral("\u65E5\u672C") << QByteArray("??");
        // U+1F600 takes two UTF-16 units (D83D DE00) but must give a single "?".
        QTest::addRow("outside the basic plane is one character")
            << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        // The text ends where the second half of the pair would be; the half alone still gives one
        // "?".
        QTest::addRow("lone high surrogate") << QString(QChar(0xD83D)) << QByteArray("?");
    }
    void toBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(qb(toWindows1252(text)), bytes);
    }

    void fromBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("euro and quotes") << QByteArray("\x80\x93x\x94") << QStringLiteral("\u20AC\u201Cx\u201D");
        // Windows-1252 has no character for 0x81; it becomes U+0081, so it can be turned back.
        QTest::addRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));
        QTest::addRow("Latin-1 range") << QByteArray("\xE9\xFF") << QStringLiteral("\u00E9\u00FF");
        // The length 3 is needed, as the array would otherwise end at the NUL.
        QTest::addRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    }
    void fromBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromWindows1252(sb(bytes)), text);
    }

    // Every byte comes back as it went in, the five undefined ones included.
    // A core message: Windows-1252 names around sentences a translate
    // function gave back as UTF-8.
    void messageBytes_data()
    {
        QTest::addColumn<bool>("translating");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QByteArray mixed("Caf\xE9 \xE3\x83\x8E\xE3\x83\xBC\xE3\x83\x89 \x80 \xC3\xBC\xF0\x9F\x98\x80");
        QTest::addRow("English: Windows-1252 only") << false << mixed << fromWindows1252(sb(mixed));
        // E9 before a space starts no valid sequence and becomes é, E3 83 8E is read as U+30CE,
        // and the lone 80 becomes the euro sign.
        QTest::addRow("translated: both") << true << mixed
                                          << QStringLiteral("Caf\u00E9 \u30CE\u30FC\u30C9 \u20AC \u00FC\U0001F600");
        // Not UTF-8: overlong, a surrogate, cut short, a lone continuation byte.
        const QByteArray bad("\xC0\xAF \xED\xA0\x80 \xE3\x83 \x83");
        QTest::addRow("translated: no UTF-8 in it") << true << bad << fromWindows1252(sb(bad));
    }
    void messageBytes()
    {
        QFETCH(bool, translating);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The function returns its text unchanged; only its being set matters. The plus turns the
        // lambda into a function pointer, which the conditional needs beside nullptr.
        setTranslateFunction(translating ? +[](const char *, const char *s) { return std::string(s); } : nullptr);
        const QString shown = fromMessageBytes(sb(bytes));
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the function set for later tests.
        setTranslateFunction(nullptr);
        QCOMPARE(shown, text);
    }

    void everyByteRoundTrips()
    {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        const QString text = fromWindows1252(all);
        // One UTF-16 unit per byte: none is dropped, merged or split.
        QCOMPARE(text.size(), qsizetype(256));
        // Two bytes sharing one character would show here, as only one of them could come back.
        QCOMPARE(qb(toWindows1252(text)), qb(all));
    }
};

QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
