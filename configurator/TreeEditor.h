// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/CommandStates.h"

#include "core/NodeTree.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMimeData;
class QUndoStack;

namespace vantor {

class DialogService;
class NodeTreeModel;

// What the node pages tell the tree editor about an edit on the pages that
// has not been applied yet (the node-modified state). The editor asks the
// user what to do with it before the focus leaves the node, before a collapse
// hides it and before a delete throws it away. The default has no pending
// edit, so an editor without pages never asks.
class PendingEditGuard
{
public:
    virtual ~PendingEditGuard() = default;
    // Whether the pages hold an edit that was not applied.
    virtual bool hasPendingEdit() const { return false; }
    // Apply the pages' edit to the node they show (the answer Yes).
    virtual void applyPendingEdit() {}
    // Forget the pages' edit (the answer No, and Delete's discard).
    virtual void discardPendingEdit() {}
    // Whether the window is closing: prompts and refreshes are then skipped.
    virtual bool isClosing() const { return false; }
};

// The tree commands' enabled states, as the shell's refresh shows them.
// The editing logic of the connection tree: adding, duplicating, deleting,
// moving, cutting, copying, pasting and dropping subtrees, renaming,
// selecting, expanding and collapsing. It works on the model and on its own
// selection model (the view shows that one), pushes every change onto the
// undo stack as a TreeCommands step and asks every question through the
// DialogService. Nothing here needs a window, so tests drive it directly;
// ConnectionTreeView forwards the mouse and keyboard to it.
class TreeEditor : public QObject
{
    Q_OBJECT
public:
    // The clipboard and drag format of tree data.
    static constexpr const char *kMimeType = "Virtual Tree Data";

    TreeEditor(NodeTreeModel &model, QUndoStack &undoStack, DialogService &dialogs, QObject *parent = nullptr);
    ~TreeEditor() override;

    NodeTreeModel &model() const { return m_model; }
    NodeTree &tree() const;
    QUndoStack &undoStack() const { return m_undo; }
    QItemSelectionModel *selectionModel() const { return m_selection; }

    // The pages' pending edit; nullptr: none. Not owned.
    void setPendingEditGuard(PendingEditGuard *guard);
    // Gives the colours of new first-level nodes and separators (the colours
    // of Tera Term's configuration file, or the first built-in scheme).
    void setDefaultColorsProvider(std::function<std::string()> provider);
    std::string defaultColors() const;

    // --- Focus and selection ------------------------------------------------
    // The focused node (the selection model's current index), or nullptr.
    TreeNode *focusedNode() const;
    // The selected nodes in tree order (the top node included when selected).
    std::vector<TreeNode *> selectedNodes() const;
    bool isSelected(const TreeNode *node) const;
    int selectedCount() const;
    // The node most recently focused, collapsed or renamed: the node Delete's
    // discard question names, the one the context menu's path copies and the
    // one the focus-change question is about.
    TreeNode *lastTouchedNode() const { return m_lastTouched; }
    // Focuses node and makes it the only selected node. Asks the apply
    // question first when the pages hold an edit for another node; false
    // when the user cancelled (focus and selection stay).
    bool focusNode(TreeNode *node);
    // Asks the apply question, when one is due, before the focus moves from
    // the focused node to node; false when the user cancelled. The view
    // asks before a mouse press moves the focus.
    bool confirmFocusChange(TreeNode *node);
    // Adds node to the selection or takes it out; the focus stays.
    void setSelected(TreeNode *node, bool selected);
    // The node whose subtree was cut or copied last (or dragged); nullptr when
    // none or when it was deleted since.
    TreeNode *clipboardSourceNode() const;
    // Whether node carries the cut mark (the view shows the cut pictures).
    bool isMarkedCut(const TreeNode *node) const;
    // A name editor opened on node: a pending cut or copy that marks node
    // is cancelled.
    void cancelClipboardMarkOn(const TreeNode *node);
    // The nodes of the drag in progress (outermost, tree order).
    std::vector<TreeNode *> draggedNodes() const;

    // Expansion state: the editor keeps it so that commands can expand and
    // collapse without a view; the view mirrors it.
    bool isExpanded(const TreeNode *node) const;
    void setExpanded(TreeNode *node, bool expanded);
    // A collapse asked for by the user: asks the apply question when the
    // edited node lies in the subtree, refuses the top node; false when it
    // did not collapse.
    bool collapseNode(TreeNode *node);

