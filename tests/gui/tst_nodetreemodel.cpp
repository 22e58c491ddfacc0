// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "gui/NodeTreeModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace vantor;

namespace {

// Sets just the name and the macro and leaves the rest of the record at its defaults. The name is
// taken as raw bytes, so a caller can pass characters outside ASCII as hex escapes.
NodeRecord named(const char *name)
{
    NodeRecord r;
    r.name = name;
    r.macro = "connect";
    return r;
}

// Returns null when no node has the name. Once a node matches, the callback returns false to end
// the walk, so with duplicate names the first one visited counts. The edits test leans on this
// after a duplicate, paste or import, where several nodes are called A2a and the original comes
// first.
TreeNode *find(NodeTree &tree, const char *name)
{
    TreeNode *found = nullptr;
    tree.forEach([&](TreeNode *n) {
        if (n->name() == name)
            found = n;
        return !found;
    });
    return found;
}

// top: A (A1, A2 (A2a, A2b)), B, "Café €" (C1)
void buildSample(NodeTree &tree)
{
    TreeNode *a = tree.addChild(tree.top(), named("A"));
    tree.addChild(a, named("A1"));
    TreeNode *a2 = tree.addChild(a, named("A2"));
    tree.addChild(a2, named("A2a"));
    tree.addChild(a2, named("A2b"));
    tree.addChild(tree.top(), named("B"));
    // The bytes are given as hex escapes so that they do not depend on the encoding of this source
    // file. The space after \xE9 also ends that escape; a hex digit in its place would be read as
    // part of it.
    TreeNode *c = tree.addChild(tree.top(), named("Caf\xE9 \x80"));
    tree.addChild(c, named("C1"));
}

// What the model shows, walked through the model alone: text(children ...).
QString shown(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    // Starts at the invisible root by default, so the outermost text is the caption of the top
    // node. A tree with A over A1 and A2 gives "This computer (PC)(A(A1 A2))".
    QStringList parts;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, 0, parent);
        QString s = i.data().toString();
        // A childless item gets no parentheses, which is why an emptied tree shows the bare
        // caption.
        if (model.rowCount(i) > 0)
            s += u'(' + shown(model, i) + u')';
        parts << s;
    }
    return parts.join(u' ');
}

// The same walk over the tree itself, captions as the model should show them.
QString treeShape(const TreeNode *node)
{
    // The given node itself is left out, so a call on the top node yields the text within the
    // outermost parentheses of shown().
    QStringList parts;
    for (const auto &c : node->children()) {
        QString s = QString::fromLatin1(c->name().c_str()); // the sample's names are Latin-1 apart from the euro
        // Latin-1 turns byte 0x80 into the control character U+0080, while Windows-1252 has the
        // euro there. Byte 0xE9 is é in both. Further sample names with bytes from 0x80 to 0x9F
        // would need their own replacement here.
        s.replace(QChar(0x80), QChar(0x20AC));
        if (c->hasChildren())
            s += u'(' + treeShape(c.get()) + u')';
        parts << s;
    }
    return parts.join(u' ');
}

// The index the model gives for each node is the one found by walking down.
bool indexesAgree(const NodeTreeModel &model, const TreeNode *parent)
{
    // Checks both directions for each child, node to index and index to parent, then descends. The
    // first mismatch ends the walk with false.
    const QModelIndex p = model.index(parent);
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const TreeNode *c = parent->child(i);
        if (model.index(c) != model.index(int(i), 0, p) || model.parent(model.index(c)) != p
            || !indexesAgree(model, c))
            return false;
    }
    return true;
}

} // namespace

