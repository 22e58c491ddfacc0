// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorSet.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"
#include "core/NodeTree.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

#include <random>

using namespace vantor;

namespace {

// All other fields keep their defaults, so tests that use this depend on names alone.
NodeRecord named(const std::string &name)
{
    NodeRecord d;
    d.name = name;
    return d;
}

// Children of the top node with the given names.
void addChildren(NodeTree &tree, TreeNode *parent, const QByteArrayList &names)
{
    // Children are appended in the given order, so names[i] ends up at row i; the tests use that
    // to get from a table index to a node.
    for (const auto &n : names)
        tree.addChild(parent, named(sb(n)));
}

QByteArrayList childNames(const TreeNode *parent)
{
    QByteArrayList names;
    for (const auto &c : parent->children())
        names << qb(c->record().name);
    return names;
}

// The tree below parent as text: "A(A1,A2),B".
std::string shapeOf(const TreeNode *parent)
{
    // Calls itself for each level, so it suits the shallow random trees and not the 50000-level
    // chain used further down. A node without children gets no brackets.
    std::string out;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        out += (i ? "," : "") + parent->child(i)->name();
        if (parent->child(i)->hasChildren())
            out += "(" + shapeOf(parent->child(i)) + ")";
    }
    return out;
}

// Up to width children under parent with names from pool, some of them with
// children of their own, down to depth more levels.
void addRandomChildren(NodeTree &tree, TreeNode *parent, std::mt19937 &random, const QByteArrayList &pool, int width,
                       int depth)
{
    // Gives 0 to width children. A plain remainder is used instead of a library distribution
    // because the sequence of mt19937 is fixed by the standard, while distributions may differ
    // between libraries.
    const int count = int(random() % std::uint32_t(width + 1));
    for (int i = 0; i < count; ++i) {
        TreeNode *child = tree.addChild(parent, named(sb(pool[int(random() % pool.size())])));
        // About one child in three gets up to four children of its own. The depth drops by one per
        // call, which ends the recursion; a start at 2 gives at most three levels.
        if (depth > 0 && random() % 3 == 0)
            addRandomChildren(tree, child, random, pool, 4, depth - 1);
    }
}

// The definition: the first candidate that is no substring of all names joined.
std::string naiveNewName(const QByteArrayList &names)
{
    // Joined without anything in between, so a candidate may also be found across the border of
    // two neighbouring names.
    const std::string joined = sb(names.join());
    // The loop needs no upper bound: a finite text can contain only finitely many of the
    // candidates.
    for (int n = 1;; ++n) {
        const std::string candidate = kNewNodeNamePrefix + std::to_string(n);
        if (joined.find(candidate) == std::string::npos)
            return candidate;
    }
}

// Held as std::string because QCOMPARE below needs both sides to have the same type as the colours
// of a record.
const std::string kDefaultColors = kFallbackColorString;
} // namespace

