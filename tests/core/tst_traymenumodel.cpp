// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrayMenuModel.h"
#include "core/TreeFile.h"

#include <QtTest>

using namespace vantor;

namespace {

// "Name:level" items separated by spaces; macro "m" unless the name says
// otherwise (a name starting with "e" has an empty macro).
NodeList parse(const QString &items)
{
    NodeList data;
    // Skipping empty parts makes an empty string yield no nodes at all, which the "empty tree" row
    // needs; otherwise one empty item would reach parts[1] and have no level.
    for (const QString &item : items.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto parts = item.split(QLatin1Char(':'));
        NodeRecord d;
        d.name = parts[0].toStdString();
        d.level = parts[1].toInt();
        d.macro = d.name.front() == 'e' ? "" : "m";
        data.push_back(d);
    }
    return data;
}

// The menu as text: names, "|" for separators, submenus as name[children].
QString render(const TrayMenuModel &m, const NodeList &data, int parent = -1)
{
    // Walks the menu from the given entry, with -1 standing for the top menu. A submenu passes its
    // own entry index down as the next parent, so "A:1 A1:2 B:1" renders as "A[A1] B".
    QStringList out;
    for (int i : m.children(parent)) {
        const TrayMenuEntry &e = m.entry(i);
        // An entry stores the index of its node in the list that Build received, so data must be
        // that same list. Entry and node indexes may differ, because the walk can leave nodes out.
        const QString name = QString::fromStdString(data[static_cast<std::size_t>(e.node)].name);
        if (e.kind == TrayMenuEntry::Separator)
            out << QStringLiteral("|");
        else if (e.kind == TrayMenuEntry::Submenu)
            out << name + QLatin1Char('[') + render(m, data, i) + QLatin1Char(']');
        else
            out << name;
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// Most tests here turn a short text into nodes, build the model and compare either the rendered
// menu or single entries. appearance() calls the image and clickable rule directly, without
// building a menu.
class TestTrayMenuModel : public QObject
{
    Q_OBJECT
private slots:
    void structure_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("menu");
        QTest::addRow("empty tree") << "" << "";
        QTest::addRow("flat") << "A:1 B:1" << "A B";
        QTest::addRow("one submenu") << "A:1 A1:2 A2:2 B:1" << "A[A1 A2] B";
        // D goes from level 3 straight back to 1, so the submenus of both B and A must close
        // before D is placed.
        QTest::addRow("nested ends two levels at once") << "A:1 B:2 C:3 D:1" << "A[B[C]] D";
        QTest::addRow("separator between") << "A:1 -sep:1 B:1" << "A | B";
        QTest::addRow("separator inside submenu") << "A:1 x:2 -s:2 y:2 B:1" << "A[x | y] B";
        // The name starts with "e", so the node has no macro. It still becomes a submenu, because
        // having children decides the kind, not the macro.
        QTest::addRow("pure submenu") << "eF:1 x:2" << "eF[x]";
        QTest::addRow("deeper sibling after submenu") << "A:1 B:2 C:3 D:2 E:1" << "A[B[C] D] E";
        // Hand-made files: a level gap leaves an empty submenu and ends the
        // walk of that menu; a file starting deeper than 1 shows nothing.
        QTest::addRow("level gap") << "A:1 X:3 B:1" << "A[]";
        // The first node is not at level 1, so the top menu ends at once and even A, which would
        // fit, gets no entry.
        QTest::addRow("starts deep") << "X:3 A:1" << "";
    }
    void structure()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, menu);
        const NodeList data = parse(nodes);
        const TrayMenuModel m = TrayMenuModel::Build(data, false, true);
        QCOMPARE(render(m, data), menu);
        // Each entry's parent, place and node lookup agree with the menus'
        // lists; nodes the walk left out have no entry.
        std::vector<int> entryOfNode(data.size(), -1);
        // The loop starts at -1 to include the top menu. The cast keeps the comparison signed:
        // against an unsigned size, -1 would become a huge number and the loop would not run.
        for (int parent = -1; parent < static_cast<int>(m.size()); ++parent) {
            const std::span<const int> children = m.children(parent);
            for (std::size_t k = 0; k < children.size(); ++k) {
                QCOMPARE(m.parentOf(children[k]), parent);
                QCOMPARE(m.positionOf(children[k]), static_cast<int>(k));
                // Rebuilds the node-to-entry table from the menus alone. Nodes that no menu
                // reaches keep -1, which entryOfNode() must also report.
                entryOfNode[static_cast<std::size_t>(m.entry(children[k]).node)] = children[k];
            }
        }
        for (std::size_t node = 0; node < data.size(); ++node)
            QCOMPARE(m.entryOfNode(static_cast<int>(node)), entryOfNode[node]);
        // A node index just past the end is answered with -1, like a node without an entry.
        QCOMPARE(m.entryOfNode(static_cast<int>(data.size())), -1);
    }

