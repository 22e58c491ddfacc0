// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeSystemInfo.h"
#include "core/MemorySettingsStore.h"
#include "run/NodeRunner.h"
#include "core/NodeText.h"
#include "platform/ProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MemoryLoginStore.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace vantor;
using namespace vantor::testsupport;

// Qt Test keeps data columns in QVariants, which need these types registered. The macro has to
// stand at global scope, before the first column that uses the type.
Q_DECLARE_METATYPE(vantor::RunnerProgram)
Q_DECLARE_METATYPE(vantor::RunResult)
Q_DECLARE_METATYPE(vantor::DialogButton)

namespace {

const QString kStandin = QStringLiteral(VANTOR_STANDIN);
const QString kTeraTermIni = QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini");
// Short names for the data tables. In these tests the two programs differ in their file names
// ("~macroC1.ttl" against "~macro0.ttl"), in the first run number (1 against 0) and in that the
// tray launcher alone stores its counter, as "RunVXFfn".
constexpr RunnerProgram C = RunnerProgram::Configurator;
constexpr RunnerProgram T = RunnerProgram::TrayLauncher;

std::string sb(const QString &s) { return sb(s.toLatin1()); }

// A file that cannot be opened gives a text no test expects, so a failing compare shows at once
// that the file was missing rather than empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// lstat() looks at the entry itself: a link left in place of a file shows its own mode, not that
// of its target. 07777 keeps the permission bits with setuid, setgid and sticky. The error value
// 0xFFFF lies above that mask, so it cannot equal a real mode.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// Replaces the first whole line `from` of a CR LF text; false when absent.
bool replaceLine(QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // both the compare and the replacement add it. "BGEnable=0" matches the piece "BGEnable=0\r"
    // and nothing longer. On false the text is unchanged, so a test that wraps the call in QVERIFY
    // also proves that the shipped file has the line.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line == from + '\r') {
            line = to + '\r';
            text = lines.join('\n');
            return true;
        }
    }
    return false;
}

// The value of a key's first line in a CR LF text ("<none>" when absent).
QByteArray lineOf(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(key + '='))
            return line.chopped(line.endsWith('\r') ? 1 : 0);
    }
    return "<none>";
}

// The form the tests expect of the log switch: quotes appear only around a path with a blank.
QString quoteIfSpace(const QString &s) { return s.contains(u' ') ? u'"' + s + u'"' : s; }

// Starts programs for real and keeps what it was asked, so that a test can
// compare the exact parameter string as well as what the program received.
class ForwardingLauncher : public ProgramLauncher
{
public:
    bool startProgram(const QString &program, const QString &parameters) override
    {
        // Noted before the start, so an attempt that fails is in the list as well.
        starts.append({program, parameters});
        return m_system.startProgram(program, parameters);
    }
    // Refuses to open documents; the tests with this launcher start programs only.
    bool open(const QString &) override { return false; }

    QList<RecordingProgramLauncher::Start> starts;

private:
    SystemProgramLauncher m_system;
};

// "Servers" with one child, in both forms: the configuration utility's tree
// (fields encoded) and the tray launcher's flat array (decoded).
struct Branch {
    // The tree owns its nodes and "node" points to the child inside it, so the pointer is dead
    // once the tree is cleared.
    NodeTree tree;
    NodeList flat;
    TreeNode *node = nullptr;

    explicit Branch(NodeRecord child, NodeRecord parent = nodeRecord({1, "Servers", "connect 'jump'"}))
    {
        // The levels are set here whatever the records say, because the tree launcher form has
        // nothing else that tells a child from its parent.
        parent.level = 1;
        child.level = 2;
        // Has to come before the encoding below: the flat list takes the plain texts and the tree
        // the encoded ones, from the same two records. The child is at index 1, which
        // Sandbox::run() relies on.
        flat = {parent, child};
        parent.macro = encodeField(parent.macro);
        child.macro = encodeField(child.macro);
        child.popup = encodeField(child.popup);
        TreeNode *top = tree.addChild(tree.top(), parent);
        node = tree.addChild(top, child);
    }
};

// Five groups of six numbers, each group red, green and blue of the text and then of the
// background. In order they match VTColor, VTBoldColor, VTBlinkColor, VTReverseColor and URLColor:
// the first group, 0:255:0:0:0:0, is expected as "VTColor=0,255,0,0,0,0". The fourth is the first
// with text and background exchanged.
const char *const kGreenOnBlack = "0:255:0:0:0:0:255:255:0:0:0:0:0:255:255:0:0:0:0:0:0:0:255:0:255:0:255:0:0:0";

// A private profile: temporary XDG folders and HOME, a program folder, Tera
// Term's folder with the shipped teraterm.ini and a ttermpro.exe.
struct Sandbox {
    // Declared first and therefore destroyed last, so the folder outlives the members that were
    // set up with paths in it.
    QTemporaryDir dir;
    EnvGuard env;
    FakeSystemInfo system;
    ScriptedDialogService dialogs;
    RecordingProgramLauncher launcher;
    MemorySettingsStore store;
    Settings settings;
    // A fixed clock, so that names with a time can be compared exactly: a log file gets
    // "20261214104133". The runner asks for it through a callback that reads this member at each
    // call.
    LocalTime now{2026, 12, 14, 10, 41, 33, 1};
    QString dataHome;  // the local data folder, ending with "/"
    QString teraTerm;  // ttermpro.exe
    QString treeFile;

    explicit Sandbox(const QString &dataHomeName = QStringLiteral("data"))
    {
        QDir root(dir.path());
        // The data folder is not among these: it does not exist until a run or the test itself
        // creates it, so a test can tell that a refused run made no files there.
        for (const char *sub : {"config", "runtime", "home", "prog", "Tera Term"})
            root.mkpath(QString::fromLatin1(sub));
        env.set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        env.set("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("runtime")));
        env.set("HOME", QFile::encodeName(dir.filePath("home")));
        // A Wine prefix in the environment of whoever runs the tests would otherwise take part in
        // turning Windows paths into local ones.
        env.unset("WINEPREFIX");
        dataHome = dir.filePath(dataHomeName) + u'/';
        env.set("XDG_DATA_HOME", QFile::encodeName(dataHome));
        system.setLocalDataFolder(dataHome);
        system.setProgramFolder(dir.filePath("prog") + u'/');
        system.setProgramPath(dir.filePath("prog/vantor"));
        system.setUserName(QStringLiteral("Tester"));
        teraTerm = dir.filePath("Tera Term/ttermpro.exe");
        QFile::copy(kTeraTermIni, dir.filePath("Tera Term/teraterm.ini"));
        writeFile(teraTerm, "#!/bin/false\n");
        settings.Path2TeraTerm = FilePath::fromBytes(sb(teraTerm));
        // Just a path that is handed to the runner; no file of this name is created.
        treeFile = dir.filePath("hosts.vxf");
    }

    // A constructor cannot stop a test with QVERIFY, so each test asks here whether the set-up
    // worked before it goes on.
    bool valid() const { return dir.isValid() && QFileInfo(teraTerm).isFile(); }
    QString iniPath() const { return dir.filePath("Tera Term/teraterm.ini"); }
    QString tempFolder() const { return dataHome + QStringLiteral("Vantor/Temp_TTL/"); }
    QString logsFolder() const { return dataHome + QStringLiteral("Vantor/Logs/"); }
    QStringList tempFiles() const
    {
        // Folders, hidden entries and, through QDir::System, links without a target are listed
        // too. The clean-up test needs this to see its folder "~macro5.ttl" and its dead link
        // "~TTiniC9.ini". A folder that does not exist gives an empty list, which the tests read
        // as "nothing was written".
        return QDir(tempFolder()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    // Builds a runner on this sandbox's services. It gets the system facts, dialogs, launcher,
    // clock and store of the sandbox, so the sandbox must live longer; the tests declare it first
    // for that reason. A launcher passed in "with" replaces the recording one and has to outlive
    // the runner as well.
    std::unique_ptr<NodeRunner> runner(RunnerProgram program, ProgramLauncher *with = nullptr)
    {
        auto r = std::make_unique<NodeRunner>(program, system, dialogs, with ? *with : launcher,
                                              [this] { return now; }, &store);
        // Pins the screen resolution, which decides the font height: 10 points at 96 pixels per
        // inch are 10 * 96 / 72 = 13.3 pixels, expected as -13 in the font test.
        r->setLogPixelsY([] { return 96; });
        return r;
    }

    // One run with ancestors: the configuration utility's "Run branch", the
    // tray launcher's menu run without asking.
    RunResult run(NodeRunner &runner, Branch &branch, ConfigRunOptions options = {}, bool askFirst = false)
    {
        // Each program has its own form of the call. The configuration utility takes the node in
        // the tree and the options, and "askFirst" has no effect on it. The tray launcher takes
        // the flat list and the child's index 1, and the options are ignored.
        if (runner.program() == C) {
            options.withAncestors = true;
            return runner.runNode(branch.node, options, settings, treeFile);
        }
        return runner.runNode(branch.flat, 1, askFirst, settings, treeFile);
    }
};

// Finds a quoted switch such as " /F=" and gives what is between the quotes, or an empty string
// when there is none. A log switch without quotes is not found, so the tests check that one on the
// whole string.
QString switchValue(const QString &parameters, const QString &name)
{
    const QRegularExpression re(QStringLiteral(" /%1=\"([^\"]*)\"").arg(name));
    return re.match(parameters).captured(1);
}

// Reads one JSON object from each line that is not empty. A file that does not exist yet gives an
// empty list, so a test can call this repeatedly until the started program has written its record.
QList<QJsonObject> records(const QString &path)
{
    QList<QJsonObject> result;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                result << QJsonDocument::fromJson(line).object();
        }
    }
    return result;
}

} // namespace

