// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ImportExportCommands.h"
#include "configurator/TreeEditor.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"
#include "tests/configurator/TreeFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

// Tests compare a whole MessageRequest, so the icon, the caption belonging to that icon, the exact
// text and the buttons all take part. With no button list given, the expected box carries a single
// OK button, which is how the rename refusals are checked.
const MessageRequest warningBox(const std::string &text, std::vector<DialogButton> buttons = {DialogButton::OK})
{
    MessageRequest r;
    r.icon = MessageIcon::Warning;
    r.caption = standardCaption(MessageIcon::Warning);
    r.text = text;
    r.buttons = std::move(buttons);
    return r;
}

// The general form of the helper above, for questions whose icon varies. deleteAsks needs it
// because one row expects a confirmation icon while the others expect a warning.
MessageRequest box(MessageIcon icon, const std::string &text, std::vector<DialogButton> buttons)
{
    MessageRequest r;
    r.icon = icon;
    r.caption = standardCaption(icon);
    r.text = text;
    r.buttons = std::move(buttons);
    return r;
}

// Changes a copy and hands the whole record back to the tree, so the node is never altered behind
// the tree's back. Fields the callback leaves alone keep their old values. Tests that compare file
// bytes take their snapshot after calling this, so the prepared data belongs to the state that
// undo must restore.
void setRecord(NodeTree &tree, TreeNode *node, const std::function<void(NodeRecord &)> &change)
{
    NodeRecord r = node->record();
    change(r);
    tree.setRecord(node, r);
}

// The two button sets the editor's questions use: Yes/No for deleting, discarding and converting,
// and the set with Cancel for applying a pending edit, where Cancel stops the command that asked.
const std::vector<DialogButton> kYesNo{DialogButton::Yes, DialogButton::No};
const std::vector<DialogButton> kYesNoCancel{DialogButton::Yes, DialogButton::No, DialogButton::Cancel};

} // namespace

