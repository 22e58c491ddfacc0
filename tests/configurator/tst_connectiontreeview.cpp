// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConnectionTreeView.h"
#include "configurator/NodePictures.h"
#include "core/NodeNames.h"
#include "tests/configurator/TreeFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

// A fixture with the view shown on screen (offscreen platform).
struct ViewFixture : TreeFixture {
    // The tree is filled before the view is shown, and the branches are opened afterwards so that
    // rectOf() finds a row for nested nodes too. stopRenameDelay() comes last because taking the
    // focus can start the period in which beginEdit() refuses. Tests that need this period start
    // it themselves with treeFocused().
    explicit ViewFixture(const std::vector<std::string> &lines)
    {
        build(lines);
        view.resize(300, 400);
        view.show();
        view.activateWindow();
        view.setFocus();
        editor.expandAll();
        editor.stopRenameDelay();
    }

    // An empty path stands for the top node. The rectangle is in viewport coordinates, so mouse
    // and drag events built from it have to be sent to view.viewport(), not to the view itself. A
    // node inside a collapsed branch would give an empty rectangle.
    QRect rectOf(const std::string &path)
    {
        return view.visualRect(model.index(path.empty() ? tree.top() : node(path)));
    }

    // Takes the editor of the base struct. As a member of the derived struct the view is created
    // after the editor and destroyed before it, so it does not outlive what it refers to.
    ConnectionTreeView view{editor};
};

} // namespace

// QTest runs the private slots as tests, except for init(), which it calls itself, and the slots
// ending in _data, which fill the rows for the test of the same name. A helper such as setMacro()
// has to stay in the plain private section, or it would sit among the slots.
class TstConnectionTreeView : public QObject
{
    Q_OBJECT
private slots:
    // Called before each test function and again before each data row. The clipboard belongs to
    // the whole process, so nodes copied by one test would otherwise still be there for the next
    // one to paste.
    void init() { QGuiApplication::clipboard()->clear(); }

