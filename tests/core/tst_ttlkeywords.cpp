// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TtlKeywords.h"

#include <QtTest>

using namespace vantor;

namespace {

// The explicit size keeps NUL bytes inside the text, which a conversion through a plain C string
// would cut off. The "NUL bytes" row of load_data() depends on it.
std::string sb(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // qFatal ends the whole run, so a missing data file can't pass for an empty one in the tests
    // that read it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// "key:id key:id ..." of the table, "|" before each section start.
QByteArray dump(const TtlKeywords &k)
{
    QByteArrayList parts;
    // Pairs the two lists by index, so helpIds() must be at least as long as keys(). Section
    // headers are entries too and show up with id 0, as in "[COMMANDS]:0 wait:1".
    for (std::size_t i = 0; i < k.keys().size(); ++i)
        parts << qb(k.keys()[i]) + ':' + QByteArray::number(k.helpIds()[i]);
    return parts.join(' ');
}

QByteArray ranges(const TtlKeywords &k)
{
    // Both ends of a range are indexes into keys() and are inclusive. With the entries [COMMANDS],
    // wait, [SYSVARS], result the commands are 1..1 and the system variables 3..3; a section
    // without entries prints as "-".
    auto r = [](TtlSectionRange s) {
        return s.isEmpty() ? QByteArray("-") : QByteArray::number(s.first) + ".." + QByteArray::number(s.last);
    };
    return r(k.commands()) + ' ' + r(k.systemVariables()) + ' ' + r(k.vantorKeywords()) + ' ' + r(k.operators());
}

// Four headers on four lines. load() wants at least five, so a row that adds one entry line just
// reaches the minimum.
const QByteArray kHeaders = "[COMMANDS]\r\n[SYSVARS]\r\n[VXFKEYWORDS]\r\n[SYMBOLS]\r\n";

struct ReferenceCommand {
    QByteArray name;
    int helpId; // 0 where the reference has none
};

// The command tables ("### ... commands") of section 5 of the reference.
QList<ReferenceCommand> referenceCommands()
{
    const QList<QByteArray> lines = readFile(QStringLiteral(VANTOR_TEST_DATA "/ttl-reference/ttl-reference.md")).split('\n');
    QList<ReferenceCommand> commands;
    bool inTable = false;
    // Captures the first cell if it is all lower-case letters and digits, and the second cell up
    // to its first blank or bar. Separator rows such as "|---|" don't match.
    static const QRegularExpression row(QStringLiteral("^\\| ([a-z0-9]+) \\| ([^ |]+)"));
    for (const QByteArray &line : lines) {
        // A "### " heading that doesn't end in "commands" leaves inTable as it was: it doesn't
        // start with "## " either, because its third character is another number sign.
        if (line.startsWith("### ") && line.trimmed().endsWith("commands"))
            inTable = true;
        else if (line.startsWith("## ") || line.startsWith("(2"))
            inTable = false;
        const auto m = row.match(QString::fromUtf8(line));
        // The table's own heading row fits the pattern too and is left out by its word "command".
        // toInt() gives 0 for a cell that isn't a number, which is how a missing help id reaches
        // helpId.
        if (inTable && m.hasMatch() && m.captured(1) != QLatin1String("command"))
            commands.append({m.captured(1).toUtf8(), m.captured(2).toInt()});
    }
    return commands;
}

} // namespace

// Checks the keyword table, the completion list and the fixed file names and warnings. Each *_data
// slot fills the rows for the slot of the same name, which Qt Test runs once per row. The small
// inline tables pin down the parsing rules; the last two slots then hold the shipped files against
// the command tables of the reference.
class TestTtlKeywords : public QObject
{
    Q_OBJECT
private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("sections");

