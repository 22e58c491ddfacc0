// SPDX-License-Identifier: GPL-3.0-or-later
// Where other programs keep their connections: PuTTY's saved sessions in the
// user's registry, as Windows holds them (typed values, escaped key names),
// read through the same registry interface the Windows build uses.
#include "platform/ConnectionSources.h"
#include "platform/registry/MemoryRegistryStore.h"

#include <QtTest>

using namespace vantor;

// Fills an in-memory registry with session keys, lets readPuttyRegistrySessions() read them and
// checks what comes back. The two tests build their own stores, so they share no state. An
// imported connection is turned into one line of text, which lets a single comparison cover all
// the fields of interest.
class TestConnectionSources : public QObject
{
    Q_OBJECT

private slots:
    void puttySessionsInTheRegistry()
    {
        MemoryRegistryStore registry;
        const std::string sessions = kPuttySessionsKey;
        // The key name is escaped: Web%20server has to come back as "Web server".
        const std::string web = sessions + "\\Web%20server";
        QCOMPARE(registry.createKey(web), RegStatus::Ok);
        registry.writeString(web, "HostName", "web.lab");
        registry.writeDword(web, "PortNumber", 2022);
        registry.writeString(web, "Protocol", "ssh");
        registry.writeString(web, "UserName", "bob");
        registry.writeDword(web, "SshProt", 3);
        const std::string serial = sessions + "\\console";
        QCOMPARE(registry.createKey(serial), RegStatus::Ok);
        registry.writeString(serial, "Protocol", "serial");
        registry.writeString(serial, "SerialLine", "COM4");
        registry.writeDword(serial, "SerialSpeed", 115200);
        // With an empty HostName this key must vanish silently: it is neither imported nor counted
        // as skipped, so the count below stays at 1, for "raw".
        const std::string defaults = sessions + "\\Default%20Settings";
        QCOMPARE(registry.createKey(defaults), RegStatus::Ok);
        registry.writeString(defaults, "HostName", "");
        const std::string raw = sessions + "\\raw";
        QCOMPARE(registry.createKey(raw), RegStatus::Ok);
        registry.writeString(raw, "Protocol", "raw");
        registry.writeString(raw, "HostName", "x");

        const ImportResult result = readPuttyRegistrySessions(registry);
        QVERIFY2(result.ok(), result.error.c_str());
        QStringList got;
        for (const ImportedConnection &c : result.connections)
            got << QStringLiteral("%1 %2 %3 %4 %5 COM%6 %7")
                       .arg(QString::fromStdString(c.name), QString::fromLatin1(protocolName(c.protocol)),
                            QString::fromStdString(c.host))
                       .arg(c.port)
                       .arg(QString::fromStdString(c.user))
                       .arg(c.serialPort)
                       .arg(c.serialSpeed);
        // Makes the check independent of the order in which keys are read. Capitals sort before
        // small letters, hence "Web server" before "console".
        got.sort();
        // Values a session lacks show as empty or 0: the serial one has no host and no user, which
        // leaves double blanks, and COM4 arrives as the number 4.
        QCOMPARE(got, (QStringList{"Web server ssh2 web.lab 2022 bob COM0 0", "console serial  0  COM4 115200"}));
        QCOMPARE(result.skipped.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(result.skipped.front().reason), QStringLiteral("protocol raw is not supported"));
    }

    void noSessions()
    {
        MemoryRegistryStore registry;
        const ImportResult result = readPuttyRegistrySessions(registry);
        // Finding nothing is an error with a text, not an empty success.
        QVERIFY(!result.ok());
        QVERIFY2(result.error.find("no saved sessions") != std::string::npos, result.error.c_str());
    }
};

QTEST_GUILESS_MAIN(TestConnectionSources)
#include "tst_connectionsources.moc"
