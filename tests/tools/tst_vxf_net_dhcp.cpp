// SPDX-License-Identifier: GPL-3.0-or-later
// vxf net against a real DHCP server. Everything lives in two network
// namespaces the test makes and deletes: a server namespace with dnsmasq
// serving 192.0.2.0/24 on one end of a veth pair, and a client namespace
// with the other end (leased) and a second veth with a fixed address. vxf
// runs inside the client namespace with only dhclient on its search path,
// and in a private mount namespace whose /run, /var/lib/dhcp and
// /etc/resolv.conf are the test's own temp files, so dhclient's pid file,
// leases and name-server changes never reach the host. Needs root.
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QString &program, const QStringList &args, int timeoutMs = 30000)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool ip(const QStringList &args, QByteArray *err = nullptr)
{
    const Run r = runProgram(QStringLiteral("ip"), args);
    if (err)
        *err = r.err;
    return r.exitCode == 0;
}

// One adapter line of `vxf net list`, found by interface name.
struct ListedAdapter {
    bool found = false;
    QString index;
    QString action;
    QString addresses;
};

ListedAdapter listed(const QByteArray &listOutput, const QString &interfaceName)
{
    for (const QByteArray &line : listOutput.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 5 || !QString::fromUtf8(fields.at(3)).startsWith(interfaceName + u' '))
            continue;
        return {true, QString::fromUtf8(fields.at(1)), QString::fromUtf8(fields.at(2)),
                QString::fromUtf8(fields.at(4))};
    }
    return {};
}

// The dhclient a pid file names, or 0 when that process is gone (the file
// may be stale, so only a running dhclient counts).
pid_t clientPid(const QString &pidFilePath)
{
    QFile pidFile(pidFilePath);
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int pid = pidFile.readAll().trimmed().toInt(&ok);
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!ok || pid <= 1 || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "dhclient")
        return 0;
    return static_cast<pid_t>(pid);
}

