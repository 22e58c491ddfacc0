// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeRecord.h"
#include "core/NodePath.h"
#include "core/NodeTree.h"
#include "core/TreeFile.h"

#include <QtTest>

#include <functional>

using namespace vantor;

namespace {
// The level matters only for flat lists. A NodeTree sets it from the node's place, whatever is
// given here.
NodeRecord named(const char *name, int level = 0)
{
    NodeRecord d;
    d.name = name;
    d.level = level;
    return d;
}
// Writes down every notice as one line, parents by name.
class NoticeLog : public NodeTreeListener
{
public:
    QStringList lines;
    std::function<void()> onNotice; // runs inside each notice

    static QString nameOf(const TreeNode *n)
    {
        return n->isTop() ? QStringLiteral("<top>") : QString::fromStdString(n->name());
    }
    // The line is written before the hook runs, so a listener that removes itself in the hook
    // still shows the notice it was handling.
    void add(const QString &line)
    {
        lines << line;
        if (onNotice)
            onNotice();
    }
    // The numbers are the first and last row, both included: "1 2" means two rows.
    void aboutToInsert(const TreeNode *p, int f, int l) override { add(QStringLiteral("aboutToInsert %1 %2 %3").arg(nameOf(p)).arg(f).arg(l)); }
    void inserted(const TreeNode *p, int f, int l) override { add(QStringLiteral("inserted %1 %2 %3").arg(nameOf(p)).arg(f).arg(l)); }
    void aboutToRemove(const TreeNode *p, int f, int l) override { add(QStringLiteral("aboutToRemove %1 %2 %3").arg(nameOf(p)).arg(f).arg(l)); }
    void removed(const TreeNode *p, int f, int l) override { add(QStringLiteral("removed %1 %2 %3").arg(nameOf(p)).arg(f).arg(l)); }
    // The order is the source parent, its first and last row, the destination parent and the row
    // there.
    void aboutToMove(const TreeNode *s, int f, int l, const TreeNode *d, int r) override
    {
        add(QStringLiteral("aboutToMove %1 %2 %3 %4 %5").arg(nameOf(s)).arg(f).arg(l).arg(nameOf(d)).arg(r));
    }
    void moved(const TreeNode *s, int f, int l, const TreeNode *d, int r) override
    {
        add(QStringLiteral("moved %1 %2 %3 %4 %5").arg(nameOf(s)).arg(f).arg(l).arg(nameOf(d)).arg(r));
    }
    // The name is read when the notice arrives, after the change, so renaming B to B2 logs
    // "dataChanged B2".
    void dataChanged(const TreeNode *n) override { add(QStringLiteral("dataChanged ") + nameOf(n)); }
    void aboutToReset() override { add(QStringLiteral("aboutToReset")); }
    void reset() override { add(QStringLiteral("reset")); }
};

// top: A (A1, A2 (A2a)), B, C
void buildSample(NodeTree &tree)
{
    // The tree owns the nodes. The pointers that addChild returns serve only to hang further
    // children below them.
    TreeNode *a = tree.addChild(tree.top(), named("A"));
    tree.addChild(a, named("A1"));
    TreeNode *a2 = tree.addChild(a, named("A2"));
    tree.addChild(a2, named("A2a"));
    tree.addChild(tree.top(), named("B"));
    tree.addChild(tree.top(), named("C"));
}

TreeNode *find(NodeTree &tree, const char *name)
{
    TreeNode *found = nullptr;
    // Returning false ends the walk, so this gives the first node with the name, or null if there
    // is none.
    tree.forEach([&](TreeNode *n) {
        if (n->name() == name)
            found = n;
        return !found;
    });
    return found;
}

// The tree as text: name(children...) in pre-order, with each node's level.
QString shape(const TreeNode *node)
{
    // The given node is not part of the text, only what lies below it. The sample tree reads
    // "A/1(A1/2 A2/2(A2a/3)) B/1 C/1".
    QString s;
    for (const auto &c : node->children()) {
        if (!s.isEmpty())
            s += u' ';
        s += QString::fromStdString(c->name()) + u'/' + QString::number(c->record().level);
        if (c->hasChildren())
            s += u'(' + shape(c.get()) + u')';
    }
    return s;
}

// Every node's row is its place among its parent's children.
bool rowsAgree(const NodeTree &tree)
{
    bool ok = true;
    // The walk stops at the first node whose row is wrong, so a later good node cannot set ok back
    // to true.
    tree.forEach([&](const TreeNode *n) {
        ok = n->parent()->child(n->row()) == n;
        return ok;
    });
    return ok;
}

} // namespace