// Each test builds the sample tree, puts a model on it and attaches Qt's model tester, which
// watches the model's signals while the tree is changed directly. The expected contents are
// compact strings, compared with one walk through the model and one through the tree, so a model
// that lags behind its tree is noticed.
class TestNodeTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void topNodeAndTexts()
    {
        NodeTree tree;
        buildSample(tree);
        // Declared after the tree and before the tester, so destruction runs tester, model, tree
        // and none of them outlives what it refers to.
        NodeTreeModel model(&tree, QStringLiteral("PC-7"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 1);
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(top.data().toString(), QStringLiteral("This computer (PC-7)"));
        QCOMPARE(model.node(top), tree.top());
        QCOMPARE(top.data(NodeTreeModel::NodeRole).value<TreeNode *>(), tree.top());
        QVERIFY(!model.parent(top).isValid());
        QCOMPARE(model.rowCount(top), 3);
        // Names are Windows-1252 bytes: é is 0xE9, € is 0x80.
        const QModelIndex c = model.index(2, 0, top);
        QCOMPARE(c.data().toString(), QStringLiteral("Caf\u00E9 \u20AC"));
        // Read from the inside out: row 0 of the top is A, row 1 of A is A2, row 1 of A2 is A2b.
        const QModelIndex a2b = model.index(1, 0, model.index(1, 0, model.index(0, 0, top)));
        QCOMPARE(a2b.data().toString(), QStringLiteral("A2b"));
        QCOMPARE(model.index(find(tree, "A2b")), a2b);
        QCOMPARE(model.parent(a2b), model.index(find(tree, "A2")));
        // Each of these is one past the end: a second top-level row, a second column, a fourth
        // child of the top.
        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.index(0, 1, top).isValid());
        QVERIFY(!model.index(3, 0, top).isValid());
        // The comparison is exact, so an added flag such as editable or drag enabled fails here
        // too.
        QCOMPARE(model.flags(c), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Every kind of edit the tree editor makes goes through the tree; the
    // model follows with the matching begin/end calls (the tester checks
    // them and the model's consistency after each), shows the new tree and
    // keeps persistent indexes on the nodes that stay.
    void edits_data()
    {
        // "edit" selects the branch in edits(), "after" is the expected text below the top node,
        // and "a2aStays" tells whether a persistent index on A2a must survive.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("a2aStays");
        QTest::addRow("add first child") << "addFirstChild" << "A(N A1 A2(A2a A2b)) B Café €(C1)" << true;
        QTest::addRow("add last child") << "addLastChild" << "A(A1 A2(A2a A2b N)) B Café €(C1)" << true;
        QTest::addRow("add middle child") << "addMiddleChild" << "A(A1 A2(A2a N A2b)) B Café €(C1)" << true;
        QTest::addRow("add sibling") << "addSibling" << "A(A1 A2(A2a A2b)) B N Café €(C1)" << true;
        QTest::addRow("add separator at the top") << "addSeparator"
                                                  << "A(A1 A2(A2a A2b)) B Café €(C1) ----- separator line -----"
                                                  << true;
        QTest::addRow("duplicate") << "duplicate" << "A(A1 A2(A2a A2b) A2(A2a A2b)) B Café €(C1)" << true;
        QTest::addRow("remove leaf") << "removeLeaf" << "A(A1 A2(A2a A2b)) B Café €" << true;
        QTest::addRow("remove subtree") << "removeSubtree" << "A(A1) B Café €(C1)" << false;
        QTest::addRow("move up") << "moveUp" << "A(A1 A2(A2b A2a)) B Café €(C1)" << true;
        QTest::addRow("move down") << "moveDown" << "B A(A1 A2(A2a A2b)) Café €(C1)" << true;
        QTest::addRow("move across parents") << "moveAcross" << "A(A1 A2(A2b)) B Café €(A2a C1)" << true;
        QTest::addRow("move into a deeper subtree") << "moveDeeper" << "A(A1 A2(A2a(B) A2b)) Café €(C1)" << true;
        QTest::addRow("move a subtree to the top") << "moveUpTheTree" << "A(A1) A2(A2a A2b) B Café €(C1)"
                                                   << true;
        QTest::addRow("move into its own subtree is refused") << "moveIntoOwn" << "A(A1 A2(A2a A2b)) B Café €(C1)"
                                                              << true;
        QTest::addRow("rename") << "rename" << "A(A1 A2(Web\\1 A2b)) B Café €(C1)" << true;
        QTest::addRow("bulk paste of a subtree") << "paste" << "A(A1 A2(A2a A2b)) B(A(A1 A2(A2a A2b)) X) Café €(C1)"
                                                 << true;
        QTest::addRow("clear") << "clear" << "" << false;
        // The text ends up as it began, yet the index on A2a is lost: clearing removes the old
        // node, and the loaded one of the same name is a different node.
        QTest::addRow("reload") << "reload" << "A(A1 A2(A2a A2b)) B Café €(C1)" << false;
        QTest::addRow("import") << "import" << "A(A1 A2(A2a A2b)) B Café €(C1) A(A1 A2(A2a A2b)) B Café €(C1)"
                                << true;
    }
    void edits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, after);
        QFETCH(bool, a2aStays);
        NodeTree tree;
        buildSample(tree);
        // Holds the written tree itself, not a path. It is filled before the edit, so reload and
        // import read the unchanged sample.
        std::string file;
        QVERIFY(writeTreeFile(tree, file));
        NodeTreeModel model(&tree, QStringLiteral("PC"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Taken before the edit, since the point is whether the model carries it along.
        const QPersistentModelIndex a2a(model.index(find(tree, "A2a")));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // These pointers are looked up once, before the edit. A branch that removes a node or
        // clears the tree must not use them afterwards.
        TreeNode *a = find(tree, "A");
        TreeNode *a2 = find(tree, "A2");
        TreeNode *b = find(tree, "B");
        if (edit == "addFirstChild") {
            tree.addChild(a, named("N"), 0);
        } else if (edit == "addLastChild") {
            tree.addChild(a2, named("N"));
        } else if (edit == "addMiddleChild") {
            tree.addChild(a2, named("N"), 1);
        } else if (edit == "addSibling") {
            tree.addChild(b->parent(), named("N"), int(b->row()) + 1);
        } else if (edit == "addSeparator") {
            tree.addChild(tree.top(), named(kSeparatorName));
        } else if (edit == "duplicate") {
            // A2 is at row 1, so the copy goes to row 2, right behind the original.
            tree.insert(a, NodeTree::cloneSubtree(a2), int(a2->row()) + 1);
        } else if (edit == "removeLeaf") {
            tree.remove(find(tree, "C1"));
        } else if (edit == "removeSubtree") {
            tree.remove(a2);
        } else if (edit == "moveUp") {
            TreeNode *n = find(tree, "A2b");
            QVERIFY(tree.move(n, n->parent(), int(n->row()) - 1));
        } else if (edit == "moveDown") {
            // The target position is counted with the moved node still in place. A is at row 0, so
            // 2 means the gap behind B, and A ends at row 1.
            QVERIFY(tree.move(a, tree.top(), int(a->row()) + 2));
        } else if (edit == "moveAcross") {
            QVERIFY(tree.move(find(tree, "A2a"), find(tree, "Caf\xE9 \x80"), 0));
        } else if (edit == "moveDeeper") {
            QVERIFY(tree.move(b, find(tree, "A2a"), -1));
        } else if (edit == "moveUpTheTree") {
            QVERIFY(tree.move(a2, tree.top(), 1));
        } else if (edit == "moveIntoOwn") {
            // A2a lies below A, so the move would make A its own descendant. It must report false
            // and leave the tree as it was.
            QVERIFY(!tree.move(a, find(tree, "A2a"), 0));
        } else if (edit == "rename") {
            QVERIFY(tree.rename(find(tree, "A2a"), "Web\\1"));
            QCOMPARE(changed.size(), 1);
            // The first argument of dataChanged is the top left index, which has to be the renamed
            // node.
            QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), QModelIndex(a2a));
        } else if (edit == "paste") {
            // Both subtrees go in with one insert call, keep their order and land before any other
            // child of B.
            std::vector<std::unique_ptr<TreeNode>> clipboard;
            clipboard.push_back(NodeTree::cloneSubtree(a));
            clipboard.push_back(std::make_unique<TreeNode>(named("X")));
            tree.insert(b, std::move(clipboard), 0);
        } else if (edit == "clear") {
            tree.clear();
        } else if (edit == "reload") {
            tree.clear();
            QVERIFY(loadTreeFile(file, tree).read.ok());
        } else if (edit == "import") {
            TreeLoadOptions options;
            options.import = true;
            QVERIFY(loadTreeFile(file, tree, options).read.ok());
        } else {
            // Catches a data row whose edit name has no branch; otherwise an untouched tree would
            // be compared.
            QFAIL("unknown edit");
        }
        QCOMPARE(shown(model), "This computer (PC)" + (after.isEmpty() ? QString() : u'(' + after + u')'));
        QCOMPARE(treeShape(tree.top()), after);
        QVERIFY(indexesAgree(model, tree.top()));
        QCOMPARE(a2a.isValid(), a2aStays);
        if (a2aStays) {
            QCOMPARE(model.node(a2a), find(tree, edit == "rename" ? "Web\\1" : "A2a"));
            // The row must follow the node. In "moveUp", A2a starts at row 0 and has to report row
            // 1 afterwards.
            QCOMPARE(a2a.row(), int(model.node(a2a)->row()));
        }
        // Structural edits are announced as rows coming, going or moving, so a dataChanged signal
        // beside them is an error.
        if (edit != "rename")
            QCOMPARE(changed.size(), 0);
    }

    // A model whose tree goes away shows nothing and stays usable.
    void treeDestroyed()
    {
        // Held by pointer so that the tree can be destroyed while the model and its tester live
        // on.
        auto tree = std::make_unique<NodeTree>();
        buildSample(*tree);
        NodeTreeModel model(tree.get(), QStringLiteral("PC"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        tree.reset();
        // One reset tells the views that everything is gone; the model then has no rows and no
        // tree pointer left to follow.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.tree(), nullptr);
    }
};

QTEST_MAIN(TestNodeTreeModel)
#include "tst_nodetreemodel.moc"