        QTest::addRow("empty") << QByteArray() << false << QByteArray() << QByteArray("- - - -");
        // Four lines fail even with a closing line break, and the table stays empty. The next row
        // adds one more break and loads, which is why many rows below end in blank lines.
        QTest::addRow("four lines") << QByteArray("[COMMANDS]\r\nwait = 1\r\n[SYSVARS]\r\nresult = 2\r\n") << false
                                    << QByteArray() << QByteArray("- - - -");
        QTest::addRow("four lines and a break") << QByteArray("[COMMANDS]\nwait = 1\n[SYSVARS]\nresult = 2\n\n") << true
                                                << QByteArray("[COMMANDS]:0 wait:1 [SYSVARS]:0 result:2")
                                                << QByteArray("1..1 3..3 - -");
        // The position decides the class, not the word: wait follows [SYMBOLS], so entry 4 counts
        // as an operator. The three headers directly before another header have empty ranges.
        QTest::addRow("four sections")
            << kHeaders + "wait = 92100\r\n" << true
            << QByteArray("[COMMANDS]:0 [SYSVARS]:0 [VXFKEYWORDS]:0 [SYMBOLS]:0 wait:92100") << QByteArray("- - - 4..4");
        QTest::addRow("compact form")
            << QByteArray("[COMMANDS]\nwait=92100\nsendln =92078\nsend= 92074\nx\n") << true
            << QByteArray("[COMMANDS]:0 wait:92100 sendln:92078 send:92074") << QByteArray("1..3 - - -");
        // Dropped lines take no index, so keep is entry 1 right after the header. Comments, lines
        // without a value and the key with a comma all go.
        QTest::addRow("dropped lines")
            << QByteArray("[COMMANDS]\n; wait = 1\n   ;x = 2\nwait =\nwait=\na, b = 3\nplain\n\n=\nkeep = 4\n") << true
            << QByteArray("[COMMANDS]:0 keep:4") << QByteArray("1..1 - - -");
        QTest::addRow("tabs, blanks and case")
            << QByteArray("\t[commands]  \n\tWAIT\t=\t92100\nSendLn    =    7\n x \t = \t 8 \n\n") << true
            << QByteArray("[commands]:0 wait:92100 sendln:7 x:8") << QByteArray("1..3 - - -");
        // A value that isn't a valid number, or is too big like 99999999999, keeps its entry with
        // id 0, whereas an empty value drops the line. Both $10 and 0x1F are read as hexadecimal,
        // giving 16 and 31.
        QTest::addRow("help ids")
            << QByteArray("[COMMANDS]\na = abc\nb = $10\nc = -5\nd = 0x1F\ne = 99999999999\nf = 12x\ng = = 3\nh=i=4\n") << true
            << QByteArray("[COMMANDS]:0 a:0 b:16 c:-5 d:31 e:0 f:0 g:0 h=i:4") << QByteArray("1..8 - - -");
        // Any entry starting with "[" closes the open section, even "[ = 4". So send, entry 7,
        // lies outside the commands, which stop at 5..5, and x after [other] belongs to no
        // section.
        QTest::addRow("section ends at the next [")
            << QByteArray("[SYSVARS]\nresult = 1\n[other]\nx = 2\n[COMMANDS]\nwait = 3\n[ = 4\nsend = 5\n") << true
            << QByteArray("[SYSVARS]:0 result:1 [other]:0 x:2 [COMMANDS]:0 wait:3 [:4 send:5")
            << QByteArray("5..5 1..1 - -");
        // In the operator section "[" has to be an ordinary entry, otherwise the bracket operator
        // would end its own section. The range runs on to entry 6 and stops before [COMMANDS].
        QTest::addRow("[ is an operator entry")
            << QByteArray("[SYMBOLS]\n[ = 4\n[=5\n] = 6\n= =7\n== = 8\n<= = 9\n[COMMANDS]\nwait = 1\n") << true
            << QByteArray("[SYMBOLS]:0 [:4 [:5 ]:6 =:7 ==:8 <=:9 [COMMANDS]:0 wait:1") << QByteArray("8..8 - - 1..6");
        // The second [COMMANDS] is stored as an entry but opens nothing, so b at index 3 stays
        // outside the range 1..1.
        QTest::addRow("first header wins") << QByteArray("[COMMANDS]\na = 1\n[COMMANDS]\nb = 2\n\n") << true
                                           << QByteArray("[COMMANDS]:0 a:1 [COMMANDS]:0 b:2") << QByteArray("1..1 - - -");
        // Control characters count as blanks, also inside a key. The literal is split before the 5
        // because "\x0b5" would be read as one longer hex escape.
        QTest::addRow("control characters") << QByteArray("[COMMANDS]\nwa\x01it\x1f=\x0b" "5\n\n\n\n") << true
                                            << QByteArray("[COMMANDS]:0 wa it:5") << QByteArray("1..1 - - -");
        QTest::addRow("lone CR breaks") << QByteArray("[COMMANDS]\rwait = 1\r\r\r\r") << true
                                        << QByteArray("[COMMANDS]:0 wait:1") << QByteArray("1..1 - - -");
        // The length is given because the NUL would otherwise end the literal. The 24 bytes
        // include five line feeds, the least that loads.
        QTest::addRow("NUL bytes") << QByteArray("[COMMANDS]\nwa\0it = 1\n\n\n\n", 24) << true
                                   << QByteArray("[COMMANDS]:0 wa it:1") << QByteArray("1..1 - - -");
    }