class TestNodeTree : public QObject
{
    Q_OBJECT
private slots:
    void flatParent_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("parents");
        QTest::addRow("first level") << QList<int>{1, 1} << QList<int>{-1, -1};
        // The parent is the nearest earlier entry with a lower level. Entry 3 has level 2, passes
        // entries 2 and 1 (levels 3 and 2) and stops at entry 0.
        QTest::addRow("nested") << QList<int>{1, 2, 3, 2, 1, 2} << QList<int>{-1, 0, 1, 0, -1, 4};
        // A list may start deep. The last entry has level 2 and only 3 and 4 before it, so it has
        // no parent and gives -1.
        QTest::addRow("deep start") << QList<int>{3, 4, 2} << QList<int>{-1, 0, -1};
    }
    void flatParent()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, parents);
        NodeList data;
        for (int l : levels)
            data.push_back(named("n", l));
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(vantor::flatParent(data, i), parents[i]);
        // An index outside the list, on either side, gives the same -1 as an entry without a
        // parent.
        QCOMPARE(vantor::flatParent(data, -1), -1);
        QCOMPARE(vantor::flatParent(data, static_cast<int>(levels.size())), -1);
    }

    void levelsAndIndexes()
    {
        NodeTree tree;
        TreeNode *a = tree.addChild(tree.top(), named("A"));
        TreeNode *a1 = tree.addChild(a, named("A1"));
        TreeNode *b = tree.addChild(tree.top(), named("B"));
        // Row 0 puts A0 before A1 although it is added last. The pre-order is now A, A0, A1, B.
        TreeNode *a0 = tree.addChild(a, named("A0"), 0);
        QCOMPARE(a->record().level, 1);
        QCOMPARE(a1->record().level, 2);
        QCOMPARE(tree.size(), std::size_t(4));
        // The top node takes index 0 but is not counted in size(). With four nodes the last index
        // is therefore 4, and 5 gives null.
        QCOMPARE(tree.absoluteIndex(tree.top()), 0);
        QCOMPARE(tree.absoluteIndex(a), 1);
        QCOMPARE(tree.absoluteIndex(a0), 2);
        QCOMPARE(tree.absoluteIndex(a1), 3);
        QCOMPARE(tree.absoluteIndex(b), 4);
        QCOMPARE(tree.nodeAt(4), b);
        QCOMPARE(tree.nodeAt(5), nullptr);
        // A1 is the last child of A, so the walk climbs out of A and goes on with B.
        QCOMPARE(NodeTree::next(a1), b);
        QCOMPARE(NodeTree::next(b), nullptr);

        // Moving a subtree recomputes the levels of all it holds.
        auto taken = tree.take(a);
        // take() hands over the ownership and insert() takes it back, with the nodes themselves
        // kept: the old pointer a1 is still good. A is now below B at level 2, its children at 3.
        TreeNode *moved = tree.insert(b, std::move(taken));
        QCOMPARE(moved->record().level, 2);
        QCOMPARE(a1->record().level, 3);
        QCOMPARE(tree.absoluteIndex(b), 1);
        QCOMPARE(NodeTree::topCaption("PC1"), std::string("This computer (PC1)"));
    }

    void nodePath()
    {
        NodeTree tree;
        TreeNode *servers = tree.addChild(tree.top(), named("Servers"));
        TreeNode *web = tree.addChild(servers, named("We\\b 'x\""));
        QCOMPARE(vantor::nodePath(tree.top()), std::string());
        QCOMPARE(vantor::nodePath(servers), std::string("\\Servers"));
        // The backslash between names stays plain while the one inside the name becomes %5C, so
        // the two cannot be confused.
        QCOMPARE(vantor::nodePath(web), std::string("\\Servers\\We%5Cb %27x%22"));

        // The flat form keeps names as the loader left them; the path escapes
        // what it is given.
        NodeList flat{named("Servers", 1), named("Web", 2), named("a\\b", 1)};
        QCOMPARE(vantor::nodePath(flat, 0), std::string("\\Servers"));
        QCOMPARE(vantor::nodePath(flat, 1), std::string("\\Servers\\Web"));
        // The level 1 entry after "Web" starts a new branch, so no earlier name comes before it.
        QCOMPARE(vantor::nodePath(flat, 2), std::string("\\a%5Cb"));
        // An index past the end gives an empty path, the same as the top node does.
        QCOMPARE(vantor::nodePath(flat, 9), std::string());
    }

    // Each edit reports what changes, before and after, in the shape an
    // item model's begin/end calls need, and leaves the tree as described.
    void notices_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("after");
        QTest::addRow("add first child")
            << "addFirst" << QStringList{"aboutToInsert A 0 0", "inserted A 0 0"}
            << "A/1(N/2 A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("add last child at the top")
            << "addLast" << QStringList{"aboutToInsert <top> 3 3", "inserted <top> 3 3"}
            << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1 N/1";
        QTest::addRow("insert two as one range")
            << "insertTwo" << QStringList{"aboutToInsert <top> 1 2", "inserted <top> 1 2"}
            << "A/1(A1/2 A2/2(A2a/3)) X/1(Y/2) X/1(Y/2) B/1 C/1";
        QTest::addRow("remove a subtree")
            << "takeA2" << QStringList{"aboutToRemove A 1 1", "removed A 1 1"} << "A/1(A1/2) B/1 C/1";
        QTest::addRow("remove a range of siblings")
            << "takeAB" << QStringList{"aboutToRemove <top> 0 1", "removed <top> 0 1"} << "C/1";
        QTest::addRow("remove a range that runs past the end")
            << "takeBOn" << QStringList{"aboutToRemove <top> 1 2", "removed <top> 1 2"} << "A/1(A1/2 A2/2(A2a/3))";
        QTest::addRow("remove a range that starts past the end") << "takePastEnd" << QStringList{}
                                                                  << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("move up")
            << "moveUpC" << QStringList{"aboutToMove <top> 2 2 <top> 1", "moved <top> 2 2 <top> 1"}
            << "A/1(A1/2 A2/2(A2a/3)) C/1 B/1";
        QTest::addRow("move down")
            << "moveDownA" << QStringList{"aboutToMove <top> 0 0 <top> 2", "moved <top> 0 0 <top> 2"}
            << "B/1 A/1(A1/2 A2/2(A2a/3)) C/1";
        QTest::addRow("move deeper, levels follow")
            << "moveBIntoA2a" << QStringList{"aboutToMove <top> 1 1 A2a 0", "moved <top> 1 1 A2a 0"}
            << "A/1(A1/2 A2/2(A2a/3(B/4))) C/1";
        QTest::addRow("move up the tree, levels follow")
            << "moveA2ToEnd" << QStringList{"aboutToMove A 1 1 <top> 3", "moved A 1 1 <top> 3"}
            << "A/1(A1/2) B/1 C/1 A2/1(A2a/2)";
        QTest::addRow("move onto its own place")
            << "moveBInPlace" << QStringList{} << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("move a block of siblings down, one notice")
            << "moveABDown" << QStringList{"aboutToMove <top> 0 1 <top> 3", "moved <top> 0 1 <top> 3"}
            << "C/1 A/1(A1/2 A2/2(A2a/3)) B/1";
        QTest::addRow("move a block into another parent, levels follow")
            << "moveBCIntoA" << QStringList{"aboutToMove <top> 1 2 A 1", "moved <top> 1 2 A 1"}
            << "A/1(A1/2 B/2 C/2 A2/2(A2a/3))";
        QTest::addRow("move a block that runs past the end up")
            << "moveBOnUp" << QStringList{"aboutToMove <top> 1 2 <top> 0", "moved <top> 1 2 <top> 0"}
            << "B/1 C/1 A/1(A1/2 A2/2(A2a/3))";
        QTest::addRow("move a block onto its own place")
            << "moveABInPlace" << QStringList{} << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("move a block below one of its nodes")
            << "moveABIntoA2" << QStringList{} << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("move into its own subtree")
            << "moveAIntoA2a" << QStringList{} << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("rename") << "renameB" << QStringList{"dataChanged B2"}
                                << "A/1(A1/2 A2/2(A2a/3)) B2/1 C/1";
        QTest::addRow("set record keeps the level")
            << "setRecordA1" << QStringList{"dataChanged R"} << "A/1(R/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("top node keeps its record") << "setRecordTop" << QStringList{} << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1";
        QTest::addRow("clear") << "clear" << QStringList{"aboutToReset", "reset"} << "";
        QTest::addRow("open: one reset, no notice per node")
            << "open" << QStringList{"aboutToReset", "reset", "aboutToReset", "reset"} << "F/1(G/2)";
        QTest::addRow("import: one range of new rows")
            << "import" << QStringList{"aboutToInsert <top> 3 3", "inserted <top> 3 3"}
            << "A/1(A1/2 A2/2(A2a/3)) B/1 C/1 F/1(G/2)";
    }
    void notices()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        QFETCH(QString, after);
        // Declared before the tree: the tree tells its listeners when it goes.
        NoticeLog log;
        NodeTree tree;
        buildSample(tree);
        std::string file;
        {
            NodeTree other;
            TreeNode *f = other.addChild(other.top(), named("F"));
            other.addChild(f, named("G"));
            QVERIFY(writeTreeFile(other, file));
        }
        tree.addListener(&log);
        TreeNode *a = find(tree, "A");
        if (edit == "addFirst") {
            QCOMPARE(tree.addChild(a, named("N"), 0)->row(), std::size_t(0));
        } else if (edit == "addLast") {
            QCOMPARE(tree.addChild(tree.top(), named("N"))->row(), std::size_t(3));
        } else if (edit == "insertTwo") {
            NodeTree scratch;
            TreeNode *x = scratch.addChild(scratch.top(), named("X"));
            scratch.addChild(x, named("Y"));
            std::vector<std::unique_ptr<TreeNode>> subtrees;
            subtrees.push_back(NodeTree::cloneSubtree(x));
            subtrees.push_back(scratch.take(x));
            QCOMPARE(tree.insert(tree.top(), std::move(subtrees), 1)->name(), std::string("X"));
            QVERIFY(scratch.empty());
        } else if (edit == "takeA2") {
            QVERIFY(tree.take(find(tree, "A2")));
        } else if (edit == "takeAB") {
            const auto taken = tree.takeRange(tree.top(), 0, 2);
            QCOMPARE(taken.size(), std::size_t(2));
            QCOMPARE(taken[1]->name(), std::string("B"));
            QVERIFY(taken[0]->isTop() && taken[0]->row() == 0 && taken[1]->row() == 0);
            QCOMPARE(taken[0]->childCount(), std::size_t(2));
            QCOMPARE(find(tree, "C")->row(), std::size_t(0));
        } else if (edit == "takeBOn") {
            QCOMPARE(tree.takeRange(tree.top(), 1, 9).size(), std::size_t(2));
        } else if (edit == "takePastEnd") {
            QVERIFY(tree.takeRange(tree.top(), 3, 1).empty());
            QVERIFY(tree.takeRange(tree.top(), 0, 0).empty());
        } else if (edit == "moveUpC") {
            TreeNode *c = find(tree, "C");
            QVERIFY(tree.move(c, c->parent(), int(c->row()) - 1));
        } else if (edit == "moveDownA") {
            QVERIFY(tree.move(a, tree.top(), int(a->row()) + 2));
        } else if (edit == "moveBIntoA2a") {
            QVERIFY(tree.move(find(tree, "B"), find(tree, "A2a"), -1));
        } else if (edit == "moveA2ToEnd") {
            QVERIFY(tree.move(find(tree, "A2"), tree.top(), 99));
        } else if (edit == "moveBInPlace") {
            TreeNode *b = find(tree, "B");
            QVERIFY(tree.move(b, tree.top(), 1));
            QVERIFY(tree.move(b, tree.top(), 2));
        } else if (edit == "moveABDown") {
            QVERIFY(tree.moveRange(a, 2, tree.top(), -1));
        } else if (edit == "moveBCIntoA") {
            QVERIFY(tree.moveRange(find(tree, "B"), 2, a, 1));
        } else if (edit == "moveBOnUp") {
            QVERIFY(tree.moveRange(find(tree, "B"), 5, tree.top(), 0));
        } else if (edit == "moveABInPlace") {
            for (int row = 0; row <= 2; ++row)
                QVERIFY(tree.moveRange(a, 2, tree.top(), row));
        } else if (edit == "moveABIntoA2") {
            QVERIFY(!tree.moveRange(a, 2, find(tree, "A2"), 0));
            QVERIFY(!tree.moveRange(a, 2, find(tree, "B"), 0));
            QVERIFY(!tree.moveRange(a, 0, tree.top(), -1));
        } else if (edit == "moveAIntoA2a") {
            QVERIFY(!tree.move(a, find(tree, "A2a"), 0));
            QVERIFY(!tree.move(a, a, 0));
            QVERIFY(!tree.move(tree.top(), a, 0));
        } else if (edit == "renameB") {
            QVERIFY(tree.rename(find(tree, "B"), "B2"));
        } else if (edit == "setRecordA1") {
            NodeRecord r = named("R", 7);
            r.macro = "m";
            QVERIFY(tree.setRecord(find(tree, "A1"), r));
            QCOMPARE(find(tree, "R")->record().macro, std::string("m"));
        } else if (edit == "setRecordTop") {
            QVERIFY(!tree.setRecord(tree.top(), named("T")));
            QVERIFY(!tree.rename(tree.top(), "T"));
            QVERIFY(tree.top()->record().name.empty());
        } else if (edit == "clear") {
            tree.clear();
        } else if (edit == "open") {
            tree.clear();
            QCOMPARE(loadTreeFile(file, tree).added, 2);
        } else if (edit == "import") {
            TreeLoadOptions options;
            options.import = true;
            QCOMPARE(loadTreeFile(file, tree, options).added, 2);
        } else {
            QFAIL("unknown edit");
        }
        QCOMPARE(log.lines, expected);
        QCOMPARE(shape(tree.top()), after);
        QVERIFY(rowsAgree(tree));
    }

    // A listener may remove itself or another listener while being told;
    // the removed one hears nothing more, the others go on hearing.
    void listenerRemovalWhileTelling()
    {
        NodeTree tree;
        NoticeLog first;
        NoticeLog second;
        NoticeLog third;
        tree.addListener(&first);
        tree.addListener(&second);
        tree.addListener(&third);
        // Adding a listener again has no effect; otherwise the first log would hold each line
        // twice.
        tree.addListener(&first); // once only
        // The first listener takes out the second during the very first notice, before its turn.
        // The second must not hear even that one, so its log stays empty.
        first.onNotice = [&] { tree.removeListener(&second); };
        tree.addChild(tree.top(), named("A"));
        QCOMPARE(first.lines, (QStringList{"aboutToInsert <top> 0 0", "inserted <top> 0 0"}));
        QVERIFY(second.lines.isEmpty());
        QCOMPARE(third.lines, first.lines);
        // The third hears the rename to B, its third line, and leaves while being told. The rename
        // to C reaches only the first, which then has two lines from the insertion and two from
        // the renames.
        third.onNotice = [&] { tree.removeListener(&third); };
        tree.rename(tree.top()->child(0), "B");
        tree.rename(tree.top()->child(0), "C");
        QCOMPARE(third.lines.size(), 3);
        QCOMPARE(first.lines.size(), 4);
        // One added while being told starts with the next change.
        NoticeLog late;
        // The late listener joins during "aboutToInsert" but must not get the matching "inserted":
        // it would see the end of a change whose start it missed.
        first.onNotice = [&] { tree.addListener(&late); };
        tree.addChild(tree.top(), named("D"));
        QCOMPARE(late.lines, (QStringList{}));
        first.onNotice = {};
        tree.rename(tree.top()->child(1), "E");
        QCOMPARE(late.lines, (QStringList{"dataChanged E"}));
        // Both logs are declared after the tree and are destroyed before it, so they must leave
        // first. The second and third have already been removed above.
        tree.removeListener(&first);
        tree.removeListener(&late);
    }

    // A copy of a subtree is a tree of its own: same records and shape,
    // rows right, nothing shared.
    void cloneAndRowPaths()
    {
        NodeTree tree;
        buildSample(tree);
        TreeNode *a = find(tree, "A");
        std::unique_ptr<TreeNode> copy = NodeTree::cloneSubtree(a);
        // The copy has no parent and so counts as a top node, but its records keep their levels:
        // the shapes, levels included, are equal.
        QVERIFY(copy->isTop());
        QCOMPARE(shape(copy.get()), shape(a));
        // The parent pointers must lead to the nodes of the copy and not back into the original
        // tree.
        QCOMPARE(copy->child(1)->child(0)->parent(), copy->child(1));
        QCOMPARE(copy->child(1)->row(), std::size_t(1));
        TreeNode *a2a = find(tree, "A2a");
        // The path lists rows from the top down: A is row 0, A2 is row 1 in A, and A2a is row 0 in
        // A2.
        QCOMPARE(NodeTree::rowPath(a2a), (std::vector<int>{0, 1, 0}));
        QCOMPARE(tree.nodeAtRowPath({0, 1, 0}), a2a);
        // An empty path means the top node. A path with a row that does not exist gives null: A
        // has only rows 0 and 1.
        QCOMPARE(tree.nodeAtRowPath({}), tree.top());
        QCOMPARE(tree.nodeAtRowPath({0, 2}), nullptr);
        QCOMPARE(tree.nodeAtRowPath({-1}), nullptr);
        QVERIFY(a->contains(a2a));
        QVERIFY(!a2a->contains(a));
        // Nothing to insert, nothing inserted.
        QCOMPARE(tree.insert(tree.top(), std::unique_ptr<TreeNode>()), nullptr);
    }

    void deepTreeTearsDown()
    {
        NodeTree tree;
        TreeNode *p = tree.top();
        // Each node becomes the only child of the one before, which makes a chain 200000 levels
        // deep. Teardown that called itself once for each level could run out of stack here, so
        // clear() has to cope without that.
        for (int i = 0; i < 200000; ++i)
            p = tree.addChild(p, named("d"));
        QCOMPARE(p->record().level, 200000);
        tree.clear();
        QVERIFY(tree.empty());
    }
};

QTEST_APPLESS_MAIN(TestNodeTree)
#include "tst_nodetree.moc"
