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
// - scriptsmith.exe, driven with the keyboard, adds a connection to the tray
//   launcher's tree, which the running launcher rereads and runs by name;
// - a login stored with "vxf.exe login set" in the Credential Manager reaches
//   only the macro Tera Term reads, not the tree file, a command line, the
//   data folder or the registry in the clear; an unknown one is named;
// - vantorv.exe, vantori.exe and scriptsmith.exe show their windows.
// A program that the Windows build does not make yet is skipped by name.
#include "core/NodeRecord.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/windows/WindowsMessageBus.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <cctype>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace vantor;
using vantor::testsupport::FinishedProcess;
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

// A key press as the keyboard makes it, with a modifier (VK_CONTROL,
// VK_MENU) held when asked.
void pressKey(WORD key, WORD modifier = 0)
{
    std::vector<INPUT> inputs;
    auto add = [&inputs](WORD vk, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (modifier)
        add(modifier, false);
    add(key, false);
    add(key, true);
    if (modifier)
        add(modifier, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Until the program has handled what it was sent: its queue empty and
// waiting for input (also on a slow machine), then the tenth of a second a
// button takes to click after its mnemonic.
void settle(qint64 pid)
{
    QTest::qWait(200);
    if (HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, static_cast<DWORD>(pid))) {
        WaitForInputIdle(process, 10000);
        CloseHandle(process);
    }
    QTest::qWait(400);
}

// Keys, each a VK_ code (a letter's is its capital) with its modifier or 0,
// pressed one after the other into the program's focused window.
void pressKeys(qint64 pid, std::initializer_list<std::pair<WORD, WORD>> keys)
{
    for (const auto &[key, modifier] : keys) {
        pressKey(key, modifier);
        settle(pid);
    }
}

// Small letters and digits typed into the focused field.
void typeLetters(const char *text)
{
    for (const char *c = text; *c; ++c)
        pressKey(static_cast<WORD>(std::toupper(static_cast<unsigned char>(*c))));
}

QString installedProgram(const char *name)
{
    return installFolder() + u'/' + QLatin1String(name) + QStringLiteral(".exe");
}

// A console program to its end, fed `input`; its messages with its output.
FinishedProcess runToEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                         const QByteArray &input = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    return vantor::testsupport::runToEnd(p, program, arguments, input);
}

// The text in bytes as UTF-8 or as UTF-16 (the registry's exports).
bool holds(const QByteArray &bytes, const QString &text)
{
    return bytes.contains(text.toUtf8())
           || bytes.contains(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
}

// Every file below folder that holds the text.
QStringList filesHolding(const QString &folder, const QString &text)
{
    QStringList hits;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (holds(slurp(it.next()), text))
            hits << it.filePath();
    }
    return hits;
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

QByteArray twoConnections()
{
    return treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect 'db01'"}});
}

// The visible window of a process with that caption, once it shows (a minute at most).
HWND shownWindow(qint64 pid, const QString &caption)
{
    HWND window = nullptr;
    for (QDeadlineTimer deadline(60000); !(window = windowWithCaption(pid, caption)) && !deadline.hasExpired();)
        QTest::qWait(100);
    return window;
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
    void wizardAddsConnectionTrayShows();
    void loginReachesOnlyTheMacroTeraTermReads();
    void infoWindowsShow_data();
    void infoWindowsShow();
    void cleanupTestCase();

private:
    bool installed(const char *program) const
    {
        return QFileInfo::exists(installedProgram(program));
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
    // A tree file of the test's folder as the tray launcher's file; empty
    // when it cannot be written.
    QString launcherTree(const QString &name, const QByteArray &bytes)
    {
        const QString path = native(m_dir.filePath(name));
        return writeFile(path, bytes) && set("LastVXFFile", path) ? path : QString();
    }
    void shutDown(Program &tray)
    {
        WindowsMessageBus bus(m_user);
        bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
        QVERIFY2(tray.process().waitForFinished(30000), qPrintable(tray.output()));
    }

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
    // A second start hands its file or its -run over and ends.
    QVERIFY(setDword("Kill2ndInstance", 0));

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
    const QString lab = launcherTree(QStringLiteral("Lab.vxf"), twoConnections());
    QVERIFY(!lab.isEmpty());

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
    const QByteArray original = twoConnections();
    const QString tree = launcherTree(QStringLiteral("office.vxf"), original);
    QVERIFY(!tree.isEmpty());
    QVERIFY(setDword("SelectedNodeIndex", 1));

    Program tray(QStringLiteral("vantor"));
    tray.start({}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(2, tree)), qPrintable(tray.output()), 60000);

    Program config(QStringLiteral("vantorc"));
    config.start({QStringLiteral("-open"), tree}, m_env);
    const QString caption = QStringLiteral("Vantor Configuration - [office.vxf]");
    const HWND window = shownWindow(config.process().processId(), caption);
    QVERIFY2(window, qPrintable(windowCaptions(config.process().processId()).join(u'|') + config.output()));

    // A new child node (Ctrl+I), its name taken as offered, then Save (Ctrl+S).
    SetForegroundWindow(window);
    QTest::qWait(1000);
    pressKey('I', VK_CONTROL);
    QTest::qWait(1000);
    pressKey(VK_RETURN);
    QTest::qWait(1000);
    pressKey('S', VK_CONTROL);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(3, tree)), qPrintable(tray.output() + config.output()), 60000);
    QVERIFY(slurp(tree) != original);

    WindowsMessageBus bus(m_user);
    bus.broadcast(QStringLiteral("VantorShutdownMessage"), 0, 0);
    QVERIFY2(tray.process().waitForFinished(30000), qPrintable(tray.output()));
    QVERIFY2(config.process().waitForFinished(30000), qPrintable(config.output()));
}

