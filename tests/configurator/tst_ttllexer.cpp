// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ColorValue.h"
#include "configurator/TtlLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QtTest>

using namespace vantor;

namespace {

// Checks how the TTL macro lexer colours text in a real QsciScintilla editor, and how its colour
// and font attributes are held, changed, copied and turned into QColor. The colouring tests load
// the key word table into a lexer, attach it to an editor, set a text and compare one style digit
// per byte of the UTF-8 document, so the expected strings count bytes and not characters. The
// attribute tests compare the lexer's answers with raw colour numbers and with what Scintilla
// holds for a style. Qt Test runs a _data slot first, then its partner once per row.
std::string shippedKeywords()
{
    QFile file(QStringLiteral(VANTOR_SHIPPED_DATA "/KeyFile.ini"));
    // A missing table ends the whole program: this runs while the test object is being built, when
    // there is no test function yet that QVERIFY could fail.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read KeyFile.ini");
    return file.readAll().toStdString();
}

// One digit per byte of the document: the style Scintilla holds for it.
QByteArray stylesOf(QsciScintilla &editor)
{
    // Scintilla styles text only as it is needed, so the whole document, from 0 to its end (-1),
    // is styled before a style is read. The UL and L suffixes pick the matching SendScintilla
    // overload.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray styles;
    // Positions are bytes, so a two-byte character adds two digits. One character per style works
    // for styles 0 to 9 only.
    for (long i = 0; i < length; ++i)
        styles += char('0' + editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(i)));
    return styles;
}

QByteArray rep(char c, int n) { return QByteArray(n, c); }

// Style digits: 1 comment, 2 other word, 3 command, 4 label, 5 Vantor key
// word, 6 white space, 7 string, 8 operator, 9 system variable.
} // namespace

