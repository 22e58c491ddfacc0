// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MacroAssembly.h"
#include "core/QuickConnect.h"
#include "tests/support/TreeFileBuilder.h"

#include <QtTest>

using namespace vantor;

namespace {

// Jump host > Lab servers (login by $connection$) > web01; Plain folder
// without the variable; Empty folder (no macro) with it in a child only.
NodeList fixture()
{
    // An entry is level, name, macro and optional flags, and the tests address it by its position
    // from 0: "Lab servers" is 1, "Orphans" is 7, "Lonely" is 9. Inserting an entry shifts the
    // positions written into the tests below.
    return testsupport::nodeList({
        {1, "Jump", "connect 'jump:22 /ssh'"},
        {2, "Lab servers", "sendln 'ssh admin@$connection$'\r\nwait '$ '"},
        {3, "web01", "sendln 'uptime'"},
        {1, "Plain", "connect 'plain:22'"},
        {2, "child", "sendln 'x'"},
        {1, "Empty", ""},
        {2, "uses it", "connect '$connection$'"},
        {1, "Orphans", "connect '$CONNECTION$:23 /nossh'", flagBit(NodeFlag::Orphan)},
        {2, "o1", "sendln 'y'"},
        {1, "Lonely", "connect '$connection$'"}, // no children: not a folder
    });
}

// Assembles for the last node of the list, which is where quickConnectNodes puts the typed host,
// so the list must not be empty.
std::string assembled(const NodeList &nodes)
{
    const FlatLineage lineage(nodes, static_cast<int>(nodes.size()) - 1);
    return assembleMacro(lineage, true, RunnerProgram::TrayLauncher).text;
}

} // namespace

class TestQuickConnect : public QObject
{
    Q_OBJECT
private slots:
    void hosts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("host");
        QTest::addRow("name") << QByteArray("web01.lab.example") << true;
        QTest::addRow("IPv4 with port") << QByteArray("10.0.0.7:2222") << true;
        QTest::addRow("IPv6") << QByteArray("[fe80::1]") << true;
        QTest::addRow("empty") << QByteArray() << false;
        QTest::addRow("blank") << QByteArray("web 01") << false;
        QTest::addRow("quote would end the macro's string") << QByteArray("x' /auth=") << false;
        QTest::addRow("a variable") << QByteArray("$USER$") << false;
        QTest::addRow("line break") << QByteArray("a\r\nsendln 'rm'") << false;
        QTest::addRow("accented letter") << QByteArray("k\xF6ln") << false;
        // 253 characters is the longest host accepted; this row and the next sit on either side of
        // that limit.
        QTest::addRow("too long") << QByteArray(254, 'a') << false;
        QTest::addRow("longest") << QByteArray(253, 'a') << true;
    }
    void hosts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, host);
        QCOMPARE(isQuickConnectHost(text.toStdString()), host);
    }

    void folders()
    {
        const NodeList data = fixture();
        // "Jump" and "Plain" have children but lack the variable, "Empty" has it only in a child
        // and "Lonely" has no child, which leaves 1 and 7. Entry 7 also shows that the variable is
        // found in capitals.
        QCOMPARE(quickConnectFolders(data, ""), std::vector<int>({1, 7}));
        QCOMPARE(quickConnectFolders(data, "\\Orphans"), std::vector<int>({7, 1}));
        // A path that is gone, or names no such folder, changes nothing.
        QCOMPARE(quickConnectFolders(data, "\\Gone"), std::vector<int>({1, 7}));
        QCOMPARE(quickConnectFolders(data, "\\Lonely"), std::vector<int>({1, 7}));
    }

    // The folder's inherited login reaches the typed host; the ancestors
    // above it run first, and the folder's macro runs once.
    void runsTheFolderLoginForTheHost()
    {
        const NodeList data = fixture();
        const NodeList nodes = quickConnectNodes(data, 1, "db7.lab");
        // The three nodes are "Jump", "Lab servers" and the typed host. The host takes level 3,
        // one below its folder, and the sibling web01 with its 'uptime' line is left out.
        QCOMPARE(nodes.size(), std::size_t(3));
        QCOMPARE(nodes.back().name, std::string("db7.lab"));
        QCOMPARE(nodes.back().level, 3);
        QCOMPARE(assembled(nodes),
                 std::string("connect 'jump:22 /ssh'\r\n\r\nsendln 'ssh admin@db7.lab'\r\nwait '$ '"));
        // The tree itself is untouched.
        QCOMPARE(data, fixture());
    }

    void orphanFolderRunsAlone()
    {
        const NodeList nodes = quickConnectNodes(fixture(), 7, "10.1.1.1");
        // Just the variable gives way to the host: the port and the /nossh option after it stay as
        // the folder has them.
        QCOMPARE(assembled(nodes), std::string("connect '10.1.1.1:23 /nossh'"));
    }

    void transientNodeDropsPopupAndSchedule()
    {
        // The folder gets one value of either sort, so that the checks show both what the typed
        // host inherits (LogSession, colors) and what it must not (popup, schedule, the Schedule
        // flag).
        NodeList data = fixture();
        data[1].popup = "Are you sure?";
        data[1].schedule = "= 1 * * * *";
        data[1].flags = NodeFlag::Schedule | NodeFlag::LogSession;
        data[1].colors = "1:2:3";
        const NodeRecord transient = quickConnectNodes(data, 1, "h").back();
        QCOMPARE(transient.popup, std::string());
        QCOMPARE(transient.schedule, std::string());
        QCOMPARE(transient.flags, flagBit(NodeFlag::LogSession));
        QCOMPARE(transient.colors, std::string("1:2:3"));
    }
};

// The tests need no application object. The .moc include below is required because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestQuickConnect)
#include "tst_quickconnect.moc"