// The wizard as a user goes through it: a Telnet connection to a typed host
// name without credentials, into the tray launcher's own tree file with
// "Open this file in Vantor" on. The running launcher rereads the tree after
// the wizard's broadcast and runs the new connection by its menu path.
void TestWindowsE2e::wizardAddsConnectionTrayShows()
{
    if (!installed("vantor") || !installed("scriptsmith"))
        QSKIP("vantor.exe or scriptsmith.exe is not built for Windows yet");
    const QString tree = launcherTree(QStringLiteral("Wizard.vxf"), twoConnections());
    QVERIFY(!tree.isEmpty());

    Program tray(QStringLiteral("vantor"));
    tray.start({}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(2, tree)), qPrintable(tray.output()), 60000);

    Program wizard(QStringLiteral("scriptsmith"));
    wizard.start({}, m_env);
    const qint64 pid = wizard.process().processId();
    const HWND window = shownWindow(pid, QStringLiteral("Tera Term Scriptsmith for Vantor"));
    QVERIFY2(window, qPrintable(windowCaptions(pid).join(u'|') + wizard.output()));
    SetForegroundWindow(window);
    QTest::qWait(1000);
    // Welcome: Next (the focus is on it). Connection type: Tab past Cancel
    // to Telnet, check it, Next; the focus follows onto each page's first field.
    pressKeys(pid, {{'N', VK_MENU}, {VK_TAB, 0}, {VK_TAB, 0}, {VK_SPACE, 0}, {'N', VK_MENU}});
    typeLetters("wizhost");
    // Port 23 as offered; user name method: check the first, arrow down to
    // "Macro should not send user credentials"; the tree file as offered
    // (the launcher's), the name "My Connection" as offered: Next generates.
    pressKeys(pid, {{'N', VK_MENU}, {'N', VK_MENU}, {VK_SPACE, 0}, {VK_DOWN, 0}, {VK_DOWN, 0}, {'N', VK_MENU},
                    {'N', VK_MENU}, {'N', VK_MENU}});
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(loadedLine(3, tree)), qPrintable(tray.output() + wizard.output()), 60000);
    // The menu is built anew from the reread tree.
    QTRY_VERIFY2_WITH_TIMEOUT(tray.output().mid(tray.output().indexOf(loadedLine(3, tree)))
                                  .contains(QStringLiteral("vantor: menu ready")),
                              qPrintable(tray.output()), 30000);
    QVERIFY2(slurp(tree).contains("My Connection"), slurp(tree).constData());
    // The launcher's file as it was: a Windows path.
    QCOMPARE(get("LastVXFFile"), tree);

    // The new connection runs from the running launcher's tree by its path.
    const qsizetype before = recordedRuns(runsFile()).size();
    QProcess second;
    second.setProcessEnvironment(m_env);
    second.start(installFolder() + QStringLiteral("/vantor.exe"), {QStringLiteral("-run"), QStringLiteral("\\My Connection")});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(recordedRuns(runsFile()).size() > before, qPrintable(tray.output()), 60000);
    const QString macro = recordedRuns(runsFile()).at(before).value(QStringLiteral("macro")).toObject()
                              .value(QStringLiteral("text")).toString();
    QVERIFY2(macro.contains(QStringLiteral("connect \"wizhost:23 /nossh")), qPrintable(macro));
    QVERIFY2(macro.contains(QStringLiteral("Tera Term Scriptsmith for Vantor")), qPrintable(macro));

    shutDown(tray);
    // The wizard runs on until its user ends it.
    QCOMPARE(wizard.process().state(), QProcess::Running);
}

