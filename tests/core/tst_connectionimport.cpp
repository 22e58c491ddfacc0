// SPDX-License-Identifier: GPL-3.0-or-later
// Connections from other programs: the OpenSSH client configuration (with
// Include), PuTTY and KiTTY sessions, mRemoteNG's file and CSV; the tree
// records made of them; the connect lines read back for export.
#include "core/ConnectionExport.h"
#include "core/ConnectionImport.h"
#include "core/NodeText.h"

#include <QtTest>

#include <map>

using namespace vantor;

namespace {

// Feeds small hand-written sources to the importers and compares the results as short strings,
// which describe and skippedOf make from an ImportResult. Such a result holds connections, skipped
// entries with a reason, and an error that is empty on success, so one unusable entry need not
// fail the whole source. Later tests follow the data further: importedNodes makes tree records
// with connect macros, parseConnectMacro reads such macros back, and exportConnections writes
// formats that the importers read again. Include files come from a map in memory and the time is a
// constant, so nothing depends on the machine.
const LocalTime kNow{2027, 1, 2, 9, 30, 0, 5};

// "name host port user" of each connection, folders as "\A\B\name".
QStringList describe(const ImportResult &result)
{
    QStringList out;
    for (const ImportedConnection &c : result.connections) {
        QString path;
        for (const std::string &f : c.folders)
            path += "\\" + QString::fromStdString(f);
        path += "\\" + QString::fromStdString(c.name);
        // Port 0 stands for the protocol's default. User and key file have fixed places and only
        // the ends are trimmed, so a key without a user has two blanks before it, as in the row
        // for "jump".
        if (c.protocol == ImportProtocol::Serial)
            out << QStringLiteral("%1 serial COM%2 %3").arg(path).arg(c.serialPort).arg(c.serialSpeed);
        else
            out << QStringLiteral("%1 %2 %3:%4 %5 %6")
                       .arg(path, QString::fromLatin1(protocolName(c.protocol)), QString::fromStdString(c.host))
                       .arg(c.port)
                       .arg(QString::fromStdString(c.user), QString::fromStdString(c.identityFile))
                       .trimmed();
    }
    return out;
}

QStringList skippedOf(const ImportResult &result)
{
    QStringList out;
    for (const SkippedEntry &s : result.skipped)
        out << QString::fromStdString(s.entry + ": " + s.reason);
    return out;
}

// Files the fake file system offers to Include.
using Files = std::map<std::string, std::string>;

SshIncludeResolver resolverOver(const Files &files)
{
    // The map is captured by value, so the resolver does not depend on the caller's map staying
    // alive.
    return [files](const std::string &pattern, const std::string &, std::string &error) {
        std::vector<IncludedFile> out;
        // The map is walked in key order, so the files of a pattern arrive sorted by path and the
        // expected lists can rely on that order.
        for (const auto &[path, text] : files) {
            if (pattern.back() == '*' ? path.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0 : path == pattern)
                out.push_back({path, text});
        }
        // A failure is reported through the error text. A pattern that merely finds nothing
        // returns an empty list and leaves the error alone.
        if (pattern == "unreadable")
            error = "Cannot read unreadable.";
        return out;
    };
}

} // namespace

// checkRow stands before the slots section, so Qt Test does not run it as a test. A failed check
// returns from checkRow only, so its callers have it as their last step.
class TestConnectionImport : public QObject
{
    Q_OBJECT

