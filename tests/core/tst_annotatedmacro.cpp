// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AnnotatedMacro.h"
#include "core/NodePath.h"
#include "core/NodeText.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

// Checks that a node's macro can be shown line by line with the path of the node each line came
// from, with passwords masked, and that this view agrees with what a run would write. Trees builds
// each outline both as a flat list and as linked nodes, so annotateMacro can be run over both
// kinds of lineage and must give the same result. Where nothing is masked, the joined lines must
// equal the file content made from buildRunMacro. maskPasswords is also tested alone on bare
// lines. The declaration below lets RunnerProgram be a test data column.
Q_DECLARE_METATYPE(vantor::RunnerProgram)

namespace {

// Both forms of one tree, built from lines "level flags name|macro"; "~" in
// a macro stands for CR LF.
struct Trees {
    // Records stand in pre-order with their macros unencoded. A parent is not stored: it is the
    // nearest earlier record whose level is one lower.
    NodeList flat;
    NodeTree tree;
    std::vector<TreeNode *> treeNodes; // same order as flat

    explicit Trees(const QByteArray &outline)
    {
        // Entry n is the latest node of level n on the open path. Entry 0 is the tree's top, so a
        // level 1 record finds its parent there.
        std::vector<TreeNode *> lastAtLevel{tree.top()};
        for (const QByteArray &line : outline.split('\n')) {
            // Only the first two blanks and the first bar after them separate fields, so "Web 1"
            // is a valid name and a macro may hold blanks and bars.
            const int sp1 = line.indexOf(' ');
            const int sp2 = line.indexOf(' ', sp1 + 1);
            const int bar = line.indexOf('|', sp2 + 1);
            NodeRecord d;
            d.level = line.left(sp1).toInt();
            // Flags are a decimal number; the rows use 1 for the log session and 4 for the orphan
            // flag.
            d.flags = static_cast<std::uint8_t>(line.mid(sp1 + 1, sp2 - sp1 - 1).toInt());
            d.name = sb(line.mid(sp2 + 1, bar - sp2 - 1));
            d.macro = sb(line.mid(bar + 1).replace('~', "\r\n"));
            flat.push_back(d);
            // The flat list already has its copy with the plain text. Encoding before that push
            // would put the encoded form into both.
            d.macro = encodeField(d.macro); // the tree form keeps it encoded
            // Levels start at 1, and a line may be at most one level deeper than the line before
            // it, since the index is not checked.
            TreeNode *n = tree.addChild(lastAtLevel[static_cast<std::size_t>(d.level - 1)], d);
            // Deeper entries are dropped before the new node goes in: after levels 1 and 2,
            // another level 1 line cuts the path back to the top and adds itself.
            lastAtLevel.resize(static_cast<std::size_t>(d.level));
            lastAtLevel.push_back(n);
            treeNodes.push_back(n);
        }
    }
    // The first record of that name in pre-order wins, so a row should run a node whose name is
    // unique in its outline; -1 means there is none.
    int indexOf(const QByteArray &name) const
    {
        for (std::size_t i = 0; i < flat.size(); ++i) {
            if (flat[i].name == sb(name))
                return static_cast<int>(i);
        }
        return -1;
    }
};

MacroEnvironment env()
{
    // Fixed values make the expected texts literal: now appears in a log name as 20261214104133,
    // and $user$ gives "tester", the user name in lower case.
    MacroEnvironment e;
    e.userName = "Tester";
    e.computerName = "WS-01";
    e.windowsFolder = "C:\\Windows";
    e.programFolder = "C:\\Vantor\\";
    e.logsFolder = "C:\\Logs\\";
    e.teraTermPath = "C:\\Tools\\ttermpro.exe";
    e.treeFile = "C:\\Data\\hosts.vxf";
    e.now = {2026, 12, 14, 10, 41, 33};
    return e;
}

// "path<TAB>text" per line, a "*" before the path of a masked line.
QByteArray describe(const AnnotatedMacro &macro)
{
    QByteArray out;
    // An empty macro line still yields its path and a tab, which tells it apart from a line that
    // is not there.
    for (const AnnotatedLine &line : macro.lines) {
        out += (line.masked ? "*" : "") + QByteArray::fromStdString(line.nodePath) + '\t'
            + QByteArray::fromStdString(line.text) + '\n';
    }
    return out;
}

} // namespace

