// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxNetworkAdapters.h"

#include "platform/ProgramLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <map>

namespace vantor {

namespace {

constexpr int kArphrdLoopback = 772; // ARPHRD_LOOPBACK
// Files read here are small; a larger one is not what it should be.
constexpr qint64 kMaxFileSize = 1 << 20;

// Reads up to the cap without asking for the size first, as files in /proc and /sys do not report
// their real length. A file that is missing or cannot be opened gives an empty array, which the
// parsers below take as "nothing known".
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kMaxFileSize);
}

QString sysfs(const QString &interfaceName, const char *attribute)
{
    return QStringLiteral("/sys/class/net/") + interfaceName + QLatin1Char('/') + QLatin1String(attribute);
}

// Reads the address from sysfs, where "addr_len" says how many bytes count and "address" holds
// them as hexadecimal text. With length 6, "00:1a:2b:3c:4d:5e" gives six bytes.
std::vector<std::uint8_t> hardwareAddress(const QString &interfaceName)
{
    bool ok = false;
    const int length = readSmallFile(sysfs(interfaceName, "addr_len")).trimmed().toInt(&ok);
    std::vector<std::uint8_t> bytes;
    // Interfaces without a link-layer address, such as a tun device, report length 0 and get an
    // empty result.
    if (!ok || length <= 0)
        return bytes;
    const QList<QByteArray> parts = readSmallFile(sysfs(interfaceName, "address")).trimmed().split(':');
    for (const QByteArray &part : parts) {
        if (static_cast<int>(bytes.size()) >= length)
            break;
        const uint value = part.toUInt(&ok, 16);
        // One unreadable part discards the whole address rather than leaving half of it. An empty
        // file ends here too, since splitting it gives a single empty part.
        if (!ok || value > 0xFF)
            return {};
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// A dotted IPv4 text from the route table's hexadecimal form (host order
// of a little-endian machine as the kernel prints it).
QString routeAddress(const QByteArray &hex)
{
    bool ok = false;
    const quint32 value = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 8)
        return {};
    // The lowest byte is the first number of the address: "0101A8C0" has C0, A8, 01, 01 from the
    // low end up, which gives 192.168.1.1.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 24) & 0xFF);
}

} // namespace

// Only builds the commands; releaseRenew runs them in the order given and stops at the first
// failure. An empty list means that no client can be told anything.
std::vector<ToolCommand> leaseCommandLines(DhcpClient client, const QString &interfaceName, LeaseCommand command)
{
    const bool release = command == LeaseCommand::Release;
    const QString &i = interfaceName;
    switch (client) {
    case DhcpClient::NetworkManager:
        return {{QStringLiteral("nmcli"),
                 {QStringLiteral("device"), release ? QStringLiteral("disconnect") : QStringLiteral("connect"), i}}};
    case DhcpClient::Networkd:
        if (release)
            return {{QStringLiteral("networkctl"), {QStringLiteral("down"), i}}};
        // Release took the link down, so it has to be brought up before a renewal can reach a
        // server.
        return {{QStringLiteral("networkctl"), {QStringLiteral("up"), i}},
                {QStringLiteral("networkctl"), {QStringLiteral("renew"), i}}};
    // "-1" makes dhclient try once and report failure by its exit status, which is what
    // releaseRenew goes by.
    case DhcpClient::Dhclient:
        // dhclient's default pid file is one for all interfaces, and "-r"
        // stops whichever client wrote it: releasing one adapter would stop
        // the client keeping another's lease. Per-interface files (the names
        // ifupdown gives them) keep each adapter's client and lease apart.
        return {{QStringLiteral("dhclient"),
                 {release ? QStringLiteral("-r") : QStringLiteral("-1"), QStringLiteral("-pf"),
                  QStringLiteral("/run/dhclient.%1.pid").arg(i), QStringLiteral("-lf"),
                  QStringLiteral("/var/lib/dhcp/dhclient.%1.leases").arg(i), i}}};
    case DhcpClient::Dhcpcd:
        return {{QStringLiteral("dhcpcd"), {release ? QStringLiteral("-k") : QStringLiteral("-n"), i}}};
    case DhcpClient::None:
        break;
    }
    return {};
}

