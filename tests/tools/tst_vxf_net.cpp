// SPDX-License-Identifier: GPL-3.0-or-later
// vxf net run as a real process. The inventory is this machine's own, of
// which only the loopback is certain; the lease commands reach a stand-in
// "nmcli" that records its arguments, because the search path holds nothing
// else: no real DHCP client is ever asked.
#include <QtTest>

#include <net/if.h>

namespace {

// The defaults stand for a process that did not finish in time or crashed: exitCode -1 and no
// output. No test expects -1, so such a run fails at the exit code check wherever a test makes
// one.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// One rig is one private environment: a temporary directory holding the settings, the command
// directory and the call log. Each test builds its own, so settings and logged calls last across
// the vxf runs of one test but do not reach the next.
class NetRig
{
public:
    NetRig()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        // The name of interface 1 differs between systems, so it is looked up. If there is no such
        // interface, m_loopback stays empty, and initTestCase() acts on that.
        char name[IF_NAMESIZE + 1] = {};
        if (if_indextoname(1, name))
            m_loopback = QString::fromLocal8Bit(name);
    }

    // The stand-in answers the state query as NetworkManager does for a
    // device it manages and exits with `status` on every call.
    void installNmcli(int status)
    {
        const QString path = m_dir.filePath(QStringLiteral("bin/nmcli"));
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each call appends its arguments as one line, joined by spaces, which is the form calls()
        // returns. A call whose first argument is -t reports a connected device and exits 0
        // whatever the status is, so a non-zero status affects only the other calls.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "echo \"$*\" >> '%1'\n"
                                    "if [ \"$1\" = -t ]; then echo 'GENERAL.STATE:100 (connected)'; exit 0; fi\n"
                                    "exit %2\n")
                         .arg(logPath())
                         .arg(status)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Runs vxf to its end with the given arguments. The environment is inherited except for three
    // variables, which point settings, home and command lookup into the rig.
    Run vxf(const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        // The path is replaced, not extended: with an entry of the real one left in, a test could
        // change the machine's own network.
        env.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("bin")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VANTOR_VXF), args);
        Run r;
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // Returns the calls in the order they were made, over all vxf runs of this rig. The log exists
    // only once the script has run, so a missing file means no calls.
    QStringList calls() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The lease commands among the calls (not the state queries).
    QStringList leaseCalls() const
    {
        QStringList out;
        for (const QString &call : calls()) {
            if (!call.startsWith(QLatin1String("-t ")))
                out << call;
        }
        return out;
    }

    // The reference points into the rig and must not outlive it.
    const QString &loopback() const { return m_loopback; }
    QString logPath() const { return m_dir.filePath(QStringLiteral("nmcli.log")); }

private:
    QTemporaryDir m_dir;
    QString m_loopback;
};

} // namespace

class TestVxfNet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void usage_data();
    void usage();
    void help();
    void listHidesLoopbackByDefault();
    void listShowsLoopbackWithVirtualAdapters();
    void listWithoutSubmenu();
    void releaseOne();
    void renewFails();
    void unlistedIndexRunsNothing();
    void releaseAll();
};

void TestVxfNet::initTestCase()
{
    // Skipping here skips the whole test class, as the expectations below need the interface's
    // name.
    if (NetRig().loopback().isEmpty())
        QSKIP("no interface with index 1");
}

void TestVxfNet::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addRow("nothing") << QStringList{"net"};
    QTest::addRow("unknown verb") << QStringList{"net", "flush"};
    QTest::addRow("release without index") << QStringList{"net", "release"};
    QTest::addRow("index not a number") << QStringList{"net", "renew", "eth0"};
    // 0 is a number but no valid interface index, so it counts as wrong usage with exit code 2. A
    // valid index that is not listed gives 1 instead, see unlistedIndexRunsNothing().
    QTest::addRow("index 0") << QStringList{"net", "renew", "0"};
    QTest::addRow("list with extra") << QStringList{"net", "list", "x"};
    QTest::addRow("release-all with index") << QStringList{"net", "release-all", "1"};
}

void TestVxfNet::usage()
{
    QFETCH(QStringList, args);
    NetRig rig;
    // Installed so that a command run despite the bad arguments would show up in the log.
    rig.installNmcli(0);
    const Run r = rig.vxf(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("usage: vxf net list"), r.err.constData());
    QVERIFY(rig.calls().isEmpty());
}