// Fixed tables pin down single rules, and random rounds compare the fast functions with slow but
// obvious references written out in the tests. The random seeds are constant, so a failing round
// fails again on the next run.
class TestNodeNames : public QObject
{
    Q_OBJECT
private slots:
    void newNodeName_data()
    {
        QTest::addColumn<QByteArrayList>("names");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("empty tree") << QByteArrayList{} << QByteArray("Unnamed connection #1");
        // "Unnamed connection #12" contains "Unnamed connection #1", so number 1 counts as taken
        // although no node has that name; 2 is the first that appears nowhere.
        QTest::addRow("#12 takes #1") << QByteArrayList{"Servers", "Unnamed connection #12"}
                                      << QByteArray("Unnamed connection #2");
        QTest::addRow("#1 and #2") << QByteArrayList{"Unnamed connection #2", "Unnamed connection #1"}
                                   << QByteArray("Unnamed connection #3");
        QTest::addRow("1 to 10") << QByteArrayList{"Unnamed connection #1", "Unnamed connection #2",
                                                    "Unnamed connection #3", "Unnamed connection #4",
                                                    "Unnamed connection #5", "Unnamed connection #6",
                                                    "Unnamed connection #7", "Unnamed connection #8",
                                                    "Unnamed connection #9", "Unnamed connection #10"}
                                 << QByteArray("Unnamed connection #11");
        // #123 contains #1 and #12 as well as itself, and #2 is there in full, so 3 is the first
        // free number.
        QTest::addRow("#123 takes 1 and 12") << QByteArrayList{"Unnamed connection #123", "Unnamed connection #2"}
                                             << QByteArray("Unnamed connection #3");
        // The digits after the # are 01, so "#1" is not a part of this name and number 1 is free.
        QTest::addRow("#0 takes nothing") << QByteArrayList{"Unnamed connection #01"}
                                          << QByteArray("Unnamed connection #1");
        QTest::addRow("inside a longer name") << QByteArrayList{"old Unnamed connection #1 (lab)"}
                                              << QByteArray("Unnamed connection #2");
        // The two names join to "Unnamed connection #1". The result therefore depends on the order
        // of the nodes, and the tree form has to read them in that order too.
        QTest::addRow("across two names") << QByteArrayList{"Unnamed connection #", "1"}
                                          << QByteArray("Unnamed connection #2");
        QTest::addRow("letter case counts") << QByteArrayList{"unnamed connection #1"}
                                            << QByteArray("Unnamed connection #1");
    }
    void newNodeName()
    {
        QFETCH(QByteArrayList, names);
        QFETCH(QByteArray, expected);
        // Checks the table itself against the plain definition first, so a wrong row is not
        // mistaken for a fault in the real function.
        QCOMPARE(qb(naiveNewName(names)), expected);

        // Tree form, every other node one level deeper: all nodes count.
        NodeTree tree;
        TreeNode *parent = tree.top();
        NodeList flat;
        for (const auto &n : names) {
            TreeNode *added = tree.addChild(parent, named(sb(n)));
            flat.push_back(added->record());
            // Switches between the top node and the node just added: the first name goes under
            // top, the second under the first, the third under top again. Read parent before
            // child, the tree still gives the names in list order, as the row that spans two names
            // needs.
            parent = parent == tree.top() ? added : tree.top();
        }
        QCOMPARE(qb(makeNewNodeName(tree)), expected);
        QCOMPARE(qb(makeNewNodeName(flat)), expected);
    }

    // Names built from pieces that make near misses; the result must be the
    // one the plain substring rule gives.
    void newNodeNameMatchesSubstringRule()
    {
        // Pieces can complete the prefix within a name ("Unnamed connection", " #", "1") or across
        // two names, and "0" and "9" lengthen numbers that are already there.
        const QByteArrayList pieces{"Unnamed connection #", "Unnamed connection #1", "1", "2", "0", "9",
                                    "Unnamed connection", " #", "x", "Unnamed connection #10"};
        std::mt19937 random(20240229);
        for (int round = 0; round < 1000; ++round) {
            QByteArrayList names;
            // Zero names is a possible draw, so the empty list is covered as well.
            const int count = int(random() % 12);
            for (int i = 0; i < count; ++i) {
                QByteArray name;
                const int parts = 1 + int(random() % 3);
                for (int p = 0; p < parts; ++p)
                    name += pieces[int(random() % pieces.size())];
                names << name;
            }
            NodeList flat;
            for (const auto &n : names)
                flat.push_back(named(sb(n)));
            QCOMPARE(makeNewNodeName(flat), naiveNewName(names));
        }
    }

    // Every number up to 100000 is taken. The naive reference is left out here, since it would
    // search the whole joined text again for each candidate.
    void newNodeNameInLargeTree()
    {
        NodeList flat;
        NodeTree tree;
        for (int i = 1; i <= 100000; ++i) {
            flat.push_back(named(kNewNodeNamePrefix + std::to_string(i)));
            tree.addChild(tree.top(), flat.back());
        }
        QCOMPARE(makeNewNodeName(flat), std::string("Unnamed connection #100001"));
        QCOMPARE(makeNewNodeName(tree), std::string("Unnamed connection #100001"));
    }