// A login in the Credential Manager (Wine's advapi32 Cred* functions behind
// QtKeychain): stored with vxf.exe from standard input, used through both
// markers by a node the tray launcher runs into the stand-in. Only the macro
// the stand-in read holds the secrets; the tree file, the command lines and
// the data folder after the launcher's end do not. An unknown login stops
// the run with a message naming it.
void TestWindowsE2e::loginReachesOnlyTheMacroTeraTermReads()
{
    if (!installed("vantor") || !installed("vxf"))
        QSKIP("vantor.exe or vxf.exe is not built for Windows yet");
    const QString user = QStringLiteral("bob-the-operator");
    const QString password = QStringLiteral("Pa55-w0rd-xyzzy");
    const FinishedProcess stored = runToEnd(installedProgram("vxf"), {QStringLiteral("login"), QStringLiteral("set"),
                                                             QStringLiteral("lab net")},
                                     m_env, (user + u'\n' + password + u'\n').toUtf8());
    QVERIFY2(stored.exitCode == 0, stored.out.constData());
    QVERIFY2(!stored.out.contains(password.toUtf8()), stored.out.constData());
    const FinishedProcess listed = runToEnd(installedProgram("vxf"), {QStringLiteral("login"), QStringLiteral("list")}, m_env);
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.out.split('\n').contains("lab net") || listed.out.contains("lab net\r\n"), listed.out.constData());

    const QString tree = launcherTree(QStringLiteral("Logins.vxf"),
                                      treeFileBytes({{1, "Lab", "connect 'jump'"},
                                                     {2, "web01", "sendln '$user:lab net$'\r\nsendln '$password:lab net$'"},
                                                     {2, "gone", "sendln '$password:gone$'"}}));
    QVERIFY(!tree.isEmpty());
    const qsizetype before = recordedRuns(runsFile()).size();

    Program tray(QStringLiteral("vantor"));
    tray.start({QStringLiteral("-run"), QStringLiteral("\\Lab\\web01")}, m_env);
    QTRY_VERIFY2_WITH_TIMEOUT(recordedRuns(runsFile()).size() > before, qPrintable(tray.output()), 60000);
    const QJsonObject run = recordedRuns(runsFile()).at(before);
    const QString macro = run.value(QStringLiteral("macro")).toObject().value(QStringLiteral("text")).toString();
    QVERIFY2(macro.contains(QStringLiteral("sendln '") + user + QStringLiteral("'\r\nsendln '") + password
                            + QStringLiteral("'")),
             qPrintable(macro));
    QStringList argv;
    for (const QJsonValue &argument : run.value(QStringLiteral("argv")).toArray())
        argv << argument.toString();
    QVERIFY2(!argv.join(u' ').contains(password) && !argv.join(u' ').contains(user), qPrintable(argv.join(u' ')));
    QVERIFY(!tray.process().arguments().join(u' ').contains(password));
    QVERIFY(filesHolding(m_dir.path(), password) == QStringList{runsFile()});
    QVERIFY(!slurp(tree).contains(password.toUtf8()) && !slurp(tree).contains(user.toUtf8()));

    // An unknown login: a message naming it, and Tera Term is not started.
    const FinishedProcess gone = runToEnd(installedProgram("vantor"), {QStringLiteral("-run"), QStringLiteral("\\Lab\\gone")}, m_env);
    QCOMPARE(gone.exitCode, 0);
    QTRY_VERIFY2_WITH_TIMEOUT(tray.hasLine(QStringLiteral("vantor: box shown: The login \"gone\" is not in the login store.")),
                              qPrintable(tray.output()), 30000);
    QCOMPARE(recordedRuns(runsFile()).size(), before + 1);

    // The launcher's clean-up at its end leaves no secret in the data folder.
    shutDown(tray);
    const QString data = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + QStringLiteral("/Vantor");
    QVERIFY2(filesHolding(data, password).isEmpty(), qPrintable(filesHolding(data, password).join(u' ')));
    QVERIFY2(filesHolding(data, user).isEmpty(), qPrintable(filesHolding(data, user).join(u' ')));
    QVERIFY(!tray.output().contains(password));
    // Nor does the registry hold it in the clear: the settings key, the
    // Credential Manager's own keys (Wine keeps them there), all of HKCU\Software.
    const QString exported = native(m_dir.filePath(QStringLiteral("software.reg")));
    const FinishedProcess reg = runToEnd(QStringLiteral("reg.exe"), {QStringLiteral("export"), QStringLiteral("HKCU\\Software"),
                                                              exported, QStringLiteral("/y")},
                                  m_env);
    QVERIFY2(reg.exitCode == 0, reg.out.constData());
    const QByteArray registry = slurp(exported);
    QVERIFY2(holds(registry, QStringLiteral("LoginNames")) && holds(registry, QStringLiteral("Vantor/login:lab net")),
             qPrintable(exported));
    QVERIFY2(!holds(registry, password), "the registry holds the login's password in the clear");

    const FinishedProcess deleted = runToEnd(installedProgram("vxf"), {QStringLiteral("login"), QStringLiteral("delete"),
                                                              QStringLiteral("lab net")},
                                      m_env);
    QVERIFY2(deleted.exitCode == 0, deleted.out.constData());
    const FinishedProcess after = runToEnd(installedProgram("vxf"), {QStringLiteral("login"), QStringLiteral("list")}, m_env);
    QVERIFY2(!after.out.contains("lab net"), after.out.constData());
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
    QVERIFY2(shownWindow(p.process().processId(), caption),
             qPrintable(windowCaptions(p.process().processId()).join(u'|') + p.output()));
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
