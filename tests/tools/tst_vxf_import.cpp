// SPDX-License-Identifier: GPL-3.0-or-later
// vxf import and export as real processes over real files: an OpenSSH
// configuration with Include, a folder of PuTTY sessions, an mRemoteNG file
// and CSV in; CSV and OpenSSH configuration out and back in.
#include "core/ConnectionExport.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"

#include <QtTest>

using namespace vantor;

namespace {

// exitCode stays at -1 unless the process ran to a normal end, so a test that expects 0, 1 or 2
// also fails on a crash, a timeout or a program that did not start.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class TestVxfImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Returns void because QVERIFY leaves the function with a plain return when its check fails.
    void write(const QString &name, const QByteArray &bytes)
    {
        // Names such as home/.ssh/conf.d/jump.conf carry folders, and QFile::open does not create
        // those.
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk at the latest when f is destroyed on return, so a process
        // started afterwards reads the whole file.
        f.write(bytes);
    }

    Run vxf(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the home folder into the temporary directory, so the test does not depend on the
        // user's own files. The Include of ~/loop.config in hostileSources_data relies on this to
        // reach the file the test wrote.
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // Pins the locale, because the tests compare messages word for word.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VANTOR_VXF), args);
        Run r;
        // waitForFinished is false both when the program cannot start and when 60 seconds pass. In
        // either case r goes back with exit code -1 and empty output.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // "\path protocol host:port user" for every node with a connect line.
    QStringList connectionsIn(const QString &tree)
    {
        QFile f(tree);
        // Failures come back as a list entry, so the caller's QCOMPARE fails and prints the reason
        // instead of seeing an empty tree.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("cannot read")};
        NodeList data;
        if (!readNodeArray(f.readAll().toStdString(), data).ok())
            return {QStringLiteral("bad tree")};
        QStringList out;
        std::vector<std::string> path;
        for (const NodeRecord &r : data) {
            // Nodes come in a flat list with a level that starts at 1. Cutting the path to level -
            // 1 entries leaves just the ancestors: after Lab (1) and web (2), the node sw (2)
            // shortens the path to Lab and then adds itself, giving \Lab\sw. This has to happen
            // before the check for a connect line, since folders have none but still belong in the
            // path.
            path.resize(static_cast<std::size_t>(r.level - 1));
            path.push_back(unescapeName(r.name));
            const ConnectParseResult c = parseConnectMacro(decodeField(r.macro));
            if (c.status != ConnectParse::Found)
                continue;
            QString line;
            for (const std::string &p : path)
                line += "\\" + QString::fromLatin1(p.c_str());
            // The first arg call fills %1 and %2 together, and the next two fill %3 and %4. A
            // serial target has its port number in serialPort rather than a host, so it is shown
            // as COM4, for example.
            line += QStringLiteral(" %1 %2:%3 %4")
                        .arg(QString::fromLatin1(protocolName(c.target.protocol)),
                             QString::fromStdString(c.target.protocol == ImportProtocol::Serial
                                                        ? "COM" + std::to_string(c.target.serialPort)
                                                        : c.target.host))
                        .arg(c.target.port)
                        .arg(QString::fromStdString(c.target.user));
            // Without a user the text ends in a space, which trimmed removes: "\db ssh2
            // db.lab:2222".
            out << line.trimmed();
            // No password ever goes into an imported macro.
            if (decodeField(r.macro).find("/passwd=") != std::string::npos)
                out << QStringLiteral("PASSWORD in ") + line;
        }
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // In the expected lines, port 0 stands both for a port the source leaves out and for one that
    // equals the protocol's default, such as 23 for telnet.
    void sources_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QString>("report");
        // db has no user here: the block Host *.lab is skipped as a pattern, so its User ops is
        // not applied to db even though its HostName is db.lab. The ops on jump comes from the
        // included file itself.
        QTest::addRow("ssh-config with Include")
            << "ssh-config" << "home/.ssh/config"
            << QStringList{"\\web01 ssh2 10.0.0.5:0 alice", "\\db ssh2 db.lab:2222", "\\jump ssh2 jump.lab:0 ops"}
            << "3 connections imported, 1 entry skipped:\nHost *.lab: a host pattern\n";
        // The session file is called Web%2520server. Decoding it once gives Web%20server, and the
        // expected name shows that it must not be decoded a second time.
        QTest::addRow("putty sessions")
            << "putty" << "home/.putty/sessions"
            << QStringList{"\\Core switch telnet 10.1.1.1:0", "\\Web%20server ssh2 web.lab:2022 bob", "\\console serial COM4:0"}
            << "3 connections imported, 1 entry skipped:\nsession raw: protocol raw is not supported\n";
        QTest::addRow("mremoteng")
            << "mremoteng" << "confCons.xml"
            << QStringList{"\\Lab\\web ssh2 web.lab:0 bob", "\\Lab\\sw telnet 10.0.0.9:2323"}
            << "2 connections in 1 folder imported, 1 entry skipped:\nconnection desk: protocol RDP is not supported\n";
        QTest::addRow("csv") << "csv" << "hosts.csv"
                             << QStringList{"\\Lab servers\\web01 ssh2 10.0.0.5:0 alice", "\\sw telnet 10.0.0.9:0"}
                             << "2 connections in 1 folder imported.\n";
    }
    void sources()
    {
        QFETCH(QString, format);
        QFETCH(QString, source);
        QFETCH(QStringList, nodes);
        QFETCH(QString, report);
        write(QStringLiteral("home/.ssh/config"),
              "Include conf.d/*.conf\nHost web01\n  HostName 10.0.0.5\n  User alice\nHost db\n  HostName db.lab\n"
              "  Port 2222\nHost *.lab\n  User ops\n");
        write(QStringLiteral("home/.ssh/conf.d/jump.conf"), "Host jump\n  HostName jump.lab\n  User ops\n");
        write(QStringLiteral("home/.putty/sessions/Web%2520server"),
              "HostName=web.lab\nPortNumber=2022\nProtocol=ssh\nUserName=bob\n");
        write(QStringLiteral("home/.putty/sessions/Core switch"), "HostName=10.1.1.1\nPortNumber=23\nProtocol=telnet\n");
        write(QStringLiteral("home/.putty/sessions/console"), "Protocol=serial\nSerialLine=COM4\nSerialSpeed=115200\n");
        write(QStringLiteral("home/.putty/sessions/raw"), "HostName=x\nProtocol=raw\n");
        // The web node has a Password attribute. connectionsIn adds an extra line for a macro with
        // /passwd=, so a password carried into the tree would break the comparison.
        write(QStringLiteral("confCons.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<mrng:Connections xmlns:mrng=\"http://mremoteng.org\" "
              "FullFileEncryption=\"false\"><Node Name=\"Lab\" Type=\"Container\"><Node Name=\"web\" "
              "Type=\"Connection\" Protocol=\"SSH2\" Hostname=\"web.lab\" Port=\"22\" Username=\"bob\" "
              "Password=\"c2VjcmV0\"/><Node Name=\"sw\" Type=\"Connection\" Protocol=\"Telnet\" Hostname=\"10.0.0.9\" "
              "Port=\"2323\"/><Node Name=\"desk\" Type=\"Connection\" Protocol=\"RDP\" Hostname=\"pc\"/></Node>"
              "</mrng:Connections>\n");
        // This CSV has CRLF line ends, while the one in exportAndBack has plain LF. The second row
        // has an empty folder field and so lands at the top level.
        write(QStringLiteral("hosts.csv"), "folder,name,protocol,host,port,user\r\nLab servers,web01,ssh,10.0.0.5,,alice\r\n"
                                           ",sw,telnet,10.0.0.9,23,\r\n");
        // One tree per format, because an import into an existing file adds to it and would mix
        // the rows' results.
        const QString tree = path(format + QStringLiteral(".vxf"));
        const Run r = vxf({QStringLiteral("import"), format, path(source), tree});
        // Skipped entries are listed in the report but do not make the import fail.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out), report);
        QStringList got = connectionsIn(tree);
        // Both lists are sorted, so this test does not check the order of the nodes.
        got.sort();
        nodes.sort();
        QCOMPARE(got, nodes);
    }

    // Out as ssh-config and CSV and in again: the same hosts, ports and users.
    void exportAndBack()
    {
        // Both ssh and ssh2 are used as protocol names, and two rows leave the port empty.
        write(QStringLiteral("back.csv"), "folder,name,protocol,host,port,user\nLab,web01,ssh,10.0.0.5,2200,alice\n"
                                          "Lab,db,ssh2,db.lab,,root\n,sw,telnet,10.0.0.9,,\n,con,serial,COM2,9600,\n");
        const QString tree = path(QStringLiteral("back.vxf"));
        QCOMPARE(vxf({QStringLiteral("import"), QStringLiteral("csv"), path(QStringLiteral("back.csv")), tree}).exitCode, 0);
        const QStringList before = connectionsIn(tree);

        const QString sshConfig = path(QStringLiteral("exported.config"));
        Run r = vxf({QStringLiteral("export"), QStringLiteral("ssh-config"), tree, sshConfig});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("2 connections exported. Not exported:\n"
                                "\\sw: an OpenSSH configuration cannot hold a Telnet connection\n"
                                "\\con: an OpenSSH configuration cannot hold a serial connection\n"));
        const QString again = path(QStringLiteral("again.vxf"));
        QCOMPARE(vxf({QStringLiteral("import"), QStringLiteral("ssh-config"), sshConfig, again}).exitCode, 0);
        // Compared with a written list and not with before, because the folder Lab is lost on the
        // way through ssh-config: \Lab\web01 returns as \web01. Port 2200 survives, and the empty
        // port is 0 again.
        QCOMPARE(connectionsIn(again), (QStringList{"\\web01 ssh2 10.0.0.5:2200 alice", "\\db ssh2 db.lab:0 root"}));

        const QString csv = path(QStringLiteral("exported.csv"));
        QCOMPARE(vxf({QStringLiteral("export"), QStringLiteral("csv"), tree, csv}).exitCode, 0);
        const QString fromCsv = path(QStringLiteral("fromcsv.vxf"));
        QCOMPARE(vxf({QStringLiteral("import"), QStringLiteral("csv"), csv, fromCsv}).exitCode, 0);
        // CSV keeps folders and the telnet and serial entries, so here the whole list must match,
        // order included.
        QCOMPARE(connectionsIn(fromCsv), before);
    }

    // A second import into the same file renames the clashes, as the
    // configuration utility's import does, and keeps what was there.
    void importAddsToATree()
    {
        // With no protocol column the connection is expected to become ssh2.
        write(QStringLiteral("one.csv"), "name,host\nweb,web.lab\n");
        const QString tree = path(QStringLiteral("twice.vxf"));
        QCOMPARE(vxf({QStringLiteral("import"), QStringLiteral("csv"), path(QStringLiteral("one.csv")), tree}).exitCode, 0);
        const Run r = vxf({QStringLiteral("import"), QStringLiteral("csv"), path(QStringLiteral("one.csv")), tree});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.endsWith("1 imported item was renamed to avoid duplicate names among siblings.\n"), r.out);
        // Unsorted on purpose of the check: the node already there keeps its name and place, and
        // the new one follows as a copy.
        QCOMPARE(connectionsIn(tree), (QStringList{"\\web ssh2 web.lab:0", "\\Copy of web ssh2 web.lab:0"}));
    }