    // The heights fit 2 * points + 2: 6 points give 14, 8 give 18, 9 give 20 and 12 give 26. With
    // icons shown, 18 acts as the lower limit, which is why 6 points give 18 in the first row and
    // 14 in the second.
    void rowHeight_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("hideIcons");
        QTest::addColumn<int>("height");
        QTest::addRow("small font, icons") << 6 << false << 18;
        QTest::addRow("small font, no icons") << 6 << true << 14;
        QTest::addRow("8 points") << 8 << false << 18;
        QTest::addRow("9 points") << 9 << false << 20;
        QTest::addRow("12 points, no icons") << 12 << true << 26;
    }
    // Checks the height three ways: as calculated by the static function, as reported by the view
    // after applyTreeFont(), and as laid out on screen.
    void rowHeight()
    {
        QFETCH(int, points);
        QFETCH(bool, hideIcons);
        QFETCH(int, height);
        QFont font;
        font.setPointSize(points);
        QCOMPARE(ConnectionTreeView::rowHeightFor(font, hideIcons), height);
        ViewFixture f({"A", "B"});
        f.view.applyTreeFont(font, hideIcons);
        QCOMPARE(f.view.rowHeight(), height);
        QCOMPARE(f.rectOf("A").height(), height);
        // The distance between two neighbouring rows equals the height of one, so there is no gap
        // that a click or a drop could fall into.
        QCOMPARE(f.rectOf("B").top() - f.rectOf("A").top(), height);
    }

    // Only A gets a macro, so A shows the connection picture while A1 and B show the one for an
    // empty macro. The picture for a cut node is the plain one's index plus 9, the same offset
    // that pictures() relies on.
    void cutPictures()
    {
        ViewFixture f({"A", " A1", "-s", "B"});
        setMacro(f, "A", "x");
        QCOMPARE(f.view.displayedImageIndex(f.tree.top()), int(TopNodeImage));
        QCOMPARE(f.view.displayedImageIndex(f.node("A")), int(ConnectionImage));
        QCOMPARE(f.view.displayedImageIndex(f.node("-s")), int(SeparatorImage));
        QVERIFY(f.editor.focusNode(f.node("A")));
        // Adds the separator to the selection that focusing A has made, so a single cut covers two
        // separate nodes.
        f.editor.setSelected(f.node("-s"), true);
        f.editor.cut();
        QCOMPARE(f.view.displayedImageIndex(f.node("A")), int(ConnectionImage) + 9);
        // A1 was not selected itself. It is drawn as cut because it lies below A and would move
        // along with it.
        QCOMPARE(f.view.displayedImageIndex(f.node("A/A1")), int(EmptyMacroImage) + 9);
        QCOMPARE(f.view.displayedImageIndex(f.node("-s")), int(SeparatorImage) + 9);
        QCOMPARE(f.view.displayedImageIndex(f.node("B")), int(EmptyMacroImage));
        // A copy marks too, but only a cut shows the pictures.
        f.editor.copy();
        QCOMPARE(f.view.displayedImageIndex(f.node("A")), int(ConnectionImage));
    }

    // Valid indexes run from 0 to kCount - 1, and the numbers just outside at both ends give a
    // null icon. The plain pictures 1 to 9 are then compared, pixel by pixel, with their faded
    // versions at 10 to 18.
    void pictures()
    {
        for (int n = 0; n < NodePictures::kCount; ++n)
            QVERIFY2(!NodePictures::picture(n).isNull(), qPrintable(QString::number(n)));
        QVERIFY(NodePictures::picture(-1).isNull());
        QVERIFY(NodePictures::picture(NodePictures::kCount).isNull());
        for (int n = 1; n <= 9; ++n) {
            const QImage plain = NodePictures::picture(n).pixmap(32, 32).toImage();
            const QImage cut = NodePictures::picture(n + 9).pixmap(32, 32).toImage();
            QVERIFY2(plain != cut, qPrintable(QString::number(n)));
            // Faded, not gone: the same pixels are drawn, only fainter.
            int drawnPlain = 0;
            int drawnCut = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // The comparison yields 0 or 1, so the sums count the pixels that are at least
                    // partly visible.
                    drawnPlain += qAlpha(plain.pixel(x, y)) > 0;
                    drawnCut += qAlpha(cut.pixel(x, y)) > 0;
                    QVERIFY(qAlpha(cut.pixel(x, y)) <= qAlpha(plain.pixel(x, y)));
                }
            QVERIFY(drawnPlain > 0);
            // (Edge pixels of the faintest alpha may vanish.)
            QVERIFY(drawnCut * 10 >= drawnPlain * 9);
        }
    }

    // Goes through the four ways an edit can end: a new name, a name already taken by a sibling,
    // Escape, and Return on an unchanged text. nameEditor() is asked for again after each
    // beginEdit() instead of keeping the pointer from the edit before.
    void nameEditorCommits()
    {
        ViewFixture f({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        QSignalSpy editing(&f.view, &ConnectionTreeView::nameEditingChanged);
        QVERIFY(f.view.beginEdit());
        QVERIFY(f.view.isEditingName());
        QLineEdit *line = f.view.nameEditor();
        QCOMPARE(line->text(), "A");
        // The whole name is selected when the editor opens, so typing at once replaces it.
        QCOMPARE(line->selectedText(), "A");
        line->setText("Renamed");
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!f.view.isEditingName());
        QCOMPARE(f.shape(), "Renamed,B");
        // One signal for the opening and one for the closing. The spy was created before
        // beginEdit(), so both are counted.
        QCOMPARE(editing.count(), 2);
        // A refused name leaves the node as it was, with the message.
        QVERIFY(f.view.beginEdit());
        f.view.nameEditor()->setText("B");
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Return);
        QCOMPARE(f.shape(), "Renamed,B");
        // value(0) gives an empty request if no message was shown, so the comparison fails in the
        // normal way instead of reading past the end of the list.
        QCOMPARE(f.dialogs.messages().value(0).text, kNameNotUniqueMessage);
        // Escape forgets the editor.
        QVERIFY(f.view.beginEdit());
        f.view.nameEditor()->setText("Other");
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Escape);
        QVERIFY(!f.view.isEditingName());
        QCOMPARE(f.shape(), "Renamed,B");
        // An unchanged text is no rename: nothing is marked modified.
        QSignalSpy modified(&f.editor, &TreeEditor::treeModified);
        // The spy above is created after the rename to "Renamed", so the changes made by that
        // rename are not in its count.
        QVERIFY(f.view.beginEdit());
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Return);
        QCOMPARE(modified.count(), 0);
    }

    // A name with characters a tree file cannot hold is not stored as "?":
    // the user is told which ones, and the editor comes back with the text.
    // Pasted line breaks never reach the name.
    void nameEditorKeepsUnstorableText()
    {
        ViewFixture f({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        QVERIFY(f.view.beginEdit());
        const QString typed = QStringLiteral("тест box");
        f.view.nameEditor()->setText(typed);
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Return);
        QCOMPARE(f.shape(), "A,B");
        QCOMPARE(f.dialogs.messages().size(), 1);
        // The typed text contains the first letter twice, but the message lists it once: four
        // Cyrillic letters give three entries, in the order of their first appearance. The Latin
        // part " box" can be stored and is not mentioned.
        QCOMPARE(f.dialogs.messages().value(0).text.text(),
                 QStringLiteral("A Vantor file cannot store these characters: т е с\rReplace them and try again."));
        QVERIFY(f.view.isEditingName());
        QCOMPARE(f.view.nameEditor()->text(), typed);
        // Both the carriage return and the line feed are dropped as the text is set, without a
        // space in their place, so the two words join into "testbox" before Return is pressed.
        f.view.nameEditor()->setText(QStringLiteral("test\r\nbox"));
        QCOMPARE(f.view.nameEditor()->text(), QStringLiteral("testbox"));
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Return);
        QCOMPARE(f.shape(), "testbox,B");
    }

    void nameEditorOverwriteMode()
    {
        ViewFixture f({"Abc"});
        QVERIFY(f.editor.focusNode(f.node("Abc")));
        f.view.setOverwriteMode(true);
        QVERIFY(f.view.beginEdit());
        QLineEdit *line = f.view.nameEditor();
        // Setting the position also clears the selection made by beginEdit(). With the whole name
        // still selected, the first key would replace all of it and the overwriting of single
        // letters would not be tested.
        line->setCursorPosition(1);
        QTest::keyClicks(line, "XY");
        // Typing after the first letter replaces b and c one by one and the length stays 3.
        // Inserting would have given "AXYbc".
        QCOMPARE(line->text(), "AXY");
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(f.shape(), "AXY");
    }

    // Two cases in which beginEdit() returns false: the top node, which cannot be renamed, and any
    // node right after the tree has received the focus.
    void editRefusals()
    {
        ViewFixture f({"A"});
        QVERIFY(f.editor.focusNode(f.tree.top()));
        QVERIFY(!f.view.beginEdit());
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.treeFocused();
        QVERIFY(!f.view.beginEdit());
        // F2 does not wait.
        QTest::keyClick(&f.view, Qt::Key_F2);
        QVERIFY(f.view.isEditingName());
        f.view.cancelNameEdit();
    }

    // treeFocused() starts the rename delay just before the node is added, so this also shows that
    // the editor of a new node opens without waiting. The new node becomes the first child, ahead
    // of A1, and Enter on the keypad commits as Return does.
    void addChildOpensEditor()
    {
        ViewFixture f({"A", " A1"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.editor.treeFocused();
        f.editor.addChild();
        QVERIFY(f.view.isEditingName());
        QCOMPARE(f.view.nameEditor()->text(), "Unnamed connection #1");
        QVERIFY(f.view.isExpanded(f.model.index(f.node("A"))));
        f.view.nameEditor()->setText("Fresh");
        QTest::keyClick(f.view.nameEditor(), Qt::Key_Enter);
        QCOMPARE(f.shape(), "A(Fresh,A1)");
    }

    void clickOnFocusedNodeRenamesAfterDelay()
    {
        ViewFixture f({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        const QPoint a = f.rectOf("A").center();
        // Right after the tree got the focus: no editor.
        f.editor.treeFocused();
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, a);
        QVERIFY(!f.view.isEditingName());
        // Has to last longer than the delay started by treeFocused(). Otherwise the clicks below
        // could be refused for that reason, and not because of which node has the focus.
        QTest::qWait(350);
        // A click on another node only focuses it.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rectOf("B").center());
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        QVERIFY(!f.view.isEditingName());
        // The same click as before, but B already has the focus by now, so this time it opens the
        // editor.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rectOf("B").center());
        QVERIFY(f.view.isEditingName());
    }

    // With an edit pending, a move to another node is decided by the answer: Cancel stays, Yes
    // applies and moves, No discards and moves. The selection is compared as well as the focus,
    // since a view can change the one without the other. The message count grows by one per
    // attempt, so no attempt asks twice.
    void clickAsksBeforeLeavingAnEditedNode()
    {
        ViewFixture f({"A", "B"});
        QVERIFY(f.editor.focusNode(f.node("A")));
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rectOf("B").center());
        QCOMPARE(f.editor.focusedNode(), f.node("A"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("A")});
        QCOMPARE(f.dialogs.messages().size(), 1);
        QCOMPARE(f.dialogs.messages().at(0).text, "Do you want to apply the changes made to  'A' ?");
        f.dialogs.answerMessage(DialogButton::Yes);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rectOf("B").center());
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("B")});
        QCOMPARE(f.guard.applied, 1);
        QCOMPARE(f.dialogs.messages().size(), 2);
        // The keyboard asks too.
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        QTest::keyClick(&f.view, Qt::Key_Up);
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("B")});
        QCOMPARE(f.dialogs.messages().size(), 3);
        f.dialogs.answerMessage(DialogButton::Cancel);
        QTest::keyClick(&f.view, Qt::Key_Left); // to the top node
        QCOMPARE(f.editor.focusedNode(), f.node("B"));
        QCOMPARE(f.editor.selectedNodes(), std::vector<TreeNode *>{f.node("B")});
        QCOMPARE(f.dialogs.messages().size(), 4);
        f.dialogs.answerMessage(DialogButton::No);
        QTest::keyClick(&f.view, Qt::Key_Home);
        QCOMPARE(f.editor.focusedNode(), f.tree.top());
        QCOMPARE(f.guard.discarded, 1);
    }

    // A copy leaves the source in place, so A1 ends up below both A and B. A cut marks the branch,
    // and the paste then moves it: A with its own A1 goes below B/A1 and disappears from the first
    // level, which gives B(A1(A(A1))).
    void keyboardClipboard()
    {
        ViewFixture f({"A", " A1", "B"});
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(TreeEditor::clipboardHasTreeData());
        QVERIFY(f.editor.focusNode(f.node("B")));
        QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.shape(), "A(A1),B(A1)");
        QVERIFY(f.editor.focusNode(f.node("A")));
        QTest::keyClick(&f.view, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(f.editor.isMarkedCut(f.node("A/A1")));
        QVERIFY(f.editor.focusNode(f.node("B/A1")));
        QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.shape(), "B(A1(A(A1)))");
        // Plain text on the clipboard is not pasted into the tree.
        QGuiApplication::clipboard()->setText("text");
        QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.shape(), "B(A1(A(A1)))");
    }

    // The same key is pressed twice with different results: on the top node B is ignored, and on
    // Alpha it jumps to Beta.
    void topNodeKeepsOnlyNavigation()
    {
        ViewFixture f({"Alpha", "Beta"});
        QVERIFY(f.editor.focusNode(f.tree.top()));
        // Typing would jump to a node by its first letter; on the top node
        // the tree does nothing with it.
        QTest::keyClick(&f.view, Qt::Key_B);
        QCOMPARE(f.editor.focusedNode(), f.tree.top());
        QTest::keyClick(&f.view, Qt::Key_Down);
        QCOMPARE(f.editor.focusedNode(), f.node("Alpha"));
        QTest::keyClick(&f.view, Qt::Key_B);
        QCOMPARE(f.editor.focusedNode(), f.node("Beta"));
    }

    void collapseInViewAsks()
    {
        ViewFixture f({"A", " A1", "B", " B1"});
        QVERIFY(f.editor.focusNode(f.node("A/A1")));
        f.guard.pending = true;
        f.dialogs.answerMessage(DialogButton::Cancel);
        // Collapsing A would hide the focused node A1 while its edit is pending, so the question
        // comes first. After Cancel, both the view and the editor's own record must still have A
        // open, or the two would disagree from here on.
        f.view.collapse(f.model.index(f.node("A")));
        QVERIFY(f.view.isExpanded(f.model.index(f.node("A"))));
        QVERIFY(f.editor.isExpanded(f.node("A")));
        // The edit is still pending, but the focused node is not inside B. B closes without a
        // question, and the message count stays at 1.
        f.view.collapse(f.model.index(f.node("B")));
        QVERIFY(!f.view.isExpanded(f.model.index(f.node("B"))));
        QCOMPARE(f.dialogs.messages().size(), 1);
        // The top node does not collapse without a pending edit.
        f.guard.pending = false;
        f.view.collapse(f.model.index(f.tree.top()));
        QVERIFY(f.view.isExpanded(f.model.index(f.tree.top())));
        // The editor's own expansions show in the view.
        f.editor.collapseAll();
        QVERIFY(!f.view.isExpanded(f.model.index(f.node("A"))));
        f.editor.expandAll();
        QVERIFY(f.view.isExpanded(f.model.index(f.node("B"))));
    }

    // "above B" and "below A" name the same gap between two siblings and so give the same result.
    // A drop in the middle of B puts the node after B's existing child, and a drop on empty space
    // changes nothing.
    void dropEventsPlaceData_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("part"); // 0 top edge, 1 middle, 2 bottom edge
        QTest::addColumn<QString>("shape");
        QTest::addRow("above") << "B" << 0 << "A,Web,B(B1)";
        QTest::addRow("on") << "B" << 1 << "A,B(B1,Web)";
        QTest::addRow("below") << "A" << 2 << "A,Web,B(B1)";
        QTest::addRow("on nothing") << "" << 1 << "A,B(B1)";
    }
    void dropEventsPlaceData()
    {
        QFETCH(QString, target);
        QFETCH(int, part);
        QFETCH(QString, shape);
        ViewFixture f({"A", "B", " B1"});
        TreeFixture source;
        source.build({"Web"});
        QVERIFY(source.editor.focusNode(source.node("Web")));
        source.editor.copy();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // The default position is near the lower edge of the viewport, below the last of the four
        // rows, for the case with no target.
        QPoint pos(10, f.view.viewport()->height() - 2);
        if (!target.isEmpty()) {
            const QRect r = f.rectOf(target.toStdString());
            // One pixel inside the upper or lower edge is enough to count as above or below. The
            // numbers of the column match the values of the enum that dropPositionAt() returns, as
            // the next line checks.
            pos = QPoint(r.center().x(), part == 0 ? r.top() + 1 : part == 1 ? r.center().y() : r.bottom() - 1);
            QCOMPARE(int(f.view.dropPositionAt(pos)), part);
        }
        // Data of this editor dropped as a copy: the view takes the place from the mouse.
        f.editor.dragStarted();
        std::unique_ptr<QMimeData> own(f.editor.mimeDataFor({}, false));
        // Replaces the tree data made by this editor with the copied node Web from the other
        // fixture. The events only borrow the data object, so it has to live until the drop has
        // been sent.
        own->setData(TreeEditor::kMimeType, data->data(TreeEditor::kMimeType));
        QDragEnterEvent enter(pos, Qt::CopyAction, own.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.view.viewport(), &enter);
        // Entering the view is accepted wherever the mouse is. Whether a place can take the data
        // is answered by the move event, which is refused over empty space.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(pos, Qt::CopyAction, own.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.view.viewport(), &move);
        QCOMPARE(move.isAccepted(), !target.isEmpty());
        QDropEvent drop(QPointF(pos), Qt::CopyAction, own.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.view.viewport(), &drop);
        QCOMPARE(QString::fromStdString(f.shape()), shape);
        QCOMPARE(drop.isAccepted(), !target.isEmpty());
    }

private:
    // Changes a copy of the record and hands it back through setRecord(), so the tree takes part
    // in the change. The macro is stored as given, without encoding.
    static void setMacro(TreeFixture &f, const std::string &path, const std::string &macro)
    {
        NodeRecord r = f.node(path)->record();
        r.macro = macro;
        f.tree.setRecord(f.node(path), r);
    }
};

// The .moc file included below holds the meta-object code of the test class. It is needed because
// a class with Q_OBJECT is declared in a .cpp file, and it has to come after that class.
QTEST_MAIN(TstConnectionTreeView)
#include "tst_connectiontreeview.moc"
