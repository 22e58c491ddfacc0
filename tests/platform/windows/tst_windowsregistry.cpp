// SPDX-License-Identifier: GPL-3.0-or-later
// The registry store against the real registry (Wine's under Wine), checked
// also with the system's own reg.exe.
#include "platform/registry/MemoryRegistryStore.h"
#include "platform/windows/WindowsRegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// reg.exe of the system; its output in the console's code page is ASCII here.
struct RegResult {
    int exitCode = -1;
    QString output;
};

// Runs reg.exe to its end with its error text merged into the output, so that a failing check can
// print the reason. If the program does not start within 30 s or end within 60 s, the caller gets
// exit code -1 and an empty output.
RegResult runReg(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("reg.exe"), arguments);
    RegResult result;
    if (!process.waitForStarted(30000) || !process.waitForFinished(60000))
        return result;
    // exitCode() means something only after a normal exit, so a crash counts as -1 and cannot pass
    // for success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace

// The tests share one store and one key whose name ends with the process id. cleanup() deletes
// that key after each test, so a test may count on finding it absent and has to write whatever it
// reads.
class TestWindowsRegistry : public QObject
{
    Q_OBJECT

    WindowsRegistryStore m_store;
    // A key of this run's own below the user's key.
    const std::string m_root = "Software\\VantorTest\\run" + std::to_string(QCoreApplication::applicationPid());

    // Without an argument this is the run's key itself, with no final backslash. In process 4711,
    // the argument a\b gives Software\VantorTest\run4711\a\b.
    std::string key(const std::string &sub = std::string()) const
    {
        return sub.empty() ? m_root : m_root + "\\" + sub;
    }
    // The store takes paths below the user's key, while reg.exe wants the root key named, hence
    // the prefix.
    QString hkcu(const std::string &sub = std::string()) const
    {
        return QStringLiteral("HKCU\\") + QString::fromStdString(key(sub));
    }

private slots:
    void cleanup() { m_store.deleteKey(m_root); }
    // cleanup() deletes the run's key but leaves its parent, which goes here, once, after the last
    // test.
    void cleanupTestCase() { m_store.deleteKey("Software\\VantorTest"); }

    void typedValues()
    {
        QCOMPARE(m_store.keyExists(key("a\\b")), RegStatus::NotFound);
        // One write creates the missing keys on the way: "a" is not created by itself, yet it
        // exists two checks further down.
        QCOMPARE(m_store.writeString(key("a\\b"), "VarName", "Alice"), RegStatus::Ok);
        // 0xFFFFFFF0 is 4294967280, above the largest signed 32-bit number, so a store that kept
        // to the signed range would fail the compare below.
        QCOMPARE(m_store.writeDword(key("a\\b"), "Counter", 0xFFFFFFF0u), RegStatus::Ok);
        QCOMPARE(m_store.keyExists(key("a")), RegStatus::Ok);
        QCOMPARE(m_store.keyExists("\\" + key("a\\b") + "\\"), RegStatus::Ok);

        std::string text;
        std::uint32_t number = 0;
        // Names without regard to letter case, as the registry compares them.
        QCOMPARE(m_store.readString(key("A\\B"), "varname", text), RegStatus::Ok);
        QCOMPARE(text, std::string("Alice"));
        QCOMPARE(m_store.readDword(key("a\\b"), "COUNTER", number), RegStatus::Ok);
        QCOMPARE(number, 0xFFFFFFF0u);

        // Reads that fail leave the output alone, so the default stays.
        text = "default";
        number = 7;
        // "Counter" is a number and "VarName" a text at this point. A value of the other type is
        // told apart from a missing one, while a missing value and a missing key share one status.
        QCOMPARE(m_store.readString(key("a\\b"), "Counter", text), RegStatus::WrongType);
        QCOMPARE(m_store.readDword(key("a\\b"), "VarName", number), RegStatus::WrongType);
        QCOMPARE(m_store.readString(key("a\\b"), "Missing", text), RegStatus::NotFound);
        QCOMPARE(m_store.readString(key("nokey"), "VarName", text), RegStatus::NotFound);
        QCOMPARE(text, std::string("default"));
        QCOMPARE(number, 7u);

        // A write of the other type replaces the value.
        QCOMPARE(m_store.writeString(key("a\\b"), "Counter", "x"), RegStatus::Ok);
        QCOMPARE(m_store.readString(key("a\\b"), "Counter", text), RegStatus::Ok);
        QCOMPARE(text, std::string("x"));
        // The default value has the empty name.
        QCOMPARE(m_store.writeString(key(), "", "unnamed"), RegStatus::Ok);
        QCOMPARE(m_store.readString(key(), "", text), RegStatus::Ok);
        QCOMPARE(text, std::string("unnamed"));
    }