    void hostileSources_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // hostileSources saves these bytes as home/loop.config, which is ~/loop.config for the
        // process, so the file includes itself and the import has to stop with an error about
        // depth.
        QTest::addRow("Include of itself") << "ssh-config" << QByteArray("Include ~/loop.config\n") << "deeper";
        QTest::addRow("entity declarations")
            << "mremoteng"
            << QByteArray("<!DOCTYPE x [<!ENTITY a \"aaaa\">]><mrng:Connections><Node Name=\"&a;\"/></mrng:Connections>")
            << "document type";
        QTest::addRow("unclosed CSV quote") << "csv" << QByteArray("name,host\n\"x,y\n") << "not closed";
    }
    void hostileSources()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        write(QStringLiteral("home/loop.config"), bytes);
        const QString tree = path(QStringLiteral("hostile.vxf"));
        // The rows share one tree name, so a leftover from an earlier row would spoil the check at
        // the end that a failed import creates no file.
        QFile::remove(tree);
        const Run r = vxf({QStringLiteral("import"), format, path(QStringLiteral("home/loop.config")), tree});
        QCOMPARE(r.exitCode, 1);
        QFETCH(QString, message);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err);
        QVERIFY(!QFile::exists(tree));
    }

    // Exit code 2 means the command line was wrong, as with an unknown format or missing file
    // names. Code 1 means the arguments were accepted but the work failed.
    void usage()
    {
        QCOMPARE(vxf({QStringLiteral("import"), QStringLiteral("rdp"), QStringLiteral("x"), QStringLiteral("y")}).exitCode, 2);
        QCOMPARE(vxf({QStringLiteral("export"), QStringLiteral("csv")}).exitCode, 2);
        const Run missing = vxf({QStringLiteral("import"), QStringLiteral("csv"), path(QStringLiteral("none.csv")),
                                 path(QStringLiteral("none.vxf"))});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("Cannot find"), missing.err);
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVxfImport)
#include "tst_vxf_import.moc"
