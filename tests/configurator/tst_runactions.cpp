// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration utility's run commands against the Tera Term stand-in,
// started as a real process: what it was given, the batch with its pacing
// and window arranging, the export to a real file and the popup preview.
#include "configurator/AssembledMacroView.h"
#include "configurator/RunActions.h"
#include "core/NodeText.h"
#include "gui/NodeRunner.h"
#include "platform/ProgramLauncher.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordingWindowArranger.h"
#include "tests/support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace vantor;

Q_DECLARE_METATYPE(vantor::BatchResult)

namespace {

// Both macros must expand to plain string literals: QStringLiteral puts a prefix on its argument,
// and the next constant joins a path onto the macro by literal concatenation.
const QString kStandin = QStringLiteral(VANTOR_STANDIN);
const QString kTeraTermIni = QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini");
// Milliseconds, so two minutes. The QTRY macros return as soon as their condition holds, so the
// full time passes only when a check is about to fail. It has to be enough for 128 processes
// started by one batch.
constexpr int kProcessWait = 120000;

// Uses lstat, so a symbolic link is judged itself and not its target. On failure it returns
// 0xFFFF, which no file can have because real results are masked to at most 07777. A missing file
// therefore fails a mode comparison instead of passing by chance.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// Starts programs for real and writes "start <macro file name>" to the
// shared log, so that a test sees runs, waits and window arranging in order.
class LoggingLauncher : public ProgramLauncher
{
public:
    // The log is held by reference and shared with the window arranger, so it has to outlive this
    // object.
    explicit LoggingLauncher(QStringList &log) : m_log(log) {}
    // Notes the call before passing it on, so a start that fails is still in the list and in the
    // log. The result is that of the real launcher.
    bool startProgram(const QString &program, const QString &parameters) override
    {
        starts.append({program, parameters});
        // Captures what follows the last slash inside /M="...". With
        // /M="/tmp/x/Temp_TTL/~macroC1.ttl" the greedy part runs up to the last slash and the
        // group holds ~macroC1.ttl. Without a match the group is empty and the log line is just
        // "start ".
        static const QRegularExpression macro(QStringLiteral("/M=\"[^\"]*/([^/\"]*)\""));
        m_log << QStringLiteral("start ") + macro.match(parameters).captured(1);
        return m_system.startProgram(program, parameters);
    }
    bool open(const QString &) override { return false; }

    struct Start {
        QString program;
        QString parameters;
    };
    // The unchanged command lines, for tests that check quoting and spacing, which the shortened
    // log entry leaves out.
    QList<Start> starts;

private:
    QStringList &m_log;
    SystemProgramLauncher m_system;
};

// A private profile with the stand-in installed as Tera Term, a tree, the
// runner and the run actions; waits are logged and pass no real time.
struct Sandbox {
    // Member order matters here. Members are built from top to bottom and destroyed in reverse, so
    // the log exists before the launcher and the arranger take references to it, the run actions
    // go before the runner, and the temporary folder is deleted last, after everything that uses
    // files in it.
    QTemporaryDir dir;
    EnvGuard env;
    FakeSystemInfo system;
    ScriptedDialogService dialogs;
    QStringList log;
    LoggingLauncher launcher{log};
    RecordingWindowArranger arranger{log};
    Settings settings;
    NodeTree tree;
    QString teraTerm;
    QString treeFile;
    QString record;
    QString dataHome;
    // The batch's clock in milliseconds. It moves only when the run actions ask for a pause, so a
    // minute of waiting takes no real time.
    std::int64_t elapsed = 0;
    // What the user does while the batch waits. It is called from inside the pause, after the log
    // and the clock were updated, and may change the tree or call the run actions again.
    std::function<void(int)> onPause;
    std::unique_ptr<NodeRunner> runner;
    std::unique_ptr<RunActions> actions;

