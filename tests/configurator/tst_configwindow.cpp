// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration utility's main window on the offscreen platform: every
// menu item with its shortcut, the toolbars with their hints, the status bar,
// the caption, the toolbar settings, View > Connection Tree, the warning
// panel, editing a node on the pages and closing.
#include "tests/configurator/ShellRig.h"

#include "configurator/ConnectionTreeView.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/StartupSplash.h"
#include "configurator/WindowPlacement.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace vantor;
using namespace vantor::test;

// One command of the window, picked from its declarations.
using PickAction = std::function<QAction *(const ConfiguratorActions &)>;
// Registers the function type with Qt's meta type system, so that a data column can hold a
// PickAction and QFETCH can take it out again. A row needs a function and not a QAction pointer,
// because menuItems_data() runs before there is any window whose command it could point to.
Q_DECLARE_METATYPE(PickAction)
#define PICK(member) [](const ConfiguratorActions &a) { return a.member; }
using vantor::testsupport::treeFileBytes;
using B = DialogButton;

namespace {

// The order of the members matters: the bus is built on the hub, the rig on the bus, and the shell
// inside the window on the rig's services. They are destroyed in reverse, so the window goes
// first, while everything it was given still exists.
struct WindowRig {
    WindowRig() : bus(hub, QStringLiteral("alice"), 100), rig(bus) {}

    // Builds the window, starts its shell and applies the settings, but doesn't show the window; a
    // test that needs visible widgets or focus calls show() itself. Settings, registry values and
    // tree files that the start shall find must be written before this call. The returned
    // reference is good for as long as the rig keeps this window.
    MainWindow &start()
    {
        // The window calls this function to get its shell, handing over its own pages. The lambda
        // keeps a pointer to the rig, so a WindowRig has to stay where it was built.
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window->shell().start();
        window->applySettings();
        return *window;
    }

    // Started on a tree file of one node "web01" with macro, shown on the
    // pages.
    MainWindow &startOnNode(const QString &file, const char *macro)
    {
        // QVERIFY leaves the enclosing function with a plain return, which doesn't compile in one
        // that returns a reference. The lambda returns nothing, so the check can stand here; a
        // failed write still marks the test as failed, but leaves only the lambda.
        [&] { QVERIFY(writeFile(file, treeFileBytes({{1, "web01", macro}}))); }();
        rig.settings.writeString("LastVXFFile", file.toStdString());
        MainWindow &w = start();
        ConfigurationShell &shell = w.shell();
        TreeNode *web01 = shell.tree().top()->child(0);
        // Makes the node both current and the only selected one, by way of the selection model
        // that the tree commands work on.
        shell.editor().selectionModel()->setCurrentIndex(shell.model().index(web01),
                                                         QItemSelectionModel::ClearAndSelect);
        // Puts the node on the pages at once. Callers read the macro editor right after this
        // function returns, without running the event loop in between.
        w.nodePanel()->showFocusedNode(web01);
        return w;
    }

    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    std::unique_ptr<MainWindow> window;
};

// Lists the object names in the order of the bar. An action without a name, such as a plain
// separator, gives an empty string, so comparing the result with a list of names also shows that
// no such action sits in between.
QStringList actionNames(const QToolBar *bar)
{
    QStringList names;
    for (const QAction *a : bar->actions())
        names << a->objectName();
    return names;
}

} // namespace

// Counts the paint events its watched widgets get.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    // Only looks at the event and passes it on: the base class returns false, so the watched
    // widget still paints. Paint events of child widgets aren't counted unless the filter is
    // installed on them too.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the test of the same name. The tests share no window, since each builds what it needs as local