// Each test builds its own Sandbox and runner, runs a small Branch and then looks at what came
// out: the result, the messages shown, the programs started and the files left in the temporary
// folder. The run number lives in the runner, so a new one begins again at C1 or 0, and a test
// about numbering has to keep the same runner for its runs.
class TestNodeRunner : public QObject
{
    Q_OBJECT

private slots:
    // The real Tera Term stand-in, started as a real process.
    void startsTeraTermWithMacroAndConfigSwitches_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QString>("dataHomeName");
        QTest::addColumn<QByteArray>("nodeName");
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("logged");

        // The three rows write the macro with different line ends: plain line feeds, CR LF without
        // a final one, and CR LF throughout. The expected text is the same form for all, CR LF
        // after each line.
        QTest::addRow("configuration utility") << C << "data" << QByteArray("Web 1")
                                               << QByteArray("; $CONNECTION$ by $user$\nsendln '$connection$'")
                                               << 0 << false;
        // The flags are 0 here, so the log can come only from the variable in the macro. It must
        // also vanish from the text, as the expected macro has no trace of it.
        QTest::addRow("configuration utility, $LOGIT$") << C << "data" << QByteArray("Web1")
                                                        << QByteArray("$LOGIT$; $CONNECTION$ by $user$\r\nsendln '$connection$'")
                                                        << 0 << true;
        QTest::addRow("tray launcher, logged, folder with a space")
            << T << "xdg data" << QByteArray("Web 1") << QByteArray("; $CONNECTION$ by $user$\r\nsendln '$connection$'\r\n")
            << int(flagBit(NodeFlag::LogSession)) << true;
    }
    void startsTeraTermWithMacroAndConfigSwitches()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(QString, dataHomeName);
        QFETCH(QByteArray, nodeName);
        QFETCH(QByteArray, macro);
        QFETCH(int, flags);
        QFETCH(bool, logged);

        Sandbox box(dataHomeName);
        QVERIFY(box.valid());
        // The stand-in itself, installed as Tera Term.
        QVERIFY(QFile::remove(box.teraTerm));
        QVERIFY(QFile::copy(kStandin, box.teraTerm));
        QVERIFY(QFile::setPermissions(box.teraTerm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString record = box.dir.filePath("record.jsonl");
        // The started process inherits this variable and writes its record to the file it names,
        // so it must be set before the run.
        box.env.set("VANTOR_STANDIN_RECORD", QFile::encodeName(record));

        // Declared before the runner, which keeps a reference to it.
        ForwardingLauncher launcher;
        auto runner = box.runner(program, &launcher);
        Branch branch(nodeRecord({1, sb(nodeName), sb(macro), static_cast<std::uint8_t>(flags), {}, {}, kGreenOnBlack}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        QCOMPARE(box.dialogs.shown().size(), 0);

        // The first number of a fresh runner: C1 for the configuration utility, 0 for the tray
        // launcher.
        const QString number = program == C ? QStringLiteral("C1") : QStringLiteral("0");
        const QString configFile = box.tempFolder() + QStringLiteral("~TTini%1.ini").arg(number);
        const QString macroFile = box.tempFolder() + QStringLiteral("~macro%1.ttl").arg(number);
        const QString logFile = box.logsFolder() + QStringLiteral("Servers_%1_20261214104133.log")
                                                       .arg(QString::fromLatin1(nodeName));
        // Compared character by character, with the two blanks before "/M=". The log switch
        // follows after one blank and is quoted only when its path holds a blank.
        QString parameters = QStringLiteral(" /F=\"%1\"  /M=\"%2\"").arg(configFile, macroFile);
        if (logged)
            parameters += QStringLiteral(" /L=") + quoteIfSpace(logFile);
        QCOMPARE(launcher.starts.size(), 1);
        QCOMPARE(launcher.starts.first().program, u'"' + box.teraTerm + u'"');
        QCOMPARE(launcher.starts.first().parameters, parameters);

        // The parent's macro comes first, then the node's. $CONNECTION$ gives the whole name and
        // $connection$ the part before the first blank, so "Web 1" appears as "Web 1" and as
        // "Web", while "Web1" stays whole both times. $user$ turns "Tester" into "tester".
        QByteArray expectedMacro = "connect 'jump'\r\n; " + nodeName + " by tester\r\nsendln '"
            + nodeName.left(nodeName.indexOf(' ') < 0 ? nodeName.size() : nodeName.indexOf(' ')) + "'\r\n";
        // The expected configuration is the shipped file with just the lines below exchanged, so
        // the compare at the end also fails if the run touches anything else in it.
        QByteArray expectedConfig = readBytes(kTeraTermIni);
        // The two programs write the switch value in different letter case, and the compare is
        // exact.
        const QByteArray on = program == C ? "on" : "On";
        QVERIFY(replaceLine(expectedConfig, "BGEnable=0", "BGEnable=off"));
        QVERIFY(replaceLine(expectedConfig, "VTColor=255,255,255,0,0,0", "VTColor=0,255,0,0,0,0"));
        // Both texts are equal because the node's bold colour is already the shipped one. The call
        // still checks that the line is there.
        QVERIFY(replaceLine(expectedConfig, "VTBoldColor=255,255,0,0,0,0", "VTBoldColor=255,255,0,0,0,0"));
        QVERIFY(replaceLine(expectedConfig, "VTBlinkColor=255,0,0,0,0,0", "VTBlinkColor=0,255,255,0,0,0"));
        QVERIFY(replaceLine(expectedConfig, "VTReverseColor=0,0,0,255,255,255", "VTReverseColor=0,0,0,0,255,0"));
        QVERIFY(replaceLine(expectedConfig, "URLColor=0,255,255,0,0,0", "URLColor=255,0,255,0,0,0"));
        for (const char *key : {"EnableBoldAttrColor", "EnableBlinkAttrColor", "EnableReverseAttrColor", "EnableURLColor"})
            QVERIFY(replaceLine(expectedConfig, QByteArray(key) + "=on", QByteArray(key) + '=' + on));

        // The run returns as soon as the process is started, so the record has to be waited for.
        // The limit is generous, since starting a process can take long on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(records(record).size() == 1, 120000);
        const QJsonObject r = records(record).first();
        // What the process received: the quotes of the parameter string are gone, and a path with
        // a blank is still one argument.
        QStringList argv{box.teraTerm, "/F=" + configFile, "/M=" + macroFile};
        if (logged)
            argv << "/L=" + logFile;
        QCOMPARE(r["argv"].toVariant().toStringList(), argv);
        QCOMPARE(r["macro"]["text"].toString().toLatin1(), expectedMacro);
        QCOMPARE(r["config"]["text"].toString().toLatin1(), expectedConfig);
        // A macro may hold passwords, so the files are for the owner alone and the folder is
        // closed to others as well.
        QCOMPARE(modeOf(configFile), 0600u);
        QCOMPARE(modeOf(macroFile), 0600u);
        QCOMPARE(modeOf(box.tempFolder()), 0700u);
    }

    // Tera Term's folder as its installer or the user made it: the names in
    // capitals, and folders with characters of any script. The run finds
    // both files without regard to letter case, and every path reaches the
    // program unchanged.
    void teraTermFolderAsInstalled_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("iniName");
        QTest::addColumn<QString>("exeName");
        QTest::addColumn<QString>("configuredName"); // what "Path2TeraTerm" names

        QTest::addRow("capitals") << "teraterm5" << "TERATERM.INI" << "TTERMPRO.EXE" << "TTERMPRO.EXE";
        // The setting and the file differ in letter case. The run has to find the file and then
        // use the name on disk, which the compare with exeName checks.
        QTest::addRow("setting in lower case") << "teraterm5" << "TERATERM.INI" << "TTERMPRO.EXE" << "ttermpro.exe";
        QTest::addRow("mixed case") << "teraterm5" << "TeraTerm.ini" << "TTermPro.exe" << "ttermpro.exe";
        QTest::addRow("Cyrillic") << "Проекты/Tera Term" << "teraterm.ini" << "ttermpro.exe" << "ttermpro.exe";
        QTest::addRow("CJK and capitals") << "東京 ターミナル" << "TERATERM.INI" << "TTERMPRO.EXE" << "ttermpro.exe";
        QTest::addRow("emoji, quote") << "🚀 it's \"here\"" << "teraterm.ini" << "ttermpro.exe" << "ttermpro.exe";
    }
    void teraTermFolderAsInstalled()
    {
        QFETCH(QString, folder);
        QFETCH(QString, iniName);
        QFETCH(QString, exeName);
        QFETCH(QString, configuredName);

        Sandbox box;
        QVERIFY(box.valid());
        QVERIFY(QDir(box.dir.path()).mkpath(folder));
        const QString ttFolder = box.dir.filePath(folder) + u'/';
        QVERIFY(QFile::copy(kTeraTermIni, ttFolder + iniName));
        QVERIFY(QFile::copy(kStandin, ttFolder + exeName));
        QVERIFY(QFile::setPermissions(ttFolder + exeName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Encoded to the file system's bytes first, because Latin-1, which serves for the plain
        // paths elsewhere, has no Cyrillic or Chinese characters.
        box.settings.Path2TeraTerm = FilePath::fromBytes(sb(QFile::encodeName(ttFolder + configuredName)));
        const QString record = box.dir.filePath("record.jsonl");
        box.env.set("VANTOR_STANDIN_RECORD", QFile::encodeName(record));

        ForwardingLauncher launcher;
        auto runner = box.runner(T, &launcher);
        Branch branch(nodeRecord({1, "Web", "sendln 'web'", 0, {}, {}, kGreenOnBlack}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        QCOMPARE(box.dialogs.shown().size(), 0);
        QCOMPARE(launcher.starts.size(), 1);
        // The path is put in quotes as it is, with quotes inside it left alone. In the last row
        // the folder itself contains "here" in quotes, and the check of the first argument below
        // shows that the whole path still reaches the program.
        QCOMPARE(launcher.starts.first().program, u'"' + ttFolder + exeName + u'"');

        QTRY_VERIFY_WITH_TIMEOUT(records(record).size() == 1, 120000);
        const QJsonObject r = records(record).first();
        QCOMPARE(r["argv"].toVariant().toStringList().value(0), ttFolder + exeName);
        // The configuration is the installed one, with the node's colours.
        const QByteArray config = r["config"]["text"].toString().toLatin1();
        // Green comes from the node, so this line shows that the configuration was found under its
        // installed name, then changed and handed over.
        QCOMPARE(lineOf(config, "VTColor"), QByteArray("VTColor=0,255,0,0,0,0"));
    }

    void missingTeraTermShowsErrorAndStartsNothing_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("message");
        const QByteArray config = "Updates page of Settings window contains invalid path to ttermpro.exe.\r\r"
                                  "Enter the correct path for Macro execution functions to work and to have access "
                                  "to TeraTerm Help from Vantor.";
        const QByteArray tray = "TTERMPRO.EXE not found.\rPath to TeraTerm is not set in Configuration utility "
                                "under Updates page of \"Settings\" window.";
        QTest::addRow("configuration utility, no such file") << C << "Tera Term/gone.exe" << config;
        QTest::addRow("configuration utility, empty") << C << "" << config;
        QTest::addRow("tray launcher, no such file") << T << "Tera Term/gone.exe" << tray;
        // A folder exists under this path, but it is not a file, so it counts as missing too.
        QTest::addRow("tray launcher, a folder") << T << "Tera Term" << tray;
    }
    void missingTeraTermShowsErrorAndStartsNothing()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(QString, path);
        QFETCH(QByteArray, message);
        Sandbox box;
        QVERIFY(box.valid());
        // The empty row has to stay empty; joined with the sandbox folder it would become an
        // existing path and test something else.
        box.settings.Path2TeraTerm = FilePath::fromBytes(path.isEmpty() ? std::string() : sb(box.dir.filePath(path)));
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'", 0, {}, "popup", kGreenOnBlack}));
        // The node has a popup text and the run is told to ask. Exactly one message, the error,
        // proves that the path is checked before the popup question.
        QCOMPARE(box.run(*runner, branch, {}, true), RunResult::Failed);
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        QCOMPARE(qb(shown.first().text.windows1252()), message);
        QVERIFY(shown.first().buttons == std::vector<DialogButton>{DialogButton::OK});
        QVERIFY(box.launcher.starts().isEmpty());
        QVERIFY(box.tempFiles().isEmpty());
        // The counter is not stored, so a refused run uses up no number.
        QVERIFY(!box.store.contains("RunVXFfn"));
    }

    void runNumbersAndNames_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QList<int>>("numbers");
        // The tray launcher begins at 0 and the configuration utility at 1. After 128 both go on
        // with 1, so 0 is used once per runner.
        QList<int> config, tray{0};
        for (int n = 1; n <= 128; ++n) {
            config << n;
            tray << n;
        }
        config << 1 << 2;
        tray << 1;
        QTest::addRow("configuration utility: 1..128, then 1") << C << config;
        QTest::addRow("tray launcher: 0, 1..128, then 1") << T << tray;
    }
    void runNumbersAndNames()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(QList<int>, numbers);
        Sandbox box;
        QVERIFY(box.valid());
        // One runner for all the runs, as the sequence would start afresh with a new one.
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        const QString c = program == C ? QStringLiteral("C") : QString();
        for (int n : numbers) {
            box.launcher.clear();
            QCOMPARE(box.run(*runner, branch), RunResult::Started);
            QCOMPARE(box.launcher.starts().size(), 1);
            const QString parameters = box.launcher.starts().first().parameters;
            QCOMPARE(switchValue(parameters, "M"), box.tempFolder() + QStringLiteral("~macro%1%2.ttl").arg(c).arg(n));
            QCOMPARE(switchValue(parameters, "F"), box.tempFolder() + QStringLiteral("~TTini%1%2.ini").arg(c).arg(n));
            // The stored value is the number just used plus one. After run 128 it is 129, although
            // the next run takes 1.
            if (program == T)
                QCOMPARE(box.store.dwordValue("RunVXFfn"), std::uint32_t(n + 1));
        }
        if (program == C)
            QVERIFY(!box.store.contains("RunVXFfn"));
        QCOMPARE(box.dialogs.shown().size(), 0);
        // Every number's pair of files, nothing else.
        QCOMPARE(box.tempFiles().size(), program == C ? 256 : 258);
    }

    void runVXFfnWriteFailureIsIgnored()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // Makes the first write to the settings store fail. The run starts Tera Term all the same
        // and shows no message.
        box.store.failWriteAt(1);
        auto runner = box.runner(T);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        QCOMPARE(box.dialogs.shown().size(), 0);
        QVERIFY(!box.store.contains("RunVXFfn"));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        // The counter went on in memory despite the failed write: the first run used 0, the second
        // uses 1 and stores 2.
        QCOMPARE(box.store.dwordValue("RunVXFfn"), 2u);
    }

    void colours_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<bool>("noColors");
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<bool>("unappliedEdits");
        QTest::addColumn<QByteArray>("vtColor");
        QTest::addColumn<QByteArray>("reverse");
        QTest::addColumn<QByteArray>("enableBold");

        // These are the colours in the shipped teraterm.ini, so a row that expects them says that
        // the run left the lines as they were.
        const QByteArray own = "255,255,255,0,0,0", ownReverse = "0,0,0,255,255,255";
        const QByteArray green = "0,255,0,0,0,0", greenReverse = "0,0,0,0,255,0";
        const QByteArray scheme1 = "0,0,0,255,255,216", scheme1Reverse = "255,255,216,0,0,0";
        const QByteArray old24 = "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24";
        QTest::addRow("C node colours") << C << false << QByteArray(kGreenOnBlack) << false << green << greenReverse << QByteArray("on");
        // The older form has four groups of six instead of five. The expected reverse colour is
        // the first group with its halves exchanged, 4,5,6,1,2,3, and not the numbers 19 to 24.
        QTest::addRow("C older 24-number colours")
            << C << false << old24 << false << QByteArray("1,2,3,4,5,6") << QByteArray("4,5,6,1,2,3") << QByteArray("on");
        QTest::addRow("C unusable colours: Tera Term's own")
            << C << false << QByteArray("red") << false << own << ownReverse << QByteArray("on");
        // Compare with the row before: the same unusable text leaves the file alone, unless there
        // are unapplied edits, in which case the colours of scheme 1 are written.
        QTest::addRow("C unusable colours with unapplied edits: scheme 1")
            << C << false << QByteArray("red") << true << scheme1 << scheme1Reverse << QByteArray("on");
        QTest::addRow("C stored colours with unapplied edits")
            << C << false << QByteArray(kGreenOnBlack) << true << green << greenReverse << QByteArray("on");
        QTest::addRow("C NoColors keeps the user's colours")
            << C << true << QByteArray(kGreenOnBlack) << false << own << ownReverse << QByteArray("on");
        QTest::addRow("T node colours") << T << false << QByteArray(kGreenOnBlack) << false << green << greenReverse << QByteArray("On");
        // The lower-case "on" is the shipped line. The tray launcher writes "On" when it applies
        // colours, so this column shows that it did not.
        QTest::addRow("T unusable colours: untouched")
            << T << false << QByteArray("0:0:0") << false << own << ownReverse << QByteArray("on");
        QTest::addRow("T NoColors keeps the user's colours")
            << T << true << QByteArray(kGreenOnBlack) << false << own << ownReverse << QByteArray("on");
    }
    void colours()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(bool, noColors);
        QFETCH(QByteArray, colors);
        QFETCH(bool, unappliedEdits);
        QFETCH(QByteArray, vtColor);
        QFETCH(QByteArray, reverse);
        QFETCH(QByteArray, enableBold);
        Sandbox box;
        QVERIFY(box.valid());
        box.settings.NoColors = noColors;
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'", 0, {}, {}, sb(colors)}));
        ConfigRunOptions options;
        options.unappliedEdits = unappliedEdits;
        QCOMPARE(box.run(*runner, branch, options), RunResult::Started);
        // The path is taken from the switch, so the file that is checked is the one Tera Term
        // would be given.
        const QByteArray config = readBytes(switchValue(box.launcher.starts().first().parameters, "F"));
        QCOMPARE(lineOf(config, "VTColor"), "VTColor=" + vtColor);
        QCOMPARE(lineOf(config, "VTReverseColor"), "VTReverseColor=" + reverse);
        QCOMPARE(lineOf(config, "EnableBoldAttrColor"), "EnableBoldAttrColor=" + enableBold);
        // Whatever the colours, Tera Term's background image is switched off.
        QCOMPARE(lineOf(config, "BGEnable"), QByteArray("BGEnable=off"));
    }

    void popupQuestion_data()
    {
        QTest::addColumn<bool>("askFirst");
        QTest::addColumn<QByteArray>("popup");
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<RunResult>("result");
        QTest::addRow("OK runs") << true << QByteArray("Log in first") << DialogButton::OK << true << RunResult::Started;
        QTest::addRow("Cancel writes nothing") << true << QByteArray("Log in first") << DialogButton::Cancel << true
                                               << RunResult::Cancelled;
        // DialogButton::None means that the test queues no answer, which stands for a box closed
        // without a button. In the two rows below it, nothing is asked and no answer is needed.
        QTest::addRow("box closed") << true << QByteArray("Log in first") << DialogButton::None << true
                                    << RunResult::Cancelled;
        QTest::addRow("no popup text") << true << QByteArray() << DialogButton::None << false << RunResult::Started;
        QTest::addRow("scheduler does not ask") << false << QByteArray("Log in first") << DialogButton::None << false
                                                << RunResult::Started;
    }
    void popupQuestion()
    {
        QFETCH(bool, askFirst);
        QFETCH(QByteArray, popup);
        QFETCH(DialogButton, answer);
        QFETCH(bool, asked);
        QFETCH(RunResult, result);
        Sandbox box;
        QVERIFY(box.valid());
        // The answer has to be queued before the run, because the question is shown inside the
        // call.
        if (answer != DialogButton::None)
            box.dialogs.answerMessage(answer);
        auto runner = box.runner(T);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'", 0, {}, sb(popup)}));
        QCOMPARE(box.run(*runner, branch, {}, askFirst), result);
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), asked ? 1 : 0);
        if (asked) {
            // The run adds its own line to the node's text, separated by a carriage return.
            QCOMPARE(qb(shown.first().text.windows1252()), popup + "\rPress Ok to continue.");
            QCOMPARE(shown.first().icon, MessageIcon::Information);
            QVERIFY(shown.first().buttons == (std::vector<DialogButton>{DialogButton::OK, DialogButton::Cancel}));
        }
        if (result == RunResult::Cancelled) {
            QVERIFY(box.launcher.starts().isEmpty());
            QVERIFY(box.tempFiles().isEmpty());
            QVERIFY(!box.store.contains("RunVXFfn"));
            // The number was not used up.
            QCOMPARE(box.run(*runner, branch), RunResult::Started);
        }
        QCOMPARE(switchValue(box.launcher.starts().first().parameters, "M"), box.tempFolder() + "~macro0.ttl");
    }

    void logSwitchQuoting_data()
    {
        QTest::addColumn<QString>("dataHomeName");
        QTest::addColumn<QByteArray>("nodeName");
        QTest::addColumn<bool>("quoted");
        QTest::addRow("no space") << "data" << QByteArray("Web1") << false;
        QTest::addRow("space in the node name") << "data" << QByteArray("Web 1") << true;
        QTest::addRow("space in the data folder") << "my data" << QByteArray("Web1") << true;
        // The name has no blank, but a dot and a slash, which would change the file name or its
        // folder. Encoded and doubled, "a.b/c" becomes "a%%2Eb%%2Fc", and the path still needs no
        // quotes.
        QTest::addRow("name encoded") << "data" << QByteArray("a.b/c") << false;
    }
    void logSwitchQuoting()
    {
        QFETCH(QString, dataHomeName);
        QFETCH(QByteArray, nodeName);
        QFETCH(bool, quoted);
        Sandbox box(dataHomeName);
        QVERIFY(box.valid());
        auto runner = box.runner(T);
        Branch branch(nodeRecord({1, sb(nodeName), "sendln 'x'", flagBit(NodeFlag::LogSession)}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        QString stem = QString::fromLatin1(nodeName);
        // Encoded, and its "%" doubled for Tera Term's strftime.
        stem.replace(u'.', QStringLiteral("%%2E")).replace(u'/', QStringLiteral("%%2F"));
        const QString log = box.logsFolder() + QStringLiteral("Servers_%1_20261214104133.log").arg(stem);
        const QString expected = quoted ? u'"' + log + u'"' : log;
        const QString parameters = box.launcher.starts().first().parameters;
        // The expected end begins with the closing quote of the macro switch, so this also fixes
        // the single blank before "/L=" and that nothing follows the log file.
        QVERIFY2(parameters.endsWith(QStringLiteral("\" /L=") + expected), qPrintable(parameters));
        // /F= and /M= are quoted whatever they hold.
        QVERIFY(parameters.startsWith(QStringLiteral(" /F=\"")));
        QVERIFY(parameters.contains(QStringLiteral("\"  /M=\"")));
        // The run has to create the folder itself; no program is started here that could have done
        // it.
        QVERIFY(QFileInfo(box.logsFolder()).isDir());
    }

    void cleanTempFiles_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QStringList>("remaining");
        // Gone are the names with a "C" after the prefix: in any letter case, with a "-" part as
        // an unfinished write leaves them, and as a dead link. What stays belongs to the other
        // program, has another ending or is a folder.
        QTest::addRow("configuration utility: its own files")
            << C << QStringList{"notes.txt", "~TTini3.ini", "~macro0.ttl", "~macro1.txt", "~macro5.ttl", "~macro7.ttl"};
        // Never the other program's: a running configuration utility may
        // still be handing its files to Tera Term.
        QTest::addRow("tray launcher: its own files")
            << T << QStringList{"notes.txt", "~MACROC2.TTL", "~TTiniC1.ini", "~TTiniC9.ini", "~macro1.txt",
                                "~macro5.ttl", "~macroC1.ttl", "~macroC3-Ab12Cd.ttl"};
    }
    void cleanTempFiles()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(QStringList, remaining);
        Sandbox box;
        QVERIFY(box.valid());
        // The name fits the tray launcher's files, but folders are left alone, so it remains in
        // both rows.
        QVERIFY(QDir().mkpath(box.tempFolder() + "~macro5.ttl")); // a folder is not a file
        for (const char *name : {"~macroC1.ttl", "~TTiniC1.ini", "~MACROC2.TTL", "~macroC3-Ab12Cd.ttl", "~macro0.ttl",
                                 "~TTini3.ini", "notes.txt", "~macro1.txt"})
            QVERIFY(writeFile(box.tempFolder() + name, "x"));
        const QString outside = box.dir.filePath("outside.ttl");
        QVERIFY(writeFile(outside, "keep"));
        // A link to a file outside the folder. The tray launcher's row removes it, and the check
        // of the outside file below proves that the link went and not what it points to.
        QVERIFY(QFile::link(outside, box.tempFolder() + "~macro7.ttl"));
        QVERIFY(QFile::link(box.dir.filePath("nowhere"), box.tempFolder() + "~TTiniC9.ini"));

        box.runner(program)->cleanTempFiles();
        QStringList left = box.tempFiles();
        // Both lists are put in the same order, since QDir's sorting by name need not be that of
        // QStringList.
        left.sort();
        remaining.sort();
        QCOMPARE(left, remaining);
        QCOMPARE(readBytes(outside), QByteArray("keep"));
        QCOMPARE(box.dialogs.shown().size(), 0);
    }

    void cleanTempFilesWithoutFolderShowsError()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // A file where the data folder should be.
        QVERIFY(QDir().mkpath(box.dataHome));
        // The folder cannot be created where a plain file has its name, which forces the error.
        QVERIFY(writeFile(box.dataHome + "Vantor", "x"));
        box.runner(T)->cleanTempFiles();
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        // The message names the entry that is in the way, without a final slash.
        QCOMPARE(qb(shown.first().text.windows1252()), "Cannot create directory" + QFile::encodeName(box.dataHome + "Vantor"));
    }

    void noLocalDataFolderUsesProgramFolder()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // An empty data folder makes the run fall back on the program folder.
        box.system.setLocalDataFolder(QString());
        auto runner = box.runner(C);
        Branch branch(nodeRecord({1, "Web 1", "sendln '$LOGDIR$'"}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        const QString program = box.dir.filePath("prog") + u'/';
        const QString parameters = box.launcher.starts().first().parameters;
        // Here the temporary folder lies directly in the program folder, without the "Vantor"
        // level it has in the data folder.
        QCOMPARE(switchValue(parameters, "M"), program + "Temp_TTL/~macroC1.ttl");
        QCOMPARE(switchValue(parameters, "F"), program + "Temp_TTL/~TTiniC1.ini");
        // $LOGDIR$ follows the same fallback: it gives the Logs folder of the program folder, with
        // a final slash.
        QCOMPARE(readBytes(program + "Temp_TTL/~macroC1.ttl"),
                 "connect 'jump'\r\nsendln '" + QFile::encodeName(program) + "Logs/'\r\n");
        QVERIFY(!QFileInfo::exists(box.dataHome + "Vantor"));
    }

    void unreadableTeraTermConfig_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<bool>("folder");
        QTest::addRow("configuration utility, missing") << C << false;
        QTest::addRow("configuration utility, a folder") << C << true;
        QTest::addRow("tray launcher, missing") << T << false;
    }
    void unreadableTeraTermConfig()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(bool, folder);
        Sandbox box;
        QVERIFY(box.valid());
        QVERIFY(QFile::remove(box.iniPath()));
        // A folder in place of the file exists but cannot be read as a file, so it must lead to
        // the same error as a missing one.
        if (folder)
            QVERIFY(QDir().mkpath(box.iniPath()));
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        // This has a result of its own, apart from Failed, so a caller can tell an unreadable
        // configuration from other failures.
        QCOMPARE(box.run(*runner, branch), RunResult::ConfigUnreadable);
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        QVERIFY2(qb(shown.first().text.windows1252()).startsWith("Cannot read Tera Term's configuration file \""
                                                    + QFile::encodeName(box.iniPath()) + "\".\r"),
                 shown.first().text.windows1252().c_str());
        QVERIFY(box.launcher.starts().isEmpty());
        // The macro file stays until the next clean-up.
        const QString c = program == C ? "C1" : "0";
        // The macro is written before the configuration is read, which is why exactly this one
        // file is there when the run stops.
        QCOMPARE(box.tempFiles(), QStringList{"~macro" + c + ".ttl"});
    }

    void batchReadsConfigurationOnce_data()
    {
        QTest::addColumn<bool>("doNotPrompt");
        QTest::addColumn<QByteArray>("confirm");
        QTest::addRow("DoNotPrompt on") << true << QByteArray("ConfirmDisconnect=off");
        QTest::addRow("DoNotPrompt off") << false << QByteArray("ConfirmDisconnect=on");
    }
    void batchReadsConfigurationOnce()
    {
        QFETCH(bool, doNotPrompt);
        QFETCH(QByteArray, confirm);
        Sandbox box;
        QVERIFY(box.valid());
        box.settings.DoNotPrompt = doNotPrompt;
        auto runner = box.runner(C);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));

        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        // Outside a batch the line keeps its shipped "on" in both rows, so DoNotPrompt has an
        // effect only between beginBatch() and endBatch().
        QCOMPARE(lineOf(readBytes(box.tempFolder() + "~TTiniC1.ini"), "ConfirmDisconnect"), "ConfirmDisconnect=on");
        QVERIFY(runner->batchMacroFiles().empty());

        runner->beginBatch();
        QVERIFY(runner->inBatch());
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        // Read once per batch: later changes to the file do not reach it.
        QVERIFY(QFile::remove(box.iniPath()));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        // Plain file names without the folder, in the order of the runs. C1 is absent because that
        // run came before the batch.
        QVERIFY(runner->batchMacroFiles() == (std::vector<std::string>{"~macroC2.ttl", "~macroC3.ttl"}));
        for (const char *name : {"~TTiniC2.ini", "~TTiniC3.ini"}) {
            const QByteArray config = readBytes(box.tempFolder() + name);
            QCOMPARE(lineOf(config, "ConfirmDisconnect"), confirm);
            // The node has no colours of its own, so the batch's copy must still carry the user's.
            QCOMPARE(lineOf(config, "VTColor"), QByteArray("VTColor=255,255,255,0,0,0"));
        }
        runner->endBatch();
        QVERIFY(!runner->inBatch());
        // Outside the batch the file is read afresh, and runs are not listed.
        QCOMPARE(box.run(*runner, branch), RunResult::ConfigUnreadable);
        QCOMPARE(box.launcher.starts().size(), 3);
        // endBatch() keeps the list for the caller to read; the next beginBatch() empties it.
        QVERIFY(runner->batchMacroFiles() == (std::vector<std::string>{"~macroC2.ttl", "~macroC3.ttl"}));
        runner->beginBatch();
        QVERIFY(runner->batchMacroFiles().empty());
    }


    // A tree whose names repeat the variable they replace doubles the macro
    // at every ancestor: the run is refused with a message, nothing is
    // written and nothing starts.
    void macroPastTheLimitIsRefused_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<bool>("exportIt");
        QTest::addRow("tray launcher") << T << false;
        QTest::addRow("configuration utility") << C << false;
        QTest::addRow("configuration utility, export") << C << true;
    }
    void macroPastTheLimitIsRefused()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(bool, exportIt);
        Sandbox box;
        QVERIFY(box.valid());
        // The macro has 12 bytes and doubles with each level: 21 doublings already give 24 MB,
        // past the limit of 16 MB. At 40 levels the full text would not fit in memory, so the run
        // has to stop while it grows.
        const int depth = 40;
        NodeTree tree;
        NodeList flat;
        TreeNode *parent = tree.top();
        for (int level = 1; level <= depth; ++level) {
            NodeRecord d = nodeRecord({1, "$connection$$connection$", "$connection$"});
            d.level = level;
            // The flat list takes the plain record before its macro is encoded for the tree.
            flat.push_back(d);
            d.macro = encodeField(d.macro);
            // Each new node becomes the parent of the next, so after the loop "parent" is the
            // deepest node. Its counterpart in the flat list has index depth - 1 = 39.
            parent = tree.addChild(parent, d);
        }
        auto runner = box.runner(program);
        ConfigRunOptions options;
        options.withAncestors = true;
        const QString target = box.dir.filePath("export.ttl");
        if (exportIt)
            options.targetFile = target;
        const RunResult result = program == C ? runner->runNode(parent, options, box.settings, box.treeFile)
                                              : runner->runNode(flat, depth - 1, false, box.settings, box.treeFile);
        QCOMPARE(result, RunResult::Failed);
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        // The message gives the node's path, beginning with a backslash and the name of the top
        // node, with the variables in it not replaced.
        QVERIFY2(qb(shown.first().text.windows1252()).startsWith("Cannot run macro \"\\$connection$$connection$\\"),
                 shown.first().text.windows1252().c_str());
        QVERIFY(qb(shown.first().text.windows1252()).contains("larger than 16 MB"));
        QVERIFY(box.launcher.starts().isEmpty());
        QVERIFY(box.tempFiles().isEmpty());
        // An export is refused before its file is created, not after a part has been written.
        QVERIFY(!QFile::exists(target));
    }

    // An exported macro may hold passwords: a new file is private, a file
    // that is replaced keeps its mode.
    void exportFileMode_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<int>("mode");
        QTest::addRow("new file") << -1 << 0600;
        QTest::addRow("existing 0644 stays") << 0644 << 0644;
        QTest::addRow("existing 0640 stays") << 0640 << 0640;
    }
    void exportFileMode()
    {
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        Sandbox box;
        QVERIFY(box.valid());
        const QString target = box.dir.filePath("web.ttl");
        if (oldMode >= 0) {
            QVERIFY(writeFile(target, "old"));
            // chmod() sets exactly this mode; the one from creating the file would depend on the
            // process's umask.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(oldMode)) == 0);
        }
        auto runner = box.runner(C);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'pw'"}));
        ConfigRunOptions options;
        options.targetFile = target;
        QCOMPARE(box.run(*runner, branch, options), RunResult::Exported);
        // The parent's macro is part of the export, because Sandbox::run() asks for the ancestors.
        QCOMPARE(readBytes(target), QByteArray("connect 'jump'\r\nsendln 'pw'\r\n"));
        QCOMPARE(modeOf(target), static_cast<unsigned>(mode));
    }

    void exportWritesOnlyTheTargetFile()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // One answer for two questions: $[1]$ gets "s3cret", while $[2]$ finds no answer left and
        // is replaced by nothing. The export goes on in spite of that.
        box.dialogs.answerInput(std::string("s3cret"));
        auto runner = box.runner(C);
        Branch branch(nodeRecord({1, "Web 1", "sendln '$[1]$'\nsendln '$[2]$'"}));
        ConfigRunOptions options;
        options.targetFile = box.dir.filePath("my exports/web.ttl");
        QVERIFY(QDir().mkpath(box.dir.filePath("my exports")));
        QCOMPARE(box.run(*runner, branch, options), RunResult::Exported);
        QCOMPARE(readBytes(*options.targetFile), QByteArray("connect 'jump'\r\nsendln 's3cret'\r\nsendln ''\r\n"));
        // Each variable is asked for once, in the order of the macro.
        QCOMPARE(box.dialogs.shown().size(), 2);
        QVERIFY(box.dialogs.shown().at(0).input
                == (InputRequest{"Value of $[1] required", "Enter the value of variable $[1]", ""}));
        QCOMPARE(qb(box.dialogs.shown().at(1).input.caption), QByteArray("Value of $[2] required"));
        QVERIFY(box.launcher.starts().isEmpty());
        QVERIFY(box.tempFiles().isEmpty());
        // No run number was used.
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        // The first real run after the export is still C1, as an export takes no number.
        QCOMPARE(switchValue(box.launcher.starts().first().parameters, "M"), box.tempFolder() + "~macroC1.ttl");
    }

    void filesThatDoNotAppear_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("named");
        QTest::addRow("configuration utility, configuration copy") << C << "~TTiniC1.ini" << "~TTiniC1.ini";
        QTest::addRow("configuration utility, macro") << C << "~macroC1.ttl" << "~macroC1.ttl";
        QTest::addRow("tray launcher") << T << "~TTini0.ini" << "~TTini0.ini";
    }
    // A write that failed is reported at once: the run does not wait for a
    // file that cannot come.
    void filesThatDoNotAppear()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(QString, obstacle);
        QFETCH(QString, named);
        Sandbox box;
        QVERIFY(box.valid());
        // A non-empty folder of that name: the file cannot be put in place.
        QVERIFY(QDir().mkpath(box.tempFolder() + obstacle + "/inner"));
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        QElapsedTimer took;
        took.start();
        QCOMPARE(box.run(*runner, branch), RunResult::Failed);
        // Below one check interval, which shows that the run did not enter the wait for files at
        // all.
        QVERIFY2(took.elapsed() < NodeRunner::kFileCheckMs, qPrintable(QString::number(took.elapsed())));
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        QCOMPARE(qb(shown.first().text.windows1252()), "ERROR: Vantor failed to create the file \"" + QFile::encodeName(box.tempFolder() + named)
                                             + "\".\r\rCannot run macro \"\\Servers\\Web 1\"");
        QVERIFY(box.launcher.starts().isEmpty());
        // No half-made file is left behind.
        for (const QString &name : box.tempFiles())
            QVERIFY2(!name.contains(u'-'), qPrintable(name));
    }

    // Files that were written but do not show yet are waited for without
    // holding up the window: an event posted meanwhile is handled at once,
    // and Tera Term starts when the files are there.
    void eventsRunWhileWaitingForFiles()
    {
        Sandbox box;
        QVERIFY(box.valid());
        auto runner = box.runner(C);
        bool visible = false;
        // Replaces the runner's check for a file. The files are written as usual but count as
        // absent until the test sets "visible".
        runner->setFilePresent([&visible](const QString &path) { return visible && QFileInfo(path).isFile(); });
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        std::optional<RunResult> finished;
        ConfigRunOptions options;
        options.withAncestors = true;
        // The call returns Waiting at once and the outcome comes later through the callback, so
        // this test cannot use Sandbox::run(), which has no callback. For the same reason it sets
        // withAncestors itself.
        QCOMPARE(runner->runNode(branch.node, options, box.settings, box.treeFile,
                                 [&finished](RunResult r) { finished = r; }),
                 RunResult::Waiting);
        QVERIFY(box.launcher.starts().isEmpty());

        QElapsedTimer sincePosted;
        qint64 handledAfter = -1;
        QObject receiver;
        sincePosted.start();
        // A timer of 0 ms fires as soon as the event loop runs. If the wait for the files blocked
        // the thread, the measured time would grow to the length of that wait.
        QTimer::singleShot(0, &receiver, [&] { handledAfter = sincePosted.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(handledAfter >= 0, 1000);
        QVERIFY2(handledAfter < 50, qPrintable(QString::number(handledAfter)));
        // The event was handled while the run was still waiting; otherwise the time above would
        // prove nothing.
        QVERIFY(!finished);

        // From here on the next check finds both files, and the run finishes by itself.
        visible = true;
        QTRY_VERIFY_WITH_TIMEOUT(finished.has_value(), 5000);
        QCOMPARE(*finished, RunResult::Started);
        QCOMPARE(box.launcher.starts().size(), 1);
        QCOMPARE(switchValue(box.launcher.starts().first().parameters, "M"), box.tempFolder() + "~macroC1.ttl");
        QVERIFY(box.dialogs.messages().isEmpty());
    }

    // Files that never show end the run with the error after the wait; a
    // node deleted meanwhile still gets its name in the message (the
    // sanitizer build catches a read of the freed node). A runner that goes
    // first tells nobody.
    void filesThatNeverShow()
    {
        Sandbox box;
        QVERIFY(box.valid());
        auto runner = box.runner(C);
        // The macro file counts as present and the configuration copy does not, so the message has
        // to name the ".ini" file.
        runner->setFilePresent([](const QString &path) { return !path.endsWith(QLatin1String(".ini")); });
        // Two check intervals instead of the usual limit, to keep the test short.
        runner->setFileWaitLimit(2 * NodeRunner::kFileCheckMs);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        std::optional<RunResult> finished;
        ConfigRunOptions options;
        options.withAncestors = true;
        QCOMPARE(runner->runNode(branch.node, options, box.settings, box.treeFile,
                                 [&finished](RunResult r) { finished = r; }),
                 RunResult::Waiting);
        // Frees the node that the waiting run was started with. The message still has to contain
        // its path, so the runner must have taken the name before it began to wait.
        branch.tree.clear();
        QTRY_VERIFY_WITH_TIMEOUT(finished.has_value(), 5000);
        QCOMPARE(*finished, RunResult::Failed);
        QVERIFY(box.launcher.starts().isEmpty());
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(qb(shown.first().text.windows1252()), "ERROR: Vantor failed to create the file \""
                                             + QFile::encodeName(box.tempFolder() + "~TTiniC1.ini")
                                             + "\".\r\rCannot run macro \"\\Servers\\Web 1\"");

        Branch other(nodeRecord({1, "Web 2", "sendln 'y'"}));
        // Set back, so that a callback from the second run would be seen.
        finished.reset();
        QCOMPARE(runner->runNode(other.node, options, box.settings, box.treeFile,
                                 [&finished](RunResult r) { finished = r; }),
                 RunResult::Waiting);
        runner.reset();
        // Three intervals are longer than the limit of two, so a runner that went on after its
        // destruction would have reported by now.
        QTest::qWait(3 * NodeRunner::kFileCheckMs);
        QVERIFY(!finished);
        // The one message is that of the first run; the second ended without a word.
        QCOMPARE(box.dialogs.messages().size(), 1);
    }

    // Secrets from the login store reach only the macro file; a login the
    // store does not give, or cannot put in a macro, stops the run with a
    // message naming it, and nothing is written or started.
    void loginsOfTheStore_data()
    {
        QTest::addColumn<QString>("password");
        // Stored as an int because LoginStoreStatus is not registered for data columns in this
        // file.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::addRow("stored") << QStringLiteral("pa'ss") << int(LoginStoreStatus::Ok) << QString();
        // The message column holds the beginning of the text, and an empty one marks the row that
        // must succeed.
        QTest::addRow("unknown login") << QString() << int(LoginStoreStatus::NotFound)
                                       << QStringLiteral("The login \"lab\" is not in the login store.");
        QTest::addRow("locked store") << QString() << int(LoginStoreStatus::Locked)
                                      << QStringLiteral("The login store did not give the login \"lab\"");
        QTest::addRow("a password a macro cannot carry")
            << QStringLiteral("\u043F\u0430\u0440\u043E\u043B\u044C") << int(LoginStoreStatus::Ok)
            << QStringLiteral("The login \"lab\" holds characters a Tera Term macro cannot carry; change them in the "
                              "login store.");
    }
    void loginsOfTheStore()
    {
        QFETCH(QString, password);
        QFETCH(int, failure);
        QFETCH(QString, message);
        Sandbox box;
        QVERIFY(box.valid());
        test::MemoryLoginStore store;
        store.failure = static_cast<LoginStoreStatus>(failure);
        // A login is put in the store only if the store is to answer Ok. In the other rows the
        // failure alone decides.
        if (store.failure == LoginStoreStatus::Ok)
            store.logins.insert(QStringLiteral("lab"), Login{QStringLiteral("lab"), QStringLiteral("bob"), password, {}});
        auto runner = box.runner(T);
        runner->setLoginStore(&store);
        Branch branch(nodeRecord({1, "Web 1", "sendln '$user:lab$'\r\nsendln '$password:lab$'"}));
        // A macro that names a login makes the run wait for the store, even with this one in
        // memory, so the outcome is not known when the call returns.
        QCOMPARE(runner->runNode(branch.flat, 1, false, box.settings, box.treeFile), RunResult::Waiting);
        // The tray launcher tells a failure itself; nothing is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!box.launcher.starts().isEmpty() || !box.dialogs.messages().isEmpty(), 5000);
        if (message.isEmpty()) {
            QCOMPARE(box.launcher.starts().size(), 1);
            // The macro file the launcher was handed (its /M= switch).
            const QString macro = switchValue(box.launcher.starts().first().parameters, QStringLiteral("M"));
            const QByteArray bytes = slurp(macro);
            // A Tera Term macro string cannot contain its own quote. The text is closed, the quote
            // is given by its code as #39 and the text is opened again: pa'ss becomes 'pa'#39'ss'.
            QVERIFY2(bytes.contains("sendln 'bob'") && bytes.contains("sendln 'pa'#39'ss'"), bytes);
            QCOMPARE(QFile::permissions(macro) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
            QVERIFY(box.dialogs.messages().isEmpty());
            // What follows applies to the rows that must fail.
            return;
        }
        QVERIFY(box.launcher.starts().isEmpty());
        QVERIFY2(box.tempFiles().isEmpty(), qPrintable(box.tempFiles().join(u' ')));
        QCOMPARE(box.dialogs.messages().size(), 1);
        QVERIFY2(box.dialogs.messages().first().text.text().startsWith(message),
                 qPrintable(box.dialogs.messages().first().text.text()));
        // U+043F is the first letter of the password in the last row. Its absence shows that the
        // message does not give the password away.
        QVERIFY(!box.dialogs.messages().first().text.text().contains(u'\u043F'));
    }

    void oldFilesOfTheSameNumberAreReplaced()
    {
        Sandbox box;
        QVERIFY(box.valid());
        QVERIFY(QDir().mkpath(box.tempFolder()));
        const QString victim = box.dir.filePath("victim.txt");
        QVERIFY(writeFile(victim, "keep"));
        // A link under the name of the macro file. The run must put a new file in its place;
        // writing through the link would overwrite the victim with the macro.
        QVERIFY(QFile::link(victim, box.tempFolder() + "~macroC1.ttl"));
        QVERIFY(writeFile(box.tempFolder() + "~TTiniC1.ini", "old"));
        // The old file can be read by everyone. The check for 0600 below shows that the new one
        // does not take over this mode.
        QVERIFY(QFile::setPermissions(box.tempFolder() + "~TTiniC1.ini", QFile::ReadOwner | QFile::WriteOwner
                                                                              | QFile::ReadGroup | QFile::ReadOther));
        auto runner = box.runner(C);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        QCOMPARE(box.run(*runner, branch), RunResult::Started);
        QCOMPARE(readBytes(victim), QByteArray("keep"));
        QVERIFY(!QFileInfo(box.tempFolder() + "~macroC1.ttl").isSymLink());
        QCOMPARE(readBytes(box.tempFolder() + "~macroC1.ttl"), QByteArray("connect 'jump'\r\nsendln 'x'\r\n"));
        QCOMPARE(modeOf(box.tempFolder() + "~macroC1.ttl"), 0600u);
        QCOMPARE(modeOf(box.tempFolder() + "~TTiniC1.ini"), 0600u);
        QCOMPARE(box.tempFiles(), (QStringList{"~TTiniC1.ini", "~macroC1.ttl"}));
    }

    void font_data()
    {
        QTest::addColumn<RunnerProgram>("program");
        QTest::addColumn<bool>("useAsTTFont");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("charSet");
        QTest::addColumn<QByteArray>("vtFont");
        // The height is the size in points * 96 / 72, rounded and written as a negative number: 10
        // gives 13.3 and so -13, 12 gives 16, 14 gives 18.7 and so -19. The last number is the
        // character set.
        QTest::addRow("C editor font") << C << true << QByteArray("Lucida Console") << 10 << 0
                                       << QByteArray("VTFont=Lucida Console,0,-13,0");
        QTest::addRow("C off") << C << false << QByteArray("Lucida Console") << 10 << 0 << QByteArray("VTFont=");
        QTest::addRow("T settings font") << T << true << QByteArray("Consolas") << 12 << 204
                                         << QByteArray("VTFont=Consolas,0,-16,204");
        // With a name but no size the height is 12 pixels, which is 9 points at 96 pixels per
        // inch.
        QTest::addRow("T size and character set missing")
            << T << true << QByteArray("Consolas") << 0 << 0 << QByteArray("VTFont=Consolas,0,-12,0");
        // A size alone is enough to set a font. The name falls back to Courier New and the
        // character set -1 becomes 0.
        QTest::addRow("T name missing") << T << true << QByteArray() << 14 << -1
                                        << QByteArray("VTFont=Courier New,0,-19,0");
        // With neither name nor size the line keeps its shipped empty value, the same as when the
        // option is off.
        QTest::addRow("T nothing set: Tera Term's own") << T << true << QByteArray() << 0 << 0 << QByteArray("VTFont=");
        QTest::addRow("T off") << T << false << QByteArray("Consolas") << 12 << 204 << QByteArray("VTFont=");
    }
    void font()
    {
        QFETCH(RunnerProgram, program);
        QFETCH(bool, useAsTTFont);
        QFETCH(QByteArray, name);
        QFETCH(int, size);
        QFETCH(int, charSet);
        QFETCH(QByteArray, vtFont);
        Sandbox box;
        QVERIFY(box.valid());
        box.settings.UseAsTTFont = useAsTTFont;
        ConfigRunOptions options;
        if (program == C) {
            options.editorFont = {sb(name), size, charSet};
            // A decoy: if the run took the font from the settings, this name would turn up in
            // VTFont.
            box.settings.Font1Name = "Settings Font"; // the editor's font counts, not the stored one
        } else {
            box.settings.Font1Name = sb(name);
            box.settings.Font1Size = size;
            box.settings.Font1CharSet = charSet;
        }
        auto runner = box.runner(program);
        Branch branch(nodeRecord({1, "Web 1", "sendln 'x'"}));
        QCOMPARE(box.run(*runner, branch, options), RunResult::Started);
        const QByteArray config = readBytes(switchValue(box.launcher.starts().first().parameters, "F"));
        QCOMPARE(lineOf(config, "VTFont"), vtFont);
    }

    void cygwinInstalled_data()
    {
        // The placeholder is filled in by the test function, because the sandbox folder gets its
        // name only when the sandbox is made.
        QTest::addColumn<QByteArray>("directory"); // %D: the sandbox folder
        QTest::addColumn<QString>("binFolder");   // created below the sandbox
        QTest::addColumn<bool>("withIni");
        QTest::addColumn<bool>("installed");
        QTest::addRow("folder with bin") << QByteArray("%D/cygwin") << "cygwin/bin" << true << true;
        QTest::addRow("final slash") << QByteArray("%D/cygwin/") << "cygwin/bin" << true << true;
        QTest::addRow("no bin") << QByteArray("%D/cygwin") << "cygwin/lib" << true << false;
        // An empty value must not be joined with "/bin", as that names a folder found on
        // practically every Linux system.
        QTest::addRow("empty value") << QByteArray("") << "bin" << true << false;
        QTest::addRow("Windows drive through Wine") << QByteArray("C:\\cygwin64") << "wine/drive_c/cygwin64/bin"
                                                    << true << true;
        QTest::addRow("no teraterm.ini") << QByteArray("%D/cygwin") << "cygwin/bin" << false << false;
    }
    void cygwinInstalled()
    {
        QFETCH(QByteArray, directory);
        QFETCH(QString, binFolder);
        QFETCH(bool, withIni);
        QFETCH(bool, installed);
        Sandbox box;
        QVERIFY(box.valid());
        QVERIFY(QDir().mkpath(box.dir.filePath(binFolder)));
        QVERIFY(QDir().mkpath(box.dir.filePath("wine/dosdevices")));
        // Wine's way to map a drive: the link "c:" in dosdevices, whose relative target is looked
        // up from that folder and so leads to wine/drive_c. "C:\cygwin64" then becomes
        // wine/drive_c/cygwin64.
        QVERIFY(QFile::link("../drive_c", box.dir.filePath("wine/dosdevices/c:")));
        box.env.set("WINEPREFIX", QFile::encodeName(box.dir.filePath("wine")));
        QByteArray ini = readBytes(kTeraTermIni);
        directory.replace("%D", QFile::encodeName(box.dir.path()));
        QVERIFY(replaceLine(ini, "CygwinDirectory=", "CygwinDirectory=" + directory));
        // Removed in any case and written again only if the row wants the file, so the last row
        // runs without it.
        QVERIFY(QFile::remove(box.iniPath()));
        if (withIni)
            QVERIFY(writeFile(box.iniPath(), ini));
        // The function gets the path of ttermpro.exe and looks for teraterm.ini in the same
        // folder.
        QCOMPARE(NodeRunner::cygwinInstalled(box.settings.Path2TeraTerm.bytes()), installed);
    }

    void macroEnvironment()
    {
        FakeSystemInfo system;
        system.setUserName(QStringLiteral("J\u00F6rg"));
        system.setComputerName(QStringLiteral("WS-01"));
        system.setProgramFolder(QStringLiteral("/opt/vantor/"));
        system.setWindowsFolder(QStringLiteral("/etc/"));
        Settings settings;
        settings.Path2TeraTerm = FilePath::fromBytes("/opt/tt/ttermpro.exe");
        settings.VarName = "Ann";
        settings.VarEmail = "a@example.org";
        settings.VarPhone = "+1 (555)";
        settings.VarMobile = "2";
        settings.VarPager = "3";
        const LocalTime now{2026, 1, 2, 3, 4, 5, 5};
        const MacroEnvironment env = makeMacroEnvironment(system, settings, QStringLiteral("/d/Vantor/Logs/"),
                                                          QStringLiteral("/d/h\u00E9sts.vxf"), now);
        QCOMPARE(env.separator, '/');
        // The same kind of letter is checked in both encodings: U+00F6 in the user name becomes
        // the single byte F6, and U+00E9 in the tree file's path the two bytes C3 A9.
        QCOMPARE(qb(env.userName), QByteArray("J\xF6rg"));
        QCOMPARE(qb(env.computerName), QByteArray("WS-01"));
        QCOMPARE(qb(env.programFolder), QByteArray("/opt/vantor/"));
        QCOMPARE(qb(env.windowsFolder), QByteArray("/etc/"));
        QCOMPARE(qb(env.logsFolder), QByteArray("/d/Vantor/Logs/"));
        // Paths are the file system's bytes (UTF-8), names and texts Windows-1252.
        QCOMPARE(qb(env.treeFile), QByteArray("/d/h\xC3\xA9sts.vxf"));
        QCOMPARE(qb(env.teraTermPath), qb(settings.Path2TeraTerm.bytes()));
        QCOMPARE(qb(env.varName), QByteArray("Ann"));
        QCOMPARE(qb(env.varEmail), QByteArray("a@example.org"));
        QCOMPARE(qb(env.varPhone), QByteArray("+1 (555)"));
        QCOMPARE(qb(env.varMobile), QByteArray("2"));
        QCOMPARE(qb(env.varPager), QByteArray("3"));
        QVERIFY(env.now == now);
    }
};

// Creates the application object whose event loop runs the timers, which the tests that wait for
// files or logins depend on.
QTEST_MAIN(TestNodeRunner)
#include "tst_noderunner.moc"