class DhcpRig
{
public:
    DhcpRig()
    {
        const QString tag = QStringLiteral("%1x%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(1 << 20));
        m_server = QStringLiteral("vtdhcps") + tag;
        m_client = QStringLiteral("vtdhcpc") + tag;
        QDir d(m_dir.path());
        for (const char *sub : {"config", "bin", "run", "lib", "dnsmasq"})
            d.mkpath(QLatin1String(sub));
        QFile resolv(m_dir.filePath(QStringLiteral("resolv.conf")));
        resolv.open(QIODevice::WriteOnly);
    }

    ~DhcpRig()
    {
        // dhclient stays in the background after a lease; its pid files are ours.
        const QDir run(m_dir.filePath(QStringLiteral("run")));
        for (const QString &name : run.entryList({QStringLiteral("dhclient*.pid")}, QDir::Files)) {
            if (const pid_t pid = clientPid(run.filePath(name)); pid > 0)
                ::kill(pid, SIGTERM);
        }
        if (m_dnsmasq.state() != QProcess::NotRunning) {
            m_dnsmasq.terminate();
            if (!m_dnsmasq.waitForFinished(5000)) {
                m_dnsmasq.kill();
                m_dnsmasq.waitForFinished(2000);
            }
        }
        if (m_made) {
            ip({QStringLiteral("netns"), QStringLiteral("delete"), m_client});
            ip({QStringLiteral("netns"), QStringLiteral("delete"), m_server});
        }
    }

    // Empty when the rig stands, else why the test cannot run here.
    QString setUp()
    {
        if (geteuid() != 0)
            return QStringLiteral("needs root to make network namespaces");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary directory");
        for (const char *tool : {"ip", "dnsmasq", "dhclient", "unshare"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()
                && QStandardPaths::findExecutable(QLatin1String(tool),
                                                  {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                       .isEmpty())
                return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
        }
        if (!QFileInfo(QStringLiteral("/var/lib/dhcp")).isDir())
            return QStringLiteral("/var/lib/dhcp is missing (isc-dhcp-client not installed)");
        QByteArray err;
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), m_server}, &err))
            return QStringLiteral("ip netns is not permitted here: ") + QString::fromLocal8Bit(err.trimmed());
        m_made = true;
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), m_client}, &err))
            return QStringLiteral("ip netns is not permitted here: ") + QString::fromLocal8Bit(err.trimmed());

        // Both veth pairs are made inside the client namespace, one end moved
        // straight into the server namespace: the host never sees them.
        const QString c = m_client, s = m_server;
        const QList<QStringList> steps = {
            {"-n", c, "link", "add", "vc0", "type", "veth", "peer", "name", "vs0", "netns", s},
            {"-n", c, "link", "add", "vc1", "type", "veth", "peer", "name", "vs1", "netns", s},
            {"-n", s, "addr", "add", "192.0.2.1/24", "dev", "vs0"},
            {"-n", s, "link", "set", "vs0", "up"},
            {"-n", s, "link", "set", "vs1", "up"},
            {"-n", c, "link", "set", "vc0", "up"},
            {"-n", c, "addr", "add", "192.0.2.200/32", "dev", "vc1"},
            {"-n", c, "link", "set", "vc1", "up"},
        };
        for (const QStringList &step : steps) {
            if (!ip(step, &err))
                return QStringLiteral("ip %1 failed: %2").arg(step.join(u' '), QString::fromLocal8Bit(err.trimmed()));
        }

        const QString leases = m_dir.filePath(QStringLiteral("dnsmasq"));
        m_dnsmasq.setProcessChannelMode(QProcess::MergedChannels);
        m_dnsmasq.start(QStringLiteral("ip"),
                        {QStringLiteral("netns"), QStringLiteral("exec"), m_server, QStringLiteral("dnsmasq"),
                         QStringLiteral("--no-daemon"), QStringLiteral("--conf-file=/dev/null"),
                         QStringLiteral("--port=0"), QStringLiteral("--user=root"), QStringLiteral("--group=root"),
                         QStringLiteral("--interface=vs0"), QStringLiteral("--bind-interfaces"),
                         QStringLiteral("--dhcp-range=192.0.2.50,192.0.2.60,255.255.255.0,1h"),
                         QStringLiteral("--dhcp-authoritative"), QStringLiteral("--log-facility=-"),
                         QStringLiteral("--dhcp-leasefile=") + leases + QStringLiteral("/leases")});
        if (!m_dnsmasq.waitForStarted(5000))
            return QStringLiteral("dnsmasq did not start");
        // dnsmasq names its range once it serves it.
        QByteArray log;
        QElapsedTimer waited;
        waited.start();
        while (!log.contains("DHCP, IP range") && waited.elapsed() < 10000) {
            if (m_dnsmasq.state() == QProcess::NotRunning)
                return QStringLiteral("dnsmasq stopped: ") + QString::fromLocal8Bit(log + m_dnsmasq.readAll());
            m_dnsmasq.waitForReadyRead(200);
            log += m_dnsmasq.readAll();
        }
        if (!log.contains("DHCP, IP range"))
            return QStringLiteral("dnsmasq did not start serving: ") + QString::fromLocal8Bit(log);

        // Only dhclient is on vxf's search path, so it is the client chosen.
        const QString dhclient = QStandardPaths::findExecutable(QStringLiteral("dhclient"),
                                                                {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (!QFile::link(dhclient, m_dir.filePath(QStringLiteral("bin/dhclient"))))
            return QStringLiteral("cannot link dhclient");

        const Run set = vxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("ShowVirtualNICs"),
                             QStringLiteral("1")});
        if (set.exitCode != 0)
            return QStringLiteral("vxf settings set failed: ") + QString::fromLocal8Bit(set.err);
        return {};
    }

    // vxf inside the client namespace, in a private mount namespace.
    // bind order: resolv.conf first, in case it is a link into /run.
    Run vxf(const QStringList &args) const
    {
        const QString script = QStringLiteral("set -e\n"
                                              "mount --bind \"$1\" /etc/resolv.conf\n"
                                              "mount --bind \"$2\" /var/lib/dhcp\n"
                                              "mount --bind \"$3\" /run\n"
                                              "path=$4 home=$5 config=$6 vxf=$7\n"
                                              "shift 7\n"
                                              "exec env -i PATH=\"$path\" HOME=\"$home\" "
                                              "XDG_CONFIG_HOME=\"$config\" \"$vxf\" \"$@\"\n");
        QStringList all = {QStringLiteral("netns"),
                           QStringLiteral("exec"),
                           m_client,
                           QStringLiteral("unshare"),
                           QStringLiteral("--mount"),
                           QStringLiteral("--propagation"),
                           QStringLiteral("private"),
                           QStringLiteral("/bin/sh"),
                           QStringLiteral("-c"),
                           script,
                           QStringLiteral("sh"),
                           m_dir.filePath(QStringLiteral("resolv.conf")),
                           m_dir.filePath(QStringLiteral("lib")),
                           m_dir.filePath(QStringLiteral("run")),
                           m_dir.filePath(QStringLiteral("bin")),
                           m_dir.path(),
                           m_dir.filePath(QStringLiteral("config")),
                           QStringLiteral(VANTOR_VXF)};
        // vxf settings runs the same way; everything else is a net command.
        if (args.value(0) != QLatin1String("settings"))
            all << QStringLiteral("net");
        all << args;
        return runProgram(QStringLiteral("ip"), all, 120000);
    }

    // How many dhclient processes still run from the pid files in our /run.
    int runningClients() const
    {
        int count = 0;
        const QDir run(m_dir.filePath(QStringLiteral("run")));
        for (const QString &name : run.entryList({QStringLiteral("dhclient*.pid")}, QDir::Files)) {
            if (clientPid(run.filePath(name)) > 0)
                ++count;
        }
        return count;
    }

    QString describe(const Run &r) const
    {
        return QStringLiteral("exit %1\nout:\n%2\nerr:\n%3")
            .arg(r.exitCode)
            .arg(QString::fromLocal8Bit(r.out), QString::fromLocal8Bit(r.err));
    }