    void copyName_data()
    {
        QTest::addColumn<QByteArrayList>("siblings");
        // Row of the child whose name is asked for; the same names in a different row can give a
        // different answer.
        QTest::addColumn<int>("node");
        QTest::addColumn<QByteArray>("expected");
        // Duplicate puts the copy right after its source, then names it.
        QTest::addRow("duplicate beside a copy") << QByteArrayList{"A", "A", "Copy of A"} << 1
                                                 << QByteArray("Copy (2) of A");
        QTest::addRow("first copy") << QByteArrayList{"A", "A"} << 1 << QByteArray("Copy of A");
        // The lowest free form wins: "Copy (2) of A" is present, but "Copy of A" is not, so the
        // gap is filled first.
        QTest::addRow("gap in the copies") << QByteArrayList{"A", "Copy (2) of A", "A"} << 2
                                           << QByteArray("Copy of A");
        QTest::addRow("third copy") << QByteArrayList{"Copy (2) of A", "A", "Copy of A", "A"} << 3
                                    << QByteArray("Copy (3) of A");
        // A name that no sibling shares comes back unchanged, even when a copy of it already
        // exists.
        QTest::addRow("unique stays") << QByteArrayList{"A", "Copy of A", "B"} << 0 << QByteArray("A");
        QTest::addRow("only child") << QByteArrayList{"A"} << 0 << QByteArray("A");
        QTest::addRow("letter case differs") << QByteArrayList{"a", "A"} << 1 << QByteArray("A");
        QTest::addRow("separator keeps its name")
            << QByteArrayList{kSeparatorName, kSeparatorName} << 1 << QByteArray(kSeparatorName);
        QTest::addRow("any dash name is a separator") << QByteArrayList{"-x", "-x"} << 0 << QByteArray("-x");
        // An empty name clashes like any other; the result ends with the blank after "of".
        QTest::addRow("empty name") << QByteArrayList{"", ""} << 1 << QByteArray("Copy of ");
        // Names are compared as wholes. If siblings were joined by line breaks for the search,
        // "a\nb" would seem to clash with "a" and "b" here.
        QTest::addRow("line break in a name") << QByteArrayList{"a\nb", "a", "b"} << 0 << QByteArray("a\nb");
    }
    void copyName()
    {
        QFETCH(QByteArrayList, siblings);
        QFETCH(int, node);
        QFETCH(QByteArray, expected);
        NodeTree tree;
        // The siblings sit under a node of their own, so the lookup is made against the children
        // of P and not against those of the top node.
        TreeNode *parent = tree.addChild(tree.top(), named("P"));
        addChildren(tree, parent, siblings);
        QCOMPARE(qb(makeCopyName(parent->child(std::size_t(node)))), expected);
        // The top node has no siblings to clash with and yields an empty name.
        QCOMPARE(qb(makeCopyName(tree.top())), QByteArray());
    }

    void namesUnique_data()
    {
        QTest::addColumn<QByteArrayList>("before");
        QTest::addColumn<QByteArrayList>("after");
        QTest::addColumn<int>("renamed");
        QTest::addRow("no clash") << QByteArrayList{"A", "B"} << QByteArrayList{"A", "B"} << 0;
        QTest::addRow("later one renamed") << QByteArrayList{"A", "A"} << QByteArrayList{"A", "Copy of A"} << 1;
        // The first of two equal names keeps it and the later one changes, whichever of them was
        // added last.
        QTest::addRow("pasted first keeps its name")
            << QByteArrayList{"X", "Y", "X"} << QByteArrayList{"X", "Y", "Copy of X"} << 1;
        // Children are handled from last to first. The third becomes "Copy of A", the second still
        // clashes with the first and finds that name taken, so it gets "Copy (2) of A"; the first
        // is then unique.
        QTest::addRow("three alike") << QByteArrayList{"A", "A", "A"}
                                     << QByteArrayList{"A", "Copy (2) of A", "Copy of A"} << 2;
        QTest::addRow("copy name present") << QByteArrayList{"Copy of A", "A", "A"}
                                           << QByteArrayList{"Copy of A", "A", "Copy (2) of A"} << 1;
        // Separators may share a name, so they are neither renamed nor counted.
        QTest::addRow("separators left alone") << QByteArrayList{kSeparatorName, "A", kSeparatorName}
                                               << QByteArrayList{kSeparatorName, "A", kSeparatorName} << 0;
    }
    void namesUnique()
    {
        QFETCH(QByteArrayList, before);
        QFETCH(QByteArrayList, after);
        QFETCH(int, renamed);
        NodeTree tree;
        addChildren(tree, tree.top(), before);
        QList<TreeNode *> seen;
        // The callback receives each renamed node. Its calls must add up to the returned count,
        // and the loop below checks that each node reported really has a new name.
        QCOMPARE(makeNamesUnique(tree, tree.top(), [&seen](TreeNode *n) { seen << n; }), renamed);
        QCOMPARE(childNames(tree.top()), after);
        QCOMPARE(seen.size(), renamed);
        for (TreeNode *n : seen)
            QVERIFY(before[int(n->row())] != after[int(n->row())]);
    }

