// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxNetworkAdapters.h"
#include "tests/support/RecordingProgramLauncher.h"

#include <QtTest>

#include <optional>

#include <net/if.h>

using namespace vantor;

// Tests the Linux adapter code in two layers. The functions that build command lines and parse
// tables, lease files and tool output are called directly with fixed text. LinuxNetworkAdapters is
// then run on a launcher that gives prepared answers and lists the tool calls, which shows which
// DHCP client was chosen and what it was told. The lease tests use the machine's interface with
// index 1, and its real name is filled in for %1 in the expected texts.
Q_DECLARE_METATYPE(vantor::DhcpClient)
Q_DECLARE_METATYPE(vantor::LeaseCommand)

using Calls = QList<RecordingProgramLauncher::ToolCall>;
Q_DECLARE_METATYPE(Calls)

namespace {

// Index 1 is the loopback device on Linux. The result is empty when there is no such interface,
// and the lease test then skips itself.
QString loopbackName()
{
    char name[IF_NAMESIZE + 1] = {};
    return if_indextoname(1, name) ? QString::fromLocal8Bit(name) : QString();
}

// A prepared tool run that releaseRenew() has to count as a failure; it takes the place of
// succeeded() in the "command fails" row.
ProgramLauncher::ToolRun failed()
{
    return {true, true, 4, {}};
}

} // namespace

class TestNetworkAdapters : public QObject
{
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void gateways();
    void leaseFiles();
    void nmcliAndUdev();
    void leaseGoesToManagingClient_data();
    void leaseGoesToManagingClient();
    void unknownIndexRunsNothing();
    void realInventoryHasLoopback();
};

void TestNetworkAdapters::commandLines_data()
{
    QTest::addColumn<DhcpClient>("client");
    QTest::addColumn<LeaseCommand>("command");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("nm release") << DhcpClient::NetworkManager << LeaseCommand::Release
                                << QStringList{"nmcli device disconnect eth0"};
    QTest::addRow("nm renew") << DhcpClient::NetworkManager << LeaseCommand::Renew
                              << QStringList{"nmcli device connect eth0"};
    QTest::addRow("networkd release") << DhcpClient::Networkd << LeaseCommand::Release
                                      << QStringList{"networkctl down eth0"};
    // Release took the link down, so renew needs two commands, and "up" has to come first.
    QTest::addRow("networkd renew") << DhcpClient::Networkd << LeaseCommand::Renew
                                    << QStringList{"networkctl up eth0", "networkctl renew eth0"};
    // Per-interface pid and lease files: "-r" stops only this interface's client.
    QTest::addRow("dhclient release")
        << DhcpClient::Dhclient << LeaseCommand::Release
        << QStringList{"dhclient -r -pf /run/dhclient.eth0.pid -lf /var/lib/dhcp/dhclient.eth0.leases eth0"};
    // "-1" makes dhclient try once and give up, instead of trying on for a lease that does not
    // come.
    QTest::addRow("dhclient renew")
        << DhcpClient::Dhclient << LeaseCommand::Renew
        << QStringList{"dhclient -1 -pf /run/dhclient.eth0.pid -lf /var/lib/dhcp/dhclient.eth0.leases eth0"};
    QTest::addRow("dhcpcd release") << DhcpClient::Dhcpcd << LeaseCommand::Release << QStringList{"dhcpcd -k eth0"};
    QTest::addRow("dhcpcd renew") << DhcpClient::Dhcpcd << LeaseCommand::Renew << QStringList{"dhcpcd -n eth0"};
    // Without a client the list is empty, so there is nothing to run.
    QTest::addRow("none") << DhcpClient::None << LeaseCommand::Renew << QStringList{};
}

void TestNetworkAdapters::commandLines()
{
    QFETCH(DhcpClient, client);
    QFETCH(LeaseCommand, command);
    QFETCH(QStringList, lines);
    // Tool and arguments are joined into one text per command, so the comparison also covers the
    // number and order of the commands.
    QStringList got;
    for (const ToolCommand &c : leaseCommandLines(client, QStringLiteral("eth0"), command))
        got << (QStringList{c.tool} + c.arguments).join(u' ');
    QCOMPARE(got, lines);
}

void TestNetworkAdapters::gateways()
{
    // Addresses are hexadecimal with the bytes reversed: 010200C0 is read from its end as C0 00 02
    // 01, which is 192.0.2.1. Flags 0003 means up (1) and gateway (2); down0 has 0002 and lacks
    // the first. The second eth0 line is a route to a subnet and must not add a gateway. The last
    // line has an address that is not hexadecimal and too few columns.
    const QByteArray table = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                             "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                             "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                             "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                             "down0\t00000000\t0102A8C0\t0002\t0\t0\t600\t00000000\t0\t0\t0\n"
                             "bad\t00000000\tZZ\t0003\n";
    const QMap<QString, QStringList> gateways = defaultGateways(table);
    QCOMPARE(gateways.value("eth0"), QStringList{"192.0.2.1"});
    QCOMPARE(gateways.value("wlan0"), QStringList{"192.168.1.1"});
    QVERIFY(!gateways.contains("down0")); // route not up
    QVERIFY(!gateways.contains("bad"));
    QVERIFY(defaultGateways(QByteArray()).isEmpty());
}