    // Results of the folder and file operations are not checked here, so a test calls valid()
    // before it relies on the sandbox. The callbacks set below capture this, which means that a
    // Sandbox has to stay at the address where it was built.
    Sandbox()
    {
        QDir root(dir.path());
        for (const char *sub : {"config", "runtime", "home", "prog", "Tera Term", "data"})
            root.mkpath(QString::fromLatin1(sub));
        env.set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        env.set("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("runtime")));
        env.set("HOME", QFile::encodeName(dir.filePath("home")));
        // Ends in a slash because tempFolder() and the tests append relative paths to it directly.
        dataHome = dir.filePath("data") + u'/';
        env.set("XDG_DATA_HOME", QFile::encodeName(dataHome));
        record = dir.filePath("record.jsonl");
        env.set("VANTOR_STANDIN_RECORD", QFile::encodeName(record));
        system.setLocalDataFolder(dataHome);
        system.setProgramFolder(dir.filePath("prog") + u'/');
        system.setProgramPath(dir.filePath("prog/vantorc"));
        system.setUserName(QStringLiteral("Tester"));
        teraTerm = dir.filePath("Tera Term/ttermpro.exe");
        QFile::copy(kTeraTermIni, dir.filePath("Tera Term/teraterm.ini"));
        // The copy has to be named ttermpro.exe, since the run commands are disabled for a program
        // of another name, and it has to lie beside the teraterm.ini copied above. The folder name
        // contains a space, so each start also tests the quoting of the program path.
        QFile::copy(kStandin, teraTerm);
        QFile::setPermissions(teraTerm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The path is stored as single bytes. It survives toLatin1() only if the temporary
        // folder's name has no character beyond Latin-1.
        settings.Path2TeraTerm = FilePath::fromBytes(sb(teraTerm.toLatin1()));
        treeFile = dir.filePath("hosts.vxf");

        // Runner and run actions get the same fixed time, which makes time-dependent names
        // predictable: the log file name in assembledMacroForTheView() ends in 20261214104133.
        const LocalTime now{2026, 12, 14, 10, 41, 33, 1};
        runner = std::make_unique<NodeRunner>(RunnerProgram::Configurator, system, dialogs, launcher,
                                              [now] { return now; });
        // The runner's own waits get a different prefix and do not move the clock. As tests
        // compare the log as a whole, a wait asked of the runner instead of the run actions would
        // show up as an extra entry.
        runner->setPause([this](int ms) { log << QStringLiteral("runner pause %1").arg(ms); });
        // A fixed value, so that nothing calculated from the screen resolution depends on the
        // machine running the test.
        runner->setLogPixelsY([] { return 96; });
        actions = std::make_unique<RunActions>(tree, *runner, dialogs, arranger, system);
        // Logs the wait, advances the clock and only then calls the hook, so the hook sees the
        // state as it is at the end of the wait.
        actions->setPause([this](int ms) {
            log << QStringLiteral("pause %1").arg(ms);
            elapsed += ms;
            if (onPause)
                onPause(ms);
        });
        actions->setElapsed([this] { return elapsed; });
        actions->setClock([now] { return now; });
    }

    // Catches a failed copy of the program or missing execute permission. It does not look at
    // teraterm.ini.
    bool valid() const { return dir.isValid() && QFileInfo(teraTerm).isExecutable(); }
    QString tempFolder() const { return dataHome + QStringLiteral("Vantor/Temp_TTL/"); }

    // A null parent means the top node, so the new node is on the first level. Macro and popup are
    // encoded as the tree stores them, and focus() decodes them again for the editors. NodeFlag(0)
    // stands for no flag, and at most one can be given.
    TreeNode *add(TreeNode *parent, const QByteArray &name, const QByteArray &macro, NodeFlag flag = NodeFlag(0),
                  const QByteArray &popup = {})
    {
        NodeRecord r;
        r.name = sb(name);
        r.macro = encodeField(sv(macro));
        r.popup = encodeField(sv(popup));
        if (flag != NodeFlag(0))
            setFlag(r.flags, flag, true);
        return tree.addChild(parent ? parent : tree.top(), r);
    }
    // Gives the first node whose name matches exactly, or null. Because it searches the tree anew,
    // it can also tell whether a node still exists after a removal, which a kept pointer cannot.
    TreeNode *find(const QByteArray &name)
    {
        TreeNode *found = nullptr;
        // The callback returns false once it has a match, so that a later node of the same name
        // does not replace it.
        tree.forEach([&](TreeNode *n) {
            if (n->name() == sb(name))
                found = n;
            return !found;
        });
        return found;
    }

    // The window's state with node focused and alone selected, its stored
    // texts in the editors.
    RunActionContext focus(const TreeNode *node) const
    {
        // Fields not set here keep their defaults. In particular the Orphan and Snippet ticks are
        // not taken from the node's flags, so a test that needs them sets them itself.
        RunActionContext c;
        c.focused = node;
        c.selected = {node};
        c.pagesVisible = true;
        c.macroPageActive = true;
        c.macroEditorText = decodeField(node->record().macro);
        c.popupEditorText = decodeField(node->record().popup);
        return c;
    }

    // Reads the file afresh on each call and returns an empty list while it does not exist, so it
    // can be polled with QTRY_COMPARE until the processes have reported.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> result;
        QFile file(record);
        if (file.open(QIODevice::ReadOnly)) {
            // Only whole lines: a stand-in may be writing its line just now.
            QByteArrayList lines = file.readAll().split('\n');
            // The piece after the last line feed is either empty or an unfinished line, and both
            // have to go: "a\nb\npar" splits into a, b and par, and par is dropped. Even an empty
            // file yields one piece, so there is always something to remove.
            lines.removeLast();
            for (const QByteArray &line : lines)
                result << QJsonDocument::fromJson(line).object();
        }
        return result;
    }
};

// JSON carries the text as Unicode; Latin-1 turns it back into bytes that compare with the macro.
// A record without the field gives an empty array, which then fails the comparison.
QByteArray recordedMacro(const QJsonObject &r) { return r["macro"].toObject()["text"].toString().toLatin1(); }
QByteArray recordedConfig(const QJsonObject &r) { return r["config"].toObject()["text"].toString().toLatin1(); }

} // namespace

// Qt Test calls each private slot as a test and fills its rows from the slot of the same name
// ending in _data. The tests that run or export build a Sandbox of their own, so run numbers, logs
// and files start fresh in each row.
class TestRunActions : public QObject
{
    Q_OBJECT

private slots:
    void enabledStates_data()
    {
        QTest::addColumn<QByteArray>("focused");
        QTest::addColumn<QByteArrayList>("selected"); // "TOP": the top node
        QTest::addColumn<QByteArray>("setup");        // words that change the window's state
        // Has to follow the order of the table in enabledStates(), because the lists are compared
        // element by element.
        QTest::addColumn<QByteArrayList>("enabled");

        // The two usual results for one selected node. They differ only in the branch commands,
        // which need a node above with a macro that is not blank.
        const QByteArrayList single{"run", "runToCursor", "exportMacro"};
        const QByteArrayList branch{"run", "runToCursor", "runBranch", "runBranchToCursor", "exportMacro"};
        QTest::addRow("first-level node: no branch") << QByteArray("Servers") << QByteArrayList{"Servers"}
                                                     << QByteArray() << single;
        QTest::addRow("child of a node with a macro: every run") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                                                 << QByteArray() << branch;
        // The parent "Blank top" holds only spaces, a line break and a tab. That is no macro to
        // run first, so a branch run would be no different from a plain run.
        QTest::addRow("ancestors' macros all blank: no branch") << QByteArray("Child") << QByteArrayList{"Child"}
                                                                << QByteArray() << single;
        // The parent "Middle" is empty but "Servers" above it has a macro, so the whole chain of
        // ancestors counts and not just the parent.
        QTest::addRow("grandchild whose grandparent has a macro")
            << QByteArray("Grandchild") << QByteArrayList{"Grandchild"} << QByteArray() << branch;
        // The tick in the window decides here, not the stored flag: the node in the tree is no
        // orphan.
        QTest::addRow("Orphan ticked: no branch") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                                  << QByteArray("orphan") << single;
        QTest::addRow("Snippet ticked: no run") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                                << QByteArray("snippet") << QByteArrayList{"exportMacro"};
        // The word "editor" puts text into the macro editor. Without it the runs would be off
        // because of the blank editor, and the row would prove nothing about separators.
        QTest::addRow("separator: no run") << QByteArray("----- separator line -----")
                                           << QByteArrayList{"----- separator line -----"} << QByteArray("editor")
                                           << QByteArrayList{"exportMacro"};
        QTest::addRow("blank editor: nothing") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                               << QByteArray("blankEditor") << QByteArrayList{};
        // The file exists and is a copy of the same program, so only its name can switch the runs
        // off. Export starts nothing and stays enabled.
        QTest::addRow("Tera Term not called ttermpro.exe") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                                          << QByteArray("otherProgram") << QByteArrayList{"exportMacro"};
        QTest::addRow("Tera Term missing") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                           << QByteArray("noTeraTerm") << QByteArrayList{"exportMacro"};
        QTest::addRow("Tera Term in capitals") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                               << QByteArray("capitals") << branch;
        // With several nodes selected, the commands for a single node give way to the batch.
        // Export still follows the focused node.
        QTest::addRow("two runnable nodes selected") << QByteArray("Web 1") << QByteArrayList{"Web 1", "Servers"}
                                                     << QByteArray() << QByteArrayList{"runAllSelected", "exportMacro"};
        // Unlike the single runs, the batch is offered without a program. failingRuns() shows what
        // happens then: each run reports the problem itself.
        QTest::addRow("Run all selected needs no Tera Term") << QByteArray("Web 1")
                                                             << QByteArrayList{"Web 1", "Servers"}
                                                             << QByteArray("noTeraTerm")
                                                             << QByteArrayList{"runAllSelected", "exportMacro"};
        // One unsuitable node disables the batch for the whole selection; it is not skipped
        // silently.
        QTest::addRow("a snippet in the selection") << QByteArray("Web 1") << QByteArrayList{"Web 1", "Snip"}
                                                    << QByteArray() << QByteArrayList{"exportMacro"};
        QTest::addRow("a separator in the selection")
            << QByteArray("Web 1") << QByteArrayList{"Web 1", "----- separator line -----"} << QByteArray()
            << QByteArrayList{"exportMacro"};
        QTest::addRow("an empty macro in the selection") << QByteArray("Web 1") << QByteArrayList{"Web 1", "Empty"}
                                                         << QByteArray() << QByteArrayList{"exportMacro"};
        // The batch only asks whether the stored macro has any characters: " \r\n" has some, the
        // macro of "Empty" has none. The single runs are stricter and refuse blank editor text.
        QTest::addRow("a blank macro counts as not empty") << QByteArray("Web 1")
                                                           << QByteArrayList{"Web 1", "Blank"} << QByteArray()
                                                           << QByteArrayList{"runAllSelected", "exportMacro"};
        QTest::addRow("the top node in the selection") << QByteArray("Web 1") << QByteArrayList{"Web 1", "TOP"}
                                                       << QByteArray() << QByteArrayList{"exportMacro"};
        // The batch works on the stored macros, whereas the single runs take the editor's text and
        // stay possible with unapplied edits.
        QTest::addRow("unapplied edits block Run all selected")
            << QByteArray("Web 1") << QByteArrayList{"Web 1", "Servers"} << QByteArray("edits")
            << QByteArrayList{"exportMacro"};
        QTest::addRow("popup text") << QByteArray("Web 1") << QByteArrayList{"Web 1"} << QByteArray("popup")
                                    << QByteArrayList{"run", "runToCursor", "runBranch", "runBranchToCursor", "showPopup", "exportMacro"};
        QTest::addRow("blank popup text") << QByteArray("Web 1") << QByteArrayList{"Web 1"}
                                          << QByteArray("blankPopup") << branch;
        QTest::addRow("pages hidden: no popup, no export")
            << QByteArray("Web 1") << QByteArrayList{"Web 1"} << QByteArray("popup pagesHidden")
            << QByteArrayList{"run", "runToCursor", "runBranch", "runBranchToCursor"};
        QTest::addRow("another page active: no export")
            << QByteArray("Web 1") << QByteArrayList{"Web 1"} << QByteArray("otherPage")
            << QByteArrayList{"run", "runToCursor", "runBranch", "runBranchToCursor"};
        // Editor text is supplied here too, so the empty result comes from the top node itself and
        // not from a blank editor.
        QTest::addRow("top node focused") << QByteArray("TOP") << QByteArrayList{"TOP"} << QByteArray("editor")
                                          << QByteArrayList{};
    }
    // Builds one tree for all rows, turns the setup words into window state or changes on disk,
    // and compares the names of the enabled commands. The words have to be applied before states()
    // is called, as its answer depends on them.
    void enabledStates()
    {
        QFETCH(QByteArray, focused);
        QFETCH(QByteArrayList, selected);
        QFETCH(QByteArray, setup);
        QFETCH(QByteArrayList, enabled);

        Sandbox box;
        QVERIFY(box.valid());
        // "Servers" has a macro and holds the nodes of most rows; "Blank top" is a second branch
        // without any macro that could run. The order of the nodes plays no part in this test.
        TreeNode *servers = box.add(nullptr, "Servers", "connect 'jump'");
        box.add(servers, "Web 1", "sendln 'w'");
        box.add(servers, "Snip", "x", NodeFlag::Snippet);
        box.add(servers, kSeparatorName, "");
        box.add(servers, "Empty", "");
        box.add(servers, "Blank", " \r\n");
        TreeNode *blank = box.add(nullptr, "Blank top", "  \r\n\t");
        box.add(blank, "Child", "c");
        TreeNode *middle = box.add(servers, "Middle", "");
        box.add(middle, "Grandchild", "g");

        // "TOP" is a word of the test table and not a node name, so it is translated before the
        // search.
        auto nodeNamed = [&box](const QByteArray &name) -> const TreeNode * {
            return name == "TOP" ? box.tree.top() : box.find(name);
        };
        RunActionContext c;
        c.focused = nodeNamed(focused);
        QVERIFY(c.focused);
        for (const QByteArray &name : selected) {
            c.selected.push_back(nodeNamed(name));
            QVERIFY(c.selected.back());
        }
        // Mirrors the window, which has no pages to show for the top node. The word "pagesHidden"
        // below can still hide them for other nodes.
        c.pagesVisible = !c.focused->isTop();
        c.macroPageActive = true;
        c.macroEditorText = decodeField(c.focused->record().macro);
        // An empty setup splits into one empty word, which matches none of the checks below.
        // Several words combine, as in "popup pagesHidden".
        const QByteArrayList words = setup.split(' ');
        c.orphanTicked = words.contains("orphan");
        c.snippetTicked = words.contains("snippet");
        c.unappliedEdits = words.contains("edits");
        if (words.contains("editor"))
            c.macroEditorText = "x";
        if (words.contains("blankEditor"))
            c.macroEditorText = " \r\n\t";
        if (words.contains("popup"))
            c.popupEditorText = "Check the VPN";
        if (words.contains("blankPopup"))
            c.popupEditorText = "  ";
        if (words.contains("pagesHidden"))
            c.pagesVisible = false;
        if (words.contains("otherPage"))
            c.macroPageActive = false;
        if (words.contains("noTeraTerm"))
            QVERIFY(QFile::remove(box.teraTerm));
        if (words.contains("otherProgram")) {
            const QString other = box.dir.filePath("Tera Term/ttermpro.exe.bak");
            QVERIFY(QFile::copy(box.teraTerm, other));
            box.settings.Path2TeraTerm = FilePath::fromBytes(sb(other.toLatin1()));
        }
        // The file is renamed and not just the setting changed, because names on a Linux file
        // system usually differ by case and the path has to lead to an existing program.
        if (words.contains("capitals")) {
            const QString capitals = box.dir.filePath("Tera Term/TTERMPRO.EXE");
            QVERIFY(QFile::rename(box.teraTerm, capitals));
            box.settings.Path2TeraTerm = FilePath::fromBytes(sb(capitals.toLatin1()));
        }

        const RunActionStates s = box.actions->states(c, box.settings);
        QByteArrayList got;
        const std::pair<const char *, bool> all[] = {
            {"run", s.run},
            {"runToCursor", s.runToCursor},
            {"runBranch", s.runBranch},
            {"runBranchToCursor", s.runBranchToCursor},
            {"runAllSelected", s.runAllSelected},
            {"showPopup", s.showPopup},
            {"exportMacro", s.exportMacro},
        };
        for (const auto &[name, on] : all) {
            if (on)
                got << name;
        }
        QCOMPARE(got, enabled);
    }