class TestAnnotatedMacro : public QObject
{
    Q_OBJECT

private slots:
    // The run column names the node to start, and withAncestors false means its own macro alone.
    // The expected column has the form that describe() gives.
    void annotatesEachLineWithItsNode_data()
    {
        QTest::addColumn<QByteArray>("outline");
        QTest::addColumn<QByteArray>("run");
        QTest::addColumn<bool>("withAncestors");
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("logRequest");

        constexpr RunnerProgram C = RunnerProgram::Configurator;
        constexpr RunnerProgram T = RunnerProgram::TrayLauncher;
        // The letter case of the variable matters: for "Web 1" the lower-case form gives "Web" and
        // the upper-case form the whole name, so the string becomes 'Web Web 1'. For "Servers"
        // both give the same.
        const QByteArray serversWeb = "1 0 Servers|connect '$connection$'~; $CONNECTION$\n"
                                      "2 0 Web 1|sendln '$connection$ $CONNECTION$'";
        QTest::addRow("inheritance, each node's own $connection$")
            << serversWeb << QByteArray("Web 1") << true << C
            << QByteArray("\\Servers\tconnect 'Servers'\n\\Servers\t; Servers\n\\Servers\\Web 1\tsendln 'Web Web 1'\n")
            << false;
        QTest::addRow("Run: the node alone") << serversWeb << QByteArray("Web 1") << false << C
                                             << QByteArray("\\Servers\\Web 1\tsendln 'Web Web 1'\n") << false;
        // The flag cuts macros, not paths: the text "jump" is missing, yet both remaining lines
        // still have \\Jump in their path.
        QTest::addRow("orphan flag on the middle node stops the walk there")
            << QByteArray("1 0 Jump|jump\n2 4 Servers|servers\n3 0 Web 1|web") << QByteArray("Web 1") << true << C
            << QByteArray("\\Jump\\Servers\tservers\n\\Jump\\Servers\\Web 1\tweb\n") << false;
        QTest::addRow("orphan flag on the node: its own macro only")
            << QByteArray("1 0 Jump|jump\n2 0 Servers|servers\n3 4 Web 1|web") << QByteArray("Web 1") << true << T
            << QByteArray("\\Jump\\Servers\\Web 1\tweb\n") << false;
        QTest::addRow("$orphan$ in an ancestor stops after it and disappears")
            << QByteArray("1 0 Jump|jump\n2 0 Servers|$ORPHAN$servers\n3 0 Web 1|web") << QByteArray("Web 1") << true
            << C << QByteArray("\\Jump\\Servers\tservers\n\\Jump\\Servers\\Web 1\tweb\n") << false;
        // The parts are joined by a line break of their own, so A's text, which already ends in CR
        // LF, gives a third, empty line. B's final CR LF ends the whole text and adds none.
        QTest::addRow("an ancestor's final line break is an empty line of its own")
            << QByteArray("1 0 A|a1~a2~\n2 0 B|b1~") << QByteArray("B") << true << C
            << QByteArray("\\A\ta1\n\\A\ta2\n\\A\t\n\\A\\B\tb1\n") << false;
        QTest::addRow("empty own macro: the ancestors' lines only")
            << QByteArray("1 0 A|a1\n2 0 B|") << QByteArray("B") << true << C << QByteArray("\\A\ta1\n") << false;
        // A first-level node has no parent to name. The two programs treat that case differently,
        // so the view has to follow the one that will run the macro.
        QTest::addRow("first-level $parent$: the utility removes it")
            << QByteArray("1 0 Top|x$parent$y") << QByteArray("Top") << true << C << QByteArray("\\Top\txy\n")
            << false;
        QTest::addRow("first-level $parent$: the tray launcher keeps it")
            << QByteArray("1 0 Top|x$parent$y") << QByteArray("Top") << true << T
            << QByteArray("\\Top\tx$parent$y\n") << false;
        // The log name is built from the node that runs, even in an ancestor's line: the path
        // joined by "_", the dot written as %2E, then the time from env().
        QTest::addRow("the log name in an ancestor's part uses the whole stem")
            << QByteArray("1 0 Servers|logopen $logfilename$ 0 0\n2 0 Web.1|$user$")
            << QByteArray("Web.1") << true << C
            << QByteArray("\\Servers\tlogopen Servers_Web%2E1_20261214104133.log 0 0\n\\Servers\\Web.1\ttester\n")
            << false;
        QTest::addRow("$LOGIT$ in an ancestor asks for a log")
            << QByteArray("1 0 A|$LOGIT$a\n2 0 B|b") << QByteArray("B") << true << C
            << QByteArray("\\A\ta\n\\A\\B\tb\n") << true;
        QTest::addRow("the node's Log session flag asks for a log")
            << QByteArray("1 0 A|a\n2 1 B|b") << QByteArray("B") << true << C << QByteArray("\\A\ta\n\\A\\B\tb\n")
            << true;
        QTest::addRow("prompted variables stay for the run to ask")
            << QByteArray("1 0 A|sendln '$[1]$'") << QByteArray("A") << true << C
            << QByteArray("\\A\tsendln '$[1]$'\n") << false;
        // Masking works across the border between nodes: the prompt is the last line of Jump, so
        // the first sendln of Host is its answer. The second sendln answers nothing and stays.
        QTest::addRow("a password prompt in the parent, the answer in the node")
            << QByteArray("1 0 Jump|connect 'jump'~wait 'assword:'\n2 0 Host|sendln 'S3cret!'~sendln 'ls'")
            << QByteArray("Host") << true << C
            << QByteArray("\\Jump\tconnect 'jump'\n\\Jump\twait 'assword:'\n*\\Jump\\Host\tsendln ********\n"
                          "\\Jump\\Host\tsendln 'ls'\n")
            << false;
    }
    void annotatesEachLineWithItsNode()
    {
        QFETCH(QByteArray, outline);
        QFETCH(QByteArray, run);
        QFETCH(bool, withAncestors);
        QFETCH(RunnerProgram, program);
        QFETCH(QByteArray, expected);
        QFETCH(bool, logRequest);

        Trees trees(outline);
        const int index = trees.indexOf(run);
        // A misspelt run name would give -1 and be used as an index below, so the row has to fail
        // here.
        QVERIFY(index >= 0);
        const TreeLineage treeLineage(trees.treeNodes[static_cast<std::size_t>(index)]);
        const FlatLineage flatLineage(trees.flat, index);
        for (const MacroLineage *lineage : {static_cast<const MacroLineage *>(&treeLineage),
                                            static_cast<const MacroLineage *>(&flatLineage)}) {
            // The empty third argument means that there is no editor text, so the stored macro of
            // the node is used.
            const AnnotatedMacro annotated = annotateMacro(*lineage, withAncestors, {}, env(), program);
            QVERIFY(!annotated.tooLarge);
            QCOMPARE(describe(annotated), expected);
            QCOMPARE(annotated.logRequest, logRequest);
            // Where nothing is masked the lines are exactly what a run writes.
            const bool anyMasked = std::any_of(annotated.lines.begin(), annotated.lines.end(),
                                               [](const AnnotatedLine &l) { return l.masked; });
            // A masked line differs from the run's text on purpose, so rows with one are checked
            // against the expected column alone.
            if (!anyMasked) {
                const MacroRun runMacro = buildRunMacro(*lineage, withAncestors, {}, env(), program);
                QCOMPARE(QByteArray::fromStdString(annotatedText(annotated)),
                         QByteArray::fromStdString(macroFileContent(runMacro.text)));
                QCOMPARE(annotated.logRequest, runMacro.logRequest);
            }
        }
    }