// The key word text is read once, when the object is built. Each test that needs a lexer makes its
// own, so a changed table or attribute does not reach the next test.
class TestTtlLexer : public QObject
{
    Q_OBJECT
    std::string m_keywords = shippedKeywords();

private slots:
    void styles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("command and string") << QStringLiteral("wait 'ogin:'") << QByteArray("3333") + rep('6', 1) + rep('7', 7);
        QTest::addRow("label") << QStringLiteral(":pswd") << rep('4', 5);
        // The code #13 ends a line comment: the 10 bytes up to and including it are comment, then
        // the blank and "now" are styled as code again.
        QTest::addRow("comment up to #13") << QStringLiteral("; send #13 now") << rep('1', 10) + "6" + "222";
        QTest::addRow("block comment over three lines")
            << QStringLiteral("x /* a\r\n\r\n b */ y") << QByteArray("26") + rep('1', 6) + "11" + rep('1', 5) + "62";
        QTest::addRow("block comment left open") << QStringLiteral("/*\r\nwait\r\n\r\nwait") << rep('1', 16);
        QTest::addRow("Vantor key word") << QStringLiteral("$pager$ $CONNECTION$") << rep('5', 7) + "6" + rep('5', 12);
        // Numbers have no style of their own: the "2" after the operator counts as another word.
        QTest::addRow("system variable") << QStringLiteral("result=2") << rep('9', 6) + "82";
        QTest::addRow("operators") << QStringLiteral(">>> <> and") << QByteArray("888" "6" "88" "6" "888");
        QTest::addRow("line breaks") << QStringLiteral("wait\r\n\r\nsendln") << QByteArray("3333" "66" "66" "333333");
        QTest::addRow("UTF-8 before a command") << QStringLiteral("\u00e9 wait") << QByteArray("22" "6" "3333");
        // The 6 comment bytes are the semicolon, the blank, two for the accented letter and the CR
        // LF, so the line break after a line comment belongs to the comment.
        QTest::addRow("UTF-8 in a comment") << QStringLiteral("; \u00e9\r\nwait") << rep('1', 6) + "3333";
        QTest::addRow("three-byte characters") << QStringLiteral("\u65e5\u672c wait 'x'") << rep('2', 6) + "6" "3333" "6" "777";
        // The quotes keep the string style while the 12 bytes of the marker between them, its
        // blank included, take the key word style.
        QTest::addRow("login markers in a string") << QStringLiteral("sendln '$user:lab 1$'")
                                                   << rep('3', 6) + "6" "7" + rep('5', 12) + "7";
        QTest::addRow("login marker in code, any case") << QStringLiteral("x = $PASSWORD:x$") << QByteArray("2686") + rep('5', 12);
        QTest::addRow("no login name, no marker") << QStringLiteral("'$user:$'") << rep('7', 9);
        QTest::addRow("login marker in a comment") << QStringLiteral("; '$user:lab$'") << rep('1', 14);
        QTest::addRow("four-byte character in a string") << QStringLiteral("'\U0001F600' result")
                                                         << rep('7', 6) + "6" + rep('9', 6);
    }

    void styles()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QsciScintilla editor;
        // UTF-8 has to be on before the text is set. In the editor's default single-byte mode the
        // accented letter would be one byte and the expected digits would no longer fit.
        editor.setUtf8(true);
        TtlLexer lexer;
        QVERIFY(lexer.loadKeywordText(m_keywords));
        editor.setLexer(&lexer);
        editor.setText(text);
        QCOMPARE(stylesOf(editor), expected);
    }

    // Opening a block comment restyles the lines below; closing it again
    // gives them back their colours.
    void editing()
    {
        QsciScintilla editor;
        editor.setUtf8(true);
        TtlLexer lexer;
        QVERIFY(lexer.loadKeywordText(m_keywords));
        editor.setLexer(&lexer);
        editor.setText(QStringLiteral("wait\r\nwait\r\nwait"));
        QCOMPARE(stylesOf(editor), QByteArray("333366333366" "3333"));
        editor.insertAt(QStringLiteral("/*"), 1, 0);
        QCOMPARE(stylesOf(editor), QByteArray("333366") + rep('1', 12));
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, 1UL), long(TtlRange::BlockComment));
        editor.insertAt(QStringLiteral("*/"), 2, 0);
        QCOMPARE(stylesOf(editor), QByteArray("333366") + rep('1', 10) + "3333");
        editor.setSelection(1, 0, 1, 2);
        editor.removeSelectedText();
        QCOMPARE(stylesOf(editor), QByteArray("333366333366" "88" "3333"));
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, 1UL), long(TtlRange::None));
    }

    void disabledAndEmptyTable()
    {
        QsciScintilla editor;
        editor.setUtf8(true);
        TtlLexer lexer;
        QVERIFY(lexer.loadKeywordText(m_keywords));
        editor.setLexer(&lexer);
        editor.setText(QStringLiteral("wait 'x'"));
        QCOMPARE(stylesOf(editor), QByteArray("33336777"));
        // Switching off gives each byte style 0, and switching on again brings the old styles back
        // without setting the text or loading the table anew.
        lexer.setHighlightingEnabled(false);
        QCOMPARE(stylesOf(editor), QByteArray("00000000"));
        lexer.setHighlightingEnabled(true);
        QCOMPARE(stylesOf(editor), QByteArray("33336777"));
        // A keyword file of four lines: refused, no word is known any more.
        QVERIFY(!lexer.loadKeywordText("[COMMANDS]\r\nwait = 1\r\n[SYSVARS]\r\nresult = 2\r\n"));
        QVERIFY(lexer.keywords().isEmpty());
        // A refused load empties the table instead of keeping the old one: "wait" drops from 3 to
        // 2, while white space and strings need no table and stay.
        QCOMPARE(stylesOf(editor), QByteArray("22226777"));
    }

    // Colour numbers hold red in the lowest byte, then green, then blue: 16711680 is 0xFF0000 and
    // means QColor(0, 0, 255). In the style column 1 is bold and 2 is italic.
    void attributes_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("foreground");
        QTest::addColumn<uint>("background");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("color");
        QTest::addRow("comment") << 0 << QStringLiteral("Comment") << QStringLiteral("Comment") << 32768u << kNoColorValue << 2 << QColor(0, 128, 0);
        QTest::addRow("identifier") << 1 << QStringLiteral("Macro") << QStringLiteral("Identifier") << 8421376u << kNoColorValue << 0 << QColor(0, 128, 128);
        QTest::addRow("keyword") << 2 << QStringLiteral("Text") << QStringLiteral("Reserved word") << 8388608u << kNoColorValue << 1 << QColor(0, 0, 128);
        QTest::addRow("label") << 3 << QStringLiteral("Labels") << QStringLiteral("Label") << 16711680u << kNoColorValue << 0 << QColor(0, 0, 255);
        QTest::addRow("Vantor") << 4 << QStringLiteral("VantorVars") << QStringLiteral("Vantor key word") << 255u << kNoColorValue << 0 << QColor(255, 0, 0);
        // White space has no foreground, hence the invalid QColor, and its background is a system
        // colour that follows the palette.
        QTest::addRow("space") << 5 << QStringLiteral("Space") << QStringLiteral("WhiteSpace") << 536870911u << 0xFF000005u << 0 << QColor();
        QTest::addRow("string") << 6 << QStringLiteral("String") << QStringLiteral("String") << 8388736u << kNoColorValue << 0 << QColor(128, 0, 128);
        QTest::addRow("symbol") << 7 << QStringLiteral("Symbol") << QStringLiteral("Operation") << 16711935u << kNoColorValue << 1 << QColor(255, 0, 255);
        QTest::addRow("sysvars") << 8 << QStringLiteral("SysVars") << QStringLiteral("System variable") << 32896u << kNoColorValue << 0 << QColor(128, 128, 0);
    }

    void attributes()
    {
        QFETCH(int, attribute);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(uint, foreground);
        QFETCH(uint, background);
        QFETCH(int, style);
        QFETCH(QColor, color);
        TtlLexer lexer;
        // Style and attribute numbers are different series: style 0 is "Default" and belongs to no
        // attribute, while attribute 0 is the comment. The conversion must come before a call that
        // takes a style.
        const int s = TtlLexer::styleOfAttribute(attribute);
        QCOMPARE(TtlLexer::attributeName(attribute), name);
        QCOMPARE(TtlLexer::attributeLabel(attribute), label);
        QCOMPARE(lexer.description(s), label);
        QCOMPARE(lexer.foregroundValue(attribute), foreground);
        QCOMPARE(lexer.backgroundValue(attribute), background);
        QCOMPARE(lexer.styleBits(attribute), style);
        // No colour means the lexer's own default.
        QCOMPARE(lexer.color(s), color.isValid() ? color : lexer.QsciLexer::defaultColor());
        // Only white space has a paper of its own. The other attributes hold kNoColorValue as
        // background and get the base class's default.
        QCOMPARE(lexer.paper(s), attribute == TtlLexer::SpaceAttribute ? QGuiApplication::palette().color(QPalette::Base)
                                                                       : lexer.QsciLexer::defaultPaper());
        QCOMPARE(lexer.font(s).bold(), bool(style & TtlLexer::Bold));
        QCOMPARE(lexer.font(s).italic(), bool(style & TtlLexer::Italic));
        QCOMPARE(lexer.defaultColor(s), lexer.color(s));
    }

    // Changes reach the editor's styles at once.
    void settersReachTheEditor()
    {
        QsciScintilla editor;
        TtlLexer lexer;
        editor.setLexer(&lexer);
        const unsigned long comment = TtlLexer::styleOfAttribute(TtlLexer::CommentAttribute);
        // Scintilla also keeps red in the lowest byte, so its answer can be compared with the
        // lexer's number as it is.
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, comment), 32768L);
        lexer.setForegroundValue(TtlLexer::CommentAttribute, 255);
        QCOMPARE(lexer.color(int(comment)), QColor(255, 0, 0));
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, comment), 255L);
        lexer.setBackgroundValue(TtlLexer::CommentAttribute, 0x00FFFF);
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, comment), 0xFFFFL);

        // Settings row 0 is the reserved word: add italic, then drop bold.
        const unsigned long keyword = TtlLexer::styleOfAttribute(TtlLexer::KeywordAttribute);
        // The arguments are the settings row, the bit number (0 bold, 1 italic) and on or off. One
        // bit changes and the others stay, so bold survives until the next call drops it.
        lexer.setStyleBitOfSettingsRow(0, 1, true);
        QCOMPARE(lexer.styleBits(TtlLexer::KeywordAttribute), TtlLexer::Bold | TtlLexer::Italic);
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, keyword), 1L);
        lexer.setStyleBitOfSettingsRow(0, 0, false);
        QCOMPARE(lexer.styleBits(TtlLexer::KeywordAttribute), int(TtlLexer::Italic));
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, keyword), 0L);
        // Rows out of the list and bits other than 0-2 change nothing.
        lexer.setStyleBitOfSettingsRow(9, 0, true);
        lexer.setStyleBitOfSettingsRow(-1, 0, true);
        lexer.setStyleBitOfSettingsRow(0, 3, true);
        QCOMPARE(lexer.styleBits(TtlLexer::KeywordAttribute), int(TtlLexer::Italic));

        lexer.resetAttributes();
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, comment), 32768L);
        QCOMPARE(lexer.styleBits(TtlLexer::KeywordAttribute), int(TtlLexer::Bold));
    }

    void settingsRows()
    {
        const QStringList labels = {"Reserved word", "Identifier", "String", "WhiteSpace", "Label",
                                    "System variable", "Comment", "Operation", "Vantor key word"};
        // Comparing labels checks the whole mapping: row 3 must lead to attribute 5, whose label
        // is "WhiteSpace".
        for (int row = 0; row < labels.size(); ++row)
            QCOMPARE(TtlLexer::attributeLabel(TtlLexer::attributeOfSettingsRow(row)), labels[row]);
        QCOMPARE(TtlLexer::attributeOfSettingsRow(9), -1);
    }

    void copyAttributes()
    {
        TtlLexer from, to;
        // Adding i makes the values of each attribute differ, so a copy that mixed up two of them
        // would fail: attribute 5 must arrive with foreground 0x010208.
        for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
            from.setForegroundValue(i, 0x010203u + std::uint32_t(i));
            from.setBackgroundValue(i, 0x0A0B0Cu + std::uint32_t(i));
            from.setStyleBits(i, TtlLexer::Underline);
        }
        to.copyAttributesFrom(from);
        for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
            QCOMPARE(to.foregroundValue(i), 0x010203u + std::uint32_t(i));
            QCOMPARE(to.styleBits(i), int(TtlLexer::Underline));
            // Only the white-space background travels.
            QCOMPARE(to.backgroundValue(i), i == TtlLexer::SpaceAttribute ? 0x0A0B0Cu + std::uint32_t(i) : kNoColorValue);
        }
    }

    void colorValues_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("color");
        const QPalette p = QGuiApplication::palette();
        QTest::addRow("red") << 255u << QColor(255, 0, 0);
        QTest::addRow("blue") << 16711680u << QColor(0, 0, 255);
        QTest::addRow("mixed") << 0x00336699u << QColor(0x99, 0x66, 0x33);
        QTest::addRow("no colour") << 536870911u << QColor();
        // A top byte of 0xFF marks a system colour, whose number is in the low byte and is looked
        // up in the palette: 5 gives Base. An unknown number gives an invalid colour.
        QTest::addRow("window") << 0xFF000005u << p.color(QPalette::Base);
        QTest::addRow("highlight") << 0xFF00000Du << p.color(QPalette::Highlight);
        QTest::addRow("highlight text") << 0xFF00000Eu << p.color(QPalette::HighlightedText);
        QTest::addRow("unknown system colour") << 0xFF0000FFu << QColor();
    }

    void colorValues()
    {
        QFETCH(uint, value);
        QFETCH(QColor, color);
        QCOMPARE(colorFromValue(value, QGuiApplication::palette()), color);
        // Only plain colours convert both ways. A system colour comes out as an ordinary QColor,
        // from which its number cannot be told.
        if (value < 0x01000000u)
            QCOMPARE(valueFromColor(color), value);
    }

    void names()
    {
        TtlLexer lexer;
        QCOMPARE(QByteArray(lexer.language()), QByteArray("TeraTerm Macro "));
        QCOMPARE(lexer.description(0), QStringLiteral("Default"));
        // QScintilla takes an empty description as the sign that a style number is not in use, so
        // 10 must have none.
        QVERIFY(lexer.description(10).isEmpty());
        QCOMPARE(TtlLexer::fileFilter(), QStringLiteral("TeraTerm Macro files (*.ttl)"));
        QCOMPARE(valueFromColor(QColor()), kNoColorValue);
    }
};

// This main creates the QApplication, without which no editor widget can be made.
QTEST_MAIN(TestTtlLexer)
#include "tst_ttllexer.moc"