// objects. The icon theme and the application font belong to the whole process, so the tests that
// change them set them back.
class TestConfigWindow : public QObject
{
    Q_OBJECT

private slots:
    // One row for each command. The object name is also the name of the row, so a failure names
    // the command it belongs to.
    void menuItems_data()
    {
        QTest::addColumn<PickAction>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // The shortcut defaults to an empty key sequence, and that is compared as well: a row
        // without a key, such as mnSaveAs, requires that the command has no shortcut.
        const auto row = [](PickAction command, const char *name, const char *text, const QKeySequence &key = {}) {
            QTest::addRow("%s", name) << command << QString::fromLatin1(name) << QString::fromLatin1(text) << key;
        };
        row(PICK(newFile), "mnNew", "New", QKeySequence(Qt::CTRL | Qt::Key_N));
        row(PICK(open), "mnOpen", "Open ...", QKeySequence(Qt::CTRL | Qt::Key_O));
        row(PICK(save), "mnSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
        row(PICK(saveAs), "mnSaveAs", "Save as ...");
        row(PICK(importConnection), "mnImportConnection", "Import connection ...");
        row(PICK(exportConnection), "mnExportConnection", "Export connection ...");
        row(PICK(importMacro), "mnImportMacro", "Import macro ...");
        row(PICK(exportMacro), "mnExportMacro", "Export macro ...");
        row(PICK(backup), "mnBackup", "Backup");
        row(PICK(restore), "mnRestore", "Restore");
        row(PICK(info), "mnInfo", "Info ...");
        row(PICK(printerSetup), "mnPrinterSetup", "Printer setup ...");
        row(PICK(printPreview), "mnPrintPreview", "Print preview");
        row(PICK(print), "mnPrint", "Print ...", QKeySequence(Qt::CTRL | Qt::Key_P));
        row(PICK(close), "mnClose", "Close");
        row(PICK(undo), "mnUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
        row(PICK(cut), "mnCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
        row(PICK(copy), "mnCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
        row(PICK(paste), "mnPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
        row(PICK(selectAll), "mnSelectAll", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
        row(PICK(copyNodePath), "mnCopyNodePath", "Copy node path");
        row(PICK(settings), "mnSettings", "Settings ...");
        row(PICK(find), "mnFind", "Find", QKeySequence(Qt::CTRL | Qt::Key_F));
        row(PICK(findNext), "mnFindNext", "Find Next", QKeySequence(Qt::Key_F3));
        row(PICK(findPrevious), "mnFindPrevious", "Find Previous", QKeySequence(Qt::SHIFT | Qt::Key_F3));
        row(PICK(replace), "mnReplace", "Replace", QKeySequence(Qt::CTRL | Qt::Key_R));
        // PICK pastes its argument after "a.", so an element of an array works as well as a plain
        // member: this one becomes a.pages[0].
        row(PICK(pages[0]), "mnPageMacro", "Macro");
        row(PICK(pages[1]), "mnPagePopup", "Popup");
        row(PICK(pages[2]), "mnPageColors", "Colors");
        row(PICK(pages[3]), "mnPageSchedule", "Schedule");
        row(PICK(treeHide), "mnTreeHide", "Hide");
        row(PICK(treeMaximize), "mnTreeMaximize", "Maximize");
        row(PICK(treeRestore), "mnTreeRestore", "Restore");
        row(PICK(toolbars[0]), "mnTBFile", "File commands");
        row(PICK(toolbars[1]), "mnTBTree", "Tree commands");
        row(PICK(toolbars[2]), "mnTBEdit", "Editor commands");
        row(PICK(toolbars[3]), "mnTBAction", "Action commands");
        row(PICK(nodeAddress), "mnTBNodeAddress", "Node Address");
        row(PICK(addChild), "mnAddChild", "Add child", QKeySequence(Qt::CTRL | Qt::Key_I));
        row(PICK(addSibling), "mnAddSibling", "Add sibling", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        row(PICK(duplicate), "mnDuplicate", "Duplicate selected", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
        row(PICK(deleteSelected), "mnDelete", "Delete selected", QKeySequence(Qt::CTRL | Qt::Key_Delete));
        row(PICK(addSeparator), "mnAddSeparator", "Add separator line", QKeySequence(Qt::CTRL | Qt::Key_L));
        row(PICK(moveUp), "mnMoveUp", "Move up", QKeySequence(Qt::CTRL | Qt::Key_U));
        row(PICK(moveDown), "mnMoveDown", "Move down", QKeySequence(Qt::CTRL | Qt::Key_D));
        row(PICK(expandAll), "mnExpandAll", "Expand all");
        row(PICK(collapseAll), "mnCollapseAll", "Collapse all");
        row(PICK(selectFromRoot), "mnSelectFromRoot", "Select from root");
        row(PICK(apply), "mnApply", "Apply changes", QKeySequence(Qt::Key_F12));
        row(PICK(runToCursor), "mnRunToCursor", "Run to cursor", QKeySequence(Qt::Key_F8));
        row(PICK(run), "mnRun", "Run", QKeySequence(Qt::Key_F9));
        row(PICK(runBranchToCursor), "mnRunBranchToCursor", "Run branch to cursor", QKeySequence(Qt::CTRL | Qt::Key_F8));
        row(PICK(runBranch), "mnRunBranch", "Run branch", QKeySequence(Qt::CTRL | Qt::Key_F9));
        row(PICK(runAllSelected), "mnRunAllSelected", "Run all selected", QKeySequence(Qt::Key_F11));
        row(PICK(showPopup), "mnShowPopup", "Show popup");
        row(PICK(help), "mnHelp", "Vantor Help", QKeySequence(Qt::Key_F1));
        row(PICK(macroHelp), "mnMacroHelp", "Tera Term Macro Help", QKeySequence(Qt::SHIFT | Qt::Key_F1));
        row(PICK(supportForum), "mnSupportForum", "Support Forum");
        row(PICK(checkUpdates), "mnCheckUpdates", "Check for Updates");
        row(PICK(about), "mnAbout", "About Vantor");
    }
    // Builds a fresh window for each row, picks the command from it and compares its name, text
    // and shortcut with the row.
    void menuItems()
    {
        QFETCH(PickAction, command);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        WindowRig r;
        MainWindow &window = r.start();
        QAction *a = command(window.actions());
        QVERIFY(a);
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), shortcut);
        // A command can exist with the right text and still be out of reach. This requires that it
        // was added to at least one menu or other widget.
        QVERIFY(!a->associatedObjects().isEmpty());
    }

    // Compares whole lists for each bar, so a missing, an added or a moved button fails the test.
    // The three lists run in parallel: titles, items and hints at index i all belong to
    // toolBar(i).
    void toolbarsAndHints()
    {
        WindowRig r;
        MainWindow &window = r.start();
        const QStringList titles{"File Commands", "Tree Commands", "Editor Commands", "Action Commands"};
        // The toolbar's print button prints at once; "Print ..." asks first.
        const QList<QStringList> items{
            {"mnNew", "mnOpen", "mnSave", "mnSaveAs", "tbPrint", "mnPrintPreview"},
            {"mnAddChild", "mnAddSibling", "mnDelete", "mnMoveUp", "mnMoveDown"},
            {"mnUndo", "mnCut", "mnCopy", "mnPaste", "tbWordWrap", "tbSpecialChars"},
            {"mnRunToCursor", "mnRun", "mnRunBranchToCursor", "mnRunBranch", "mnRunAllSelected", "mnApply"},
        };
        // The hints are compared letter by letter, so "New (Ctrl+N)" with a plus sign and "Add
        // child (Ctrl-I)" with a hyphen both have to stay exactly as written here.
        const QList<QStringList> hints{
            {"New (Ctrl+N)", "Open (Ctrl+O)", "Save (Ctrl+S)", "Save as ...", "Print", "Print preview"},
            {"Add child (Ctrl-I)", "Add sibling (Ctrl-Alt-I)", "Delete selected (Ctrl+Delete)",
             "Move node up (Ctrl+U)", "Move node down (Ctrl+D)"},
            {"Undo (Ctrl+Z)", "Cut (Ctrl+X)", "Copy (Ctrl+C)", "Paste (Ctrl+V)", "Turn wordwrap on",
             "Show special characters"},
            {"Run to cursor (F8)", "Run (F9)", "Run branch to cursor (Ctrl-F8)", "Run branch (Ctrl-F9)",
             "Run all selected (F11)", "Apply changes (F12)"},
        };
        for (int i = 0; i < 4; ++i) {
            QToolBar *bar = window.toolBar(i);
            QCOMPARE(bar->windowTitle(), titles.at(i));
            QCOMPARE(actionNames(bar), items.at(i));
            QStringList tips;
            for (const QAction *a : bar->actions())
                tips << a->toolTip();
            QCOMPARE(tips, hints.at(i));
        }
    }

    // Runs twice, each time with a window built after the theme was set: first with a theme name
    // that doesn't exist, so that the built-in pictures must do, then with a small theme that has
    // a single picture.
    void toolbarPicturesTellTheCommandsApart()
    {
        // No theme: every button shows a picture of its own.
        const QString themeBefore = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("vantor-no-such-theme"));
        {
            // The inner block destroys this window before the theme changes again, so the icons of
            // one pass can't reach into the next.
            WindowRig r;
            MainWindow &window = r.start();
            // Maps the pixels of each picture seen so far to the name of its command. It spans the
            // first three bars, so two commands on different bars may not look alike either.
            QHash<QByteArray, QString> seen;
            for (int i = 0; i < 3; ++i) {
                for (QAction *a : window.toolBar(i)->actions()) {
                    QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
                    // Every picture is brought to the same size and pixel format before its bytes
                    // are compared, otherwise equal pictures could differ in memory. At a device
                    // pixel ratio of 1 the key has 22 x 22 x 4 = 1936 bytes.
                    const QImage image = a->icon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
                    const QByteArray key(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
                    QVERIFY2(!seen.contains(key), qPrintable(a->objectName() + " looks like " + seen.value(key)));
                    seen.insert(key, a->objectName());
                }
            }
            // On the fourth bar the pictures only have to exist; they aren't compared with each
            // other. Apply is left out because its button shows text only, see
            // applyButtonShowsItsCaption().
            for (QAction *a : window.toolBar(3)->actions()) {
                if (a->objectName() != QLatin1String("mnApply"))
                    QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            }
        }
        // A theme that has "edit-cut": Cut takes it, the rest keep ours.
        QTemporaryDir themes;
        const QString theme = themes.filePath(QStringLiteral("vantor-test/22x22/actions"));
        QVERIFY(QDir().mkpath(theme));
        // Qt accepts a directory as an icon theme only if it has an index.theme, and looks only in
        // the directories listed there. The listed path and size have to match the directory made
        // above and the 22 x 22 picture saved below.
        QVERIFY(writeFile(themes.filePath(QStringLiteral("vantor-test/index.theme")),
                          "[Icon Theme]\nName=vantor-test\nDirectories=22x22/actions\n\n"
                          "[22x22/actions]\nSize=22\nType=Fixed\n"));
        QPixmap cut(22, 22);
        cut.fill(Qt::red);
        QVERIFY(cut.save(theme + QStringLiteral("/edit-cut.png")));
        const QStringList pathsBefore = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("vantor-test"));
        {
            WindowRig r;
            MainWindow &window = r.start();
            // An icon taken from a theme reports its theme name, and one of our own reports an
            // empty name. The test theme has no picture for Paste, so Paste must have an empty
            // name and still not be null.
            QCOMPARE(window.actions().cut->icon().name(), QStringLiteral("edit-cut"));
            QCOMPARE(window.actions().paste->icon().name(), QString());
            QVERIFY(!window.actions().paste->icon().isNull());
        }
        // The search paths and the theme name are process-wide; without this the windows of later
        // tests would look for their icons in a temporary directory that is deleted when this test
        // ends.
        QIcon::setThemeSearchPaths(pathsBefore);
        QIcon::setThemeName(themeBefore);
    }

    // The same action is "Apply changes" in the menu and "Apply" on its button, so the button
    // needs a caption that differs from the text of its action.
    void applyButtonShowsItsCaption()
    {
        WindowRig r;
        MainWindow &window = r.start();
        QAction *apply = window.actions().apply;
        auto *button = qobject_cast<QToolButton *>(window.toolBar(3)->widgetForAction(apply));
        QVERIFY(button);
        QCOMPARE(apply->text(), QStringLiteral("Apply changes"));
        // Every change of the action refreshes the button from it.
        for (bool enabled : {true, false, true}) {
            // QToolButton copies text, hint and icon from its action each time the action changes,
            // so a caption set just once would be lost at the first change. Whatever the state at
            // the start, the sequence true, false, true holds at least two real changes.
            apply->setEnabled(enabled);
            QCOMPARE(button->text(), QStringLiteral("Apply"));
            QCOMPARE(button->toolTip(), QStringLiteral("Apply changes (F12)"));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        }
    }

    // Every show gives the tree the keyboard focus, so the tree commands are
    // there at once, without a click into the tree.
    void treeCommandsReadyAfterStart_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addRow("new tree") << false;
        QTest::addRow("last file") << true;
    }
    // Checks the focus first with no active window and then with the window active. Both rows, a
    // new tree and a tree loaded from a file, must end in the same state.
    void treeCommandsReadyAfterStart()
    {
        QFETCH(bool, withFile);
        WindowRig r;
        if (withFile) {
            const QString file = r.rig.path("lab.vxf");
            QVERIFY(writeFile(file, treeFileBytes({{1, "web01", "connect 'a'"}, {1, "db01"}})));
            r.rig.settings.writeString("LastVXFFile", file.toStdString());
        }
        MainWindow &window = r.start();
        // Shown while another program is active (a desktop may refuse to
        // activate a window nobody clicked): the tree is the window's focus
        // all the same, and the commands follow it.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Takes the activation away, once before the window is shown and once after, because
        // showing a window may activate it. This stands for the desktop that refuses to activate
        // it.
        QApplication::setActiveWindow(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(nullptr);
        window.shell().requestRefresh();
        QCOMPARE(window.nodePanel()->focusTarget(), FocusTarget::Tree);
        // Waits, because the state of the command may only be updated once the event loop runs.
        // QTRY_VERIFY keeps running it until the condition holds or the time is up.
        QTRY_VERIFY(window.actions().addChild->isEnabled());
        // Holds for the new tree too: even without a file there is a focused node from the start.
        QVERIFY(window.shell().editor().focusedNode());
        // Once active, the same.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(window.nodePanel()->focusTarget(), FocusTarget::Tree);
        QVERIFY(window.actions().addChild->isEnabled());
    }

    // Without a stored placement the window opens as large as its toolbars
    // and both panes need (never below 700 x 440); the tree keeps its width
    // when the window grows and when a node fills the pages.
    void openingSizeShowsToolbarsAndPanes()
    {
        WindowRig r;
        MainWindow &window = r.startOnNode(r.rig.path("lab.vxf"), "connect 'a'");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() >= 700 && window.height() >= 440);
        const QSize initial = window.initialSize();
        const QSize screen = window.screen()->availableGeometry().size();
        // boundedTo() takes the smaller value of each dimension by itself. A wanted size of 1000 x
        // 600 on a screen of 800 x 800, for example, gives 800 x 600.
        QCOMPARE(window.size(), initial.boundedTo(screen));
        // (The offscreen screen is small; a desktop's is not.)
        window.resize(initial);
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            QToolBar *bar = window.toolBar(i);
            // A toolbar that is too narrow hides the buttons that don't fit and offers them behind
            // an extension button. That every button is visible therefore shows that the opening
            // size has room for each bar.
            for (QAction *a : bar->actions())
                QVERIFY2(bar->widgetForAction(a) && bar->widgetForAction(a)->isVisible(), qPrintable(a->objectName()));
        }
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("Splitter"));
        QVERIFY(splitter);
        QCOMPARE(splitter->sizes().at(0), 200);
        // Goes through all four pages, as each of them could ask for a different width. The tree
        // must stay at 200 pixels while the pages still get at least the width they ask for.
        for (int page = 0; page < 4; ++page) {
            window.pages()->setCurrentIndex(page);
            QApplication::processEvents();
            QCOMPARE(splitter->sizes().at(0), 200);
            QVERIFY2(window.pages()->width() >= window.pages()->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(window.pages()->width()).arg(window.pages()->sizeHint().width())));
        }
        // The 150 pixels of extra width must all go to the right of the tree.
        window.resize(window.width() + 150, window.height() + 50);
        QApplication::processEvents();
        QCOMPARE(splitter->sizes().at(0), 200);
    }

    void toolbarSettingsAndTheirMenuItems()
    {
        WindowRig r;
        // Both values have to be stored before start(), which applies them to the window. One
        // hides the editor toolbar, the other moves the action toolbar to the second row.
        r.rig.settings.writeDword("TBEditVisible", 0);
        r.rig.settings.writeDword("TBarActionDockRow", 2);
        MainWindow &window = r.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // isHidden() tells whether the bar itself was hidden, whatever the state of its window, so
        // it shows what the setting did.
        QVERIFY(window.toolBar(2)->isHidden());
        QVERIFY(!window.actions().toolbars[2]->isChecked());
        // Row 2 means that the bar starts a new row, and QMainWindow expresses that as a toolbar
        // break in front of it.
        QVERIFY(window.toolBarBreak(window.toolBar(3)));
        window.actions().toolbars[1]->trigger();
        QVERIFY(window.toolBar(1)->isHidden());
        window.actions().toolbars[2]->trigger();
        QVERIFY(!window.toolBar(2)->isHidden());
        window.actions().nodeAddress->trigger();
        QVERIFY(window.actions().nodeAddress->isChecked());
        // Works on a copy of the shell's settings, into which the window writes its present state.
        // The tree bar was switched off and the editor bar on since the start, so the copy must
        // differ from what was stored. Rows count from 1: the file bar, which was given no row,
        // reports 1.
        Settings values = window.shell().settings();
        window.collectSettings(values);
        QVERIFY(!values.TBTreeVisible);
        QVERIFY(values.TBEditVisible);
        QCOMPARE(values.TBarActionDockRow, 2);
        QCOMPARE(values.TBarFileDockRow, 1);
    }

    void menuFontAndNodePictures_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("hideIcons");
        QTest::addColumn<int>("expectedPercent");
        QTest::addRow("defaults") << 100 << false << false << 100;
        QTest::addRow("twice, bold, no pictures") << 200 << true << true << 200;
        // A percentage the window doesn't know isn't rounded to the nearest one: 150 gives 100,
        // not 200.
        QTest::addRow("unknown percentage is 100") << 150 << false << true << 100;
    }