    // Every Windows-1252 byte comes back; a file name keeps every character.
    void texts()
    {
        std::string all;
        // Starts at 1 because a NUL cannot be part of a registry text; the end of this test checks
        // that it is refused. The loop includes control characters and the five bytes Windows-1252
        // leaves undefined, such as 0x81.
        for (int b = 1; b < 256; ++b)
            all += static_cast<char>(b);
        QCOMPARE(m_store.writeString(key(), "All", all), RegStatus::Ok);
        std::string back;
        QCOMPARE(m_store.readString(key(), "All", back), RegStatus::Ok);
        QCOMPARE(back, all);

        const std::string path = QStringLiteral("C:\\Users\\\u00C5sa\\\u03A9\u6F22\\tree.vxf").toStdString();
        QCOMPARE(m_store.writePathString(key(), "LastVXFFile", path), RegStatus::Ok);
        QCOMPARE(m_store.readPathString(key(), "LastVXFFile", back), RegStatus::Ok);
        QCOMPARE(back, path);
        // Read as text, what the code page lacks is "?".
        QCOMPARE(m_store.readString(key(), "LastVXFFile", back), RegStatus::Ok);
        // U+00C5 exists in Windows-1252 as byte 0xC5 and survives. The Greek and the Chinese
        // character do not exist there and become one "?" each.
        QCOMPARE(back, std::string("C:\\Users\\\xC5sa\\??\\tree.vxf"));

        // What the registry cannot hold is refused and writes nothing.
        QCOMPARE(m_store.writeString(key(), "Nul", std::string("a\0b", 3)), RegStatus::Failed);
        // Control characters that are accepted in a value's data above are refused in names, here
        // in a value's name and then in a key's.
        QCOMPARE(m_store.writeString(key(), "Line\nBreak", "x"), RegStatus::Failed);
        QCOMPARE(m_store.writeDword(key("bad\rkey"), "x", 1), RegStatus::Failed);
        QCOMPARE(m_store.readString(key(), "Nul", back), RegStatus::NotFound);
    }