    void runCommandsStartTeraTerm_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("unappliedEdits");
        // Counted from 0, so 1 keeps two lines. The plain run rows pass a caret line too, to show
        // that it has no effect there.
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<QByteArray>("macro");

        // The stored text has no line break at its end, yet the written macro ends in CR LF. For
        // the node "Web 1" the variable $connection$ becomes Web.
        QTest::addRow("Run: the stored macro alone")
            << QByteArray("run") << false << 2 << QByteArray("sendln 'Web'\r\nsendln 'two'\r\nsendln 'three'\r\n");
        // The editor's text has bare line feeds, and they come out as CR LF.
        QTest::addRow("Run with unapplied edits: the editor's text")
            << QByteArray("run") << true << 2 << QByteArray("sendln 'edited Web'\r\nsendln 'more'\r\n");
        QTest::addRow("Run to cursor: lines down to the caret")
            << QByteArray("runToCursor") << false << 1 << QByteArray("sendln 'Web'\r\nsendln 'two'\r\n");
        QTest::addRow("Run to cursor on line 1: the first line only")
            << QByteArray("runToCursor") << false << 0 << QByteArray("sendln 'Web'\r\n");
        QTest::addRow("Run to cursor with unapplied edits")
            << QByteArray("runToCursor") << true << 0 << QByteArray("sendln 'edited Web'\r\n");
        // $connection$ is filled in per node: the ancestor's line gets Servers and the node's own
        // line gets Web.
        QTest::addRow("Run branch: the ancestors' macros first")
            << QByteArray("runBranch") << false << 0
            << QByteArray("connect 'jump'\r\nwait 'Servers'\r\nsendln 'Web'\r\nsendln 'two'\r\nsendln 'three'\r\n");
        QTest::addRow("Run branch to cursor")
            << QByteArray("runBranchToCursor") << false << 1
            << QByteArray("connect 'jump'\r\nwait 'Servers'\r\nsendln 'Web'\r\nsendln 'two'\r\n");
    }
    void runCommandsStartTeraTerm()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, unappliedEdits);
        QFETCH(int, caretLine);
        QFETCH(QByteArray, macro);

        Sandbox box;
        QVERIFY(box.valid());
        TreeNode *servers = box.add(nullptr, "Servers", "connect 'jump'\r\nwait '$connection$'");
        TreeNode *web = box.add(servers, "Web 1", "sendln '$connection$'\r\nsendln 'two'\r\nsendln 'three'");
        RunActionContext c = box.focus(web);
        c.caretLine = caretLine;
        if (unappliedEdits) {
            c.unappliedEdits = true;
            c.macroEditorText = "sendln 'edited $connection$'\nsendln 'more'";
        }
        using Command = std::optional<RunResult> (RunActions::*)(const RunActionContext &, const Settings &,
                                                                 const QString &);
        // An unknown name would give a null member pointer, and calling it is undefined, so each
        // command used in the rows has to be a key here.
        const QMap<QByteArray, Command> commands{{"run", &RunActions::run},
                                                 {"runToCursor", &RunActions::runToCursor},
                                                 {"runBranch", &RunActions::runBranch},
                                                 {"runBranchToCursor", &RunActions::runBranchToCursor}};
        QCOMPARE(((*box.actions).*commands.value(command))(c, box.settings, box.treeFile), RunResult::Started);
        QCOMPARE(box.dialogs.shown().size(), 0);

        // The 1 in both names is the run number, which starts at 1 with each new runner.
        const QString configFile = box.tempFolder() + QStringLiteral("~TTiniC1.ini");
        const QString macroFile = box.tempFolder() + QStringLiteral("~macroC1.ttl");
        QCOMPARE(box.launcher.starts.size(), 1);
        // Compared as exact text, including the leading space and the two spaces between the
        // parameters. The quotes keep paths with spaces in one piece; the argument check below
        // shows that they are gone by the time the process sees them.
        QCOMPARE(box.launcher.starts.first().program, u'"' + box.teraTerm + u'"');
        QCOMPARE(box.launcher.starts.first().parameters,
                 QStringLiteral(" /F=\"%1\"  /M=\"%2\"").arg(configFile, macroFile));

        // The command returns once the process is started and not when it has written its record,
        // so the test has to wait for the line.
        QTRY_COMPARE_WITH_TIMEOUT(box.records().size(), 1, kProcessWait);
        const QJsonObject r = box.records().first();
        QCOMPARE(r["argv"].toVariant().toStringList(),
                 (QStringList{box.teraTerm, "/F=" + configFile, "/M=" + macroFile}));
        QCOMPARE(recordedMacro(r), macro);
        // The line breaks on both sides make sure that this is a complete line and not part of a
        // longer one, and that the file has CR LF line ends.
        QVERIFY(recordedConfig(r).contains("\r\nBGEnable=off\r\n"));
        // Not a batch: Tera Term still asks before it disconnects.
        QVERIFY(recordedConfig(r).contains("\r\nConfirmDisconnect=on\r\n"));
        // Readable by the owner alone, since a macro can contain passwords.
        QCOMPARE(modeOf(macroFile), 0600u);
    }

    // A command that is not enabled does nothing, also when a shortcut
    // reaches it.
    void disabledCommandsDoNothing()
    {
        // Calls each command directly instead of asking states() first, because the commands have
        // to check for themselves. The context is made worse step by step, so each refusal has a
        // cause at hand.
        Sandbox box;
        QVERIFY(box.valid());
        TreeNode *servers = box.add(nullptr, "Servers", "connect 'jump'");
        RunActionContext c = box.focus(servers);
        // The node is on the first level and has no ancestor with a macro, so there is no branch
        // to run.
        QCOMPARE(box.actions->runBranch(c, box.settings, box.treeFile), std::nullopt);
        QCOMPARE(box.actions->runBranchToCursor(c, box.settings, box.treeFile), std::nullopt);
        c.snippetTicked = true;
        QCOMPARE(box.actions->run(c, box.settings, box.treeFile), std::nullopt);
        // The batch reports the refusal with a value of its own, whereas the single runs and the
        // export return nothing.
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::NotEnabled);
        c.popupEditorText = " ";
        QVERIFY(!box.actions->showPopup(c));
        c.macroPageActive = false;
        QCOMPARE(box.actions->exportMacro(c, box.settings, box.treeFile), std::nullopt);
        // Neither a start, a message nor a log entry: a refused batch must not even minimise the
        // windows.
        QVERIFY(box.launcher.starts.isEmpty());
        QVERIFY(box.dialogs.shown().isEmpty());
        QVERIFY(box.log.isEmpty());
    }

    void runAllSelected_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QByteArray>("tiling"); // "", "doNotTile", "smart", "smartNeverEnds"
        QTest::addColumn<QStringList>("after"); // the log after the three runs and their waits

        // Each start is followed by the interval plus 1 ms, here 2001 ms. The extra 2000 ms before
        // tiling come once, after the last of these waits.
        QTest::addRow("tiled after two seconds") << 2 << QByteArray()
                                                 << QStringList{"pause 2000", "tileHorizontally"};
        QTest::addRow("interval 0 is a 1 ms timer") << 0 << QByteArray()
                                                    << QStringList{"pause 2000", "tileHorizontally"};
        QTest::addRow("interval 30") << 30 << QByteArray() << QStringList{"pause 2000", "tileHorizontally"};
        QTest::addRow("DoNotTile: no minimising, no tiling") << 1 << QByteArray("doNotTile") << QStringList{};
        // Each round asks for the titles in run order and stops at the first one still present.
        // The first macro's title is there twice, which makes two rounds with a 2000 ms pause
        // each; in the third round all three are gone and the windows are tiled.
        QTest::addRow("smart tiling once the macros ended")
            << 1 << QByteArray("smart")
            << QStringList{"title ~macroC1.ttl", "pause 2000",         "title ~macroC1.ttl", "pause 2000",
                           "title ~macroC1.ttl", "title ~macroC2.ttl", "title ~macroC3.ttl", "tileHorizontally"};
        // 30 rounds of 2000 ms make 60000 ms. After that the batch finishes without tiling, so no
        // tileHorizontally follows.
        QStringList never;
        for (int i = 0; i < 30; ++i)
            never << "title ~macroC1.ttl" << "pause 2000";
        QTest::addRow("smart tiling gives up after a minute") << 1 << QByteArray("smartNeverEnds") << never;
    }
    void runAllSelected()
    {
        QFETCH(int, interval);
        QFETCH(QByteArray, tiling);
        QFETCH(QStringList, after);

        Sandbox box;
        QVERIFY(box.valid());
        TreeNode *servers = box.add(nullptr, "Servers", "connect 'jump'");
        TreeNode *web1 = box.add(servers, "Web 1", "sendln '$connection$'");
        box.add(servers, "Web 2", "sendln 'not selected'");
        // Stored under "Servers" but flagged as an orphan, so its macro has to come out without
        // the connect line of its parent.
        TreeNode *db = box.add(servers, "Db", "sendln 'db'", NodeFlag::Orphan);
        box.settings.MultiStartInterval = interval;
        box.settings.DoNotTile = tiling == "doNotTile";
        box.settings.SmartTile = tiling.startsWith("smart");
        box.settings.DoNotPrompt = true;
        // Counts only questions about the first macro: && skips the increment for other names. The
        // titles of the second and third macro are thus absent from the start.
        int polls = 0;
        if (tiling == "smart")
            box.arranger.titlePresent = [&polls](const QString &name) { return name == "~macroC1.ttl" && ++polls <= 2; };
        if (tiling == "smartNeverEnds")
            box.arranger.titlePresent = [](const QString &) { return true; };

        RunActionContext c = box.focus(web1);
        c.selected = {db, web1, servers}; // selection order does not matter: tree order does
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Finished);
        // Both marks have to be cleared on return, or no further batch could start.
        QVERIFY(!box.actions->busy());
        QVERIFY(!box.runner->inBatch());
        QCOMPARE(box.dialogs.shown().size(), 0);

        // An interval of 0 gives 1 ms, 2 gives 2001 ms and 30 gives 30001 ms.
        const QString pause = QStringLiteral("pause %1").arg(interval * 1000 + 1);
        QStringList expected;
        if (tiling != "doNotTile")
            expected << "minimizeAll";
        // The last run is followed by the interval as well, so there are as many pauses as starts.
        expected << "start ~macroC1.ttl" << pause << "start ~macroC2.ttl" << pause << "start ~macroC3.ttl" << pause;
        expected += after;
        QCOMPARE(box.log, expected);

        QTRY_COMPARE_WITH_TIMEOUT(box.records().size(), 3, kProcessWait);
        QMap<QByteArray, QByteArray> macros; // by macro file: the stand-ins may record in any order
        for (const QJsonObject &r : box.records()) {
            macros.insert(QFileInfo(r["macro"].toObject()["path"].toString()).fileName().toLatin1(), recordedMacro(r));
            // The batch's copy of the configuration lets Tera Term close without asking.
            QVERIFY(recordedConfig(r).contains("\r\nConfirmDisconnect=off\r\n"));
        }
        // The file numbers follow tree order, although Db was selected first. Each node runs with
        // its branch: Servers is on its own, Web 1 gets the connect line first.
        QCOMPARE(macros.value("~macroC1.ttl"), QByteArray("connect 'jump'\r\n"));
        QCOMPARE(macros.value("~macroC2.ttl"), QByteArray("connect 'jump'\r\nsendln 'Web'\r\n"));
        QCOMPARE(macros.value("~macroC3.ttl"), QByteArray("sendln 'db'\r\n")); // an orphan
    }

    void moreThan128Selected()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // Built by hand, as focus() selects a single node. The limit is 128, and 129 is the
        // smallest count that exceeds it.
        RunActionContext c;
        for (int i = 0; i < 129; ++i)
            c.selected.push_back(box.add(nullptr, "Host " + QByteArray::number(i), "sendln 'x'"));
        c.focused = c.selected.front();
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::TooMany);
        const QList<MessageRequest> shown = box.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, MessageIcon::Information);
        QCOMPARE(qb(shown.first().text.windows1252()), QByteArray("You can not run more than 128 macros at the same time."));
        QVERIFY(shown.first().buttons == std::vector<DialogButton>{DialogButton::OK});
        // The count is checked before anything else happens: no window was minimised, no run was
        // started and the folder for the macro files was not created.
        QVERIFY(box.log.isEmpty());
        QVERIFY(!QFileInfo::exists(box.tempFolder()));

        // 128 are fine.
        c.selected.pop_back();
        box.settings.DoNotTile = true;
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Finished);
        // MultiStartInterval is left at its default here, and a pause of 1 ms shows that it is 0.
        // One pause per run gives 128.
        QCOMPARE(box.log.count(QStringLiteral("pause 1")), 128);
        QCOMPARE(box.launcher.starts.size(), 128);
        QTRY_COMPARE_WITH_TIMEOUT(box.records().size(), 128, kProcessWait);
    }

    // Each failed run tells the user and the batch goes on; an unreadable
    // Tera Term configuration ends it at once, without tiling.
    void failingRuns()
    {
        Sandbox box;
        QVERIFY(box.valid());
        TreeNode *a = box.add(nullptr, "A", "a");
        TreeNode *b = box.add(nullptr, "B", "b");
        RunActionContext c = box.focus(a);
        c.selected = {a, b};

        // With the program gone, each run fails before it reaches the launcher. The log therefore
        // has no start entry, but the waits and the tiling still take place as if the runs had
        // worked.
        QVERIFY(QFile::remove(box.teraTerm));
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Finished);
        QCOMPARE(box.dialogs.messages().size(), 2);
        for (const MessageRequest &m : box.dialogs.messages())
            QVERIFY(qb(m.text.windows1252()).startsWith("Updates page of Settings window contains invalid path to ttermpro.exe."));
        QCOMPARE(box.log, (QStringList{"minimizeAll", "pause 1", "pause 1", "pause 2000", "tileHorizontally"}));

        // The program is back and only its configuration is missing. That would fail for every
        // node alike, so the user gets one message and not one per node.
        QVERIFY(QFile::copy(kStandin, box.teraTerm));
        QVERIFY(QFile::remove(box.dir.filePath("Tera Term/teraterm.ini")));
        box.dialogs.clear();
        box.log.clear();
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Stopped);
        QCOMPARE(box.dialogs.messages().size(), 1);
        QVERIFY(qb(box.dialogs.messages().first().text.windows1252()).startsWith("Cannot read Tera Term's configuration file \""));
        // The windows were minimised before the first run found the problem, and nothing comes
        // after it: no pause and no tiling.
        QCOMPARE(box.log, QStringList{"minimizeAll"});
        // The early end has to clear the batch marks just as a normal end does.
        QVERIFY(!box.runner->inBatch());
        QVERIFY(!box.actions->busy());
    }

    // The window keeps working while the batch waits: nodes deleted then are
    // not run, a cleared tree ends the batch, a second batch cannot start.
    void treeChangesWhileTheBatchWaits()
    {
        Sandbox box;
        QVERIFY(box.valid());
        box.settings.DoNotTile = true;
        TreeNode *a = box.add(nullptr, "A", "a");
        TreeNode *b = box.add(nullptr, "B", "b");
        TreeNode *bChild = box.add(b, "B child", "bc");
        TreeNode *c3 = box.add(nullptr, "C", "c");
        RunActionContext c = box.focus(a);
        // These are plain pointers, and bChild is deleted while the batch is waiting. The batch
        // must therefore find out whether a node still exists without reading through the old
        // pointer.
        c.selected = {a, bChild, c3};
        BatchResult nested = BatchResult::Finished;
        // Acts in the first pause only, as "B" is gone afterwards. The nested batch and states()
        // have to come before the removal, because c still points to the child that is deleted
        // with its parent.
        box.onPause = [&](int) {
            if (box.find("B")) {
                nested = box.actions->runAllSelected(c, box.settings, box.treeFile);
                QVERIFY(!box.actions->states(c, box.settings).runAllSelected);
                box.tree.remove(box.find("B"));
            }
        };
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Finished);
        QCOMPARE(nested, BatchResult::NotEnabled);
        // The deleted node leaves neither a start nor a pause, and it uses up no run number: the
        // node C takes number 2.
        QCOMPARE(box.log, (QStringList{"start ~macroC1.ttl", "pause 1", "start ~macroC2.ttl", "pause 1"}));
        QTRY_COMPARE_WITH_TIMEOUT(box.records().size(), 2, kProcessWait);

        box.log.clear();
        TreeNode *d = box.add(nullptr, "D", "d");
        c.selected = {c3, d};
        // Empties the whole tree in the pause after the first run. D is never started, and the
        // batch ends as Finished without an error. The run number goes on from the batch before,
        // hence 3.
        box.onPause = [&](int) { box.tree.clear(); };
        QCOMPARE(box.actions->runAllSelected(c, box.settings, box.treeFile), BatchResult::Finished);
        QCOMPARE(box.log, (QStringList{"start ~macroC3.ttl", "pause 1"}));
    }

    void exportMacroWritesTheAssembledMacro()
    {
        Sandbox box;
        QVERIFY(box.valid());
        TreeNode *servers = box.add(nullptr, "Servers", "connect 'jump'");
        TreeNode *web = box.add(servers, "Web 1", "sendln '$[1]$'\r\nsendln '$connection$'");
        const QString exportDir = box.dir.filePath("export");
        QVERIFY(QDir().mkpath(exportDir));
        const QString target = exportDir + QStringLiteral("/web.ttl");
        // The answers have to be lined up before the call, as the dialogs are answered while it
        // runs. The target file is asked for first and the variable's value second.
        box.dialogs.answerFile(target);
        box.dialogs.answerInput(std::string("typed value"));

        RunActionContext c = box.focus(web);
        QCOMPARE(box.actions->exportMacro(c, box.settings, box.treeFile), RunResult::Exported);
        QCOMPARE(box.dialogs.shown().size(), 2);
        const FileRequest &file = box.dialogs.shown().at(0).file;
        QCOMPARE(box.dialogs.shown().at(0).kind, ScriptedDialogService::Kind::SaveFile);
        QCOMPARE(qb(file.caption), QByteArray("Export macro to file"));
        QCOMPARE(file.nameFilters, (QStringList{"Tera Term Macro files (*.TTL *.ttl)", "All files (*)"}));
        QCOMPARE(qb(file.defaultExtension), QByteArray("ttl"));
        QVERIFY(file.overwritePrompt);
        QCOMPARE(box.dialogs.shown().at(1).kind, ScriptedDialogService::Kind::Input);
        QCOMPARE(qb(box.dialogs.shown().at(1).input.caption), QByteArray("Value of $[1] required"));
        QCOMPARE(qb(box.dialogs.shown().at(1).input.prompt), QByteArray("Enter the value of variable $[1]"));

        // The export contains the branch, with the parent's macro first, and has the variables
        // filled in as a run would.
        QCOMPARE(fileBytes(target), QByteArray("connect 'jump'\r\nsendln 'typed value'\r\nsendln 'Web'\r\n"));
        QCOMPARE(modeOf(target), 0600u);
        // Written whole under another name and renamed: nothing else is left.
        QCOMPARE(QDir(exportDir).entryList(QDir::Files | QDir::Hidden), QStringList{"web.ttl"});
        // Nothing ran and no run number was used.
        QVERIFY(box.launcher.starts.isEmpty());
        // The next run would still be number 1, so an export leaves no gap in the numbering.
        QCOMPARE(box.runner->nextRunNumber(), 1);
        QVERIFY(QDir(box.tempFolder()).entryList(QDir::Files).isEmpty());

        // An existing file is replaced whole and keeps its mode; unapplied
        // edits are exported.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The edited text has no variable to ask for, so a file answer is all this export needs.
        c.unappliedEdits = true;
        c.macroEditorText = "sendln 'edited'";
        box.dialogs.answerFile(target);
        QCOMPARE(box.actions->exportMacro(c, box.settings, box.treeFile), RunResult::Exported);
        QCOMPARE(fileBytes(target), QByteArray("connect 'jump'\r\nsendln 'edited'\r\n"));
        // 0640 is the mode set above: read and write for the owner, read for the group. Had the
        // replacement kept the mode of a new file, this would be 0600.
        QCOMPARE(modeOf(target), 0640u);

        // Cancelled: nothing written.
        box.dialogs.answerFile(std::nullopt);
        QCOMPARE(box.actions->exportMacro(c, box.settings, box.treeFile), std::nullopt);
        QCOMPARE(fileBytes(target), QByteArray("connect 'jump'\r\nsendln 'edited'\r\n"));

        // A folder that does not exist: told, nothing created.
        box.dialogs.clear();
        const QString nowhere = box.dir.filePath("missing/web.ttl");
        box.dialogs.answerFile(nowhere);
        QCOMPARE(box.actions->exportMacro(c, box.settings, box.treeFile), RunResult::Failed);
        QCOMPARE(box.dialogs.messages().size(), 1);
        QVERIFY(qb(box.dialogs.messages().first().text.windows1252()).startsWith("Cannot create file \"" + nowhere.toLatin1() + "\"."));
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void showPopupAsksAsTheTrayLauncherDoes_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addRow("OK") << DialogButton::OK;
        QTest::addRow("Cancel") << DialogButton::Cancel;
    }
    void showPopupAsksAsTheTrayLauncherDoes()
    {
        QFETCH(DialogButton, answer);
        Sandbox box;
        QVERIFY(box.valid());
        // The stored popup differs from the editor's text on purpose: the preview has to show what
        // is being typed, not what was last applied.
        TreeNode *web = box.add(nullptr, "Web 1", "sendln 'w'", NodeFlag(0), "stored popup");
        RunActionContext c = box.focus(web);
        c.popupEditorText = "Check the VPN\rthen go on";
        box.dialogs.answerMessage(answer);
        // True means that the popup was shown. It is the same for OK and Cancel, so it says
        // nothing about the answer.
        QVERIFY(box.actions->showPopup(c));
        // The whole request is compared, so fields not set here have to keep their defaults in the
        // real request as well.
        MessageRequest expected;
        expected.icon = MessageIcon::Information;
        expected.caption = "Information";
        expected.text = "Check the VPN\rthen go on\rPress Ok to continue.";
        expected.buttons = {DialogButton::OK, DialogButton::Cancel};
        QCOMPARE(box.dialogs.messages().size(), 1);
        QVERIFY(box.dialogs.messages().first() == expected);
        // Only a question: nothing runs whatever the answer.
        QVERIFY(box.launcher.starts.isEmpty());
        QVERIFY(box.log.isEmpty());
    }

    void assembledMacroForTheView()
    {
        Sandbox box;
        QVERIFY(box.valid());
        // Two cases of masking. In the connect line only the value after /passwd= is replaced; the
        // wait for 'Password:' stays readable, but the sendln that follows it is taken as the
        // answer and masked entirely.
        TreeNode *jump = box.add(nullptr, "Jump", "connect 'jump /passwd=hunter2'\r\nwait 'Password:'");
        TreeNode *host = box.add(jump, "Host", "sendln 'S3cret'\r\nsendln '$connection$ $[1]$'\r\nlogopen $LOGFILENAME$ 0 0");
        RunActionContext c = box.focus(host);
        const AnnotatedMacro macro = box.actions->assembledMacro(c, box.settings, box.treeFile);
        QByteArrayList got;
        // Packs each line into one string, with a star in front if it is masked, then the node's
        // path and the text. One comparison then covers order, origin and masking.
        for (const AnnotatedLine &line : macro.lines)
            got << (line.masked ? "*" : "") + qb(line.nodePath) + " | " + qb(line.text);
        // The name is made of the path Jump, Host joined with underscores and the fixed clock of
        // the sandbox, 2026-12-14 10:41:33.
        const QByteArray logFile = (box.dataHome + "Vantor/Logs/Jump_Host_20261214104133.log").toLatin1();
        // The second sendln is not masked, so one password prompt hides one answer. $[1]$ stays as
        // written, because its value would have to be asked for.
        QCOMPARE(got, (QByteArrayList{"*\\Jump | connect 'jump /passwd=********'", "\\Jump | wait 'Password:'",
                                      "*\\Jump\\Host | sendln ********", "\\Jump\\Host | sendln 'Host $[1]$'",
                                      "\\Jump\\Host | logopen " + logFile + " 0 0"}));
        // A view asks nothing and creates nothing.
        QVERIFY(box.dialogs.shown().isEmpty());
        QVERIFY(!QFileInfo::exists(box.dataHome + "Vantor"));

        c.unappliedEdits = true;
        c.macroEditorText = "sendln 'edited'";
        const AnnotatedMacro edited = box.actions->assembledMacro(c, box.settings, box.treeFile);
        // Two lines come from Jump and one from the edited text. That line is masked because it
        // now directly follows the parent's wait for 'Password:', so masking works across the
        // border between two nodes.
        QCOMPARE(edited.lines.size(), std::size_t(3));
        QCOMPARE(qb(edited.lines.back().text), QByteArray("sendln ********"));
        QVERIFY(edited.lines.back().masked);
        // The top node has no macro to assemble, which gives an empty result and not an error.
        QVERIFY(box.actions->assembledMacro(box.focus(box.tree.top()), box.settings, box.treeFile).lines.empty());
    }

    void assembledMacroView()
    {
        AnnotatedMacro macro;
        // Texts and paths are single bytes: \xF6 is o with diaeresis and \xE9 is e with acute
        // accent. The escapes end where they should only because the next character is no hex
        // digit; a letter from a to f would be swallowed.
        macro.lines = {{"connect 'jump'", 1, "\\Jump", false},
                       {"wait 'Password:'", 1, "\\Jump", false},
                       {"sendln ********", 0, "\\Jump\\H\xF6st", true},
                       {"sendln 'caf\xE9'", 0, "\\Jump\\H\xF6st", false}};
        AssembledMacroView view;
        view.setMacro(macro);
        QVERIFY(view.isReadOnly());
        QCOMPARE(view.lines(), 4);
        QCOMPARE(view.text(3), QStringLiteral("sendln 'caf\u00E9'"));
        QCOMPARE(view.nodePathAt(0), QStringLiteral("\\Jump"));
        QCOMPARE(view.nodePathAt(2), QStringLiteral("\\Jump\\H\u00F6st"));
        // Four lines are numbered 0 to 3, so 4 is the first one outside. The answer is an empty
        // string.
        QCOMPARE(view.nodePathAt(4), QString());
        // What the margin really shows.
        for (int line = 0; line < 4; ++line) {
            // Asked with a null buffer, Scintilla returns only the length. The second call then
            // fills a buffer of just that size; a QByteArray keeps its own terminating zero beyond
            // it.
            const long length = view.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, line, static_cast<long>(0));
            QByteArray text(static_cast<qsizetype>(length), '\0');
            view.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(line), text.data());
            QCOMPARE(QString::fromUtf8(text), view.nodePathAt(line));
        }
        // Text in a margin of width 0 would be set but not visible, so the check above is not
        // enough.
        QVERIFY(view.marginWidth(AssembledMacroView::kPathMargin) > 0);
        QCOMPARE(view.maskedLines(), QList<int>{2});
        // markersAtLine() returns one bit per marker number, so the number has to be shifted into
        // place first. For the unmasked line the whole value is compared with 0, which rules out
        // other markers too.
        QCOMPARE(view.markersAtLine(2) & (1 << AssembledMacroView::kMaskedMarker), 1 << AssembledMacroView::kMaskedMarker);
        QCOMPARE(view.markersAtLine(3), 0u);

        // A new macro replaces everything.
        AnnotatedMacro refused;
        refused.tooLarge = true;
        view.setMacro(refused);
        QCOMPARE(view.lines(), 1);
        QVERIFY(view.text().contains(QStringLiteral("larger than 16 MB")));
        QCOMPARE(view.nodePathAt(0), QString());
        QVERIFY(view.maskedLines().isEmpty());
        QCOMPARE(view.markersAtLine(2), 0u);
    }
};

// The view is a widget and needs the application object that this macro creates before the tests
// run. The moc file is included below because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestRunActions)
#include "tst_runactions.moc"
