// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeRecord.h"
#include "core/NodePath.h"
#include "core/NodeTree.h"

#include <QtTest>

using namespace vantor;

namespace {
NodeRecord named(const char *name, int level = 0)
{
    NodeRecord d;
    d.name = name;
    d.level = level;
    return d;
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
        QTest::addRow("nested") << QList<int>{1, 2, 3, 2, 1, 2} << QList<int>{-1, 0, 1, 0, -1, 4};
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
        QCOMPARE(vantor::flatParent(data, -1), -1);
        QCOMPARE(vantor::flatParent(data, static_cast<int>(levels.size())), -1);
    }

    void levelsAndIndexes()
    {
        NodeTree tree;
        TreeNode *a = tree.addChild(tree.top(), named("A"));
        TreeNode *a1 = tree.addChild(a, named("A1"));
        TreeNode *b = tree.addChild(tree.top(), named("B"));
        TreeNode *a0 = tree.addChild(a, named("A0"), 0);
        QCOMPARE(a->data.level, 1);
        QCOMPARE(a1->data.level, 2);
        QCOMPARE(tree.size(), std::size_t(4));
        QCOMPARE(tree.absoluteIndex(tree.top()), 0);
        QCOMPARE(tree.absoluteIndex(a), 1);
        QCOMPARE(tree.absoluteIndex(a0), 2);
        QCOMPARE(tree.absoluteIndex(a1), 3);
        QCOMPARE(tree.absoluteIndex(b), 4);
        QCOMPARE(tree.nodeAt(4), b);
        QCOMPARE(tree.nodeAt(5), nullptr);
        QCOMPARE(NodeTree::next(a1), b);
        QCOMPARE(NodeTree::next(b), nullptr);

        // Moving a subtree recomputes the levels of all it holds.
        auto taken = tree.take(a);
        TreeNode *moved = tree.insert(b, std::move(taken));
        QCOMPARE(moved->data.level, 2);
        QCOMPARE(a1->data.level, 3);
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
        QCOMPARE(vantor::nodePath(web), std::string("\\Servers\\We%5Cb %27x%22"));

        // The flat form keeps names as the loader left them; the path escapes
        // what it is given.
        NodeList flat{named("Servers", 1), named("Web", 2), named("a\\b", 1)};
        QCOMPARE(vantor::nodePath(flat, 0), std::string("\\Servers"));
        QCOMPARE(vantor::nodePath(flat, 1), std::string("\\Servers\\Web"));
        QCOMPARE(vantor::nodePath(flat, 2), std::string("\\a%5Cb"));
        QCOMPARE(vantor::nodePath(flat, 9), std::string());
    }

    void deepTreeTearsDown()
    {
        NodeTree tree;
        TreeNode *p = tree.top();
        for (int i = 0; i < 200000; ++i)
            p = tree.addChild(p, named("d"));
        QCOMPARE(p->data.level, 200000);
        tree.clear();
        QVERIFY(tree.empty());
    }
};

QTEST_APPLESS_MAIN(TestNodeTree)
#include "tst_nodetree.moc"