    void namesUniqueDescends()
    {
        NodeTree tree;
        TreeNode *a1 = tree.addChild(tree.top(), named("A"));
        TreeNode *a2 = tree.addChild(tree.top(), named("A"));
        addChildren(tree, a1, {"B", "B"});
        addChildren(tree, a2, {"C"});
        TreeNode *deep = a2;
        // Builds a chain 50000 levels deep. A walk that called itself once per level would need as
        // many nested calls to reach the bottom.
        for (int i = 0; i < 50000; ++i)
            deep = tree.addChild(deep, named("d"));
        addChildren(tree, deep, {"E", "E", "E"});

        // One rename among the top nodes, one among the children of a1 and two among the three E
        // at the bottom of the chain.
        QCOMPARE(makeNamesUnique(tree, tree.top()), 4);
        QCOMPARE(childNames(tree.top()), (QByteArrayList{"A", "Copy of A"}));
        QCOMPARE(childNames(a1), (QByteArrayList{"B", "Copy of B"}));
        QCOMPARE(childNames(a2), (QByteArrayList{"C", "d"}));
        QCOMPARE(childNames(deep), (QByteArrayList{"E", "Copy (2) of E", "Copy of E"}));
        // Only below the node asked for.
        addChildren(tree, tree.top(), {"A"});
        // Now there are fresh clashes both at the top and under a1. Asked about a1, the function
        // may fix just the one below it, and the new "A" at the top must stay.
        addChildren(tree, a1, {"B"});
        QCOMPARE(makeNamesUnique(tree, a1), 1);
        QCOMPARE(childNames(tree.top()).last(), QByteArray("A"));
    }

    // MakeNamesUnique gives each child, from the last to the first, its
    // MakeCopyName; random sibling groups must come out the same.
    void namesUniqueMatchesCopyNameRule()
    {
        // "A" is listed three times to make clashes frequent. The ready-made copy names force
        // higher numbers, and "a" must not clash with "A".
        const QByteArrayList pool{"A", "A", "A", "Copy of A", "Copy (2) of A", "Copy (3) of A", "B",
                                  "Copy of B", kSeparatorName, "a"};
        std::mt19937 random(7);
        // Wide groups too: hundreds of names, many clashing, so that the
        // name tables grow while they are filled.
        QByteArrayList wide = pool;
        for (int i = 0; i < 150; ++i)
            wide << "n" + QByteArray::number(i) << "Copy of n" + QByteArray::number(i);
        for (int round = 0; round < 230; ++round) {
            // The first 200 rounds draw up to 40 names from the small pool, the last 30 up to 2000
            // from the wide one.
            const bool large = round >= 200;
            const QByteArrayList &from = large ? wide : pool;
            QByteArrayList names;
            const int count = 1 + int(random() % (large ? 2000 : 40));
            for (int i = 0; i < count; ++i)
                names << from[int(random() % from.size())];
            NodeTree fast;
            NodeTree reference;
            addChildren(fast, fast.top(), names);
            addChildren(reference, reference.top(), names);
            int expected = 0;
            // The test comes before the decrement, so the body sees count - 1 down to 0 without
            // the unsigned index wrapping round. The direction is part of the rule: each rename
            // changes which names are free for the children before it.
            for (std::size_t i = reference.top()->childCount(); i-- > 0;) {
                TreeNode *child = reference.top()->child(i);
                std::string copy = makeCopyName(child);
                // A child without a clash gets its own name back, so only real changes are applied
                // and counted.
                if (copy != child->record().name) {
                    reference.rename(child, copy);
                    ++expected;
                }
            }
            QCOMPARE(makeNamesUnique(fast, fast.top()), expected);
            QCOMPARE(childNames(fast.top()), childNames(reference.top()));
        }
    }