    void appearance_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<int>("image");
        QTest::addColumn<bool>("clickable");
        QTest::addRow("macro") << QByteArray("connect") << 0 << QByteArray() << 18 << true;
        // Spaces and line breaks alone count as no macro: no image, and a click does nothing.
        QTest::addRow("blank macro") << QByteArray(" \r\n ") << 0 << QByteArray() << -1 << false;
        QTest::addRow("snippet flag") << QByteArray("x") << int(flagBit(NodeFlag::Snippet)) << QByteArray() << 17 << false;
        QTest::addRow("snippet marker lower case") << QByteArray("a $snippet$") << 0 << QByteArray() << 17 << false;
        // An orphan stays clickable even with an empty macro, so the orphan state takes precedence
        // over the test for emptiness.
        QTest::addRow("orphan flag") << QByteArray("") << int(flagBit(NodeFlag::Orphan)) << QByteArray() << 20 << true;
        QTest::addRow("orphan marker") << QByteArray("$Orphan$") << 0 << QByteArray() << 20 << true;
        QTest::addRow("scheduled flag") << QByteArray("x") << int(flagBit(NodeFlag::Schedule)) << QByteArray("0 8 * * *") << 19 << true;
        // The schedule flag is not set here; the leading "=" in the schedule text is enough to
        // show the node as scheduled.
        QTest::addRow("legacy schedule") << QByteArray("x") << 0 << QByteArray("=0 8 * * *") << 19 << true;
        // Orphan and schedule together have an image of their own, 21, instead of one hiding the
        // other (20 or 19).
        QTest::addRow("scheduled orphan") << QByteArray("x") << int(flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::Schedule)) << QByteArray() << 21 << true;
        // Snippet wins on both counts: its image 17 is used, and the entry is not clickable
        // although an orphan would be.
        QTest::addRow("snippet beats orphan") << QByteArray("x") << int(flagBit(NodeFlag::Snippet) | flagBit(NodeFlag::Orphan)) << QByteArray() << 17 << false;
    }
    void appearance()
    {
        QFETCH(QByteArray, macro);
        QFETCH(int, flags);
        QFETCH(QByteArray, schedule);
        QFETCH(int, image);
        QFETCH(bool, clickable);
        NodeRecord d;
        d.name = "n";
        d.level = 1;
        d.macro = macro.toStdString();
        d.flags = static_cast<std::uint8_t>(flags);
        d.schedule = schedule.toStdString();
        int img = 0;
        bool click = false;
        TrayMenuModel::appearance(d, false, img, click);
        QCOMPARE(img, image);
        QCOMPARE(click, clickable);
        // The second argument suppresses images only: the image becomes -1 while the clickable
        // result stays the same.
        TrayMenuModel::appearance(d, true, img, click);
        QCOMPARE(img, -1);
        QCOMPARE(click, clickable);
    }

    void markersFromTheLoad()
    {
        // Markers handed over from the load decide as a scan of the macro
        // would; markers that do not match the nodes are not used.
        NodeList data = parse("A:1 B:1 C:1");
        data[0].macro = "x $SNIPPET$";
        data[1].macro = "x $orphan$";
        data[2].macro = "x";
        const std::vector<std::uint8_t> markers{SnippetMarker, OrphanMarker, 0};
        // One marker byte for three nodes. The length mismatch makes Build ignore the list and
        // scan the macros.
        const std::vector<std::uint8_t> stale{0};
        // Three ways to the same menu: matching markers, a list of the wrong length, and none. The
        // null pointer needs the cast because the elements of a braced list must share one type
        // for the loop to deduce it.
        for (const std::vector<std::uint8_t> *given : {&markers, &stale,
                                                        static_cast<const std::vector<std::uint8_t> *>(nullptr)}) {
            const TrayMenuModel m = TrayMenuModel::Build(data, false, true, given);
            const auto &top = m.children(-1);
            QCOMPARE(top.size(), std::size_t(3));
            QCOMPARE(m.entry(top[0]).image, int(MenuSnippetImage));
            QVERIFY(!m.entry(top[0]).clickable);
            QCOMPARE(m.entry(top[1]).image, int(MenuOrphanImage));
            QCOMPARE(m.entry(top[2]).image, int(MenuMacroImage));
        }
        // The markers alone decide: the macro is not looked at again.
        const std::vector<std::uint8_t> claimed{0, 0, SnippetMarker};
        // The third macro is a plain "x", so the snippet image can only come from the markers
        // passed in.
        const TrayMenuModel m = TrayMenuModel::Build(data, false, true, &claimed);
        QCOMPARE(m.entry(m.children(-1)[2]).image, int(MenuSnippetImage));
    }

    void enabledStates()
    {
        // A runnable plain item needs Tera Term; a submenu is always enabled
        // and stays clickable (the run then reports the missing program).
        NodeList data = parse("A:1 A1:2 eB:1 C:1");
        // Index 3 is C, counted over nodes and not over menu entries: A, A1 and eB come before it.
        data[3].flags = flagBit(NodeFlag::Snippet);
        for (bool tt : {true, false}) {
            const TrayMenuModel m = TrayMenuModel::Build(data, false, tt);
            const auto &top = m.children(-1);
            QCOMPARE(top.size(), std::size_t(3));
            QCOMPARE(m.entry(top[0]).kind, TrayMenuEntry::Submenu);
            QVERIFY(m.entry(top[0]).enabled);
            QVERIFY(m.entry(top[0]).clickable);
            // A1 is the only plain item that could run, so it is the one whose enabled state
            // follows the Tera Term argument.
            QCOMPARE(m.entry(m.children(top[0])[0]).enabled, tt);
            QVERIFY(!m.entry(top[1]).enabled); // empty macro
            QVERIFY(!m.entry(top[2]).enabled); // snippet
            // C is third in the top menu but fourth in the list, because A1 sits inside A's
            // submenu. The entry must carry the list index 3, not the menu position 2.
            QCOMPARE(m.entry(top[2]).node, 3);
        }
    }

    void hugeFlatAndDeepTrees()
    {
        NodeList flat(100000);
        for (auto &d : flat) { d.name = "n"; d.level = 1; d.macro = "m"; }
        QCOMPARE(TrayMenuModel::Build(flat, false, true).children(-1).size(), std::size_t(100000));
        NodeList deep(100000);
        // Each node is one level below the one before, giving a single chain 100000 deep. The
        // build must get through it without a call stack that grows with the depth, and keep every
        // node.
        for (std::size_t i = 0; i < deep.size(); ++i) {
            deep[i].name = "n";
            deep[i].level = static_cast<std::int32_t>(i + 1);
        }
        const TrayMenuModel m = TrayMenuModel::Build(deep, false, true);
        QCOMPARE(m.size(), std::size_t(100000));
        // Only the first node is in the top menu; the others hang below it, one inside the next.
        QCOMPARE(m.children(-1).size(), std::size_t(1));
    }
};

QTEST_APPLESS_MAIN(TestTrayMenuModel)
#include "tst_traymenumodel.moc"
