// SPDX-License-Identifier: GPL-3.0-or-later
// vxf.exe on Windows: its settings are the real registry key, which the
// system's reg.exe reads and writes too; tree files are written and read
// back through the Windows file functions; its logins are generic
// credentials of the Credential Manager (advapi32's Cred* functions).
#include "services/ProxyCrypto.h"
#include "tests/support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <wincred.h>

#include <optional>

namespace {

using Run = vantor::testsupport::FinishedProcess;

Run run(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    return vantor::testsupport::runToEnd(process, program, arguments, input);
}

Run vxf(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    return run(QStringLiteral(VANTOR_VXF), arguments, input);
}

Run reg(const QStringList &arguments)
{
    return run(QStringLiteral("reg.exe"), arguments);
}

const QString kKey = QStringLiteral("HKCU\\Software\\Vantor");

// The secret of a generic credential as the Credential Manager holds it.
std::optional<QByteArray> credential(const QString &target)
{
    PCREDENTIALW found = nullptr;
    if (!CredReadW(reinterpret_cast<LPCWSTR>(target.utf16()), CRED_TYPE_GENERIC, 0, &found))
        return std::nullopt;
    const QByteArray blob(reinterpret_cast<const char *>(found->CredentialBlob),
                          static_cast<qsizetype>(found->CredentialBlobSize));
    CredFree(found);
    return blob;
}

} // namespace

class TestVxfWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { reg({QStringLiteral("delete"), kKey, QStringLiteral("/v"), QStringLiteral("VarName"), QStringLiteral("/f")}); }

    // Must hold: "vxf settings set VarName Alice" is what reg.exe finds, and
    // "vxf settings get" reads what reg.exe wrote.
    void settingsAreTheRegistry()
    {
        Run set = vxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("VarName"), QStringLiteral("Alice")});
        QVERIFY2(set.exitCode == 0, set.err.constData());
        Run query = reg({QStringLiteral("query"), kKey, QStringLiteral("/v"), QStringLiteral("VarName")});
        QCOMPARE(query.exitCode, 0);
        QVERIFY2(query.out.contains("REG_SZ") && query.out.contains("Alice"), query.out.constData());

        Run add = reg({QStringLiteral("add"), kKey, QStringLiteral("/v"), QStringLiteral("VarName"), QStringLiteral("/t"),
                       QStringLiteral("REG_SZ"), QStringLiteral("/d"), QStringLiteral("Bob"), QStringLiteral("/f")});
        QCOMPARE(add.exitCode, 0);
        Run get = vxf({QStringLiteral("settings"), QStringLiteral("get"), QStringLiteral("VarName")});
        QCOMPARE(get.exitCode, 0);
        QCOMPARE(get.out.trimmed(), QByteArray("Bob"));

        // A value of the wrong type is the default, and said so.
        Run dword = reg({QStringLiteral("add"), kKey, QStringLiteral("/v"), QStringLiteral("VarName"), QStringLiteral("/t"),
                         QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QStringLiteral("5"), QStringLiteral("/f")});
        QCOMPARE(dword.exitCode, 0);
        get = vxf({QStringLiteral("settings"), QStringLiteral("get"), QStringLiteral("VarName")});
        QCOMPARE(get.exitCode, 1);
        QVERIFY2(get.err.contains("another type"), get.err.constData());
    }

    // The password from standard input is stored encrypted with the user's
    // key, and that key and CNG decrypt it again.
    void proxyPasswordEncrypted()
    {
        Run set = vxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("ProxyPwd")}, "s3cret \xC3\xA4!\r\n"); // UTF-8, as on Linux
        QVERIFY2(set.exitCode == 0, set.err.constData());
        Run query = reg({QStringLiteral("query"), kKey, QStringLiteral("/v"), QStringLiteral("ProxyPwd")});
        QCOMPARE(query.exitCode, 0);
        const QByteArray line = query.out.mid(query.out.indexOf("REG_SZ") + 6).trimmed();
        QCOMPARE(line.size(), 1024);
        QVERIFY(!query.out.contains("s3cret"));
        const vantor::ProxyCrypto crypto;
        QVERIFY(QFile::exists(vantor::ProxyCrypto::defaultKeyFilePath()));
        QCOMPARE(QByteArray::fromStdString(crypto.decryptProxyPassword(line.toStdString())),
                 QByteArray("s3cret ") + QByteArray::fromStdString(std::string("\xE4!")));
        Run get = vxf({QStringLiteral("settings"), QStringLiteral("get"), QStringLiteral("ProxyPwd")});
        QCOMPARE(get.out.trimmed(), QByteArray("(set)"));
        // Never from the command line.
        QCOMPARE(vxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("ProxyPwd"), QStringLiteral("x")}).exitCode, 2);
        reg({QStringLiteral("delete"), kKey, QStringLiteral("/v"), QStringLiteral("ProxyPwd"), QStringLiteral("/f")});
    }

    void unknownSettingChangesNothing()
    {
        Run set = vxf({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("NoSuchSetting"), QStringLiteral("1")});
        QCOMPARE(set.exitCode, 2);
        Run query = reg({QStringLiteral("query"), kKey, QStringLiteral("/v"), QStringLiteral("NoSuchSetting")});
        QVERIFY(query.exitCode != 0);
    }

    // "vxf login" on the Credential Manager: set from standard input makes
    // (and replaces) the generic credential "Vantor/login:NAME", list shows
    // the names kept in the settings key, delete removes both.
    void loginsAreTheCredentialManager()
    {
        const QString target = QStringLiteral("Vantor/login:lab net");
        const QStringList set{QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("lab net")};
        Run stored = vxf(set, "bob\r\nPa55 w0rd\r\n");
        QVERIFY2(stored.exitCode == 0, stored.err.constData());
        QVERIFY(!stored.out.contains("Pa55") && !stored.err.contains("Pa55"));
        std::optional<QByteArray> secret = credential(target);
        QVERIFY2(secret, "no generic credential \"Vantor/login:lab net\"");
        QVERIFY2(secret->contains("\"user\":\"bob\"") && secret->contains("\"password\":\"Pa55 w0rd\""),
                 secret->constData());
        Run names = reg({QStringLiteral("query"), kKey, QStringLiteral("/v"), QStringLiteral("LoginNames")});
        QVERIFY2(names.out.contains("lab net") && !names.out.contains("Pa55"), names.out.constData());

        stored = vxf(set, "carol\nn3w\n");
        QCOMPARE(stored.exitCode, 0);
        secret = credential(target);
        QVERIFY(secret && secret->contains("\"user\":\"carol\"") && secret->contains("\"password\":\"n3w\""));
        Run list = vxf({QStringLiteral("login"), QStringLiteral("list")});
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.out.replace('\r', QByteArray()).split('\n').contains("lab net"), list.out.constData());

        // No user name and password on standard input, a name that is none:
        // nothing is stored.
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("other")}).exitCode, 2);
        QVERIFY(!credential(QStringLiteral("Vantor/login:other")));
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("a;b")}, "u\np\n").exitCode, 2);

        Run deleted = vxf({QStringLiteral("login"), QStringLiteral("delete"), QStringLiteral("lab net")});
        QVERIFY2(deleted.exitCode == 0, deleted.err.constData());
        QVERIFY(!credential(target));
        QVERIFY(!vxf({QStringLiteral("login"), QStringLiteral("list")}).out.contains("lab net"));
        Run again = vxf({QStringLiteral("login"), QStringLiteral("delete"), QStringLiteral("lab net")});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("The login \"lab net\" is not in the login store."), again.err.constData());
    }

    // A tree file written by vxf.exe reads back field for field.
    void treeFileRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString json = dir.filePath(QStringLiteral("tree.json"));
        const QString tree = dir.filePath(QStringLiteral("tree.vxf"));
        QFile in(json);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(R"({"signature": "VXF21", "nodes": [
            {"Level": 1, "ImageIndex": 6, "Flags": 1, "PlainName": "Servers \u20ac", "PlainMacro": "connect 'host'\r\nwait '$'",
             "PlainPopup": "", "Schedule": "", "Updated": "", "Colors": ""},
            {"Level": 2, "ImageIndex": 6, "Flags": 4, "PlainName": "Web 1", "PlainMacro": "sendln 'ls'",
             "PlainPopup": "Go?", "Schedule": "0 8 * * 1", "Updated": "", "Colors": ""}]})");
        in.close();
        Run build = vxf({QStringLiteral("build"), json, tree});
        QVERIFY2(build.exitCode == 0, build.err.constData());
        QVERIFY(QFile::exists(tree));
        // Nothing of the save is left beside the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        Run check = vxf({QStringLiteral("check"), tree});
        QCOMPARE(check.exitCode, 0);
        Run dump = vxf({QStringLiteral("dump"), tree});
        QCOMPARE(dump.exitCode, 0);
        QVERIFY2(dump.out.contains("Servers \xE2\x82\xAC") && dump.out.contains("Web 1"), dump.out.constData());

        // Written again over the old file: replaced, not appended.
        const QByteArray first = [&] { QFile f(tree); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QCOMPARE(vxf({QStringLiteral("build"), json, tree}).exitCode, 0);
        QFile again(tree);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), first);
    }
};

QTEST_GUILESS_MAIN(TestVxfWindows)
#include "tst_vxfwindows.moc"
