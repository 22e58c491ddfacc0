// SPDX-License-Identifier: GPL-3.0-or-later
// The macro template file: section lines in any letter case, names, bodies,
// separators, and where an inserted template goes in the macro text.
#include "core/MacroTemplateFile.h"

#include <QFile>
#include <QtTest>

using namespace vantor;

namespace {

// The items as one line each: "T0 name" for template 0, "S3" for a separator
// at file line 3.
QStringList describe(const MacroTemplateList &list)
{
    QStringList out;
    for (const MacroTemplateItem &item : list.items)
        out << (item.separator ? QStringLiteral("S%1").arg(item.index)
                               : QStringLiteral("T%1 %2").arg(item.index).arg(QString::fromStdString(item.name)));
    return out;
}

// Bodies are stored apart from the items and reached by template number. A separator has no entry
// here, so this list can be shorter than the item list.
QStringList bodies(const MacroTemplateList &list)
{
    QStringList out;
    for (const std::string &b : list.bodies)
        out << QString::fromStdString(b);
    return out;
}

} // namespace

// Each x_data slot fills a table, and Qt Test then runs slot x once per row, with QFETCH reading
// the columns by name and type. shippedFile has no table and applies the same parser to a real
// file.
class TestMacroTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("bodies");
        QTest::addRow("lower-case section line")
            << QByteArray("[macro_template Greeting]\r\nsendln 'hello'\r\nsendln 'bye'\r\n")
            << QStringList{"T0 Greeting"} << QStringList{"sendln 'hello'\r\nsendln 'bye'\r\n"};
        // Lines count from 0, so the separator after "[MACRO_TEMPLATE A]" and "a" is S2. The text
        // under it goes to no body, and the last line "b" gains the CR LF it lacked.
        QTest::addRow("separator in lower case")
            << QByteArray("[MACRO_TEMPLATE A]\r\na\r\n[macro_template separator]\r\nignored\r\n[Macro_Template B]\r\nb")
            << QStringList{"T0 A", "S2", "T1 B"} << QStringList{"a\r\n", "b\r\n"};
        QTest::addRow("no section line") << QByteArray("sendln 'x'\r\n[TEMPLATE A]\r\n") << QStringList{}
                                         << QStringList{};
        QTest::addRow("empty file") << QByteArray() << QStringList{} << QStringList{};
        // A list holding one empty string means one template with an empty body, which differs
        // from the empty list of a file without templates.
        QTest::addRow("lines before the first section are ignored")
            << QByteArray("; notes\r\nx=1\r\n[MACRO_TEMPLATE Only]\r\n") << QStringList{"T0 Only"}
            << QStringList{""};
        // One blank ends the section word. The second blank and the one before the bracket belong
        // to the name, and a lone LF comes back as CR LF in the body.
        QTest::addRow("blanks around the line, name counted from the first bracket")
            << QByteArray("  \t[MACRO_TEMPLATE  Two words ]  \nx\n") << QStringList{"T0  Two words "}
            << QStringList{"x\r\n"};
        // A lone CR ends a line too, so the name stops before "body" although no bracket closes
        // it.
        QTest::addRow("no closing bracket: the rest of the line")
            << QByteArray("[MACRO_TEMPLATE Open end\rbody\r") << QStringList{"T0 Open end"}
            << QStringList{"body\r\n"};
        QTest::addRow("text after the first closing bracket is not part of the name")
            << QByteArray("[MACRO_TEMPLATE a]b]\r\n") << QStringList{"T0 a"} << QStringList{""};
        // A line that fails to match as a section is ordinary text and stays in the body of the
        // template above it.
        QTest::addRow("no blank after the word: no section")
            << QByteArray("[MACRO_TEMPLATE A]\r\n[MACRO_TEMPLATEB]\r\n") << QStringList{"T0 A"}
            << QStringList{"[MACRO_TEMPLATEB]\r\n"};
        QTest::addRow("separator keeps its file line, templates count on")
            << QByteArray("x\r\n[MACRO_TEMPLATE SEPARATOR]\r\n[MACRO_TEMPLATE A]\r\n[MACRO_TEMPLATE SeParAtOr]\r\n"
                          "[MACRO_TEMPLATE B]\r\n")
            << QStringList{"S1", "T0 A", "S3", "T1 B"} << QStringList{"", ""};
        QTest::addRow("empty name is a template")
            << QByteArray("[MACRO_TEMPLATE ]\r\nz\r\n") << QStringList{"T0 "} << QStringList{"z\r\n"};
    }

    void parse()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        QFETCH(QStringList, bodies);
        // The view borrows the bytes of the fetched array, which lives until the row ends.
        const MacroTemplateList list = parseMacroTemplates(std::string_view(file.constData(), file.size()));
        QCOMPARE(describe(list), items);
        // The fetched variable hides the helper of the same name, hence the leading colons.
        QCOMPARE(::bodies(list), bodies);
    }

    // The inserted template is L1 and L2, each with its line break. Every expected text shows one
    // more CR LF after it.
    void insert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("firstColumn");
        QTest::addColumn<QString>("expected");
        // Offset 3 lies just past "a" and its CR LF, so no break is needed in front.
        QTest::addRow("caret in column 1: the lines and an empty line")
            << "a\r\nb" << 3 << 0 << true << "a\r\nL1\r\nL2\r\n\r\nb";
        QTest::addRow("caret inside a line: a line break first")
            << "abc" << 1 << 0 << false << "a\r\nL1\r\nL2\r\n\r\nbc";
        QTest::addRow("selection replaced") << "xSELy" << 1 << 3 << false << "x\r\nL1\r\nL2\r\n\r\ny";
        QTest::addRow("empty editor") << "" << 0 << 0 << true << "L1\r\nL2\r\n\r\n";
        // The start is cut back to the text length 2 and nothing is left to select, so the
        // template is appended.
        QTest::addRow("offsets past the end") << "ab" << 9 << 9 << false << "ab\r\nL1\r\nL2\r\n\r\n";
        // From offset 1 only "b" remains, so a length of 9 replaces just that one character.
        QTest::addRow("selection running past the end") << "ab" << 1 << 9 << false << "a\r\nL1\r\nL2\r\n\r\n";
    }

    void insert()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, firstColumn);
        QFETCH(QString, expected);
        const std::string result = insertMacroTemplate(text.toStdString(), static_cast<std::size_t>(start),
                                                       static_cast<std::size_t>(length), firstColumn, "L1\r\nL2\r\n");
        QCOMPARE(QString::fromStdString(result), expected);
    }

    // The template file that ships with the suite.
    void shippedFile()
    {
        QFile file(QStringLiteral(VANTOR_TEST_DATA "/../../data/ttmacro.tpl"));
        // QVERIFY leaves the slot on failure, so nothing below runs on a file that did not open.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const MacroTemplateList list = parseMacroTemplates(std::string_view(bytes.constData(), bytes.size()));
        // Lower bounds rather than exact counts let templates and separators be added to the file
        // without a change here.
        QVERIFY(list.templateCount() >= 5);
        int separators = 0;
        // Separators must be skipped before the body lookup, because their index is a file line
        // and could point at a wrong body or past the end.
        for (const MacroTemplateItem &item : list.items) {
            if (item.separator) {
                ++separators;
                continue;
            }
            QVERIFY2(!item.name.empty(), "every template has a name");
            const std::string &b = list.bodies[static_cast<std::size_t>(item.index)];
            QVERIFY2(!b.empty(), item.name.c_str());
            // No template ends with empty lines: the insertion adds the line break.
            QVERIFY2(b.size() < 4 || b.substr(b.size() - 4) != "\r\n\r\n", item.name.c_str());
        }
        QVERIFY(separators >= 1);
        // Stored with CR LF line ends, as the suite's text files are.
        QVERIFY(!bytes.contains("\n") || bytes.count("\r\n") == bytes.count("\n"));
    }
};

QTEST_APPLESS_MAIN(TestMacroTemplateFile)
#include "tst_macrotemplatefile.moc"
