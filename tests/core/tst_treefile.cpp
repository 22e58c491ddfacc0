// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileBytes.h"
#include "core/NodeText.h"
#include "core/NodeTree.h"
#include "tests/support/ReferenceDecode.h"
#include "core/TreeFile.h"

#include <QtTest>

#include <cstring>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

using namespace vantor;

// Records the largest single allocation while tracking is on, so that tests
// can prove that a hostile count or length never turns into a big request.
namespace {

// Switched on only around the calls being measured. Both variables are initialised at compile
// time, so the operator below can read them even when other static objects allocate before main.
std::atomic<bool> g_tracking{false};
// Largest request in bytes since the last reset. The test sets it to zero before tracking starts,
// since the operator only ever raises it.
std::atomic<std::size_t> g_largest{0};
} // namespace

// Replaces the allocation function for the whole test program. The standard array form calls this
// one by default, so buffers of strings and vectors are seen as well. Nothing in here may allocate
// through new, or it would call itself.
void *operator new(std::size_t size)
{
    if (g_tracking.load(std::memory_order_relaxed)) {
        std::size_t seen = g_largest.load(std::memory_order_relaxed);
        // Raises the maximum without a lock. A failed exchange reloads seen with the current
        // value, so the loop ends either when this size is stored or when another thread has
        // stored one at least as large.
        while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, which would be mistaken for a lack of memory, so at least one
    // byte is requested.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    // This form of new must throw instead of returning null, because callers do not test the
    // result.
    throw std::bad_alloc();
}
// Memory from the replaced operator new came from malloc, so it has to go back through free.
void operator delete(void *p) noexcept { std::free(p); }
// The compiler may choose this sized form instead; it has to be replaced too, so that both release
// memory the same way.
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {


// A record as stored; built here byte by byte, independent of the writers.
struct Rec {
    // The fields hold what the file holds: texts stay in their stored, escaped form and numbers
    // are not checked, so a test can build records that no writer would produce.
    qint32 level = 1;
    qint32 image = 0;
    quint8 flags = 0;
    QByteArray name, macro, popup, schedule, updated, colors;
};

// Sets the fields that most tests vary. The image, popup, schedule, updated and colors values are
// assigned afterwards where they matter.
Rec rec(qint32 level, const QByteArray &name, const QByteArray &macro = {}, quint8 flags = 0)
{
    Rec r;
    r.level = level;
    r.name = name;
    r.macro = macro;
    r.flags = flags;
    return r;
}

// The file, and the offset at which each field starts (signature, count,
// then every field of every record, texts with their length).
struct Built {
    QByteArray bytes;
    // Offsets in ascending order. everyPrefix() takes from them the place where reading a cut file
    // has to stop.
    QList<qsizetype> fieldStarts;
};

// The count can be given separately from the records, so the header can claim more or fewer than
// follow: one record with count 2 makes a reader run off the end.
Built build(const QList<Rec> &records, std::optional<qint32> count = {})
{
    Built b;
    // The offset is taken before the bytes are appended, so it marks the start of the field.
    auto field = [&b](const QByteArray &f) { b.fieldStarts << b.bytes.size(); b.bytes += f; };
    // Five signature bytes, then a four-byte count at offset 5, so the first record starts at
    // offset 9.
    field("VXF21");
    field(le32(count.value_or(static_cast<qint32>(records.size()))));
    // A record with six empty texts takes 4 + 4 + 1 + 6 * 4 = 33 bytes; each text adds its own
    // length. The offsets expected in the tests below are built on this.
    for (const Rec &r : records) {
        field(le32(r.level));
        field(le32(r.image));
        field(QByteArray(1, static_cast<char>(r.flags)));
        // The order is the file's order. Length and text are recorded as one field, because a
        // reader that stops in either reports the start of the length.
        for (const QByteArray *t : {&r.name, &r.macro, &r.popup, &r.schedule, &r.updated, &r.colors})
            field(le32(static_cast<qint32>(t->size())) + *t);
    }
    return b;
}

// For tests that need only the bytes and not the field offsets.
QByteArray fileOf(const QList<Rec> &records, std::optional<qint32> count = {})
{
    return build(records, count).bytes;
}

// The 53-byte example: one first-level connection A, macro x, ImageIndex 6,
// schedule "* * * * *".
const QByteArray kExample = QByteArray::fromHex("5658463231"
                                                "01000000"
                                                "01000000"
                                                "06000000"
                                                "00"
                                                "0100000041"
                                                "0100000078"
                                                "00000000"
                                                "090000002A202A202A202A202A"
                                                "00000000"
                                                "00000000");

// "A(B,C(D))E": names with their children in parentheses.
QString shape(const TreeNode *node)
{
    // Recurses into each child that has children of its own, so nesting shows as parentheses and a
    // node without children as a bare name.
    QStringList parts;
    for (const auto &c : node->children()) {
        QString s = QString::fromLatin1(qb(c->record().name));
        if (c->hasChildren())
            s += QLatin1Char('(') + shape(c.get()) + QLatin1Char(')');
        parts << s;
    }
    return parts.join(QLatin1Char(','));
}

// Every node's Level must be its depth.
bool levelsAreDepths(const NodeTree &tree)
{
    bool ok = true;
    tree.forEach([&ok](const TreeNode *n) {
        // Comparing each node with its parent is enough: if every step adds one, every level is
        // the depth counted from the top node.
        if (n->record().level != n->parent()->record().level + 1)
            ok = false;
        return ok;
    });
    return ok;
}

// Collects the names in list order, so a comparison also catches records that are kept but out of
// place.
QByteArrayList names(const NodeList &data)
{
    QByteArrayList out;
    for (const auto &d : data)
        out << qb(d.name);
    return out;
}

} // namespace

// The same bytes go through several readers. readTreeRecords() with no visitor only checks them,
// loadTreeFile() builds the configurator's tree and keeps what it read before an error,
// loadNodeArray() is the tray's decoded flat list without hidden nodes, and readNodeArray() is the
// wizard's raw list. Both lists are empty after an error. The tests compare the readers with each
// other and with files built by hand.
class TestTreeFile : public QObject
{
    Q_OBJECT
private slots:
    void example()
    {
        // The sum is 5 + 4 for the header, 4 + 4 + 1 for the numbers, 5 + 5 for name and macro, 4
        // for the empty popup, 13 for the schedule and 4 + 4 for the last two empty texts.
        QCOMPARE(kExample.size(), 53);
        NodeRecord a;
        a.name = "A";
        a.macro = "x";
        a.schedule = "* * * * *";
        a.imageIndex = 6;
        a.level = 1;

        std::string out;
        QVERIFY(writeNodeArray(NodeList{a}, out));
        QCOMPARE(qb(out), kExample);

        NodeTree tree;
        tree.addChild(tree.top(), a);
        // The tree writer must give the same bytes as the array writer, including the image index
        // 6 of the record handed in.
        QVERIFY(writeTreeFile(tree, out));
        QCOMPARE(qb(out), kExample);

        NodeList raw;
        QVERIFY(readNodeArray(sv(kExample), raw).ok());
        QCOMPARE(raw.size(), std::size_t(1));
        // The raw read keeps the image index 6. Both loads below replace it, which is why they are
        // compared with a changed copy.
        QVERIFY(raw[0] == a);

        NodeTree loaded;
        const TreeLoadResult lr = loadTreeFile(sv(kExample), loaded);
        QVERIFY(lr.read.ok());
        // After a complete read the offset is the number of bytes used, here the whole file.
        QCOMPARE(lr.read.offset, std::size_t(53));
        QCOMPARE(loaded.size(), std::size_t(1));
        NodeRecord expected = a;
        expected.imageIndex = 0; // not taken from the file
        QVERIFY(loaded.top()->child(0)->record() == expected);

        // The flat load puts the record's position into the image index. It is 0 for the first
        // record, the same value as in the tree load but for another reason.
        NodeList flat;
        QVERIFY(loadNodeArray(sv(kExample), flat).ok());
        expected.imageIndex = 0; // the record position
        QCOMPARE(flat.size(), std::size_t(1));
        QVERIFY(flat[0] == expected);
    }

    void emptyTree()
    {
        NodeTree tree;
        std::string out;
        QVERIFY(writeTreeFile(tree, out));
        // The explicit size keeps the four zero bytes of the count, which would otherwise end the
        // literal.
        QCOMPARE(qb(out), QByteArray("VXF21\0\0\0\0", 9));
        NodeTree loaded;
        const TreeLoadResult lr = loadTreeFile(out, loaded);
        QVERIFY(lr.read.ok());
        QVERIFY(loaded.empty());
        QVERIFY(lr.becomesCurrent);
    }

    // The same bytes give the same status and offset through the reader and
    // all three policies.
    void statusTable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("records");

        // One record with a one-byte name and a one-byte macro: 9 + 33 + 2 = 44 bytes. Several
        // rows below cut or extend this file.
        const QByteArray one = fileOf({rec(1, "A", "x")});
        const auto s = [](TreeReadStatus st) { return static_cast<int>(st); };
        // The signature has to match in full, including letter case. Any mismatch is reported at
        // offset 0, even when the file is simply too short.
        QTest::addRow("empty file") << QByteArray() << s(TreeReadStatus::BadSignature) << 0 << 0;
        QTest::addRow("short signature") << QByteArray("VXF2") << s(TreeReadStatus::BadSignature) << 0 << 0;
        QTest::addRow("other signature") << QByteArray("VXF20\0\0\0\0", 9) << s(TreeReadStatus::BadSignature) << 0 << 0;
        QTest::addRow("lower-case signature") << QByteArray("vxf21\0\0\0\0", 9) << s(TreeReadStatus::BadSignature) << 0 << 0;
        // A valid signature with fewer than four bytes after it stops at 5, the start of the
        // count, however many of its bytes are there.
        QTest::addRow("no count") << QByteArray("VXF21") << s(TreeReadStatus::CountCut) << 5 << 0;
        QTest::addRow("half a count") << QByteArray("VXF21\1\0", 7) << s(TreeReadStatus::CountCut) << 5 << 0;
        QTest::addRow("negative count") << (QByteArray("VXF21") + le32(-1)) << s(TreeReadStatus::NegativeCount) << 5 << 0;
        QTest::addRow("zero count") << (QByteArray("VXF21") + le32(0)) << s(TreeReadStatus::Ok) << 9 << 0;
        // A huge count is not an error in itself. The reader fails only when the first field of
        // the first record is missing, at offset 9.
        QTest::addRow("largest count, no records")
            << (QByteArray("VXF21") + le32(2147483647)) << s(TreeReadStatus::FieldCut) << 9 << 0;
        // The first record is complete and counted. The second one has no bytes, so reading stops
        // at the end of the file, offset 44.
        QTest::addRow("count larger than records")
            << fileOf({rec(1, "A", "x")}, 2) << s(TreeReadStatus::FieldCut) << int(one.size()) << 1;
        // A ends at 9 + 33 + 1 = 43 and the count is used up there, so B's bytes are treated like
        // trailing data.
        QTest::addRow("count smaller than records")
            << fileOf({rec(1, "A"), rec(1, "B")}, 1) << s(TreeReadStatus::Ok) << 9 + 33 + 1 << 1;
        // Signature, count, level and image take 5 + 4 + 4 + 4 = 17 bytes, so the missing flags
        // byte is expected at 17.
        QTest::addRow("flags missing")
            << (QByteArray("VXF21") + le32(1) + le32(1) + le32(0)) << s(TreeReadStatus::FieldCut) << 17 << 0;

        // Name length of the first record starts at 18.
        const QByteArray head = QByteArray("VXF21") + le32(1) + le32(1) + le32(0) + QByteArray(1, '\0');
        // The offset is that of the length field, not of the text after it. The bytes that follow
        // make no difference to a negative length.
        QTest::addRow("negative name length") << (head + le32(-5) + "abcdef") << s(TreeReadStatus::NegativeLength) << 18 << 0;
        QTest::addRow("smallest negative length")
            << (head + le32(std::numeric_limits<qint32>::min())) << s(TreeReadStatus::NegativeLength) << 18 << 0;
        QTest::addRow("name longer than the file")
            << (head + le32(2147483647) + "abc") << s(TreeReadStatus::TextCut) << 18 << 0;
        // The limit is tested exactly: a length of 4 with 3 bytes left is refused, and the offset
        // is again that of the length.
        QTest::addRow("name one byte longer than the rest")
            << (head + le32(4) + "abc") << s(TreeReadStatus::TextCut) << 18 << 0;
        // Two of the last length's four bytes are gone. The field begins at 44 - 4 = 40, and the
        // record does not count because it is incomplete.
        QTest::addRow("colors length cut")
            << one.left(one.size() - 2) << s(TreeReadStatus::FieldCut) << int(one.size() - 4) << 0;
        // The name field takes 18 to 22 (length 4, text 1), which puts the macro's length at 23.
        QTest::addRow("macro longer than the rest")
            << (head + le32(1) + "A" + le32(100) + QByteArray(20, 'm'))
            << s(TreeReadStatus::TextCut) << 23 << 0;
        QTest::addRow("trailing bytes are not read")
            << (one + "junk") << s(TreeReadStatus::Ok) << int(one.size()) << 1;
    }
    void statusTable()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(int, offset);
        QFETCH(int, records);
        const auto expected = static_cast<TreeReadStatus>(status);

        // Without a visitor the records are only checked. This result is the reference for the
        // three loads that follow.
        const TreeReadResult raw = readTreeRecords(sv(file), nullptr);
        QCOMPARE(int(raw.status), status);
        QCOMPARE(raw.offset, std::size_t(offset));
        QCOMPARE(raw.records, records);

        NodeTree tree;
        const TreeLoadResult lr = loadTreeFile(sv(file), tree);
        QCOMPARE(int(lr.read.status), status);
        QCOMPARE(lr.read.offset, std::size_t(offset));
        QCOMPARE(lr.read.records, records);
        // Only a bad signature keeps the tree from becoming the current one; a file that breaks
        // off later still opens with what was read.
        QCOMPARE(lr.becomesCurrent, expected != TreeReadStatus::BadSignature);
        QCOMPARE(tree.size(), std::size_t(records)); // partial reads are kept

        // The list starts with one record in it, so an empty result shows that the load clears it
        // on failure instead of leaving old contents.
        NodeList flat{NodeRecord{}};
        const TreeReadResult tr = loadNodeArray(sv(file), flat);
        QCOMPARE(int(tr.status), status);
        QCOMPARE(tr.offset, std::size_t(offset));
        // Unlike the tree, the flat list drops even complete records when the read fails later on.
        QCOMPARE(flat.size(), expected == TreeReadStatus::Ok ? std::size_t(records) : std::size_t(0));

        NodeList wiz{NodeRecord{}};
        const TreeReadResult wr = readNodeArray(sv(file), wiz);
        QCOMPARE(int(wr.status), status);
        QCOMPARE(wr.offset, std::size_t(offset));
        QCOMPARE(wiz.size(), expected == TreeReadStatus::Ok ? std::size_t(records) : std::size_t(0));
    }

    // Only the whole file reads as complete; every shorter prefix stops at
    // the start of the field it cuts.
    void everyPrefix()
    {
        Rec full = rec(1, "Servers", "connect+%27host%27", flagBit(NodeFlag::LogSession));
        full.popup = "Hi";
        full.schedule = "0 8 * * 1-5";
        full.updated = "Monday, 14-Dec-2026 10:41:33";
        full.colors = "0:0:0";
        // Records with filled and empty texts at two levels give cut points inside numbers,
        // lengths and texts, as well as exactly between fields.
        const Built b = build({full, rec(2, "Web"), rec(2, "a%5Cb", "x"), rec(1, "Other")});
        const QByteArray &file = b.bytes;
        for (qsizetype k = 0; k <= file.size(); ++k) {
            const QByteArray prefix = file.left(k);
            qsizetype fieldStart = 0;
            // Finds the last field that starts at or before the cut. With k = 7 the starts 0 and 5
            // qualify and 9 does not, so the expected stop is 5. When k equals a start, that field
            // is missing entirely and the stop is k itself.
            for (qsizetype start : b.fieldStarts) {
                if (start <= k)
                    fieldStart = start;
            }
            const TreeReadResult raw = readTreeRecords(sv(prefix), nullptr);
            NodeList flat;
            const TreeReadResult tr = loadNodeArray(sv(prefix), flat);
            NodeList wiz;
            const TreeReadResult wr = readNodeArray(sv(prefix), wiz);
            NodeTree tree;
            const TreeLoadResult lr = loadTreeFile(sv(prefix), tree);
            // The full length is the one case that must succeed. It leaves the loop body early
            // because the checks below expect an error.
            if (k == file.size()) {
                QVERIFY(raw.ok() && tr.ok() && wr.ok() && lr.read.ok());
                QCOMPARE(raw.offset, std::size_t(k));
                QCOMPARE(flat.size(), std::size_t(4));
                QCOMPARE(tree.size(), std::size_t(4));
                continue;
            }
            QVERIFY2(!raw.ok(), qPrintable(QString::number(k)));
            QCOMPARE(raw.offset, std::size_t(fieldStart));
            QCOMPARE(tr.status, raw.status);
            QCOMPARE(wr.status, raw.status);
            QCOMPARE(lr.read.status, raw.status);
            QCOMPARE(lr.read.offset, raw.offset);
            QVERIFY(flat.empty());
            QVERIFY(wiz.empty());
            // The tree holds as many nodes as records were completed before the cut. This works
            // because no name in this file is empty, so none is dropped.
            QCOMPARE(tree.size(), std::size_t(raw.records));
        }
    }

    // A hostile count or length is refused before any allocation it asks
    // for: the largest single request stays small.
    void noLargeAllocation_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Everything up to the name length of the first record, 18 bytes, so that a row can add a
        // length of its choice.
        const QByteArray head = QByteArray("VXF21") + le32(1) + le32(1) + le32(0) + QByteArray(1, '\0');
        QTest::addRow("count 2147483647") << (QByteArray("VXF21") + le32(2147483647));
        QTest::addRow("count 2147483647, one record") << fileOf({rec(1, "A")}, 2147483647);
        QTest::addRow("negative name length") << (head + le32(-1));
        QTest::addRow("name length 2147483647") << (head + le32(2147483647) + "A");
        QTest::addRow("macro length 2147483647") << (head + le32(1) + "A" + le32(2147483647));
    }
    void noLargeAllocation()
    {
        QFETCH(QByteArray, file);
        const std::string_view bytes = sv(file);
        // The targets are created before tracking starts, so that only what the three readers
        // request is measured.
        NodeTree tree;
        NodeList flat;
        NodeList wiz;
        g_largest = 0;
        // Tracking covers just the three calls. It is off again before the checks, because those
        // build strings of their own.
        g_tracking = true;
        const TreeLoadResult lr = loadTreeFile(bytes, tree);
        const TreeReadResult tr = loadNodeArray(bytes, flat);
        const TreeReadResult wr = readNodeArray(bytes, wiz);
        g_tracking = false;
        QVERIFY(!lr.read.ok() && !tr.ok() && !wr.ok());
        // The limit is far below any claimed size, yet leaves room for ordinary small requests
        // such as a node or a short text. A single buffer sized from a count or length of
        // 2147483647 would exceed it.
        QVERIFY2(g_largest < 4096, qPrintable(QString::number(g_largest)));
        // Each row passes the header and fails inside a record, so the message and the outcome are
        // the same for all of them.
        QCOMPARE(qb(configuratorReadFailedMessage(lr.read.status, "t.vxf").text),
                 QByteArray("Error reading the file. It contains inconsistent data."));
        QCOMPARE(qb(trayReadFailedMessage(tr.status, "t.vxf").text), QByteArray("Error reading file t.vxf"));
        QCOMPARE(vantor::wizardOutcome(wr.status), WizardReadOutcome::ReadError);
    }

    // Progress follows the records in the file, not the nodes in the tree: the nameless second
    // record is dropped but still reported as 2 of 3.
    void progress()
    {
        const QByteArray file = fileOf({rec(1, "A"), rec(0, ""), rec(2, "B")});
        QList<QPair<int, int>> calls;
        TreeLoadOptions options;
        options.progress = [&calls](std::int32_t r, std::int32_t count) { calls << qMakePair(int(r), int(count)); };
        NodeTree tree;
        QVERIFY(loadTreeFile(sv(file), tree, options).read.ok());
        QCOMPARE(calls, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

        calls.clear();
        NodeTree other;
        QVERIFY(!loadTreeFile(sv(QByteArray("VXF21") + le32(2147483647)), other, options).read.ok());
        // The report comes before the record is read: record 1 is announced although the file ends
        // right after the count.
        QCOMPARE(calls, (QList<QPair<int, int>>{{1, 2147483647}}));
    }

    // Levels are read relative to the previous kept record. A deeper one becomes a child of that
    // record, the same level a sibling, and a shallower one climbs by the difference until it
    // reaches the top.
    void placement_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QByteArrayList>("names");
        QTest::addColumn<QString>("shape");
        QTest::addRow("nested") << QList<int>{1, 2, 3, 2, 1} << QByteArrayList{"A", "B", "C", "D", "E"}
                                << QStringLiteral("A(B(C),D),E");
        // A starts at level 3 but lands at the top, and B at 4 goes below it. C at 2 is two levels
        // up from B, where only one step is possible, so it ends up next to A.
        QTest::addRow("deep start")
            << QList<int>{3, 4, 2} << QByteArrayList{"A", "B", "C"} << QStringLiteral("A(B),C");
        QTest::addRow("deep start, back to its level")
            << QList<int>{3, 4, 3} << QByteArrayList{"A", "B", "C"} << QStringLiteral("A(B),C");
        // B at 3 becomes A's child at depth 2. C has the same file level as B, so it is B's
        // sibling. D at 2 climbs one step from depth 2 and therefore stands beside A, not below
        // it.
        QTest::addRow("jump of two becomes a child")
            << QList<int>{1, 3, 3, 2} << QByteArrayList{"A", "B", "C", "D"} << QStringLiteral("A(B,C),D");
        // From D at 4 to E at 2 is two steps up, from the depth of D to the depth of B, so E
        // becomes A's second child.
        QTest::addRow("up three levels") << QList<int>{1, 2, 3, 4, 2}
                                         << QByteArrayList{"A", "B", "C", "D", "E"} << QStringLiteral("A(B(C(D)),E)");
        // A level below 1 acts like level 1. That is why D, at 1 after C at 0, is C's sibling and
        // not its child, and why -7 needs no special path.
        QTest::addRow("level 0 and below go to the top")
            << QList<int>{1, 2, 0, 1, 2, -7} << QByteArrayList{"A", "B", "C", "D", "E", "F"}
            << QStringLiteral("A(B),C,D(E),F");
        // The distance between the last two levels does not fit in 32 bits, so this row covers the
        // arithmetic as well as the limit. The lowest value is written as a subtraction because
        // its digits alone do not fit an int.
        QTest::addRow("huge jump up stops at the top")
            << QList<int>{2147483647, 2147483647, -2147483647 - 1} << QByteArrayList{"A", "B", "C"}
            << QStringLiteral("A,B,C");
        // The dropped record has level 3, but the level remembered is still B's 2, so C at 3
        // counts as deeper and becomes B's child. Had the 3 been remembered, C would have been
        // placed beside B.
        QTest::addRow("empty name dropped, level unchanged")
            << QList<int>{1, 2, 3, 3} << QByteArrayList{"A", "B", "", "C"} << QStringLiteral("A(B(C))");
        // The nameless record at level 1 does not bring the position back to the top, so C at 2 is
        // still B's sibling below A.
        QTest::addRow("dropped record does not move the parent")
            << QList<int>{1, 2, 1, 2} << QByteArrayList{"A", "B", "", "C"} << QStringLiteral("A(B,C)");
    }
    void placement()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QByteArrayList, names);
        QFETCH(QString, shape);
        QList<Rec> records;
        for (int i = 0; i < levels.size(); ++i)
            records << rec(levels[i], names[i]);
        NodeTree tree;
        const TreeLoadResult lr = loadTreeFile(sv(fileOf(records)), tree);
        QVERIFY(lr.read.ok());
        // The leading colons pick the helper function, since the fetched column of the same name
        // hides it here.
        QCOMPARE(::shape(tree.top()), shape);
        // A loaded level is rewritten to the node's real depth, whatever the file said; B in the
        // "deep start" row goes from 4 to 2.
        QVERIFY(levelsAreDepths(tree));
    }

    void configuratorRecord()
    {
        // The macro carries two markers in escaped form. Both are removed from the text, leaving
        // "abc". Afterwards the flags hold the snippet bit alone: it was not in the file, and the
        // log bit that was there is gone.
        Rec legacy = rec(1, "a%5Cb%27c%22d", "%24snippet%24abc%24LOGIT%24", flagBit(NodeFlag::LogSession));
        legacy.image = 9;
        legacy.popup = "Hello+world%21";
        legacy.schedule = "=0 8 * * *";
        legacy.updated = "Monday";
        legacy.colors = "1:2:3";
        // The name alone makes this a separator line; the schedule is there to show that it is
        // discarded for such a node.
        Rec separator = rec(1, "----- separator line -----");
        separator.schedule = "* * * * *";
        Rec flags = rec(1, "F", "run", 0xE4);
        const QByteArray file = fileOf({legacy, rec(1, ""), separator, flags});

        NodeTree tree;
        const TreeLoadResult lr = loadTreeFile(sv(file), tree);
        QVERIFY(lr.read.ok());
        QCOMPARE(lr.read.records, 4);
        // Four records were read, but the one without a name made no node. The two numbers are
        // therefore kept apart.
        QCOMPARE(lr.added, 3);
        QCOMPARE(tree.size(), std::size_t(3));

        const NodeRecord &a = tree.top()->child(0)->record();
        QCOMPARE(qb(a.name), QByteArray("a\\b'c\"d"));
        QCOMPARE(qb(a.macro), QByteArray("abc"));
        QCOMPARE(qb(a.popup), QByteArray("Hello+world%21")); // stays encoded
        // The leading "=" of the old form is removed. The schedule bit is not set by this, as the
        // flags check that follows shows.
        QCOMPARE(qb(a.schedule), QByteArray("0 8 * * *"));
        QCOMPARE(int(a.flags), int(flagBit(NodeFlag::Snippet)));
        QCOMPARE(a.imageIndex, 0);
        QCOMPARE(qb(a.updated), QByteArray("Monday"));
        QCOMPARE(qb(a.colors), QByteArray("1:2:3"));

        const NodeRecord &s = tree.top()->child(1)->record();
        QCOMPARE(qb(s.name), QByteArray("----- separator line -----"));
        QVERIFY(s.schedule.empty());

        QCOMPARE(int(tree.top()->child(2)->record().flags), 0xE4); // as read
    }

    // The index counts tree nodes from the top node at 0, in tree order. Nothing is focused unless
    // the index belongs to a node that this load added.
    void focus_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("import");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QByteArray>("focus");
        // File: A, (dropped), B under A, C.
        QTest::addRow("first") << 0 << false << 1 << QByteArray("A");
        // A is 1 and B is 2, although B is the third record of the file: the dropped record takes
        // no number.
        QTest::addRow("dropped record not counted") << 0 << false << 2 << QByteArray("B");
        QTest::addRow("last") << 0 << false << 3 << QByteArray("C");
        QTest::addRow("beyond the tree") << 0 << false << 4 << QByteArray();
        QTest::addRow("top node never") << 0 << false << 0 << QByteArray();
        QTest::addRow("negative") << 0 << false << -1 << QByteArray();
        // The two old nodes hold 1 and 2, so A becomes 3 and B becomes 4.
        QTest::addRow("import after two nodes") << 2 << true << 4 << QByteArray("B");
        QTest::addRow("import: old nodes are not new") << 2 << true << 1 << QByteArray();
    }
    void focus()
    {
        QFETCH(int, existing);
        QFETCH(bool, import);
        QFETCH(int, selected);
        QFETCH(QByteArray, focus);
        NodeTree tree;
        // Nodes that were in the tree before the import. They shift the numbers of the new ones
        // and must never be focused themselves.
        for (int i = 0; i < existing; ++i)
            tree.addChild(tree.top(), NodeRecord{"old", {}, {}, {}, {}, {}, 0, 0, 0});
        TreeLoadOptions options;
        options.import = import;
        options.selectedNodeIndex = selected;
        const QByteArray file = fileOf({rec(1, "A"), rec(2, ""), rec(2, "B"), rec(1, "C")});
        const TreeLoadResult lr = loadTreeFile(sv(file), tree, options);
        QVERIFY(lr.read.ok());
        // An import adds to the open tree and leaves the current file as it was; only an open
        // makes the loaded file current.
        QCOMPARE(lr.becomesCurrent, !import);
        QCOMPARE(tree.size(), std::size_t(existing + 3));
        if (focus.isEmpty()) {
            QVERIFY(!lr.focus);
        } else {
            QVERIFY(lr.focus);
            QCOMPARE(qb(lr.focus->record().name), focus);
            // Looking up the focused node's index must lead back to the number asked for, which
            // ties the load's counting to the tree's own.
            QCOMPARE(tree.absoluteIndex(lr.focus), selected);
        }
    }

    void partialReadKept_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addRow("open") << false;
        QTest::addRow("import") << true;
    }
    void partialReadKept()
    {
        QFETCH(bool, import);
        QByteArray file = fileOf({rec(1, "A"), rec(2, "B"), rec(1, "C")});
        // Removes three bytes of the last length of the third record. A and B are complete, and C
        // fails on its final field.
        file.chop(3);
        NodeTree tree;
        TreeLoadOptions options;
        options.import = import;
        options.selectedNodeIndex = 2;
        const TreeLoadResult lr = loadTreeFile(sv(file), tree, options);
        QCOMPARE(lr.read.status, TreeReadStatus::FieldCut);
        QCOMPARE(lr.read.records, 2);
        QCOMPARE(shape(tree.top()), QStringLiteral("A(B)"));
        QCOMPARE(lr.becomesCurrent, !import);
        // The node to focus is found among the records read before the error, so a failed read can
        // still set it.
        QVERIFY(lr.focus);
        QCOMPARE(qb(lr.focus->record().name), QByteArray("B"));
    }

    void trayHidden_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArrayList>("kept");
        QTest::addColumn<QList<int>>("positions");
        // Everything after H that lies deeper than level 2 goes with it: x, y and z. B is back at
        // 2 and ends the hiding. The positions 0, 5 and 6 count the skipped records, so they still
        // point into the file.
        QTest::addRow("hidden at level 2 drops its subtree")
            << fileOf({rec(1, "A"), rec(2, "H", "", flagBit(NodeFlag::Hide)), rec(3, "x"), rec(4, "y"), rec(3, "z"), rec(2, "B"),
                       rec(3, "C")})
            << QByteArrayList{"A", "B", "C"} << QList<int>{0, 5, 6};
        QTest::addRow("hidden ends at a shallower level")
            << fileOf({rec(1, "A"), rec(2, "H", "", flagBit(NodeFlag::Hide)), rec(3, "x"), rec(1, "D")})
            << QByteArrayList{"A", "D"} << QList<int>{0, 3};
        // The marker is recognised both escaped and in mixed case, and takes x below it along.
        QTest::addRow("marker in any case")
            << fileOf({rec(1, "A", "foo+%24hIdE%24+bar"), rec(2, "x"), rec(1, "B")})
            << QByteArrayList{"B"} << QList<int>{2};
        QTest::addRow("plain dollar marker")
            << fileOf({rec(1, "A", "$HIDE$"), rec(1, "B")}) << QByteArrayList{"B"} << QList<int>{1};
        // The marker must be whole: a missing letter, a missing opening dollar or a missing
        // closing one leaves the node visible.
        QTest::addRow("broken marker does not hide")
            << fileOf({rec(1, "A", "%24HID%24"), rec(1, "B", "HIDE$"), rec(1, "C", "%24HIDE")})
            << QByteArrayList{"A", "B", "C"} << QList<int>{0, 1, 2};
        // H at level 1 decides how long records are skipped. If H2 replaced that level with its
        // own 2, y at level 2 would appear again.
        QTest::addRow("a hidden node inside a hidden subtree")
            << fileOf({rec(1, "H", "", flagBit(NodeFlag::Hide)), rec(2, "H2", "", flagBit(NodeFlag::Hide)), rec(3, "x"), rec(2, "y"), rec(1, "B")})
            << QByteArrayList{"B"} << QList<int>{4};
        // H2 is at H's own level, so it ends the first hiding and starts a second, which then
        // takes x along.
        QTest::addRow("next sibling hidden too")
            << fileOf({rec(1, "H", "", flagBit(NodeFlag::Hide)), rec(1, "H2", "%24HIDE%24"), rec(2, "x"), rec(1, "B")})
            << QByteArrayList{"B"} << QList<int>{3};
        // The tray list keeps nameless records, which the configurator's load drops.
        QTest::addRow("empty names kept")
            << fileOf({rec(1, ""), rec(1, "B")}) << QByteArrayList{"", "B"} << QList<int>{0, 1};
    }
    void trayHidden()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArrayList, kept);
        QFETCH(QList<int>, positions);
        NodeList data;
        QVERIFY(loadNodeArray(sv(file), data).ok());
        QCOMPARE(names(data), kept);
        QList<int> got;
        for (const auto &d : data)
            got << d.imageIndex;
        // The image index of the file is not used; the load stores each record's position there
        // instead.
        QCOMPARE(got, positions);
    }

    void trayDecodes()
    {
        // Name, macro and popup are decoded, with "+" turning into a space. The configurator's
        // load differs: it leaves the popup encoded.
        Rec r = rec(1, "a%5Cb", "line+1%0D%0Aline%202", flagBit(NodeFlag::Orphan));
        r.image = 7;
        r.popup = "Are+you+sure%3F";
        r.schedule = "=0 8 * * *";
        r.updated = "Monday";
        r.colors = "1:2";
        const QByteArray file = fileOf({rec(1, "first"), r});
        NodeList data;
        QVERIFY(loadNodeArray(sv(file), data).ok());
        QCOMPARE(data.size(), std::size_t(2));
        const NodeRecord &d = data[1];
        QCOMPARE(qb(d.name), QByteArray("a\\b"));
        QCOMPARE(qb(d.macro), QByteArray("line 1\r\nline 2"));
        QCOMPARE(qb(d.popup), QByteArray("Are you sure?"));
        QCOMPARE(qb(d.schedule), QByteArray("=0 8 * * *")); // no legacy upgrade here
        QCOMPARE(qb(d.updated), QByteArray("Monday"));
        QCOMPARE(qb(d.colors), QByteArray("1:2"));
        // The stored image 7 gives way to the record's position, 1.
        QCOMPARE(d.imageIndex, 1);
        QCOMPARE(d.level, 1);
        QCOMPARE(int(d.flags), int(flagBit(NodeFlag::Orphan)));
    }

    // The tray launcher decodes by the field rules wherever the escapes fall
    // relative to the decoder's 16-byte steps.
    void trayDecodingMatchesDecodeField()
    {
        // Starts with short and broken escapes: a percent sign at the end, one with a single
        // digit, one followed by another, and one with letters that are not hex digits.
        QByteArrayList texts = {"%", "%4", "%41", "%%41", "%4%41", "+%2B+", "%zz%", "%0d%0A%0d%0a", "a%"};
        // Forty positions cover more than two steps of 16 bytes, so an escape starts at each place
        // in a step and also lies across the border between two.
        for (int pos = 0; pos < 40; ++pos) {
            texts << QByteArray(pos, 'x') + "%41" + QByteArray(20, 'y');
            // These texts end in or right after an escape, so a decoder that looks ahead without
            // checking the length would read past the end.
            texts << QByteArray(pos, 'x') + "%4" << QByteArray(pos, 'x') + "%" << QByteArray(pos, 'x') + "%41";
            texts << QByteArray(pos, '+') + "%e9%E9%g1" + QByteArray(pos % 7, '%');
        }
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        std::mt19937 rng(7);
        // Percent and plus signs occur three and two times, so that random texts often contain
        // real and broken escapes. No text made from these characters can decode to the hide
        // marker.
        const QByteArray alphabet("%%%++aF09gz$ -");
        for (int i = 0; i < 2000; ++i) {
            QByteArray t;
            const int n = static_cast<int>(rng() % 120);
            for (int k = 0; k < n; ++k)
                t += alphabet[static_cast<int>(rng() % static_cast<unsigned>(alphabet.size()))];
            texts << t;
        }
        QList<Rec> records;
        for (const QByteArray &t : texts) {
            // The name is fixed and the text goes into both decoded fields, so each record tests
            // the macro and the popup path at once.
            Rec r = rec(1, "n", t);
            r.popup = t;
            records << r;
        }
        NodeList data;
        QVERIFY(loadNodeArray(sv(fileOf(records)), data).ok());
        // No record may be dropped, because the loop below matches texts and nodes by index.
        QCOMPARE(data.size(), std::size_t(texts.size()));
        for (int i = 0; i < texts.size(); ++i) {
            // The expected value comes from a separate decoder in the test support code, not from
            // the one being tested.
            const QByteArray expected = qb(referenceDecode(sv(texts[i])));
            QCOMPARE(qb(data[std::size_t(i)].macro), expected);
            QCOMPARE(qb(data[std::size_t(i)].popup), expected);
        }
    }

    void hideMarkerAnywhere()
    {
        for (int pos = 0; pos < 40; ++pos) {
            // The lengths after the marker place it at the very end of the text, one byte before
            // it, and with a little less than, exactly and more than one full 16-byte step behind
            // it.
            for (int after : {0, 1, 15, 16, 30}) {
                const QByteArray pad(pos, 'x');
                const QByteArray tail(after, 'y');
                // A is fully escaped and C mixes a plain and an escaped dollar; both hide. B lacks
                // the closing dollar and D has a wrong letter, so both stay. All are at level 1,
                // so no hidden record takes the next one along.
                const QByteArray file = fileOf({rec(1, "A", pad + "%24hIdE%24" + tail), rec(1, "B", pad + "$HIDE" + tail),
                                                rec(1, "C", pad + "$HIDe%24" + tail), rec(1, "D", pad + "%24HIDX%24" + tail)});
                NodeList data;
                QVERIFY(loadNodeArray(sv(file), data).ok());
                QCOMPARE(names(data), (QByteArrayList{"B", "D"}));
            }
        }
    }

    void readInPieces()
    {
        // Every prefix of a file, and the same with a negative count and a
        // negative length, checked and loaded (by the tray launcher and by
        // the configuration utility) in pieces of any size: the same stop
        // and the same result as the whole-file read.
        Rec full = rec(1, "Srv", "connect+%27x%27+%24orphan%24", 0x11);
        full.popup = "Run?";
        full.schedule = "0 8 * * *";
        QByteArray file = fileOf({full, rec(2, "Web"), rec(2, "a%5Cb", "x"), rec(1, "Hid", "%24HIDE%24"), rec(2, "In"),
                                  rec(1, "Other")});
        QByteArray negativeCount = file;
        // The count is in bytes 5 to 8, lowest byte first, so setting the top bit of byte 8 makes
        // it negative.
        negativeCount[5] = '\xFF';
        negativeCount[8] = '\xFF';
        QByteArray negativeLength = file;
        // The offset is 21: nine header bytes, nine for level, image and flags, then the last byte
        // of the name's length, which holds the sign.
        negativeLength[5 + 4 + 9 + 3] = '\x80'; // the name's length of the first record
        QByteArray trailing = file + "junk";
        for (const QByteArray &whole : {file, negativeCount, negativeLength, trailing, fileOf({}), QByteArray("VXF2x")}) {
            for (qsizetype k = 0; k <= whole.size(); ++k) {
                const QByteArray prefix = whole.left(k);
                const TreeReadResult raw = readTreeRecords(sv(prefix), nullptr);
                // Sizes 1, 2 and 3 split four-byte numbers at different places, 5 drifts across
                // the fields, and 64 often holds several fields in one piece.
                for (qsizetype piece : {1, 2, 3, 5, 64}) {
                    TreeFileStreamCheck check;
                    for (qsizetype at = 0; at < prefix.size(); at += piece)
                        check.feed(sv(prefix.mid(at, piece)));
                    // The result is taken only after the last piece: what is missing at the end
                    // can be judged only once no more bytes will come.
                    const TreeReadResult r = check.finish();
                    QCOMPARE(int(r.status), int(raw.status));
                    QCOMPARE(r.offset, raw.offset);
                    QCOMPARE(r.count, raw.count);
                    QCOMPARE(r.records, raw.records);
                    // The size counts all bytes fed, including those after the point where the
                    // check had already stopped.
                    QCOMPARE(check.size(), std::uint64_t(k));

                    // The tray launcher's load in pieces: the same stop and
                    // the same nodes as its load of the whole file.
                    NodeList whole;
                    std::vector<std::uint8_t> wholeMarkers;
                    const TreeReadResult wr = loadNodeArray(sv(prefix), whole, &wholeMarkers);
                    qsizetype at = 0;
                    // Delivers at most one piece per call, even when more is asked for, so the
                    // loader must keep calling. At the end of the prefix it copies nothing and
                    // returns 0.
                    const TreePieceSource source = [&](char *out, std::size_t size) {
                        const auto n = std::min<qsizetype>({qsizetype(size), piece, prefix.size() - at});
                        std::memcpy(out, prefix.constData() + at, std::size_t(n));
                        at += n;
                        return std::size_t(n);
                    };
                    // The list and the markers start with one entry each, so equal results also
                    // show that the load clears both first.
                    NodeList pieces{NodeRecord{}};
                    std::vector<std::uint8_t> pieceMarkers{1};
                    // This load is told the total size as well as the source, and the position it
                    // reads from starts at 0.
                    const TreeReadResult pr = loadNodeArray(source, std::size_t(k), pieces, &pieceMarkers);
                    QCOMPARE(int(pr.status), int(wr.status));
                    QCOMPARE(pr.offset, wr.offset);
                    QCOMPARE(pr.count, wr.count);
                    QCOMPARE(pr.records, wr.records);
                    QVERIFY(pieces == whole);
                    QVERIFY(pieceMarkers == wholeMarkers);

                    // The configuration utility's open in pieces: the same
                    // stop, the same tree, the same node to focus.
                    NodeTree wholeTree;
                    TreeLoadOptions options;
                    // Index 3 is the third node of the test file. Short prefixes do not reach it,
                    // so the comparison covers runs with and without a focus.
                    options.selectedNodeIndex = 3;
                    const TreeLoadResult wl = loadTreeFile(sv(prefix), wholeTree, options);
                    // The source keeps its position in this variable by reference, and the tray
                    // load moved it on. The second load would otherwise start in the middle or at
                    // the end.
                    at = 0;
                    NodeTree pieceTree;
                    const TreeLoadResult pl = loadTreeFile(source, pieceTree, options);
                    QCOMPARE(int(pl.read.status), int(wl.read.status));
                    QCOMPARE(pl.read.offset, wl.read.offset);
                    QCOMPARE(pl.read.count, wl.read.count);
                    QCOMPARE(pl.read.records, wl.read.records);
                    QCOMPARE(pl.added, wl.added);
                    QCOMPARE(pl.becomesCurrent, wl.becomesCurrent);
                    // The two loads build separate trees, so the nodes are compared by name. The
                    // dash stands for no focus and matches no name in these files.
                    QCOMPARE(pl.focus ? pl.focus->record().name : std::string("-"),
                             wl.focus ? wl.focus->record().name : std::string("-"));
                    std::string wholeBytes;
                    std::string pieceBytes;
                    // Writing both trees and comparing the bytes covers structure and fields
                    // together, including those of partly read files.
                    QVERIFY(writeTreeFile(wholeTree, wholeBytes) && writeTreeFile(pieceTree, pieceBytes));
                    QVERIFY(pieceBytes == wholeBytes);
                }
            }
        }
    }

    void macroMarkersAnywhere()
    {
        // The markers the tray launcher's menu shows, found while decoding:
        // at every place of a 16-byte block and across its end, in any
        // letter case, only when whole.
        const std::pair<QByteArray, std::uint8_t> cases[] = {
            {"%24sNiPpEt%24", SnippetMarker},
            {"%24ORPHAN%24", OrphanMarker},
            {"$orphan$ %24Snippet%24", std::uint8_t(SnippetMarker | OrphanMarker)},
            {"%24SNIPPET", 0},
            {"$SNIPPE$", 0},
            {"$ORPHAN %24", 0},
            {"%24%24orphan%24%24", OrphanMarker},
        };
        // The same span as for the hide marker: every starting place in a 16-byte block, and
        // markers lying across its end.
        for (int pos = 0; pos < 40; ++pos) {
            for (int after : {0, 1, 15, 16, 30}) {
                QList<Rec> records;
                for (const auto &c : cases)
                    records << rec(1, "n", QByteArray(pos, 'x') + c.first + QByteArray(after, 'y'));
                NodeList data;
                std::vector<std::uint8_t> markers;
                QVERIFY(loadNodeArray(sv(fileOf(records)), data, &markers).ok());
                QCOMPARE(markers.size(), std::size(cases));
                for (std::size_t i = 0; i < std::size(cases); ++i) {
                    QCOMPARE(int(markers[i]), int(cases[i].second));
                    // A scan of the decoded macro has to find what the load found while decoding.
                    // The menu model accepts either, so the two must not disagree.
                    QCOMPARE(int(findMacroMarkers(data[i].macro)), int(cases[i].second));
                }
            }
        }
        // Hidden records are dropped with their markers; a failed read
        // leaves none.
        NodeList data;
        std::vector<std::uint8_t> markers;
        // H is removed along with its orphan marker, and x with it as its child. The remaining
        // markers must move up, so that entry 1 belongs to B and not to H.
        QVERIFY(loadNodeArray(sv(fileOf({rec(1, "A", "$orphan$"), rec(1, "H", "$HIDE$ $ORPHAN$"), rec(2, "x"),
                                         rec(1, "B", "%24snippet%24")})),
                              data, &markers).ok());
        QCOMPARE(names(data), (QByteArrayList{"A", "B"}));
        QCOMPARE(markers, (std::vector<std::uint8_t>{OrphanMarker, SnippetMarker}));
        // Both lists are still filled from the load before, so the empty markers after this
        // failure show that they were cleared.
        const QByteArray cut = fileOf({rec(1, "A", "$orphan$"), rec(1, "B")}).chopped(3);
        QVERIFY(!loadNodeArray(sv(cut), data, &markers).ok());
        QVERIFY(markers.empty());
    }

    void wizardRaw()
    {
        // Each field holds something that the other loads would change: escapes, a marker, an old
        // schedule, a level of 5 on the first record and a negative image. The raw read must hand
        // all of it over as stored.
        Rec r = rec(5, "a%5Cb", "%24snippet%24x+y", 0xFF);
        r.image = -3;
        r.popup = "p%21";
        r.schedule = "=1";
        const QByteArray file = fileOf({r, rec(1, "")});
        NodeList data;
        QVERIFY(readNodeArray(sv(file), data).ok());
        // The nameless second record is kept, unlike in the tree.
        QCOMPARE(data.size(), std::size_t(2));
        QCOMPARE(qb(data[0].name), QByteArray("a%5Cb"));
        QCOMPARE(qb(data[0].macro), QByteArray("%24snippet%24x+y"));
        QCOMPARE(qb(data[0].popup), QByteArray("p%21"));
        QCOMPARE(qb(data[0].schedule), QByteArray("=1"));
        QCOMPARE(data[0].imageIndex, -3);
        QCOMPARE(data[0].level, 5);
        QCOMPARE(int(data[0].flags), 0xFF);
    }

    void wizardOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("outcome");
        const auto row = [](const char *name, TreeReadStatus s, WizardReadOutcome o) {
            // The name goes through "%s" because addRow() takes a format string, and a percent
            // sign in a name would be read as a directive.
            QTest::addRow("%s", name) << int(s) << int(o);
        };
        row("ok", TreeReadStatus::Ok, WizardReadOutcome::Read);
        // The border between the two failures is the first record: a fault in the signature or the
        // count means an invalid format, and a fault in any later field a read error.
        row("bad signature", TreeReadStatus::BadSignature, WizardReadOutcome::InvalidFormat);
        row("count cut", TreeReadStatus::CountCut, WizardReadOutcome::InvalidFormat);
        row("negative count", TreeReadStatus::NegativeCount, WizardReadOutcome::InvalidFormat);
        row("field cut", TreeReadStatus::FieldCut, WizardReadOutcome::ReadError);
        row("negative length", TreeReadStatus::NegativeLength, WizardReadOutcome::ReadError);
        row("text cut", TreeReadStatus::TextCut, WizardReadOutcome::ReadError);
    }
    void wizardOutcome()
    {
        QFETCH(int, status);
        QFETCH(int, outcome);
        // The qualified name is needed because this slot is called the same as the function it
        // tests.
        QCOMPARE(int(vantor::wizardOutcome(static_cast<TreeReadStatus>(status))), outcome);
    }

    // Raw read then raw write gives the same bytes, whatever the file holds.
    void rawRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Lower-case and broken escapes, quotes and a negative level would all change if the raw
        // path decoded, encoded or corrected anything.
        Rec odd = rec(-4, "a%5cb\"'\\", "%zz%4+%0d%0A", 0xE1);
        odd.image = 2147483647;
        // The length is given because the text starts with a zero byte and would otherwise be
        // empty.
        odd.popup = QByteArray("\0\xFF\x80", 3);
        odd.schedule = "=* * * * *";
        odd.updated = "\r\n";
        odd.colors = "300:1";
        QTest::addRow("example") << kExample;
        QTest::addRow("empty tree") << fileOf({});
        QTest::addRow("hand-made oddities") << fileOf({odd, rec(9, ""), rec(1, "-x")});
    }
    // Comparing the bytes after reading and writing covers every field at once, including those
    // the other tests do not look at.
    void rawRoundTrip()
    {
        QFETCH(QByteArray, file);
        NodeList data;
        QVERIFY(readNodeArray(sv(file), data).ok());
        std::string out;
        QVERIFY(writeNodeArray(data, out));
        QCOMPARE(qb(out), file);
    }

    // A file as Save writes it (levels from 1 rising by one at most, no
    // legacy markers, ImageIndex 0 as after a load) survives load and save.
    void treeRoundTrip()
    {
        // The name is decoded on loading and encoded again on saving, so the file must use the
        // writer's own spelling, with hex digits in capitals. "%5c" would come back as "%5C".
        Rec a = rec(1, "a%5Cb%27c%22d", "connect+%27host%3A22%27%0D%0Await+%27%24%27");
        a.popup = "Sure%3F";
        a.schedule = "0 8 * * 1-5";
        a.updated = "Monday, 14-Dec-2026 10:41:33";
        a.colors = "0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216";
        Rec sep = rec(2, "----- separator line -----");
        const QByteArray file = fileOf({a, rec(2, "Web", "x", flagBit(NodeFlag::Orphan) | flagBit(NodeFlag::LogSession)), sep, rec(3, "Deep", "", flagBit(NodeFlag::Snippet)),
                                        rec(1, "Last", "", flagBit(NodeFlag::Hide) | flagBit(NodeFlag::Schedule))});
        NodeTree tree;
        QVERIFY(loadTreeFile(sv(file), tree).read.ok());
        // Shows that the name really was decoded in memory, so the equal bytes below are not just
        // the result of passing it through.
        QCOMPARE(qb(tree.top()->child(0)->record().name), QByteArray("a\\b'c\"d"));
        std::string out;
        QVERIFY(writeTreeFile(tree, out));
        QCOMPARE(qb(out), file);
    }

    void treeWrittenInPieces()
    {
        // Saving streams the file: the pieces put together are the bytes of
        // the whole-file writer, each piece stays near a megabyte, and a
        // sink that fails stops the writing.
        NodeTree tree;
        for (int i = 0; i < 3000; ++i) {
            NodeRecord d;
            // Every seventh name gets a backslash and both kinds of quotes, which are encoded on
            // writing and so take more bytes in the file than in memory.
            d.name = "host " + std::to_string(i) + (i % 7 ? "" : " \\'\"");
            d.level = 1 + i % 3;
            // Lengths run from 100 to 4099 bytes, so records end at irregular places relative to
            // the piece size and the 3000 macros add up to several megabytes.
            d.macro = std::string(static_cast<std::size_t>(100 + (i * 37) % 4000), char('a' + i % 26));
            TreeNode *parent = tree.top();
            // Goes down through the last child until the parent is one level above the wanted one,
            // or until there is no child to enter. Node 0 goes to the top, node 1 below it and
            // node 2 below that; node 3 starts at the top again.
            while (parent->record().level + 1 < d.level && parent->childCount() > 0)
                parent = parent->child(parent->childCount() - 1);
            // The level follows from the parent actually found, so it is correct even if the walk
            // stopped early.
            d.level = parent->record().level + 1;
            tree.addChild(parent, std::move(d));
        }
        std::string whole;
        QVERIFY(writeTreeFile(tree, whole));
        // Makes sure that the data is large enough for the piece count checked below to mean
        // something.
        QVERIFY(whole.size() > 4 * 1024 * 1024);
        std::string joined;
        int pieces = 0;
        std::size_t largest = 0;
        QVERIFY(writeTreeFile(tree, [&](std::string_view piece) {
            joined.append(piece);
            largest = std::max(largest, piece.size());
            ++pieces;
            return true;
        }));
        QVERIFY(joined == whole);
        QVERIFY(pieces >= 4);
        // A piece may pass one megabyte by the record that fills it. The longest macro has 4099
        // bytes, so 8192 leaves room for that record and its other fields.
        QVERIFY(largest < 1024 * 1024 + 8192);
        int calls = 0;
        // The sink accepts the first piece and refuses the second. The count of exactly 2 shows
        // that it is not called again after refusing.
        QVERIFY(!writeTreeFile(tree, [&](std::string_view) { return ++calls < 2; }));
        QCOMPARE(calls, 2);
        // An empty tree is one piece: the header.
        joined.clear();
        QVERIFY(writeTreeFile(NodeTree(), [&](std::string_view piece) {
            joined.append(piece);
            return true;
        }));
        QCOMPARE(qb(joined), QByteArray("VXF21\0\0\0\0", 9));
    }

    void selectedNodes()
    {
        const QByteArray file = fileOf({rec(1, "A"), rec(2, "B"), rec(3, "C"), rec(1, "D")});
        NodeTree tree;
        QVERIFY(loadTreeFile(sv(file), tree).read.ok());
        std::string out;
        // Leaving out A does not lift its children: B and C keep levels 2 and 3, and only the
        // count in the header changes to 3.
        QVERIFY(writeSelectedNodes(tree, [](const TreeNode *n) { return n->record().name != "A"; }, out));
        QCOMPARE(qb(out), fileOf({rec(2, "B"), rec(3, "C"), rec(1, "D")}));
        // With nothing selected the result is a valid file with count 0. The output string still
        // held the previous file, so it is replaced and not appended to.
        QVERIFY(writeSelectedNodes(tree, [](const TreeNode *) { return false; }, out));
        QCOMPARE(qb(out), fileOf({}));
    }

    void messages_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("expectedText");
        QTest::addColumn<int>("expectedKind");
        const std::string n = "My Tree";
        // Each message is produced while the table is built and stored beside its expected text
        // and kind, so the test function has only two comparisons to make.
        const auto row = [](const char *name, const TreeFileMessage &m, const QByteArray &text, TreeFileMessageKind k) {
            QTest::addRow("%s", name) << qb(m.text) << int(m.kind) << text << int(k);
        };
        using K = TreeFileMessageKind;
        using S = TreeReadStatus;
        row("configurator write", configuratorWriteFailedMessage(n), "Error writing file My Tree.", K::Error);
        row("configurator missing", configuratorFileMissingMessage(n), "The file 'My Tree' does not exist.", K::Error);
        row("configurator cannot open", configuratorCannotOpenMessage(n), "Cannot read the file My Tree", K::Error);
        row("configurator signature", configuratorReadFailedMessage(S::BadSignature, n),
            "Cannot open file My Tree.\rThe file has invalid format.", K::Warning);
        // The configurator has one text for every failure after the signature and does not name
        // the file in it.
        for (S s : {S::CountCut, S::NegativeCount, S::FieldCut, S::NegativeLength, S::TextCut})
            row(qPrintable(QStringLiteral("configurator ") + QLatin1String(treeReadStatusName(s))),
                configuratorReadFailedMessage(s, n), "Error reading the file. It contains inconsistent data.", K::Error);
        row("tray missing", trayFileMissingMessage(n), "File My Tree not found.", K::Warning);
        row("tray cannot open", trayCannotOpenMessage(n), "Cannot open the file My Tree.", K::Warning);
        row("tray signature", trayReadFailedMessage(S::BadSignature, n),
            "Cannot open file My Tree.\rThe file has invalid format.", K::Warning);
        // The tray tells three stages apart: a bad signature, a bad count and a fault inside a
        // record. For a bad count the text ends in a carriage return with nothing after it.
        row("tray count cut", trayReadFailedMessage(S::CountCut, n), "Cannot read the file My Tree.\r", K::Warning);
        row("tray negative count", trayReadFailedMessage(S::NegativeCount, n), "Cannot read the file My Tree.\r",
            K::Warning);
        // Faults inside a record are shown as a balloon, while the header faults above are
        // warnings.
        for (S s : {S::FieldCut, S::NegativeLength, S::TextCut})
            row(qPrintable(QStringLiteral("tray ") + QLatin1String(treeReadStatusName(s))),
                trayReadFailedMessage(s, n), "Error reading file My Tree", K::Balloon);
        row("tray loaded", trayLoadedMessage(n), "Successfully loaded file My Tree", K::Balloon);
    }
    void messages()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(QByteArray, expectedText);
        QFETCH(int, expectedKind);
        QCOMPARE(text, expectedText);
        QCOMPARE(kind, expectedKind);
    }
};

// Runs the tests without creating an application object, since they use no event loop.
QTEST_APPLESS_MAIN(TestTreeFile)
#include "tst_treefile.moc"
