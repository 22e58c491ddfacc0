// SPDX-License-Identifier: GPL-3.0-or-later
// The run commands in the real main window: the Run action starts the Tera
// Term stand-in (a real process) for the focused node, the assembled-macro
// view under View follows the focus, and the commands are off on the top node.
#include "tests/configurator/ShellRig.h"
#include "platform/LocalPath.h"

#include "configurator/AssembledMacroView.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "core/NodeText.h"
#include "run/NodeRunner.h"
#include "platform/Windows1252.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/RecordingWindowArranger.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;

namespace {

const QString kStandin = QStringLiteral(VANTOR_STANDIN);
const QString kTeraTermIni = QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini");
// Milliseconds, so at most two minutes. The QTRY macros return as soon as their condition holds,
// so the high limit costs a passing run nothing.
constexpr int kProcessWait = 120000;

// The main window over the shell rig, with a private profile, the stand-in
// installed as Tera Term and a real runner attached.
struct RunWindowRig {
    RunWindowRig() : bus(hub, QStringLiteral("alice"), 100), rig(bus)
    {
        // The folders come first because QFile::copy does not create a missing target folder. The
        // blank in "Tera Term" also puts a space into the program path that the launcher has to
        // pass on.
        QDir root(rig.folder);
        for (const char *sub : {"config", "runtime", "home", "data", "Tera Term"})
            root.mkpath(QString::fromLatin1(sub));
        env.set("XDG_CONFIG_HOME", QFile::encodeName(rig.path("config")));
        env.set("XDG_RUNTIME_DIR", QFile::encodeName(rig.path("runtime")));
        env.set("HOME", QFile::encodeName(rig.path("home")));
        env.set("XDG_DATA_HOME", QFile::encodeName(rig.path("data")));
        record = rig.path("record.jsonl");
        env.set("VANTOR_STANDIN_RECORD", QFile::encodeName(record));
        rig.system.setLocalDataFolder(rig.path("data/"));
        teraTerm = rig.path("Tera Term/ttermpro.exe");
        QFile::copy(kTeraTermIni, rig.path("Tera Term/teraterm.ini"));
        QFile::copy(kStandin, teraTerm);
        QFile::setPermissions(teraTerm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        runner = std::make_unique<NodeRunner>(RunnerProgram::Configurator, rig.system, rig.dialogs, launcher,
                                              currentLocalTime);
        // A fixed value, so nothing computed from it depends on the screen the test runs on.
        runner->setLogPixelsY([] { return 96; });
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window->commands().attachRunner(*runner, arranger);
        window->shell().start();
        window->applySettings();
        // Set on the live settings after start(), which loads the stored ones; the path does not
        // pass through the settings store here.
        window->shell().settings().Path2TeraTerm = toFilePath(teraTerm);
    }

    // A null parent means the top node. The macro is encoded into its record form first, and the
    // returned pointer can serve as the parent of the next call.
    TreeNode *add(TreeNode *parent, const char *name, const char *macro)
    {
        NodeRecord r;
        r.name = name;
        r.macro = encodeField(macro);
        NodeTree &tree = window->shell().tree();
        return tree.addChild(parent ? parent : tree.top(), r);
    }

    // Focuses node as a click in the tree does, then runs the refresh.
    void focus(TreeNode *node)
    {
        ConfigurationShell &shell = window->shell();
        // ClearAndSelect makes the node both current and the sole selection, which the single-node
        // commands need. The refresh is called directly, without waiting for the shell's timer.
        shell.editor().selectionModel()->setCurrentIndex(shell.model().index(node),
                                                         QItemSelectionModel::ClearAndSelect);
        shell.refreshCommandStates();
    }

    // Reads the whole file again on each call; a file that does not exist yet gives an empty list.
    // A half-written line is left out: "{a}\n{b}\n{c" splits into three pieces and yields two
    // records. An empty file still splits into one empty piece, so removeLast() has something to
    // remove.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> result;
        QFile file(record);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArrayList lines = file.readAll().split('\n');
            lines.removeLast(); // only whole lines
            for (const QByteArray &line : lines)
                result << QJsonDocument::fromJson(line).object();
        }
        return result;
    }

    // The declaration order matters: bus is built on hub, rig on bus and arranger on log.
    // Destruction runs backwards, so the window goes before the runner and arranger it was given.
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    EnvGuard env;
    QString record;
    QString teraTerm;
    QStringList log;
    RecordingWindowArranger arranger{log};
    SystemProgramLauncher launcher;
    std::unique_ptr<NodeRunner> runner;
    std::unique_ptr<MainWindow> window;
};

// A null action counts as disabled, so a check for an enabled command fails instead of crashing.
bool enabled(const QAction *a) { return a && a->isEnabled(); }

} // namespace

