// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeFinder.h"
#include "core/RunRequests.h"
#include "core/TrayMenuModel.h"
#include "platform/Windows1252.h"
#include "tests/support/TreeFileBuilder.h"

#include <QtTest>

using namespace vantor;

namespace {

// Names are Windows-1252 bytes: "B\xFCro K\xF6ln" is Büro Köln.
NodeList fixture()
{
    // A non-empty macro is what makes a node runnable here; entries without one, or with a snippet
    // mark or a separator name, stay out of the searches.
    const std::string m = "connect";
    // The first number is the level, so a node belongs to the nearest earlier entry one level up.
    // The position in this list is the node index that the path tests name as plain numbers (web01
    // is 1, It's is 12); an entry put in the middle shifts every index after it.
    return testsupport::nodeList({
        {1, "Lab servers", m},
        {2, "web01", m},
        {2, "web02", m},
        {2, "Database main", m},
        {1, "B\xFCro K\xF6ln"}, // no macro: a pure submenu, not runnable
        {2, "Drucker Stra\xDF" "e", m},
        {2, "web", m},
        {1, "Web proxy", m},
        {1, "-sep", m},
        {1, "Snippets", "x", flagBit(NodeFlag::Snippet)},
        {2, "Web snippet", "$snippet$"},
        {1, "\x8CUVRE", m},
        {1, "It's", m},
    });
}

// Hits as "name:rank" words, rank 0 exact .. 3 path.
QString render(const NodeList &data, const NodeFinder::Result &result)
{
    QStringList out;
    for (const FindHit &hit : result.hits)
        out << fromWindows1252(data[static_cast<std::size_t>(hit.node)].name) + QLatin1Char(':')
                + QString::number(static_cast<int>(hit.rank));
    // No hits give an empty text, which compares equal to the null QString() in the expected
    // column.
    return out.join(QLatin1Char(','));
}

// Goes through the tray menu model to get the runnable nodes, so the finder sees the same
// candidates that the model offers and not the whole tree.
NodeFinder finderOf(const NodeList &data)
{
    return NodeFinder(data, runnableNodes(TrayMenuModel::Build(data, false, true)));
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table whose rows are
// fed one at a time to the slot of the same name.
class TestNodeFinder : public QObject
{
    Q_OBJECT
private slots:
    void fold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::addRow("empty") << QByteArray() << QByteArray();
        // Outer blanks vanish and the run ", " shrinks to one space, so the folded text is words
        // with single spaces between them.
        QTest::addRow("case and punctuation") << QByteArray("  Hello, World! ") << QByteArray("hello world");
        // The hyphen splits the text into two words, while "web01" stays one word. The search for
        // "web 01" further down depends on this difference.
        QTest::addRow("digits stay") << QByteArray("web-01") << QByteArray("web 01");
        // Seven bytes become eight letters, because sharp s folds to two. Folded text can
        // therefore be longer than its source.
        QTest::addRow("umlauts and sharp s") << QByteArray("\xC4\xE4\xD6\xF6\xDC\xFC\xDF") << QByteArray("aaoouuss");
        QTest::addRow("ligatures") << QByteArray("\x8C\x9C\xC6\xE6") << QByteArray("oeoeaeae");
        QTest::addRow("caron letters") << QByteArray("\x8A\x9A\x8E\x9E\x9F") << QByteArray("sszzy");
        // The literals are split because a hex escape takes every hex digit that follows: "\xD7b"
        // would be read as one number too large for a char.
        QTest::addRow("times and divide separate") << QByteArray("a\xD7" "b\xF7" "c") << QByteArray("a b c");
        QTest::addRow("path separators") << QByteArray("\\Lab servers\\web01") << QByteArray("lab servers web01");
        QTest::addRow("only punctuation") << QByteArray("\\ - /") << QByteArray();
    }
    void fold()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, folded);
        QCOMPARE(QByteArray::fromStdString(foldForFind(text.toStdString())), folded);
    }

    void find_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("hits");
        // The exact match is node 6 and still comes before nodes 1 and 2: rank sorts first, tree
        // order only decides within a rank.
        QTest::addRow("exact, then name prefixes in tree order")
            << QByteArray("web") << QStringLiteral("web:0,web01:1,web02:1,Web proxy:1");
        QTest::addRow("letter case ignored") << QByteArray("WEB") << QStringLiteral("web:0,web01:1,web02:1,Web proxy:1");
        QTest::addRow("a later word of the name") << QByteArray("proxy") << QStringLiteral("Web proxy:2");
        // Both words are beginnings of words in the name, "data" of "Database". In the wrong order
        // they are no prefix of the whole name, which gives rank 2 and not 1.
        QTest::addRow("words in any order") << QByteArray("main data") << QStringLiteral("Database main:2");
        // The folder matches by its own name (rank 1); its children match only through the path
        // above them (rank 3).
        QTest::addRow("folder name finds the children")
            << QByteArray("lab") << QStringLiteral("Lab servers:1,web01:3,web02:3,Database main:3");
        // Each word may match anywhere on the path, but all must match. The folder itself has no
        // word starting with "web", and the nodes named web and Web proxy have no "lab" above
        // them.
        QTest::addRow("folder and name") << QByteArray("lab web") << QStringLiteral("web01:3,web02:3");
        // Rank 3 although the last part is the full name: "lab" and "servers" are found only in
        // the folder part.
        QTest::addRow("node path as typed") << QByteArray("\\Lab servers\\web01") << QStringLiteral("web01:3");
        QTest::addRow("accents ignored in the tree")
            << QByteArray("koln") << QStringLiteral("Drucker Stra\u00DFe:3,web:3");
        QTest::addRow("accents ignored in the text")
            << QByteArray("K\xD6LN web") << QStringLiteral("web:3");
        QTest::addRow("sharp s typed as ss") << QByteArray("strasse") << QStringLiteral("Drucker Stra\u00DFe:2");
        QTest::addRow("ligature typed as two letters") << QByteArray("oeuvre") << QStringLiteral("\u0152UVRE:0");
        // Name and query both fold to "it s", and equal folded texts count as exact.
        QTest::addRow("apostrophe separates") << QByteArray("it s") << QStringLiteral("It's:0");
        QTest::addRow("inside a word is no match") << QByteArray("ata") << QString();
        // "web" fits web01, but no word on any path starts with "01".
        QTest::addRow("a word must start a word") << QByteArray("web 01") << QString();
        QTest::addRow("one word missing") << QByteArray("lab proxy") << QString();
        QTest::addRow("snippets and separators are not runnable") << QByteArray("snippet sep") << QString();
        QTest::addRow("a folder without macro is not listed, its children are")
            << QByteArray("buro") << QStringLiteral("Drucker Stra\u00DFe:3,web:3");
        // Text that folds to nothing puts no condition on a node, so all nine runnable nodes come
        // back with the weakest rank, in tree order.
        QTest::addRow("empty text lists every runnable node")
            << QByteArray(" ")
            << QStringLiteral("Lab servers:3,web01:3,web02:3,Database main:3,Drucker Stra\u00DFe:3,web:3,"
                              "Web proxy:3,\u0152UVRE:3,It's:3");
    }
    void find()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, hits);
        const NodeList data = fixture();
        const NodeFinder finder = finderOf(data);
        // The limit is far above the 13 nodes of the fixture, so nothing is cut off and the total
        // must equal the number of hits.
        const NodeFinder::Result result = finder.find(query.toStdString(), 100);
        QCOMPARE(render(data, result), hits);
        QCOMPARE(result.total, result.hits.size());
    }

    // The exact match lies behind both prefix matches in the tree, so a search that stopped after
    // two matches would return web01 and web02. The total still counts all four matches, and a
    // limit of 0 is valid and returns no hits.
    void limitKeepsTheBestAndCountsAll()
    {
        const NodeList data = fixture();
        const NodeFinder finder = finderOf(data);
        const NodeFinder::Result result = finder.find("web", 2);
        QCOMPARE(render(data, result), QStringLiteral("web:0,web01:1"));
        QCOMPARE(result.total, std::size_t(4));
        QVERIFY(finder.find("web", 0).hits.empty());
    }

    void searchesRepeatWithoutStaleState()
    {
        // The finder keeps scratch space between searches.
        const NodeList data = fixture();
        const NodeFinder finder = finderOf(data);
        QCOMPARE(render(data, finder.find("lab web", 10)), QStringLiteral("web01:3,web02:3"));
        // A search with fewer words and another result comes between two equal ones, so counts or
        // marks left over from either would change the next result.
        QCOMPARE(render(data, finder.find("proxy", 10)), QStringLiteral("Web proxy:2"));
        QCOMPARE(render(data, finder.find("lab web", 10)), QStringLiteral("web01:3,web02:3"));
    }

    void manyWordsAreCapped()
    {
        NodeList data(1);
        data[0].level = 1;
        data[0].macro = "m";
        std::string name;
        // The blank after each word matters: "nothing" appended below must become a word of its
        // own and not lengthen the last one.
        for (std::size_t i = 0; i < NodeFinder::kMaxWords; ++i)
            name += "w" + std::to_string(i) + " ";
        data[0].name = name;
        // The runnable list is given directly, as node 0, without building a menu model.
        const NodeFinder finder(data, {0});
        QCOMPARE(finder.find(name, 5).total, std::size_t(1));
        // A 33rd word is not looked at.
        QCOMPARE(finder.find(name + "nothing", 5).total, std::size_t(1));
        // At the front the unknown word is within the cap, so it is looked at and rules the node
        // out.
        QCOMPARE(finder.find("nothing " + name, 5).total, std::size_t(0));
    }

    // In the node column -1 means a well-formed path that leads to no node, and -2 means text that
    // is not a path at all.
    void paths_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("node");
        QTest::addRow("first level") << QByteArray("\\Lab servers") << 0;
        QTest::addRow("second level") << QByteArray("\\Lab servers\\web02") << 2;
        QTest::addRow("slashes") << QByteArray("/Lab servers/web01") << 1;
        QTest::addRow("Windows-1252 name") << QByteArray("\\B\xFCro K\xF6ln\\web") << 6;
        QTest::addRow("apostrophe as typed") << QByteArray("\\It's") << 12;
        QTest::addRow("apostrophe escaped") << QByteArray("\\It%27s") << 12;
        // Unlike the word search, a path lookup compares names without folding, so this path leads
        // nowhere.
        QTest::addRow("letter case counts") << QByteArray("\\lab servers") << -1;
        QTest::addRow("unknown") << QByteArray("\\No such") << -1;
        QTest::addRow("deeper than the tree") << QByteArray("\\Lab servers\\web01\\x") << -1;
        QTest::addRow("child under the wrong folder") << QByteArray("\\Web proxy\\web01") << -1;
        QTest::addRow("not a path") << QByteArray("Lab servers") << -2;
        QTest::addRow("empty") << QByteArray() << -2;
    }
    void paths()
    {
        QFETCH(QByteArray, typed);
        QFETCH(int, node);
        const std::optional<std::string> path = canonicalNodePath(typed.toStdString());
        QCOMPARE(path.has_value(), node != -2);
        // Only a canonical path may go into the lookup; text that was refused has no value to pass
        // on.
        if (path)
            QCOMPARE(findNodeByPath(fixture(), *path), node);
    }

    void onlyRunnableNodesRunByPath_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("node");
        QTest::addRow("a connection") << QByteArray("\\Lab servers\\web01") << 1;
        QTest::addRow("a folder with a macro") << QByteArray("\\Lab servers") << 0;
        QTest::addRow("a folder without macro") << QByteArray("\\B\xFCro K\xF6ln") << -1;
        QTest::addRow("a separator") << QByteArray("\\-sep") << -1;
        QTest::addRow("a snippet by flag") << QByteArray("\\Snippets") << -1;
        // This node has no snippet flag; the $snippet$ marker in its macro is enough to keep it
        // from running.
        QTest::addRow("a snippet by marker") << QByteArray("\\Snippets\\Web snippet") << -1;
        QTest::addRow("no such node") << QByteArray("\\Gone") << -1;
    }
    void onlyRunnableNodesRunByPath()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, node);
        QCOMPARE(findRunnableNode(fixture(), path.toStdString()), node);
    }

    void severalPathsInOnePass()
    {
        const NodeList data = fixture();
        // The answer has one entry per path asked for, in the order asked. A missing node keeps
        // its place as -1, and a path given twice gets its index twice.
        const std::vector<int> nodes = findNodesByPaths(
            data, {"\\Lab servers\\web02", "\\Gone", "\\It%27s", "\\Lab servers", "\\Lab servers\\web02"});
        QCOMPARE(nodes, std::vector<int>({2, -1, 12, 0, 2}));
        QVERIFY(findNodesByPaths(data, {}).empty());
    }

    void recentAndFavouriteLists_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("recent");     // after running \\B, keeping 3
        QTest::addColumn<QByteArray>("favourite");  // after adding \\B
        QTest::addColumn<QByteArray>("unfavoured"); // after removing \\B
        QTest::addRow("empty") << QByteArray() << QByteArray("\\B") << QByteArray("\\B") << QByteArray();
        // Recent paths grow at the front and favourites at the end. A path already stored is moved
        // there, so \B ends up first in one list and last in the other.
        QTest::addRow("moves to the front")
            << QByteArray("\\A\r\n\\B\r\n\\C") << QByteArray("\\B\r\n\\A\r\n\\C")
            << QByteArray("\\A\r\n\\C\r\n\\B") << QByteArray("\\A\r\n\\C");
        // The limit of 3 applies to the recent list, where \D falls off the end; the favourites
        // grow to four.
        QTest::addRow("the oldest drops out")
            << QByteArray("\\A\r\n\\C\r\n\\D") << QByteArray("\\B\r\n\\A\r\n\\C")
            << QByteArray("\\A\r\n\\C\r\n\\D\r\n\\B") << QByteArray("\\A\r\n\\C\r\n\\D");
        // Reading accepts lone LF, blank lines and repeated paths; writing gives each path once,
        // joined by CR LF with no line end after the last.
        QTest::addRow("empty lines, lone LF and copies")
            << QByteArray("\r\n\\B\n\\A\r\n\r\n\\B") << QByteArray("\\B\r\n\\A")
            << QByteArray("\\A\r\n\\B") << QByteArray("\\A");
    }
    void recentAndFavouriteLists()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, recent);
        QFETCH(QByteArray, favourite);
        QFETCH(QByteArray, unfavoured);
        // Each call starts from the same stored text, so the three results do not build on one
        // another.
        const std::string s = stored.toStdString();
        QCOMPARE(QByteArray::fromStdString(withRecentPath(s, "\\B", 3)), recent);
        QCOMPARE(QByteArray::fromStdString(withFavouritePath(s, "\\B", true)), favourite);
        QCOMPARE(QByteArray::fromStdString(withFavouritePath(s, "\\B", false)), unfavoured);
    }

    // What a "-run" or "vxf run" hands over reads back as written, a CR at
    // the end of the last path included.
    void runRequestsReadBack()
    {
        const std::vector<RunRequest> requests{
            {"", "\\Lab servers\\web01"}, {"/t/other tree.vxf", "\\Elsewhere"}, {"", "\\ends in CR\r"}};
        const std::string text = runRequestsText(requests);
        // Each request is file, tab, path, with an empty file for the loaded tree. CR LF stands
        // between requests and not after the last, so the final CR can only belong to the path.
        QCOMPARE(QByteArray::fromStdString(text),
                 QByteArray("\t\\Lab servers\\web01\r\n/t/other tree.vxf\t\\Elsewhere\r\n\t\\ends in CR\r"));
        QCOMPARE(parseRunRequests(text), requests);
        // A line without a file (written by hand) names a node of the loaded tree.
        QCOMPARE(parseRunRequests("\\A\r\n"), std::vector<RunRequest>({{"", "\\A"}}));
        QVERIFY(parseRunRequests("").empty());
    }

    void firstOfTwoEqualPathsWins()
    {
        NodeList data = fixture();
        // The copies become nodes 13 and 14, a second \Lab servers\web01 at the end of the list;
        // the lookup must still give the earlier index 1.
        data.push_back(data[0]);
        data.push_back(data[1]);
        QCOMPARE(findNodeByPath(data, "\\Lab servers\\web01"), 1);
    }
};

// Provides a main() that creates no application object. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestNodeFinder)
#include "tst_nodefinder.moc"
