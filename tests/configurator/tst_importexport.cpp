// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of connections, import of a macro, the template submenu
// and the Tera Term configuration backup, driven through the main window's
// commands on the offscreen platform with scripted dialogs and real files.
#include "tests/configurator/ShellRig.h"
#include "platform/LocalPath.h"

#include "configurator/ConfiguratorActions.h"
#include "configurator/ImportExportActions.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "core/IniText.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"
#include "platform/FileDisplayName.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>

using namespace vantor;
using namespace vantor::test;
using namespace vantor::testsupport;
using B = DialogButton;

// Data columns keep their values in a QVariant, which needs the type to be known to Qt's meta-type
// system. The macro has to stand outside any namespace and ahead of the first addColumn() that
// uses the type.
Q_DECLARE_METATYPE(vantor::DialogButton)

namespace {

// Holds a whole main window together with the scripted dialogs and settings behind it. start() is
// a step of its own so that a test can prepare the settings first, as restoreEnabled() does. Until
// it has run, window and actions are null, and shell(), trigger() and the tree helpers must not be
// used.
struct Rig {
    Rig() : bus(hub, QStringLiteral("alice"), 100), shellRig(bus) {}

    MainWindow &start()
    {
        // The window calls this function to get its shell, because the shell needs the pages that
        // the window creates. The shell is started and the settings are applied before the import
        // and export actions are attached to the finished window.
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(shellRig.services(), pages); });
        window->shell().start();
        window->applySettings();
        actions = std::make_unique<ImportExportActions>(*window);
        return *window;
    }

    ConfigurationShell &shell() { return window->shell(); }
    ScriptedDialogService &dialogs() { return shellRig.dialogs; }
    QString path(const QString &name) const { return shellRig.path(name); }
    // Takes a pointer to a member, so a test names the command and the rig looks up the action in
    // the running window. The command runs to its end inside this call, which is why the answers
    // to its dialogs have to be scripted beforehand.
    void trigger(QAction *ConfiguratorActions::*command) { (window->actions().*command)->trigger(); }

    // Opens a tree file with these rows as the current tree.
    void openTree(const std::vector<NodeRow> &rows)
    {
        // The same file name is used for each call, so a second call in one test would replace the
        // first tree. The function returns void because QVERIFY leaves the function it stands in
        // with a plain return; a failure here is recorded, but does not end the calling test.
        const QString file = path(QStringLiteral("current.vxf"));
        QVERIFY(writeFile(file, treeFileBytes(rows)));
        QVERIFY(shell().loadTreeFile(file));
    }

    // Names of the tree in pre-order, one space of indent per level below 1.
    QStringList names()
    {
        QStringList out;
        shell().tree().forEach([&out](const TreeNode *n) {
            // Level 1 gets no indent and level 2 gets one space, so A with a child A1 reads "A", "
            // A1". The top node is not part of the list.
            out << QString(n->record().level - 1, QLatin1Char(' ')) + QString::fromStdString(n->name());
            return true;
        });
        return out;
    }

    // Focuses and selects node alone, as a click does.
    void focus(TreeNode *node)
    {
        // ClearAndSelect drops the earlier selection. Tests that need several nodes selected call
        // this first and then add the others with setSelected().
        shell().editor().selectionModel()->setCurrentIndex(shell().model().index(node),
                                                           QItemSelectionModel::ClearAndSelect);
    }

    // Gives the first node of that name in pre-order, or null if there is none. Names are unique
    // only among siblings, so a test that uses the same name in two folders gets the one that
    // comes first.
    TreeNode *node(const QString &name)
    {
        TreeNode *found = nullptr;
        shell().tree().forEach([&](TreeNode *n) {
            if (QString::fromStdString(n->name()) == name)
                found = n;
            // Returning false ends the walk, so a later node of the same name cannot replace the
            // one already found.
            return !found;
        });
        return found;
    }

    // The order of these members is the order of construction, and destruction runs the other way:
    // first the actions, which refer to the window, then the window, which uses the services of
    // the shell rig, and then the bus and its hub.
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig shellRig;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ImportExportActions> actions;
};

// "level name" of each record of a tree file.
QStringList records(const QByteArray &file)
{
    // Reads the bytes back through the tree file reader, so an exported file is judged by its
    // records and not by its exact layout. Names are unescaped for the comparison. For a branch A
    // with A1 the result is "1 A", "2 A1".
    QStringList out;
    const TreeReadResult r = readTreeRecords(sv(file), [&out](std::int32_t, const TreeRecordView &v) {
        out << QStringLiteral("%1 %2").arg(v.level).arg(QString::fromStdString(unescapeName(v.name)));
    });
    // Added to the list instead of being reported separately. A damaged file then cannot match the
    // expected records, even if everything before the damage was read correctly.
    if (!r.ok())
        out << QStringLiteral("read failed");
    return out;
}

QString messageText(const MessageRequest &m) { return QString::fromStdString(m.text.windows1252()); }

// The clock for the backup tests. The time of day also ends up in the names of the saved copies,
// as in "_191005" for 19:10:05, so a change here has to be repeated in those names and in kStamp.
LocalTime fixedTime()
{
    LocalTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 15;
    t.hour = 19;
    t.minute = 10;
    t.second = 5;
    // The weekday is a field of its own and is not worked out from the date here. 2 is the Tuesday
    // that kStamp spells out.
    t.dayOfWeek = 2;
    return t;
}

const QString kStamp = QStringLiteral("Tuesday, 15-Dec-2026 19:10:05");

} // namespace