class TestConfigRunWiring : public QObject
{
    Q_OBJECT

private slots:
    void runActionStartsTeraTermAndViewFollowsFocus()
    {
        RunWindowRig r;
        QVERIFY(QFileInfo(r.teraTerm).isExecutable());
        MainWindow &window = *r.window;
        TreeNode *servers = r.add(nullptr, "Servers", "connect 'jump'");
        TreeNode *web = r.add(servers, "Web 1", "sendln 'hello'\r\nsendln 'two'");

        // View > Assembled macro shows the dock.
        QAction *view = window.actions().assembledMacro;
        QVERIFY(view);
        QCOMPARE(view->text(), QStringLiteral("Assembled macro"));
        QVERIFY(window.actions().viewMenu->actions().contains(view));
        view->trigger();
        // isHidden() asks about the dock's own state. isVisible() would also need the main window
        // on screen, and the test does not show it.
        QVERIFY(!window.assembledMacroDock()->isHidden());

        r.focus(web);
        const ConfiguratorActions &a = window.actions();
        for (const QAction *command : {a.run, a.runToCursor, a.runBranch, a.runBranchToCursor, a.exportMacro})
            QVERIFY2(enabled(command), qPrintable(command->objectName()));
        QVERIFY(!enabled(window.actions().runAllSelected));
        QVERIFY(!enabled(window.actions().showPopup)); // no popup text
        const AssembledMacroView *assembled = window.assembledMacroView();
        QCOMPARE(assembled->text(), QStringLiteral("connect 'jump'\nsendln 'hello'\nsendln 'two'"));
        QCOMPARE(assembled->nodePathAt(0), QStringLiteral("\\Servers"));
        QCOMPARE(assembled->nodePathAt(2), QStringLiteral("\\Servers\\Web 1"));

        window.actions().run->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(r.records().size(), 1, kProcessWait);
        const QJsonObject started = r.records().first();
        QCOMPARE(started["argv"].toVariant().toStringList().value(0), r.teraTerm);
        // Run: the node's own macro, without its ancestors'.
        QCOMPARE(started["macro"].toObject()["text"].toString(), QStringLiteral("sendln 'hello'\r\nsendln 'two'\r\n"));
        QVERIFY(r.rig.dialogs.shown().isEmpty());

        // The top node: nothing to run, nothing assembled.
        r.focus(window.shell().tree().top());
        for (const QAction *command : {a.run, a.runToCursor, a.runBranch, a.runBranchToCursor, a.runAllSelected,
                                       a.exportMacro, a.showPopup})
            QVERIFY2(!enabled(command), qPrintable(command->objectName()));
        QCOMPARE(assembled->text(), QString());
        // Triggering a disabled action has no effect. The short wait gives an unwanted process
        // time to appear in the record before the count is compared.
        window.actions().run->trigger();
        QTest::qWait(200);
        QCOMPARE(r.records().size(), 1);
    }

    // "Run all selected" waits between the starts while the window goes on:
    // meanwhile the window does not close and the command is off.
    void closeWaitsForTheBatch()
    {
        RunWindowRig r;
        QVERIFY(QFileInfo(r.teraTerm).isExecutable());
        MainWindow &window = *r.window;
        ConfigurationShell &shell = window.shell();
        shell.settings().MultiStartInterval = 1;
        shell.settings().DoNotTile = true;
        TreeNode *one = r.add(nullptr, "One", "sendln 'one'");
        TreeNode *two = r.add(nullptr, "Two", "sendln 'two'");
        r.focus(one);
        // Select adds the second node and leaves the current one alone. The refresh inside focus()
        // saw one selected node, so the states must be computed again.
        shell.editor().selectionModel()->select(shell.model().index(two), QItemSelectionModel::Select);
        shell.refreshCommandStates();
        QVERIFY(enabled(window.actions().runAllSelected));

        // Each flag starts at the opposite of the expected value, so the checks fail if the timer
        // callback does not run.
        bool closed = true;
        bool enabledDuringBatch = true;
        bool busyDuringBatch = false;
        // Queued before the batch starts, to fire 300 ms into it. The callback refreshes the
        // states before it reads the action, since enabling follows a refresh.
        QTimer::singleShot(300, &window, [&] {
            busyDuringBatch = window.commands().runActions()->busy();
            shell.refreshCommandStates();
            enabledDuringBatch = enabled(window.actions().runAllSelected);
            closed = window.close();
        });
        window.actions().runAllSelected->trigger();
        // The command returns at once; the batch goes on between the events.
        QVERIFY(window.commands().runActions()->busy());
        QTRY_VERIFY_WITH_TIMEOUT(busyDuringBatch, 5000);
        QVERIFY(!closed);
        QVERIFY(!enabledDuringBatch);
        // A refused close must not leave the shell marked as closing, because requested refreshes
        // are ignored in that state.
        QVERIFY(!shell.isClosing());
        QVERIFY(r.rig.dialogs.shown().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(r.records().size(), 2, kProcessWait);
        // Once the batch has ended the command is back by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!window.commands().runActions()->busy(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(enabled(window.actions().runAllSelected), 5000);
    }
};

QTEST_MAIN(TestConfigRunWiring)
#include "tst_configrunwiring.moc"