    // Planned before the subtrees go in, the renames are the ones planned
    // once they are in: applied to the subtrees outside the tree and to the
    // tree's own nodes, the tree comes out the same, for every place of the
    // insert and for groups large enough that the name tables grow.
    void namesPlannedBeforeInsertMatch()
    {
        const QByteArrayList pool{"A", "A", "Copy of A", "Copy (2) of A", "B", kSeparatorName, "c"};
        QByteArrayList wide = pool;
        for (int i = 0; i < 200; ++i)
            wide << "n" + QByteArray::number(i) << "Copy of n" + QByteArray::number(i);
        std::mt19937 random(11);
        for (int round = 0; round < 300; ++round) {
            const bool large = round >= 270;
            const QByteArrayList &names = large ? wide : pool;
            NodeTree planned;
            addRandomChildren(planned, planned.top(), random, names, large ? 900 : 12, 2);
            NodeTree reference;
            // Copies the starting tree node by node, so both sides begin alike and differ only in
            // when the names are worked out.
            for (const auto &c : planned.top()->children())
                reference.insert(reference.top(), NodeTree::cloneSubtree(c.get()));
            // The nodes to insert are grown in a tree of their own and cloned twice, because an
            // insert takes over the subtrees it is given and each side needs its own set.
            NodeTree scratch;
            addRandomChildren(scratch, scratch.top(), random, names, large ? 900 : 6, 2);
            std::vector<std::unique_ptr<TreeNode>> incoming;
            std::vector<std::unique_ptr<TreeNode>> copies;
            for (const auto &c : scratch.top()->children()) {
                incoming.push_back(NodeTree::cloneSubtree(c.get()));
                copies.push_back(NodeTree::cloneSubtree(c.get()));
            }
            // Runs from 0 to one more than the number of children, so inserts at the front, in the
            // middle, at the end and beyond it all occur.
            const std::size_t at = random() % (planned.top()->childCount() + 2); // past the end too

            // The reference takes the simple way: put the subtrees in first, then make all names
            // unique, nested ones included.
            reference.insert(reference.top(), std::move(copies), int(at));
            const int expected = makeNamesUnique(reference, reference.top());

            // Must run while the incoming subtrees are still outside and before any rename is
            // applied, since the plan is made from the names as they stand. It changes nothing
            // itself; the loop below applies it.
            std::vector<NodeRename> renames = planUniqueNames(planned.top(), incoming, at);
            for (NodeRename &r : renames) {
                // Marked as incoming exactly when the node lies outside the tree.
                const TreeNode *root = r.node;
                // Climbs to the node without a parent. For a node of the tree that is its top
                // node; for an incoming one it is the root of the detached subtree.
                while (root->parent())
                    root = root->parent();
                QCOMPARE(r.incoming, root != planned.top());
                // An incoming node belongs to no tree yet, so it is renamed by the static
                // function; nodes already in the tree are renamed through the tree.
                if (r.incoming)
                    NodeTree::renameDetached(r.node, std::move(r.name));
                else
                    planned.rename(r.node, std::move(r.name));
            }
            // Comes after all renames, while the incoming nodes still count as detached. The move
            // hands over ownership, and the emptied vector is not used again.
            planned.insert(planned.top(), std::move(incoming), int(at));
            QCOMPARE(int(renames.size()), expected);
            // Comparing the shape as well as the count catches the right number of renames on the
            // wrong nodes, and an insert at the wrong place.
            QCOMPARE(shapeOf(planned.top()), shapeOf(reference.top()));
        }
    }