private:
    QTemporaryDir m_dir;
    QString m_server;
    QString m_client;
    bool m_made = false;
    QProcess m_dnsmasq;
};

bool inServedRange(const QString &address)
{
    if (!address.startsWith(QLatin1String("192.0.2.")))
        return false;
    bool ok = false;
    const int host = address.mid(8).toInt(&ok);
    return ok && host >= 50 && host <= 60;
}

} // namespace

class TestVxfNetDhcp : public QObject
{
    Q_OBJECT

private slots:
    void releaseRenewAgainstDnsmasq();
};

void TestVxfNetDhcp::releaseRenewAgainstDnsmasq()
{
    DhcpRig rig;
    const QString why = rig.setUp();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));

    Run run = rig.vxf({QStringLiteral("list")});
    QCOMPARE(run.exitCode, 0);
    const ListedAdapter before = listed(run.out, QStringLiteral("vc0"));
    QVERIFY2(before.found, qPrintable(rig.describe(run)));
    QCOMPARE(before.addresses, QStringLiteral("0.0.0.0"));
    QCOMPARE(before.action, QStringLiteral("renew"));
    const ListedAdapter fixed = listed(run.out, QStringLiteral("vc1"));
    QVERIFY2(fixed.found, qPrintable(rig.describe(run)));
    QCOMPARE(fixed.addresses, QStringLiteral("192.0.2.200"));

    // Renew: dhclient asks dnsmasq and the adapter holds a served address.
    run = rig.vxf({QStringLiteral("renew"), before.index});
    QVERIFY2(run.exitCode == 0, qPrintable(rig.describe(run)));
    QVERIFY2(run.out.startsWith("IP Renew Result: Completed Successfully.\n\nvc0 "
                                "(Virtual) IP=192.0.2."),
             qPrintable(rig.describe(run)));
    run = rig.vxf({QStringLiteral("list")});
    ListedAdapter now = listed(run.out, QStringLiteral("vc0"));
    QVERIFY2(inServedRange(now.addresses), qPrintable(rig.describe(run)));
    QCOMPARE(now.action, QStringLiteral("release"));
    QCOMPARE(now.index, before.index);

    // Release: the address is gone.
    run = rig.vxf({QStringLiteral("release"), before.index});
    QVERIFY2(run.exitCode == 0, qPrintable(rig.describe(run)));
    QCOMPARE(run.out, QByteArray("IP Release Result: Completed "
                                 "successfully.\n\nvc0 (Virtual) IP=0.0.0.0\n"));
    run = rig.vxf({QStringLiteral("list")});
    now = listed(run.out, QStringLiteral("vc0"));
    QCOMPARE(now.addresses, QStringLiteral("0.0.0.0"));
    QCOMPARE(now.action, QStringLiteral("renew"));

    // Renew again: an address comes back.
    run = rig.vxf({QStringLiteral("renew"), before.index});
    QVERIFY2(run.exitCode == 0, qPrintable(rig.describe(run)));
    run = rig.vxf({QStringLiteral("list")});
    now = listed(run.out, QStringLiteral("vc0"));
    QVERIFY2(inServedRange(now.addresses), qPrintable(rig.describe(run)));

    QCOMPARE(rig.runningClients(), 1);

    // Releasing the fixed adapter leaves the other adapter's client running,
    // which keeps renewing its lease.
    run = rig.vxf({QStringLiteral("release"), fixed.index});
    QVERIFY2(run.exitCode == 0, qPrintable(rig.describe(run)));
    QCOMPARE(rig.runningClients(), 1);
    run = rig.vxf({QStringLiteral("list")});
    QVERIFY2(inServedRange(listed(run.out, QStringLiteral("vc0")).addresses), qPrintable(rig.describe(run)));
    QCOMPARE(listed(run.out, QStringLiteral("vc1")).addresses, QStringLiteral("192.0.2.200"));

    // Release all: the leased adapter lets go, the fixed one keeps its address.
    run = rig.vxf({QStringLiteral("release-all")});
    QVERIFY2(run.exitCode != 0, qPrintable(rig.describe(run)));
    QVERIFY2(run.out.startsWith("Release All IP-s Result: Partially Successful.\n"), qPrintable(rig.describe(run)));
    QVERIFY2(run.out.contains("\nvc0 (Virtual) IP=0.0.0.0\n"), qPrintable(rig.describe(run)));
    QVERIFY2(run.out.contains("\nvc1 (Virtual) IP=192.0.2.200\n"), qPrintable(rig.describe(run)));
    run = rig.vxf({QStringLiteral("list")});
    QCOMPARE(listed(run.out, QStringLiteral("vc0")).addresses, QStringLiteral("0.0.0.0"));
    QCOMPARE(listed(run.out, QStringLiteral("vc1")).addresses, QStringLiteral("192.0.2.200"));
}

QTEST_GUILESS_MAIN(TestVxfNetDhcp)
#include "tst_vxf_net_dhcp.moc"