    void load()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, sections);
        TtlKeywords k;
        QVERIFY(k.load("[COMMANDS]\nold = 1\n\n\n\n")); // replaced by the next load
        QCOMPARE(k.load(sb(text)), ok);
        QCOMPARE(dump(k), table);
        QCOMPARE(k.keys().size(), k.helpIds().size());
        QCOMPARE(ranges(k), sections);
        // A failed load must leave an empty table, although the load before it had succeeded.
        QCOMPARE(k.isEmpty(), !ok || table.isEmpty());
    }

    void classify_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        // The classes travel as int, and classify() casts its result the same way before
        // comparing.
        const int other = int(TtlWordClass::Other), command = int(TtlWordClass::Command),
                  sysvar = int(TtlWordClass::SystemVariable), vantor = int(TtlWordClass::VantorKeyword),
                  op = int(TtlWordClass::Operator);
        QTest::addRow("command") << QByteArray("wait 'ogin:'") << command;
        QTest::addRow("command in capitals") << QByteArray("WaIt") << command;
        QTest::addRow("command with tab") << QByteArray("wait\t'x'") << command;
        QTest::addRow("trailing blanks") << QByteArray("wait  \r\n") << command;
        QTest::addRow("system variable before =") << QByteArray("result=2") << sysvar;
        QTest::addRow("before (") << QByteArray("result(") << sysvar;
        // Comma and colon are not word delimiters, so "wait,x" and "wait:" are looked up whole and
        // match no key. "=" and "(" do end the word, as the two rows above show.
        QTest::addRow("comma joins") << QByteArray("wait,x") << other;
        QTest::addRow("colon joins") << QByteArray("wait:") << other;
        QTest::addRow("Vantor key word") << QByteArray("$pager$ x") << vantor;
        QTest::addRow("word operator") << QByteArray("and b") << op;
        // The word is listed under [COMMANDS] and again under [SYSVARS]; the earlier entry
        // decides.
        QTest::addRow("both sections: the first line wins") << QByteArray("both") << command;
        QTest::addRow("outside every section") << QByteArray("loose") << other;
        QTest::addRow("unknown") << QByteArray("waitx") << other;
        QTest::addRow("prefix") << QByteArray("wai") << other;
        QTest::addRow("empty") << QByteArray() << other;
    }

    void classify()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        TtlKeywords k;
        // loose stands before the first header, so it is in the table but in no section.
        QVERIFY(k.load("loose = 1\n[COMMANDS]\nwait = 92100\nboth = 1\n[SYSVARS]\nresult = 2\nboth = 3\n"
                       "[VXFKEYWORDS]\n$pager$ = 9011\n[SYMBOLS]\nand = 91005\n"));
        QCOMPARE(int(k.classify(sb(text))), expected);
    }

    void lookups()
    {
        TtlKeywords k;
        // $x$ has the shape of a Vantor key word but is listed under [SYMBOLS], so
        // isVantorKeyword() must reject it: the section counts, not the dollar signs.
        QVERIFY(k.load("[COMMANDS]\nwait = 92100\nif = 120\n[VXFKEYWORDS]\n$pager$ = 9011\n[SYMBOLS]\n$x$ = 1\n"));
        QCOMPARE(k.helpIdOf("wait"), 92100);
        QCOMPARE(k.helpIdOf("if"), 120);
        QCOMPARE(k.helpIdOf("WAIT"), 0); // exact comparison with lower-case keys
        QCOMPARE(k.helpIdOf("$pager$"), 9011);
        QCOMPARE(k.helpIdOf("nothing"), 0);
        QVERIFY(k.isVantorKeyword("$pager$"));
        QVERIFY(!k.isVantorKeyword("$PAGER$"));
        QVERIFY(!k.isVantorKeyword("wait"));
        QVERIFY(!k.isVantorKeyword("$x$"));
        // A failed load leaves nothing behind.
        QVERIFY(!k.load("a = 1\n"));
        QCOMPARE(k.helpIdOf("wait"), 0);
        QVERIFY(!k.isVantorKeyword("$pager$"));
        QCOMPARE(int(k.classify("wait")), int(TtlWordClass::Other));
    }

    void delimiters()
    {
        QByteArray delimiters;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop. Bytes from 128 up are covered too and must not be delimiters, so they join a
        // word.
        for (int c = 33; c < 256; ++c)
            if (TtlKeywords::isWordDelimiter(static_cast<unsigned char>(c)))
                delimiters += char(c);
        QCOMPARE(delimiters, QByteArray("!\"%&'()*+-/;<=>[]^|~"));
        for (int c = 0; c <= 32; ++c)
            QVERIFY(TtlKeywords::isWordDelimiter(static_cast<unsigned char>(c)));
    }

    void messages()
    {
        QCOMPARE(kKeywordFileLoadWarning, std::string_view("Error loading 'KeyFile.ini' file.\rSyntax highlighting and "
                                                           "context sensitive help functions will be disabled."));
        QCOMPARE(kCompletionFileMissingWarning, std::string_view("SynComp.pro file not found. Completion Proposal is disabled."));
        QCOMPARE(kKeywordFileName, std::string_view("KeyFile.ini"));
        QCOMPARE(kCompletionFileName, std::string_view("SynComp.pro"));
    }

    void completion_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("inserts");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::addRow("entries") << QByteArray("wait::wait <string>\r\nsendln::sendln <data>\r\n")
                                 << QByteArrayList{"wait", "sendln"} << QByteArrayList{"wait <string>", "sendln <data>"};
        QTest::addRow("comments") << QByteArray("#a::b\n;c::d\n x::y\n") << QByteArrayList{"x"} << QByteArrayList{"y"};
        QTest::addRow(":: first") << QByteArray("::abcd\n  ::efgh  \n") << QByteArrayList{} << QByteArrayList{};
        QTest::addRow("no ::") << QByteArray("abcdef\na:b\n") << QByteArrayList{} << QByteArrayList{};
        // After trimming, a line needs four characters: "a::" is dropped, while "ab::" stays with
        // an empty display text.
        QTest::addRow("short lines") << QByteArray("a::\n  a::b  \nab::\n") << QByteArrayList{"a", "ab"}
                                     << QByteArrayList{"b", ""};
        // Each <CR> becomes a CR LF pair, in the inserted text as well as in the shown one.
        QTest::addRow("<CR>") << QByteArray("if <CR>endif::if<CR>block\n") << QByteArrayList{"if \r\nendif"}
                              << QByteArrayList{"if\r\nblock"};
        QTest::addRow("first :: splits") << QByteArray("a::b::c\n") << QByteArrayList{"a"} << QByteArrayList{"b::c"};
        // Trimming applies to the whole line before it is split, so the blanks next to "::"
        // survive in both halves.
        QTest::addRow("trimmed") << QByteArray("\t wait :: shown \t\r\n") << QByteArrayList{"wait "} << QByteArrayList{" shown"};
        QTest::addRow("empty") << QByteArray() << QByteArrayList{} << QByteArrayList{};
    }

    void completion()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, inserts);
        QFETCH(QByteArrayList, shown);
        TtlCompletionList list;
        // This entry must be gone after the second load, which replaces the list instead of adding
        // to it.
        list.load("old::entry\n");
        list.load(sb(text));
        QByteArrayList gotInserts, gotShown;
        for (const auto &s : list.insertTexts())
            gotInserts << qb(s);
        for (const auto &s : list.displayTexts())
            gotShown << qb(s);
        QCOMPARE(gotInserts, inserts);
        QCOMPARE(gotShown, shown);
        QCOMPARE(list.isEmpty(), shown.isEmpty());
    }

    // The shipped keyword file: every command of the reference with its help
    // id, the system variables, the Vantor key words, the operators.
    void shippedKeywordFile()
    {
        const std::string text = sb(readFile(QStringLiteral(VANTOR_SHIPPED_DATA "/KeyFile.ini")));
        TtlKeywords k;
        QVERIFY(k.load(text));
        const QList<ReferenceCommand> commands = referenceCommands();
        // Guards the loop below: if the reference's layout changed and no rows were found, the
        // loop would pass without checking anything.
        QCOMPARE(commands.size(), 209);
        for (const ReferenceCommand &c : commands) {
            QCOMPARE(k.classifyWord(c.name.toStdString()), TtlWordClass::Command);
            // recvfile has no topic of its own: the command index.
            QCOMPARE(k.helpIdOf(c.name.toStdString()), c.helpId ? c.helpId : 92000);
        }
        // With each reference command found above, the equal count rules out extra commands in the
        // keyword file, as long as the reference names none twice.
        QCOMPARE(k.commands().size(), 209);
        // Passing the word as the message tells which one failed, since the whole loop shares one
        // source line.
        for (const char *v : {"result", "timeout", "mtimeout", "inputstr", "matchstr", "groupmatchstr1",
                              "groupmatchstr9", "param1", "param9", "params", "paramcnt"})
            QVERIFY2(k.classifyWord(v) == TtlWordClass::SystemVariable, v);
        for (const char *v : {"$connection$", "$parent$", "$branch$", "$orphan$", "$logfilename$", "$user$", "$name$",
                              "$email$", "$phone$", "$mobile$", "$pager$", "$logdir$", "$ttdir$", "$windir$",
                              "$vantordir$", "$vxffilename$", "$snippet$", "$computername$", "$logit$", "$hide$"}) {
            QVERIFY2(k.isVantorKeyword(v), v);
            const int id = k.helpIdOf(v);
            QVERIFY2(id > 9000 && id < kFirstTeraTermHelpId, v);
        }
        for (const char *v : {"and", "or", "xor", "not", "=", "==", "<>", "!=", "<", "<=", ">", ">=", "<<", ">>",
                              ">>>", "&&", "||", "&", "|", "^", "~", "!", "+", "-", "*", "/", "%", "[", "]"}) {
            QVERIFY2(k.classifyWord(v) == TtlWordClass::Operator, v);
            QVERIFY2(k.helpIdOf(v) > 0, v);
        }
        // Any file shorter than five lines disables highlighting.
        const auto lines = QByteArray::fromStdString(text).split('\n');
        // Takes the first 0 to 4 lines of the shipped file; n = 0 gives an empty text. Each try
        // uses a new table, so no earlier load can affect it.
        for (int n = 0; n < 5; ++n)
            QVERIFY(!TtlKeywords().load(sb(lines.mid(0, n).join('\n'))));
    }

    void shippedCompletionFile()
    {
        TtlCompletionList list;
        list.load(sb(readFile(QStringLiteral(VANTOR_SHIPPED_DATA "/SynComp.pro"))));
        QSet<QByteArray> inserted;
        for (const auto &s : list.insertTexts())
            inserted.insert(qb(s));
        // Checks one direction only: every command must be offered, but the completion file may
        // hold further entries, such as the two below.
        for (const ReferenceCommand &c : referenceCommands())
            QVERIFY2(inserted.contains(c.name), c.name.constData());
        QVERIFY(inserted.contains("$connection$"));
        QVERIFY(inserted.contains("if  then\r\nendif"));
    }
};

// Runs without a GUI application, so no display is needed. The .moc include must follow the class,
// since Q_OBJECT is used in a .cpp file here.
QTEST_GUILESS_MAIN(TestTtlKeywords)
#include "tst_ttlkeywords.moc"