    void keysAndLists()
    {
        QCOMPARE(m_store.writeString(key(), "One", "1"), RegStatus::Ok);
        QCOMPARE(m_store.writeDword(key(), "Two", 2), RegStatus::Ok);
        QCOMPARE(m_store.createKey(key("Sub1")), RegStatus::Ok);
        QCOMPARE(m_store.createKey(key("Sub1")), RegStatus::Ok);
        QCOMPARE(m_store.writeString(key("Sub2\\Deep"), "x", "y"), RegStatus::Ok);

        std::vector<std::string> names;
        QCOMPARE(m_store.listValues(key(), names), RegStatus::Ok);
        // The order of a listing is not part of the check, so both lists are sorted before the
        // compare.
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (std::vector<std::string>{"One", "Two"}));
        // "names" still holds the value names. The compare passes only if the listing replaces
        // them, and if it gives direct subkeys: "Sub2" but not "Deep".
        QCOMPARE(m_store.listSubkeys(key(), names), RegStatus::Ok);
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (std::vector<std::string>{"Sub1", "Sub2"}));
        QCOMPARE(m_store.listValues(key("none"), names), RegStatus::NotFound);

        // Deletes "One" through a name in other letter case; the next check proves it is gone.
        QCOMPARE(m_store.deleteValue(key(), "one"), RegStatus::Ok);
        QCOMPARE(m_store.deleteValue(key(), "One"), RegStatus::NotFound);
        QCOMPARE(m_store.deleteValue(key("none"), "One"), RegStatus::NotFound);
        // A key goes with its subkeys.
        QCOMPARE(m_store.deleteKey(key("Sub2")), RegStatus::Ok);
        QCOMPARE(m_store.keyExists(key("Sub2\\Deep")), RegStatus::NotFound);
        QCOMPARE(m_store.deleteKey(key("Sub2")), RegStatus::NotFound);
        // An empty path names the user's whole key, so deleting it must fail, while asking whether
        // it exists is fine.
        QCOMPARE(m_store.deleteKey(""), RegStatus::Failed);
        QCOMPARE(m_store.keyExists(""), RegStatus::Ok);
    }

    // What the store writes, the system's reg.exe reads, and the other way.
    void sameRegistryAsRegExe()
    {
        QCOMPARE(m_store.writeString(key(), "VarName", "Alice"), RegStatus::Ok);
        RegResult query = runReg({QStringLiteral("query"), hkcu(), QStringLiteral("/v"), QStringLiteral("VarName")});
        QCOMPARE(query.exitCode, 0);
        QVERIFY2(query.output.contains(QStringLiteral("REG_SZ")) && query.output.contains(QStringLiteral("Alice")),
                 qPrintable(query.output));

        // "/f" keeps reg.exe from asking before it overwrites a value, a question nobody would
        // answer here.
        RegResult add = runReg({QStringLiteral("add"), hkcu(), QStringLiteral("/v"), QStringLiteral("Counter"),
                                QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"),
                                QStringLiteral("4711"), QStringLiteral("/f")});
        QCOMPARE(add.exitCode, 0);
        std::uint32_t number = 0;
        QCOMPARE(m_store.readDword(key(), "Counter", number), RegStatus::Ok);
        QCOMPARE(number, 4711u);
    }

    // A settings key as the Linux registry file holds it imports with
    // "reg import" and reads back the same, value by value.
    void importsTheLinuxRegistryFile()
    {
        MemoryRegistryStore linuxFile;
        // The settings path is placed below the run's own key, so the import leaves the account's
        // real settings alone and cleanup() removes it.
        const std::string settings = key("Software\\Vantor");
        QCOMPARE(linuxFile.writeString(settings, "VarName", "Alice \"quoted\" C:\\path"), RegStatus::Ok);
        QCOMPARE(linuxFile.writeString(settings, "Empty", ""), RegStatus::Ok);
        QCOMPARE(linuxFile.writeDword(settings, "Counter", 123456789), RegStatus::Ok);
        QCOMPARE(linuxFile.writeDword(settings, "ShowWelcomeBalloon", 0), RegStatus::Ok);
        QCOMPARE(linuxFile.writeString(settings + "\\TrayController", "Left", "10"), RegStatus::Ok);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("HKCU.reg"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(linuxFile.contents());
        // Closing writes out the buffered bytes; reg.exe would otherwise read an incomplete file.
        out.close();
        const RegResult import = runReg({QStringLiteral("import"), QDir::toNativeSeparators(file)});
        QVERIFY2(import.exitCode == 0, qPrintable(import.output));

        for (const std::string &k : {settings, settings + "\\TrayController"}) {
            std::vector<std::string> expected;
            std::vector<std::string> got;
            QCOMPARE(linuxFile.listValues(k, expected), RegStatus::Ok);
            QCOMPARE(m_store.listValues(k, got), RegStatus::Ok);
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            // Equal name lists rule out lost as well as extra values, which the loop over the
            // expected names alone would not notice.
            QCOMPARE(got, expected);
            for (const std::string &name : expected) {
                std::string a, b;
                std::uint32_t x = 0, y = 0;
                // The status tells the type: a value that does not read as text must read as a
                // number in both stores.
                const RegStatus s = linuxFile.readString(k, name, a);
                if (s == RegStatus::Ok) {
                    QCOMPARE(m_store.readString(k, name, b), RegStatus::Ok);
                    QCOMPARE(b, a);
                } else {
                    QCOMPARE(linuxFile.readDword(k, name, x), RegStatus::Ok);
                    QCOMPARE(m_store.readDword(k, name, y), RegStatus::Ok);
                    QCOMPARE(y, x);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestWindowsRegistry)
#include "tst_windowsregistry.moc"