QMap<QString, QStringList> defaultGateways(const QByteArray &routeTable)
{
    constexpr uint kRouteUp = 0x1;
    constexpr uint kRouteGateway = 0x2;
    QMap<QString, QStringList> gateways;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (qsizetype n = 1; n < lines.size(); ++n) {
        // The columns are separated by tabs and padded; simplified() reduces each gap to one space
        // so that the field numbers hold. The empty piece after the last newline has one field and
        // is skipped.
        const QList<QByteArray> fields = lines.at(n).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok = false;
        const uint flags = fields.at(3).toUInt(&ok, 16);
        // Both bits are needed: flags 0003 pass, while 0001 is a route without a gateway, whose
        // address field names no router.
        if (!ok || (flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway))
            continue;
        if (fields.at(1) != "00000000" || fields.at(7) != "00000000")
            continue;
        const QString gateway = routeAddress(fields.at(2));
        const QString name = QString::fromLocal8Bit(fields.at(0));
        // Two default routes that differ only in metric name the same gateway, which is listed
        // once.
        if (!gateway.isEmpty() && !gateways[name].contains(gateway))
            gateways[name].append(gateway);
    }
    return gateways;
}

QString networkdLeaseServer(const QByteArray &leaseFile)
{
    for (const QByteArray &line : leaseFile.split('\n')) {
        if (line.startsWith("SERVER_ADDRESS="))
            return QString::fromLatin1(line.mid(15).trimmed());
    }
    return {};
}

QString dhclientLeaseServer(const QByteArray &leaseFile, const QString &interfaceName)
{
    QString server;
    QString current;
    bool inLease = false;
    bool ours = false;
    for (const QByteArray &raw : leaseFile.split('\n')) {
        const QByteArray line = raw.trimmed();
        // Starting afresh keeps the interface and server of one block from being credited to the
        // next; a block without an interface line counts for nobody.
        if (line.startsWith("lease ") || line == "lease{") {
            inLease = true;
            ours = false;
            current.clear();
        } else if (inLease && line.startsWith("interface ")) {
            QByteArray name = line.mid(10);
            if (name.endsWith(';'))
                name.chop(1);
            // The file writes the name in quotes, so the comparison includes them.
            ours = name.trimmed() == '"' + interfaceName.toLocal8Bit() + '"';
        } else if (inLease && line.startsWith("option dhcp-server-identifier ")) {
            QByteArray value = line.mid(30);
            if (value.endsWith(';'))
                value.chop(1);
            current = QString::fromLatin1(value.trimmed());
        } else if (inLease && line == "}") {
            // Taken over only at the closing brace, because the interface and the server may come
            // in either order and a block cut off at the end of the file must not count. A block
            // without a server leaves the earlier result standing.
            if (ours && !current.isEmpty())
                server = current;
            inLease = false;
        }
    }
    return server;
}

QString nmcliDhcpServer(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        const qsizetype at = line.indexOf("dhcp_server_identifier");
        if (at < 0)
            continue;
        const qsizetype equals = line.indexOf('=', at);
        if (equals > 0)
            return QString::fromLatin1(line.mid(equals + 1).trimmed());
    }
    return {};
}

QString udevModelName(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("E:ID_MODEL_FROM_DATABASE="))
            return QString::fromUtf8(line.mid(25).trimmed());
    }
    return {};
}

LinuxNetworkAdapters::LinuxNetworkAdapters(ProgramLauncher &launcher) : m_launcher(launcher) {}

