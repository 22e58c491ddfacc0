// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeNames.h"
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "gui/NodeTreeModel.h"
#include "gui/TreeUndoCommands.h"

#include <QAbstractItemModelTester>
#include <QUndoStack>
#include <QtTest>

#include <random>

using namespace vantor;

namespace {

NodeRecord named(const std::string &name)
{
    NodeRecord r;
    r.name = name;
    return r;
}

std::string bytesOf(const NodeTree &tree)
{
    std::string out;
    if (!writeTreeFile(tree, out))
        return "write failed";
    return out;
}

// Random edits of every kind the tree editor makes, each pushed on a
// QUndoStack the way the editor will push it.
class RandomEditor
{
public:
    RandomEditor(NodeTree &tree, QUndoStack &stack, std::uint32_t seed) : m_tree(tree), m_stack(stack), m_rng(seed) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    std::string randomText(int maxLength)
    {
        // Windows-1252 bytes, the odd ones included.
        static const char kChars[] = "abcXYZ019 -_.\\'\"%&\x80\xE9\xFF";
        std::string s;
        const int n = pick(maxLength + 1);
        for (int i = 0; i < n; ++i)
            s += kChars[pick(int(sizeof kChars) - 1)];
        return s;
    }

    NodeRecord randomRecord()
    {
        NodeRecord r;
        r.name = "n" + randomText(12);
        r.macro = randomText(40);
        r.popup = randomText(10);
        r.schedule = pick(4) == 0 ? "0 8 * * 1-5" : "";
        r.updated = pick(2) ? "Monday, 14-Dec-2026 10:41:33" : "";
        r.colors = randomText(8);
        r.imageIndex = pick(10);
        r.flags = static_cast<std::uint8_t>(pick(32));
        return r;
    }

    // Any node, the top node included when allowTop.
    TreeNode *randomNode(bool allowTop)
    {
        const int n = static_cast<int>(m_tree.size());
        if (n == 0)
            return allowTop ? m_tree.top() : nullptr;
        return m_tree.nodeAt(allowTop ? pick(n + 1) : 1 + pick(n));
    }

    void build(int nodes)
    {
        for (int i = 0; i < nodes; ++i)
            m_tree.addChild(randomNode(true), randomRecord(), -1);
    }

