// SPDX-License-Identifier: GPL-3.0-or-later
// The node pages in the real main window on the offscreen platform: what
// the selection shows, filling the pages from a node, the option boxes'
// dependencies, the Colors and Schedule pages, and what Apply writes.
#include "tests/configurator/ShellRig.h"

#include "configurator/ColorsPage.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/SchedulePage.h"
#include "core/ColorEditing.h"
#include "core/NodeText.h"
#include "core/Settings.h"
#include "platform/Windows1252.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;
using vantor::testsupport::NodeRow;
using vantor::testsupport::treeFileBytes;

namespace {

// What the page should show for the file written by addTeraTerm(). The units digit tells the key,
// 0 for VTColor up to 4 for URLColor, and the tens digit the place within it, so swapped
// attributes or channels show up in the comparison. Both places must be changed together.
constexpr const char *kIniColors =
    "10:20:30:40:50:60:11:21:31:41:51:61:12:22:32:42:52:62:13:23:33:43:53:63:14:24:34:44:54:64";

// Holds all a test needs for a real main window: message bus, folder, settings, scripted dialogs
// and the window itself. Settings and the Tera Term files are prepared first, then start() builds
// the window and shows the first node. The member order matters: the bus is built on the hub and
// the rig on the bus, and the window, which uses the rig's services, comes last so that it is
// destroyed first.
struct PanelRig {
    PanelRig() : bus(hub, QStringLiteral("alice"), 100), rig(bus) {}

    // A window over a file of rows; the first node focused and shown.
    MainWindow &start(const std::vector<NodeRow> &rows)
    {
        const QString file = rig.path("lab.vxf");
        // QVERIFY cannot stand here: on failure it returns without a value, which a function
        // returning a reference does not allow. qFatal ends the run instead.
        if (!writeFile(file, treeFileBytes(rows)))
            qFatal("cannot write the tree file");
        // The window is not told the file in any other way, so this must be written before the
        // shell starts.
        rig.settings.writeString("LastVXFFile", file.toStdString());
        // The shell needs the window's node pages and the window needs a shell, so the window
        // calls this factory with its pages while it sets itself up.
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window->shell().start();
        window->applySettings();
        // A fixed clock makes the time stamp written by Apply predictable: these values read
        // "Monday, 14-Dec-2026 10:41:33", with day of week 1 as Monday.
        panel().setClock([] {
            LocalTime t;
            t.year = 2026;
            t.month = 12;
            t.day = 14;
            t.hour = 10;
            t.minute = 41;
            t.second = 33;
            t.dayOfWeek = 1;
            return t;
        });
        focus(node(0));
        return *window;
    }

    // Tera Term in the rig's folder, with a configuration holding colours or not.
    void addTeraTerm(bool withColors)
    {
        const QString exe = rig.path("ttermpro.exe");
        // A failed QVERIFY in a helper returns from the helper only; the failure is recorded, but
        // the calling test runs on.
        QVERIFY(writeFile(exe, "MZ"));
        QByteArray ini = "[Tera Term]\r\nVTFont=Terminal,0,-12,255\r\n";
        if (withColors) {
            ini += "VTColor=10,20,30,40,50,60\r\nVTBoldColor=11,21,31,41,51,61\r\n"
                   "VTBlinkColor=12,22,32,42,52,62\r\nVTReverseColor=13,23,33,43,53,63\r\n"
                   "URLColor=14,24,34,44,54,64\r\n";
        }
        // Written beside the program file, since only the program's path goes into the settings
        // and the configuration has to be found from there.
        QVERIFY(writeFile(rig.path("teraterm.ini"), ini));
        rig.settings.writeString("Path2TeraTerm", exe.toStdString());
    }