    // --- State for the shell ------------------------------------------------
    // The tree's part of the command-state facts: the focused node, the
    // selection, the clipboard's tree data. The rules are computeCommandStates'.
    void addTreeFacts(RefreshFacts &facts) const;
    // Whether the clipboard holds tree data.
    static bool clipboardHasTreeData();
    // A new tree with only the top node: clears nodes, undo history, marks and
    // selection, and focuses and selects the top node.
    void newTree();
    // After the shell loaded a file into the tree: forget marks and history,
    // focus node (the top node when nullptr).
    void treeLoaded(TreeNode *focus = nullptr);

    // Selection extension of "Select from root". With ask, the export's
    // question is asked once before the first ancestor is added; Cancel
    // stops with false (the selection then partly extended).
    bool extendSelectionToRoot(bool ask);

    // Import of connections: adds subtrees after the last first-level node,
    // then makes names unique among siblings all through the tree, as one
    // undo step. Returns the number of renamed nodes.
    int addImported(std::vector<std::unique_ptr<TreeNode>> subtrees);

    // Rename rules: checks and applies text as node's new name, with every
    // message. False when the name was refused (node unchanged) or the user
    // said No to the separator conversion.
    bool renameNode(TreeNode *node, const QString &text);
    // Whether in-place editing may start on the focused node now; the view
    // asks before it opens its editor.
    bool canBeginEdit() const;
    // The 300 ms after the tree got the focus during which renaming is
    // refused; the view calls treeFocused() on focus-in and the shell may
    // stop the wait (F2).
    void treeFocused();
    void stopRenameDelay();
    bool renameDelayRunning() const;

    // --- Tree data for the clipboard and drag and drop ---------------------
    // The subtrees of nodes (a node below another listed one goes with it) as
    // tree data; cut marks the data as a move from this editor.
    QMimeData *mimeDataFor(const std::vector<TreeNode *> &nodes, bool cut) const;
    // Subtrees decoded from tree data; empty when the data is not usable.
    static std::vector<std::unique_ptr<TreeNode>> subtreesFrom(const QMimeData *data);

    enum class DropPosition { Above, On, Below };
    // Whether dragged nodes may be dropped at target; the view asks while
    // dragging. dragged empty: a drop from elsewhere.
    bool canDrop(const std::vector<TreeNode *> &dragged, TreeNode *target, DropPosition position) const;
    // Drops data at target: nodes of this editor dragged with move are moved,
    // everything else is inserted as copies. False when refused.
    bool drop(const QMimeData *data, TreeNode *target, DropPosition position, bool move);
    // Remembers the focused node as clipboard source at the start of a drag.
    void dragStarted();

public slots:
    void addChild();
    void addSibling();
    void addSeparator();
    void duplicateSelected();
    void deleteSelected();
    void moveUp();
    void moveDown();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void selectFromRoot();
    void expandAll();
    void collapseAll();
    // Edit menu: the focused node's path from the plain names.
    void copyNodePath();
    // Context menu: the node path (escaped names) of the last-touched node.
    void copyLastTouchedNodePath();
    // Asks the view to open the name editor on the focused node.
    void beginRename();

signals:
    // Every change of the tree: the shell sets the file-modified mark.
    void treeModified();
    // The focused node changed (nullptr: none).
    void focusChanged(vantor::TreeNode *node);
    void selectionChanged();
    // The shell's central refresh should run.
    void refreshRequested();
    // The name editor should open on node (after Add child / Add sibling,
    // Rename selected).
    void editRequested(vantor::TreeNode *node);
    // The view should expand or collapse node / scroll it into view.
    void expansionChanged(vantor::TreeNode *node, bool expanded);
    void scrollToRequested(vantor::TreeNode *node);
    // Cut marks changed: the view repaints.
    void marksChanged();

private:
    class Impl;
    NodeTreeModel &m_model;
    QUndoStack &m_undo;
    DialogService &m_dialogs;
    QItemSelectionModel *m_selection;
    TreeNode *m_lastTouched = nullptr;
    std::unique_ptr<Impl> m_d;
};

} // namespace vantor
