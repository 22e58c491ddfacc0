// SPDX-License-Identifier: GPL-3.0-or-later
// The Info window's figures: counts over the tree and the rounded average
// macro length (an exact half goes to the even neighbour).
#include "core/NodeText.h"
#include "core/TreeFigures.h"

#include <QtTest>

using namespace vantor;

namespace {
NodeRecord rec(int level, const std::string &name, const std::string &macro, std::uint8_t flags = 0,
               const std::string &popup = {})
{
    NodeRecord r;
    r.level = level;
    r.name = name;
    // Macro and popup are given as plain text and stored encoded, so the lengths the tests expect
    // are those of the plain text, not of the stored bytes.
    r.macro = encodeField(macro);
    r.popup = encodeField(popup);
    r.flags = flags;
    return r;
}
} // namespace

// Checks the rounding alone, then the macro lengths of small lists, then all figures of one mixed
// list against a filled-in TreeFigures.
class TestTreeFigures : public QObject
{
    Q_OBJECT
private slots:
    void roundedMean_data()
    {
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("mean");
        QTest::addRow("1.5 to 2") << qint64(3) << qint64(2) << qint64(2);
        QTest::addRow("2.5 to 2") << qint64(5) << qint64(2) << qint64(2);
        QTest::addRow("3.5 to 4") << qint64(7) << qint64(2) << qint64(4);
        // 1/2 lies between 0 and 1 and goes to the even 0, just as 5/2 goes to 2 while 7/2 goes to
        // 4.
        QTest::addRow("0.5 to 0") << qint64(1) << qint64(2) << qint64(0);
        QTest::addRow("a third down") << qint64(1) << qint64(3) << qint64(0);
        QTest::addRow("two thirds up") << qint64(2) << qint64(3) << qint64(1);
        QTest::addRow("exact") << qint64(12) << qint64(4) << qint64(3);
        // A count of zero must give 0 instead of a division by zero; a tree without macros leads
        // to this case.
        QTest::addRow("none") << qint64(0) << qint64(0) << qint64(0);
    }
    void roundedMean()
    {
        QFETCH(qint64, sum);
        QFETCH(qint64, count);
        QFETCH(qint64, mean);
        // The qualifier is needed because inside the class the slot of the same name hides the
        // function.
        QCOMPARE(qint64(vantor::roundedMean(sum, count)), mean);
    }

    void averages_data()
    {
        QTest::addColumn<QStringList>("macros");
        QTest::addColumn<qint64>("average");
        QTest::addColumn<qint64>("longest");
        QTest::addColumn<qint64>("shortest");
        QTest::addRow("1 and 2") << QStringList{"a", "bb"} << qint64(2) << qint64(2) << qint64(1);
        QTest::addRow("2 and 3") << QStringList{"aa", "bbb"} << qint64(2) << qint64(3) << qint64(2);
        QTest::addRow("none") << QStringList{} << qint64(0) << qint64(0) << qint64(0);
        // The percent sign takes three bytes once it is encoded, yet the macro counts as the five
        // characters that were typed.
        QTest::addRow("encoded bytes count once") << QStringList{"a b%c"} << qint64(5) << qint64(5) << qint64(5);
    }
    void averages()
    {
        QFETCH(QStringList, macros);
        QFETCH(qint64, average);
        QFETCH(qint64, longest);
        QFETCH(qint64, shortest);
        // The level 0 record stands for the top node: neither the node nor its macro may enter the
        // figures.
        NodeList list{rec(0, "This computer (pc1)", "top macro is not counted")};
        for (const QString &m : macros)
            list.push_back(rec(1, "n", m.toStdString()));
        // This node raises the node count by one but is no macro script, and it must not pull the
        // shortest length down to 0.
        list.push_back(rec(1, "empty", ""));
        const TreeFigures f = treeFigures(list);
        QCOMPARE(f.nodes, std::int64_t(macros.size() + 1));
        QCOMPARE(f.macroScripts, std::int64_t(macros.size()));
        QCOMPARE(qint64(f.averageMacroLength), average);
        QCOMPARE(qint64(f.longestMacro), longest);
        QCOMPARE(qint64(f.shortestMacro), shortest);
    }

    void counts()
    {
        // Two macros count, "x" and "yy", giving 3/2 and so an average of 2. The first and fourth
        // records are separators by their leading hyphen, and the macro of the first is ignored.
        // Orphans are a and c.
        const NodeList list{
            rec(1, "-", "ignored macro of a separator", 0, "separator popup"),
            rec(1, "a", "x", flagBit(NodeFlag::Schedule) | flagBit(NodeFlag::Orphan)),
            rec(2, "b", "yy", flagBit(NodeFlag::Snippet), "hello"),
            rec(2, "--- more", ""),
            rec(3, "c", "", flagBit(NodeFlag::Orphan)),
        };
        TreeFigures expected;
        expected.nodes = 5;
        expected.macroScripts = 2;
        expected.averageMacroLength = 2; // 1.5
        expected.longestMacro = 2;
        expected.shortestMacro = 1;
        expected.scheduled = 1;
        expected.snippets = 1;
        expected.orphans = 2;
        expected.separators = 2;
        expected.popups = 2; // the separator's popup counts
        QCOMPARE(treeFigures(list), expected);
    }
};

QTEST_MAIN(TestTreeFigures)
#include "tst_treefigures.moc"