void TestVxfNet::help()
{
    NetRig rig;
    const Run r = rig.vxf({"net", "--help"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("usage: vxf net list\n"));
    const Run all = rig.vxf({"--help"});
    QVERIFY(all.out.contains("vxf net list | release INDEX | renew INDEX | release-all | renew-all"));
}

void TestVxfNet::listHidesLoopbackByDefault()
{
    NetRig rig;
    const Run r = rig.vxf({"net", "list"});
    QCOMPARE(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    // Either state is accepted here; the tests that set the options check for one of them.
    QVERIFY(lines.first() == "submenu\tshown" || lines.first() == "submenu\thidden");
    QVERIFY(!r.out.contains("(Loopback)"));
    QVERIFY(!r.out.contains("127.0.0.1"));
    QVERIFY(r.out.contains("\nsummary\t"));
}

void TestVxfNet::listShowsLoopbackWithVirtualAdapters()
{
    NetRig rig;
    // The setting is written by one process and read by the next through the shared config
    // directory, so this run has to come first.
    QCOMPARE(rig.vxf({"settings", "set", "ShowVirtualNICs", "1"}).exitCode, 0);
    const Run r = rig.vxf({"net", "list"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.split('\n').first(), QByteArray("submenu\tshown"));
    // The fields are separated by tabs; the 1 is the interface index that release and renew take.
    const QByteArray loopbackLine = "\t1\trelease\t" + rig.loopback().toUtf8() + " (Loopback)\t127.0.0.1";
    QVERIFY2(r.out.contains("\n0" + loopbackLine + '\n') || r.out.contains(loopbackLine + '\n'), r.out.constData());
    QVERIFY(r.out.contains("summary\t127.0.0.1"));
    // Listing never runs a lease command (nor asks the DHCP clients).
    QVERIFY(rig.calls().isEmpty());
}

void TestVxfNet::listWithoutSubmenu()
{
    NetRig rig;
    QCOMPARE(rig.vxf({"settings", "set", "ShowNICs", "0"}).exitCode, 0);
    QCOMPARE(rig.vxf({"settings", "set", "ShowVirtualNICs", "1"}).exitCode, 0);
    const Run r = rig.vxf({"net", "list"});
    QCOMPARE(r.out.split('\n').first(), QByteArray("submenu\thidden"));
    // The addresses are still listed and summed up.
    QVERIFY(r.out.contains("summary\t127.0.0.1"));
}

void TestVxfNet::releaseOne()
{
    NetRig rig;
    rig.installNmcli(0);
    QCOMPARE(rig.vxf({"settings", "set", "ShowVirtualNICs", "1"}).exitCode, 0);
    const Run r = rig.vxf({"net", "release", "1"});
    QCOMPARE(r.exitCode, 0);
    // The whole list is compared, so the order counts too: the state is asked before the device is
    // disconnected.
    QCOMPARE(rig.calls(), (QStringList{"-t -f GENERAL.STATE device show " + rig.loopback(),
                                       "device disconnect " + rig.loopback()}));
    // The stand-in changes nothing: the address is still there afterwards.
    QCOMPARE(r.out, "IP Release Result: Completed successfully.\n\n" + rig.loopback().toUtf8() +
                        " (Loopback) IP=127.0.0.1\n");
}

void TestVxfNet::renewFails()
{
    NetRig rig;
    // The state query still succeeds, so the failure comes from the connect command. vxf reports
    // it as its own exit code 1, not as 8.
    rig.installNmcli(8);
    QCOMPARE(rig.vxf({"settings", "set", "ShowVirtualNICs", "1"}).exitCode, 0);
    const Run r = rig.vxf({"net", "renew", "1"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(rig.leaseCalls(), QStringList{"device connect " + rig.loopback()});
    QCOMPARE(r.out, "IP Renew Result: FAILED.\n\n" + rig.loopback().toUtf8() + " (Loopback) IP=127.0.0.1\n");
}

void TestVxfNet::unlistedIndexRunsNothing()
{
    NetRig rig;
    rig.installNmcli(0);
    // The loopback is not listed without "ShowVirtualNICs".
    for (const char *index : {"1", "2147483647"}) {
        // Index 1 exists but is hidden, while 2147483647 is the largest 32-bit signed integer and
        // parses as a number. Both are thus well-formed and fail only at the lookup, before any
        // command runs.
        const Run r = rig.vxf({"net", "release", index});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("vxf: net: no listed adapter has the index "), r.err.constData());
    }
    QVERIFY(rig.calls().isEmpty());
}

void TestVxfNet::releaseAll()
{
    NetRig rig;
    rig.installNmcli(0);
    QCOMPARE(rig.vxf({"settings", "set", "ShowVirtualNICs", "1"}).exitCode, 0);
    const Run list = rig.vxf({"net", "list"});
    // The output is one submenu line, one line per adapter and the summary. With two adapters and
    // a summary that is 4 newlines, and 4 - 1 - 1 = 2.
    const int adapters = static_cast<int>(list.out.count('\n')) - 1 - static_cast<int>(list.out.count("summary\t"));
    const Run r = rig.vxf({"net", "release-all"});
    // Every listed adapter was released once, the loopback among them.
    QCOMPARE(rig.leaseCalls().size(), adapters);
    QVERIFY(rig.leaseCalls().contains("device disconnect " + rig.loopback()));
    // The loopback keeps its address: not everything was released.
    QVERIFY2(r.out.startsWith("Release All IP-s Result: FAILED.\n") ||
                 r.out.startsWith("Release All IP-s Result: Partially Successful.\n"),
             r.out.constData());
    QVERIFY(r.out.contains('\n' + rig.loopback().toUtf8() + " (Loopback) IP=127.0.0.1\n"));
    // Partial success also exits with 1. Although each command returned 0, the remaining address
    // counts against the result here, whereas releaseOne() expects success in the same situation.
    QCOMPARE(r.exitCode, 1);
}

// The tests only start processes and read files, so no display is needed.
QTEST_GUILESS_MAIN(TestVxfNet)
#include "tst_vxf_net.moc"