    void validateName_data()
    {
        QTest::addColumn<QByteArray>("candidate");
        QTest::addColumn<int>("node"); // among siblings A, B, c; -1: the top node
        QTest::addColumn<QByteArray>("message");
        const QByteArray amp = kNameHasAmpersandMessage;
        const QByteArray clash = kNameNotUniqueMessage;
        QTest::addRow("new name") << QByteArray("D") << 0 << QByteArray();
        QTest::addRow("ampersand") << QByteArray("R&D") << 0 << amp;
        QTest::addRow("ampersand before clash") << QByteArray("&") << 1 << amp;
        QTest::addRow("sibling's name") << QByteArray("B") << 0 << clash;
        // The node is left out of the comparison with its siblings, so confirming an unchanged
        // name is no clash.
        QTest::addRow("own name") << QByteArray("A") << 0 << QByteArray();
        QTest::addRow("letter case differs") << QByteArray("C") << 0 << QByteArray();
        // "x" is a child of c. Names have to be unique among siblings, not in the whole tree.
        QTest::addRow("cousin's name") << QByteArray("x") << 0 << QByteArray();
        // "A" is in use by a child of the top node, but the top node has no siblings, so the name
        // passes.
        QTest::addRow("top node") << QByteArray("A") << -1 << QByteArray();
    }
    void validateName()
    {
        QFETCH(QByteArray, candidate);
        QFETCH(int, node);
        QFETCH(QByteArray, message);
        NodeTree tree;
        addChildren(tree, tree.top(), {"A", "B", "c"});
        addChildren(tree, tree.top()->child(2), {"x"});
        const TreeNode *target = node < 0 ? tree.top() : tree.top()->child(std::size_t(node));
        QCOMPARE(qb(validateNodeName(sb(candidate), target)), message);
    }