    void menuFontAndNodePictures()
    {
        QFETCH(int, percent);
        QFETCH(bool, bold);
        QFETCH(bool, hideIcons);
        QFETCH(int, expectedPercent);
        WindowRig r;
        r.rig.settings.writeDword("Font2Size100", static_cast<std::uint32_t>(percent));
        r.rig.settings.writeDword("Font2Bold", bold ? 1 : 0);
        r.rig.settings.writeDword("HideIcons", hideIcons ? 1 : 0);
        MainWindow &window = r.start();
        // The expected size follows from the window's own base size, since the default font
        // differs between machines. With a base of 9 points, 200 percent gives 9 * 200 / 100 = 18
        // points.
        const double expectedSize = window.baseFontSize() * expectedPercent / 100.0;
        for (const QMenu *menu : {window.actions().fileMenu, window.actions().editMenu}) {
            QCOMPARE(menu->font().pointSizeF(), expectedSize);
            QCOMPARE(menu->font().bold(), bold);
        }
        QCOMPARE(window.treeView()->font().pointSizeF(), expectedSize);
        // The node pictures are switched off by an empty icon size, so isEmpty() must be the same
        // as the setting.
        QCOMPARE(window.treeView()->iconSize().isEmpty(), hideIcons);
    }

    void statusBarPanels()
    {
        WindowRig r;
        MainWindow &window = r.start();
        // The usual widths, wider where the font needs it for the
        // longest text, so that no text runs into the next panel.
        const int widths[] = {330, 120, 80, 40, 40, 40, 60, 5};
        // The widths are lower limits here, because a panel may be wider with a larger font. The
        // last panel is checked for exactly 5 just below.
        for (int i = 0; i < MainWindow::kStatusPanels; ++i)
            QVERIFY(window.statusPanel(i)->minimumWidth() >= widths[i]);
        QCOMPARE(window.statusPanel(7)->minimumWidth(), 5);
        const QFontMetrics metrics(window.statusPanel(0)->font());
        // The sample has the longest weekday name and two digits in every place of the time. The
        // panel must be wider than the text, not just equal, so that some space is left before the
        // next panel.
        QVERIFY(window.statusPanel(0)->minimumWidth()
                > metrics.horizontalAdvance(QStringLiteral(" Node last updated on Wednesday, 30-Sep-2026 at 23:59:59")));
        QVERIFY(window.statusPanel(1)->minimumWidth()
                > QFontMetrics(window.statusPanel(1)->font()).horizontalAdvance(QStringLiteral("Ln. 99999, Col. 9999")));
        window.shell().setNodeModified(true);
        QCOMPARE(window.statusPanel(2)->text(), QStringLiteral("Modified"));
        window.shell().setNodeModified(false);
        QCOMPARE(window.statusPanel(2)->text(), QString());
        bool caps = true;
        // Replaces the reading of the real keyboard, whose state a test can't know. The three
        // values show up on panels 4, 5 and 6. The reader refers to the local variable, so setting
        // caps to false further down changes what it reports without installing a new one.
        window.setLockKeyReader([&caps] { return LockKeyState{false, caps, true}; });
        window.refreshLockKeys();
        QCOMPARE(window.statusPanel(4)->text(), QString());
        QCOMPARE(window.statusPanel(5)->text(), QStringLiteral("CAPS"));
        QCOMPARE(window.statusPanel(6)->text(), QStringLiteral("SCROLL"));
        caps = false;
        // This time refreshLockKeys() isn't called: the release of the key alone must make the
        // window read the lock keys again. sendEvent() delivers directly, so the panel can be
        // checked without waiting.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        QCOMPARE(window.statusPanel(5)->text(), QString());
    }

