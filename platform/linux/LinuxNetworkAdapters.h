// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/NetworkAdapters.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vantor {

class ProgramLauncher;

// The DHCP clients whose lease commands the suite knows, in the order they
// are looked for.
enum class DhcpClient { None, NetworkManager, Networkd, Dhclient, Dhcpcd };

// The tool and argument lists of a lease command for an interface, run one
// after the other; all must succeed. Empty for DhcpClient::None.
struct ToolCommand {
    QString tool;
    QStringList arguments;

    bool operator==(const ToolCommand &) const = default;
};
std::vector<ToolCommand> leaseCommandLines(DhcpClient client, const QString &interfaceName, LeaseCommand command);

// Readers of the system's texts, kept apart to be tested on their own.
// /proc/net/route: the default routes' gateways per interface, in dotted text.
QMap<QString, QStringList> defaultGateways(const QByteArray &routeTable);
// A systemd-networkd lease file: its "SERVER_ADDRESS".
QString networkdLeaseServer(const QByteArray &leaseFile);
// dhclient's lease file: "option dhcp-server-identifier" of the last lease
// for the interface.
QString dhclientLeaseServer(const QByteArray &leaseFile, const QString &interfaceName);
// `nmcli -t -f DHCP4 device show IF`: the "dhcp_server_identifier" option;
// empty when the output names none.
QString nmcliDhcpServer(const QByteArray &output);
// A udev database entry of a network device: its model name, empty when it
// names none.
QString udevModelName(const QByteArray &entry);

// The Linux adapters: interfaces by ifindex (if_nameindex), IPv4 addresses
// (getifaddrs), hardware address and kind (sysfs), model name (udev),
// gateways (/proc/net/route), DHCP state and server (networkd's and
// dhclient's lease files, NetworkManager through nmcli). Description: the
// model name or else the interface name, followed by " (Loopback)" for a
// loopback and " (Virtual)" for an interface without a backing device.
//
// Lease commands go to the DHCP client that manages the interface, the first
// of: NetworkManager (nmcli, when it manages the device), systemd-networkd
// (networkctl, when it configures the link), dhclient, dhcpcd. Every tool
// runs through the program launcher.
class LinuxNetworkAdapters : public NetworkAdapters
{
public:
    // Each lease command may take this long before it counts as failed.
    static constexpr int kLeaseTimeout = 60000;
    static constexpr int kQueryTimeout = 5000;

    explicit LinuxNetworkAdapters(ProgramLauncher &launcher);

    std::optional<std::vector<NetworkAdapter>> adapters(Detail detail) override;
    bool releaseRenew(std::int32_t index, LeaseCommand command) override;
    void startReleaseRenew(std::int32_t index, LeaseCommand command, QObject *context, LeaseDone done) override;

    // The DHCP client managing the interface.
    DhcpClient managingClient(const QString &interfaceName);

private:
    class LeaseJob;
    void addDhcpState(NetworkAdapter &adapter);

    ProgramLauncher &m_launcher;
};

} // namespace vantor
