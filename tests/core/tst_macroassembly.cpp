// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MacroAssembly.h"
#include "core/NodeText.h"
#include "core/NodePath.h"
#include "core/TreeFile.h"

#include <QElapsedTimer>

#include <ctime>
#include <random>
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {


// Both forms of one tree, built from lines "level flags name|macro".
struct Trees {
    NodeList flat;
    NodeTree tree;
    std::vector<TreeNode *> treeNodes; // same order as flat

    explicit Trees(const QByteArray &outline)
    {
        // Holds the latest node of each level, with the top node at index 0, so the parent of a
        // line is the entry one level up. For levels 1, 2, 2 the list grows to top, A, B; the
        // third line finds A at index 1 again, cuts the list to two entries and appends C. Lines
        // must therefore come parents first, and a level may be at most one deeper than the line
        // before, or the index runs past the end.
        std::vector<TreeNode *> lastAtLevel{tree.top()};
        for (const QByteArray &line : outline.split('\n')) {
            const int sp1 = line.indexOf(' ');
            const int sp2 = line.indexOf(' ', sp1 + 1);
            // The bar is searched for only after the second space, and the first one found ends
            // the name: names may hold spaces but no bar, macros may hold both. In "1 0 |top" the
            // bar follows the space at once and the name is empty.
            const int bar = line.indexOf('|', sp2 + 1);
            NodeRecord d;
            d.level = line.left(sp1).toInt();
            d.flags = static_cast<std::uint8_t>(line.mid(sp1 + 1, sp2 - sp1 - 1).toInt());
            d.name = sb(line.mid(sp2 + 1, bar - sp2 - 1));
            d.macro = sb(line.mid(bar + 1));
            flat.push_back(d);
            d.macro = encodeField(d.macro); // the tree form keeps it encoded
            TreeNode *n = tree.addChild(lastAtLevel[static_cast<std::size_t>(d.level - 1)], d);
            // Drops the entries of this level and deeper ones, so later lines cannot hang on a
            // branch that has ended.
            lastAtLevel.resize(static_cast<std::size_t>(d.level));
            lastAtLevel.push_back(n);
            treeNodes.push_back(n);
        }
    }
    int indexOf(const QByteArray &name) const
    {
        for (std::size_t i = 0; i < flat.size(); ++i) {
            if (flat[i].name == sb(name))
                return static_cast<int>(i);
        }
        return -1;
    }
};

MacroEnvironment baseEnv()
{
    // The expected texts of many rows depend on these values: the accented letter shows case
    // folding, the space in the program folder brings quotes, and the fixed time appears in log
    // file names as 20261214104133. Fields not set here keep their defaults.
    MacroEnvironment env;
    env.userName = "J\xF6rg";
    env.computerName = "WS-01";
    env.windowsFolder = "C:\\Windows"; // as GetWindowsDirectory gives it: no final separator
    env.programFolder = "C:\\Program Files\\Vantor\\";
    env.logsFolder = "C:\\Users\\j\\AppData\\Local\\Vantor\\Logs\\";
    env.teraTermPath = "C:\\Tools\\TTERMPRO.EXE";
    env.treeFile = "C:\\Data\\My Hosts.vxf";
    env.now = {2026, 12, 14, 10, 41, 33};
    return env;
}

// Applies "key=value" lines to an environment.
MacroEnvironment envWith(const QByteArray &setup)
{
    MacroEnvironment env = baseEnv();
    // Splitting an empty setup would still give one empty line, whose empty key ends in qFatal
    // below.
    if (setup.isEmpty())
        return env;
    for (const QByteArray &line : setup.split('\n')) {
        const int eq = line.indexOf('=');
        const QByteArray key = line.left(eq);
        const std::string value = sb(line.mid(eq + 1));
        if (key == "separator") env.separator = value.at(0);
        else if (key == "programFolder") env.programFolder = value;
        else if (key == "logsFolder") env.logsFolder = value;
        else if (key == "teraTermPath") env.teraTermPath = value;
        else if (key == "treeFile") env.treeFile = value;
        else if (key == "varName") env.varName = value;
        else if (key == "varEmail") env.varEmail = value;
        else if (key == "varPhone") env.varPhone = value;
        else if (key == "varMobile") env.varMobile = value;
        else if (key == "varPager") env.varPager = value;
        else qFatal("unknown key %s", key.constData());
    }
    return env;
}

// Servers is one word and Web 1 is two: the two spellings give the same text for the first node,
// but Web and Web 1 for the second.
const QByteArray kServersWeb = "1 0 Servers|connect $connection$ $CONNECTION$\n"
                               "2 0 Web 1|login $connection$ $CONNECTION$";
const QByteArray kJump = "1 %1 Jump|jump\n2 %2 Servers|servers\n3 %3 Web 1|web";

QByteArray jump(int jumpFlags, int serversFlags, int webFlags)
{
    return QString::fromLatin1(kJump).arg(jumpFlags).arg(serversFlags).arg(webFlags).toLatin1();
}


// The assembly as first written: every ancestor's replacements run over the
// whole working text. Quadratic in the depth and unbounded in size, but plain
// to read; the real assembly must give the same text and stem.
bool referenceContains(const std::string &text, std::string_view token)
{
    // Deleting the token from a copy and comparing sizes finds exactly what replaceVariable would
    // match, in any spelling. For a$Parent$b and the token $PARENT$ the copy shrinks from 10 bytes
    // to 2, so the token is there; the text itself is not changed.
    std::string copy = text;
    replaceVariable(copy, token, "", true);
    return copy.size() != text.size();
}

void referenceNodeTokens(std::string &text, const MacroLineage &node, int up, RunnerProgram program)
{
    // The order counts. A name put in here may hold $parent$ or $branch$ and is filled by the
    // steps below for the same node, whereas a $connection$ brought in by the parent's name has to
    // wait for the next ancestor's pass.
    replaceNameVariable(text, node.name(up), "$connection$", "$CONNECTION$");
    if (referenceContains(text, "$PARENT$")) {
        // A node with a parent uses its name. Without one the two programs part: the configurator
        // removes every spelling, as an empty name does, and the tray launcher leaves the text
        // alone.
        if (up + 1 < node.count())
            replaceNameVariable(text, node.name(up + 1), "$parent$", "$PARENT$");
        else if (program == RunnerProgram::Configurator)
            replaceNameVariable(text, "", "$parent$", "$PARENT$");
    }
    if (referenceContains(text, "$BRANCH$")) {
        // The path writes a backslash within a name as %5C, so the last backslash is a true
        // separator. \My Servers\Web 1 is cut to \My Servers\, and \Servers to a lone backslash.
        // Each result is quoted as a whole when it holds a space.
        const std::string path = node.path(up);
        const std::size_t cut = path.rfind('\\');
        const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
        // Only these two exact spellings are replaced, though the check above accepts others:
        // $Branch$ stays. The folder goes in first, so a $BRANCH$ inside a name in it is filled by
        // the second call.
        replaceVariable(text, "$branch$", quoteIfSpace(folder), false);
        replaceVariable(text, "$BRANCH$", quoteIfSpace(path), false);
    }
}

AssembledMacro referenceAssemble(const MacroLineage &node, bool withAncestors, RunnerProgram program)
{
    AssembledMacro result;
    if (node.count() == 0)
        return result;
    // Index 0 is the node being run and higher indexes are its ancestors, up to the first level.
    result.text = node.macro(0);
    result.rawStem = node.name(0) + "_";
    referenceNodeTokens(result.text, node, 0, program);
    // Decided after the node's own names are in place, so an $ORPHAN$ that comes from a name also
    // cuts off the ancestors.
    const bool walk = withAncestors && !referenceContains(result.text, "$ORPHAN$")
        && !(node.flags(0) & NodeFlag::Orphan);
    bool stopped = false;
    if (walk) {
        for (int up = 1; up < node.count(); ++up) {
            // The ancestor's macro goes in front before its names are filled in, and the
            // replacements also reach the text below it. That is how a $Connection$ left over by a
            // name with a space is still filled by the first ancestor whose name has none.
            result.text = node.macro(up) + "\r\n" + result.text;
            // An ancestor without a name adds no lone underscore, whereas the run node's own
            // underscore above is written even for an empty name.
            if (!node.name(up).empty())
                result.rawStem = node.name(up) + "_" + result.rawStem;
            referenceNodeTokens(result.text, node, up, program);
            // Tested after the ancestor was added: an orphan ancestor still takes part, and only
            // the nodes above it are left out.
            if (referenceContains(result.text, "$ORPHAN$") || (node.flags(up) & NodeFlag::Orphan)) {
                stopped = true;
                break;
            }
        }
    }
    // If the walk got past the last ancestor, each step found the text free of the mark, and
    // nothing is left to remove.
    if (!walk || stopped)
        replaceVariable(result.text, "$orphan$", "", true);
    return result;
}

// A chain of `depth` nodes (levels 1 to depth), each with the same name and
// macro, in both forms.
struct Chain {
    NodeList flat;
    NodeTree tree;
    const TreeNode *deepest = nullptr;

    Chain(int depth, const std::string &name, const std::string &macro)
    {
        TreeNode *parent = tree.top();
        for (int level = 1; level <= depth; ++level) {
            NodeRecord d;
            d.level = level;
            d.name = name;
            d.macro = macro;
            flat.push_back(d);
            d.macro = encodeField(macro);
            parent = tree.addChild(parent, d);
        }
        deepest = parent;
    }
};

// The bytes of a tree file holding the chain.
std::string chainFile(const Chain &chain)
{
    NodeList stored = chain.flat;
    for (NodeRecord &d : stored)
        d.macro = encodeField(d.macro);
    std::string out;
    writeNodeArray(stored, out);
    return out;
}

} // namespace

