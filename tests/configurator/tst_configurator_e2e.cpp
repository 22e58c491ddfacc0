// SPDX-License-Identifier: GPL-3.0-or-later
// The real vantorc as a process on a private session bus, in a throw-away
// profile, beside a stand-in tray launcher: it starts on the last tree file,
// a second start brings the first copy to the front and ends at once, and
// the tray launcher's shutdown message closes it, writing its settings.
#include "tests/support/FileNameTable.h"
#include "tests/support/PrivateSessionBus.h"

#include "core/SuitePrograms.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

// A running program whose standard error is collected as it comes.
class Program
{
public:
    Program() = default;
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardError()); });
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
        m_process.start(program, arguments);
    }
    bool has(const QString &text) const { return m_output.contains(text); }
    const QString &output() const { return m_output; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

// A throw-away profile with the programs in a folder of their own: vantorc,
// a stand-in tray launcher that waits for the shutdown message, and the two
// other siblings the installation check looks for.
struct Suite {
    QTemporaryDir dir;
    QString programs = dir.filePath(QStringLiteral("programs"));
    QString config = dir.filePath(QStringLiteral("config"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    bool ready()
    {
        if (!QDir().mkpath(programs))
            return false;
        bool ok = QFile::copy(QStringLiteral(VANTOR_SUITEPROBE), programs + QStringLiteral("/vantor"))
            && QFile::copy(QStringLiteral(VANTOR_CONFIGURATOR), programs + QStringLiteral("/vantorc"));
        // The macro editor's keyword and completion files lie beside it.
        for (const char *data : {"KeyFile.ini", "SynComp.pro"})
            ok = ok && QFile::copy(QStringLiteral(VANTOR_SOURCE_DATA "/") + QLatin1String(data),
                                   programs + QLatin1Char('/') + QLatin1String(data));
        for (const char *sibling : {"vantori", "vantorv"})
            ok = ok && writeFile(programs + QLatin1Char('/') + QLatin1String(sibling), "#!/bin/sh\n");
        const QString runtime = dir.filePath(QStringLiteral("run"));
        ok = ok && QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("VANTOR_TRACE"), QStringLiteral("1"));
        return ok;
    }
};

} // namespace

class TestConfiguratorE2e : public QObject
{
    Q_OBJECT

private slots:
    // "vantorc -open" on a tree whose folder and name hold characters of any
    // script, blanks, quotes or "%": the file opens under its own name, and
    // the setting written at the end names it byte for byte.
    void openOnAnyPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        for (const testsupport::AwkwardName &n : testsupport::awkwardNames())
            QTest::addRow("%s", n.row) << n.folder << n.file;
    }
    void openOnAnyPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        Suite suite;
        QVERIFY(suite.ready());
        QVERIFY(QDir().mkpath(suite.dir.filePath(folder)));
        const QString tree = suite.dir.filePath(folder + QLatin1Char('/') + name);
        QVERIFY(writeFile(tree, treeFileBytes({{1, "Lab"}, {2, "web01"}})));
        FileRegistryStore registry(suite.config + QStringLiteral("/vantor/HKCU.reg"));
        RegistrySettingsKey settings(registry);
        QVERIFY(settings.writeString("LastVXFFile", QFile::encodeName(tree).toStdString()));

        Program tray;
        tray.start(suite.programs + QStringLiteral("/vantor"), {}, suite.env);
        QTRY_VERIFY_WITH_TIMEOUT(tray.has(QStringLiteral("ready")), 10000);
        Program configurator;
        configurator.start(suite.programs + QStringLiteral("/vantorc"), {QStringLiteral("-open"), tree}, suite.env);
        QTRY_VERIFY_WITH_TIMEOUT(configurator.has(QStringLiteral("shown \"")), 20000);
        QVERIFY2(configurator.has(QStringLiteral("shown \"Vantor Configuration - [") + name + QStringLiteral("]\"")),
                 qPrintable(configurator.output()));
        QVERIFY2(configurator.has(QStringLiteral("loaded 2 nodes from \"") + tree + QStringLiteral("\"")),
                 qPrintable(configurator.output()));

        DBusMessageBus bus(LinuxSystemInfo().userName());
        bus.broadcast(LinuxSystemInfo().userName() + QLatin1String(kShutdownMessage), 4242, 0);
        QVERIFY(configurator.process().waitForFinished(20000));
        std::string last;
        QCOMPARE(settings.readString("LastVXFFile", last), SettingsStore::ReadStatus::Ok);
        QCOMPARE(QFile::decodeName(QByteArray::fromStdString(last)), tree);
        QVERIFY(tray.process().waitForFinished(10000));
    }

    void startHandOverAndShutdown()
    {
        Suite suite;
        QVERIFY(suite.ready());
        QTemporaryDir &dir = suite.dir;
        const QString &programs = suite.programs;
        const QString &config = suite.config;
        const QProcessEnvironment &env = suite.env;

        // The last tree file, with its second node remembered.
        const QString tree = dir.filePath(QStringLiteral("lab.vxf"));
        QVERIFY(writeFile(tree, treeFileBytes({{1, "Lab"}, {2, "web01"}, {1, "db01"}})));
        FileRegistryStore registry(config + QStringLiteral("/vantor/HKCU.reg"));
        RegistrySettingsKey settings(registry);
        QVERIFY(settings.writeString("LastVXFFile", tree.toStdString()));
        QVERIFY(settings.writeDword("SelectedNodeIndex", 2));

        Program tray;
        tray.start(programs + QStringLiteral("/vantor"), {}, env);
        QTRY_VERIFY_WITH_TIMEOUT(tray.has(QStringLiteral("ready")), 10000);

        Program first;
        first.start(programs + QStringLiteral("/vantorc"), {QStringLiteral("-open"), tree}, env);
        QTRY_VERIFY_WITH_TIMEOUT(first.has(QStringLiteral("shown \"Vantor Configuration - [lab.vxf]\"")), 20000);
        QVERIFY2(first.has(QStringLiteral("loaded 3 nodes from \"") + tree + QStringLiteral("\"")),
                 qPrintable(first.output()));

        // A second start hands over and ends at once, without a window.
        Program second;
        second.start(programs + QStringLiteral("/vantorc"), {QStringLiteral("-open"), QStringLiteral("-new_file")},
                     env);
        QVERIFY(second.process().waitForFinished(20000));
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(!second.has(QStringLiteral("shown")), qPrintable(second.output()));
        QTRY_VERIFY_WITH_TIMEOUT(first.has(QStringLiteral("brought to front")), 10000);

        // The tray launcher's shutdown message closes it.
        DBusMessageBus bus(LinuxSystemInfo().userName());
        bus.broadcast(LinuxSystemInfo().userName() + QLatin1String(kShutdownMessage), 4242, 0);
        QVERIFY(first.process().waitForFinished(20000));
        QCOMPARE(first.process().exitCode(), 0);
        QVERIFY2(first.has(QStringLiteral("ended")), qPrintable(first.output()));

        // Its last settings: the tree file and the node that had the focus.
        std::string last;
        QCOMPARE(settings.readString("LastVXFFile", last), SettingsStore::ReadStatus::Ok);
        QCOMPARE(QString::fromStdString(last), tree);
        std::uint32_t index = 0;
        QCOMPARE(settings.readDword("SelectedNodeIndex", index), SettingsStore::ReadStatus::Ok);
        QCOMPARE(index, 2u);
        std::string placement;
        QCOMPARE(registry.readString("Software\\Vantor\\TMainForm", "NormPos", placement), RegStatus::Ok);
        // The tree file was not touched.
        QCOMPARE(slurp(tree), treeFileBytes({{1, "Lab"}, {2, "web01"}, {1, "db01"}}));

        // A logout or kill ends it without questions, its temporary macro
        // files deleted (they may hold passwords).
        const QString temp = dir.filePath(QStringLiteral("data/Vantor/Temp_TTL"));
        // The shutdown message ended the tray launcher's stand-in too.
        QVERIFY(tray.process().waitForFinished(10000));
        Program tray2;
        tray2.start(programs + QStringLiteral("/vantor"), {}, env);
        QTRY_VERIFY_WITH_TIMEOUT(tray2.has(QStringLiteral("ready")), 10000);
        Program third;
        third.start(programs + QStringLiteral("/vantorc"), {QStringLiteral("-open"), tree}, env);
        QTRY_VERIFY_WITH_TIMEOUT(third.has(QStringLiteral("shown")), 20000);
        QVERIFY(QDir(temp).exists());
        QVERIFY(writeFile(temp + QStringLiteral("/~macroC1.ttl"), "sendln 'secret'"));
        third.process().terminate();
        QVERIFY(third.process().waitForFinished(20000));
        QCOMPARE(third.process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(third.has(QStringLiteral("ended")), qPrintable(third.output()));
        QVERIFY(!QFile::exists(temp + QStringLiteral("/~macroC1.ttl")));
    }
};

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestConfiguratorE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configurator_e2e.moc"