// Gives nullopt when the system calls fail, as distinct from an empty list. if_nameindex yields
// one entry per interface but getifaddrs can yield several, so addresses and loopback flags are
// first gathered by name and then joined to the list.
std::optional<std::vector<NetworkAdapter>> LinuxNetworkAdapters::adapters(Detail detail)
{
    struct if_nameindex *names = if_nameindex();
    if (!names)
        return std::nullopt;
    ifaddrs *addresses = nullptr;
    if (getifaddrs(&addresses) != 0) {
        if_freenameindex(names);
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::string>> ipv4;
    std::map<std::string, bool> loopback;
    for (ifaddrs *a = addresses; a; a = a->ifa_next) {
        if (!a->ifa_name)
            continue;
        // Noted before the address test below, so that an interface without an IPv4 address is
        // still recognised as loopback.
        if (a->ifa_flags & IFF_LOOPBACK)
            loopback[a->ifa_name] = true;
        // getifaddrs leaves ifa_addr null for an entry without an address.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto *in = reinterpret_cast<const sockaddr_in *>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
            ipv4[a->ifa_name].push_back(text);
    }
    freeifaddrs(addresses);

    std::vector<NetworkAdapter> list;
    // The array has no count; an entry with index 0 and a null name ends it.
    for (struct if_nameindex *n = names; n->if_index != 0 && n->if_name; ++n) {
        NetworkAdapter adapter;
        adapter.index = static_cast<std::int32_t>(n->if_index);
        adapter.name = n->if_name;
        const QString name = QString::fromLocal8Bit(n->if_name);
        // udev files its record of a network interface under "n" and the index, so index 2 is
        // "n2". Without a model name there, the interface name serves as description.
        QString description =
            udevModelName(readSmallFile(QStringLiteral("/run/udev/data/n%1").arg(n->if_index)));
        if (description.isEmpty())
            description = name;
        // The sysfs type is a second source for interfaces that getifaddrs did not flag; an
        // unreadable file converts to 0 and so does not match.
        const bool isLoopback = loopback[n->if_name] ||
                                readSmallFile(sysfs(name, "type")).trimmed().toInt() == kArphrdLoopback;
        // Loopback is tested first because it has no "device" entry either and would otherwise be
        // called virtual. A bridge without a model name becomes, for example, "docker0 (Virtual)".
        if (isLoopback)
            description += QStringLiteral(" (Loopback)");
        else if (!QFileInfo::exists(sysfs(name, "device")))
            description += QStringLiteral(" (Virtual)");
        adapter.description = description.toLocal8Bit().toStdString();
        adapter.hardwareAddress = hardwareAddress(name);
        if (auto it = ipv4.find(n->if_name); it != ipv4.end())
            adapter.ipAddresses = it->second;
        list.push_back(std::move(adapter));
    }
    if_freenameindex(names);

    // The route table is read once for all adapters, but addDhcpState may run a tool for each of
    // them, so a full query can take much longer than a plain one.
    if (detail == Detail::Full) {
        const QMap<QString, QStringList> gateways = defaultGateways(readSmallFile(QStringLiteral("/proc/net/route")));
        for (NetworkAdapter &adapter : list) {
            for (const QString &gateway : gateways.value(QString::fromLocal8Bit(adapter.name.c_str())))
                adapter.gateways.push_back(gateway.toStdString());
            addDhcpState(adapter);
        }
    }
    return list;
}

// Asks the sources in turn and stops at the first that names a server: networkd's lease file,
// nmcli, then dhclient's files. When none does, the adapter's DHCP fields stay as they were.
void LinuxNetworkAdapters::addDhcpState(NetworkAdapter &adapter)
{
    const QString name = QString::fromLocal8Bit(adapter.name.c_str());
    // networkd names its lease files by interface index, not by name.
    QString server = networkdLeaseServer(
        readSmallFile(QStringLiteral("/run/systemd/netif/leases/%1").arg(adapter.index)));
    if (server.isEmpty() && m_launcher.hasTool(QStringLiteral("nmcli"))) {
        const ProgramLauncher::ToolRun run = m_launcher.runTool(
            QStringLiteral("nmcli"), {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("DHCP4"),
                                      QStringLiteral("device"), QStringLiteral("show"), name},
            kQueryTimeout);
        if (run.succeeded())
            server = nmcliDhcpServer(run.output);
    }
    // dhclient keeps old leases in its file: only an interface with an
    // address can still hold one.
    if (server.isEmpty() && !adapter.ipAddresses.empty()) {
        // The interface's own file goes before the shared one. The shared file can hold leases of
        // several interfaces, which is why the name is passed along.
        for (const QString &file : {QStringLiteral("/var/lib/dhcp/dhclient.%1.leases").arg(name),
                                    QStringLiteral("/var/lib/dhcp/dhclient.leases")}) {
            server = dhclientLeaseServer(readSmallFile(file), name);
            if (!server.isEmpty())
                break;
        }
    }
    if (!server.isEmpty()) {
        adapter.dhcpEnabled = true;
        adapter.dhcpServers.push_back(server.toStdString());
    }
}

namespace {

// The clients asked whether they manage an interface, in turn; then the
// first client installed.
struct ClientQuery {
    const char *tool;
    QStringList (*arguments)(const QString &interfaceName);
    bool (*manages)(const QByteArray &output);
    DhcpClient client;
};

const ClientQuery kClientQueries[] = {
    {"nmcli",
     [](const QString &i) {
         return QStringList{QStringLiteral("-t"),     QStringLiteral("-f"),   QStringLiteral("GENERAL.STATE"),
                            QStringLiteral("device"), QStringLiteral("show"), i};
     },
     [](const QByteArray &output) { return !output.contains("unmanaged"); }, DhcpClient::NetworkManager},
    {"networkctl",
     [](const QString &i) {
         return QStringList{QStringLiteral("list"), QStringLiteral("--no-pager"), QStringLiteral("--no-legend"), i};
     },
     [](const QByteArray &output) { return output.contains("configur"); }, DhcpClient::Networkd},
};

DhcpClient installedClient(const ProgramLauncher &launcher)
{
    if (launcher.hasTool(QStringLiteral("dhclient")))
        return DhcpClient::Dhclient;
    if (launcher.hasTool(QStringLiteral("dhcpcd")))
        return DhcpClient::Dhcpcd;
    return DhcpClient::None;
}

QString interfaceOf(std::int32_t index)
{
    if (index <= 0)
        return QString();
    char name[IF_NAMESIZE + 1] = {};
    if (!if_indextoname(static_cast<unsigned>(index), name))
        return QString();
    return QString::fromLocal8Bit(name);
}

} // namespace

DhcpClient LinuxNetworkAdapters::managingClient(const QString &interfaceName)
{
    for (const ClientQuery &query : kClientQueries) {
        const QString tool = QString::fromLatin1(query.tool);
        if (!m_launcher.hasTool(tool))
            continue;
        const ProgramLauncher::ToolRun run = m_launcher.runTool(tool, query.arguments(interfaceName), kQueryTimeout);
        if (run.succeeded() && query.manages(run.output))
            return query.client;
    }
    return installedClient(m_launcher);
}

bool LinuxNetworkAdapters::releaseRenew(std::int32_t index, LeaseCommand command)
{
    const QString interfaceName = interfaceOf(index);
    if (interfaceName.isEmpty())
        return false;
    const std::vector<ToolCommand> commands = leaseCommandLines(managingClient(interfaceName), interfaceName, command);
    if (commands.empty())
        return false;
    for (const ToolCommand &c : commands) {
        if (!m_launcher.runTool(c.tool, c.arguments, kLeaseTimeout).succeeded())
            return false;
    }
    return true;
}

// A lease command under way: asks the clients in turn, then runs the
// command lines one after the other, each on the launcher's signals.
class LinuxNetworkAdapters::LeaseJob final : public QObject
{
public:
    LeaseJob(ProgramLauncher &launcher, QString interfaceName, LeaseCommand command, QObject *context,
             LeaseDone done)
        : QObject(context)
        , m_launcher(launcher)
        , m_interface(std::move(interfaceName))
        , m_command(command)
        , m_done(std::move(done))
    {
        QTimer::singleShot(0, this, [this] { askClient(0); });
    }

private:
    void askClient(std::size_t next)
    {
        for (; next < std::size(kClientQueries); ++next) {
            const ClientQuery &query = kClientQueries[next];
            const QString tool = QString::fromLatin1(query.tool);
            if (!m_launcher.hasTool(tool))
                continue;
            m_launcher.startTool(tool, query.arguments(m_interface), kQueryTimeout, this,
                                 [this, next](const ProgramLauncher::ToolRun &run) {
                                     if (run.succeeded() && kClientQueries[next].manages(run.output))
                                         clientFound(kClientQueries[next].client);
                                     else
                                         askClient(next + 1);
                                 });
            return;
        }
        clientFound(installedClient(m_launcher));
    }

    void clientFound(DhcpClient client)
    {
        m_commands = leaseCommandLines(client, m_interface, m_command);
        if (m_commands.empty()) {
            finish(false);
            return;
        }
        runCommand(0);
    }

    void runCommand(std::size_t next)
    {
        if (next >= m_commands.size()) {
            finish(true);
            return;
        }
        const ToolCommand &c = m_commands[next];
        m_launcher.startTool(c.tool, c.arguments, kLeaseTimeout, this, [this, next](const ProgramLauncher::ToolRun &run) {
            if (run.succeeded())
                runCommand(next + 1);
            else
                finish(false);
        });
    }

    void finish(bool ok)
    {
        const LeaseDone done = std::move(m_done);
        deleteLater();
        if (done)
            done(ok);
    }

    ProgramLauncher &m_launcher;
    QString m_interface;
    LeaseCommand m_command;
    LeaseDone m_done;
    std::vector<ToolCommand> m_commands;
};

void LinuxNetworkAdapters::startReleaseRenew(std::int32_t index, LeaseCommand command, QObject *context,
                                             LeaseDone done)
{
    const QString interfaceName = interfaceOf(index);
    if (interfaceName.isEmpty()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false); });
        return;
    }
    new LeaseJob(m_launcher, interfaceName, command, context, std::move(done));
}

} // namespace vantor
