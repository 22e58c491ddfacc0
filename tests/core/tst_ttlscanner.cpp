// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TtlScanner.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace vantor;

// Counts heap allocations while a test asks for it, to prove that scanning
// allocates nothing.
namespace {
// Both atomics are initialised at compile time, so operator new can read them even when a static
// constructor allocates before main().
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
} // namespace

// Replaces the global operator for the whole test program. The standard array form calls this one,
// so new[] is counted as well; memory taken directly from malloc is not.
void *operator new(std::size_t size)
{
    // Relaxed order is enough, as the counter guards no other data.
    if (g_countAllocations.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, but operator new must give a valid pointer even for size 0, so
    // one byte is asked for instead.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Has to release with free() because the memory comes from malloc(). The sized form below is
// needed too, as the compiler may call either one.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

std::string sb(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Ends the run at once, so a missing fixture can't be scanned as an empty text.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A small table with the words the examples need.
const char kKeywords[] =
    "; test keywords\r\n"
    "[COMMANDS]\r\n"
    "wait = 92100\r\n"
    "sendln = 92078\r\n"
    "mpause = 92111\r\n"
    "[SYSVARS]\r\n"
    "result = 91004\r\n"
    "[VXFKEYWORDS]\r\n"
    "$pager$ = 9011\r\n"
    "[SYMBOLS]\r\n"
    "and = 91005\r\n";

char letterOf(TtlTokenKind kind)
{
    // There is no default case, so a compiler can warn when a new token kind has no letter here.
    switch (kind) {
    case TtlTokenKind::Comment: return 'C';
    case TtlTokenKind::Command: return 'K';
    case TtlTokenKind::Label: return 'L';
    case TtlTokenKind::VantorKeyword: return 'V';
    case TtlTokenKind::EndOfLine: return 'E';
    case TtlTokenKind::Space: return 'W';
    case TtlTokenKind::String: return 'S';
    case TtlTokenKind::Operator: return 'O';
    case TtlTokenKind::SystemVariable: return 'Y';
    case TtlTokenKind::Other: return 'I';
    }
    return '?';
}

// "K[wait] W[ ] S['ogin:']", lines joined by " / ".
QByteArray render(TtlScanner &scanner, const QByteArray &text, TtlRange start, TtlRange *end)
{
    QByteArrayList lines;
    TtlRange range = start;
    // The split removes each LF, so the rows show no token for it, but a CR stays in the line and
    // comes out as white space. An empty line gives an empty part, hence the " /  / " in the block
    // comment row.
    for (const QByteArray &line : text.split('\n')) {
        std::vector<TtlToken> tokens;
        const std::string bytes = sb(line);
        // The range left by one line is the start of the next; that is how a block comment reaches
        // across lines. The last one goes back to the caller through end.
        range = scanner.scanLine(bytes, range, tokens);
        QByteArrayList parts;
        // The inner parentheses matter: letterOf() + '[' on its own would add two chars as
        // integers instead of joining text.
        for (const TtlToken &t : tokens)
            parts << letterOf(t.kind) + ('[' + line.mid(static_cast<qsizetype>(t.start),
                                                       static_cast<qsizetype>(t.length)) + ']');
        lines << parts.join(' ');
    }
    *end = range;
    return lines.join(" / ");
}

// Lines with their line breaks, as the editor holds them.
std::vector<std::string_view> linesOf(std::string_view text)
{
    // The views point into text, so the caller has to keep the string alive while using them.
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF is one break, cut after the LF: "a\r\nb\rc" gives "a\r\n", "b\r" and "c". The test
        // for the end comes first so that text[i + 1] isn't read past the last byte.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            lines.push_back(text.substr(begin, i + 1 - begin));
            begin = i + 1;
        }
    }
    // Adds a last line that has no break. A text ending in a break gets no extra empty line, and
    // an empty text gives no lines at all.
    if (begin < text.size())
        lines.push_back(text.substr(begin));
    return lines;
}

QStringList corpusFiles()
{
    QStringList files;
    for (const QString &root : {QStringLiteral(VANTOR_TEST_DATA "/ttl-corpus"), QStringLiteral(VANTOR_TEST_DATA "/ttl-own")}) {
        QDirIterator it(root, {QStringLiteral("*.ttl")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // The directory iterator promises no order; sorting keeps the rows the same from run to run.
    files.sort();
    return files;
}

} // namespace

// Makes TtlRange usable as a test column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(TtlRange)

class TestTtlScanner : public QObject
{
    Q_OBJECT
    TtlKeywords m_keywords;
    // Used where real scripts are scanned. The token rows use the small table above instead, so
    // edits to the shipped file don't change their results.
    TtlKeywords m_shipped;

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can count on
    // both tables being loaded. The rows then pin down single rules, while the corpus slots check
    // whole scripts for coverage and content.
    void initTestCase()
    {
        QVERIFY(m_keywords.load(kKeywords));
        QVERIFY(m_shipped.load(sb(readFile(QStringLiteral(VANTOR_SHIPPED_DATA "/KeyFile.ini")))));
    }

    void tokens_data()
    {
        QTest::addColumn<QByteArray>("text"); // lines separated by LF
        QTest::addColumn<TtlRange>("start");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<TtlRange>("end");
        const TtlRange none = TtlRange::None;
        const TtlRange block = TtlRange::BlockComment;
        QTest::addRow("command and string") << QByteArray("wait 'ogin:'") << none << QByteArray("K[wait] W[ ] S['ogin:']") << none;
        QTest::addRow("label") << QByteArray(":pswd") << none << QByteArray("L[:pswd]") << none;
        // "#13" ends a comment and still belongs to it; the rest of the line is scanned as
        // ordinary text. The same holds for labels in the row below.
        QTest::addRow("comment stops after #13") << QByteArray("; send #13 now") << none
                                                 << QByteArray("C[; send #13] W[ ] I[now]") << none;
        QTest::addRow("label stops after #13") << QByteArray(":a#13b") << none << QByteArray("L[:a#13] I[b]") << none;
        QTest::addRow("block comment over three lines")
            << QByteArray("x /* a\n\n b */ y") << none << QByteArray("I[x] W[ ] C[/* a] /  / C[ b */] W[ ] I[y]") << none;
        QTest::addRow("slash star slash") << QByteArray("/*/ wait") << none << QByteArray("C[/*/] W[ ] K[wait]") << none;
        QTest::addRow("empty block comment") << QByteArray("/**/wait") << none << QByteArray("C[/**/] K[wait]") << none;
        QTest::addRow("unclosed block comment") << QByteArray("wait /* x") << none << QByteArray("K[wait] W[ ] C[/* x]") << block;
        QTest::addRow("continued block comment") << QByteArray("end */ x") << block << QByteArray("C[end */] W[ ] I[x]") << none;
        QTest::addRow("empty line keeps block") << QByteArray("") << block << QByteArray("") << block;
        QTest::addRow("two block comments") << QByteArray("/*a*/ /*b*/") << none << QByteArray("C[/*a*/] W[ ] C[/*b*/]") << none;
        // Only an open block comment crosses a line start. Handing in a string range has the same
        // effect as None.
        QTest::addRow("other ranges do not carry")
            << QByteArray("wait") << TtlRange::SingleQuoteString << QByteArray("K[wait]") << none;
        QTest::addRow("line comment") << QByteArray("a // b /* c") << none << QByteArray("I[a] W[ ] C[// b /* c]") << none;
        QTest::addRow("division") << QByteArray("a/b") << none << QByteArray("I[a] O[/] I[b]") << none;
        QTest::addRow(">>>") << QByteArray("a>>>1") << none << QByteArray("I[a] O[>>>] I[1]") << none;
        QTest::addRow(">>>>") << QByteArray(">>>>") << none << QByteArray("O[>>>] O[>]") << none;
        QTest::addRow(">> >= >") << QByteArray(">> >= >") << none << QByteArray("O[>>] W[ ] O[>=] W[ ] O[>]") << none;
        // The longest operator wins at each step: "<>" is taken first, then "<<" from "<<<=<",
        // then "<=", and a single "<" is left.
        QTest::addRow("<> << <= <") << QByteArray("<><<<=<") << none << QByteArray("O[<>] O[<<] O[<=] O[<]") << none;
        QTest::addRow("== = != !") << QByteArray("== = != !") << none
                                    << QByteArray("O[==] W[ ] O[=] W[ ] O[!=] W[ ] O[!]") << none;
        QTest::addRow("&& & || |") << QByteArray("&&&||||") << none << QByteArray("O[&&] O[&] O[||] O[||]") << none;
        // Comma, question mark, at sign and braces are operator tokens here, although
        // isWordDelimiter() doesn't count them as word ends.
        QTest::addRow("single operators") << QByteArray("%()*+,-?@[]^{}~") << none
                                          << QByteArray("O[%] O[(] O[)] O[*] O[+] O[,] O[-] O[?] O[@] O[[] O[]] O[^] O[{] O[}] O[~]")
                                          << none;
        QTest::addRow("Vantor key word") << QByteArray("sendln $pager$") << none << QByteArray("K[sendln] W[ ] V[$pager$]") << none;
        QTest::addRow("key word in capitals") << QByteArray("$PAGER$") << none << QByteArray("V[$PAGER$]") << none;
        QTest::addRow("system variable before =") << QByteArray("result=2") << none << QByteArray("Y[result] O[=] I[2]") << none;
        QTest::addRow("word operator") << QByteArray("a and b") << none << QByteArray("I[a] W[ ] O[and] W[ ] I[b]") << none;
        // The token stops at the comma, but its class comes from the longer word "wait,x", which
        // isn't in the table. So wait is not a command here; "sendln#13" below behaves the same
        // way.
        QTest::addRow("comma is part of the word") << QByteArray("wait,x") << none << QByteArray("I[wait] O[,] I[x]") << none;
        QTest::addRow("tab ends the word") << QByteArray("wait\t'x'") << none << QByteArray("K[wait] W[\t] S['x']") << none;
        QTest::addRow("number sign joins the word") << QByteArray("sendln#13") << none << QByteArray("I[sendln] I[#] I[13]") << none;
        QTest::addRow("character codes") << QByteArray("'a'#13#$0a") << none << QByteArray("S['a'] I[#] I[13] I[#] I[$0a]") << none;
        QTest::addRow("other quote inside") << QByteArray("\"I can't\" 'say \"hi\"'") << none
                                            << QByteArray("S[\"I can't\"] W[ ] S['say \"hi\"']") << none;
        QTest::addRow("unclosed string") << QByteArray("wait 'ogin") << none << QByteArray("K[wait] W[ ] S['ogin]") << none;
        QTest::addRow("CR LF") << QByteArray("wait\r") << none << QByteArray("K[wait] W[\r]") << none;
        QTest::addRow("white space run") << QByteArray(" \t\x01 x") << none << QByteArray("W[ \t\x01 ] I[x]") << none;
        QTest::addRow("stray characters") << QByteArray(".\\`\x7f") << none << QByteArray("I[.] I[\\] I[`] I[\x7f]") << none;
        // Both lengths are given because of the NUL: 3 bytes of text and 14 of expected output,
        // which is three bracketed tokens with two blanks.
        QTest::addRow("NUL is one character") << QByteArray("a\0b", 3) << none << QByteArray("I[a] I[\0] I[b]", 14) << none;
        QTest::addRow("UTF-8 character") << QByteArray("\xc3\xa9wait") << none << QByteArray("I[\xc3\xa9] K[wait]") << none;
        QTest::addRow("UTF-8 four bytes") << QByteArray("\xf0\x9f\x98\x80") << none << QByteArray("I[\xf0\x9f\x98\x80]") << none;
        // A lead byte without its full sequence becomes a token of one byte, and so does each byte
        // of the cut-off sequence at the end. No byte gets lost and the "(" is still found.
        QTest::addRow("broken UTF-8") << QByteArray("\xc3(\xe2\x82") << none << QByteArray("I[\xc3] O[(] I[\xe2] I[\x82]") << none;
        QTest::addRow("empty line") << QByteArray("") << none << QByteArray("") << none;
    }

    void tokens()
    {
        QFETCH(QByteArray, text);
        QFETCH(TtlRange, start);
        QFETCH(QByteArray, expected);
        QFETCH(TtlRange, end);
        TtlScanner scanner(m_keywords);
        TtlRange got;
        QCOMPARE(render(scanner, text, start, &got), expected);
        QCOMPARE(got, end);
    }

    void lineBreaks()
    {
        TtlScanner scanner(m_keywords);
        std::vector<TtlToken> tokens;
        QCOMPARE(scanner.scanLine("a\r\n", TtlRange::None, tokens), TtlRange::None);
        // A token is start, length and kind, so CR LF is one white space token of two bytes. The
        // extra parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 1, TtlTokenKind::Other}, {1, 2, TtlTokenKind::Space}}));
        tokens.clear();
        scanner.scanLine("\n", TtlRange::None, tokens);
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 1, TtlTokenKind::Space}}));
        // A comment runs to the end of the text it is given, line break included.
        tokens.clear();
        scanner.scanLine("; x\r\n", TtlRange::None, tokens);
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 5, TtlTokenKind::Comment}}));
    }

    void singleByteEncoding()
    {
        TtlScanner scanner(m_keywords, TtlEncoding::SingleByte);
        std::vector<TtlToken> tokens;
        scanner.scanLine("\xc3\xa9", TtlRange::None, tokens);
        // The same two bytes form one token under the default encoding, as the UTF-8 rows show;
        // here each byte is a character.
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 1, TtlTokenKind::Other}, {1, 1, TtlTokenKind::Other}}));
    }

    void stepByStep()
    {
        TtlScanner scanner(m_keywords);
        // setLine() already stands on the first token, so it can be read without calling next().
        scanner.setLine("wait 'x'");
        QCOMPARE(scanner.tokenKind(), TtlTokenKind::Command);
        QCOMPARE(scanner.tokenText(), std::string_view("wait"));
        QCOMPARE(scanner.tokenStart(), std::size_t(0));
        scanner.next();
        scanner.next();
        QCOMPARE(scanner.tokenKind(), TtlTokenKind::String);
        // range() describes the token just read, while carriedRange() is what the next line starts
        // with. They differ here because a string ends with its line.
        QCOMPARE(scanner.range(), TtlRange::SingleQuoteString);
        QCOMPARE(scanner.carriedRange(), TtlRange::None);
        scanner.next();
        QVERIFY(scanner.atEndOfLine());
        QCOMPARE(scanner.tokenLength(), std::size_t(0));
        QCOMPARE(scanner.range(), TtlRange::None);
        scanner.next(); // stays at the end
        QVERIFY(scanner.atEndOfLine());
    }

    // Without keywords every word is another word.
    void emptyTable()
    {
        TtlKeywords none;
        TtlScanner scanner(none);
        std::vector<TtlToken> tokens;
        scanner.scanLine("wait", TtlRange::None, tokens);
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 4, TtlTokenKind::Other}}));
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = corpusFiles();
        // Without this check a wrong data path would give few rows or none, and corpus() would
        // have almost nothing to test.
        QVERIFY(files.size() >= 40);
        for (const QString &f : files)
            QTest::addRow("%s", qPrintable(QFileInfo(f).fileName())) << f;
    }

    // Every byte of every line belongs to exactly one token.
    void corpus()
    {
        QFETCH(QString, path);
        const std::string text = sb(readFile(path));
        TtlScanner scanner(m_shipped);
        TtlRange range = TtlRange::None;
        std::vector<TtlToken> tokens;
        std::size_t covered = 0;
        for (std::string_view line : linesOf(text)) {
            tokens.clear();
            range = scanner.scanLine(line, range, tokens);
            // Holds where the next token must start. Equal starts rule out gaps and overlaps, and
            // the comparison with line.size() after the loop rules out a missing tail.
            std::size_t at = 0;
            for (const TtlToken &t : tokens) {
                QCOMPARE(t.start, at);
                QVERIFY(t.length > 0);
                QVERIFY(t.kind != TtlTokenKind::EndOfLine);
                at += t.length;
            }
            QCOMPARE(at, line.size());
            covered += at;
        }
        // Also checks linesOf(): the lines together must hold every byte of the file.
        QCOMPARE(covered, text.size());
    }

    // The corpus as a whole: commands, labels, strings and the rarer
    // operators are found where they are.
    void corpusContents()
    {
        QHash<char, int> counts;
        QSet<QByteArray> operators;
        TtlScanner scanner(m_shipped);
        for (const QString &f : corpusFiles()) {
            const std::string text = sb(readFile(f));
            TtlRange range = TtlRange::None;
            for (std::string_view line : linesOf(text)) {
                std::vector<TtlToken> tokens;
                range = scanner.scanLine(line, range, tokens);
                for (const TtlToken &t : tokens) {
                    ++counts[letterOf(t.kind)];
                    if (t.kind == TtlTokenKind::Operator)
                        operators.insert(QByteArray(line.data() + t.start, static_cast<qsizetype>(t.length)));
                }
            }
        }
        // V is not asked for here, so the corpus need not contain a Vantor key word. E is missing
        // because corpus() requires that scanLine() returns no end-of-line token.
        for (char k : {'C', 'K', 'L', 'S', 'O', 'Y', 'I', 'W'})
            QVERIFY2(counts.value(k) > 0, QByteArray(1, k).constData());
        for (const char *op : {">>>", "<<", "&&", "||", "<>", "!=", "=="})
            QVERIFY2(operators.contains(op), op);
    }

    void ownFixture()
    {
        const std::string text = sb(readFile(QStringLiteral(VANTOR_TEST_DATA "/ttl-own/blockcomment.ttl")));
        const auto lines = linesOf(text);
        QCOMPARE(lines.size(), std::size_t(7));
        TtlScanner scanner(m_shipped);
        std::vector<TtlToken> tokens;
        TtlRange range = scanner.scanLine(lines[0], TtlRange::None, tokens);
        tokens.clear();
        range = scanner.scanLine(lines[1], range, tokens);
        QCOMPARE(range, TtlRange::BlockComment);
        tokens.clear();
        range = scanner.scanLine(lines[2], range, tokens); // "\r\n" only
        QCOMPARE(range, TtlRange::BlockComment);
        // Inside the block comment even a bare line break is comment, not white space.
        QCOMPARE(tokens, (std::vector<TtlToken>{{0, 2, TtlTokenKind::Comment}}));
        tokens.clear();
        range = scanner.scanLine(lines[3], range, tokens);
        QCOMPARE(range, TtlRange::None);
        QCOMPARE(tokens.size(), std::size_t(6)); // comment, blank, sendln, blank, string, line break
        QCOMPARE(tokens[2].kind, TtlTokenKind::Command);
        tokens.clear();
        range = scanner.scanLine(lines[6], scanner.scanLine(lines[5], range, tokens), tokens);
        QCOMPARE(range, TtlRange::BlockComment);
    }

    void noAllocationWhileScanning()
    {
        std::vector<std::string> texts;
        // All files are read before counting starts, as reading them allocates.
        for (const QString &f : corpusFiles())
            texts.push_back(sb(readFile(f)));
        TtlScanner scanner(m_shipped);
        std::size_t tokens = 0;
        // The counter sees allocations at all.
        g_allocations = 0;
        g_countAllocations = true;
        // Shows that the replaced operator is in use; otherwise the zero at the end would prove
        // nothing. A string of 100 characters is too long for the usual in-object buffer, so it
        // allocates as well.
        auto *probe = new std::string(100, 'x');
        // Counting stops before any test macro runs, so that allocations made by the test library
        // don't show up in the result.
        g_countAllocations = false;
        delete probe;
        QVERIFY(g_allocations.load() > 0);

        g_allocations = 0;
        g_countAllocations = true;
        for (const std::string &text : texts) {
            TtlRange range = TtlRange::None;
            std::string_view rest(text);
            while (!rest.empty()) {
                // Cuts the lines by hand because linesOf() builds a vector, which would be
                // counted. It splits at LF alone, so a lone CR stays within its line.
                const std::size_t lf = rest.find('\n');
                const std::string_view line = rest.substr(0, lf == std::string_view::npos ? rest.size() : lf + 1);
                rest.remove_prefix(line.size());
                // Steps through the tokens instead of calling scanLine(), whose output vector
                // would allocate as it grows.
                for (scanner.setLine(line, range); !scanner.atEndOfLine(); scanner.next())
                    ++tokens;
                // Read after the last token of the line, when it is known whether a block comment
                // is still open.
                range = scanner.carriedRange();
            }
        }
        g_countAllocations = false;
        // Makes sure that real scanning took place, since an empty corpus would also count zero
        // allocations.
        QVERIFY(tokens > 10000);
        QCOMPARE(g_allocations.load(), 0L);
    }
};

QTEST_GUILESS_MAIN(TestTtlScanner)
#include "tst_ttlscanner.moc"
