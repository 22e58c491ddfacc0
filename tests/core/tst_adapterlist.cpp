// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AdapterDetails.h"
#include "core/AdapterList.h"

#include <QtTest>

using namespace vantor;

namespace {

// Builds small adapter lists by hand and checks what the functions of AdapterList.h and
// AdapterDetails.h make of them: the selected entries, the menu state, and the exact texts for
// addresses, lease results and details. The two builders feed different stages: one makes the full
// adapter that selection and the detail lines read, the other the reduced entry that the menu and
// result functions take. Most checks are table driven, with a data slot filling rows that the slot
// of the same base name fetches by column name. No state is kept between tests, so each one stands
// on the lists it builds itself.
NetworkAdapter adapter(std::int32_t index, std::string description, std::vector<std::string> addresses = {})
{
    NetworkAdapter a;
    a.index = index;
    a.description = std::move(description);
    a.name = "eth" + std::to_string(index);
    a.ipAddresses = std::move(addresses);
    return a;
}

// Makes the reduced entry directly, without going through selectAdapters. The aggregate takes the
// addresses before the description, the reverse of this parameter list; both are strings, so a
// swap would still compile.
NetworkAdapterInfo info(std::int32_t index, std::string description, std::string addresses)
{
    return {index, std::move(addresses), std::move(description)};
}

// Lets a whole list be compared in one QCOMPARE, which then reports the first element that
// differs.
QStringList toQt(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &line : lines)
        out << QString::fromStdString(line);
    return out;
}

} // namespace

// Qt Test finds a data slot by appending "_data" to the name of the test slot, so both must be
// renamed together. Column names are matched at run time with those in QFETCH, including their
// types.
class TestAdapterList : public QObject
{
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void addressesText();
    void descriptionIsCutAtNulAnd132();
    void shortDescription_data();
    void shortDescription();
    void usableAddress_data();
    void usableAddress();
    void submenu_data();
    void submenu();
    void summary_data();
    void summary();
    void singleResult_data();
    void singleResult();
    void allResult_data();
    void allResult();
    void allIndexesSkipEmptyDescriptions();
    void detailLines();
    void hardwareAddress_data();
    void hardwareAddress();
    void detailsOfIndex();
};

void TestAdapterList::selection_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("showVirtual");
    QTest::addColumn<bool>("listed");

    QTest::addRow("plain adapter") << "Intel Ethernet I219-V" << 2 << false << true;
    // Showing virtual adapters is switched on here, so only the index can be what keeps this entry
    // out.
    QTest::addRow("index 0 never") << "Intel Ethernet I219-V" << 0 << true << false;
    QTest::addRow("virtual hidden") << "veth0 (Virtual)" << 3 << false << false;
    QTest::addRow("virtual any case hidden") << "Hyper-V vIrTuAl Ethernet" << 3 << false << false;
    QTest::addRow("virtual shown") << "veth0 (Virtual)" << 3 << true << true;
    QTest::addRow("loopback hidden") << "lo (Loopback)" << 1 << false << false;
    QTest::addRow("loopback shown") << "lo (Loopback)" << 1 << true << true;
    // The NUL is added as a QChar because a plain literal would end there. The text is cut to
    // "eth0" before the word is searched for, so the adapter stays listed with virtual ones
    // hidden.
    QTest::addRow("word only after NUL does not count") << QStringLiteral("eth0") + QChar(0) + "Virtual" << 2 << false
                                                        << true;
}

void TestAdapterList::selection()
{
    QFETCH(QString, description);
    QFETCH(int, index);
    QFETCH(bool, showVirtual);
    QFETCH(bool, listed);

    // The conversion carries the length along, so an embedded NUL and the text behind it reach
    // selectAdapters.
    const std::string bytes = description.toStdString();
    const std::vector<NetworkAdapterInfo> list =
        selectAdapters({adapter(index, bytes, {"10.0.0.2"})}, showVirtual);
    // A failed QCOMPARE leaves the function, so front() below is not reached with an empty list
    // when an entry was expected.
    QCOMPARE(list.size(), listed ? 1u : 0u);
    if (listed) {
        QCOMPARE(list.front().index, index);
        QCOMPARE(list.front().addresses, std::string("10.0.0.2"));
        // The expected value takes the same cut as the code under test: the NUL row compares with
        // "eth0", not with the full bytes.
        QCOMPARE(list.front().description, fixedText(bytes, kDescriptionLength));
    }
}