void TestNetworkAdapters::leaseFiles()
{
    QCOMPARE(networkdLeaseServer("# This is private data.\nADDRESS=10.0.2.15\nSERVER_ADDRESS=10.0.2.2\n"),
             QStringLiteral("10.0.2.2"));
    QCOMPARE(networkdLeaseServer("ADDRESS=10.0.2.15\n"), QString());
    const QByteArray dhclient = "lease {\n  interface \"eth0\";\n  option dhcp-server-identifier 10.0.0.1;\n}\n"
                                "lease {\n  interface \"wlan0\";\n  option dhcp-server-identifier 10.9.9.9;\n}\n"
                                "lease {\n  interface \"eth0\";\n  option dhcp-server-identifier 10.0.0.2;\n}\n";
    QCOMPARE(dhclientLeaseServer(dhclient, "eth0"), QStringLiteral("10.0.0.2")); // the last one
    QCOMPARE(dhclientLeaseServer(dhclient, "wlan0"), QStringLiteral("10.9.9.9"));
    QCOMPARE(dhclientLeaseServer(dhclient, "eth1"), QString());
    // A lease cut off before its end does not count.
    QCOMPARE(dhclientLeaseServer("lease {\n interface \"eth1\";\n option dhcp-server-identifier 1.2.3.4;\n", "eth1"),
             QString());
}

void TestNetworkAdapters::nmcliAndUdev()
{
    // Both lines have the same form and differ in the option's name, so the broadcast address must
    // not be taken for the server.
    QCOMPARE(nmcliDhcpServer("DHCP4.OPTION[1]:broadcast_address = 192.168.1.255\n"
                             "DHCP4.OPTION[4]:dhcp_server_identifier = 192.168.1.1\n"),
             QStringLiteral("192.168.1.1"));
    QCOMPARE(nmcliDhcpServer(""), QString());
    // The value is all that follows the equals sign, blanks included; without this property the
    // result is empty.
    QCOMPARE(udevModelName("I:123\nE:ID_MODEL_FROM_DATABASE=Ethernet Connection I219-V\nE:ID_BUS=pci\n"),
             QStringLiteral("Ethernet Connection I219-V"));
    QCOMPARE(udevModelName("E:ID_BUS=pci\n"), QString());
}

void TestNetworkAdapters::leaseGoesToManagingClient_data()
{
    // "tools" are the programs the launcher has. The two state columns are what nmcli and
    // networkctl answer when asked who manages the interface. An empty "lastCall" means that no
    // tool may be called at all.
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("nmState");
    QTest::addColumn<QString>("networkdSetup");
    QTest::addColumn<bool>("commandFails");
    QTest::addColumn<QString>("lastCall");
    QTest::addColumn<bool>("success");

    // All three tools are there, but NetworkManager reports the interface as connected and so gets
    // the command.
    QTest::addRow("NetworkManager manages") << QStringList{"nmcli", "networkctl", "dhclient"} << "100 (connected)"
                                            << "" << false << "nmcli device disconnect %1" << true;
    // NetworkManager is present but does not manage the interface, so the choice moves on to
    // networkd.
    QTest::addRow("unmanaged by NM, networkd configures")
        << QStringList{"nmcli", "networkctl", "dhclient"} << "10 (unmanaged)" << "1 %1 loopback carrier configured"
        << false << "networkctl down %1" << true;
    // An interface that networkd lists as unmanaged is left to dhclient, which comes before dhcpcd
    // when both are there.
    QTest::addRow("networkd does not configure, dhclient")
        << QStringList{"networkctl", "dhclient", "dhcpcd"} << "" << "1 %1 loopback carrier unmanaged" << false
        << "dhclient -r -pf /run/dhclient.%1.pid -lf /var/lib/dhcp/dhclient.%1.leases %1" << true;
    QTest::addRow("dhcpcd last") << QStringList{"dhcpcd"} << "" << "" << false << "dhcpcd -k %1" << true;
    // The command is still sent, but its failure must reach the caller as false.
    QTest::addRow("command fails") << QStringList{"dhclient"} << "" << "" << true
                                   << "dhclient -r -pf /run/dhclient.%1.pid -lf /var/lib/dhcp/dhclient.%1.leases %1"
                                   << false;
    QTest::addRow("no client") << QStringList{} << "" << "" << false << "" << false;
}

