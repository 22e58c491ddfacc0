// SPDX-License-Identifier: GPL-3.0-or-later
// vxf.exe on Windows: its settings are the real registry key, which the
// system's reg.exe reads and writes too; tree files are written and read
// back through the Windows file functions.
#include "platform/ProxyCrypto.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (process.waitForStarted(30000)) {
        process.write(input);
        process.closeWriteChannel();
    }
    Run result;
    if (!process.waitForStarted(30000) || !process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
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