void TestAdapterList::addressesText()
{
    const auto list = selectAdapters({adapter(2, "A"), adapter(3, "B", {"10.0.0.2", "10.0.0.3"})}, false);
    QCOMPARE(list.size(), 2u);
    QCOMPARE(list[0].addresses, std::string("0.0.0.0"));
    QCOMPARE(list[1].addresses, std::string("10.0.0.2, 10.0.0.3"));
    // The system's order is kept.
    QCOMPARE(list[0].index, 2);
    QCOMPARE(list[1].index, 3);
}

void TestAdapterList::descriptionIsCutAtNulAnd132()
{
    // Parentheses matter here: with braces the string would be built from a list of characters
    // instead of 200 repetitions.
    const std::string longText(200, 'x');
    QCOMPARE(fixedText(longText, kDescriptionLength).size(), 132u);
    // The explicit length 5 keeps "cd" behind the NUL in the input. Without it the string would
    // already end at "ab" and the cut would not be exercised.
    QCOMPARE(fixedText(std::string("ab\0cd", 5), 132), std::string("ab"));
    QCOMPARE(selectAdapters({adapter(5, longText)}, false).front().description.size(), 132u);
}

void TestAdapterList::shortDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption");
    QTest::addRow("short") << "Intel Ethernet" << "Intel Ethernet";
    // 32 characters is the longest text that stays whole. One above the limit keeps its first 32
    // and gains three dots, so the 40 characters of the next row become 35.
    QTest::addRow("exactly 32") << QString(32, QLatin1Char('a')) << QString(32, QLatin1Char('a'));
    QTest::addRow("40 characters") << "Realtek PCIe GbE Family Controller #2 xy"
                                   << "Realtek PCIe GbE Family Controll...";
    QTest::addRow("empty") << "" << "";
}

void TestAdapterList::shortDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, caption);
    // The namespace is needed because inside this class the plain name finds the test slot, which
    // takes no argument.
    QCOMPARE(QString::fromStdString(vantor::shortDescription(description.toStdString())), caption);
}

void TestAdapterList::usableAddress_data()
{
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<bool>("usable");
    QTest::addRow("lease") << "192.168.1.5" << true;
    QTest::addRow("none") << "0.0.0.0" << false;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("link-local") << "169.254.10.20" << false;
    QTest::addRow("link-local first of two") << "169.254.10.20, 10.0.0.1" << false;
    // Guards against too short a prefix: comparing only "169.25" would also reject this ordinary
    // address.
    QTest::addRow("169.25 is not link-local") << "169.25.1.1" << true;
}

void TestAdapterList::usableAddress()
{
    QFETCH(QString, addresses);
    QFETCH(bool, usable);
    QCOMPARE(isUsableAddress(addresses.toStdString()), usable);
}

void TestAdapterList::submenu_data()
{
    QTest::addColumn<int>("adapters");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<bool>("showNICs");
    QTest::addColumn<bool>("submenuVisible");
    QTest::addColumn<int>("itemsShown");
    QTest::addColumn<bool>("releaseEnabled");
    QTest::addColumn<int>("image");

    QTest::addRow("one with lease") << 1 << "192.168.1.5" << true << true << 1 << true << 9;
    QTest::addRow("no DHCP answer") << 1 << "169.254.10.20" << true << true << 1 << false << 8;
    QTest::addRow("without address") << 1 << "0.0.0.0" << true << true << 1 << false << 8;
    // Switching the setting off hides the submenu only; the item below it is still filled in and
    // keeps its enabled state.
    QTest::addRow("ShowNICs off") << 1 << "192.168.1.5" << false << false << 1 << true << 9;
    // With no items, the last two columns are not compared in this row; only the hidden submenu
    // and the count of 0 are.
    QTest::addRow("no adapters") << 0 << "" << true << false << 0 << false << 8;
    // The menu has a fixed number of places, so the ninth adapter is dropped without an error and
    // 8 items remain.
    QTest::addRow("nine adapters") << 9 << "10.0.0.1" << true << true << 8 << true << 9;
}

void TestAdapterList::submenu()
{
    QFETCH(int, adapters);
    QFETCH(QString, addresses);
    QFETCH(bool, showNICs);
    QFETCH(bool, submenuVisible);
    QFETCH(int, itemsShown);
    QFETCH(bool, releaseEnabled);
    QFETCH(int, image);

    std::vector<NetworkAdapterInfo> list;
    for (int i = 0; i < adapters; ++i)
        list.push_back(info(10 + i, "Adapter " + std::to_string(i), addresses.toStdString()));
    const IpSubmenuState state = ipSubmenuState(list, showNICs);
    QCOMPARE(state.visible, submenuVisible);
    int shown = 0;
    // Walks all places, not just the used ones, so a surplus visible item would be noticed.
    // Comparing the caption with the place number also proves that adapter i sits in place i,
    // without gaps or reordering.
    for (int i = 0; i < kIpMenuItems; ++i) {
        const IpMenuItemState &item = state.items[static_cast<std::size_t>(i)];
        if (!item.visible)
            continue;
        ++shown;
        QCOMPARE(item.caption, "Adapter " + std::to_string(i));
        QCOMPARE(item.releaseEnabled, releaseEnabled);
        // Exactly one of the two commands is offered: a usable address can be released, anything
        // else can be renewed.
        QCOMPARE(item.renewEnabled, !releaseEnabled);
        QCOMPARE(item.image, image);
    }
    QCOMPARE(shown, itemsShown);
}