void TestNetworkAdapters::leaseGoesToManagingClient()
{
    QFETCH(QStringList, tools);
    QFETCH(QString, nmState);
    QFETCH(QString, networkdSetup);
    QFETCH(bool, commandFails);
    QFETCH(QString, lastCall);
    QFETCH(bool, success);

    const QString lo = loopbackName();
    if (lo.isEmpty())
        QSKIP("no interface with index 1");
    RecordingProgramLauncher launcher;
    for (const QString &tool : tools)
        launcher.setTool(tool, commandFails ? failed() : RecordingProgramLauncher::succeeded());
    // These answers belong to the questions about the interface's state and are set in all rows,
    // even where the tool is not in the list; "no client" still expects no calls.
    launcher.setToolAnswer("nmcli", "-t", RecordingProgramLauncher::succeeded(("GENERAL.STATE:" + nmState).toUtf8()));
    launcher.setToolAnswer("networkctl", "list", RecordingProgramLauncher::succeeded(networkdSetup.arg(lo).toUtf8()));

    LinuxNetworkAdapters adapters(launcher);
    QCOMPARE(adapters.releaseRenew(1, LeaseCommand::Release), success);
    if (lastCall.isEmpty()) {
        QVERIFY(launcher.toolCalls().isEmpty());
    } else {
        // The questions about the state come before the command in the list, so the last call is
        // the one that counts.
        const RecordingProgramLauncher::ToolCall &call = launcher.toolCalls().constLast();
        QCOMPARE((QStringList{call.tool} + call.arguments).join(u' '), lastCall.arg(lo));
    }

    // Without waiting: the same tools in the same order, the same result,
    // told after the call returned.
    const QList<RecordingProgramLauncher::ToolCall> waited = launcher.toolCalls();
    launcher.clearToolCalls();
    QObject context;
    std::optional<bool> result;
    adapters.startReleaseRenew(1, LeaseCommand::Release, &context, [&result](bool ok) { result = ok; });
    // The result must not come from inside the call, not even when there is no client and so
    // nothing to wait for.
    QVERIFY(!result);
    // The wait runs the event loop, through which the result can arrive. The callback writes to a
    // local variable, so this function must not go on before it has run.
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000);
    QCOMPARE(*result, success);
    // The sizes are compared first: a difference ends the test here, so at(i) below stays in
    // range.
    QCOMPARE(launcher.toolCalls().size(), waited.size());
    for (qsizetype i = 0; i < waited.size(); ++i) {
        QCOMPARE(launcher.toolCalls().at(i).tool, waited.at(i).tool);
        QCOMPARE(launcher.toolCalls().at(i).arguments, waited.at(i).arguments);
    }
}

void TestNetworkAdapters::unknownIndexRunsNothing()
{
    RecordingProgramLauncher launcher;
    // A client is available on purpose, so that the empty call list is due to the index and not to
    // a missing tool.
    launcher.setTool("dhclient", RecordingProgramLauncher::succeeded());
    LinuxNetworkAdapters adapters(launcher);
    // Interface indexes start at 1, so 0 and -3 are never valid; 999999 is a possible number that
    // no interface is expected to have.
    QVERIFY(!adapters.releaseRenew(0, LeaseCommand::Renew));
    QVERIFY(!adapters.releaseRenew(-3, LeaseCommand::Renew));
    QVERIFY(!adapters.releaseRenew(999999, LeaseCommand::Renew));
    QObject context;
    std::optional<bool> result;
    // The failure is told through the callback here too, so a caller that waits for an answer gets
    // one.
    adapters.startReleaseRenew(0, LeaseCommand::Renew, &context, [&result](bool ok) { result = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000);
    QVERIFY(!*result);
    QVERIFY(launcher.toolCalls().isEmpty());
}

void TestNetworkAdapters::realInventoryHasLoopback()
{
    RecordingProgramLauncher launcher; // no tools: nothing outside is asked
    LinuxNetworkAdapters adapters(launcher);
    const auto list = adapters.adapters(NetworkAdapters::Detail::Full);
    QVERIFY(list.has_value());
    // Looks for the description, so that the name and index checked below are results and not the
    // search key.
    const auto lo = std::find_if(list->begin(), list->end(), [](const NetworkAdapter &a) {
        return QByteArray::fromStdString(a.description).contains("(Loopback)");
    });
    QVERIFY(lo != list->end());
    QVERIFY(lo->index > 0);
    QCOMPARE(QString::fromStdString(lo->name), loopbackName());
    QVERIFY(std::find(lo->ipAddresses.begin(), lo->ipAddresses.end(), "127.0.0.1") != lo->ipAddresses.end());
    // Strictly rising indexes mean sorted and without duplicates. The loop starts at 1 because
    // each entry is compared with the one before it.
    for (std::size_t i = 1; i < list->size(); ++i)
        QVERIFY((*list)[i - 1].index < (*list)[i].index);
    QVERIFY(launcher.toolCalls().isEmpty());
}

// Creates a QCoreApplication, whose event loop the tests with a callback need; no display is
// required.
QTEST_GUILESS_MAIN(TestNetworkAdapters)
#include "tst_networkadapters.moc"