    void upgradeLegacyOptions_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("newMacro");
        QTest::addColumn<QByteArray>("newSchedule");
        QTest::addColumn<int>("newFlags");
        // Both markers are cut out of the macro and the "=" out of the schedule, but only the
        // snippet flag is set: a snippet gets neither the log nor the schedule flag from its old
        // markers.
        QTest::addRow("snippet beats log and schedule")
            << QByteArray("%24snippet%24connect%24LOGIT%24") << QByteArray("=0 8 * * *") << 0
            << QByteArray("connect") << QByteArray("0 8 * * *") << int(flagBit(NodeFlag::Snippet));
        // Both markers go, whatever their letter case, and the orphan flag that was set before
        // stays. A schedule without a leading "=" is kept as it is and does not set the schedule
        // flag.
        QTest::addRow("log marker, mixed case, twice")
            << QByteArray("a%24LoGiT%24b%24logit%24") << QByteArray("* * * * *") << int(flagBit(NodeFlag::Orphan))
            << QByteArray("ab") << QByteArray("* * * * *") << int(flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::LogSession));
        // The marker alone leaves an empty schedule, and the flag is still set.
        QTest::addRow("old schedule marker") << QByteArray("x") << QByteArray("=") << 0 << QByteArray("x")
                                             << QByteArray() << int(flagBit(NodeFlag::Schedule));
        // A snippet flag set beforehand works like the marker: the log flag is cleared, "=" is
        // removed without setting the schedule flag, and the unrelated hide flag survives.
        QTest::addRow("snippet flag already set")
            << QByteArray("x") << QByteArray("=5 * * * *") << int(flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::LogSession) | flagBit(NodeFlag::Hide))
            << QByteArray("x") << QByteArray("5 * * * *") << int(flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Hide));
        QTest::addRow("no markers") << QByteArray("%24LOG%24") << QByteArray("1 * * * *") << int(flagBit(NodeFlag::Schedule))
                                    << QByteArray("%24LOG%24") << QByteArray("1 * * * *") << int(flagBit(NodeFlag::Schedule));
        // Markers are looked for in the encoded macro, where a dollar sign is %24. Text with plain
        // dollar signs is left alone.
        QTest::addRow("decoded dollar is no marker") << QByteArray("$LOGIT$") << QByteArray() << 0
                                                     << QByteArray("$LOGIT$") << QByteArray() << 0;
        // One pass, as a replace-all does: what the removal joins stays.
        QTest::addRow("one pass") << QByteArray("%24LO%24LOGIT%24GIT%24") << QByteArray() << 0
                                  << QByteArray("%24LOGIT%24") << QByteArray() << int(flagBit(NodeFlag::LogSession));
    }
    void upgradeLegacyOptions()
    {
        QFETCH(QByteArray, macro);
        QFETCH(QByteArray, schedule);
        QFETCH(int, flags);
        QFETCH(QByteArray, newMacro);
        QFETCH(QByteArray, newSchedule);
        QFETCH(int, newFlags);
        NodeRecord d;
        d.macro = sb(macro);
        d.schedule = sb(schedule);
        d.flags = std::uint8_t(flags);
        // The qualifier is needed: inside this class the bare name means the test slot, which
        // hides the function of the namespace.
        vantor::upgradeLegacyOptions(d);
        QCOMPARE(qb(d.macro), newMacro);
        QCOMPARE(qb(d.schedule), newSchedule);
        QCOMPARE(int(d.flags), newFlags);
    }

    // The markers are found wherever they fall in a long macro, between
    // near misses: before, across and at the very end of the scan's blocks.
    void legacyMarkerAnywhere()
    {
        // None of them can end in a marker when a marker is put right after.
        const QByteArray misses = "%24LOGIX%24%24SNIPPE%24%24logfilename%24%24LOGI%24%25LOGIT%24+%24";
        // One copy of the near misses is 65 characters, so three are enough to cut plain texts of
        // up to 100 characters from.
        const QByteArray filler = misses + misses + misses;
        for (const QByteArray &marker : {QByteArray("%24LoGiT%24"), QByteArray("%24sNiPpEt%24")}) {
            // The marker decides the expected flag. The lookup is case-sensitive, so it has to use
            // the same mixed spelling as the list above.
            const int flag = marker.contains("LoGiT") ? int(flagBit(NodeFlag::LogSession)) : int(flagBit(NodeFlag::Snippet));
            for (int length = 0; length <= 100; ++length) {
                const QByteArray plain = filler.left(length);
                NodeRecord none;
                none.macro = sb(plain);
                vantor::upgradeLegacyOptions(none);
                // Shows that the near misses alone set no flag, so a flag found below can only
                // come from the inserted marker.
                QCOMPARE(int(none.flags), 0);
                // Position length is included, which puts the marker at the very end. Other
                // positions cut a near miss in two, and taking the marker out must join the halves
                // again unchanged.
                for (int pos = 0; pos <= length; ++pos) {
                    NodeRecord d;
                    d.macro = sb(plain.left(pos) + marker + plain.mid(pos));
                    vantor::upgradeLegacyOptions(d);
                    QCOMPARE(int(d.flags), flag);
                    QCOMPARE(qb(d.macro), plain);
                }
            }
        }
    }

    void imageIndex_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("macro"); // plain; the record holds it encoded
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("stored");
        // "stored" is the image taken from the record as it is; "live" also counts an old schedule
        // marker that has not been turned into a flag.
        QTest::addColumn<int>("live");
        // With all these flags set at once, the first two rows show that being the top node or a
        // separator outweighs any of them.
        const int all = flagBit(NodeFlag::LogSession) | flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::Hide) | flagBit(NodeFlag::Schedule);
        QTest::addRow("top node") << QByteArray() << QByteArray("x") << QByteArray() << all << true << 0 << 0;
        QTest::addRow("separator") << QByteArray(kSeparatorName) << QByteArray("x") << QByteArray() << all << false
                                   << 3 << 3;
        // Hiding comes before the check for an empty macro: image 4, and not the 1 that the next
        // row gets for the same empty macro.
        QTest::addRow("hidden, empty macro") << QByteArray("A") << QByteArray() << QByteArray() << int(flagBit(NodeFlag::Hide))
                                             << false << 4 << 4;
        QTest::addRow("empty macro") << QByteArray("A") << QByteArray() << QByteArray() << int(flagBit(NodeFlag::Snippet)) << false
                                     << 1 << 1;
        // The record holds these blanks encoded, so the check has to see through the encoding and
        // treat a macro of nothing but white space as empty.
        QTest::addRow("blank macro") << QByteArray("A") << QByteArray(" \r\n\t ") << QByteArray() << 0 << false
                                     << 1 << 1;
        QTest::addRow("plus sign is text") << QByteArray("A") << QByteArray("+") << QByteArray() << 0 << false
                                           << 6 << 6;
        // The snippet image wins over the schedule flag, so this gives 2 and not 8.
        QTest::addRow("snippet") << QByteArray("A") << QByteArray("x") << QByteArray() << int(flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Schedule))
                                 << false << 2 << 2;
        QTest::addRow("orphan snippet") << QByteArray("A") << QByteArray("x") << QByteArray()
                                        << int(flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Orphan)) << false << 5 << 5;
        QTest::addRow("connection") << QByteArray("A") << QByteArray("x") << QByteArray() << int(flagBit(NodeFlag::LogSession))
                                    << false << 6 << 6;
        QTest::addRow("orphan") << QByteArray("A") << QByteArray("x") << QByteArray() << int(flagBit(NodeFlag::Orphan)) << false
                                << 7 << 7;
        QTest::addRow("scheduled") << QByteArray("A") << QByteArray("x") << QByteArray("0 8 * * *")
                                   << int(flagBit(NodeFlag::Schedule)) << false << 8 << 8;
        // The schedule text is empty here: the flag alone chooses the scheduled images, 9 with the
        // orphan flag and 8 without.
        QTest::addRow("scheduled orphan") << QByteArray("A") << QByteArray("x") << QByteArray()
                                          << int(flagBit(NodeFlag::Schedule) | flagBit(NodeFlag::Orphan)) << false << 9 << 9;
        // The one row where the two differ. The flag is not set, so the stored image is a plain
        // connection (6), while the live one reads the leading "=" as a schedule (8).
        QTest::addRow("old schedule marker") << QByteArray("A") << QByteArray("x") << QByteArray("=0 8 * * *") << 0
                                             << false << 6 << 8;
    }
    void imageIndex()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, macro);
        QFETCH(QByteArray, schedule);
        QFETCH(int, flags);
        QFETCH(bool, top);
        QFETCH(int, stored);
        QFETCH(int, live);
        NodeRecord d;
        d.name = sb(name);
        // The table holds plain text for easy reading; encoding it here gives the record the form
        // the image functions work on.
        d.macro = encodeField(sb(macro));
        d.schedule = sb(schedule);
        d.flags = std::uint8_t(flags);
        QCOMPARE(nodeImageIndex(d, top), stored);
        QCOMPARE(liveNodeImageIndex(d, top), live);
    }

    void newNodes()
    {
        // Without a parent the node takes the given default colours and starts with no flags.
        const NodeRecord underTop = newConnectionData("N", nullptr, kDefaultColors);
        QCOMPARE(underTop.name, std::string("N"));
        QCOMPARE(underTop.colors, kDefaultColors);
        QCOMPARE(int(underTop.flags), 0);
        QVERIFY(underTop.macro.empty() && underTop.popup.empty() && underTop.schedule.empty());

        NodeRecord parent;
        parent.colors = "parent colours";
        // The parent carries all five flags, so the check on the child shows which are handed
        // down: the log flag alone, together with the colours. Macro and popup stay empty.
        parent.flags = flagBit(NodeFlag::LogSession) | flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::Hide) | flagBit(NodeFlag::Schedule);
        parent.macro = "x";
        const NodeRecord child = newConnectionData("C", &parent, kDefaultColors);
        QCOMPARE(child.colors, std::string("parent colours"));
        QCOMPARE(int(child.flags), int(flagBit(NodeFlag::LogSession)));
        QVERIFY(child.macro.empty() && child.popup.empty());
        parent.flags = flagBit(NodeFlag::Orphan);
        // With nothing but the orphan flag on the parent there is nothing to inherit, so the log
        // flag seen above came from the parent and is not a default.
        QCOMPARE(int(newConnectionData("C", &parent, kDefaultColors).flags), 0);

        const NodeRecord separator = newSeparatorData("d");
        QCOMPARE(separator.name, std::string("----- separator line -----"));
        QCOMPARE(separator.colors, std::string("d"));
        QVERIFY(separator.macro.empty() && separator.popup.empty() && separator.flags == 0);
        // The image follows from the name, which starts with a dash, although the macro is empty:
        // the separator check comes before the one for an empty macro.
        QCOMPARE(nodeImageIndex(separator, false), int(SeparatorImage));
    }
};

QTEST_APPLESS_MAIN(TestNodeNames)
#include "tst_nodenames.moc"