    // The editor's text replaces the stored macro, as in a run with unapplied edits.
    void usesTheEditorTextOfTheNode()
    {
        Trees trees("1 0 A|a\n2 0 B|stored");
        const TreeLineage lineage(trees.treeNodes[1]);
        OwnTextSource source;
        // Only the node's own macro is replaced: the line from A stays and "stored" is gone. The
        // new text still has its variables filled in, and a bare LF ends a line too.
        source.text = "edited $connection$\nsecond";
        // The flags stored in the outline are 0, so the log request can come only from here.
        source.logSession = true;
        const AnnotatedMacro annotated = annotateMacro(lineage, true, source, env(), RunnerProgram::Configurator);
        QCOMPARE(describe(annotated), QByteArray("\\A\ta\n\\A\\B\tedited B\n\\A\\B\tsecond\n"));
        QVERIFY(annotated.logRequest);
    }

    void refusesWhatARunRefuses()
    {
        // A name that brings in the variable it replaces: 100,000 tokens of
        // 12 bytes each become 240 bytes, past the size limit.
        const QByteArray name = QByteArray("$connection$").repeated(20);
        // The macro of 1.2 million bytes would grow to 24 million. It belongs to the ancestor
        // while B is run, so inherited text counts towards the limit.
        Trees trees("1 0 " + name + "|" + QByteArray("$connection$").repeated(100000) + "\n2 0 B|b");
        const TreeLineage lineage(trees.treeNodes.back());
        QVERIFY(buildRunMacro(lineage, true, {}, env(), RunnerProgram::Configurator).tooLarge);
        const AnnotatedMacro annotated = annotateMacro(lineage, true, {}, env(), RunnerProgram::Configurator);
        QVERIFY(annotated.tooLarge);
        // A refusal leaves no lines at all, so no half-built view can be taken for the macro.
        QVERIFY(annotated.lines.empty());
    }