// Each test builds its own TreeFixture. In build() every leading space puts a node one level
// deeper and a name starting with "-" is a separator; {"A", " A1", "B"} reads back from shape() as
// "A(A1),B", and node("A/A1") finds the inner node. The top node is not part of shape().
// guard.pending stands for an unapplied edit, dialogs gives prepared answers and records the
// requests, and fileBytes() is the snapshot that undo is held against. A slot ending in _data
// supplies the rows for the slot of the same name.
class TstTreeEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. The clipboard is shared by
    // the whole process, so without clearing it, tree data copied in one test would still be there
    // in the next and, for example, the row "paste without tree data" would depend on the order of
    // the tests.
    void init() { QGuiApplication::clipboard()->clear(); }

    // --- Adding ---------------------------------------------------------------
    void addChildGoesFirstExpandedWithEditor()
    {
        TreeFixture f;
        f.build({"A", " A1", "B"});
        TreeNode *a = f.node("A");
        // Two flags are set so that the checks below can tell inheriting the log bit from copying
        // all flags: the child must end up with LogSession and without Orphan.
        setRecord(f.tree, a, [](NodeRecord &r) {
            r.colors = "parent colours";
            r.flags = NodeFlag::LogSession | NodeFlag::Orphan;
        });
        QVERIFY(f.editor.focusNode(a));
        // The spies start after focusNode, so they count only what addChild itself sends.
        QSignalSpy modified(&f.editor, &TreeEditor::treeModified);
        QSignalSpy edit(&f.editor, &TreeEditor::editRequested);
        f.editor.addChild();
        // The new node goes in front of A1, not behind it, which is why child(0) is the added one.
        QCOMPARE(f.shape(), "A(Unnamed connection #1,A1),B");
        TreeNode *added = a->child(0);
        QCOMPARE(f.editor.focusedNode(), added);
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{added});
        QVERIFY(f.editor.isExpanded(a));
        QCOMPARE(modified.count(), 1);
        QCOMPARE(edit.count(), 1);
        // The signal carries the new node, so a listener can open the right one without asking for
        // the focus.
        QCOMPARE(edit.at(0).at(0).value<TreeNode *>(), added);
        // Parent's colours and only its log bit.
        QCOMPARE(added->record().colors, "parent colours");
        QCOMPARE(added->record().flags, flagBit(NodeFlag::LogSession));
        // Levels count from the top node's children: A is level 1, its child level 2.
        QCOMPARE(added->record().level, 2);
    }

    void addUnderTopTakesDefaultColours()
    {
        TreeFixture f;
        // The existing name begins with the text "Unnamed connection #1". The new node is expected
        // to be #2 although no sibling is called exactly #1, so the number search is not a plain
        // test for equal names.
        f.build({"Unnamed connection #12"});
        QVERIFY(f.editor.focusNode(f.tree.top()));
        f.editor.addChild();
        TreeNode *added = f.tree.top()->child(0);
        QCOMPARE(added->name(), "Unnamed connection #2");
        // The top node passes on no colours or flags of its own; the defaults are used and no bit
        // is set.
        QCOMPARE(added->record().colors, kTestDefaultColors);
        QCOMPARE(added->record().flags, 0);
    }

    // A sibling is inserted directly behind the focused node, between A1 and A2, while addChild
    // would put a node first among the children. The top node has no siblings, so there the
    // command changes nothing.
    void addSiblingGoesRightAfter()
    {
        TreeFixture f;
        f.build({"A", " A1", " A2"});
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        QSignalSpy edit(&f.editor, &TreeEditor::editRequested);
        f.editor.addSibling();
        QCOMPARE(f.shape(), "A(A1,Unnamed connection #1,A2)");
        QCOMPARE(f.editor.focusedNode()->name(), "Unnamed connection #1");
        QCOMPARE(edit.count(), 1);
        // Nothing beside the top node.
        QVERIFY(f.editor.focusNode(f.tree.top()));
        f.editor.addSibling();
        QCOMPARE(f.shape(), "A(A1,Unnamed connection #1,A2)");
    }

    void addSeparator()
    {
        TreeFixture f;
        f.build({"A", " A1", "B"});
        // Where the separator lands depends on the focus: on the top node it is appended as the
        // last child, on any other node used here it follows that node as a sibling.
        QVERIFY(f.editor.focusNode(f.tree.top()));
        QSignalSpy edit(&f.editor, &TreeEditor::editRequested);
        f.editor.addSeparator();
        QCOMPARE(f.shape(), "A(A1),B,----- separator line -----");
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        f.editor.addSeparator();
        QCOMPARE(f.shape(), "A(A1,----- separator line -----),B,----- separator line -----");
        // The record is read through the focused node, so this also relies on the focus having
        // moved to the new separator.
        const NodeRecord &r = f.editor.focusedNode()->record();
        QCOMPARE(r.colors, kTestDefaultColors);
        QVERIFY(r.macro.empty() && r.popup.empty());
        // Unlike a new connection, a separator does not ask for an editor to be opened; the spy
        // covers both additions.
        QCOMPARE(edit.count(), 0);
        // A separator takes no child.
        f.editor.addChild();
        QCOMPARE(f.shape(), "A(A1,----- separator line -----),B,----- separator line -----");
    }

    void addAsksAboutPendingEdit()
    {
        TreeFixture f;
        f.build({"A"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        // Adding moves the focus to the new node, so the unapplied edit of A has to be settled
        // first. Cancel leaves the tree as it was; Yes applies the edit and then adds the node.
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        f.editor.addChild();
        QCOMPARE(f.shape(), "A");
        QCOMPARE(f.dialogs.messages().value(0),
                 warningBox("Do you want to apply the changes made to  'A' ?", kYesNoCancel));
        f.dialogs.answerMessage(DialogButton::Yes);
        f.editor.addChild();
        QCOMPARE(f.shape(), "A(Unnamed connection #1)");
        QCOMPARE(f.guard.applied, 1);
    }

    // --- Enabled states -------------------------------------------------------
    void commandStates_data()
    {
        // An empty focus text means the top node. The tree is A(A1) followed by -sep, so A is the
        // first and -sep the last child of the top node, which gives the move rows both ends: A
        // can only go down and -sep only up.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("add child on top") << "" << "addChild" << true;
        QTest::addRow("add child on separator") << "-sep" << "addChild" << false;
        QTest::addRow("add sibling on top") << "" << "addSibling" << false;
        QTest::addRow("add sibling on separator") << "-sep" << "addSibling" << true;
        QTest::addRow("delete with top") << "" << "delete" << false;
        QTest::addRow("delete node") << "A" << "delete" << true;
        QTest::addRow("move up first") << "A" << "moveUp" << false;
        QTest::addRow("move down first") << "A" << "moveDown" << true;
        QTest::addRow("move up last") << "-sep" << "moveUp" << true;
        QTest::addRow("move down last") << "-sep" << "moveDown" << false;
        QTest::addRow("move on top") << "" << "moveDown" << false;
        QTest::addRow("rename top") << "" << "rename" << false;
        QTest::addRow("rename node") << "A/A1" << "rename" << true;
        QTest::addRow("duplicate top") << "" << "duplicate" << false;
        QTest::addRow("copy top") << "" << "copy" << false;
        QTest::addRow("copy node") << "A" << "copy" << true;
        QTest::addRow("select from root top") << "" << "selectFromRoot" << false;
        QTest::addRow("select from root node") << "A/A1" << "selectFromRoot" << true;
        // Paste is off because init() has emptied the clipboard; copyPasteMakesNamesUnique checks
        // the same state when tree data is there.
        QTest::addRow("paste without tree data") << "A" << "paste" << false;
    }
    // The tree's facts through the window's rules, as while the tree has the
    // focus and both halves show.
    static CommandStates treeStates(const TreeEditor &editor, bool treeHasFocus = true, bool nodeModified = false)
    {
        RefreshFacts facts;
        facts.treeHasFocus = treeHasFocus;
        facts.focusTarget = treeHasFocus ? FocusTarget::Tree : FocusTarget::MacroEditor;
        facts.nodeModified = nodeModified;
        editor.addTreeFacts(facts);
        return computeCommandStates(facts).states;
    }
    void commandStates()
    {
        QFETCH(QString, focus);
        QFETCH(QString, command);
        QFETCH(bool, enabled);
        TreeFixture f;
        f.build({"A", " A1", "-sep"});
        TreeNode *n = focus.isEmpty() ? f.tree.top() : f.node(focus.toStdString());
        QVERIFY(n);
        QVERIFY(f.editor.focusNode(n));
        const CommandStates s = treeStates(f.editor);
        // Maps the command names of the data rows to the computed states. The lookup uses at(),
        // which throws for a name that is not listed, so a mistyped row cannot pass as "disabled".
        const std::map<QString, bool> states{
            {"addChild", s.addChild}, {"addSibling", s.addSibling}, {"delete", s.deleteSelected},
            {"moveUp", s.moveUp},     {"moveDown", s.moveDown},     {"rename", s.rename},
            {"duplicate", s.duplicate}, {"copy", s.copy},           {"selectFromRoot", s.selectFromRoot},
            {"paste", s.paste}};
        QCOMPARE(states.at(command), enabled);
        // Without the focus in the tree the tree's own commands are off.
        const CommandStates away = treeStates(f.editor, false);
        QVERIFY(!away.addChild);
        QVERIFY(!away.deleteSelected);
    }

    void statesFollowSelectionAndApply()
    {
        TreeFixture f;
        f.build({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        // setSelected adds B to the selection that focusNode made, leaving two nodes selected.
        // Commands that need one target go off, while delete, copy and cut still work on the set.
        f.editor.setSelected(f.node("B"), true);
        CommandStates s = treeStates(f.editor);
        QVERIFY(!s.addChild && !s.addSibling && !s.addSeparator && !s.duplicate && !s.rename);
        QVERIFY(s.deleteSelected && s.copy && s.cut);
        // Unapplied edits (Apply enabled) keep the tree from collapsing.
        const CommandStates editing = treeStates(f.editor, true, true);
        QVERIFY(!editing.collapseAll);
        QVERIFY(!editing.selectFromRoot);
        QVERIFY(s.collapseAll);
        f.editor.selectAll();
        // The top node counts as selected too: top, A and B make 3.
        QCOMPARE(f.editor.selectedCount(), 3);
    }

    // --- Duplicate ------------------------------------------------------------
    void duplicateNamesTheCopy()
    {
        TreeFixture f;
        // "Copy of A" is already taken, so the duplicate must go on to "Copy (2) of A". The copy
        // brings its child along, sits right behind the original and takes the focus.
        f.build({"A", " A1", "Copy of A", "-x"});
        const std::string before = f.fileBytes();
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.duplicateSelected();
        QCOMPARE(f.shape(), "A(A1),Copy (2) of A(A1),Copy of A,-x");
        QCOMPARE(f.editor.focusedNode(), f.node("Copy (2) of A"));
        // Inserting the branch and naming it form one undo step, so a single undo has to give back
        // the exact file.
        QCOMPARE(f.undo.count(), 1);
        f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
    }

    // Separators may share a name under one parent, so the copy keeps its text instead of getting
    // a copy name, and no message appears. The separator is fetched by position, child(1).
    void duplicateSeparatorKeepsName()
    {
        TreeFixture f;
        f.build({"A", "----- separator line -----"});
        QVERIFY(f.editor.focusNode(f.tree.top()->child(1)));
        f.dialogs.clear();
        f.editor.duplicateSelected();
        QCOMPARE(f.shape(), "A,----- separator line -----,----- separator line -----");
        QCOMPARE(f.dialogs.shown().size(), 0);
    }

    // --- Delete ---------------------------------------------------------------
    void deleteAsks_data()
    {
        // A question is needed once something beyond the bare node would be lost: a macro, a popup
        // or children. An empty question means that the node goes without asking, which holds for
        // a plain connection and for separators alone. The icon is then not looked at.
        QTest::addColumn<QStringList>("select");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("icon");
        QTest::addRow("plain connection") << QStringList{"Plain"} << "" << 0;
        QTest::addRow("separators only") << QStringList{"-s1", "-s2"} << "" << 0;
        QTest::addRow("with macro") << QStringList{"Macro"}
                                    << "Connection 'Macro' with associated data will be deleted.\rDo you want to continue?"
                                    << int(MessageIcon::Warning);
        // The separator selected along with Popup does not count as a connection, so the wording
        // for a single connection is still used.
        QTest::addRow("with popup") << QStringList{"Popup", "-s1"}
                                    << "Connection 'Popup' with associated data will be deleted.\rDo you want to continue?"
                                    << int(MessageIcon::Warning);
        QTest::addRow("with children")
            << QStringList{"Parent"}
            << "Connection 'Parent' with all descendants and associated data will be deleted.\rDo you want to continue?"
            << int(MessageIcon::Warning);
        // Four nodes are selected but the text says 3, because -s1 is a separator: Plain, Macro
        // and Kid are counted. This is the only row with the confirmation icon.
        QTest::addRow("several") << QStringList{"Plain", "Macro", "-s1", "Parent/Kid"}
                                 << "Deleting 3 connections. All descendant connections will be also deleted.\r"
                                    "Do you want to continue?"
                                 << int(MessageIcon::Confirmation);
    }
    void deleteAsks()
    {
        QFETCH(QStringList, select);
        QFETCH(QString, question);
        QFETCH(int, icon);
        // Both answers run on a fresh fixture. For rows without a question the prepared answer is
        // never used, and the nodes must be gone in both rounds.
        for (const DialogButton answer : {DialogButton::No, DialogButton::Yes}) {
            TreeFixture f;
            f.build({"Plain", "Macro", "Popup", "-s1", "-s2", "Parent", " Kid"});
            setRecord(f.tree, f.node("Macro"), [](NodeRecord &r) { r.macro = "x"; });
            setRecord(f.tree, f.node("Popup"), [](NodeRecord &r) { r.popup = "y"; });
            const std::string before = f.fileBytes();
            // The first node gets the focus and with it the selection; the loop then adds the
            // rest. Selecting the first one again changes nothing.
            QVERIFY(f.editor.focusNode(f.node(select.first().toStdString())));
            for (const QString &s : select)
                f.editor.setSelected(f.node(s.toStdString()), true);
            f.dialogs.answerMessage(answer);
            f.editor.deleteSelected();
            const bool asked = !question.isEmpty();
            if (asked) {
                QCOMPARE(f.dialogs.messages().size(), 1);
                QCOMPARE(f.dialogs.messages().at(0),
                         box(MessageIcon(icon), question.toStdString(), kYesNo));
            } else {
                QCOMPARE(f.dialogs.messages().size(), 0);
            }
            // Deletion is expected when nothing was asked or the answer was Yes. Two independent
            // checks follow from this value: the file bytes differ, and the paths no longer lead
            // to a node.
            const bool deleted = !asked || answer == DialogButton::Yes;
            QCOMPARE(f.fileBytes() != before, deleted);
            for (const QString &s : select)
                QCOMPARE(f.node(s.toStdString()) == nullptr, deleted);
            if (deleted) {
                // The focused node's parent takes focus and selection.
                TreeNode *focused = f.editor.focusedNode();
                QVERIFY(focused);
                QVERIFY(f.editor.isSelected(focused));
                // However many nodes were selected, one undo must restore all of them in their old
                // places.
                f.undo.undo();
                QCOMPARE(f.fileBytes(), before);
            }
        }
    }

    void deleteWithPendingEditAsksToDiscard()
    {
        TreeFixture f;
        f.build({"Parent", " Kid", " Other"});
        // The macro would normally bring up the delete confirmation. With a pending edit the
        // discard question takes its place, so the user answers once.
        setRecord(f.tree, f.node("Parent/Kid"), [](NodeRecord &r) { r.macro = "x"; });
        QVERIFY(f.editor.focusNode(f.node("Parent/Kid")));
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::No);
        f.editor.deleteSelected();
        QCOMPARE(f.shape(), "Parent(Kid,Other)");
        QCOMPARE(f.dialogs.messages().at(0),
                 warningBox("Do you want to discard all data assosiated with 'Kid' ?", kYesNo));
        // After No, neither the tree nor the pending edit has been touched.
        QCOMPARE(f.guard.discarded, 0);
        f.dialogs.answerMessage(DialogButton::Yes);
        f.editor.deleteSelected();
        QCOMPARE(f.shape(), "Parent(Other)");
        QCOMPARE(f.guard.discarded, 1);
        // Two messages for two attempts: the discard question each time.
        QCOMPARE(f.dialogs.messages().size(), 2); // no delete confirmation on top
        QCOMPARE(f.editor.focusedNode(), f.node("Parent"));
        QVERIFY(f.editor.isSelected(f.node("Parent")));
    }

    void deleteRefusesTopNode()
    {
        TreeFixture f;
        f.build({"A"});
        QVERIFY(f.editor.focusNode(f.tree.top()));
        // The top node and A are both selected. The command refuses the whole selection; it does
        // not skip the top node and delete A.
        f.editor.setSelected(f.node("A"), true);
        f.editor.deleteSelected();
        QCOMPARE(f.shape(), "A");
    }

    void deleteFocusedInsideDeletedBranch()
    {
        // The focused node's parent goes too: the focus lands on what is left.
        TreeFixture f;
        f.build({"A", " B", "  C"});
        // C has the focus and B, its parent, is selected as well. Deleting B takes C with it, so
        // the usual rule of focusing the parent cannot be used and the nearest remaining ancestor,
        // A, is chosen.
        QVERIFY(f.editor.focusNode(f.node("A/B/C")));
        f.editor.setSelected(f.node("A/B"), true);
        f.dialogs.answerMessage(DialogButton::Yes);
        f.editor.deleteSelected();
        QCOMPARE(f.shape(), "A");
        QCOMPARE(f.editor.focusedNode(), f.node("A"));
    }

    // --- Move -----------------------------------------------------------------
    void moveUpDown()
    {
        TreeFixture f;
        f.build({"A", "B", " B1", "C"});
        const std::string before = f.fileBytes();
        QVERIFY(f.editor.focusNode(f.node("A")));
        QSignalSpy modified(&f.editor, &TreeEditor::treeModified);
        // A is already first and C, further down, already last. Such moves change nothing and must
        // not report a modification.
        f.editor.moveUp();
        QCOMPARE(f.shape(), "A,B(B1),C");
        QCOMPARE(modified.count(), 0);
        QVERIFY(f.editor.focusNode(f.node("C")));
        f.editor.moveDown();
        QCOMPARE(f.shape(), "A,B(B1),C");
        QVERIFY(f.editor.focusNode(f.node("B")));
        f.editor.moveUp();
        QCOMPARE(f.shape(), "B(B1),A,C");
        f.editor.moveDown();
        // The steps from "A,B,C": up gives "B,A,C", the first down "A,B,C", the second "A,C,B".
        // That is three changes, which the signal count below expects; B1 travels with its parent.
        f.editor.moveDown();
        QCOMPARE(f.shape(), "A,C,B(B1)");
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        QCOMPARE(f.node("B/B1")->record().level, 2);
        QCOMPARE(modified.count(), 3);
        // A node never leaves its parent.
        QVERIFY(f.editor.focusNode(f.node("B/B1")));
        f.editor.moveUp();
        f.editor.moveDown();
        QCOMPARE(f.shape(), "A,C,B(B1)");
        // The loop undoes all recorded steps, whatever their number, and the file must then match
        // the snapshot taken before the first command.
        while (f.undo.canUndo())
            f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
    }

    // --- Clipboard ------------------------------------------------------------
    void copyPasteMakesNamesUnique()
    {
        TreeFixture f;
        f.build({"Src", " Web", "Dst", " Web", " Other"});
        // The copied node and a child of Dst share the name Web, which is allowed because they
        // have different parents. Only the paste brings the two names together.
        QVERIFY(f.editor.focusNode(f.node("Src/Web")));
        f.editor.copy();
        QVERIFY(TreeEditor::clipboardHasTreeData());
        // The editor remembers which node the clipboard data came from. A copy leaves it without a
        // cut mark.
        QCOMPARE(f.editor.clipboardSourceNode(), f.node("Src/Web"));
        QVERIFY(!f.editor.isMarkedCut(f.node("Src/Web")));
        QVERIFY(f.editor.focusNode(f.node("Dst")));
        QVERIFY(treeStates(f.editor).paste);
        f.editor.paste();
        // The pasted node arrives first and keeps its name; the later one
        // gets the copy name.
        QCOMPARE(f.shape(), "Src(Web),Dst(Web,Copy of Web,Other)");
        QCOMPARE(f.editor.focusedNode(), f.node("Dst"));
        QVERIFY(f.editor.isExpanded(f.node("Dst")));
        // Inserting the pasted node and renaming the one already there belong to one step, so one
        // undo brings the old name back too.
        QCOMPARE(f.undo.count(), 1);
        f.undo.undo();
        QCOMPARE(f.shape(), "Src(Web),Dst(Web,Other)");
    }

    // Thousands of siblings pasted or imported where names clash in the
    // pasted nodes, in the nodes already there and below both: every group
    // comes out unique as the copy-name rule says, the whole change is one
    // undo step, undo gives the tree file back byte for byte and redo the
    // renamed tree again.
    void manySiblingsUndoAndRedoExactly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("paste into a node holding the same names") << "paste";
        QTest::addRow("import of the same names") << "import";
        QTest::addRow("paste of a cut into another node") << "cut";
    }
    void manySiblingsUndoAndRedoExactly()
    {
        QFETCH(QString, how);
        // With 3000 x nodes of two children each, A holds 9000 nodes below it. The names clash on
        // purpose: two nodes d under the top node and two nodes c under every x. build() leaves
        // such duplicates alone, so they exist before the command runs.
        constexpr int kCount = 3000;
        TreeFixture f;
        std::vector<std::string> lines{"d", "d", "A"};
        for (int i = 0; i < kCount; ++i) {
            lines.push_back(" x" + std::to_string(i));
            lines.push_back("  c");
            lines.push_back("  c");
        }
        lines.push_back("B");
        f.build(lines);
        TreeNode *a = f.node("A");
        TreeNode *b = f.node("B");
        const std::string before = f.fileBytes();

        // Every x keeps its name or gets its copy name; below each, the
        // second c is renamed.
        auto xs = [](const char *prefix) {
            std::string out;
            for (int i = 0; i < kCount; ++i)
                out += (i ? "," : "") + std::string(prefix) + "x" + std::to_string(i) + "(c,Copy of c)";
            return out;
        };
        std::string expected;
        int renamed = 0;
        // Selects rows 0 to 2999 below A as one range instead of node by node. The focus is set
        // first, since focusing also changes the selection.
        auto selectChildrenOfA = [&] {
            const QModelIndex parent = f.model.index(a);
            QVERIFY(f.editor.focusNode(a->child(0)));
            f.editor.selectionModel()->select(
                QItemSelection(f.model.index(0, 0, parent), f.model.index(kCount - 1, 0, parent)),
                QItemSelectionModel::ClearAndSelect);
        };
        if (how == "import") {
            std::string file;
            {
                // A's children are cloned, so the original tree stays untouched, and written out
                // as a complete tree file. The helper tree is gone at the end of this block; the
                // import has only the text to work from.
                NodeTree other;
                for (const auto &child : a->children())
                    other.insert(other.top(), NodeTree::cloneSubtree(child.get()));
                writeTreeFile(other, file);
            }
            TreeLoadResult read;
            // readConnections reports through "read" and delivers the nodes, which addImported
            // puts into the tree, returning how many names it changed. Here that is 6001: one d,
            // 3000 c below A and 3000 c below the imported nodes.
            renamed = f.editor.addImported(ImportExportCommands::readConnections(file, read));
            QVERIFY(read.read.ok());
            // Below the top node: the second d; below A and below each
            // imported x: the second c.
            QCOMPARE(renamed, 1 + 2 * kCount);
            // Imported nodes are appended behind B at the top level. The check starts from the top
            // node, so the second d is renamed as well.
            expected = "d,Copy of d,A(" + xs("") + "),B," + xs("");
        } else if (how == "paste") {
            // Copying A's children and pasting them back into A makes every x name clash with its
            // original.
            selectChildrenOfA();
            f.editor.copy();
            QVERIFY(f.editor.focusNode(a));
            f.editor.setExpanded(a, true); // open, as it is while the user looks at it
            f.editor.paste();
            // The pasted nodes come first and keep their names; the nodes
            // that were there get the copy names. The top node is not looked at.
            expected = "d,d,A(" + xs("") + "," + xs("Copy of ") + "),B";
            QCOMPARE(f.editor.focusedNode(), a);
            QVERIFY(f.editor.isExpanded(a));
        } else {
            // After a cut the nodes are moved, so A ends up empty and no x meets another of its
            // name. Only the c pairs inside each moved branch are renamed.
            selectChildrenOfA();
            f.editor.cut();
            QVERIFY(f.editor.focusNode(b));
            f.editor.paste();
            // The same nodes, moved in one piece, in their order.
            expected = "d,d,A,B(" + xs("") + ")";
            QCOMPARE(b->childCount(), std::size_t(kCount));
            QCOMPARE(f.editor.focusedNode(), b);
        }
        // Whichever way was taken, the result is checked as a whole and must have cost exactly one
        // undo step.
        QCOMPARE(f.shape(), expected);
        QCOMPARE(f.undo.count(), 1);
        const std::string after = f.fileBytes();
        f.undo.undo();
        QVERIFY(f.fileBytes() == before);
        // The item model has to follow the undo as well: A shows its 3000 rows again and B none.
        // Pointers a and b can still be used because neither of these nodes is removed by any of
        // the three ways.
        QCOMPARE(f.model.rowCount(f.model.index(a)), kCount);
        QCOMPARE(f.model.rowCount(f.model.index(b)), 0);
        // Redo must repeat the same renames, and the undo after it must work again, so the step
        // can be run back and forth without drifting.
        f.undo.redo();
        QVERIFY(f.fileBytes() == after);
        QCOMPARE(f.shape(), expected);
        f.undo.undo();
        QVERIFY(f.fileBytes() == before);
    }

    void cutPasteMovesWithMarks()
    {
        TreeFixture f;
        f.build({"A", " A1", "  A11", "B"});
        const std::string before = f.fileBytes();
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        // Cutting only marks the node and its descendants; the tree changes at the paste. That is
        // why two undos at the end are enough, one for the copy and one for the move.
        f.editor.cut();
        QVERIFY(f.editor.isMarkedCut(f.node("A/A1")));
        QVERIFY(f.editor.isMarkedCut(f.node("A/A1/A11")));
        QVERIFY(!f.editor.isMarkedCut(f.node("A")));
        // Not into its own branch.
        QVERIFY(f.editor.focusNode(f.node("A/A1/A11")));
        f.editor.paste();
        QCOMPARE(f.shape(), "A(A1(A11)),B");
        QVERIFY(f.editor.focusNode(f.node("B")));
        // The refused paste has not used up the cut: this one still moves the branch and clears
        // the mark. A11 stays at level 3, as A1 is at level 2 below B just as it was below A.
        f.editor.paste();
        QCOMPARE(f.shape(), "A,B(A1(A11))");
        QVERIFY(!f.editor.isMarkedCut(f.node("B/A1")));
        QCOMPARE(f.node("B/A1/A11")->record().level, 3);
        // A second paste of the same data copies.
        QVERIFY(f.editor.focusNode(f.node("A")));
        // Once the move is done, the clipboard still holds the data but no longer stands for a
        // cut, so the branch now exists under both parents.
        f.editor.paste();
        QCOMPARE(f.shape(), "A(A1(A11)),B(A1(A11))");
        f.undo.undo();
        f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
    }

    void clipboardRoundTripBetweenEditors()
    {
        TreeFixture one;
        // The name contains a backslash and both kinds of quotes, the characters most likely to be
        // altered on the way through the clipboard.
        one.build({"Back\\slash 'q' \"d\"", " Kid", "-sep"});
        TreeNode *src = one.node("Back\\slash 'q' \"d\"");
        // Fills many record fields with values of their own, so that the comparison of whole
        // records further down notices a field that is lost or changed. Macro and popup are stored
        // in encoded form, the other texts as they are.
        setRecord(one.tree, src, [](NodeRecord &r) {
            r.macro = encodeField("connect 'host'\r\nwait '$'");
            r.popup = encodeField("Hello");
            r.schedule = "0 8 * * *";
            r.updated = "Monday, 14-Dec-2026 10:41:33";
            r.colors = "0:1:2";
            r.imageIndex = 6;
            r.flags = NodeFlag::Orphan | NodeFlag::Schedule;
        });
        QVERIFY(one.editor.focusNode(src));
        one.editor.setSelected(one.node("-sep"), true);
        one.editor.copy();
        // Looks at the raw bytes of the tree format. The macro has no backslash of its own, so a
        // "%5C" in the data could only have come from escaping the name.
        const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(TreeEditor::kMimeType);
        QVERIFY(bytes.contains("Back\\slash 'q' \"d\"")); // names are not escaped
        QVERIFY(!bytes.contains("%5C"));

        TreeFixture two;
        two.build({"Target"});
        QVERIFY(two.editor.focusNode(two.node("Target")));
        two.editor.paste();
        QCOMPARE(two.shape(), "Target(Back\\slash 'q' \"d\"(Kid),-sep)");
        const TreeNode *copy = two.node("Target/Back\\slash 'q' \"d\"");
        // Apart from the level, the pasted record equals the source. The level follows the new
        // place: the source was at level 1, the copy sits below Target at level 2 and Kid at level
        // 3.
        NodeRecord expected = src->record();
        expected.level = 2;
        QCOMPARE(copy->record(), expected);
        QCOMPARE(copy->child(0)->record().level, 3);
        // Cut data pasted into another editor arrives as a copy.
        one.editor.cut();
        QVERIFY(two.editor.focusNode(two.tree.top()));
        two.editor.paste();
        QCOMPARE(one.shape(), "Back\\slash 'q' \"d\"(Kid),-sep");
        QCOMPARE(two.shape(), "Back\\slash 'q' \"d\"(Kid),-sep,Target(Back\\slash 'q' \"d\"(Kid),-sep)");
    }

    void damagedTreeDataIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shape");
        // Writes one record byte by byte: level, a zero number, one zero byte, the length of the
        // name, the name itself and five more zero numbers. Numbers take four bytes, lowest byte
        // first, so a record named "x" is 4+4+1+4+1+20 = 34 bytes long.
        auto record = [](int level, const QByteArray &name) {
            QByteArray r;
            auto i32 = [&r](int v) {
                for (int k = 0; k < 4; ++k)
                    r += char((unsigned(v) >> (8 * k)) & 0xFF);
            };
            i32(level);
            i32(0);
            r += char(0);
            i32(int(name.size()));
            r += name;
            for (int k = 0; k < 5; ++k)
                i32(0);
            return r;
        };
        // The file starts with the signature, followed by the number of records in the same byte
        // order. The count is passed separately, so that a row can claim more records than it
        // delivers.
        auto file = [](int count, const QByteArray &records) {
            QByteArray b("VXF21");
            for (int k = 0; k < 4; ++k)
                b += char((unsigned(count) >> (8 * k)) & 0xFF);
            return b + records;
        };
        QTest::addRow("good") << file(2, record(1, "x") + record(2, "y")) << "T(x(y))";
        // Levels are pulled into the range that is possible at that point. 7 on the first record
        // becomes 1, -3 becomes 1, and 9 after a node at level 1 becomes 2, which gives x and y
        // side by side with z below y.
        QTest::addRow("levels not trusted") << file(3, record(7, "x") + record(-3, "y") + record(9, "z"))
                                            << "T(x,y(z))";
        // Three records are announced and one follows. The data is refused as a whole; the
        // readable record x is not pasted either.
        QTest::addRow("count too high") << file(3, record(1, "x")) << "T";
        // The first 12 bytes end inside the four bytes of the name length, which occupy bytes 9 to
        // 12 counted from 0.
        QTest::addRow("cut record") << file(1, record(1, "x").left(12)) << "T";
        // The name length is the largest positive 32-bit number with no name bytes behind it. The
        // reader has to compare it with what is left before using it.
        QTest::addRow("huge length") << file(1, QByteArray::fromHex("01000000000000000000ffffff7f")) << "T";
        QTest::addRow("bad signature") << QByteArray("VXF20") << "T";
        QTest::addRow("empty name") << file(1, record(1, "")) << "T";
    }
    void damagedTreeDataIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shape);
        TreeFixture f;
        f.build({"T"});
        // The clipboard takes ownership of the data object, so the test does not delete it.
        auto *data = new QMimeData;
        data->setData(TreeEditor::kMimeType, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(f.editor.focusNode(f.node("T")));
        f.editor.paste();
        QCOMPARE(QString::fromStdString(f.shape()), shape);
        // Refused data must leave no empty step on the undo stack.
        QCOMPARE(f.undo.count(), shape == "T" ? 0 : 1);
    }

    // --- Drag and drop --------------------------------------------------------
    void dropPositions_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("shape");
        using P = TreeEditor::DropPosition;
        // X with its child X1 is dragged from below A. "On" appends to the target's children,
        // where a paste would insert in front; "Above" and "Below" place it beside the target
        // under the same parent.
        QTest::addRow("above") << "B" << int(P::Above) << true << "A,X(X1),B(B1),-s";
        QTest::addRow("below") << "B" << int(P::Below) << true << "A,B(B1),X(X1),-s";
        QTest::addRow("on") << "B" << int(P::On) << true << "A,B(B1,X(X1)),-s";
        QTest::addRow("on child") << "B/B1" << int(P::On) << true << "A,B(B1(X(X1))),-s";
        QTest::addRow("below separator") << "-s" << int(P::Below) << true << "A,B(B1),-s,X(X1)";
        QTest::addRow("on separator refused") << "-s" << int(P::On) << true << "A(X(X1)),B(B1),-s";
        // X is already a child of A, so this drop is refused and not treated as a reordering.
        QTest::addRow("on own parent refused") << "A" << int(P::On) << true << "A(X(X1)),B(B1),-s";
        QTest::addRow("into own subtree refused") << "A/X/X1" << int(P::On) << true << "A(X(X1)),B(B1),-s";
        QTest::addRow("onto itself refused") << "A/X" << int(P::Above) << true << "A(X(X1)),B(B1),-s";
        QTest::addRow("beside top refused") << "" << int(P::Above) << true << "A(X(X1)),B(B1),-s";
        QTest::addRow("on top") << "" << int(P::On) << true << "A,B(B1),-s,X(X1)";
        // With move off the original stays below A and a second branch appears. The drop is
        // accepted on the same kind of target as in the row "on".
        QTest::addRow("copy on") << "B" << int(P::On) << false << "A(X(X1)),B(B1,X(X1)),-s";
    }
    void dropPositions()
    {
        QFETCH(QString, target);
        QFETCH(int, position);
        QFETCH(bool, move);
        QFETCH(QString, shape);
        TreeFixture f;
        f.build({"A", " X", "  X1", "B", " B1", "-s"});
        const std::string before = f.fileBytes();
        TreeNode *x = f.node("A/X");
        QVERIFY(f.editor.focusNode(x));
        f.editor.dragStarted();
        // The caller owns the mime data and drop() gets a plain pointer, so the object has to live
        // until the drop is over.
        std::unique_ptr<QMimeData> data(f.editor.mimeDataFor({x}, false));
        TreeNode *t = target.isEmpty() ? f.tree.top() : f.node(target.toStdString());
        QVERIFY(t);
        const auto pos = TreeEditor::DropPosition(position);
        const bool accepted = f.editor.drop(data.get(), t, pos, move);
        QCOMPARE(QString::fromStdString(f.shape()), shape);
        // Every refused row expects the starting shape, so the return value can be derived from
        // the tree: true exactly when something changed.
        QCOMPARE(accepted, QString::fromStdString(f.shape()) != "A(X(X1)),B(B1),-s");
        if (accepted) {
            // After a drop the stored level of each visited node must equal its real depth, the
            // length of its row path. qFatal is used because QVERIFY leaves through a plain
            // return, which a callback with a bool result does not allow.
            f.tree.forEach([](const TreeNode *n) {
                if (n->record().level != static_cast<int>(NodeTree::rowPath(n).size()))
                    qFatal("wrong level");
                return true;
            });
            f.undo.undo();
            QCOMPARE(f.fileBytes(), before);
        } else if (move) {
            // A refusal must also be known beforehand, through canDrop. Only moves are asked here.
            QVERIFY(!f.editor.canDrop({x}, t, pos));
        }
    }

    void severalNodesMoveInTreeOrder()
    {
        TreeFixture f;
        f.build({"A", " A1", " A2", "B", "C", " C1"});
        const std::string before = f.fileBytes();
        QVERIFY(f.editor.focusNode(f.node("B")));
        // B is selected first and A1 second, yet the dragged nodes are listed as A1, B: tree order
        // counts, not the order of clicking.
        f.editor.setSelected(f.node("A/A1"), true);
        f.editor.dragStarted();
        std::unique_ptr<QMimeData> data(f.editor.mimeDataFor(f.editor.selectedNodes(), false));
        QCOMPARE(f.editor.draggedNodes(), (std::vector<TreeNode *>{f.node("A/A1"), f.node("B")}));
        QVERIFY(f.editor.drop(data.get(), f.node("C"), TreeEditor::DropPosition::On, true));
        // Dropped nodes go behind C1, still in tree order. The cut and paste below, from the same
        // starting tree, puts the same two in front of it.
        QCOMPARE(f.shape(), "A(A2),C(C1,A1,B)");
        f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
        // The same by cut and paste: first children, in tree order.
        QVERIFY(f.editor.focusNode(f.node("B")));
        f.editor.setSelected(f.node("A/A1"), true);
        f.editor.cut();
        QVERIFY(f.editor.focusNode(f.node("C")));
        f.editor.paste();
        QCOMPARE(f.shape(), "A(A2),C(A1,B,C1)");
        f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
    }

    void dropMakesNamesUniqueAndFromElsewhereGoesBefore()
    {
        TreeFixture one;
        one.build({"A", " Web", "B", " Web"});
        QVERIFY(one.editor.focusNode(one.node("A/Web")));
        one.editor.dragStarted();
        std::unique_ptr<QMimeData> data(one.editor.mimeDataFor({one.node("A/Web")}, false));
        // The dropped Web lands below the existing one, and the later of the two gets the copy
        // name. When pasting, the newcomer is first, so there the old node is renamed.
        QVERIFY(one.editor.drop(data.get(), one.node("B/Web"), TreeEditor::DropPosition::Below, true));
        QCOMPARE(one.shape(), "A,B(Web,Copy of Web)");

        TreeFixture two;
        two.build({"P", " Q"});
        // The same data given to another editor does not go into Q although the position is "On":
        // it is placed in front of Q. The name is still Web, as the data was made before the
        // rename in the first tree.
        QVERIFY(two.editor.drop(data.get(), two.node("P/Q"), TreeEditor::DropPosition::On, true));
        QCOMPARE(two.shape(), "P(Web,Q)");
    }

    // --- Renaming -------------------------------------------------------------
    void renameRules_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QString>("shape");
        // Spaces around the text are removed before any check, so the row of three spaces below
        // counts as an empty name.
        QTest::addRow("plain") << "A" << "  New name " << "" << true << "New name(A1),B,-s";
        QTest::addRow("empty") << "A" << "   " << kNameEmptyMessage << false << "A(A1),B,-s";
        QTest::addRow("ampersand") << "A" << "A&B" << kNameHasAmpersandMessage << false << "A(A1),B,-s";
        QTest::addRow("sibling name") << "A" << "B" << kNameNotUniqueMessage << false << "A(A1),B,-s";
        // Names are compared with regard to case: "b" may stand beside "B".
        QTest::addRow("case differs") << "A" << "b" << "" << true << "b(A1),B,-s";
        // Typed escapes are decoded: %5C turns into a backslash and %27 into a single quote.
        QTest::addRow("unescaped") << "B" << "x%5Cy%27" << "" << true << "A(A1),x\\y',-s";
        // A text starting with "-" asks for a separator. A has a child, which a separator cannot
        // hold, so the rename is refused before any question about losing data.
        QTest::addRow("separator with children")
            << "A" << "-" << "Connection 'A' cannot be replaced with separator line when it has at least one child."
            << false << "A(A1),B,-s";
    }
    void renameRules()
    {
        QFETCH(QString, node);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, renamed);
        QFETCH(QString, shape);
        TreeFixture f;
        f.build({"A", " A1", "B", "-s"});
        QSignalSpy modified(&f.editor, &TreeEditor::treeModified);
        // An accepted rename signals one modification and shows no message; a refused one signals
        // nothing and shows a warning with just OK.
        QCOMPARE(f.editor.renameNode(f.node(node.toStdString()), text), renamed);
        QCOMPARE(QString::fromStdString(f.shape()), shape);
        QCOMPARE(modified.count(), renamed ? 1 : 0);
        if (message.isEmpty())
            QCOMPARE(f.dialogs.messages().size(), 0);
        else
            QCOMPARE(f.dialogs.messages().value(0), warningBox(message.toStdString()));
    }

    void renameToSeparatorAsks()
    {
        TreeFixture f;
        f.build({"P", " Conn"});
        TreeNode *conn = f.node("P/Conn");
        // Gives the connection data of several kinds, so that the conversion has something to
        // clear: macro, popup, schedule and both flags go, while the colours must survive.
        setRecord(f.tree, conn, [](NodeRecord &r) {
            r.macro = "m";
            r.popup = "p";
            r.schedule = "* * * * *";
            r.colors = "keep";
            r.flags = NodeFlag::LogSession | NodeFlag::Hide;
        });
        const std::string question = "Connection 'Conn' will be converted into separator line. All associated data will "
                                     "be deleted.\r\rDo you want to continue?";
        f.dialogs.answerMessage(DialogButton::No);
        QVERIFY(!f.editor.renameNode(conn, "-- x"));
        QCOMPARE(conn->name(), "Conn");
        QCOMPARE(f.dialogs.messages().at(0), warningBox(question, kYesNo));
        f.dialogs.answerMessage(DialogButton::Yes);
        // The typed text only decides that a separator is wanted. The stored name is the standard
        // separator name, so "-- x" is not kept.
        QVERIFY(f.editor.renameNode(conn, "-- x"));
        const NodeRecord &r = conn->record();
        QCOMPARE(r.name, kSeparatorName);
        QCOMPARE(r.imageIndex, 3);
        QVERIFY(r.macro.empty() && r.popup.empty() && r.schedule.empty());
        QCOMPARE(r.flags, 0);
        QCOMPARE(r.colors, "keep");
    }

    void renameSeparatorTakesParentColours()
    {
        TreeFixture f;
        f.build({"P", " -s", "-t"});
        setRecord(f.tree, f.node("P"), [](NodeRecord &r) { r.colors = "parent"; });
        TreeNode *s = f.node("P/-s");
        // The way back from separator to connection drops the old macro, replaces its own colours
        // with those of the parent and clears the log bit, while Hide stays.
        setRecord(f.tree, s, [](NodeRecord &r) {
            r.macro = "m";
            r.colors = "own";
            r.flags = NodeFlag::LogSession | NodeFlag::Hide;
        });
        QVERIFY(f.editor.renameNode(s, "Now a connection"));
        QCOMPARE(s->record().colors, "parent");
        QVERIFY(s->record().macro.empty());
        QCOMPARE(s->record().flags, flagBit(NodeFlag::Hide));
        QCOMPARE(f.editor.lastTouchedNode(), s);
        // -t lies directly below the top node, where the default colours take the place of a
        // parent's.
        QVERIFY(f.editor.renameNode(f.node("-t"), "Top level"));
        QCOMPARE(f.node("Top level")->record().colors, kTestDefaultColors);
        // The top node can never be renamed; the call just reports failure.
        QVERIFY(!f.editor.renameNode(f.tree.top(), "x"));
    }

    void renameWaitsAfterFocus()
    {
        TreeFixture f;
        f.build({"A"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        QVERIFY(f.editor.canBeginEdit());
        // When the tree gets the focus, a short delay starts during which in-place editing is held
        // back.
        f.editor.treeFocused();
        QVERIFY(!f.editor.canBeginEdit());
        // The macro keeps the event loop running while it waits, so the delay's timer can fire;
        // the test fails if editing is still blocked after 1000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(f.editor.canBeginEdit(), 1000);
        f.editor.treeFocused();
        // The delay can also be ended at once. The top node stays closed to editing even with no
        // delay running.
        f.editor.stopRenameDelay();
        QVERIFY(f.editor.canBeginEdit());
        QVERIFY(f.editor.focusNode(f.tree.top()));
        QVERIFY(!f.editor.canBeginEdit());
    }

    // --- Focus, collapse, selection -------------------------------------------
    void focusChangeAsksAboutPendingEdit()
    {
        TreeFixture f;
        f.build({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        // Cancel has to undo the attempt completely: focusNode reports failure, and both focus and
        // selection are still on A.
        QVERIFY(!f.editor.focusNode(f.node("B")));
        QCOMPARE(f.editor.focusedNode(), f.node("A"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("A")});
        QCOMPARE(f.dialogs.messages().at(0), warningBox("Do you want to apply the changes made to  'A' ?", kYesNoCancel));
        f.dialogs.answerMessage(DialogButton::No);
        // No throws the edit away and lets the focus move; Yes, in the next round, applies it and
        // lets the focus move too. Each round raises its own question, hence three messages.
        QVERIFY(f.editor.focusNode(f.node("B")));
        QCOMPARE(f.guard.discarded, 1);
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Yes);
        QVERIFY(f.editor.focusNode(f.node("A")));
        QCOMPARE(f.guard.applied, 1);
        QCOMPARE(f.dialogs.messages().size(), 3);
    }

    void undoThatRemovesTheFocusedNodeAsksNothing()
    {
        TreeFixture f;
        f.build({"A"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.addChild();
        // Kept only to compare addresses later: once the undo has taken the node out of the tree,
        // the pointer is not followed any more.
        TreeNode *added = f.editor.focusedNode();
        QCOMPARE(added->name(), "Unnamed connection #1");
        // The edit belongs to the node that the undo removes. There is nothing left to apply it
        // to, so no question may appear.
        f.guard.pending = true;
        QSignalSpy focus(&f.editor, &TreeEditor::focusChanged);
        f.undo.undo();
        QCOMPARE(f.shape(), "A");
        QCOMPARE(f.dialogs.shown().size(), 0);
        QVERIFY(f.editor.focusedNode() != nullptr);
        QVERIFY(focus.count() >= 1);
        // More than one signal is allowed on the way, but the last must name the node that really
        // has the focus in the end.
        QCOMPARE(focus.last().at(0).value<TreeNode *>(), f.editor.focusedNode());
        // The last touched node must not keep pointing to the removed one.
        QVERIFY(f.editor.lastTouchedNode() != added);
    }

    void collapseAsksOnlyForEditedSubtree()
    {
        TreeFixture f;
        f.build({"A", " A1", "  A11", "B", " B1"});
        f.editor.expandAll();
        QVERIFY(f.editor.focusNode(f.node("A/A1/A11")));
        f.guard.pending = true;
        // B's subtree does not hold the edited node.
        QVERIFY(f.editor.collapseNode(f.node("B")));
        QCOMPARE(f.dialogs.messages().size(), 0);
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        // Lowered for a moment, because moving the focus back to A11 would otherwise raise a
        // question of its own.
        f.guard.pending = false;
        QVERIFY(f.editor.focusNode(f.node("A/A1/A11")));
        f.guard.pending = true;
        f.dialogs.clear();
        f.dialogs.answerMessage(DialogButton::Cancel);
        // Collapsing A would hide the node being edited. Cancel therefore keeps the branch open;
        // after No the collapse goes ahead.
        QVERIFY(!f.editor.collapseNode(f.node("A")));
        QVERIFY(f.editor.isExpanded(f.node("A")));
        QCOMPARE(f.dialogs.messages().at(0).text, "Do you want to apply the changes made to  'A11' ?");
        f.dialogs.answerMessage(DialogButton::No);
        QVERIFY(f.editor.collapseNode(f.node("A")));
        QVERIFY(!f.editor.isExpanded(f.node("A")));
        // Focus and selection may not stay on a hidden node, so both move up to the collapsed one.
        QCOMPARE(f.editor.focusedNode(), f.node("A"));
        QVERIFY(!f.editor.isSelected(f.node("A/A1/A11")));
        QVERIFY(f.editor.isSelected(f.node("A")));
        QCOMPARE(f.editor.lastTouchedNode(), f.node("A"));
        // Without a pending edit the top node stays open.
        QVERIFY(!f.editor.collapseNode(f.tree.top()));
        QVERIFY(f.editor.isExpanded(f.tree.top()));
    }

    void collapseAllKeepsTopOpen()
    {
        TreeFixture f;
        f.build({"A", " A1", "  A11", "B"});
        f.editor.expandAll();
        QVERIFY(f.editor.isExpanded(f.node("A/A1")));
        QVERIFY(f.editor.focusNode(f.node("A/A1/A11")));
        f.editor.collapseAll();
        QVERIFY(f.editor.isExpanded(f.tree.top()));
        QVERIFY(!f.editor.isExpanded(f.node("A")));
        QVERIFY(!f.editor.isExpanded(f.node("A/A1")));
        // Only the children of the top node remain visible, so the focus climbs from A11 past A1
        // to A, the nearest node still shown.
        QCOMPARE(f.editor.focusedNode(), f.node("A"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("A")});
    }

    void selectedNodesInTreeOrder_data()
    {
        QTest::addColumn<QStringList>("selectInOrder");
        QTest::addColumn<QStringList>("expected");
        // "" is the top node.
        QTest::addRow("one node") << QStringList{"B/C3"} << QStringList{"B/C3"};
        QTest::addRow("deeper before shallower")
            << QStringList{"B", "A/A1/A11"} << QStringList{"A/A1/A11", "B"};
        QTest::addRow("parent before its child") << QStringList{"A/A1", "A"} << QStringList{"A", "A/A1"};
        // Compared as text, "C10" would come before "C2". The rows need twelve children so that
        // positions with two digits occur and the order by row number is tested.
        QTest::addRow("row 10 after row 2")
            << QStringList{"B/C10", "B/C2", "B/C11"} << QStringList{"B/C2", "B/C10", "B/C11"};
        QTest::addRow("top node first") << QStringList{"B/C0", "", "A/A2"} << QStringList{"", "A/A2", "B/C0"};
    }
    void selectedNodesInTreeOrder()
    {
        QFETCH(QStringList, selectInOrder);
        QFETCH(QStringList, expected);
        TreeFixture f;
        std::vector<std::string> lines{"A", " A1", "  A11", " A2", "B"};
        for (int i = 0; i < 12; ++i)
            lines.push_back(" C" + std::to_string(i));
        f.build(lines);
        const auto nodeAt = [&f](const QString &path) {
            return path.isEmpty() ? f.tree.top() : f.node(path.toStdString());
        };
        QVERIFY(f.editor.focusNode(nodeAt(selectInOrder.front())));
        // The first path already has the focus and is selected again here; the count at the end
        // shows that it is not listed twice.
        for (const QString &path : selectInOrder)
            f.editor.setSelected(nodeAt(path), true);
        std::vector<TreeNode *> want;
        for (const QString &path : expected)
            want.push_back(nodeAt(path));
        QCOMPARE(f.editor.selectedNodes(), want);
        QCOMPARE(f.editor.selectedCount(), static_cast<int>(expected.size()));
    }

    void selectFromRoot()
    {
        TreeFixture f;
        f.build({"A", " O", "  K", "   L"});
        // The orphan flag cuts O off from its ancestors. Walking up from L, the selection takes in
        // K and O and stops there, without A.
        setRecord(f.tree, f.node("A/O"), [](NodeRecord &r) { r.flags = flagBit(NodeFlag::Orphan); });
        QVERIFY(f.editor.focusNode(f.node("A/O/K/L")));
        f.editor.selectFromRoot();
        QCOMPARE(f.editor.selectedNodes(),
                 (std::vector<TreeNode *>{f.node("A/O"), f.node("A/O/K"), f.node("A/O/K/L")}));
        QCOMPARE(f.dialogs.shown().size(), 0);
        // An orphan itself pulls in nothing.
        QVERIFY(f.editor.focusNode(f.node("A/O")));
        f.editor.selectFromRoot();
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("A/O")});
    }

    void selectionExtensionAsksOnce()
    {
        TreeFixture f;
        f.build({"A", " B", "  C", "D", " E"});
        QVERIFY(f.editor.focusNode(f.node("A/B/C")));
        f.editor.setSelected(f.node("D/E"), true);
        // Selecting the top node as well shows that it is taken out of the selection: it is
        // unselected even after Cancel, and it is missing from the count after OK.
        f.editor.setSelected(f.tree.top(), true);
        const MessageRequest question = warningBox(
            "Connection nodes have to be exported together with their parent nodes.\rPress Ok to automatically expand "
            "your selection.",
            {DialogButton::OK, DialogButton::Cancel});
        f.dialogs.answerMessage(DialogButton::Cancel);
        QVERIFY(!f.editor.extendSelectionToRoot(true));
        QCOMPARE(f.dialogs.messages(), QList<MessageRequest>{question});
        QVERIFY(!f.editor.isSelected(f.tree.top()));
        f.dialogs.answerMessage(DialogButton::OK);
        QVERIFY(f.editor.extendSelectionToRoot(true));
        QCOMPARE(f.dialogs.messages().size(), 2);
        // C needs B and A, E needs D: together with the two selected nodes that makes five.
        QCOMPARE(f.editor.selectedCount(), 5);
        // Nothing to add: nothing asked.
        QVERIFY(f.editor.extendSelectionToRoot(true));
        QCOMPARE(f.dialogs.messages().size(), 2);
    }

    void selectAllWithPendingEdit()
    {
        TreeFixture f;
        f.build({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        // Selecting everything asks about the unapplied edit first. After Cancel just A is
        // selected; after Yes the edit is applied and the top node, A and B are selected.
        f.editor.selectAll();
        QCOMPARE(f.editor.selectedCount(), 1);
        f.dialogs.answerMessage(DialogButton::Yes);
        f.editor.selectAll();
        QCOMPARE(f.editor.selectedCount(), 3);
        QCOMPARE(f.guard.applied, 1);
    }

    void copyNodePath()
    {
        TreeFixture f;
        f.build({"My servers", " we\\b", "Plain", " X"});
        QVERIFY(f.editor.focusNode(f.node("My servers/we\\b")));
        f.editor.copyNodePath();
        // A path with a space is put in quotes, while \Plain\X below comes without. Here the
        // backslash inside the name is copied as it is and looks like a path divider.
        QCOMPARE(QGuiApplication::clipboard()->text(), "\"\\My servers\\we\\b\"");
        f.editor.copyLastTouchedNodePath();
        // The path of the last touched node writes the name's own backslash as %5C, which keeps it
        // apart from the dividers.
        QCOMPARE(QGuiApplication::clipboard()->text(), "\"\\My servers\\we%5Cb\"");
        QVERIFY(f.editor.focusNode(f.node("Plain/X")));
        f.editor.copyNodePath();
        QCOMPARE(QGuiApplication::clipboard()->text(), "\\Plain\\X");
        QVERIFY(f.editor.focusNode(f.tree.top()));
        f.editor.copyNodePath();
        // The top node's path is the divider alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), "\\");
    }

    // --- Whole sequences ------------------------------------------------------
    void undoEverythingGivesTheSameFile()
    {
        TreeFixture f;
        f.build({"A", " A1", "B", " B1", "  B11", "-s"});
        const std::string before = f.fileBytes();
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.addChild();
        f.editor.addSibling();
        // addSibling has left the focus on its new node, so this names that one. The path
        // A/Renamed is used again further down.
        QVERIFY(f.editor.renameNode(f.editor.focusedNode(), "Renamed"));
        QVERIFY(f.editor.focusNode(f.node("B")));
        f.editor.duplicateSelected();
        f.editor.moveUp();
        f.editor.copy();
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        f.editor.paste();
        QVERIFY(f.editor.focusNode(f.node("B/B1")));
        f.editor.cut();
        QVERIFY(f.editor.focusNode(f.node("-s")));
        // Another edit comes between the cut and its paste, so the recorded steps are not simply
        // cut and paste in a row.
        f.editor.addSeparator();
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.paste();
        QVERIFY(f.editor.focusNode(f.node("A/Renamed")));
        f.dialogs.answerMessage(DialogButton::Yes);
        f.editor.deleteSelected();
        QVERIFY(f.fileBytes() != before);
        // Taking back every step must lead to the same bytes, not just to the same shape; redoing
        // them all must lead away from the starting file again.
        while (f.undo.canUndo())
            f.undo.undo();
        QCOMPARE(f.fileBytes(), before);
        while (f.undo.canRedo())
            f.undo.redo();
        QVERIFY(f.fileBytes() != before);
    }

    void newTreeHoldsOnlyTheTopNode()
    {
        TreeFixture f;
        f.build({"A", " A1"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        // Leaves a cut open on purpose: newTree removes the node it refers to, so the editor has
        // to let go of that reference.
        f.editor.cut();
        f.editor.newTree();
        // The size does not include the top node, so an empty tree has size 0.
        QCOMPARE(f.tree.size(), 0u);
        QCOMPARE(f.editor.focusedNode(), f.tree.top());
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.tree.top()});
        // The undo history goes too, as its steps belong to nodes of the old tree.
        QCOMPARE(f.undo.count(), 0);
        QCOMPARE(f.editor.clipboardSourceNode(), nullptr);
        QCOMPARE(f.editor.lastTouchedNode(), f.tree.top());
        // The old cut is gone with its nodes: the paste copies.
        f.editor.paste();
        QCOMPARE(f.shape(), "A(A1)");
    }
};

QTEST_MAIN(TstTreeEditor)
#include "tst_treeeditor.moc"