void TestAdapterList::summary_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("summary");
    QTest::addRow("none") << QStringList{} << "";
    QTest::addRow("only without address") << QStringList{"0.0.0.0", ""} << "";
    QTest::addRow("one") << QStringList{"A"} << "A";
    QTest::addRow("two") << QStringList{"A", "B"} << "A, B";
    QTest::addRow("three") << QStringList{"A", "B", "C"} << "A, B,\rC";
    // Addresses go in pairs: a comma and blank inside a pair, a comma and carriage return after
    // it. Five entries therefore give two full lines and a single "E", with no separator at the
    // end.
    QTest::addRow("five") << QStringList{"A", "B", "C", "D", "E"} << "A, B,\rC, D,\rE";
    QTest::addRow("skips empty ones") << QStringList{"A", "0.0.0.0", "B", "C"} << "A, B,\rC";
    QTest::addRow("link-local counts") << QStringList{"169.254.1.1"} << "169.254.1.1";
}

void TestAdapterList::summary()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, summary);
    std::vector<NetworkAdapterInfo> list;
    int i = 1;
    for (const QString &a : addresses)
        list.push_back(info(i++, "X", a.toStdString()));
    QCOMPARE(QString::fromStdString(addressSummary(list)), summary);
}

void TestAdapterList::singleResult_data()
{
    QTest::addColumn<bool>("release");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("stillListed");
    QTest::addColumn<QString>("text");
    // The texts are compared byte for byte, including the small "s" in "successfully" for a
    // release and the capital one for a renew.
    QTest::addRow("release ok") << true << true << true
                                << "IP Release Result: Completed successfully.\r\rIntel Ethernet IP=0.0.0.0";
    QTest::addRow("renew ok") << false << true << true
                              << "IP Renew Result: Completed Successfully.\r\rIntel Ethernet IP=0.0.0.0";
    QTest::addRow("release failed") << true << false << true
                                    << "IP Release Result: FAILED.\r\rIntel Ethernet IP=0.0.0.0";
    // With a null entry the text ends after the result, without the two carriage returns that
    // otherwise lead to the adapter line.
    QTest::addRow("adapter gone") << false << false << false << "IP Renew Result: FAILED.";
}

void TestAdapterList::singleResult()
{
    QFETCH(bool, release);
    QFETCH(bool, success);
    QFETCH(bool, stillListed);
    QFETCH(QString, text);
    const NetworkAdapterInfo entry = info(2, "Intel Ethernet", "0.0.0.0");
    const LeaseCommand command = release ? LeaseCommand::Release : LeaseCommand::Renew;
    QCOMPARE(QString::fromStdString(leaseResultText(command, success, stillListed ? &entry : nullptr)), text);
}

void TestAdapterList::allResult_data()
{
    QTest::addColumn<bool>("release");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("text");
    QTest::addRow("release, one static")
        << true << QStringList{"0.0.0.0", "10.0.0.7"}
        << "Release All IP-s Result: Partially Successful.\r\rA0 IP=0.0.0.0\rA1 IP=10.0.0.7";
    QTest::addRow("release all") << true << QStringList{"0.0.0.0", "0.0.0.0"}
                                 << "Release All IP-s Result: Completed Successfully.\r\rA0 IP=0.0.0.0\rA1 IP=0.0.0.0";
    QTest::addRow("release none") << true << QStringList{"10.0.0.1"}
                                  << "Release All IP-s Result: FAILED.\r\rA0 IP=10.0.0.1";
    QTest::addRow("release without adapters") << true << QStringList{} << "Network adapters can not be detected.";
    // A renew accepts the link-local address as a success, although isUsableAddress would reject
    // it.
    QTest::addRow("renew all") << false << QStringList{"10.0.0.1", "169.254.3.3"}
                               << "Renew All IP-s Result: Completed Successfully.\r\rA0 IP=10.0.0.1\rA1 IP=169.254.3.3";
    // Release and renew differ when no described adapter is left: release has a message of its
    // own, while renew reports failure and keeps one trailing carriage return.
    QTest::addRow("renew without adapters") << false << QStringList{} << "Renew All IP-s Result: FAILED.\r";
}