// Slots named like a function under test hide that function inside the class, which is why such
// calls are written with vantor:: in front; without it replaceVariable would name the slot itself.
// sb() and qb() convert between QByteArray and std::string, so that results are compared and
// printed by Qt as bytes.
class TestMacroAssembly : public QObject
{
    Q_OBJECT
private slots:
    void replaceVariable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("anyCase");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("exact spelling only") << QByteArray("$user$ $USER$ $user$") << QByteArray("$user$")
                                             << QByteArray("x") << false << QByteArray("x $USER$ x");
        QTest::addRow("every spelling") << QByteArray("$User$ $USER$ $uSeR$") << QByteArray("$user$")
                                        << QByteArray("x") << true << QByteArray("x x x");
        QTest::addRow("adjacent") << QByteArray("$a$$a$") << QByteArray("$a$") << QByteArray("x") << false
                                  << QByteArray("xx");
        // The value holds the token twice. The search goes on behind the inserted text; if it
        // began inside it, the text would grow without end.
        QTest::addRow("value not searched again") << QByteArray("<$a$>") << QByteArray("$a$")
                                                  << QByteArray("$a$$a$") << true << QByteArray("<$a$$a$>");
        QTest::addRow("removal") << QByteArray("a$SNIPPET$b") << QByteArray("$snippet$") << QByteArray()
                                 << true << QByteArray("ab");
        // Text and token are single-byte strings: E9 and C9 are the small and capital form of one
        // letter, so folding only A to Z would miss the match.
        QTest::addRow("accented letters fold") << QByteArray("$\xE9t\xE9$") << QByteArray("$\xC9T\xC9$")
                                               << QByteArray("y") << true << QByteArray("y");
        QTest::addRow("no match") << QByteArray("$use$") << QByteArray("$user$") << QByteArray("x") << true
                                  << QByteArray("$use$");
    }
    void replaceVariable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, value);
        QFETCH(bool, anyCase);
        QFETCH(QByteArray, expected);
        std::string t = sb(text);
        vantor::replaceVariable(t, sb(token), sb(value), anyCase);
        QCOMPARE(qb(t), expected);
    }

    void replaceNameVariable_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("one word: every spelling") << QByteArray("Servers")
                                                  << QByteArray("Servers Servers Servers");
        QTest::addRow("two words") << QByteArray("Web 1") << QByteArray("Web Web 1 $Connection$");
        QTest::addRow("empty name removes all") << QByteArray() << QByteArray("  ");
        // The first word of a name that begins with a space is empty: $connection$ vanishes, the
        // space after it and the name's own space remain, and $Connection$ stays as it does for
        // two words.
        QTest::addRow("leading space") << QByteArray(" x") << QByteArray("  x $Connection$");
    }
    void replaceNameVariable()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, expected);
        std::string t = "$connection$ $CONNECTION$ $Connection$";
        vantor::replaceNameVariable(t, sb(name), "$connection$", "$CONNECTION$");
        QCOMPARE(qb(t), expected);
    }

    void assemble_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QByteArray>("run");
        QTest::addColumn<bool>("withAncestors");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QByteArray>("ownText"); // null: the stored macro
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stem");

        for (bool tray : {false, true}) {
            const char *p = tray ? "tray" : "config";
            QTest::addRow("%s: Servers / Web 1 branch", p)
                << kServersWeb << QByteArray("Web 1") << true << tray << QByteArray()
                << QByteArray("connect Servers Servers\r\nlogin Web Web 1") << QByteArray("Servers_Web 1_");
            QTest::addRow("%s: no orphan: whole line", p)
                << jump(0, 0, 0) << QByteArray("Web 1") << true << tray << QByteArray()
                << QByteArray("jump\r\nservers\r\nweb") << QByteArray("Jump_Servers_Web 1_");
            QTest::addRow("%s: orphan flag on Servers", p)
                << jump(0, flagBit(NodeFlag::Orphan), 0) << QByteArray("Web 1") << true << tray << QByteArray()
                << QByteArray("servers\r\nweb") << QByteArray("Servers_Web 1_");
            QTest::addRow("%s: orphan flag on Web 1", p)
                << jump(0, 0, flagBit(NodeFlag::Orphan)) << QByteArray("Web 1") << true << tray << QByteArray()
                << QByteArray("web") << QByteArray("Web 1_");
        }
        QTest::addRow("without ancestors")
            << kServersWeb << QByteArray("Web 1") << false << false << QByteArray()
            << QByteArray("login Web Web 1") << QByteArray("Web 1_");
        // Only the mark is taken out; the spaces on both sides stay, hence two in a row. The mark
        // counts in this mixed spelling too.
        QTest::addRow("$orphan$ in own macro")
            << QByteArray("1 0 Jump|jump\n2 0 Web|web $Orphan$ x") << QByteArray("Web") << true << true
            << QByteArray() << QByteArray("web  x") << QByteArray("Web_");
        QTest::addRow("$orphan$ in own macro, no ancestors asked")
            << QByteArray("1 0 Jump|jump\n2 0 Web|web $orphan$") << QByteArray("Web") << false << false
            << QByteArray() << QByteArray("web ") << QByteArray("Web_");
        QTest::addRow("$orphan$ in the middle ancestor")
            << QByteArray("1 0 Jump|jump\n2 0 Servers|servers $ORPHAN$\n3 0 Web 1|web") << QByteArray("Web 1")
            << true << false << QByteArray() << QByteArray("servers \r\nweb") << QByteArray("Servers_Web 1_");
        QTest::addRow("$orphan$ in the first-level ancestor")
            << QByteArray("1 0 Jump|jump $orphan$\n2 0 Web|web") << QByteArray("Web") << true << false
            << QByteArray() << QByteArray("jump \r\nweb") << QByteArray("Jump_Web_");
        QTest::addRow("orphan flag on first-level node, walk ends there")
            << jump(flagBit(NodeFlag::Orphan), 0, 0) << QByteArray("Web 1") << true << false << QByteArray()
            << QByteArray("jump\r\nservers\r\nweb") << QByteArray("Jump_Servers_Web 1_");
        QTest::addRow("config: $parent$ of first-level node disappears")
            << QByteArray("1 0 Servers|a $parent$ $PARENT$ $Parent$ b") << QByteArray("Servers") << true << false
            << QByteArray() << QByteArray("a    b") << QByteArray("Servers_");
        QTest::addRow("tray: $parent$ of first-level node stays")
            << QByteArray("1 0 Servers|a $parent$ $PARENT$ b") << QByteArray("Servers") << true << true
            << QByteArray() << QByteArray("a $parent$ $PARENT$ b") << QByteArray("Servers_");
        QTest::addRow("$parent$ of second-level node")
            << QByteArray("1 0 Main Servers|\n2 0 Web|$parent$/$PARENT$") << QByteArray("Web") << false << false
            << QByteArray() << QByteArray("Main/Main Servers") << QByteArray("Web_");
        // Web fills its own $parent$ before the part of Servers is added. Servers then has no
        // parent, and the tray launcher leaves the token in its part.
        QTest::addRow("tray: $parent$ in the first-level ancestor's part stays")
            << QByteArray("1 0 Servers|s $parent$\n2 0 Web|w $parent$") << QByteArray("Web") << true << true
            << QByteArray() << QByteArray("s $parent$\r\nw Servers") << QByteArray("Servers_Web_");
        QTest::addRow("$branch$ of first-level node")
            << QByteArray("1 0 Servers|$branch$ $BRANCH$") << QByteArray("Servers") << false << false
            << QByteArray() << QByteArray("\\ \\Servers") << QByteArray("Servers_");
        QTest::addRow("$branch$ with a space")
            << QByteArray("1 0 My Servers|\n2 0 Web 1|$branch$ $BRANCH$ $Branch$") << QByteArray("Web 1") << false
            << false << QByteArray()
            << QByteArray("\"\\My Servers\\\" \"\\My Servers\\Web 1\" $Branch$") << QByteArray("Web 1_");
        // The tokens in the middle node's macro take the names of that node and its parent Lab,
        // not those of the run node Web. Lab's own macro is empty but still adds its line break.
        QTest::addRow("ancestor's tokens use the ancestor")
            << QByteArray("1 0 Lab|\n2 0 Jump Host|$connection$ $CONNECTION$ $parent$ $branch$\n3 0 Web|x")
            << QByteArray("Web") << true << false << QByteArray()
            << QByteArray("\r\nJump Jump Host Lab \\Lab\\\r\nx") << QByteArray("Lab_Jump Host_Web_");
        // The path writes the backslash in the name as %5C to keep it apart from separators; the
        // raw stem keeps it, since encodeStem comes later.
        QTest::addRow("escaped name in path")
            << QByteArray("1 0 a\\b|$BRANCH$") << QByteArray("a\\b") << false << false << QByteArray()
            << QByteArray("\\a%5Cb") << QByteArray("a\\b_");
        QTest::addRow("ancestor without name adds nothing to the stem")
            << QByteArray("1 0 |top\n2 0 Web|web") << QByteArray("Web") << true << false << QByteArray()
            << QByteArray("top\r\nweb") << QByteArray("Web_");
        QTest::addRow("editor text replaces the stored macro")
            << kServersWeb << QByteArray("Web 1") << true << false << QByteArray("edited $connection$")
            << QByteArray("connect Servers Servers\r\nedited Web") << QByteArray("Servers_Web 1_");
        // The editor text stands in for the stored macro before marks are looked for, so an
        // $orphan$ already deleted in the editor no longer cuts off Jump.
        QTest::addRow("editor $orphan$ counts, stored one does not")
            << QByteArray("1 0 Jump|jump\n2 0 Web|web $orphan$") << QByteArray("Web") << true << false
            << QByteArray("edited") << QByteArray("jump\r\nedited") << QByteArray("Jump_Web_");
    }
    void assemble()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QByteArray, run);
        QFETCH(bool, withAncestors);
        QFETCH(bool, tray);
        QFETCH(QByteArray, ownText);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stem);

        const Trees trees(tree);
        const int index = trees.indexOf(run);
        // QVERIFY leaves the slot on failure. Without it a -1 from a mistyped name would be cast
        // to a huge index into treeNodes.
        QVERIFY(index >= 0);
        const RunnerProgram program = tray ? RunnerProgram::TrayLauncher : RunnerProgram::Configurator;
        // A null ownText means no editor text; an empty but non-null one would mean an editor
        // holding nothing, so isNull() is needed rather than isEmpty().
        const std::optional<std::string> own = ownText.isNull() ? std::nullopt : std::optional(sb(ownText));

        // Both forms of the tree give the same result.
        const FlatLineage flat(trees.flat, index);
        const TreeLineage treeForm(trees.treeNodes[static_cast<std::size_t>(index)]);
        for (const MacroLineage *lineage : {static_cast<const MacroLineage *>(&flat),
                                            static_cast<const MacroLineage *>(&treeForm)}) {
            const AssembledMacro result = assembleMacro(*lineage, withAncestors, program, own);
            QCOMPARE(qb(result.text), text);
            QCOMPARE(qb(result.rawStem), stem);
        }
    }

    void noRunnableNode()
    {
        NodeTree tree;
        // The top node is not a runnable node and gives an empty lineage, as does index 3 of an
        // empty list. Both end in an empty result instead of a read outside the data.
        const AssembledMacro fromTop = assembleMacro(TreeLineage(tree.top()), true, RunnerProgram::Configurator);
        QVERIFY(fromTop.text.empty() && fromTop.rawStem.empty());
        const NodeList empty;
        const AssembledMacro outOfRange = assembleMacro(FlatLineage(empty, 3), true, RunnerProgram::TrayLauncher);
        QVERIFY(outOfRange.text.empty() && outOfRange.rawStem.empty());
    }

    void encodeStem_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("stem");
        QTest::addRow("kept") << QByteArray("Servers_Web 1_(x)-") << QByteArray("Servers_Web 1_(x)-");
        QTest::addRow("dot") << QByteArray("a.b_") << QByteArray("a%2Eb_");
        QTest::addRow("path characters") << QByteArray("a/b\\c:_") << QByteArray("a%2Fb%5Cc%3A_");
        QTest::addRow("high bytes") << QByteArray("\xE9\xFF_") << QByteArray("%E9%FF_");
        // The percent sign must be encoded too: otherwise the names a. and a%2E would share one
        // stem.
        QTest::addRow("percent itself") << QByteArray("50%_") << QByteArray("50%25_");
    }
    void encodeStem()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, stem);
        QCOMPARE(qb(vantor::encodeStem(sb(raw))), stem);
    }

    void substitute_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QByteArray>("rawStem");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray sw = "Servers_Web 1_";
        // Capital spelling gives the name in capitals, small spelling in small letters, and $User$
        // as stored; folding covers the accented letter. $uSER$ is no token and stays.
        QTest::addRow("user name spellings") << QByteArray() << sw << QByteArray("$USER$ $user$ $User$ $uSER$")
                                             << QByteArray("J\xD6RG j\xF6rg J\xF6rg $uSER$");
        QTest::addRow("name, every spelling") << QByteArray("varName=Ann Lee") << sw
                                              << QByteArray("$name$|$NAME$|$Name$")
                                              << QByteArray("Ann Lee|Ann Lee|Ann Lee");
        QTest::addRow("blank name stays") << QByteArray("varName=  ") << sw << QByteArray("$NAME$")
                                          << QByteArray("$NAME$");
        QTest::addRow("email as stored") << QByteArray("varEmail= a@b ") << sw << QByteArray("[$email$]")
                                         << QByteArray("[ a@b ]");
        // Digits, plus, comma, p, # and * are kept; spaces, brackets, hyphens, the dot and the
        // letters of ext go. If nothing is left, as with call me in the next row, the token stays
        // as it does for an empty number.
        QTest::addRow("phone reduced") << QByteArray("varPhone=+1 (555) 123-4567 ext. 9, p2#*") << sw
                                       << QByteArray("$Phone$") << QByteArray("+155512345679,p2#*");
        QTest::addRow("phone of other letters stays") << QByteArray("varPhone=call me") << sw
                                                      << QByteArray("$PHONE$") << QByteArray("$PHONE$");
        QTest::addRow("empty phone stays") << QByteArray() << sw << QByteArray("$PHONE$") << QByteArray("$PHONE$");
        QTest::addRow("mobile and pager") << QByteArray("varMobile=06-12 34\nvarPager=P 99") << sw
                                          << QByteArray("$mobile$ $PAGER$") << QByteArray("061234 P99");
        QTest::addRow("Logs folder: quotes removed, never quoted")
            << QByteArray("logsFolder=C:\\My \"Logs\"\\") << sw << QByteArray("$logdir$")
            << QByteArray("C:\\My Logs\\");
        QTest::addRow("Tera Term folder") << QByteArray() << sw << QByteArray("$TTDir$") << QByteArray("C:\\Tools\\");
        // The Windows folder comes without a final separator and gets one; the program folder has
        // one already and gets no second.
        QTest::addRow("Windows and program folders") << QByteArray() << sw << QByteArray("$windir$|$VantorDir$")
                                                     << QByteArray("C:\\Windows\\|C:\\Program Files\\Vantor\\");
        // Small letters give the file name alone, capitals the full path, and the mixed spelling
        // is left as it is. Quotes go around either one when it holds a space, here the one in Web
        // 1.
        QTest::addRow("log file names") << QByteArray() << sw
                                        << QByteArray("$logfilename$|$LOGFILENAME$|$LogFileName$")
                                        << QByteArray("\"Servers_Web 1_20261214104133.log\"|"
                                                      "\"C:\\Users\\j\\AppData\\Local\\Vantor\\Logs\\Servers_Web "
                                                      "1_20261214104133.log\"|$LogFileName$");
        QTest::addRow("log file name without space") << QByteArray() << QByteArray("a.b_")
                                                     << QByteArray("$logfilename$")
                                                     << QByteArray("a%2Eb_20261214104133.log");
        QTest::addRow("tree file") << QByteArray() << sw << QByteArray("$vxffilename$|$VXFFILENAME$|$VxfFileName$")
                                   << QByteArray("\"My Hosts.vxf\"|\"C:\\Data\\My Hosts.vxf\"|$VxfFileName$");
        // A tree file without a folder is taken to lie in the program folder. The quotes come from
        // the space in Program Files, as hosts.vxf alone has none. With no tree file at all, the
        // next row, only the folder is left.
        QTest::addRow("tree file without folder") << QByteArray("treeFile=hosts.vxf") << sw
                                                  << QByteArray("$vxffilename$|$VXFFILENAME$")
                                                  << QByteArray("hosts.vxf|\"C:\\Program Files\\Vantor\\hosts.vxf\"");
        QTest::addRow("no tree file") << QByteArray("treeFile=") << sw
                                      << QByteArray("[$vxffilename$]|$VXFFILENAME$")
                                      << QByteArray("[]|\"C:\\Program Files\\Vantor\\\"");
        // The separator decides where a path is cut: $vxffilename$ takes the name after the last
        // slash, $TTDIR$ the folder up to and including it.
        QTest::addRow("slash separator")
            << QByteArray("separator=/\nprogramFolder=/opt/vantor\nlogsFolder=/home/u/.local/share/Vantor/Logs/\n"
                          "treeFile=/home/u/My Hosts.vxf\nteraTermPath=/home/u/.wine/tt/ttermpro.exe")
            << QByteArray("Web_")
            << QByteArray("$VANTORDIR$|$vxffilename$|$LOGFILENAME$|$TTDIR$")
            << QByteArray("/opt/vantor/|\"My Hosts.vxf\"|/home/u/.local/share/Vantor/Logs/Web_20261214104133.log|"
                          "/home/u/.wine/tt/");
        QTest::addRow("snippet mark and computer name") << QByteArray() << sw
                                                        << QByteArray("a$Snippet$b $ComputerName$")
                                                        << QByteArray("ab WS-01");
        QTest::addRow("unknown token stays") << QByteArray() << sw << QByteArray("$FOO$ $[1]$")
                                             << QByteArray("$FOO$ $[1]$");
        // The variables are filled in a fixed order, the name before the e-mail address. An
        // $email$ inside the name is therefore still found, while a $name$ inside the address, in
        // the next row, comes too late.
        QTest::addRow("a value holding a later token is filled in too")
            << QByteArray("varName=$email$\nvarEmail=x@y") << sw << QByteArray("$NAME$") << QByteArray("x@y");
        QTest::addRow("a value holding an earlier token stays")
            << QByteArray("varEmail=$name$\nvarName=n") << sw << QByteArray("$EMAIL$") << QByteArray("$name$");
    }
    void substitute()
    {
        QFETCH(QByteArray, setup);
        QFETCH(QByteArray, rawStem);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        const MacroEnvironment env = envWith(setup);
        for (RunnerProgram program : {RunnerProgram::Configurator, RunnerProgram::TrayLauncher}) {
            const MacroRun run = substituteVariables({sb(text), sb(rawStem)}, false, env, program);
            QCOMPARE(qb(run.text), expected);
            QVERIFY(!run.logRequest);
        }
    }

    void logRequest_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("nodeLogSession");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("none") << QByteArray("a") << false << QByteArray("a");
        QTest::addRow("node asks") << QByteArray("a") << true << QByteArray("a");
        QTest::addRow("marker any case") << QByteArray("a $LogIt$ b $LOGIT$") << false << QByteArray("a  b ");
        QTest::addRow("marker and node") << QByteArray("$logit$") << true << QByteArray("");
    }
    void logRequest()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, nodeLogSession);
        QFETCH(QByteArray, expected);
        const MacroRun run = substituteVariables({sb(text), "Web_"}, nodeLogSession, baseEnv(), RunnerProgram::TrayLauncher);
        QCOMPARE(qb(run.text), expected);
        QCOMPARE(run.logRequest, nodeLogSession || text.toUpper().contains("$LOGIT$"));
    }

    void logChoiceOfTheRunNodeOnly()
    {
        const Trees trees("1 1 Servers|s\n2 0 Web|w");
        const MacroEnvironment env = baseEnv();
        // The ancestor's flag does not count.
        QVERIFY(!buildRunMacro(FlatLineage(trees.flat, 1), true, {}, env, RunnerProgram::TrayLauncher).logRequest);
        QVERIFY(buildRunMacro(FlatLineage(trees.flat, 0), true, {}, env, RunnerProgram::TrayLauncher).logRequest);
        // With unapplied edits the check box decides.
        QVERIFY(!buildRunMacro(TreeLineage(trees.treeNodes[0]), true, {std::nullopt, false}, env,
                               RunnerProgram::Configurator).logRequest);
        // The two members of the source are independent: nullopt keeps the stored macro, while
        // true asks for a log although Web's own flag is not set.
        QVERIFY(buildRunMacro(TreeLineage(trees.treeNodes[1]), true, {std::nullopt, true}, env,
                              RunnerProgram::Configurator).logRequest);
    }

    void promptedVariables()
    {
        // $[1]$ occurs twice but is asked for once, and the answer goes into both places. $[3]
        // lacks its closing dollar sign: it is asked for, yet stays in the text. $[10]$ is neither
        // asked for nor replaced.
        const std::string text = "$[1]$ $[2]$ $[1]$ $[3] x $[10]$";
        QStringList asked;
        const VariablePrompt prompt = [&](const std::string &caption, const std::string &question) {
            asked << QString::fromStdString(caption + " / " + question);
            return caption.find("$[1]") != std::string::npos ? std::string("one") : std::string(); // 2: Cancel
        };
        const MacroRun config = substituteVariables({text, "x_"}, false, baseEnv(), RunnerProgram::Configurator, prompt);
        // The empty answer for $[2]$ replaces the token with nothing, which leaves two spaces
        // between the two values of $[1]$.
        QCOMPARE(qb(config.text), QByteArray("one  one $[3] x $[10]$"));
        QCOMPARE(asked, QStringList({"Value of $[1] required / Enter the value of variable $[1]",
                                     "Value of $[2] required / Enter the value of variable $[2]",
                                     "Value of $[3] required / Enter the value of variable $[3]"}));

        // The list still holds the three questions of the first run and must be empty for the last
        // check. The tray launcher asks nothing, even with a prompt passed to it.
        asked.clear();
        const MacroRun tray = substituteVariables({text, "x_"}, false, baseEnv(), RunnerProgram::TrayLauncher, prompt);
        QCOMPARE(qb(tray.text), qb(text));
        QVERIFY(asked.isEmpty());
    }

    void serversWebRunWithLog()
    {
        // Follows one run from the tree to the command line: macros joined, stem encoded, log name
        // built from stem and time, and the full log path handed on in /L=. The 1 in the second
        // line is the log flag of Web 1, which makes logRequest true.
        const Trees trees("1 0 Servers|connect\n2 1 Web 1|logopen $logfilename$");
        const MacroEnvironment env = baseEnv();
        const MacroRun run = buildRunMacro(FlatLineage(trees.flat, 1), true, {}, env, RunnerProgram::TrayLauncher);
        QCOMPARE(qb(run.text), QByteArray("connect\r\nlogopen \"Servers_Web 1_20261214104133.log\""));
        QCOMPARE(qb(run.stem), QByteArray("Servers_Web 1_"));
        QVERIFY(run.logRequest);
        QCOMPARE(qb(logFileName(run.stem, env.now)), QByteArray("Servers_Web 1_20261214104133.log"));
        QCOMPARE(qb(run.logFile), QByteArray("C:\\Users\\j\\AppData\\Local\\Vantor\\Logs\\Servers_Web 1_20261214104133.log"));
        QCOMPARE(qb(teraTermParameters("C:\\T\\~TTini0.ini", "C:\\T\\~macro0.ttl", run.logFile)),
                 QByteArray(" /F=\"C:\\T\\~TTini0.ini\"  /M=\"C:\\T\\~macro0.ttl\" /L=\"C:\\Users\\j\\AppData\\Local\\"
                            "Vantor\\Logs\\Servers_Web 1_20261214104133.log\""));
    }

    // Tera Term runs /L= through strftime before it opens the log: what that
    // makes of the switch must be the file $LOGFILENAME$ names, "%" of the
    // encoded stem and of the folders included.
    void logSwitchExpandsToTheNamedFile_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("logs");
        // The dot is encoded, so the log name holds Box%2E1 and with it a percent sign that
        // strftime would read as the start of a directive.
        QTest::addRow("dot") << QByteArray("Box.1") << QByteArray("C:\\Users\\j\\Vantor\\Logs\\");
        // An unprotected %Y in the folder would turn into the year and make the path
        // C:\1002026\Logs\.
        QTest::addRow("percent in the folder") << QByteArray("Box.1") << QByteArray("C:\\100%Y\\Logs\\");
        QTest::addRow("many encoded") << QByteArray("a&b%c d") << QByteArray("/home/j/Logs/");
    }
    void logSwitchExpandsToTheNamedFile()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, logs);
        const Trees trees("1 1 " + name + "|logopen $LOGFILENAME$ 0 0");
        MacroEnvironment env = baseEnv();
        env.logsFolder = logs.toStdString();
        const MacroRun run = buildRunMacro(FlatLineage(trees.flat, 0), true, {}, env, RunnerProgram::TrayLauncher);
        const std::string params = teraTermParameters("c.ini", "m.ttl", run.logFile);
        std::string value = params.substr(params.find("/L=") + 3);
        if (value.size() >= 2 && value.front() == '"')
            value = value.substr(1, value.size() - 2);
        // tm counts years from 1900 and months from 0, so 11 is December. The date is the one in
        // baseEnv and the clock fields stay zero; a directive left active in the path would show
        // up as changed text.
        std::tm when{};
        when.tm_year = 2026 - 1900;
        when.tm_mon = 11;
        when.tm_mday = 14;
        char expanded[1024] = {};
        // strftime returns 0 when the result does not fit, and the buffer must not be read then.
        QVERIFY(std::strftime(expanded, sizeof expanded, value.c_str(), &when) > 0);
        QCOMPARE(QByteArray(expanded), qb(run.logFile));
        // The macro's own variable names that same file.
        QByteArray quoted = qb(run.logFile);
        if (quoted.contains(' '))
            quoted = '"' + quoted + '"';
        QCOMPARE(qb(run.text), "logopen " + quoted + " 0 0");
    }

    void dotInNameEncodedInLogName()
    {
        const Trees trees("1 0 a.b|x");
        const MacroRun run = buildRunMacro(TreeLineage(trees.treeNodes[0]), true, {}, baseEnv(), RunnerProgram::Configurator);
        // The stem comes out of buildRunMacro already encoded; logFileName adds time and extension
        // and does not encode it again, or %2E would become %252E.
        QCOMPARE(qb(run.stem), QByteArray("a%2Eb_"));
        QCOMPARE(qb(logFileName(run.stem, baseEnv().now)), QByteArray("a%2Eb_20261214104133.log"));
    }

    void editorTextToCursor_data()
    {
        QTest::addColumn<QByteArray>("editor");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<QByteArray>("expected");
        // Caret lines are counted from 0, and the line with the caret is run as well, with a line
        // break at its end.
        QTest::addRow("caret on line 1") << QByteArray("first\r\nsecond\r\nthird") << 0 << QByteArray("first\r\n");
        QTest::addRow("caret on line 2") << QByteArray("first\r\nsecond\r\nthird") << 1
                                         << QByteArray("first\r\nsecond\r\n");
        QTest::addRow("caret beyond the end") << QByteArray("a\nb") << 7 << QByteArray("a\r\nb\r\n");
        QTest::addRow("LF and CR breaks") << QByteArray("a\nb\rc") << 2 << QByteArray("a\r\nb\r\nc\r\n");
        // The text after the final break counts as an empty second line; with the caret there it
        // is added as a bare line break.
        QTest::addRow("empty last line") << QByteArray("a\r\n") << 1 << QByteArray("a\r\n\r\n");
    }
    void editorTextToCursor()
    {
        QFETCH(QByteArray, editor);
        QFETCH(int, caretLine);
        QFETCH(QByteArray, expected);
        QCOMPARE(qb(vantor::editorTextToCursor(sb(editor), caretLine)), expected);
    }

    void runToCursorOnLineOne()
    {
        const Trees trees("1 0 Jump|jump\n2 0 Web|stored");
        // The caret is on the first line, so line two is dropped before the run. The text then
        // stands in for the stored macro, and nullopt leaves the choice of a log to the node's
        // flag.
        const OwnTextSource source{vantor::editorTextToCursor("line one $connection$\r\nline two\r\n", 0), std::nullopt};
        const MacroRun run = buildRunMacro(TreeLineage(trees.treeNodes[1]), false, source, baseEnv(),
                                           RunnerProgram::Configurator);
        QCOMPARE(qb(run.text), QByteArray("line one Web\r\n"));
        QCOMPARE(qb(vantor::macroFileContent(run.text)), QByteArray("line one Web\r\n"));
    }

    void macroFileContent_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("file");
        QTest::addRow("empty") << QByteArray() << QByteArray();
        QTest::addRow("last line gets CR LF") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::addRow("final break kept once") << QByteArray("a\r\n") << QByteArray("a\r\n");
        QTest::addRow("bare LF and CR") << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::addRow("empty lines") << QByteArray("\r\n\r\nx") << QByteArray("\r\n\r\nx\r\n");
    }
    void macroFileContent()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, file);
        QCOMPARE(qb(vantor::macroFileContent(sb(text))), file);
    }


    // Trees whose names bring in variables, mixed spellings that an ancestor
    // with a plain name replaces later, marks and tokens split across a name
    // and the text around it: the assembly gives what replacing over the
    // whole text at every ancestor gives.
    void sameAsWholeTextAssembly_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<bool>("tray");
        // Traced for the second row: more space leaves $Connection$, and its parent has space
        // leaves $Parent$. The pass for has space fills $Parent$ with plain, the name of its own
        // parent, and the pass for plain fills $Connection$. The result is p, q and plain plain
        // more space on three lines.
        const struct {
            const char *name;
            const char *tree;
        } rows[] = {
            {"names bring in $connection$", "1 0 a|x $connection$\n2 0 $connection$ b|$Connection$\n3 0 $connection$|$connection$"},
            {"mixed spelling waits for a plain name", "1 0 plain|p\n2 0 has space|q\n3 0 more space|$Connection$ $Parent$ $CONNECTION$"},
            {"parent of a spaced parent", "1 0 top|$Parent$\n2 0 a b|$Parent$\n3 0 c d|$Parent$ $parent$ $PARENT$"},
            {"orphan mark from a name", "1 0 top|t\n2 0 $ORPHAN$|m\n3 0 x|$connection$ $parent$"},
            {"orphan mark in a mixed token", "1 0 top|t\n2 0 $orph|m\n3 0 x|an$ $parent$$ORPHAN"},
            {"token split by a name", "1 0 top|t\n2 0 $conn|$connection$ection$\n3 0 x y|$Connection$"},
            {"branch in names", "1 0 $BRANCH$|$branch$\n2 0 $branch$|$BRANCH$ $Branch$\n3 0 z|$BRANCH$"},
            {"empty names", "1 0 |$connection$ $parent$\n2 0 |$Parent$\n3 0 |$PARENT$"},
        };
        for (const auto &row : rows) {
            QTest::addRow("config: %s", row.name) << QByteArray(row.tree) << false;
            QTest::addRow("tray: %s", row.name) << QByteArray(row.tree) << true;
        }
    }
    void sameAsWholeTextAssembly()
    {
        QFETCH(QByteArray, tree);
        QFETCH(bool, tray);
        const Trees trees(tree);
        const RunnerProgram program = tray ? RunnerProgram::TrayLauncher : RunnerProgram::Configurator;
        for (std::size_t i = 0; i < trees.flat.size(); ++i) {
            for (bool withAncestors : {true, false}) {
                const FlatLineage flat(trees.flat, static_cast<int>(i));
                const AssembledMacro expected = referenceAssemble(flat, withAncestors, program);
                const AssembledMacro got = assembleMacro(flat, withAncestors, program);
                QVERIFY(!got.tooLarge);
                QCOMPARE(qb(got.text), qb(expected.text));
                QCOMPARE(qb(got.rawStem), qb(expected.rawStem));
            }
        }
    }

    // Random chains built from the tokens and spellings that matter.
    void sameAsWholeTextAssemblyRandom_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void sameAsWholeTextAssemblyRandom()
    {
        QFETCH(unsigned, seed);
        // mt19937 gives the same numbers for a seed on every platform, and taking the remainder
        // keeps it so; the standard distributions may differ between libraries. A failing seed and
        // round can thus be repeated.
        std::mt19937 rng(seed);
        // $par and ent$ are halves of a token that form a whole only if two pieces of text meet,
        // as $conn and ection$ do in the list below.
        static const char *const names[] = {"a", "b c", "$connection$", "$Connection$ x", "$PARENT$", "$par",
                                            "ent$", "", "x$", "$BRANCH$", "$orphan$", "d e f", "$CONNECTION$"};
        static const char *const bits[] = {"$connection$", "$CONNECTION$", "$Connection$", "$parent$", "$PARENT$",
                                           "$Parent$", "$branch$", "$BRANCH$", "$Branch$", "$", "x", " ",
                                           "\r\n", "ection$", "$conn", "$orphan$"};
        // The reference keeps the array type, which std::size needs; a plain auto parameter would
        // decay to a pointer and not compile.
        auto pick = [&rng](auto &list) { return list[rng() % std::size(list)]; };
        for (int round = 0; round < 1500; ++round) {
            const int depth = 1 + static_cast<int>(rng() % 6);
            NodeList data;
            for (int level = 1; level <= depth; ++level) {
                NodeRecord d;
                d.level = level;
                d.name = pick(names);
                const int parts = static_cast<int>(rng() % 5);
                for (int k = 0; k < parts; ++k) {
                    const char *bit = pick(bits);
                    // Orphan marks end walks early: keep them rare.
                    if (std::string_view(bit) == "$orphan$" && rng() % 4 != 0)
                        bit = "y";
                    d.macro += bit;
                }
                // About one node in twelve is an orphan. An orphan ends the walk, so a high share
                // would leave the passes over several ancestors hardly tested.
                d.flags = rng() % 12 == 0 ? flagBit(NodeFlag::Orphan) : 0;
                data.push_back(d);
            }
            const RunnerProgram program = rng() % 2 ? RunnerProgram::TrayLauncher : RunnerProgram::Configurator;
            const FlatLineage lineage(data, depth - 1);
            const AssembledMacro expected = referenceAssemble(lineage, true, program);
            const AssembledMacro got = assembleMacro(lineage, true, program);
            if (got.text != expected.text || got.rawStem != expected.rawStem) {
                // The tree is printed as level flags name|macro lines, the form Trees reads, so it
                // can be turned into a fixed row. A line break inside a macro splits its line
                // there.
                QString tree;
                for (const NodeRecord &d : data)
                    tree += QStringLiteral("%1 %2 %3|%4\n").arg(d.level).arg(d.flags).arg(QString::fromStdString(d.name),
                                                                                        QString::fromStdString(d.macro));
                QFAIL(qPrintable(QStringLiteral("round %1 differs on\n%2").arg(round).arg(tree)));
            }
        }
    }

    // Small tree files that made the text grow without bound or took
    // minutes: each is refused (or assembled) quickly, in bounded memory.
    void hostileTreeFile_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<bool>("tooLarge");
        // Upper bound for the size of the stored tree, which shows that a small file is enough to
        // cause the growth.
        QTest::addColumn<int>("maxFileSize");
        // Each ancestor's pass turns every token into two, so the deepest macro alone would end as
        // 2 to the power of 40 tokens of 12 bytes. At 25 levels it would still be about 400 MB.
        QTest::addRow("names doubling $connection$, 40 levels")
            << 40 << QByteArray("$connection$$connection$") << QByteArray("$connection$") << true << 3000;
        QTest::addRow("names doubling $connection$, 25 levels")
            << 25 << QByteArray("$connection$$connection$") << QByteArray("$connection$") << true << 2000;
        QTest::addRow("names doubling $parent$") << 40 << QByteArray("$parent$$parent$") << QByteArray("$parent$")
                                                 << true << 2500;
        // Each level adds two bytes to the path, a backslash and the letter n, so the node at
        // level k inserts 2k bytes. Over 20,000 levels that sums up to about 400 MB.
        QTest::addRow("$BRANCH$ in every macro of a deep chain")
            << 20000 << QByteArray("n") << QByteArray("$BRANCH$") << true << 1000000;
        // The text would end at only about 280,000 bytes, 14 a level, but with whole-text passes
        // each ancestor replaces all tokens below it again, some 200 million replacements in all.
        // The row therefore expects a refusal despite the small result.
        QTest::addRow("name re-bringing its own token, deep chain")
            << 20000 << QByteArray("$connection$") << QByteArray("$connection$") << true << 1300000;
        // The deepest macro grows to 262,144 tokens and each one above it to half as many as the
        // one below, 524,286 in all. At 12 bytes that is about 6.3 MB, which is below the limit.
        QTest::addRow("names doubling, 18 levels: fits") << 18 << QByteArray("$connection$$connection$")
                                                          << QByteArray("$connection$") << false << 1500;
    }
    void hostileTreeFile()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, macro);
        QFETCH(bool, tooLarge);
        QFETCH(int, maxFileSize);
        const Chain chain(depth, sb(name), sb(macro));
        const std::string file = chainFile(chain);
        QVERIFY2(static_cast<int>(file.size()) <= maxFileSize, qPrintable(QString::number(file.size())));
        // The chain goes through the file form and back, so the reader has to accept it as well;
        // the refusal is expected from the assembly, not from loading.
        NodeList loaded;
        QCOMPARE(loadNodeArray(file, loaded).status, TreeReadStatus::Ok);
        QCOMPARE(static_cast<int>(loaded.size()), depth);

        for (RunnerProgram program : {RunnerProgram::TrayLauncher, RunnerProgram::Configurator}) {
            QElapsedTimer timer;
            timer.start();
            const MacroRun run = buildRunMacro(FlatLineage(loaded, depth - 1), true, {}, baseEnv(), program);
            // Generous for a shared machine: before, the 40 levels ran out of
            // memory and 25 levels took half a minute. An unoptimised build
            // under the address sanitizer runs this 10 to 30 times slower.
#if defined(__SANITIZE_ADDRESS__)
            constexpr qint64 kLimit = 180000;
#else
            constexpr qint64 kLimit = 10000;
#endif
            QVERIFY2(timer.elapsed() < kLimit, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(run.tooLarge, tooLarge);
            // A refused run must not hand out a part of the text; one that fits must lie within
            // kMaxMacroSize.
            if (tooLarge)
                QVERIFY(run.text.empty());
            else
                QVERIFY(!run.text.empty() && run.text.size() <= kMaxMacroSize);
        }
    }

    // The deepest node of a 20,000-deep chain assembles in time linear in
    // the depth, with the text an ordinary tree gives.
    void deepChain_data()
    {
        QTest::addColumn<bool>("treeForm");
        QTest::addRow("flat form") << false;
        QTest::addRow("tree form") << true;
    }
    void deepChain()
    {
        QFETCH(bool, treeForm);
        const int depth = 20000;
        const Chain chain(depth, "Host 1", "sendln '$connection$ $CONNECTION$ $parent$ $Parent$'");
        QElapsedTimer timer;
        timer.start();
        const AssembledMacro result = treeForm
            ? assembleMacro(TreeLineage(chain.deepest), true, RunnerProgram::TrayLauncher)
            : assembleMacro(FlatLineage(chain.flat, depth - 1), true, RunnerProgram::TrayLauncher);
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!result.tooLarge);
        // "Host 1" has a space: $Parent$ waits for a name without one, and
        // there is none.
        const std::string line = "sendln 'Host Host 1 Host $Parent$'\r\n";
        // The first-level node has no parent: the tray launcher leaves it.
        const std::string top = "sendln 'Host Host 1 $parent$ $Parent$'\r\n";
        // One top line and 19,999 equal lines, less the CR LF that is missing after the last one.
        QCOMPARE(result.text.size(), top.size() + (depth - 1) * line.size() - 2);
        QCOMPARE(qb(result.text.substr(0, top.size())), qb(top));
        // The text ends with the deepest node's line, which has no line break; both sides are
        // therefore cut two bytes shorter than line.
        QCOMPARE(qb(result.text.substr(result.text.size() - line.size() + 2)), qb(line.substr(0, line.size() - 2)));
        // Each level adds Host 1 and an underscore, 7 bytes, which makes 140,000.
        QCOMPARE(result.rawStem.size(), static_cast<std::size_t>(depth) * 7);
    }

    // Variables that would blow the text up past the limit refuse the run.
    void substituteRefusesHugeText_data()
    {
        QTest::addColumn<int>("tokens");
        QTest::addColumn<bool>("tooLarge");
        // Each token becomes a path of 256 bytes: 37 for the folder, 201 for the stem, 14 for the
        // time and 4 for .log. 1,000 of them give 256,000 bytes and 100,000 give 25,600,000, above
        // the limit, though the text before has only 1,300,000.
        QTest::addRow("fits") << 1000 << false;
        QTest::addRow("past 16 MB") << 100000 << true;
    }
    void substituteRefusesHugeText()
    {
        QFETCH(int, tokens);
        QFETCH(bool, tooLarge);
        AssembledMacro assembled;
        for (int i = 0; i < tokens; ++i)
            assembled.text += "$LOGFILENAME$";
        assembled.rawStem = std::string(200, 'n') + "_";
        const MacroRun run = substituteVariables(assembled, false, baseEnv(), RunnerProgram::TrayLauncher);
        QCOMPARE(run.tooLarge, tooLarge);
        QCOMPARE(run.text.empty(), tooLarge);
    }

    void replaceVariableWithinLimit_data()
    {
        QTest::addColumn<int>("maxSize");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("text");
        // Token and value are both three bytes long, so the text stays at 9 bytes, and a limit of
        // 9 still allows it. In the next row a limit of 8 fails and leaves the text untouched,
        // with no half-done replacement.
        QTest::addRow("fits exactly") << 9 << true << QByteArray("xxx xxx y");
        QTest::addRow("one byte over") << 8 << false << QByteArray("$a$ $a$ y");
        QTest::addRow("no match, text already longer") << 3 << false << QByteArray("$a$ $a$ y");
    }
    void replaceVariableWithinLimit()
    {
        QFETCH(int, maxSize);
        QFETCH(bool, ok);
        QFETCH(QByteArray, text);
        std::string s = "$a$ $a$ y";
        // A limit of 3 also selects the token that does not occur, so a new row with that limit
        // would search for $b$ too.
        QCOMPARE(replaceVariableWithin(s, maxSize == 3 ? "$b$" : "$a$", "xxx", false, static_cast<std::size_t>(maxSize)),
                 ok);
        QCOMPARE(qb(s), text);
    }

    void variablePreview_data()
    {
        QTest::addColumn<QByteArray>("focus"); // empty: no node focused
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray web = "Web 1", top = "My Servers", none;
        QTest::addRow("connection") << web << QByteArray("$connection$") << QByteArray("Web");
        QTest::addRow("CONNECTION") << web << QByteArray("$CONNECTION$") << QByteArray("Web 1");
        // Web 1 has a space, so the node's own pass in a run would leave this spelling unfilled,
        // and the preview shows kNotSet.
        QTest::addRow("Connection") << web << QByteArray("$Connection$") << QByteArray(kNotSet);
        QTest::addRow("branch") << web << QByteArray("$branch$") << QByteArray("\"\\My Servers\\\"");
        QTest::addRow("BRANCH") << web << QByteArray("$BRANCH$") << QByteArray("\"\\My Servers\\Web 1\"");
        QTest::addRow("logfilename, orphan ignored")
            << web << QByteArray("$logfilename$") << QByteArray("\"My Servers_Web 1_20261214104133.log\"");
        // The preview takes the mixed spelling like $logfilename$, while a run leaves
        // $LogFileName$ as it is.
        QTest::addRow("LogFileName") << web << QByteArray("$LogFileName$")
                                     << QByteArray("\"My Servers_Web 1_20261214104133.log\"");
        QTest::addRow("LOGFILENAME") << web << QByteArray("$LOGFILENAME$")
                                     << QByteArray("\"C:\\Users\\j\\AppData\\Local\\Vantor\\Logs\\My Servers_Web "
                                                   "1_20261214104133.log\"");
        QTest::addRow("parent") << web << QByteArray("$parent$") << QByteArray("My");
        // The preview shows the whole parent name, although a parent with a space leaves $Parent$
        // unfilled in that node's own pass of a run.
        QTest::addRow("Parent") << web << QByteArray("$Parent$") << QByteArray("My Servers");
        QTest::addRow("parent of first-level node") << top << QByteArray("$parent$") << QByteArray(kNotSet);
        QTest::addRow("connection, nothing focused") << none << QByteArray("$connection$") << QByteArray(kNotSet);
        QTest::addRow("User") << none << QByteArray("$User$") << QByteArray("J\xF6rg");
        QTest::addRow("USER") << none << QByteArray("$USER$") << QByteArray("J\xD6RG");
        QTest::addRow("uSer") << none << QByteArray("$uSer$") << QByteArray(kNotSet);
        QTest::addRow("empty name shown") << none << QByteArray("$Name$") << QByteArray("");
        QTest::addRow("phone reduced") << none << QByteArray("$PHONE$") << QByteArray("+155512");
        QTest::addRow("ttdir") << none << QByteArray("$TtDir$") << QByteArray("C:\\Tools\\");
        QTest::addRow("windir") << none << QByteArray("$windir$") << QByteArray("C:\\Windows\\");
        QTest::addRow("vxffilename") << none << QByteArray("$vxffilename$") << QByteArray("\"My Hosts.vxf\"");
        QTest::addRow("VXFFILENAME") << none << QByteArray("$VXFFILENAME$") << QByteArray("\"C:\\Data\\My Hosts.vxf\"");
        QTest::addRow("VxfFileName") << none << QByteArray("$VxfFileName$") << QByteArray(kNotSet);
        QTest::addRow("computername") << none << QByteArray("$COMPUTERNAME$") << QByteArray("WS-01");
        QTest::addRow("unknown") << web << QByteArray("$foo$") << QByteArray(kNotSet);
    }
    void variablePreview()
    {
        QFETCH(QByteArray, focus);
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, expected);
        const Trees trees("1 0 My Servers|m\n2 4 Web 1|w");
        MacroEnvironment env = baseEnv();
        env.varPhone = "+1 (555) 12";
        const int index = focus.isEmpty() ? -1 : trees.indexOf(focus);
        // Made only if a node is focused. It has to live until the call below, which gets a
        // pointer to it, or null when nothing is focused.
        std::optional<TreeLineage> lineage;
        if (index >= 0)
            lineage.emplace(trees.treeNodes[static_cast<std::size_t>(index)]);
        QCOMPARE(qb(vantor::variablePreview(sb(token), lineage ? &*lineage : nullptr, env)), expected);
    }
};

QTEST_APPLESS_MAIN(TestMacroAssembly)
#include "tst_macroassembly.moc"