class TestImportExport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. It fixes the default locale, so texts formatted with it do not
    // depend on the language of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // --- Import connection -------------------------------------------------------

    void importRenames_data()
    {
        QTest::addColumn<QStringList>("imported");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::addRow("one clash") << QStringList{"A", "C"} << QStringList{"A", " A1", "B", "Copy of A", "C"}
                                   << "1 imported item was renamed to avoid duplicate names among siblings.";
        QTest::addRow("two clashes")
            << QStringList{"A", "B", "A"}
            << QStringList{"A", " A1", "B", "Copy (2) of A", "Copy of B", "Copy of A"}
            << "3 imported items were renamed to avoid duplicate names among siblings.";
        QTest::addRow("no clash") << QStringList{"X"} << QStringList{"A", " A1", "B", "X"} << QString();
    }

    void importRenames()
    {
        QFETCH(QStringList, imported);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        Rig rig;
        rig.start();
        rig.openTree({{1, "A"}, {2, "A1"}, {1, "B"}});
        const QString current = rig.shell().currentFile();
        std::vector<NodeRow> rows;
        for (const QString &n : imported)
            rows.push_back({1, n.toStdString(), "x"});
        // The mixed case of the extension is deliberate input: the import accepts it just like the
        // lower-case form.
        const QString file = rig.path(QStringLiteral("other.VxF"));
        QVERIFY(writeFile(file, treeFileBytes(rows)));

        rig.dialogs().answerFile(file);
        rig.trigger(&ConfiguratorActions::importConnection);

        QCOMPARE(rig.names(), names);
        // The file dialog is the first thing shown. The warning about renamed items, if there is
        // one, comes after the import.
        const FileRequest request = rig.dialogs().shown().at(0).file;
        QCOMPARE(request.caption, std::string("Import connections from file"));
        QCOMPARE(request.defaultExtension, std::string("vxf"));
        QCOMPARE(request.nameFilters, (QStringList{"Vantor file (*.VXF)", "All files (*.*)"}));
        const QList<MessageRequest> messages = rig.dialogs().messages();
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, MessageIcon::Warning);
            QCOMPARE(messageText(messages[0]), message);
        }
        QVERIFY(rig.shell().isFileModified());
        // An import adds to the open tree and does not switch to the imported file, so a later
        // save still goes to the file that was open before.
        QCOMPARE(rig.shell().currentFile(), current);
        // One undo takes the whole import back.
        rig.shell().undoStack().undo();
        QCOMPARE(rig.names(), (QStringList{"A", " A1", "B"}));
    }

    // Other programs' connections: a preview of what is added and skipped,
    // then one undoable step; Cancel adds nothing.
    void importFromOtherPrograms_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("added") << B::OK << QStringList{"A", "Lab", " web01", " A", "sw"};
        QTest::addRow("cancelled") << B::Cancel << QStringList{"A"};
    }
    void importFromOtherPrograms()
    {
        QFETCH(DialogButton, answer);
        QFETCH(QStringList, names);
        Rig rig;
        rig.start();
        rig.openTree({{1, "A"}});
        const QString csv = rig.path(QStringLiteral("hosts.csv"));
        QVERIFY(writeFile(csv, "folder,name,protocol,host,port,user\nLab,web01,ssh,10.0.0.5,,alice\n"
                               "Lab,A,ssh,a.lab,,\n,sw,telnet,10.0.0.9,,\n,desk,rdp,pc,,\n"));
        rig.dialogs().answerFile(csv);
        rig.dialogs().answerMessage(answer);
        rig.trigger(&ConfiguratorActions::importCsv);

        const QList<MessageRequest> messages = rig.dialogs().messages();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messageText(messages[0]),
                 QStringLiteral("3 connections in 1 folder to import, 1 entry skipped:\rline 5 (desk): protocol rdp is "
                                "not supported\r\rAdd them to the tree?"));
        QCOMPARE(messages[0].buttons, (std::vector<DialogButton>{B::OK, B::Cancel}));
        QCOMPARE(rig.names(), names);
        // After Cancel there is no second message, and the tree does not count as modified, so the
        // user is not asked to save something that did not change.
        if (answer != B::OK) {
            QCOMPARE(messages.size(), 1);
            QVERIFY(!rig.shell().isFileModified());
            return;
        }
        // The folder's copy of A clashes with nothing: only names among
        // siblings count. The imported macro connects without a password.
        QCOMPARE(messages.size(), 1);
        const std::string macro = decodeField(rig.node(QStringLiteral("web01"))->record().macro);
        // The port was left empty in the file and has become 22 for ssh. The user name comes from
        // its column, and the macro asks for the password when it connects.
        QVERIFY2(macro.find("10.0.0.5:22 /ssh /2 /auth=password /user=alice /ask4passwd") != std::string::npos,
                 macro.c_str());
        QVERIFY(rig.shell().isFileModified());
        rig.shell().undoStack().undo();
        // The folder and all its connections disappear with one undo, although several nodes were
        // added.
        QCOMPARE(rig.names(), QStringList{"A"});
    }

    // A node's own connect line, with what its ancestors set (the user name
    // a folder assigns) and its name for $connection$.
    void exportToOtherPrograms()
    {
        Rig rig;
        rig.start();
        // One node can be exported and three cannot. web01 takes its host name from its own node
        // name through $connection$ and its user from the assignment in Lab. Lab and notes have no
        // connect command, and console describes a serial port.
        rig.openTree({{1, "Lab", "username = 'ops'"},
                      {2, "web01", "connect '$connection$:22 /ssh /2'"},
                      {2, "console", "connect '/C=2 /BAUD=9600'"},
                      {1, "notes", "sendln 'hello'"}});
        const QString out = rig.path(QStringLiteral("out.config"));
        rig.dialogs().answerFile(out);
        rig.trigger(&ConfiguratorActions::exportSshConfig);
        // The comment line gives the full path of the node in the tree. Port 22 leads to no Port
        // line.
        QCOMPARE(QString::fromUtf8(slurp(out)),
                 QStringLiteral("# \\Lab\\web01\nHost web01\n    HostName web01\n    User ops\n\n"));
        const QList<MessageRequest> messages = rig.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messageText(messages[0]),
                 QStringLiteral("1 connection exported. Not exported:\r"
                                "\\Lab: its macro has no connect command\r"
                                "\\Lab\\console: an OpenSSH configuration cannot hold a serial connection\r"
                                "\\notes: its macro has no connect command"));
        // Neither the group nor others may read the file, since it names hosts and users.
        QCOMPARE(QFile::permissions(out) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void importRefused_data()
    {
        // The bytes column also controls the setup: an empty array makes a folder of that name,
        // which exists but cannot be read as a file, and "-" creates nothing at all. The icon is
        // kept as an int because its type is not declared for use in a data column.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: make a folder of that name
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("names");
        const QStringList unchanged{"A"};
        QTest::addRow("wrong extension") << "nodes.txt" << treeFileBytes({{1, "X"}})
                                         << int(MessageIcon::Error)
                                         << "Cannot import the file. Unsupported file format." << unchanged;
        QTest::addRow("no extension") << "vxf" << treeFileBytes({{1, "X"}}) << int(MessageIcon::Error)
                                      << "Cannot import the file. Unsupported file format." << unchanged;
        QTest::addRow("missing file") << "gone.vxf" << QByteArray("-") << int(MessageIcon::Error)
                                      << "The file '%1' does not exist." << unchanged; // a missing file shows its path
        QTest::addRow("unreadable") << "folder.vxf" << QByteArray() << int(MessageIcon::Error)
                                    << "Cannot read the file folder.vxf" << unchanged;
        // The length has to be given: the text contains zero bytes, and without the 9 the array
        // would end after the first five characters.
        QTest::addRow("wrong signature") << "bad.vxf" << QByteArray("VXF20\0\0\0\0", 9) << int(MessageIcon::Warning)
                                         << "Cannot open file bad.vxf.\rThe file has invalid format." << unchanged;
        // Taking three bytes off the end damages the last record, Y. X and X1 before it are
        // complete, so they are read and stay in the tree in spite of the error message.
        QByteArray cut = treeFileBytes({{1, "X"}, {2, "X1"}, {1, "Y"}});
        cut.chop(3);
        QTest::addRow("cut short: what was read stays")
            << "cut.vxf" << cut << int(MessageIcon::Error) << "Error reading the file. It contains inconsistent data."
            << QStringList{"A", "X", " X1"};
    }

    void importRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, icon);
        QFETCH(QString, message);
        QFETCH(QStringList, names);
        Rig rig;
        rig.start();
        rig.openTree({{1, "A"}});
        const QString file = rig.path(name);
        if (bytes.isEmpty())
            QVERIFY(QDir().mkpath(file));
        else if (bytes != "-")
            QVERIFY(writeFile(file, bytes));
        rig.dialogs().answerFile(file);
        rig.trigger(&ConfiguratorActions::importConnection);
        const QList<MessageRequest> messages = rig.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(int(messages[0].icon), icon);
        // Only the message for a missing file shows the full path, which is not known until the
        // test runs. The other texts are compared as they are, since arg() expects a place marker.
        QCOMPARE(messageText(messages[0]), message.contains(QLatin1String("%1")) ? message.arg(file) : message);
        QCOMPARE(rig.names(), names);
        // More than one name means that something was imported before the error. A tree changed in
        // this way counts as modified, while a refused file leaves it unmodified.
        QCOMPARE(rig.shell().isFileModified(), names.size() > 1);
    }

    // --- Export connection -------------------------------------------------------

    void exportSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<B>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("written"); // empty: no file
        QTest::addRow("level 3 asks once and takes its ancestors")
            << QStringList{"A11"} << B::OK << 1 << QStringList{"1 A", "2 A1", "3 A11"};
        QTest::addRow("two level 3 nodes ask once")
            << QStringList{"A11", "A12"} << B::OK << 1 << QStringList{"1 A", "2 A1", "3 A11", "3 A12"};
        QTest::addRow("cancel writes nothing") << QStringList{"A11"} << B::Cancel << 1 << QStringList{};
        QTest::addRow("orphan at level 3 alone, without asking")
            << QStringList{"O"} << B::OK << 0 << QStringList{"3 O"};
        QTest::addRow("below an orphan the ancestors stop at it")
            << QStringList{"O1"} << B::OK << 1 << QStringList{"3 O", "4 O1"};
        QTest::addRow("whole branch selected: nothing to ask")
            << QStringList{"B", "B1"} << B::OK << 0 << QStringList{"1 B", "2 B1"};
    }

    void exportSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(B, answer);
        QFETCH(int, questions);
        QFETCH(QStringList, written);
        Rig rig;
        rig.start();
        rig.openTree({{1, "A"},
                      {2, "A1"},
                      {3, "A11"},
                      {3, "A12"},
                      {3, "O", "", flagBit(NodeFlag::Orphan)},
                      {4, "O1"},
                      {1, "B"},
                      {2, "B1"}});
        // The first name is focused, which selects it alone. The loop then adds the others and
        // selects the first once more, which changes nothing.
        rig.focus(rig.node(selected.first()));
        for (const QString &n : selected)
            rig.shell().editor().setSelected(rig.node(n), true);
        const QByteArray before = fileBytes(rig.shell().currentFile());
        const QString target = rig.path(QStringLiteral("out.vxf"));
        // Both answers are prepared whether or not they are used. For rows without a question the
        // first one is left over, and after Cancel the second one is.
        rig.dialogs().answerMessage(answer);
        rig.dialogs().answerFile(target);

        rig.shell().undoStack().clear();
        // Called directly instead of through the menu action, because the return value is part of
        // the check: true when a file was written, false when the user stopped.
        QVERIFY(rig.actions->commands().exportConnections() == !written.isEmpty());

        int asked = 0;
        for (const MessageRequest &m : rig.dialogs().messages()) {
            QCOMPARE(m.icon, MessageIcon::Warning);
            QCOMPARE(messageText(m), QStringLiteral("Connection nodes have to be exported together with their parent "
                                                    "nodes.\rPress Ok to automatically expand your selection."));
            QCOMPARE(m.buttons, (std::vector<B>{B::OK, B::Cancel}));
            ++asked;
        }
        QCOMPARE(asked, questions);
        if (written.isEmpty()) {
            QVERIFY(!QFileInfo::exists(target));
            // Cancel has used up the message answer, so the one still waiting is the answer for
            // the file dialog. This shows that the user was not asked for a file name.
            QCOMPARE(rig.dialogs().pendingAnswers(), std::size_t(1)); // no save dialog
            return;
        }
        const FileRequest request = rig.dialogs().shown().last().file;
        QCOMPARE(request.caption, std::string("Export selected connections to file"));
        QVERIFY(request.overwritePrompt);
        QCOMPARE(records(fileBytes(target)), written);
        // A new file is the user's alone; the open tree stays as it was.
        // (The User bits are this process's view; group and others get nothing.)
        QCOMPARE(QFileInfo(target).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(fileBytes(rig.shell().currentFile()), before);
        QVERIFY(!rig.shell().isFileModified());
        // Adding the ancestors to the selection ends at level 1. The top node is not a connection
        // and must not be selected along with them.
        QVERIFY(!rig.shell().editor().isSelected(rig.shell().tree().top()));
    }

    void exportWriteFails()
    {
        Rig rig;
        rig.start();
        rig.openTree({{1, "A"}});
        rig.focus(rig.node(QStringLiteral("A")));
        // The folder does not exist, so the file cannot be created. The export must report this
        // with one error and return false, and not create the folder without telling anyone.
        const QString target = rig.path(QStringLiteral("missing-folder/out.vxf"));
        rig.dialogs().answerFile(target);
        QVERIFY(!rig.actions->commands().exportConnections());
        const QList<MessageRequest> messages = rig.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QCOMPARE(messageText(messages[0]), QStringLiteral("Error writing file ") + fileDisplayName(target) + ".");
    }

    // --- Import macro ------------------------------------------------------------

    void importMacro_data()
    {
        // Follows two texts: the one in the editor and the one stored in the node. Yes stores
        // "edited" in the node before the file replaces the editor's text. No leaves "old" in the
        // node. Cancel stops before a file is chosen, so the editor keeps "edited".
        QTest::addColumn<bool>("modified");
        QTest::addColumn<B>("applyAnswer"); // None: no question expected
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("editorAfter");
        QTest::addColumn<QString>("nodeMacro");
        const QString file = QStringLiteral("sendln 'x'\r\n; caf\u00e9\r\n");
        QTest::addRow("plain") << false << B::None << true << file << "old";
        QTest::addRow("pending edit, Yes applies first") << true << B::Yes << true << file << "edited";
        QTest::addRow("pending edit, No keeps going") << true << B::No << true << file << "old";
        QTest::addRow("pending edit, Cancel stops") << true << B::Cancel << true << "edited" << "old";
        QTest::addRow("missing file leaves the editor") << true << B::No << false << "edited" << "old";
    }

    void importMacro()
    {
        QFETCH(bool, modified);
        QFETCH(B, applyAnswer);
        QFETCH(bool, fileExists);
        QFETCH(QString, editorAfter);
        QFETCH(QString, nodeMacro);
        Rig rig;
        MainWindow &window = rig.start();
        rig.openTree({{1, "Node A", "old"}});
        rig.focus(rig.node(QStringLiteral("Node A")));
        window.macroEditor()->setText(modified ? QStringLiteral("edited") : QStringLiteral("old"));
        // Set after the text, so the flag has the value the row asks for, whatever setText() may
        // have done to it.
        rig.shell().setNodeModified(modified);
        const QString file = rig.path(QStringLiteral("m.ttl"));
        // The accented letter is the single byte E9 on disk, as in Windows-1252. The editor must
        // show it as the proper character, so the file cannot be read as UTF-8.
        if (fileExists)
            QVERIFY(writeFile(file, QByteArray("sendln 'x'\r\n; caf\xE9\r\n")));
        if (applyAnswer != B::None)
            rig.dialogs().answerMessage(applyAnswer);
        rig.dialogs().answerFile(file);
        rig.trigger(&ConfiguratorActions::importMacro);

        QCOMPARE(window.macroEditor()->text(), editorAfter);
        QList<MessageRequest> messages = rig.dialogs().messages();
        if (applyAnswer != B::None) {
            // Takes the question out of the list, so that what follows looks only at messages from
            // the import itself.
            QCOMPARE(messageText(messages.takeFirst()),
                     QStringLiteral("Do you want to apply the changes made to  'Node A' ?"));
        }
        if (!fileExists) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, MessageIcon::Error);
            QCOMPARE(messageText(messages[0]),
                     QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(file));
        } else {
            QVERIFY(messages.isEmpty());
        }
        if (applyAnswer == B::Cancel) {
            // The answer for the file dialog is still waiting, so Cancel ended the command before
            // that dialog.
            QCOMPARE(rig.dialogs().pendingAnswers(), std::size_t(1)); // no file dialog
        } else {
            const auto shown = rig.dialogs().shown();
            // Looks for the dialog by its kind, because its place in the list depends on whether a
            // question came before it.
            const auto open = std::find_if(shown.begin(), shown.end(), [](const auto &s) {
                return s.kind == ScriptedDialogService::Kind::OpenFile;
            });
            QVERIFY(open != shown.end());
            const FileRequest request = open->file;
            QCOMPARE(request.caption, std::string("Import macro from file"));
            QCOMPARE(request.defaultExtension, std::string("ttl"));
        }
        QCOMPARE(QString::fromStdString(decodeField(rig.node(QStringLiteral("Node A"))->record().macro)), nodeMacro);
        // The imported text waits on the page for Apply.
        const bool imported = fileExists && applyAnswer != B::Cancel;
        // A freshly imported text counts as a change. Without an import, an earlier edit stays
        // pending unless Yes has applied it: with a missing file and the answer No, the page is
        // still modified.
        QCOMPARE(rig.shell().isNodeModified(), imported || (modified && applyAnswer != B::Yes));
    }

    // --- Templates ---------------------------------------------------------------

    void templates_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items"); // object name = caption
        QTest::addColumn<bool>("enabled");
        QTest::addRow("lower-case section")
            << QByteArray("[macro_template Greeting]\r\nsendln 'hi'\r\nsendln 'there'\r\n")
            << QStringList{"MnTemplate1=Greeting"} << true;
        QTest::addRow("separator in lower case")
            << QByteArray("; x\r\n[MACRO_TEMPLATE A & B]\r\na\r\n[macro_template separator]\r\n[MACRO_TEMPLATE C]\r\nc\r\n")
            << QStringList{"MnTemplate1=A && B", "TemplateSep3=", "MnTemplate2=C"} << true;
        QTest::addRow("no section line") << QByteArray("sendln 'x'\r\n") << QStringList{} << false;
    }

    void templates()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        QFETCH(bool, enabled);
        Rig rig;
        MainWindow &window = rig.start();
        const QString path = rig.path(QStringLiteral("my.tpl"));
        QVERIFY(writeFile(path, file));
        // The setting is changed directly, without the settings dialog, so nothing else would load
        // the new file. reloadTemplates() has to be called after each change to the path or the
        // file.
        rig.shell().settings().TemplateFile = toFilePath(path);
        rig.actions->reloadTemplates();
        QMenu *menu = window.actions().importTemplateMenu;
        QStringList shown;
        for (const QAction *a : menu->actions())
            shown << a->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(shown, items);
        QCOMPARE(menu->isEnabled(), enabled);
        // On a node's Macro page the File menu offers it as it opens.
        rig.openTree({{1, "A", "first"}});
        QVERIFY(rig.shell().editor().focusNode(rig.shell().tree().top()->child(0)));
        // Sent by hand, since the menu is not really opened in the test. Opening the File menu
        // updates the state of its entries, and this must not undo what the reload has decided.
        emit window.actions().fileMenu->aboutToShow();
        QCOMPARE(menu->isEnabled(), enabled);

        // A template file that went missing keeps the items, disabled, the
        // File menu's opening included.
        QVERIFY(QFile::remove(path));
        rig.actions->reloadTemplates();
        // The items are still those of the last successful load. Only the state of the menu shows
        // that their file is gone.
        QCOMPARE(menu->actions().size(), items.size());
        QVERIFY(!menu->isEnabled());
        emit window.actions().fileMenu->aboutToShow();
        QVERIFY(!menu->isEnabled());
    }

    // Lines and columns count from 0. The template goes in as lines of its own: at the start of a
    // line it needs no break before it, while after "fi" one is added, and an empty line follows
    // it in both cases. In the last row the selection "eco" is replaced, which leaves "s" and "nd"
    // around the template.
    void insertTemplate_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("selectTo"); // column on the same line; -1: no selection
        QTest::addColumn<QString>("expected");
        QTest::addRow("caret in column 1") << 1 << 0 << -1 << "first\r\nsendln 'hi'\r\nsendln 'there'\r\n\r\nsecond";
        QTest::addRow("caret inside a line") << 0 << 2 << -1
                                             << "fi\r\nsendln 'hi'\r\nsendln 'there'\r\n\r\nrst\r\nsecond";
        QTest::addRow("selection replaced") << 1 << 1 << 4 << "first\r\ns\r\nsendln 'hi'\r\nsendln 'there'\r\n\r\nnd";
    }

    void insertTemplate()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, selectTo);
        QFETCH(QString, expected);
        Rig rig;
        MainWindow &window = rig.start();
        rig.openTree({{1, "A", "first"}});
        const QString path = rig.path(QStringLiteral("my.tpl"));
        QVERIFY(writeFile(path, "[macro_template Greeting]\r\nsendln 'hi'\r\nsendln 'there'\r\n"));
        rig.shell().settings().TemplateFile = toFilePath(path);
        rig.actions->reloadTemplates();
        QsciScintilla *editor = window.macroEditor();
        editor->setText(QStringLiteral("first\r\nsecond"));
        // Cleared after the text has been set, so that the final check can only be met by
        // inserting the template.
        rig.shell().setNodeModified(false);
        if (selectTo >= 0)
            editor->setSelection(line, column, line, selectTo);
        else
            editor->setCursorPosition(line, column);
        // The file has one template and no separator, so the first entry of the menu is the one to
        // insert.
        window.actions().importTemplateMenu->actions().at(0)->trigger();
        QCOMPARE(editor->text(), expected);
        QVERIFY(rig.shell().isNodeModified());
    }

    // The shipped template file fills the menu.
    void shippedTemplates()
    {
        Rig rig;
        MainWindow &window = rig.start();
        // Finds the file relative to the test data folder, which is fixed when the test is built.
        // The check asks for at least five templates and not an exact number, so adding one does
        // not break it.
        rig.shell().settings().TemplateFile = FilePath::fromBytes(VANTOR_TEST_DATA "/../../data/ttmacro.tpl");
        rig.actions->reloadTemplates();
        QMenu *menu = window.actions().importTemplateMenu;
        QVERIFY(menu->isEnabled());
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("MnTemplate1")));
        QVERIFY(rig.actions->templates().templates().templateCount() >= 5);
    }

    // --- Tera Term configuration -------------------------------------------------

    void backupAndRestore()
    {
        QTemporaryDir dir;
        const QString tt = dir.path() + QStringLiteral("/Tera Term/");
        const QString program = dir.path() + QStringLiteral("/program/");
        QVERIFY(QDir().mkpath(program));
        const QByteArray original = fileBytes(QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini"));
        // Makes sure that a real, full-sized configuration was read. An empty or missing file
        // would make the later comparisons of its parts meaningless.
        QVERIFY(original.size() > 20000);
        // Tera Term installs the file in upper case; it is found all the same.
        QVERIFY(writeFile(tt + QStringLiteral("TERATERM.INI"), original));
        QVERIFY(writeFile(tt + QStringLiteral("ttermpro.exe"), "MZ"));
        QVERIFY(writeFile(program + QStringLiteral("cygterm.cfg"), "HOME_CHDIR = yes\r\n"));
        MemorySettingsStore store;
        ScriptedDialogService dialogs;
        LocalTime now = fixedTime();
        // The path of the program and the time are passed as functions and not as values. The
        // clock refers to the variable now, so the test can move the time between backup and
        // restore.
        TeraTermBackup backup({store, dialogs, [&] { return (tt + QStringLiteral("ttermpro.exe")).toStdString(); },
                               program, [&] { return now; }});
        QVERIFY(!backup.backupExists());
        QSignalSpy stored(&backup, &TeraTermBackup::backupStored);

        QVERIFY(backup.backup());
        QCOMPARE(stored.size(), 1);
        QVERIFY(backup.backupExists());
        QCOMPARE(messageText(dialogs.messages().at(0)),
                 "Tera Term configuration was backed up successfully.\nBackup time - " + kStamp);
        QCOMPARE(dialogs.messages().at(0).icon, MessageIcon::Information);
        const std::string text = decodeField(store.stringValue("IniBackup"));
        // The stored text starts with the time stamp on a line of its own. After it, a section
        // name is followed directly by its first entry on the same line, which is shorter than the
        // layout of the file.
        QVERIFY(QByteArray::fromStdString(text).startsWith((kStamp + "\r\n[BG]BGEnable=0\r\n").toLatin1()));
        QCOMPARE(decodeField(store.stringValue("CygTermBackup")), std::string("HOME_CHDIR = yes\r\n"));

        // Since the backup: a value changed, a key added, a section removed,
        // cygterm.cfg edited.
        QByteArray edited = original;
        // Three kinds of difference are prepared: a changed colour value, a new key right after
        // it, and below, the removal of everything from [Hosts] on.
        edited.replace("VTColor=255,255,255,0,0,0\r\n", "VTColor=0,0,0,255,255,255\r\nAddedSince=1\r\n");
        // The 2 keeps the line break before the section, so the shortened file still ends with a
        // complete line.
        edited.truncate(edited.indexOf("\r\n[Hosts]\r\n") + 2);
        QVERIFY(writeFile(tt + QStringLiteral("TERATERM.INI"), edited));
        QVERIFY(writeFile(program + QStringLiteral("cygterm.cfg"), "edited\r\n"));

        dialogs.clear();
        // Two seconds after the backup. The copies are named after the time of the restore,
        // 191007, while the messages still give the time of the backup.
        now.second = 7;
        dialogs.answerMessage(B::Yes);
        QVERIFY(backup.restore());
        // The name begins with TERATERM because the copy takes the spelling found on disk,
        // although the messages write it in lower case.
        const QString copy = tt + QStringLiteral("TERATERM_15Dec2026_191007.ini");
        QCOMPARE(dialogs.messages().size(), 2);
        QCOMPARE(dialogs.messages().at(0).icon, MessageIcon::Confirmation);
        QCOMPARE(dialogs.messages().at(0).buttons, (std::vector<B>{B::Yes, B::No}));
        QCOMPARE(messageText(dialogs.messages().at(0)),
                 "Do you want to restore Tera Term configuration backed up on " + kStamp
                     + " ?\rCopy of current configuration file TeraTerm.ini will be created prior applying changes "
                       "to it.");
        QCOMPARE(messageText(dialogs.messages().at(1)), "Current teraterm.ini file was copied into file " + copy
                                                            + "\rTera Term configuration from " + kStamp
                                                            + " has been restored.");
        // The user's file as it was, byte for byte.
        QCOMPARE(fileBytes(copy), edited);
        QCOMPARE(fileBytes(program + QStringLiteral("cygterm_15Dec2026_191007.cfg")), QByteArray("edited\r\n"));
        QCOMPARE(fileBytes(program + QStringLiteral("cygterm.cfg")), QByteArray("HOME_CHDIR = yes\r\n"));
        // Values back, the added key untouched, the section created, the
        // comments and the order of the rest kept.
        const QByteArray restored = fileBytes(tt + QStringLiteral("TERATERM.INI"));
        // The expected start of the result is the edited file with just the colour line put back,
        // so the added key must still be in its place.
        QByteArray head = edited;
        head.replace("VTColor=0,0,0,255,255,255\r\n", "VTColor=255,255,255,0,0,0\r\n");
        QVERIFY(restored.startsWith(head));
        // What follows must be the end of the original file, from [Hosts] on. Sections that were
        // missing are added after the existing text, in their old order.
        QCOMPARE(restored.mid(head.size()), original.mid(original.indexOf("\r\n[Hosts]\r\n") + 2));
        QCOMPARE(getIniValue(sv(restored), "Tera Term", "AddedSince"), std::string("1"));

        // A second restore in the same second keeps the first copy (the file
        // from before the first restore) and takes the next name.
        dialogs.clear();
        dialogs.answerMessage(B::Yes);
        // The clock has not moved, so the first copy's name is taken and "_2" is added. Restoring
        // the same backup twice changes nothing more: the new copy and teraterm.ini both equal the
        // result of the first restore.
        QVERIFY(backup.restore());
        QCOMPARE(fileBytes(copy), edited);
        QCOMPARE(fileBytes(tt + QStringLiteral("TERATERM_15Dec2026_191007_2.ini")), restored);
        QCOMPARE(fileBytes(tt + QStringLiteral("TERATERM.INI")), restored);
    }

    void restoreRefused_data()
    {
        // "?" holds the place of the question, whose text depends on the stored backup and is
        // checked in backupAndRestore(). Without a backup there is no question at all, so no
        // answer is prepared.
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<bool>("withIni");
        QTest::addColumn<B>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("no backup") << false << true << B::None
                                   << QStringList{"Failed to restore Tera Term configuration.\rError reading registry."};
        QTest::addRow("answer No") << true << true << B::No << QStringList{"?"};
        QTest::addRow("teraterm.ini missing") << true << false << B::Yes
                                              << QStringList{"?", "Cannot open file \"%1teraterm.ini\". No such file or "
                                                                  "directory"};
    }

    void restoreRefused()
    {
        QFETCH(bool, withBackup);
        QFETCH(bool, withIni);
        QFETCH(B, answer);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString tt = dir.path() + QLatin1Char('/');
        if (withIni)
            QVERIFY(writeFile(tt + QStringLiteral("teraterm.ini"), "[A]\r\nk=now\r\n"));
        MemorySettingsStore store;
        if (withBackup)
            store.putString("IniBackup", encodeField("stamp\r\n[A]k=old\r\n"));
        ScriptedDialogService dialogs;
        // The same folder serves as program folder here, so an unwanted cygterm.cfg would show up
        // in the list of files at the end.
        TeraTermBackup backup(
            {store, dialogs, [&] { return (tt + QStringLiteral("ttermpro.exe")).toStdString(); }, tt, fixedTime});
        if (answer != B::None)
            dialogs.answerMessage(answer);
        QVERIFY(!backup.restore());
        QStringList shown;
        for (const MessageRequest &m : dialogs.messages())
            shown << messageText(m);
        // value(0) is used so that a missing question gives an empty text and a failed comparison,
        // not an access outside the list.
        if (withBackup)
            messages[0] = shown.value(0); // the question, checked elsewhere
        for (QString &m : messages)
            m = m.arg(tt);
        QCOMPARE(shown, messages);
        // Nothing written: no copy, no cygterm.cfg, the file as it was.
        QCOMPARE(QDir(tt).entryList(QDir::Files), withIni ? QStringList{"teraterm.ini"} : QStringList{});
    }

    // The store has no value for CygTerm and the program folder has no cygterm.cfg. The restore
    // then leaves an empty file there, without a message about it.
    void restoreCreatesEmptyCygTermConfig()
    {
        QTemporaryDir dir;
        const QString tt = dir.path() + QLatin1Char('/');
        const QString program = tt + QStringLiteral("program/");
        QVERIFY(QDir().mkpath(program));
        QVERIFY(writeFile(tt + QStringLiteral("teraterm.ini"), "[A]\r\nk=now\r\n"));
        MemorySettingsStore store;
        store.putString("IniBackup", encodeField("stamp\r\n[A]k=old\r\n[B]n=1\r\n"));
        ScriptedDialogService dialogs;
        // Only the folder part of this path matters for finding teraterm.ini. The program file
        // itself is not created, and the spelling of its name makes no difference.
        TeraTermBackup backup(
            {store, dialogs, [&] { return (tt + QStringLiteral("TTermPro.EXE")).toStdString(); }, program, fixedTime});
        dialogs.answerMessage(B::Yes);
        QVERIFY(backup.restore());
        // The value of k goes back from now to old. Section B was not in the file and is added at
        // the end, with its name on a line of its own as in an ordinary INI file.
        QCOMPARE(fileBytes(tt + QStringLiteral("teraterm.ini")), QByteArray("[A]\r\nk=old\r\n[B]\r\nn=1\r\n"));
        QCOMPARE(fileBytes(tt + QStringLiteral("teraterm_15Dec2026_191005.ini")), QByteArray("[A]\r\nk=now\r\n"));
        QVERIFY(QFileInfo(program + QStringLiteral("cygterm.cfg")).isFile());
        QCOMPARE(fileBytes(program + QStringLiteral("cygterm.cfg")), QByteArray());
    }

    void restoredCopyKeepsTheOriginalsMode_data()
    {
        // The modes are octal, as for chmod. Both the saved copy and the rewritten file must have
        // the mode of the original: a file for its owner alone must not become readable by others,
        // and a shared one must not be closed to them.
        QTest::addColumn<int>("mode");
        QTest::addRow("readable by all") << 0644;
        QTest::addRow("owner only") << 0600;
        QTest::addRow("group may read") << 0640;
    }

    void restoredCopyKeepsTheOriginalsMode()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString tt = dir.path() + QLatin1Char('/');
        const QString ini = tt + QStringLiteral("teraterm.ini");
        QVERIFY(writeFile(ini, "[A]\r\nk=now\r\n"));
        // Set explicitly, so the starting mode does not depend on the umask of the process that
        // runs the test.
        QVERIFY(::chmod(QFile::encodeName(ini).constData(), static_cast<mode_t>(mode)) == 0);
        MemorySettingsStore store;
        store.putString("IniBackup", encodeField("stamp\r\n[A]k=old\r\n"));
        ScriptedDialogService dialogs;
        TeraTermBackup backup({store, dialogs, [&] { return (tt + QStringLiteral("ttermpro.exe")).toStdString(); },
                               tt, fixedTime});
        dialogs.answerMessage(B::Yes);
        QVERIFY(backup.restore());
        struct stat copy {};
        QVERIFY(::stat(QFile::encodeName(tt + QStringLiteral("teraterm_15Dec2026_191005.ini")).constData(), &copy)
                == 0);
        // The mask removes the file type, which st_mode holds as well, and leaves the permission
        // bits for the comparison.
        QCOMPARE(static_cast<int>(copy.st_mode & 07777), mode);
        struct stat restored {};
        QVERIFY(::stat(QFile::encodeName(ini).constData(), &restored) == 0);
        QCOMPARE(static_cast<int>(restored.st_mode & 07777), mode);
    }

    // A program folder that cannot take cygterm.cfg (an installation's is
    // read-only): teraterm.ini is restored all the same and its copy named.
    void restoreWithUnusableProgramFolder_data()
    {
        // An absent value and a stored one are treated differently when the folder is missing:
        // with nothing stored there is nothing to report, while stored settings that cannot be
        // written lead to one error.
        QTest::addColumn<bool>("cygStored");
        QTest::addColumn<int>("errors");
        QTest::addRow("nothing stored for CygTerm: nothing to write") << false << 0;
        QTest::addRow("CygTerm settings stored: the write error is shown") << true << 1;
    }

    void restoreWithUnusableProgramFolder()
    {
        QFETCH(bool, cygStored);
        QFETCH(int, errors);
        QTemporaryDir dir;
        const QString tt = dir.path() + QLatin1Char('/');
        const QString program = tt + QStringLiteral("no-such-folder/");
        QVERIFY(writeFile(tt + QStringLiteral("teraterm.ini"), "[A]\r\nk=now\r\n"));
        MemorySettingsStore store;
        store.putString("IniBackup", encodeField("stamp\r\n[A]k=old\r\n"));
        if (cygStored)
            store.putString("CygTermBackup", encodeField("x"));
        ScriptedDialogService dialogs;
        TeraTermBackup backup(
            {store, dialogs, [&] { return (tt + QStringLiteral("ttermpro.exe")).toStdString(); }, program, fixedTime});
        dialogs.answerMessage(B::Yes);
        // Still true when cygterm.cfg could not be written. The result tells whether teraterm.ini
        // was restored.
        QVERIFY(backup.restore());
        QList<MessageRequest> shown = dialogs.messages();
        // The question and the closing message are there in both rows. The error, if there is one,
        // stands between them, so the user still learns the name of the copy last.
        QCOMPARE(shown.size(), 2 + errors);
        if (errors) {
            QCOMPARE(shown[1].icon, MessageIcon::Error);
            QCOMPARE(messageText(shown[1]),
                     "Cannot create file \"" + program + "cygterm.cfg\". No such file or directory");
        }
        QCOMPARE(messageText(shown.last()), "Current teraterm.ini file was copied into file " + tt
                                                + "teraterm_15Dec2026_191005.ini\rTera Term configuration from stamp "
                                                  "has been restored.");
        QCOMPARE(fileBytes(tt + QStringLiteral("teraterm.ini")), QByteArray("[A]\r\nk=old\r\n"));
    }

    void backupFailures_data()
    {
        // failWrite is the number of the write that is to fail, counted from 1. With 0 no write
        // fails, and the backup stops because teraterm.ini is missing.
        QTest::addColumn<bool>("withIni");
        QTest::addColumn<int>("failWrite");
        QTest::addColumn<QString>("message");
        QTest::addRow("teraterm.ini missing")
            << false << 0 << "Cannot open file \"%1teraterm.ini\". No such file or directory";
        QTest::addRow("registry write fails") << true << 1
                                              << "Failed to back up Tera Term configuration.\rError writing registry.";
    }

    void backupFailures()
    {
        QFETCH(bool, withIni);
        QFETCH(int, failWrite);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString tt = dir.path() + QLatin1Char('/');
        if (withIni)
            QVERIFY(writeFile(tt + QStringLiteral("teraterm.ini"), "[A]\r\nk=1\r\n"));
        MemorySettingsStore store;
        // The earlier backup is put in before the failure is set up, so this write succeeds. It
        // must still be there at the end: a failed attempt may not destroy the last good backup.
        store.putString("IniBackup", "old");
        store.failWriteAt(failWrite);
        ScriptedDialogService dialogs;
        TeraTermBackup backup(
            {store, dialogs, [&] { return (tt + QStringLiteral("ttermpro.exe")).toStdString(); }, tt, fixedTime});
        QSignalSpy stored(&backup, &TeraTermBackup::backupStored);
        QVERIFY(!backup.backup());
        QCOMPARE(dialogs.messages().size(), 1);
        QCOMPARE(dialogs.messages().at(0).icon, MessageIcon::Error);
        QCOMPARE(messageText(dialogs.messages().at(0)), message.arg(tt));
        QCOMPARE(store.stringValue("IniBackup"), std::string("old"));
        // No signal either, so whatever enables the Restore command does not hear of a backup that
        // was not made.
        QCOMPARE(stored.size(), 0);
    }

    // "Restore" is enabled when the window starts with a backup, and after a
    // backup.
    void restoreEnabled()
    {
        {
            Rig rig;
            // Written before start(), because the state of the Restore command is decided while
            // the window starts. The inner block also ends the first window before the second one
            // is created with empty settings.
            rig.shellRig.settings.putString("IniBackup", encodeField("stamp\r\n"));
            MainWindow &window = rig.start();
            QVERIFY(window.actions().restore->isEnabled());
        }
        Rig rig;
        MainWindow &window = rig.start();
        QVERIFY(!window.actions().restore->isEnabled());
        const QString tt = rig.path(QString());
        QVERIFY(writeFile(tt + QStringLiteral("teraterm.ini"), "[A]\r\nk=1\r\n"));
        // Points to a program file that is not created. The backup needs only its folder, where
        // teraterm.ini has just been written.
        rig.shell().settings().Path2TeraTerm = toFilePath(tt + QStringLiteral("ttermpro.exe"));
        rig.trigger(&ConfiguratorActions::backup);
        QCOMPARE(rig.dialogs().messages().size(), 1);
        QCOMPARE(rig.dialogs().messages().at(0).icon, MessageIcon::Information);
        QVERIFY(window.actions().restore->isEnabled());
    }
};

// As in the other test, the .moc file below has to follow the class, since it contains the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestImportExport)
#include "tst_importexport.moc"
