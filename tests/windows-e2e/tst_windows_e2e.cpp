// SPDX-License-Identifier: GPL-3.0-or-later
// The suite as a Windows user gets it, under Wine: the installed programs
// (scripts/windows-stage installs them silently first and names the folder
// in VANTOR_WINDOWS_INSTALL) with the real registry, registered window
// messages and Tera Term's stand-in in one of Tera Term's usual places.
//
// - vantor.exe loads the tree, a second start with -open hands a file over,
//   and the scheduler runs a node into ttermpro.exe with Windows paths in
//   /F=, /M= and /L=;
// - vantorc.exe -open FILE shows "Vantor Configuration - [NAME]", saves a
//   change, and the tray launcher rereads the tree after the broadcast;
// - vantorv.exe, vantori.exe and scriptsmith.exe show their windows.
// A program that the Windows build does not make yet is skipped by name.
#include "core/NodeRecord.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/windows/WindowsMessageBus.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <memory>
#include <vector>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

QString installFolder()
{
    return QDir::fromNativeSeparators(qEnvironmentVariable("VANTOR_WINDOWS_INSTALL"));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray slurp(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An installed program as a running process, its trace collected as it comes.
class Program
{
public:
    explicit Program(const QString &name) : m_name(name) {}
    ~Program() { stop(); }
    void start(const QStringList &arguments, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
        m_process.start(installFolder() + u'/' + m_name + QStringLiteral(".exe"), arguments);
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool hasLine(const QString &line) const { return m_output.contains(line + u'\n') || m_output.contains(line + QStringLiteral("\r\n")); }
    const QString &output() const { return m_output; }
    QProcess &process() { return m_process; }

private:
    QString m_name;
    QProcess m_process;
    QString m_output;
};

// The visible top-level windows of a process, with their captions.
QStringList windowCaptions(qint64 pid)
{
    struct Search {
        DWORD pid;
        QStringList captions;
    } search{static_cast<DWORD>(pid), {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->pid && IsWindowVisible(window)) {
                wchar_t text[512] = {};
                GetWindowTextW(window, text, 512);
                s->captions << QString::fromWCharArray(text);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.captions;
}

HWND windowWithCaption(qint64 pid, const QString &caption)
{
    struct Search {
        DWORD pid;
        QString caption;
        HWND found;
    } search{static_cast<DWORD>(pid), caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t text[512] = {};
            GetWindowTextW(window, text, 512);
            if (owner == s->pid && IsWindowVisible(window) && QString::fromWCharArray(text) == s->caption) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A key press as the keyboard makes it, with Ctrl held when asked.
void pressKey(WORD key, bool control = false)
{
    std::vector<INPUT> inputs;
    auto add = [&inputs](WORD vk, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (control)
        add(VK_CONTROL, false);
    add(key, false);
    add(key, true);
    if (control)
        add(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

QList<QJsonObject> recordedRuns(const QString &path)
{
    QList<QJsonObject> runs;
    for (const QByteArray &line : slurp(path).split('\n')) {
        if (!line.trimmed().isEmpty())
            runs << QJsonDocument::fromJson(line).object();
    }
    return runs;
}

QString loadedLine(int nodes, const QString &file)
{
    return QStringLiteral("vantor: loaded %1 nodes from \"%2\"").arg(nodes).arg(file);
}

} // namespace

class TestWindowsE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trayLoadsHandsOverAndRunsTeraTerm();
    void configurationUtilitySavesAndTrayRereads();
    void infoWindowsShow_data();
    void infoWindowsShow();
    void cleanupTestCase();

private:
    bool installed(const char *program) const
    {
        return QFileInfo::exists(installFolder() + u'/' + QLatin1String(program) + QStringLiteral(".exe"));
    }
    bool set(const char *name, const QString &value) { return m_settings->writeString(name, value.toStdString()); }
    bool setDword(const char *name, std::uint32_t value) { return m_settings->writeDword(name, value); }
    QString get(const char *name)
    {
        std::string value;
        m_settings->readString(name, value);
        return QString::fromStdString(value);
    }
    QString native(const QString &path) const { return QDir::toNativeSeparators(path); }
    QString runsFile() const { return m_dir.filePath(QStringLiteral("runs.jsonl")); }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    std::unique_ptr<RegistryStore> m_registry;
    std::unique_ptr<RegistrySettingsKey> m_settings;
    QString m_user;
};

void TestWindowsE2e::initTestCase()
{
    QVERIFY2(!installFolder().isEmpty(), "VANTOR_WINDOWS_INSTALL names the installed suite");
    QVERIFY2(QFileInfo::exists(installFolder() + QStringLiteral("/vxf.exe")), qPrintable(installFolder()));
    QVERIFY(m_dir.isValid());
    m_registry = makeUserRegistry();
    m_settings = std::make_unique<RegistrySettingsKey>(*m_registry);
    m_user = makeSystemInfo()->userName();

    // Tera Term where its installer puts it, found by the programs
    // themselves: Path2TeraTerm is left unset. The stand-in is a Qt program
    // and takes the installed suite's DLLs.
    const QString teraTerm = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles(x86)",
                                                                             QStringLiteral("C:\\Program Files (x86)")))
                             + QStringLiteral("/TeraTerm");
    QVERIFY(QDir().mkpath(teraTerm + QStringLiteral("/platforms")));
    const QString standin = QDir::fromNativeSeparators(qEnvironmentVariable("VANTOR_WINDOWS_STANDIN"));
    QFile::remove(teraTerm + QStringLiteral("/ttermpro.exe"));
    QVERIFY2(QFile::copy(standin, teraTerm + QStringLiteral("/ttermpro.exe")), qPrintable(standin));
    for (const QString &dll : QDir(installFolder()).entryList({QStringLiteral("*.dll")}, QDir::Files))
        QFile::copy(installFolder() + u'/' + dll, teraTerm + u'/' + dll);
    QFile::copy(installFolder() + QStringLiteral("/platforms/qwindows.dll"), teraTerm + QStringLiteral("/platforms/qwindows.dll"));
    QVERIFY(writeFile(teraTerm + QStringLiteral("/teraterm.ini"), "[Tera Term]\r\nVTColor=255,255,255,0,0,0\r\n"));
    m_settings->deleteValue("Path2TeraTerm");
    QVERIFY(set("ShowWelcomeBalloon", QStringLiteral("no")));

    // The installed folder only: no DLL of the build on the programs' path.
    m_env = QProcessEnvironment::systemEnvironment();
    const QString windows = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\windows"));
    m_env.insert(QStringLiteral("PATH"), windows + QStringLiteral("\\system32;") + windows);
    m_env.remove(QStringLiteral("WINEPATH"));
    m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
    m_env.insert(QStringLiteral("VANTOR_STANDIN_RECORD"), native(runsFile()));
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
}

void TestWindowsE2e::trayLoadsHandsOverAndRunsTeraTerm()
{
    if (!installed("vantor"))
        QSKIP("vantor.exe is not built for Windows yet");
    const QString lab = native(m_dir.filePath(QStringLiteral("Lab.vxf")));
    QVERIFY(writeFile(lab, treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect 'db01'"}})));
    QVERIFY(set("LastVXFFile", lab));
    QVERIFY(setDword("Kill2ndInstance", 0));

    Program first(QStringLiteral("vantor"));
    first.start({}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(first.hasLine(QStringLiteral("vantor: tray icon shown")), qPrintable(first.output()), 60000);
    QTRY_VERIFY2_WITH_TIMEOUT(first.hasLine(loadedLine(2, lab)), qPrintable(first.output()), 30000);

    // A second start hands its file to the first through the registered
    // message and ends; the first switches to it. Its folder has a blank,
    // so the paths Tera Term gets need their quotes.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("Jobs folder"))));
    const QString jobs = native(m_dir.filePath(QStringLiteral("Jobs folder/Jobs.vxf")));
    QVERIFY(writeFile(jobs, treeFileBytes({{1, "uptime every minute", "sendln 'uptime'",
                                             NodeFlag::Schedule | NodeFlag::LogSession, "* * * * *"},
                                            {1, "db01", "connect 'db01'"}})));
    QProcess second;
    second.setProcessEnvironment(m_env);
    second.start(installFolder() + QStringLiteral("/vantor.exe"), {QStringLiteral("-open"), jobs});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(first.hasLine(loadedLine(2, jobs)), qPrintable(first.output()), 30000);
    QCOMPARE(get("LastVXFFile"), jobs);
    QCOMPARE(first.process().state(), QProcess::Running);

    // The scheduler aligns to a minute, then runs the node in the next one.
    QTRY_VERIFY2_WITH_TIMEOUT(!recordedRuns(runsFile()).isEmpty(), qPrintable(first.output()), 150000);
    const QJsonObject run = recordedRuns(runsFile()).first();
    QStringList switches;
    for (const QJsonValue &argument : run.value(QStringLiteral("argv")).toArray())
        switches << argument.toString();
    const QString all = switches.join(u' ');
    // Windows paths as Windows programs take them: a drive, backslashes.
    const QRegularExpression windowsPath(QStringLiteral("^[A-Za-z]:\\\\[^/]*$"));
    const QJsonObject macro = run.value(QStringLiteral("macro")).toObject();
    const QJsonObject config = run.value(QStringLiteral("config")).toObject();
    QVERIFY2(windowsPath.match(macro.value(QStringLiteral("path")).toString()).hasMatch(), qPrintable(all));
    QVERIFY2(windowsPath.match(config.value(QStringLiteral("path")).toString()).hasMatch(), qPrintable(all));
    QVERIFY2(windowsPath.match(run.value(QStringLiteral("log")).toString()).hasMatch(), qPrintable(all));
    QVERIFY2(macro.value(QStringLiteral("exists")).toBool(), qPrintable(all));
    QVERIFY(macro.value(QStringLiteral("text")).toString().contains(QStringLiteral("sendln 'uptime'")));
    QVERIFY(config.value(QStringLiteral("exists")).toBool());
    QVERIFY2(all.contains(QStringLiteral("/F=")) && all.contains(QStringLiteral("/M=")) && all.contains(QStringLiteral("/L=")),
             qPrintable(all));
    // The temporary macro and the log live in the data folder.
    const QString data = QDir::toNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + QStringLiteral("\\Vantor\\");
    QVERIFY2(macro.value(QStringLiteral("path")).toString().startsWith(data + QStringLiteral("Temp_TTL\\"), Qt::CaseInsensitive),
             qPrintable(all));
    QVERIFY2(run.value(QStringLiteral("log")).toString().startsWith(data + QStringLiteral("Logs\\"), Qt::CaseInsensitive),
             qPrintable(all));

    WindowsMessageBus bus(m_user);
    bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
    QVERIFY2(first.process().waitForFinished(30000), qPrintable(first.output()));
    QCOMPARE(first.process().exitCode(), 0);
}

void TestWindowsE2e::configurationUtilitySavesAndTrayRereads()
{
    if (!installed("vantor") || !installed("vantorc"))
        QSKIP("vantor.exe or vantorc.exe is not built for Windows yet");
    // Another name than the first case's: Windows names ignore letter case.
    const QString tree = native(m_dir.filePath(QStringLiteral("office.vxf")));
    const QByteArray original = treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect 'db01'"}});
    QVERIFY(writeFile(tree, original));
    QVERIFY(set("LastVXFFile", tree));
    QVERIFY(setDword("SelectedNodeIndex", 1));

    Program tray(QStringLiteral("vantor"));
    tray.start({}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(2, tree)), qPrintable(tray.output()), 60000);

    Program config(QStringLiteral("vantorc"));
    config.start({QStringLiteral("-open"), tree}, m_env);
    const QString caption = QStringLiteral("Vantor Configuration - [office.vxf]");
    HWND window = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT((window = windowWithCaption(config.process().processId(), caption)) != nullptr,
                              qPrintable(windowCaptions(config.process().processId()).join(u'|') + config.output()), 60000);

    // A new child node (Ctrl+I), its name taken as offered, then Save (Ctrl+S).
    SetForegroundWindow(window);
    QTest::qWait(1000);
    pressKey('I', true);
    QTest::qWait(1000);
    pressKey(VK_RETURN);
    QTest::qWait(1000);
    pressKey('S', true);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(3, tree)), qPrintable(tray.output() + config.output()), 60000);
    QVERIFY(slurp(tree) != original);

    WindowsMessageBus bus(m_user);
    bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
    QVERIFY2(tray.process().waitForFinished(30000), qPrintable(tray.output()));
    QVERIFY2(config.process().waitForFinished(30000), qPrintable(config.output()));
}

void TestWindowsE2e::infoWindowsShow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("closesWithTray");
    // The arguments the tray launcher's menu starts them with.
    QTest::addRow("vantorv") << QStringLiteral("vantorv") << QStringList{QStringLiteral("-show")}
                             << QStringLiteral("Vantor:  Version Details") << true;
    QTest::addRow("vantori") << QStringLiteral("vantori") << QStringList{QStringLiteral("-show"), QStringLiteral("1")}
                             << QStringLiteral("Vantor: Network Adapter Details") << true;
    // The wizard runs on its own, as often as it is started, and stays.
    QTest::addRow("scriptsmith") << QStringLiteral("scriptsmith") << QStringList{}
                                 << QStringLiteral("Tera Term Scriptsmith for Vantor") << false;
}

// The two information programs run beside the tray launcher, and the
// installation check wants all four programs; the wizard shows its window too.
void TestWindowsE2e::infoWindowsShow()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    QFETCH(bool, closesWithTray);
    for (const char *needed : {"vantor", "vantorc", "vantori", "vantorv"}) {
        if (!installed(needed))
            QSKIP(qPrintable(QLatin1String(needed) + QStringLiteral(".exe is not built for Windows yet")));
    }
    QVERIFY(set("LastVXFFile", QString()));
    Program tray(QStringLiteral("vantor"));
    tray.start({}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(QStringLiteral("vantor: tray icon shown")), qPrintable(tray.output()), 60000);

    Program p(program);
    p.start(arguments, m_env);
    QVERIFY(p.process().waitForStarted(30000));
    QTRY_VERIFY2_WITH_TIMEOUT(windowWithCaption(p.process().processId(), caption) != nullptr,
                              qPrintable(windowCaptions(p.process().processId()).join(u'|') + p.output()), 60000);
    QCOMPARE(p.process().state(), QProcess::Running);

    // The tray launcher's end closes the information programs too.
    WindowsMessageBus bus(m_user);
    bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
    QVERIFY2(tray.process().waitForFinished(30000), qPrintable(tray.output()));
    if (closesWithTray) {
        QVERIFY2(p.process().waitForFinished(30000), qPrintable(p.output()));
    } else {
        QVERIFY(!p.process().waitForFinished(2000));
        QVERIFY(windowWithCaption(p.process().processId(), caption) != nullptr);
    }
}

void TestWindowsE2e::cleanupTestCase()
{
}

QTEST_MAIN(TestWindowsE2e)
#include "tst_windows_e2e.moc"