    // The caption shows the file name without its directory, and a star directly after the name as
    // long as the file has unsaved changes.
    void titleFollowsTheCaption()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        MainWindow &window = r.start();
        QCOMPARE(window.windowTitle(), QStringLiteral("Vantor Configuration - [lab.vxf]"));
        window.shell().setFileModified(true);
        QCOMPARE(window.windowTitle(), QStringLiteral("Vantor Configuration - [lab.vxf*]"));
        QCOMPARE(window.pages()->count(), 4);
        QCOMPARE(window.pages()->currentIndex(), 0);
    }

    // Walks from both panes to the hidden tree, from there straight to the maximized tree, and
    // back. In each state the command that led to it is off, since it would change nothing.
    void connectionTreeHideMaximizeRestore()
    {
        WindowRig r;
        MainWindow &window = r.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *hide = window.actions().treeHide;
        QAction *maximize = window.actions().treeMaximize;
        QAction *restore = window.actions().treeRestore;
        QWidget *tree = window.splitter()->widget(0);
        QWidget *right = window.splitter()->widget(1);
        QVERIFY(!restore->isEnabled());
        const int width = tree->width();
        hide->trigger();
        QVERIFY(tree->isHidden());
        QVERIFY(!right->isHidden());
        // The width is remembered at the moment the tree is hidden, for Restore to use later.
        QCOMPARE(window.rememberedTreeWidth(), width);
        QVERIFY(!hide->isEnabled() && maximize->isEnabled() && restore->isEnabled());
        maximize->trigger();
        QVERIFY(!tree->isHidden());
        QVERIFY(right->isHidden());
        // Going from hidden to maximized must not remember a new width: the one from before the
        // first change has to survive, or Restore would bring back the width of the maximized
        // tree.
        QCOMPARE(window.rememberedTreeWidth(), width);
        QVERIFY(hide->isEnabled() && !maximize->isEnabled() && restore->isEnabled());
        restore->trigger();
        QVERIFY(!tree->isHidden() && !right->isHidden());
        // The value -1 means that no width is remembered, and goes together with Restore being
        // off.
        QCOMPARE(window.rememberedTreeWidth(), -1);
        QVERIFY(hide->isEnabled() && maximize->isEnabled() && !restore->isEnabled());
        // The splitter may lay out its panes only when the event loop runs, so the width is waited
        // for and not read at once.
        QTRY_COMPARE(tree->width(), width);
    }

    // Compares a plain start, where the panel stays hidden, with one that finds a marker in the
    // registry. Each rig has a registry of its own, and the marker must be there before start().
    void warningPanelAndItsLink()
    {
        WindowRig r;
        MainWindow &plain = r.start();
        QVERIFY(plain.warningPanel()->isHidden());
        WindowRig marked;
        QCOMPARE(marked.rig.registry.writeString(
                     "Software\\Classes\\CLSID\\{6D3C1E52-0B7A-4F19-9C2E-57A8D40B9E61}\\MiscStatus\\1", "", "300"),
                 RegStatus::Ok);
        MainWindow &window = marked.start();
        QVERIFY(!window.warningPanel()->isHidden());
        QCOMPARE(window.warningLink()->text(), QStringLiteral("Click here to learn about the latest editions of Vantor"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(window.warningLink(), &enter);
        QVERIFY(window.warningLink()->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window.warningLink(), &leave);
        QVERIFY(!window.warningLink()->font().underline());
        // The release of the left button alone must follow the link; no press is sent before it.
        // The list of held buttons is empty, as it is in a real release of the only pressed
        // button. The launcher of the rig just records what it was asked to open.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.warningLink(), &click);
        QCOMPARE(marked.rig.launcher.opened(), QStringList{"http://www.vantor.example/vantor-editions.html"});
    }

    // Triggers Help twice: first without the file, which must give an error message, then with the
    // file in place, which must open it.
    void helpMenu()
    {
        WindowRig r;
        MainWindow &window = r.start();
        window.actions().help->trigger();
        const std::string helpFile = r.rig.path("help/index.html").toStdString();
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().front().text, "Help file '" + helpFile + "' not found.");
        QCOMPARE(r.rig.dialogs.messages().front().icon, MessageIcon::Error);
        QVERIFY(QDir().mkpath(r.rig.path("help")));
        QVERIFY(writeFile(r.rig.path("help/index.html"), "<html></html>"));
        window.actions().help->trigger();
        // The list has a single entry, so the first try, which ended in the message, launched
        // nothing. The context is appended to the file's URL as a fragment.
        QCOMPARE(r.rig.launcher.opened(),
                 QStringList{QUrl::fromLocalFile(r.rig.path("help/index.html")).toString() + "#context-5000"});
        window.actions().checkUpdates->trigger();
        // The prefix "alice" and the last value, 100, are the user and the number that WindowRig
        // gave to its bus.
        QVERIFY(r.hub.sent().contains(FakeMessageHub::Sent{QStringLiteral("aliceVantorCheck4Updates"), 0, 0, 100}));
    }

    // Follows a change of the macro through its three places: the page, the node in memory and the
    // file. Typing marks only the node as modified, Apply moves the text into the tree and marks
    // the file, and Save writes it and clears that mark.
    void editingAndApplyingANode()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        MainWindow &window = r.startOnNode(file, "connect 'a'");
        ConfigurationShell &shell = window.shell();
        TreeNode *web01 = shell.tree().top()->child(0);
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("connect 'a'"));
        window.macroEditor()->setText(QStringLiteral("connect 'b'"));
        QVERIFY(shell.isNodeModified());
        QCOMPARE(window.statusPanel(2)->text(), QStringLiteral("Modified"));
        QVERIFY(!shell.isFileModified());
        // While the Apply runs its command is off: a second F12 does nothing.
        std::optional<bool> enabledWhileApplying;
        // The optional tells three cases apart: empty if the signal never came, otherwise the
        // state of the command at that moment. A plain bool that starts as false would pass even
        // if applyStarting were never emitted.
        const QMetaObject::Connection watch =
            connect(window.nodePanel(), &NodeEditorPanel::applyStarting, this,
                    [&] { enabledWhileApplying = window.actions().apply->isEnabled(); });
        QVERIFY(window.actions().apply->isEnabled());
        window.actions().apply->trigger();
        // The connected lambda writes to a local variable of this test, so it is disconnected as
        // soon as the one Apply of interest is over.
        disconnect(watch);
        QCOMPARE(enabledWhileApplying, std::optional<bool>(false));
        QCOMPARE(decodeField(web01->record().macro), std::string("connect 'b'"));
        QVERIFY(!shell.isNodeModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("Vantor Configuration - [lab.vxf*]"));
        window.actions().save->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Vantor Configuration - [lab.vxf]"));
        NodeList stored;
        const QByteArray bytes = slurp(file);
        // The view only points into bytes, which therefore has to stay alive while the nodes are
        // read. The length is passed along, so the reading doesn't depend on a terminating zero.
        QVERIFY(readNodeArray(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), stored)
                    .ok());
        // The top node has no record of its own in the file, so web01 is the first one.
        QCOMPARE(decodeField(stored.at(0).macro), std::string("connect 'b'"));
    }

    void typedAndPastedLineBreaksAreCrLf()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        MainWindow &window = r.startOnNode(file, "connect 'a'\r\nwait '$'");
        TreeNode *web01 = window.shell().tree().top()->child(0);
        QsciScintilla *editor = window.macroEditor();
        // Line and column count from 0 here: the second line, "wait '$'", has eight characters, so
        // column 8 is its end. The text typed next thus starts with a line break and not in the
        // middle of the command.
        editor->setCursorPosition(1, 8);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("sendln 'x'"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Pasted text of any line break style takes CR LF.
        QApplication::clipboard()->setText(QStringLiteral("a\nb\rc\r\nd"));
        editor->paste();
        window.actions().apply->trigger();
        // Each of the three styles counts as one break: the lone LF after a, the lone CR after b
        // and the pair after c, which must not become two. Nothing follows d, so the macro ends
        // without a line break.
        const std::string expected = "connect 'a'\r\nwait '$'\r\nsendln 'x'\r\na\r\nb\r\nc\r\nd";
        QCOMPARE(decodeField(web01->record().macro), expected);
        window.actions().save->trigger();
        NodeList stored;
        const QByteArray bytes = slurp(file);
        QVERIFY(readNodeArray(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), stored)
                    .ok());
        QCOMPARE(decodeField(stored.at(0).macro), expected);
    }

    void closingAsksAndSavesThePlacement()
    {
        WindowRig r;
        r.rig.processes.addProcess(QStringLiteral("vantor"), QStringLiteral("alice"));
        MainWindow &window = r.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.shell().setFileModified(true);
        // The answer is laid down before close(), because the question is asked and answered while
        // close() runs. Cancel must leave the window open and the file modified, so that the
        // second close() asks again and takes the No.
        r.rig.dialogs.answerMessage(B::Cancel);
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        r.rig.dialogs.answerMessage(B::No);
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(window.shell().isClosing());
        std::string norm;
        // The placement is written although the answer was No, which concerns only the tree file.
        QCOMPARE(r.rig.registry.readString(kPlacementKey, "NormPos", norm), RegStatus::Ok);
        QVERIFY(!norm.empty());
        std::string dpi;
        QCOMPARE(r.rig.registry.readString(kPlacementKey, "PixelsPerInch", dpi), RegStatus::Ok);
        // The resolution is stored next to the position as decimal text, for example "96" at 96
        // dots per inch.
        QCOMPARE(dpi, std::to_string(window.logicalDpiY()));
    }

    void insertModeAndThemeChange()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01", "connect 'a'"}})));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        MainWindow &window = r.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Widgets get the keyboard focus only in the active window, so without this the setFocus()
        // calls below would not move it.
        QApplication::setActiveWindow(&window);
        ConfigurationShell &shell = window.shell();
        QVERIFY(shell.editor().focusNode(shell.tree().top()->child(0)));
        window.macroEditor()->setFocus();
        QTRY_COMPARE(window.nodePanel()->focusTarget(), FocusTarget::MacroEditor);
        shell.requestRefresh();
        QCOMPARE(window.statusPanel(3)->text(), QStringLiteral("INS"));
        // The panel counts lines and columns from 1, while the editor itself starts at 0.
        QCOMPARE(window.statusPanel(1)->text(), QStringLiteral("Ln. 1, Col. 1"));
        QTest::keyClick(window.macroEditor(), Qt::Key_Insert);
        QCOMPARE(window.statusPanel(3)->text(), QStringLiteral("OVR"));
        // Checks the editor as well as the panel, so the display can't change without the mode
        // behind it.
        QVERIFY(window.macroEditor()->overwriteMode());
        QVERIFY(window.actions().wordWrap->isEnabled());
        QVERIFY(window.actions().specialChars->isEnabled());
        window.treeView()->setFocus();
        QTRY_COMPARE(window.nodePanel()->focusTarget(), FocusTarget::Tree);
        // The insert mode and the two editor commands mean something only while an editor has the
        // focus, so moving to the tree clears the panel and switches the commands off.
        QTRY_COMPARE(window.statusPanel(3)->text(), QString());
        QTRY_VERIFY(!window.actions().wordWrap->isEnabled());

        QSignalSpy percent(&window, &MainWindow::menuFontPercentChanged);
        const QFont before = QApplication::font();
        // Changes the application font and puts it back at once, which is enough to send the
        // change events and leaves later tests with the font they expect. More than one signal may
        // arrive, so only the last is compared with the window's present percentage.
        QFont bigger = before;
        bigger.setPointSize(before.pointSize() + 2);
        QApplication::setFont(bigger);
        QApplication::setFont(before);
        QTRY_VERIFY(percent.count() >= 1);
        QCOMPARE(percent.last().at(0).toInt(), window.menuFontPercent());
        QVERIFY(window.menuFontPercent() > 0);
    }

    void splashFollowsTheLoader()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "a"}, {1, "b"}, {2, "c"}})));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        // Built by hand and not with WindowRig::start(), since that starts the shell without a
        // progress function. The window is declared after the rig, so it is destroyed before the
        // services it uses.
        MainWindow window([&r](NodePages &pages) { return new ConfigurationShell(r.rig.services(), pages); });
        StartupSplash splash;
        QList<int> records;
        window.shell().start([&](int record, int count) {
            records << record;
            splash.setProgress(record, count);
        });
        // Each record is reported once and counted from 1, whatever its level: c lies below b and
        // is still simply the third of 3.
        QCOMPARE(records, (QList<int>{1, 2, 3}));
        QCOMPARE(splash.maximum(), 3);
        QCOMPARE(splash.value(), 3);
    }

    void splashPaintsWhileLoading_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("painted");
        // After a first call that painted the window (a record soon after
        // it may or may not; that depends on the machine's speed):
        QTest::addRow("last record") << 100000 << 100000 << 0 << true;
        QTest::addRow("a record after the interval") << 50000 << 100000 << 40 << true;
    }
    // The splash paints while the tree loads, but serves no other event: no
    // command may run in the middle of a load.
    void splashPaintsWhileLoading()
    {
        QFETCH(int, record);
        QFETCH(int, count);
        QFETCH(int, waitMs);
        QFETCH(bool, painted);
        StartupSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // Installed only after the splash is on the screen, so the painting caused by show() isn't
        // counted and the first setProgress() must account for exactly one paint.
        PaintCounter paints;
        splash.installEventFilter(&paints);
        bool posted = false;
        // This timer fires as soon as the event loop handles ordinary events. If it is still unset
        // at the end, setProgress() has painted without serving them.
        QTimer::singleShot(0, &splash, [&posted] { posted = true; });
        splash.setProgress(1, count);
        QCOMPARE(paints.count, 1);
        // Sleeping really blocks the thread. QTest::qWait() would run the event loop, fire the
        // timer and spoil the check on posted.
        QThread::msleep(static_cast<unsigned long>(waitMs)); // no events meanwhile
        splash.setProgress(record, count);
        QCOMPARE(paints.count > 1, painted);
        QVERIFY(!posted);
        QCOMPARE(splash.value(), record);
        QCOMPARE(splash.maximum(), count);
    }

    void contextMenuFollowsTheFocus()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01", "connect 'a'"}, {1, "db01"}})));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        MainWindow &window = r.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ConfigurationShell &shell = window.shell();
        // db01 is the last of two siblings, so below it can be moved up but not down.
        QVERIFY(shell.editor().focusNode(shell.tree().top()->child(1)));
        window.treeView()->setFocus();
        QTRY_COMPARE(window.nodePanel()->focusTarget(), FocusTarget::Tree);
        // Only fills the menu and returns it. Showing it would wait for the user's choice.
        QMenu *menu = window.commands().prepareContextMenu();
        QStringList items;
        for (const QAction *a : menu->actions()) {
            // Collects just what a user would read in the menu, so hidden entries and separators
            // don't count. The list is compared in order.
            if (!a->isSeparator() && a->isVisible())
                items << a->text();
        }
        QCOMPARE(items, (QStringList{"Undo", "Cut", "Copy", "Paste", "Select All", "Copy node path",
                                     "Add to favourites", "Remove from favourites", "Add child",
                                     "Add sibling", "Rename selected", "Duplicate selected", "Delete selected",
                                     "Add separator line", "Move up", "Move down", "Run", "Run branch",
                                     "Run all selected", "Apply changes"}));
        QVERIFY(window.actions().moveUp->isEnabled());
        QVERIFY(!window.actions().moveDown->isEnabled());
        QVERIFY(!window.actions().apply->isEnabled());
        // In an editor the node commands are not offered; the menu bar keeps them.
        window.macroEditor()->setFocus();
        QTRY_COMPARE(window.nodePanel()->focusTarget(), FocusTarget::MacroEditor);
        menu = window.commands().prepareContextMenu();
        // The entry has to be taken out of this menu, not made invisible: the menu bar shares the
        // same action, and hiding it would remove it there as well.
        QVERIFY(!menu->actions().contains(window.actions().addChild));
        QVERIFY(!menu->actions().contains(window.actions().addSeparator));
        QVERIFY(window.actions().connectionMenu->actions().contains(window.actions().addChild));
        QVERIFY(window.actions().addChild->isVisible());
        QVERIFY(menu->actions().contains(window.actions().paste));
        // A twin is the command itself: the same action in the Edit menu and here.
        QVERIFY(window.actions().editMenu->actions().contains(window.actions().paste));
    }

    // Favourites are kept by node path in the settings, for the tray
    // launcher, which hears of each change; the tree file stays as it is.
    void favouritesByNodePath()
    {
        WindowRig r;
        const QString file = r.rig.path("lab.vxf");
        // The second number level puts web01 below Lab, which gives the path "\Lab\web01", and the
        // leading hyphen makes the last record a separator. The bytes are kept to compare the file
        // with them at the end.
        const QByteArray bytes = treeFileBytes({{1, "Lab", "connect 'a'"}, {2, "web01", "x"}, {1, "-sep"}});
        QVERIFY(writeFile(file, bytes));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        // A favourite that matches no node of this tree must survive both adding and removing
        // another one.
        r.rig.settings.writeString("FavouriteNodes", "\\Other");
        MainWindow &window = r.start();
        ConfigurationShell &shell = window.shell();
        QVERIFY(window.actions().addFavourite->parent());
        QCOMPARE(window.actions().addFavourite->text(), QStringLiteral("Add to favourites"));
        QCOMPARE(window.actions().removeFavourite->text(), QStringLiteral("Remove from favourites"));
        QVERIFY(shell.editor().focusNode(shell.tree().top()->child(0)->child(0)));
        shell.refreshCommandStates();
        QVERIFY(window.actions().addFavourite->isEnabled());
        QVERIFY(!window.actions().removeFavourite->isEnabled());
        // Taken just before the trigger, so that the check below finds exactly one new message,
        // whatever was sent during the start.
        const std::size_t sent = r.hub.sent().size();
        window.actions().addFavourite->trigger();
        QCOMPARE(r.rig.settings.stringValue("FavouriteNodes"), std::string("\\Other\r\n\\Lab\\web01"));
        QCOMPARE(r.hub.sent().size(), sent + 1);
        QCOMPARE(r.hub.sent().back().name, QStringLiteral("aliceVantorRereadConfigMessage"));
        shell.refreshCommandStates();
        QVERIFY(!window.actions().addFavourite->isEnabled());
        window.commands().prepareContextMenu();
        QVERIFY(window.actions().removeFavourite->isEnabled());
        window.actions().removeFavourite->trigger();
        // Removing must also take away the line break in front of the entry, so the value is the
        // same as before the adding.
        QCOMPARE(r.rig.settings.stringValue("FavouriteNodes"), std::string("\\Other"));
        // Neither the top node nor a separator can be a favourite.
        QVERIFY(shell.editor().focusNode(shell.tree().top()));
        shell.refreshCommandStates();
        QVERIFY(!window.actions().addFavourite->isEnabled());
        QVERIFY(shell.editor().focusNode(shell.tree().top()->child(1)));
        shell.refreshCommandStates();
        QVERIFY(!window.actions().addFavourite->isEnabled());
        // Both checks are needed: the tree must not be marked for saving, and the file on the disk
        // must still hold the same bytes.
        QVERIFY(!shell.isFileModified());
        QCOMPARE(fileBytes(file), bytes);
    }

    // The setting holds full paths, one to a line. The menu shows just the file name and keeps the
    // whole path in the hint, which tells files of the same name apart. The test never creates the
    // two files, so an entry doesn't depend on its file being there.
    void recentFilesInTheFileMenu()
    {
        WindowRig r;
        const QString a = r.rig.path("a.vxf");
        const QString b = r.rig.path("b.vxf");
        r.rig.settings.writeString("MRU", (a + "\r\n" + b).toStdString());
        MainWindow &window = r.start();
        // The entries are filled in when the menu is about to open. Emitting the signal does that
        // without opening the menu.
        emit window.actions().fileMenu->aboutToShow();
        QVERIFY(window.actions().recentFiles[0]->isVisible());
        QCOMPARE(window.actions().recentFiles[0]->text(), QStringLiteral("a.vxf"));
        QCOMPARE(window.actions().recentFiles[0]->toolTip(), a);
        QCOMPARE(window.actions().recentFiles[1]->text(), QStringLiteral("b.vxf"));
        // Two paths are stored, so the third entry has nothing to show and must be hidden.
        QVERIFY(!window.actions().recentFiles[2]->isVisible());
        // The text of this command is also set at opening: until then it reads "Info ...", as
        // menuItems() checks, and afterwards it names the current file, here the new one without a
        // name.
        QCOMPARE(window.actions().info->text(), QStringLiteral("Information for Noname.VXF ..."));
    }
};

// Makes a main() with a QApplication and runs the slots above. The class with Q_OBJECT is declared
// in a source file and not in a header, so the code moc generates for it has to be included at the
// end.
QTEST_MAIN(TestConfigWindow)
#include "tst_configwindow.moc"