    void masksPasswordLines_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("expected"); // "*" marks a masked line

        // An unquoted value ends at the first blank, so the mask covers "Top". In /auth=password
        // the word is a value and not the option's name, so it stays.
        QTest::addRow("ssh connect option")
            << QByteArray("connect 'host:22 /ssh /2 /auth=password /user=root /passwd=Top secret'")
            << QByteArray("*connect 'host:22 /ssh /2 /auth=password /user=root /passwd=******** secret'");
        // A quoted value is replaced with its quotes and the blank in it. The mask is eight
        // asterisks whatever the length, and each option in the line gets one.
        QTest::addRow("option in any case, quoted value, twice")
            << QByteArray("connect 'h /PASSWORD=\"a b\" /passwd=x'")
            << QByteArray("*connect 'h /PASSWORD=******** /passwd=********'");
        // Everything after the equals sign goes, a trailing comment included, and a blank and the
        // mask take its place: pwd='x' becomes pwd= ********.
        QTest::addRow("password variable assignment")
            << QByteArray("  MyPassword = 'hunter2' ; comment\npwd='x'\nsecretKey = 'k'")
            << QByteArray("*  MyPassword = ********\n*pwd= ********\n*secretKey = ********");
        QTest::addRow("comparison is no assignment") << QByteArray("if password == 1 then")
                                                     << QByteArray("if password == 1 then");
        QTest::addRow("other assignments stay") << QByteArray("user = 'root'\nhost='h'")
                                                << QByteArray("user = 'root'\nhost='h'");
        // Empty lines and comments do not break the link between prompt and answer, but only the
        // first send command after the prompt is masked.
        QTest::addRow("answer to a password prompt, comments and blanks between")
            << QByteArray("wait 'Password:'\n\n; type it\n  SendLn 'S3cret'\nsendln 'ls'")
            << QByteArray("wait 'Password:'\n\n; type it\n*  SendLn ********\nsendln 'ls'");
        QTest::addRow("other wait commands and words")
            << QByteArray("waitln 'Enter PWD'\nsend 'a' #13\nwaitregex 'passphrase'\nsendlnbroadcast 'k'\n"
                          "wait4all 'SECRET'\nsendtext 'x'")
            << QByteArray("waitln 'Enter PWD'\n*send ********\nwaitregex 'passphrase'\n*sendlnbroadcast ********\n"
                          "wait4all 'SECRET'\n*sendtext ********");
        QTest::addRow("a statement between prompt and send breaks the link")
            << QByteArray("wait 'Password:'\npause 1\nsendln 'not a password'")
            << QByteArray("wait 'Password:'\npause 1\nsendln 'not a password'");
        QTest::addRow("a prompt for something else") << QByteArray("wait 'login:'\nsendln 'root'")
                                                     << QByteArray("wait 'login:'\nsendln 'root'");
        QTest::addRow("sendln without argument stays") << QByteArray("wait 'Password:'\nsendln")
                                                       << QByteArray("wait 'Password:'\nsendln");
        // strcopy names its target last, so the mask covers what stands between command and
        // variable. The other commands here name it first, and all that follows is masked,
        // positions included.
        QTest::addRow("string commands that store into a password variable")
            << QByteArray("strconcat password 'hunter2'\nStrConcat  MyPwd  'a' ; c\nsprintf2 secret '%s%d' 'x' 7\n"
                          "strinsert pass 1 'abc'\nstrreplace pwd 1 'a' 'b'\ntoupper PASSWORD 'x'\nint2str pwd 1234\n"
                          "strcopy 'hunter2' 1 6 password")
            << QByteArray("*strconcat password ********\n*StrConcat  MyPwd ********\n*sprintf2 secret ********\n"
                          "*strinsert pass ********\n*strreplace pwd ********\n*toupper PASSWORD ********\n"
                          "*int2str pwd ********\n*strcopy ******** password");
        // What counts is the variable written to: password as a source, as in the first and third
        // line, hides nothing, and strconcat pwd has no value to hide.
        QTest::addRow("string commands into other variables stay")
            << QByteArray("strconcat msg password\nstrconcat user 'root'\nstrcopy password 1 3 head\nstrconcat pwd")
            << QByteArray("strconcat msg password\nstrconcat user 'root'\nstrcopy password 1 3 head\nstrconcat pwd");
        // The literals here are a file name, a host and dialog texts, and the sendln follows no
        // wait command.
        QTest::addRow("commands that take no typed password stay")
            << QByteArray("getpassword 'pw.dat' 'host' pw\npasswordbox 'Password' 'Login'\nsendln pw")
            << QByteArray("getpassword 'pw.dat' 'host' pw\npasswordbox 'Password' 'Login'\nsendln pw");
    }
    void masksPasswordLines()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, expected);
        std::vector<AnnotatedLine> annotated;
        // Each line starts unmasked, and maskPasswords works on the vector in place: it rewrites
        // the text and sets the flag.
        for (const QByteArray &line : lines.split('\n'))
            annotated.push_back({sb(line), 0, "\\A", false});
        maskPasswords(annotated);
        QByteArrayList got;
        for (const AnnotatedLine &line : annotated)
            got << (line.masked ? "*" : "") + QByteArray::fromStdString(line.text);
        QCOMPARE(got.join('\n'), expected);
    }
};

// No application object is created, since these tests work on strings and node lists without
// widgets or an event loop.
QTEST_APPLESS_MAIN(TestAnnotatedMacro)
#include "tst_annotatedmacro.moc"