    // Pushes one random edit; returns its kind (for the tally).
    int edit()
    {
        for (;;) {
            const int kind = pick(9);
            if (tryEdit(kind))
                return kind;
        }
    }

private:
    bool tryEdit(int kind)
    {
        TreeNode *node = randomNode(false);
        const std::size_t size = m_tree.size();
        switch (kind) {
        case 0: { // add child, first or anywhere
            TreeNode *parent = randomNode(true);
            const int row = pick(2) ? 0 : pick(int(parent->childCount()) + 1);
            m_stack.push(new InsertNodesCommand(m_tree, NodeTree::rowPath(parent), row,
                                                std::make_unique<TreeNode>(randomRecord())));
            return true;
        }
        case 1: // add sibling / separator after a node
            if (!node)
                return false;
            m_stack.push(new InsertNodesCommand(m_tree, NodeTree::rowPath(node->parent()), int(node->row()) + 1,
                                                std::make_unique<TreeNode>(pick(3) ? randomRecord()
                                                                                   : named(kSeparatorName))));
            return true;
        case 2: { // copy and paste (first children of the target), with unique names, as one step
            if (!node || size > 1500)
                return false;
            TreeNode *target = randomNode(true);
            std::vector<std::unique_ptr<TreeNode>> clipboard;
            clipboard.push_back(NodeTree::cloneSubtree(node));
            if (pick(2))
                clipboard.push_back(NodeTree::cloneSubtree(randomNode(false)));
            const RowPath targetPath = NodeTree::rowPath(target);
            m_stack.beginMacro(QStringLiteral("Paste"));
            m_stack.push(new InsertNodesCommand(m_tree, targetPath, 0, std::move(clipboard)));
            // The renames one command each, or all in one, as the editor does.
            const bool together = pick(2);
            std::vector<RenameNodesCommand::Rename> renames;
            for (const NodeRename &r : planUniqueNames(m_tree.nodeAtRowPath(targetPath))) {
                if (together)
                    renames.push_back({NodeTree::rowPath(r.node), r.name});
                else
                    m_stack.push(new RenameNodeCommand(m_tree, NodeTree::rowPath(r.node), r.name));
            }
            if (!renames.empty())
                m_stack.push(new RenameNodesCommand(m_tree, std::move(renames)));
            m_stack.endMacro();
            return true;
        }
        case 3: { // delete or cut one or several nodes, possibly nested
            if (!node || size < 30)
                return false;
            std::vector<RowPath> paths{NodeTree::rowPath(node)};
            for (int extra = pick(4); extra > 0; --extra)
                paths.push_back(NodeTree::rowPath(randomNode(false)));
            m_stack.push(new RemoveNodesCommand(m_tree, paths));
            return true;
        }
        case 4: // move up
            if (!node || node->row() == 0)
                return false;
            m_stack.push(new MoveNodeCommand(m_tree, NodeTree::rowPath(node), NodeTree::rowPath(node->parent()),
                                             int(node->row()) - 1));
            return true;
        case 5: // move down
            if (!node || node->row() + 1 >= node->parent()->childCount())
                return false;
            m_stack.push(new MoveNodeCommand(m_tree, NodeTree::rowPath(node), NodeTree::rowPath(node->parent()),
                                             int(node->row()) + 2));
            return true;
        case 6: { // drag and drop of one node, or of a few siblings from it on: above, on or below another node
            TreeNode *target = randomNode(false);
            if (!node || !target)
                return false;
            const std::size_t block = pick(2) ? 1 : 1 + pick(4);
            const TreeNode *from = node->parent();
            for (std::size_t r = node->row(); r < std::min(from->childCount(), node->row() + block); ++r)
                if (from->child(r)->contains(target))
                    return false;
            TreeNode *parent = target->parent();
            int row = int(target->row());
            switch (pick(3)) {
            case 0: break; // above
            case 1: parent = target; row = -1; break; // on: last child
            default: ++row; break; // below
            }
            m_stack.push(new MoveNodeCommand(m_tree, NodeTree::rowPath(node), block, NodeTree::rowPath(parent), row));
            return true;
        }
        case 7: // rename
            if (!node)
                return false;
            m_stack.push(new RenameNodeCommand(m_tree, NodeTree::rowPath(node), "r" + randomText(10)));
            return true;
        default: // apply of the node pages
            if (!node)
                return false;
            m_stack.push(new SetRecordCommand(m_tree, NodeTree::rowPath(node), randomRecord()));
            return true;
        }
    }

    NodeTree &m_tree;
    QUndoStack &m_stack;
    std::mt19937 m_rng;
};

} // namespace

class TestTreeUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    // A seeded random mix of 1,000 edits through an undo stack, with the item
    // model and its tester listening: each edit undone and redone at once
    // gives back the bytes before and after it; undoing everything gives back
    // the first tree file byte for byte, redoing everything the last one.
    void randomEditsUndoAndRedo_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addRow("seed 1") << 1u;
        QTest::addRow("seed 20261215") << 20261215u;
        QTest::addRow("seed 4242") << 4242u;
    }
    void randomEditsUndoAndRedo()
    {
        QFETCH(quint32, seed);
        NodeTree tree;
        QUndoStack stack;
        RandomEditor editor(tree, stack, seed);
        editor.build(150);
        NodeTreeModel model(&tree, QStringLiteral("PC"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const std::string original = bytesOf(tree);
        int kinds[9] = {};
        for (int i = 0; i < 1000; ++i) {
            const std::string before = bytesOf(tree);
            const int count = stack.count();
            const int kind = editor.edit();
            ++kinds[kind];
            QCOMPARE(stack.count(), count + 1);
            const std::string after = bytesOf(tree);
            stack.undo();
            QVERIFY2(bytesOf(tree) == before, qPrintable(QStringLiteral("undo of edit %1 (kind %2)").arg(i).arg(kind)));
            stack.redo();
            QVERIFY2(bytesOf(tree) == after, qPrintable(QStringLiteral("redo of edit %1 (kind %2)").arg(i).arg(kind)));
            if (QTest::currentTestFailed())
                return;
        }
        for (int k : kinds)
            QVERIFY(k > 30); // every kind was exercised
        const std::string edited = bytesOf(tree);
        QVERIFY(edited != original);

        stack.setIndex(0);
        QVERIFY(bytesOf(tree) == original);
        stack.setIndex(stack.count());
        QVERIFY(bytesOf(tree) == edited);
        // And the whole way once more: commands stay valid after others ran.
        stack.setIndex(0);
        QVERIFY(bytesOf(tree) == original);
        stack.setIndex(stack.count());
        QVERIFY(bytesOf(tree) == edited);
    }

    // Undo after a later command has been undone finds its nodes by their
    // place again, even though the delete and its undo made new nodes.
    void movesAcrossParentsUndoInOrder()
    {
        NodeTree tree;
        TreeNode *a = tree.addChild(tree.top(), named("A"));
        tree.addChild(a, named("A1"));
        tree.addChild(a, named("A2"));
        TreeNode *b = tree.addChild(tree.top(), named("B"));
        tree.addChild(b, named("B1"));
        const std::string original = bytesOf(tree);
        QUndoStack stack;
        // A1 goes below B1; B moves above A; A2 is deleted; B1 is renamed.
        stack.push(new MoveNodeCommand(tree, {0, 0}, {1}, -1));
        stack.push(new MoveNodeCommand(tree, {1}, {}, 0));
        stack.push(new RemoveNodesCommand(tree, {{1, 0}}));
        stack.push(new RenameNodeCommand(tree, {0, 0}, "X"));
        QCOMPARE(tree.top()->child(0)->name(), std::string("B"));
        QCOMPARE(tree.top()->child(0)->child(0)->name(), std::string("X"));
        QCOMPARE(tree.top()->child(0)->child(1)->name(), std::string("A1"));
        QCOMPARE(tree.top()->child(0)->child(1)->record().level, 2);
        QVERIFY(!tree.top()->child(1)->hasChildren());
        stack.setIndex(0);
        QVERIFY(bytesOf(tree) == original);
    }

    // Commands that cannot run are dropped by the stack instead of
    // leaving an entry that does nothing.
    void impossibleCommandsAreDropped()
    {
        NodeTree tree;
        TreeNode *a = tree.addChild(tree.top(), named("A"));
        tree.addChild(a, named("A1"));
        QUndoStack stack;
        stack.push(new MoveNodeCommand(tree, {0}, {0, 0}, 0));   // into its own subtree
        stack.push(new MoveNodeCommand(tree, {}, {0}, 0));       // the top node
        stack.push(new RenameNodeCommand(tree, {}, "T"));        // the top node
        stack.push(new RenameNodesCommand(tree, {{{0}, "X"}, {{}, "T"}}));  // one of them the top node
        stack.push(new RenameNodesCommand(tree, {{{0}, "X"}, {{4}, "Y"}})); // one of them missing
        stack.push(new RenameNodesCommand(tree, {}));
        stack.push(new SetRecordCommand(tree, {5}, named("Z"))); // no such node
        stack.push(new RemoveNodesCommand(tree, {{}}));          // the top node
        stack.push(new InsertNodesCommand(tree, {3}, 0, std::make_unique<TreeNode>(named("N"))));
        QCOMPARE(stack.count(), 0);
        QCOMPARE(tree.size(), std::size_t(2));
        QVERIFY(tree.top()->record().name.empty());
        QCOMPARE(a->name(), std::string("A"));
    }
};

QTEST_MAIN(TestTreeUndoCommands)
#include "tst_treeundocommands.moc"
