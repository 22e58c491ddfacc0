// SPDX-License-Identifier: GPL-3.0-or-later
// Network adapters through IP Helper. Wine lists the machine's adapters but
// carries out no lease command, so those calls are recorded and checked.
#include "platform/windows/WindowsNetworkAdapters.h"

#include <QtTest>

#include <set>

using namespace vantor;

namespace {

// Reads the machine's network adapters at two levels of detail and checks that lease commands
// reach the system call with the right arguments. The adapter object accepts a function in place
// of that call; the test's function stores its arguments in this record and returns a result code
// chosen by the test. Since the adapters differ from machine to machine, the checks concern rules
// such as unique indexes, not fixed values.
struct Call {
    LeaseCommand command;
    std::int32_t index;
    std::wstring name;
};

} // namespace

class TestWindowsNetworkAdapters : public QObject
{
    Q_OBJECT

private slots:
    void listMatchesInterfaces()
    {
        WindowsNetworkAdapters adapters;
        const auto full = adapters.adapters(NetworkAdapters::Detail::Full);
        QVERIFY(full.has_value());
        const auto cheap = adapters.adapters(NetworkAdapters::Detail::Addresses);
        QVERIFY(cheap.has_value());
        QCOMPARE(cheap->size(), full->size());
        std::set<std::int32_t> indexes;
        for (const NetworkAdapter &a : *full) {
            QVERIFY(a.index != 0);
            // The insertion reports false for an index already in the set, so two adapters with
            // the same index fail here.
            QVERIFY(indexes.insert(a.index).second);
            QVERIFY(!a.name.empty());
            QVERIFY(a.hardwareAddress.size() <= 8);
        }
        // The cheaper query lists as many adapters but leaves out gateways and DHCP servers.
        for (const NetworkAdapter &a : *cheap)
            QVERIFY(a.gateways.empty() && a.dhcpServers.empty());
        QVERIFY(WindowsNetworkAdapters::interfaces().has_value());
    }

    void leaseCommandsReachTheSystemCall()
    {
        std::vector<Call> calls;
        // Captured by reference, so changing it later changes what the recorded call returns. 0
        // counts as success.
        unsigned long answer = 0;
        WindowsNetworkAdapters adapters([&](LeaseCommand c, std::int32_t i, const std::wstring &n) {
            calls.push_back({c, i, n});
            return answer;
        });
        const auto interfaces = WindowsNetworkAdapters::interfaces();
        QVERIFY(interfaces.has_value());
        // An index no adapter has: no call at all.
        QVERIFY(!adapters.releaseRenew(987654, LeaseCommand::Release));
        QVERIFY(calls.empty());
        // This must come before front(), which is undefined on an empty container.
        if (interfaces->empty())
            QSKIP("this system reports no interface to run lease commands on");
        // Both names refer into the list above, which has to stay alive until the last check.
        const auto &[index, name] = interfaces->front();
        QVERIFY(adapters.releaseRenew(index, LeaseCommand::Release));
        QVERIFY(adapters.releaseRenew(index, LeaseCommand::Renew));
        QCOMPARE(int(calls.size()), 2);
        QCOMPARE(int(calls[0].command), int(LeaseCommand::Release));
        QCOMPARE(int(calls[1].command), int(LeaseCommand::Renew));
        QCOMPARE(calls[0].index, index);
        QVERIFY(calls[0].name == name);
        // A failing system call is a failed command.
        answer = 87; // ERROR_INVALID_PARAMETER
        QVERIFY(!adapters.releaseRenew(index, LeaseCommand::Renew));
    }
};

QTEST_GUILESS_MAIN(TestWindowsNetworkAdapters)
#include "tst_windowsnetworkadapters.moc"