void TestAdapterList::allResult()
{
    QFETCH(bool, release);
    QFETCH(QStringList, addresses);
    QFETCH(QString, text);
    std::vector<NetworkAdapterInfo> list;
    for (int i = 0; i < addresses.size(); ++i)
        list.push_back(info(i + 1, "A" + std::to_string(i), addresses.at(i).toStdString()));
    // An entry without description is neither counted nor shown.
    list.push_back(info(99, "", "0.0.0.0"));
    const LeaseCommand command = release ? LeaseCommand::Release : LeaseCommand::Renew;
    QCOMPARE(QString::fromStdString(leaseAllResultText(command, list)), text);
}

void TestAdapterList::allIndexesSkipEmptyDescriptions()
{
    // The result holds the adapters' own indexes, 4 and 7, not their positions 0 and 2 in the
    // list.
    const std::vector<NetworkAdapterInfo> list{info(4, "A", "x"), info(5, "", "y"), info(7, "C", "z")};
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(leaseAllIndexes(list), (std::vector<std::int32_t>{4, 7}));
}

void TestAdapterList::detailLines()
{
    NetworkAdapter a = adapter(3, "Intel Ethernet I219-V");
    a.name = "enp0s31f6";
    a.hardwareAddress = {0x00, 0x1b, 0x21, 0xab, 0xcd, 0xef};
    a.ipAddresses = {"192.168.1.5", "10.1.1.1"};
    a.gateways = {"192.168.1.1"};
    a.dhcpEnabled = true;
    a.dhcpServers = {"192.168.1.1"};
    QCOMPARE(toQt(adapterDetailLines(a)), (QStringList{
                                              "Description:     Intel Ethernet I219-V",
                                              "CLSID:           enp0s31f6",
                                              "MAC address:     00-1B-21-AB-CD-EF",
                                              "IP address:      192.168.1.5, 10.1.1.1",
                                              "Gateway:         192.168.1.1",
                                              "DHCP enabled:    TRUE",
                                              "DHCP:            192.168.1.1",
                                              "Have WINS:       FALSE",
                                              "Primary WINS:    0.0.0.0",
                                              "Secondary WINS:  0.0.0.0",
                                          }));
    // Without any address: the label and "0.0.0.0".
    a.ipAddresses.clear();
    QCOMPARE(QString::fromStdString(adapterDetailLines(a)[3]), QStringLiteral("IP address:      0.0.0.0"));
    // Each line must be at least as long as its padded label, so a missing value may not shorten
    // it.
    for (const std::string &line : adapterDetailLines(a))
        QVERIFY(line.size() >= 17);
}

void TestAdapterList::hardwareAddress_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addRow("six bytes") << QByteArray::fromHex("0a1b2c3d4e5f") << "0A-1B-2C-3D-4E-5F";
    // An adapter without hardware address gives an empty text, not a lone dash.
    QTest::addRow("length 0") << QByteArray() << "";
    QTest::addRow("one byte") << QByteArray::fromHex("ff") << "FF";
    // The length is not limited to six bytes: 20 bytes give 20 pairs and 19 dashes, 59 characters
    // in all.
    QTest::addRow("infiniband length 20") << QByteArray(20, '\x01')
                                          << "01-01-01-01-01-01-01-01-01-01-01-01-01-01-01-01-01-01-01-01";
}

void TestAdapterList::hardwareAddress()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // QByteArray holds char, which may be signed; the conversion to an unsigned byte turns 0xff
    // into 255, so it prints as "FF".
    const std::vector<std::uint8_t> address(bytes.begin(), bytes.end());
    QCOMPARE(QString::fromStdString(hardwareAddressText(address)), text);
}

void TestAdapterList::detailsOfIndex()
{
    const std::vector<NetworkAdapter> adapters{adapter(1, "lo"), adapter(2, "eth"), adapter(3, "wlan")};
    // The number is matched with the adapter's index, not its position: position 2 would be
    // "wlan", index 2 is "eth". An index that is not in the list gives no lines at all.
    const auto lines = adapterDetailLines(adapters, 2);
    QCOMPARE(lines.size(), 10u);
    QCOMPARE(lines.front(), std::string("Description:     eth"));
    QVERIFY(adapterDetailLines(adapters, 9).empty());
}

// Runs the slots without creating an application object, so tests added here cannot rely on one.
// The class is defined in a source file, which is why the generated moc code is included after it.
QTEST_APPLESS_MAIN(TestAdapterList)
#include "tst_adapterlist.moc"