    // This and the accessors below go through the window, which is null until start() has run.
    ConfigurationShell &shell() { return window->shell(); }
    NodeEditorPanel &panel() { return *window->nodePanel(); }
    // Counts the root's direct children from 0, separator lines included.
    TreeNode *node(int row) { return shell().tree().top()->child(row); }
    void focus(TreeNode *n)
    {
        // ClearAndSelect drops an earlier multiple selection, so the node becomes both the current
        // and the only selected one. The call after it fills the pages before focus() returns.
        shell().editor().selectionModel()->setCurrentIndex(shell().model().index(n),
                                                           QItemSelectionModel::ClearAndSelect);
        window->nodePanel()->showFocusedNode(n);
    }
    QCheckBox *box(NodeFlag flag) { return panel().optionBox(flag); }
    QStringList fields()
    {
        QStringList out;
        for (int i = 0; i < kScheduleFieldCount; ++i)
            out << panel().schedulePage()->field(i)->text();
        return out;
    }
    // Goes through the action, as the menu does. trigger() has no effect on a disabled action, so
    // a test also notices when Apply is not offered.
    void apply() { window->actions().apply->trigger(); }

    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    std::unique_ptr<MainWindow> window;
};

// "ex" enabled and checked, "e-" enabled, "--" disabled; order Snippet,
// Orphan, Log session, Hide from Popup menu, Scheduled execution.
QString boxes(PanelRig &r)
{
    QStringList parts;
    for (NodeFlag f : {NodeFlag::Snippet, NodeFlag::Orphan, NodeFlag::LogSession, NodeFlag::Hide, NodeFlag::Schedule}) {
        const QCheckBox *b = r.box(f);
        // Both characters are set independently, so a box that is checked but disabled would
        // appear as "-x" and not be mistaken for a cleared one.
        parts << QString(b->isEnabled() ? QLatin1Char('e') : QLatin1Char('-'))
                     + (b->isChecked() ? QLatin1Char('x') : QLatin1Char('-'));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Most tests change a widget and then look at both sides: the node's record in the tree and what
// the pages show. Two states keep these apart. isNodeModified() means edits on the pages wait to
// be applied; isFileModified() means applied changes are in the tree. Each test builds its own
// PanelRig, so settings and files do not leak from one to the next.
class TestNodeEditorPanel : public QObject
{
    Q_OBJECT

private slots:
    void selectionDecidesWhatShows()
    {
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect 'a'"}, {1, "----- separator line -----"}, {1, "db01"}});
        NodeEditorPanel &panel = r.panel();
        QVERIFY(panel.pagesShown());
        QCOMPARE(panel.panelText(), QString());
        // isHidden() tells whether a widget was hidden explicitly. It works although the window is
        // not shown here, where isVisible() would be false for every widget.
        QVERIFY(!panel.optionsPanel()->isHidden());
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("connect 'a'"));

        // Adds the third row to the selection without dropping the focused first one, which makes
        // two.
        r.shell().editor().setSelected(r.node(2), true);
        QCOMPARE(panel.panelText(), QStringLiteral("Multiple nodes selected"));
        QVERIFY(!panel.pagesShown());
        QVERIFY(panel.optionsPanel()->isHidden());
        QCOMPARE(window.statusPanel(0)->text(), QStringLiteral(" 2 nodes selected"));

        r.focus(r.node(1));
        QCOMPARE(panel.panelText(), QStringLiteral("Separator line has no data"));
        QVERIFY(!panel.pagesShown());
        r.focus(r.shell().tree().top());
        QCOMPARE(panel.panelText(), QStringLiteral("Root node has no data"));
        // clearSelection() leaves the current index where it is, so the text has to follow from
        // the selection and not from the current node.
        r.shell().editor().selectionModel()->clearSelection();
        QCOMPARE(panel.panelText(), QStringLiteral("Node not selected"));

        // This row has no macro: the editor must come up empty and not keep the text of the node
        // shown before.
        r.focus(r.node(2));
        QVERIFY(panel.pagesShown());
        QCOMPARE(panel.panelText(), QString());
        QCOMPARE(window.macroEditor()->text(), QString());
        // The page menu offers the pages but the active one.
        emit window.actions().viewMenu->aboutToShow();
        // The signal above refreshes the menu's state without opening it.
        QVERIFY(window.actions().pageMenu->isEnabled());
        QVERIFY(!window.actions().pages[0]->isEnabled());
        QVERIFY(window.actions().pages[2]->isEnabled());
    }

    void scheduleShownFromTheNode_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QStringList>("fields");
        // Shown whenever the stored text does not give five usable fields: minute 0, hour 0, day
        // 1, any month, any weekday.
        const QStringList defaults{"0", "0", "1", "*", "*"};
        QTest::addRow("old marker") << QByteArray("=5 4 * * *") << QStringList{"5", "4", "*", "*", "*"};
        // Outer blanks are dropped, the first four blanks then separate the fields, and what
        // remains, "5 6", stays whole in the fifth.
        QTest::addRow("rest in the fifth") << QByteArray(" 1 2 3 4 5 6 ") << QStringList{"1", "2", "3", "4", "5 6"};
        // One missing field discards the lot: the 8 is not kept and padded, all five defaults
        // appear.
        QTest::addRow("too few fields") << QByteArray("0 8 * *") << defaults;
        QTest::addRow("double blank") << QByteArray("0  8 * * *") << defaults;
        QTest::addRow("never set") << QByteArray() << defaults;
    }
    void scheduleShownFromTheNode()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QStringList, fields);
        PanelRig r;
        // Two nodes, because start() shows the first: the second can be changed while it is not on
        // display and is then read afresh when focused.
        r.start({{1, "web01", "connect"}, {1, "db01", "connect"}});
        // Set after loading: the loader turns the old marker into the flag.
        NodeRecord rec = r.node(1)->record();
        rec.schedule = schedule.toStdString();
        r.shell().tree().setRecord(r.node(1), rec);
        // Switched on by hand so that the check below proves that showing a node switches it off.
        r.panel().schedulePage()->verifyButton()->setEnabled(true);
        r.focus(r.node(1));
        QCOMPARE(r.fields(), fields);
        QVERIFY(!r.panel().schedulePage()->verifyButton()->isEnabled());
        // Filling the fields from the node, defaults included, must not count as an edit, or
        // merely visiting a node would lead to a question about applying changes.
        QVERIFY(!r.shell().isNodeModified());
    }

    void clearingTheMacroDisablesTheOptions()
    {
        PanelRig r;
        // The four flags are set in the record so that clearing the macro has something to take
        // away from each of the boxes.
        MainWindow &window = r.start({{1, "web01", "connect", flagBit(NodeFlag::LogSession) | flagBit(NodeFlag::Orphan)
                                                                  | flagBit(NodeFlag::Hide) | flagBit(NodeFlag::Schedule),
                                       "0 8 * * *"}});
        QCOMPARE(boxes(r), QStringLiteral("e- ex ex ex ex"));
        QVERIFY(r.panel().schedulePage()->groupShown());
        window.macroEditor()->setText(QString());
        QVERIFY(r.shell().isNodeModified());
        // Only Hide from Popup menu does without a macro: it stays enabled and checked while the
        // others lose both states.
        QCOMPARE(boxes(r), QStringLiteral("-- -- -- ex --"));
        QVERIFY(!r.panel().schedulePage()->groupShown());
        QVERIFY(!r.panel().schedulePage()->disabledLabel()->isHidden());
        // Typing a macro again offers them unchecked; Snippet takes away
        // Log session and Scheduled execution.
        window.macroEditor()->setText(QStringLiteral("connect"));
        QCOMPARE(boxes(r), QStringLiteral("e- e- e- ex e-"));
        // click() acts like the user's click and sends the signals that update the dependent
        // boxes.
        r.box(NodeFlag::Snippet)->click();
        QCOMPARE(boxes(r), QStringLiteral("ex e- -- ex --"));
        // Unticking Snippet has to enable Scheduled execution again, since click() does nothing on
        // a disabled box and the group would then stay hidden.
        r.box(NodeFlag::Snippet)->click();
        r.box(NodeFlag::Schedule)->click();
        QVERIFY(r.panel().schedulePage()->groupShown());
    }

    void applyHandlesTheMarkers_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<bool>("snippetBefore");
        QTest::addColumn<bool>("logBefore");
        QTest::addColumn<QString>("editorAfter");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("image");
        // The marker is cut out where it stands and the blank before it remains. Log session was
        // ticked, yet the result has the Snippet flag alone: a snippet gives up the log flag.
        QTest::addRow("snippet marker anywhere")
            << QStringLiteral("sendln 'a' $snippet$\nsendln 'b'") << false << true
            << QStringLiteral("sendln 'a' \nsendln 'b'") << int(flagBit(NodeFlag::Snippet)) << 2;
        // The marker is recognized whatever its letter case and turns into the flag.
        QTest::addRow("log marker in mixed case")
            << QStringLiteral("$LoGiT$connect 'a'") << false << false << QStringLiteral("connect 'a'")
            << int(flagBit(NodeFlag::LogSession)) << 6;
        // On a snippet the log marker is removed from the text but sets no flag.
        QTest::addRow("log marker on a snippet")
            << QStringLiteral("connect 'a'$logit$") << true << false << QStringLiteral("connect 'a'")
            << int(flagBit(NodeFlag::Snippet)) << 2;
    }
    void applyHandlesTheMarkers()
    {
        QFETCH(QString, macro);
        QFETCH(bool, snippetBefore);
        QFETCH(bool, logBefore);
        QFETCH(QString, editorAfter);
        QFETCH(int, flags);
        QFETCH(int, image);
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect"}});
        window.macroEditor()->setText(macro);
        if (snippetBefore)
            r.box(NodeFlag::Snippet)->click();
        // No row ticks both boxes, which could not work: Snippet disables Log session, and the
        // click would be lost.
        if (logBefore)
            r.box(NodeFlag::LogSession)->click();
        r.apply();
        const NodeRecord &rec = r.node(0)->record();
        // The record holds the macro encoded and in Windows-1252, so it is converted back first.
        // The marker has to be gone from the record and from the editor.
        QCOMPARE(fromWindows1252(decodeField(rec.macro)), editorAfter.trimmed());
        QCOMPARE(window.macroEditor()->text(), editorAfter);
        QCOMPARE(int(rec.flags), flags);
        QCOMPARE(rec.imageIndex, image);
        QCOMPARE(r.box(NodeFlag::Snippet)->isChecked(), hasFlag(rec.flags, NodeFlag::Snippet));
        QCOMPARE(r.box(NodeFlag::LogSession)->isChecked(), hasFlag(rec.flags, NodeFlag::LogSession));
        // Apply turns the pending edit into a change of the tree: the node no longer counts as
        // modified, the file now does.
        QVERIFY(!r.shell().isNodeModified());
        QVERIFY(r.shell().isFileModified());
    }

    void applyWritesEveryField_data()
    {
        QTest::addColumn<bool>("scheduled");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QByteArray>("stored");
        // With the schedule off, the fields are joined by blanks just as typed, with the repeated
        // 5 and the odd order.
        QTest::addRow("schedule off: fields as shown") << false << QStringLiteral("30,5,5") << QByteArray("30,5,5 4 * * 6,7");
        // Verifying sorts the list and drops the repetition, so 30,5,5 is stored as 5,30; the
        // other fields were in order already.
        QTest::addRow("schedule on: verified first") << true << QStringLiteral("30,5,5") << QByteArray("5,30 4 * * 6,7");
    }
    void applyWritesEveryField()
    {
        QFETCH(bool, scheduled);
        QFETCH(QString, minute);
        QFETCH(QByteArray, stored);
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect"}});
        // Attached after start(), so signals sent while the window was being filled are not
        // recorded.
        QSignalSpy colors(&r.panel(), &NodeEditorPanel::nodeColorsShown);
        window.macroEditor()->setText(QStringLiteral("  connect 'host'\r\n"));
        // The outer blanks are there to be trimmed, while the line break inside has to survive
        // into the record.
        window.popupEditor()->setText(QStringLiteral(" Check the VPN\r\nfirst "));
        SchedulePage *page = r.panel().schedulePage();
        const QStringList values{minute, "4", "*", "*", "6,7"};
        for (int i = 0; i < kScheduleFieldCount; ++i)
            page->field(i)->setText(values.at(i));
        if (scheduled)
            r.box(NodeFlag::Schedule)->click();
        r.box(NodeFlag::Orphan)->click();
        r.panel().colorsPage()->chooseScheme(3);
        r.apply();
        const NodeRecord &rec = r.node(0)->record();
        QCOMPARE(rec.macro, encodeField("connect 'host'"));
        QCOMPARE(rec.popup, encodeField("Check the VPN\r\nfirst"));
        QCOMPARE(QByteArray::fromStdString(rec.schedule), stored);
        QCOMPARE(rec.colors, std::string(kColorSchemes[3].colors));
        QCOMPARE(rec.updated, std::string("Monday, 14-Dec-2026 10:41:33"));
        // Orphan is set in both rows, Schedule in one. The icon checked next depends on the
        // combination: 7 for Orphan alone, 9 with Schedule added.
        QCOMPARE(int(rec.flags), flagBit(NodeFlag::Orphan) | (scheduled ? flagBit(NodeFlag::Schedule) : 0));
        QCOMPARE(rec.imageIndex, scheduled ? 9 : 7);
        // The page must show what was stored: after verification the minute field reads 5,30 and
        // not the typed text.
        QCOMPARE(page->field(0)->text(), QString::fromLatin1(stored.split(' ').first()));
        // The status bar puts "at" between date and time, which the stored stamp does not contain.
        QCOMPARE(window.statusPanel(0)->text(), QStringLiteral(" Node last updated on Monday, 14-Dec-2026 at 10:41:33"));
        QCOMPARE(window.statusPanel(2)->text(), QString());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("*]")));
        QVERIFY(!colors.isEmpty());
        // Apply may announce colours more than once; the last signal has to carry the chosen
        // scheme.
        QCOMPARE(colors.last().at(0).toString(), QString::fromLatin1(kColorSchemes[3].colors));
        // Hidden from the popup menu wins the icon.
        r.box(NodeFlag::Hide)->click();
        // Orphan, and in one row Schedule, are still set, yet the icon is 4.
        r.apply();
        QCOMPARE(r.node(0)->record().imageIndex, 4);
    }

    void scheduleFieldsTakeOnlyTheirCharacters()
    {
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect", flagBit(NodeFlag::Schedule), "0 8 * * *"}});
        // Key presses and focus changes need a window on screen, and the page has to be the
        // current one for its fields to take the focus.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pages()->setCurrentIndex(NodeEditorPanel::SchedulePageIndex);
        SchedulePage *page = r.panel().schedulePage();
        QLineEdit *minute = page->field(0);
        minute->setFocus();
        minute->selectAll();
        // The letters and the blank are dropped as they are typed, and the rest, 1, 5, comma and
        // 3, replaces the selected text.
        QTest::keyClicks(minute, QStringLiteral("1a 5,x3"));
        QCOMPARE(minute->text(), QStringLiteral("15,3"));
        QVERIFY(r.shell().isNodeModified());
        QVERIFY(page->verifyButton()->isEnabled());
        // The comma is accepted first, giving "15,3,"; the star then replaces the whole list, as
        // it cannot stand beside other values.
        QTest::keyClicks(minute, QStringLiteral(",*"));
        QCOMPARE(minute->text(), QStringLiteral("*"));
        // Overwrite mode replaces the character right of the caret.
        QLineEdit *hour = page->field(1);
        hour->setFocus();
        hour->setText(QStringLiteral("123"));
        hour->setCursorPosition(1);
        // The key is pressed in one field, but the mode belongs to the whole panel: the status bar
        // and the macro editor checked below have to follow.
        QTest::keyClick(hour, Qt::Key_Insert);
        QVERIFY(!r.panel().insertMode());
        // With the caret after the 1, the 9 takes the place of the 2 and the 3 stays.
        QTest::keyClicks(hour, QStringLiteral("9"));
        QCOMPARE(hour->text(), QStringLiteral("193"));
        QCOMPARE(window.statusPanel(3)->text(), QStringLiteral("OVR"));
        QVERIFY(window.macroEditor()->overwriteMode());
        // An empty field left gets "*".
        hour->clear();
        page->field(2)->setFocus();
        // Retried for a while, because the change of focus may be handled only once events are
        // processed.
        QTRY_COMPARE(hour->text(), QStringLiteral("*"));
    }

    void verifyValuesReports_data()
    {
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("verified");
        QTest::addColumn<QByteArray>("message");
        QTest::addRow("nothing to correct") << QStringLiteral("0,30") << QStringLiteral("0,30")
                                            << QByteArray("All fields are entered correctly.");
        // Dropping the second 5 and sorting the rest are reported together as one correction.
        QTest::addRow("one") << QStringLiteral("30,5,5") << QStringLiteral("5,30")
                             << QByteArray("1 invalid entry corrected.");
        // Typing cannot bring a letter into the field, but setText() goes past that filter. The x
        // comes out as 59, and two corrections are reported.
        QTest::addRow("two") << QStringLiteral("5,x") << QStringLiteral("5,59")
                             << QByteArray("2 invalid entries corrected.");
    }
    void verifyValuesReports()
    {
        QFETCH(QString, minute);
        QFETCH(QString, verified);
        QFETCH(QByteArray, message);
        PanelRig r;
        r.start({{1, "web01", "connect", flagBit(NodeFlag::Schedule), "0 8 * * *"}});
        SchedulePage *page = r.panel().schedulePage();
        page->field(0)->setText(minute);
        // click() does nothing on a disabled button, so the test enables it instead of relying on
        // setText() to do so.
        page->verifyButton()->setEnabled(true);
        page->verifyButton()->click();
        QCOMPARE(page->field(0)->text(), verified);
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(QByteArray::fromStdString(r.rig.dialogs.messages().front().text.windows1252()), message);
        QCOMPARE(r.rig.dialogs.messages().front().icon, MessageIcon::Information);
        // Once verified, there is nothing left to check, so the button goes off again.
        QVERIFY(!page->verifyButton()->isEnabled());
    }

    void scrollBarsAndSameBackground_data()
    {
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QList<int>>("followers"); // attributes whose background follows
        // Bold is changed and Normal, Blink and URL follow; Reverse, attribute 3, keeps its own
        // background even with the setting on.
        QTest::addRow("same background, Bold") << true << 1 << QList<int>{0, 1, 2, 4};
        // The exception works the other way too: a change to Reverse reaches no other attribute.
        QTest::addRow("same background, Reverse") << true << 3 << QList<int>{3};
        QTest::addRow("own background") << false << 2 << QList<int>{2};
    }
    void scrollBarsAndSameBackground()
    {
        QFETCH(bool, same);
        QFETCH(int, attribute);
        QFETCH(QList<int>, followers);
        PanelRig r;
        // Settings are written before start(), which is when the window reads them.
        writeSettingBool(r.rig.settings, "UseSameBackground", same);
        r.start({{1, "web01", "connect", 0, {}, {}, kColorSchemes[4].colors}});
        ColorsPage *page = r.panel().colorsPage();
        QCOMPARE(page->selectedScheme(), 4);
        const ColorSet before = page->colors();
        page->selectAttribute(attribute);
        page->backgroundButton()->click();
        QVERIFY(page->backgroundSelected());
        // Selecting an attribute or its background moves the scroll bars to the stored values.
        // That movement must not be taken for an edit.
        QVERIFY(!r.shell().isNodeModified());
        QCOMPARE(page->scrollBar(0)->value(), int(colorOf(before, attribute, true)[0]));
        QCOMPARE(page->scrollBar(0)->pageStep(), 20);
        QCOMPARE(page->scrollBar(2)->maximum(), 255);
        // setValue() sends the same change signal as dragging the bar, so this is the first real
        // edit here.
        page->scrollBar(0)->setValue(77);
        QVERIFY(r.shell().isNodeModified());
        QCOMPARE(page->channelLabel(0)->text(), QStringLiteral("R: 77"));
        for (int a = 0; a < kColorAttributeCount; ++a) {
            ColorTriple expected = colorOf(before, a, true);
            if (followers.contains(a)) {
                // Followers take the selected attribute's whole background, with red now 77, and
                // not just the new red value; the remaining attributes must be unchanged.
                expected = colorOf(before, attribute, true);
                expected[0] = 77;
            }
            QCOMPARE(colorOf(page->colors(), a, true), expected);
        }
        // The edited colours match no scheme in the list any more, which is reported as -1.
        QCOMPARE(page->selectedScheme(), -1);
        // The sample panels show the colours; the other ones take the hand.
        const QLabel *sample = page->sample(attribute);
        QCOMPARE(sample->palette().color(QPalette::Window).red(), 77);
        const int other = attribute == 0 ? 1 : 0;
        QCOMPARE(page->sample(other)->cursor().shape(), Qt::PointingHandCursor);
        if (attribute != ReverseAttribute)
            QCOMPARE(sample->cursor().shape(), Qt::ArrowCursor);
    }

    void reverseColors_data()
    {
        QTest::addColumn<bool>("same");
        QTest::addRow("selected attribute") << false;
        QTest::addRow("all attributes") << true;
    }
    void reverseColors()
    {
        QFETCH(bool, same);
        PanelRig r;
        writeSettingBool(r.rig.settings, "UseSameBackground", same);
        r.start({{1, "web01", "connect", 0, {}, {}, kColorSchemes[3].colors}});
        ColorsPage *page = r.panel().colorsPage();
        page->clickSample(BoldAttribute);
        QCOMPARE(page->selectedAttribute(), int(BoldAttribute));
        const ColorSet before = page->colors();
        page->reverseButton()->click();
        QVERIFY(r.shell().isNodeModified());
        for (int a = 0; a < kColorAttributeCount; ++a) {
            // Unlike the shared background, reversing with the setting on covers all attributes,
            // Reverse included.
            const bool swapped = same || a == BoldAttribute;
            // The last argument of colorOf() picks the background. For a swapped attribute the new
            // foreground must be the old background and, on the next line, the other way round;
            // the rest must keep both.
            QCOMPARE(colorOf(page->colors(), a, false), colorOf(before, a, swapped));
            QCOMPARE(colorOf(page->colors(), a, true), colorOf(before, a, !swapped));
        }
    }

    void teraTermColorsEntry_data()
    {
        QTest::addColumn<bool>("teraTerm");
        QTest::addColumn<bool>("iniColors");
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<int>("selected");
        QTest::addRow("configuration with colours") << true << true << QByteArray(kIniColors) << kIniColorSchemeIndex;
        // Without colours to read, the entry falls back to the first scheme, and the selection
        // moves there as well, to 0.
        QTest::addRow("configuration without colours")
            << true << false << QByteArray(kColorSchemes[0].colors) << 0;
        QTest::addRow("no Tera Term") << false << false << QByteArray(kColorSchemes[0].colors) << 0;
    }
    void teraTermColorsEntry()
    {
        QFETCH(bool, teraTerm);
        QFETCH(bool, iniColors);
        QFETCH(QByteArray, colors);
        QFETCH(int, selected);
        PanelRig r;
        if (teraTerm)
            r.addTeraTerm(iniColors);
        r.start({{1, "web01", "connect"}});
        ColorsPage *page = r.panel().colorsPage();
        // The entry is offered in every row, even without Tera Term; only what choosing it yields
        // differs.
        QCOMPARE(page->schemeList()->count(), 9);
        QCOMPARE(page->schemeList()->itemText(8), QStringLiteral("from TERATERM.INI file"));
        // Moves away from the starting colours, so that the next choice has something to change,
        // also where it ends at scheme 0.
        page->chooseScheme(3);
        QCOMPARE(page->schemeList()->currentText(), QStringLiteral("Cyan on Blue"));
        page->chooseScheme(kIniColorSchemeIndex);
        QCOMPARE(QByteArray::fromStdString(page->colorString()), colors);
        QCOMPARE(page->selectedScheme(), selected);
        // A node whose colours do not parse shows the same default colours.
        NodeRecord rec = r.node(0)->record();
        // Too few numbers, and 300 is beyond the 255 a channel can hold.
        rec.colors = "1:2:300";
        r.shell().tree().setRecord(r.node(0), rec);
        // Choosing schemes left an edit pending, and pages with a pending edit are not refilled
        // from the node. Clearing the flag lets the next call read the record.
        r.shell().setNodeModified(false);
        r.window->nodePanel()->showFocusedNode(r.node(0));
        QCOMPARE(QByteArray::fromStdString(page->colorString()), colors);
        // The default colours are for display only; looking at the node must not overwrite what it
        // holds.
        QCOMPARE(r.node(0)->record().colors, std::string("1:2:300"));
    }

    void disabledColorsAndPopups()
    {
        PanelRig r;
        writeSettingBool(r.rig.settings, "NoColors", true);
        writeSettingBool(r.rig.settings, "NoPopups", true);
        MainWindow &window = r.start({{1, "web01", "connect", 0, {}, "Check the VPN"}});
        window.pages()->setCurrentIndex(NodeEditorPanel::ColorsPageIndex);
        ColorsPage *colors = r.panel().colorsPage();
        QVERIFY(colors->group()->isHidden());
        QVERIFY(!colors->noColorsLabel()->isHidden());
        QCOMPARE(colors->noColorsLabel()->text(), QStringLiteral("Color support is disabled"));
        window.pages()->setCurrentIndex(NodeEditorPanel::PopupPage);
        QVERIFY(window.popupEditor()->isHidden());
        QVERIFY(!r.panel().popupsDisabledLabel()->isHidden());
        QCOMPARE(r.panel().popupsDisabledLabel()->text(), QStringLiteral("Popups are disabled"));
        // The popup text is loaded even while its editor is hidden, so it is still there for a
        // later Apply.
        QCOMPARE(window.popupEditor()->text(), QStringLiteral("Check the VPN"));
    }

    // A macro or popup with characters the tree file cannot hold is not
    // stored as question marks: Apply names them and the edits stay, still
    // to be applied; leaving the node with Yes does not give them up either.
    void unstorableTextIsNotApplied()
    {
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect 'a'"}, {1, "db01", "connect 'b'"}});
        window.macroEditor()->setText(QStringLiteral("sendln 'привет'"));
        window.popupEditor()->setText(QStringLiteral("Check \U0001F600"));
        r.apply();
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        // One message covers both texts, the macro's characters first. The last one takes two
        // QString units but must be listed as a single character.
        QCOMPARE(r.rig.dialogs.messages().front().text.text(),
                 QStringLiteral("A Vantor file cannot store these characters: п р и в е т \U0001F600\r"
                                "Replace them and try again."));
        // Neither text can be stored as it is, so the macro already in the record has to remain
        // untouched.
        QCOMPARE(decodeField(r.node(0)->record().macro), std::string("connect 'a'"));
        QVERIFY(r.shell().isNodeModified());
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("sendln 'привет'"));
        r.rig.dialogs.clear();
        r.rig.dialogs.answerMessage(DialogButton::Yes);
        // Yes asks for an Apply, which fails again, so the move is refused and the focus stays on
        // the first node with its edit.
        QVERIFY(!r.shell().editor().focusNode(r.node(1)));
        QCOMPARE(r.shell().editor().focusedNode(), r.node(0));
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("sendln 'привет'"));
    }

    void editsStayUntilApplied()
    {
        PanelRig r;
        MainWindow &window = r.start({{1, "web01", "connect 'a'"}, {1, "db01", "connect 'b'"}});
        window.macroEditor()->setText(QStringLiteral("connect 'edited'"));
        QVERIFY(r.shell().isNodeModified());
        // Refreshing the pages keeps the edit.
        window.nodePanel()->showFocusedNode(r.node(0));
        window.nodePanel()->showSelectionState(1);
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("connect 'edited'"));
        // Moving to another node asks; No drops the edit and shows the node.
        r.rig.dialogs.answerMessage(DialogButton::No);
        QVERIFY(r.shell().editor().focusNode(r.node(1)));
        QCOMPARE(r.rig.dialogs.messages().front().text,
                 std::string("Do you want to apply the changes made to  'web01' ?"));
        window.nodePanel()->showFocusedNode(r.node(1));
        QCOMPARE(window.macroEditor()->text(), QStringLiteral("connect 'b'"));
        // No means the edit is gone for good: the first node's record still has the macro it was
        // loaded with.
        QCOMPARE(decodeField(r.node(0)->record().macro), std::string("connect 'a'"));
    }
};

QTEST_MAIN(TestNodeEditorPanel)
#include "tst_nodeeditorpanel.moc"