    // A row's columns "error" (a part of the message, empty: none),
    // "connections" and "skipped" against what the reader gave.
    void checkRow(const ImportResult &result)
    {
        QFETCH(QString, error);
        // For a row without an error the text search is true for whatever message there is, and
        // the comparison with ok() does the work. A row with an error needs both the failure and
        // its wording.
        QVERIFY2(QString::fromStdString(result.error).contains(error) && result.ok() == error.isEmpty(),
                 result.error.c_str());
        QFETCH(QStringList, connections);
        QCOMPARE(describe(result), connections);
        QFETCH(QStringList, skipped);
        QCOMPARE(skippedOf(result), skipped);
    }

private slots:
    void sshConfig_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("connections");
        QTest::addColumn<QStringList>("skipped");
        // A block is matched against the name after Host, not the HostName: *.lab does not cover
        // "db", although its HostName is db.lab, so db gets no user. Without a HostName, as for
        // jump, the name itself is the host.
        QTest::addRow("three hosts and a pattern")
            << QByteArray("Host web01\n  HostName 10.0.0.5\n  User alice\n\nHost db\n  HostName db.lab\n"
                          "  Port 2222\nHost jump\n  IdentityFile ~/.ssh/id_ed25519\nHost *.lab\n  User ops\n")
            << QStringList{"\\web01 ssh2 10.0.0.5:0 alice", "\\db ssh2 db.lab:2222", "\\jump ssh2 jump:0  ~/.ssh/id_ed25519"}
            << QStringList{"Host *.lab: a host pattern"};
        // Both hosts keep "first", and Host * can add only the missing port. The second block for
        // b adds a host name, in which %h becomes b, and does not make a second connection.
        QTest::addRow("first value wins, Host * supplies the rest, = and quotes")
            << QByteArray("# comment\nHost a b\n  User=first\n  User second\nHost *\n  User star\n  Port 2200\n"
                          "Host b\n  HostName \"%h.example.com\"\n")
            << QStringList{"\\a ssh2 a:2200 first", "\\b ssh2 b.example.com:2200 first"}
            << QStringList{"Host *: a host pattern"};
        // The negated name y makes no connection in the first block. The Match block is dropped
        // with its lines, so User m reaches neither x nor y. A port that is not a number skips the
        // host instead of falling back to the default.
        QTest::addRow("negation, Match and a bad port")
            << QByteArray("Host x !y\n HostName x1\nMatch host z\n User m\nHost y\n Port eleven\n")
            << QStringList{"\\x ssh2 x1:0"}
            << QStringList{"Match host z: Match blocks are not imported", "Host y: the port \"eleven\" is not a number"};
        QTest::addRow("keywords in any letter case, CR LF")
            << QByteArray("HOST box\r\n\tHOSTNAME 192.0.2.1\r\n\tuser root\r\n") << QStringList{"\\box ssh2 192.0.2.1:0 root"}
            << QStringList{};
        QTest::addRow("empty") << QByteArray() << QStringList{} << QStringList{};
    }
    void sshConfig()
    {
        QFETCH(QByteArray, config);
        // The empty last argument means that there is no resolver; none of these texts holds an
        // Include.
        const ImportResult result = importSshConfig(config.toStdString(), "config", {});
        // Skipped entries are no failure: a row with a bad port must still end with ok().
        QVERIFY(result.ok());
        QFETCH(QStringList, connections);
        QCOMPARE(describe(result), connections);
        QFETCH(QStringList, skipped);
        QCOMPARE(skippedOf(result), skipped);
    }

    void sshInclude()
    {
        const Files files{{"conf.d/a", "Host inc-a\n HostName a.lab\n"},
                          {"conf.d/b", "Host inc-b\n Include conf.d/nested\n"},
                          {"conf.d/nested", "Host deep\n"},
                          {"loop", "Include loop\n"}};
        // The pattern also finds conf.d/nested, which conf.d/b includes as well, so "Host deep" is
        // offered twice and must give one connection. Included hosts come where the Include line
        // stands, ahead of top.
        ImportResult result = importSshConfig("Include conf.d/*\nHost top\n", "config", resolverOver(files));
        QVERIFY(result.ok());
        QCOMPARE(describe(result), (QStringList{"\\inc-a ssh2 a.lab:0", "\\inc-b ssh2 inc-b:0", "\\deep ssh2 deep:0",
                                                "\\top ssh2 top:0"}));

        // A file that includes itself stops at the depth limit with a message.
        result = importSshConfig("Include loop\n", "config", resolverOver(files));
        QVERIFY(!result.ok());
        QVERIFY2(result.error.find("deeper") != std::string::npos, result.error.c_str());
        // After a failure there are no connections, so a caller cannot go on with half a
        // configuration.
        QVERIFY(result.connections.empty());

        // Globs that fan out are cut at the file limit.
        Files many;
        // Each file holds one host, and their number has to exceed the file limit. If the limit is
        // raised past 300, this count has to grow with it.
        for (int i = 0; i < 300; ++i)
            many["many/" + std::to_string(i)] = "Host h" + std::to_string(i) + "\n";
        result = importSshConfig("Include many/*\n", "config", resolverOver(many));
        QVERIFY(!result.ok());
        QVERIFY2(result.error.find("files") != std::string::npos, result.error.c_str());

        // The resolver's own message must arrive unchanged as the error of the import.
        result = importSshConfig("Include unreadable\n", "config", resolverOver(files));
        QCOMPARE(QString::fromStdString(result.error), QStringLiteral("Cannot read unreadable."));
    }

    void putty_data()
    {
        // The stored name is percent-encoded, as PuTTY keeps it: Web%20server is the session "Web
        // server".
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("connections");
        QTest::addColumn<QStringList>("skipped");
        QTest::addRow("ssh with port and user")
            << "Web%20server"
            << QByteArray("HostName=web.lab\nPortNumber=2022\nProtocol=ssh\nUserName=bob\nSshProt=3\n")
            << QStringList{"\\Web server ssh2 web.lab:2022 bob"} << QStringList{};
        // The user is taken from in front of the @ when there is no UserName, and port 22 becomes
        // 0 because it is the default for SSH. SshProt=0 selects SSH 1, while 3 in the row above
        // gives SSH 2.
        QTest::addRow("user@host, default port, SSH-1 only")
            << "old" << QByteArray("HostName=root@old.lab\nPortNumber=22\nProtocol=ssh\nSshProt=0\n")
            << QStringList{"\\old ssh1 old.lab:0 root"} << QStringList{};
        QTest::addRow("telnet") << "sw" << QByteArray("HostName=10.1.1.1\nPortNumber=23\nProtocol=telnet\n")
                                << QStringList{"\\sw telnet 10.1.1.1:0"} << QStringList{};
        QTest::addRow("serial") << "console" << QByteArray("Protocol=serial\nSerialLine=COM4\nSerialSpeed=115200\n")
                                << QStringList{"\\console serial COM4 115200"} << QStringList{};
        // Linux counts serial devices from 0 and COM ports start at 1, so ttyS0 becomes COM1.
        QTest::addRow("serial on a Linux device")
            << "ttyS" << QByteArray("Protocol=serial\nSerialLine=/dev/ttyS0\nSerialSpeed=9600\n")
            << QStringList{"\\ttyS serial COM1 9600"} << QStringList{};
        // In this format a value runs from the first backslash to the last one of the line, so the
        // one inside Lab\\Core is kept and separates two folder levels.
        QTest::addRow("KiTTY format with a folder")
            << "k1" << QByteArray("HostName\\kitty.lab\\\nProtocol\\ssh\\\nFolder\\Lab\\Core\\\n")
            << QStringList{"\\Lab\\Core\\k1 ssh2 kitty.lab:0"} << QStringList{};
        QTest::addRow("raw is not supported") << "r" << QByteArray("HostName=x\nProtocol=raw\n") << QStringList{}
                                              << QStringList{"session r: protocol raw is not supported"};
        QTest::addRow("no host") << "nohost" << QByteArray("Protocol=ssh\n") << QStringList{}
                                 << QStringList{"session nohost: no host name"};
        // This name holds preset values and is no session, so it is passed over without a skipped
        // entry, although it has a HostName.
        QTest::addRow("defaults are no connection") << "Default%20Settings" << QByteArray("HostName=x\n")
                                                    << QStringList{} << QStringList{};
    }
    void putty()
    {
        QFETCH(QString, storedName);
        QFETCH(QByteArray, file);
        ImportResult result;
        // One call adds one session to a result that the caller owns, so many sessions can be
        // collected in it. The other readers return a result for their whole source.
        importPuttySession(storedName.toStdString(), parseSessionFile(file.toStdString()), result);
        QFETCH(QStringList, connections);
        QCOMPARE(describe(result), connections);
        QFETCH(QStringList, skipped);
        QCOMPARE(skippedOf(result), skipped);
    }

    void mremoteng_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("connections");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QString>("error");
        // This opens the root element and leaves it open: a row adds the nodes and the closing
        // tag, or omits the tag to get a broken file.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<mrng:Connections xmlns:mrng=\"http://mremoteng.org\" Name=\"Connections\" "
                                "Export=\"false\" EncryptionEngine=\"AES\" FullFileEncryption=\"false\">\n";
        // Nested containers become the folder path, and "old" is at the top again because its
        // container was closed before it. The reference &#x2d; is a hyphen, so the host reads o-1.
        // Port 22 becomes 0, while 2323 is not the default for Telnet and stays. The RDP node is
        // skipped without ending the import.
        QTest::addRow("folders, protocols, passwords left out")
            << head + "<Node Name=\"Lab &amp; test\" Type=\"Container\">\n"
                      "  <Node Name=\"web\" Type=\"Connection\" Protocol=\"SSH2\" Hostname=\"web.lab\" Port=\"22\" "
                      "Username=\"bob\" Password=\"c2VjcmV0\" />\n"
                      "  <Node Name=\"Inner\" Type=\"Container\"><Node Name=\"sw\" Type=\"Connection\" "
                      "Protocol=\"Telnet\" Hostname=\"10.0.0.9\" Port=\"2323\"/></Node>\n"
                      "  <Node Name=\"desk\" Type=\"Connection\" Protocol=\"RDP\" Hostname=\"pc\" Port=\"3389\"/>\n"
                      "</Node>\n<Node Name=\"old\" Type=\"Connection\" Protocol=\"SSH1\" Hostname=\"o&#x2d;1\" "
                      "Port=\"22\" Username=\"\"/>\n</mrng:Connections>\n"
            << QStringList{"\\Lab & test\\web ssh2 web.lab:0 bob", "\\Lab & test\\Inner\\sw telnet 10.0.0.9:2323",
                           "\\old ssh1 o-1:0"}
            << QStringList{"connection desk: protocol RDP is not supported"} << QString();
        // This row does without the common head, which states that the file is not encrypted.
        QTest::addRow("encrypted") << QByteArray("<mrng:Connections FullFileEncryption=\"true\">xyz</mrng:Connections>")
                                   << QStringList{} << QStringList{} << QStringLiteral("encrypted");
        // The expected message names the document type, so the refusal comes from the declaration
        // itself and not from how far the entities would grow.
        QTest::addRow("entity bomb refused")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
                          "\"&lol;&lol;&lol;\">]><mrng:Connections><Node Name=\"&lol2;\" Type=\"Container\"/>"
                          "</mrng:Connections>")
            << QStringList{} << QStringList{} << QStringLiteral("document type");
        // Without a declaration only the entities predefined in XML, such as &amp;, have a
        // meaning. Another one is an error that names it and is not copied into the folder's name.
        QTest::addRow("unknown entity") << head + "<Node Name=\"&lol;\" Type=\"Container\"/></mrng:Connections>"
                                        << QStringList{} << QStringList{} << QStringLiteral("&lol;");
        QTest::addRow("cut in a tag") << head + "<Node Name=\"x\" Type=" << QStringList{} << QStringList{}
                                      << QStringLiteral("not quoted");
        QTest::addRow("no connection file") << QByteArray("<html><body/></html>") << QStringList{} << QStringList{}
                                            << QStringLiteral("no mRemoteNG");
    }
    void mremoteng()
    {
        QFETCH(QByteArray, xml);
        checkRow(importMremoteng(xml.toStdString()));
    }

    void deepNesting()
    {
        // None of the 10,000 containers is closed. The message must speak of the depth, so the
        // limit has to act before the reader gets to the end of the text and finds the tags
        // unbalanced.
        QByteArray xml = "<mrng:Connections>";
        for (int i = 0; i < 10000; ++i)
            xml += "<Node Name=\"f\" Type=\"Container\">";
        const ImportResult result = importMremoteng(xml.toStdString());
        QVERIFY(!result.ok());
        QVERIFY2(result.error.find("deeper") != std::string::npos, result.error.c_str());
    }

    void csv_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("connections");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QString>("error");
        // The first three bytes are a UTF-8 byte order mark, which must not become part of the
        // column name "Name". Column names match in any letter case. A comma inside quotes belongs
        // to the field, and a doubled quote stands for one, so the user reads o"brien. A slash in
        // the folder starts a new level. For a serial connection the host column holds the COM
        // port and the port column the speed.
        QTest::addRow("columns in any order, quotes, folders")
            << QByteArray("\xEF\xBB\xBFName,Host,Port,Protocol,User,Folder\r\n"
                          "web01,10.0.0.5,,ssh,alice,Lab servers\r\n"
                          "\"db, main\",db.lab,2222,ssh2,\"o\"\"brien\",Lab servers/DB\r\n"
                          "sw,10.0.0.9,23,telnet,,\r\n"
                          "console,COM3,115200,serial,,\r\n")
            << QStringList{"\\Lab servers\\web01 ssh2 10.0.0.5:0 alice",
                           "\\Lab servers\\DB\\db, main ssh2 db.lab:2222 o\"brien", "\\sw telnet 10.0.0.9:0",
                           "\\console serial COM3 115200"}
            << QStringList{} << QString();
        QTest::addRow("bad rows are skipped")
            << QByteArray("name,host,port,protocol\n,h,,\nx,,,\ny,h,99999,\nz,h,,rdp\n")
            << QStringList{}
            << QStringList{"line 2 (): no name", "line 3 (x): no host name", "line 4 (y): the port \"99999\" is not a number",
                           "line 5 (z): protocol rdp is not supported"}
            << QString();
        QTest::addRow("a quoted line break inside a field")
            << QByteArray("name,host\n\"two\nlines\",h\n") << QStringList{"\\two\nlines ssh2 h:0"} << QStringList{}
            << QString();
        QTest::addRow("no header column host") << QByteArray("name,address\nx,y\n") << QStringList{} << QStringList{}
                                               << QStringLiteral("no column \"host\"");
        QTest::addRow("unclosed quote") << QByteArray("name,host\n\"x,h\n") << QStringList{} << QStringList{}
                                        << QStringLiteral("not closed");
        // An empty CSV is an error because the header row is required, whereas an empty SSH
        // configuration is valid and just has no hosts.
        QTest::addRow("empty") << QByteArray() << QStringList{} << QStringList{} << QStringLiteral("header row");
    }
    void csv()
    {
        QFETCH(QByteArray, csv);
        checkRow(importCsv(csv.toStdString()));
    }

    void deepFolderPathsAreSkipped()
    {
        std::string path;
        for (int i = 0; i < 5000; ++i)
            path += "f/";
        // Only the row with 5,000 folder levels is dropped; the row after it has an empty folder
        // and must arrive at the top level. Here the depth fails a row, while in deepNesting it
        // fails the whole source.
        const ImportResult result = importCsv("folder,name,host\n" + path + ",x,h\n,y,h\n");
        QCOMPARE(describe(result), QStringList{"\\y ssh2 h:0"});
        QCOMPARE(skippedOf(result), QStringList{"x: its folders nest deeper than 64 levels"});
    }

    void hugeSourcesAreRefusedBeforeParsing()
    {
        // One byte over the limit, which applies to all three readers below.
        const std::string huge(kMaxImportSourceBytes + 1, 'x');
        QVERIFY(!importCsv(huge).ok());
        QVERIFY(!importMremoteng(huge).ok());
        QVERIFY(!importSshConfig(huge, "config", {}).ok());
    }

    // Records in pre-order: folders without a macro, each connection's macro
    // the wizard's script for its protocol with no password in it.
    void nodes()
    {
        ImportResult result = importCsv("folder,name,protocol,host,port,user\n"
                                        "Lab,web,ssh,web.lab,2222,bob\n"
                                        "Lab\\Switches,sw1,telnet,10.0.0.9,,admin\n"
                                        ",top,ssh1,top.lab,,\n"
                                        "Caf\xC3\xA9,caf\xC3\xA9,ssh,h,,\n"
                                        "Lab,\xD1\x82\xD0\xB5\xD1\x81\xD1\x82,ssh,h,,\n"
                                        ",-dash,ssh,h,,\n");
        // importedNodes also adds to result.skipped what a tree cannot hold, so the result must
        // not be const and skippedOf has to be read after this call.
        const NodeList nodes = importedNodes(result, kNow, "09:30", "1:2:3");
        QStringList shape;
        // The names in the records are single-byte text, so the accented letter is read with
        // fromLatin1. A star marks a record that has a macro; folders have none.
        for (const NodeRecord &n : nodes)
            shape << QStringLiteral("%1 %2%3").arg(n.level).arg(QString::fromLatin1(n.name.c_str()),
                                                               n.macro.empty() ? QString() : QStringLiteral(" *"));
        // The two rows under "Lab" share one folder record, and Switches follows inside it at
        // level 2. The rows for the Cyrillic name and for "-dash" leave no record.
        QCOMPARE(shape, (QStringList{"1 Lab", "2 web *", "2 Switches", "3 sw1 *", "1 top *", "1 Caf\u00E9",
                                     "2 caf\u00E9 *"}));
        QCOMPARE(nodes[0].colors, std::string("1:2:3"));
        QCOMPARE(nodes[0].schedule, std::string("* * * * *"));
        // The reason lists each character once: the name has four letters, but its first one comes
        // back at the end, so three are shown.
        QCOMPARE(skippedOf(result),
                 (QStringList{"\\Lab\\\u0442\u0435\u0441\u0442: a tree file cannot hold the characters \"\u0442\u0435\u0441\"",
                              "\\-dash: a name that begins with \"-\" makes a separator line"}));

        // Records keep their macro encoded, so it has to be decoded before its text can be
        // searched.
        const std::string web = decodeField(nodes[1].macro);
        // The second form leaves out the command and the opening quote, so it does not matter
        // which quote character the macro uses.
        QVERIFY2(web.find("connect 'web.lab:2222 /ssh /2 /auth=password /user=bob /ask4passwd'") != std::string::npos ||
                     web.find("web.lab:2222 /ssh /2 /auth=password /user=bob /ask4passwd") != std::string::npos,
                 web.c_str());
        // The row gave no port, so the import holds 0, and the macro has to spell out 23, the port
        // of Telnet. Its password is asked for by a passwordbox in the macro.
        const std::string sw = decodeField(nodes[3].macro);
        QVERIFY2(sw.find("10.0.0.9:23 /nossh /T=1") != std::string::npos, sw.c_str());
        QVERIFY2(sw.find("passwordbox") != std::string::npos, sw.c_str());
        // The option /ask4passwd passes this search because no equals sign follows it; an option
        // with a password in it would not.
        for (const NodeRecord &n : nodes)
            QVERIFY(decodeField(n.macro).find("passwd=") == std::string::npos);

        // Every connection line reads back as what was imported.
        const ConnectParseResult back = parseConnectMacro(web);
        QCOMPARE(int(back.status), int(ConnectParse::Found));
        QCOMPARE(back.target.host, std::string("web.lab"));
        QCOMPARE(back.target.port, 2222);
        QCOMPARE(back.target.user, std::string("bob"));
        // The options of a Telnet connect line carry no user, so "admin" has to be found elsewhere
        // in the macro, as in the telnet row of connectLines_data, where it is assigned to
        // username.
        const ConnectParseResult swBack = parseConnectMacro(sw);
        QCOMPARE(int(swBack.target.protocol), int(ImportProtocol::Telnet));
        QCOMPARE(swBack.target.user, std::string("admin"));
    }

    // A user that has a login of that name logs in with the login's markers.
    void loginsOfTheStore()
    {
        ImportResult result = importCsv("name,protocol,host,user\nweb,ssh,web.lab,lab\nsw,telnet,sw.lab,lab\n"
                                        "db,ssh,db.lab,other\n");
        // The last argument lists the logins that exist. "lab" is one of them, so its connections
        // get markers in place of the name and the password; "other" is not, and keeps its plain
        // name and the password question.
        const NodeList nodes = importedNodes(result, kNow, "09:30", "", {"lab"});
        QCOMPARE(nodes.size(), std::size_t(3));
        const std::string web = decodeField(nodes[0].macro);
        QVERIFY2(web.find("/user=$user:lab$ /passwd=$password:lab$") != std::string::npos, web.c_str());
        // The marker supplies the password when the macro runs, so the line must not ask for it as
        // well. The same goes for the Telnet macro and its passwordbox.
        QVERIFY(web.find("ask4passwd") == std::string::npos);
        const std::string sw = decodeField(nodes[1].macro);
        QVERIFY2(sw.find("$user:lab$") != std::string::npos && sw.find("$password:lab$") != std::string::npos, sw.c_str());
        QVERIFY(sw.find("passwordbox") == std::string::npos);
        const std::string db = decodeField(nodes[2].macro);
        QVERIFY2(db.find("/user=other /ask4passwd") != std::string::npos, db.c_str());
    }

    void connectLines_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("target"); // protocol host:port user key
        QTest::addRow("ssh2 with options") << QByteArray("connect 'h.lab:2200 /ssh /2 /auth=password /user=bob /passwd=x'")
                                           << int(ConnectParse::Found) << "ssh2 h.lab:2200 bob";
        // The double quotes enclose the whole argument, so the single quotes inside keep the key
        // path together across its blank. /ssh without /1 or /2 means SSH 2, and the comment after
        // the string is ignored.
        QTest::addRow("double quotes, key file in single quotes")
            << QByteArray("  connect \"10.0.0.1:22 /ssh /auth=publickey /user=root /keyfile='C:\\keys\\id rsa'\" ; c")
            << int(ConnectParse::Found) << "ssh2 10.0.0.1:0 root C:\\keys\\id rsa";
        QTest::addRow("ssh1") << QByteArray("connect 'old:22 /ssh /1'") << int(ConnectParse::Found) << "ssh1 old:0";
        // /nossh with /T=1 selects Telnet. The user is not in the connect line but in the
        // assignment before it, so the reader has to look at earlier lines too.
        QTest::addRow("telnet") << QByteArray("username = 'admin'\r\nconnect '10.0.0.9:23 /nossh /T=1'")
                                << int(ConnectParse::Found) << "telnet 10.0.0.9:0 admin";
        QTest::addRow("telnet URL") << QByteArray("connect 'telnet://sw.lab:2323/'") << int(ConnectParse::Found)
                                    << "telnet sw.lab:2323";
        // The two strings and the code #32, a blank, are joined before the options are split: the
        // argument becomes h /ssh /user="a b" /2, and the quotes keep the blank in the user's
        // name.
        QTest::addRow("quoted user with a blank, joined codes")
            << QByteArray("connect 'h /ssh /user=\"a b\"'#32'/2'") << int(ConnectParse::Found) << "ssh2 h:0 a b";
        QTest::addRow("serial") << QByteArray("connect '/C=3 /BAUD=115200'") << int(ConnectParse::Found)
                                << "serial COM3 115200";
        // The value of a variable is not looked up, even though it is assigned one line above.
        QTest::addRow("variable") << QByteArray("connectstr = 'h /ssh'\nconnect connectstr")
                                  << int(ConnectParse::NotLiteral) << "";
        // The word connect inside a string or after a semicolon is no command.
        QTest::addRow("none") << QByteArray("sendln 'connect h'\r\n;connect 'x'") << int(ConnectParse::NoConnect) << "";
        QTest::addRow("no host") << QByteArray("connect '/ssh /2'") << int(ConnectParse::NoHost) << "";
        // The brackets separate the address from the port and are not part of the host. In the
        // expected text the last colon is the one that describes the port.
        QTest::addRow("IPv6") << QByteArray("connect '[2001:db8::1]:2222 /ssh'") << int(ConnectParse::Found)
                              << "ssh2 2001:db8::1:2222";
    }
    void connectLines()
    {
        QFETCH(QByteArray, macro);
        const ConnectParseResult result = parseConnectMacro(macro.toStdString());
        QFETCH(int, status);
        QCOMPARE(int(result.status), status);
        // The target has a meaning only after Found, so the other rows leave their target column
        // unread.
        if (result.status != ConnectParse::Found)
            return;
        const ConnectTarget &t = result.target;
        const QString text = t.protocol == ImportProtocol::Serial
                                 ? QStringLiteral("serial COM%1 %2").arg(t.serialPort).arg(t.serialSpeed)
                                 : QStringLiteral("%1 %2:%3 %4 %5")
                                       .arg(QString::fromLatin1(protocolName(t.protocol)), QString::fromStdString(t.host))
                                       .arg(t.port)
                                       .arg(QString::fromStdString(t.user), QString::fromStdString(t.identityFile))
                                       .trimmed();
        QFETCH(QString, target);
        QCOMPARE(text, target);
    }

    // Export, then import again: the same hosts, ports and users.
    void roundTrip()
    {
        // The five entries cover SSH with a password question, SSH with a key, Telnet, serial and
        // a macro without a connect command, so each format has something it must leave out.
        const std::vector<ExportEntry> entries{
            {{"Lab", "web 01"}, "connect 'web.lab:2222 /ssh /2 /user=bob /ask4passwd'"},
            {{"db"}, "connect \"db.lab:22 /ssh /2 /auth=publickey /keyfile='/home/a/my key' /user=root\""},
            {{"Lab", "sw"}, "connect 'sw:23 /nossh /T=1'"},
            {{"con"}, "connect '/C=2 /BAUD=9600'"},
            {{"blank"}, "; nothing here"},
        };
        const ExportResult ssh = exportConnections(entries, ExportFormat::SshConfig);
        QCOMPARE(ssh.exported, 2);
        // The skipped entries of an export go into an empty import result only so that skippedOf
        // can format them.
        ImportResult reported;
        reported.skipped = ssh.skipped;
        QCOMPARE(skippedOf(reported),
                 (QStringList{"\\Lab\\sw: an OpenSSH configuration cannot hold a Telnet connection",
                              "\\con: an OpenSSH configuration cannot hold a serial connection",
                              "\\blank: its macro has no connect command"}));
        const ImportResult again = importSshConfig(ssh.text, "exported", {});
        // A blank separates names in a Host line, so "web 01" comes back as web-01, and the folder
        // is lost because this format has none. The key path keeps its blank.
        QCOMPARE(describe(again), (QStringList{"\\web-01 ssh2 web.lab:2222 bob", "\\db ssh2 db.lab:0 root /home/a/my key"}));

        const ExportResult csv = exportConnections(entries, ExportFormat::Csv);
        // CSV can hold all the connections, with folders and blanks in names; only the entry
        // without a connect command is left out.
        QCOMPARE(csv.exported, 4);
        const ImportResult fromCsv = importCsv(csv.text);
        QCOMPARE(describe(fromCsv), (QStringList{"\\Lab\\web 01 ssh2 web.lab:2222 bob",
                                                 "\\db ssh2 db.lab:0 root /home/a/my key", "\\Lab\\sw telnet sw:0",
                                                 "\\con serial COM2 9600"}));
    }

    void tokenizerOfOptions()
    {
        // Quotes may start in the middle of an option and are removed, while a doubled quote
        // inside them stays as one. Two blanks make no empty option, and all from the semicolon on
        // is a comment, so /L=x is missing.
        QCOMPARE(splitTeraTermOptions("a  /F=\"C:\\a b\\x.ini\" \"/W=\"\"T\"\"\" ;/L=x"),
                 (std::vector<std::string>{"a", "/F=C:\\a b\\x.ini", "/W=\"T\""}));
    }
};

// Sources, results and macros are all text in memory, so no application object is needed.
QTEST_APPLESS_MAIN(TestConnectionImport)
#include "tst_connectionimport.moc"
