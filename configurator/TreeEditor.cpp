// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/TreeEditor.h"
#include "core/Translate.h"

#include "configurator/ConfiguratorTexts.h"
#include "core/NodeNames.h"
#include "core/NodePath.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"
#include "gui/DialogService.h"
#include "gui/NodeTreeModel.h"
#include "gui/TreeUndoCommands.h"
#include "platform/Windows1252.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <unordered_set>

namespace vantor {

namespace {

// Where tree data came from: this process and editor, whether it was cut,
// and which cut or drag of that editor it belongs to. Lets a paste or drop
// into the same editor move the very nodes instead of copying them.
constexpr const char *kOriginMimeType = "application/x-vantor-tree-origin";

// Writes four bytes, lowest first, whatever the byte order of the machine: 258 becomes 02 01 00
// 00. Going through an unsigned type keeps the shifts well defined for negative values, and -1
// becomes four FF bytes.
void appendInt(std::string &out, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
    out += static_cast<char>((u >> 16) & 0xFF);
    out += static_cast<char>((u >> 24) & 0xFF);
}

// Writes the length in bytes and then the bytes, without a terminator: "abc" becomes 03 00 00 00
// and the three letters.
void appendText(std::string &out, const std::string &text)
{
    appendInt(out, static_cast<std::int32_t>(text.size()));
    out += text;
}

// One node's nine fields as the tree file holds them, but with the name as
// it is (not escaped) and with the level counted from the copied subtree.
void appendRecord(std::string &out, const NodeRecord &r, std::int32_t level)
{
    appendInt(out, level);
    appendInt(out, r.imageIndex);
    out += static_cast<char>(r.flags);
    appendText(out, r.name);
    appendText(out, r.macro);
    appendText(out, r.popup);
    appendText(out, r.schedule);
    appendText(out, r.updated);
    appendText(out, r.colors);
}

// Writes root and everything below it in pre-order, with root at level 1. It uses a stack of its
// own instead of recursion, so a deep tree cannot exhaust the call stack. count is added to and
// not reset, because mimeDataFor() sums several subtrees in it.
void appendSubtree(std::string &out, const TreeNode *root, int &count)
{
    struct Item {
        const TreeNode *node;
        std::int32_t level;
    };
    std::vector<Item> stack{{root, 1}};
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        appendRecord(out, item.node->record(), item.level);
        ++count;
        // Children are pushed last to first, so that the first child is taken off the stack first
        // and siblings keep their order. subtreesFrom() depends on each parent coming before its
        // children.
        for (std::size_t i = item.node->childCount(); i-- > 0;)
            stack.push_back({item.node->child(i), item.level + 1});
    }
}

// Trims what Windows' Trim trims: every character up to the space.
QString trimmedName(const QString &text)
{
    // Works on half-open bounds, so a text made up of blanks and control characters ends with
    // first equal to last and gives an empty string. Blanks inside the text stay: " a b " becomes
    // "a b".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= ' ')
        --last;
    return text.mid(first, last - first);
}

bool isSeparator(const TreeNode *node)
{
    // Accepts null and answers false for it. The top node is excluded before its name is looked
    // at.
    return node && !node->isTop() && isSeparatorName(node->name());
}

bool isOrphan(const TreeNode *node)
{
    return hasFlag(node->record().flags, NodeFlag::Orphan);
}

RowPath pathOf(const TreeNode *node)
{
    // The undo commands address nodes by position and not by pointer. A path therefore has to be
    // taken from the tree as it stands right before the push, because an earlier insert, move or
    // removal shifts rows.
    return NodeTree::rowPath(node);
}

// The nodes of the list that do not lie below another listed node, each
// once, in the list's order. Linear in the list (times the depth).
std::vector<TreeNode *> outermost(const std::vector<TreeNode *> &nodes)
{
    const std::unordered_set<const TreeNode *> listed(nodes.begin(), nodes.end());
    std::unordered_set<const TreeNode *> taken;
    std::vector<TreeNode *> result;
    for (TreeNode *n : nodes) {
        bool below = false;
        for (const TreeNode *p = n ? n->parent() : nullptr; p && !below; p = p->parent())
            below = listed.count(p) != 0;
        if (!below && taken.insert(n).second)
            result.push_back(n);
    }
    return result;
}

int nextEditorSerial()
{
    // Counts from 1 within the process. ownToken() parses an unreadable serial as 0, which
    // therefore matches no editor.
    static int serial = 0;
    return ++serial;
}

} // namespace

class TreeEditor::Impl : public NodeTreeListener
{
public:
    explicit Impl(TreeEditor &editor) : q(editor), serial(nextEditorSerial()) {}

    TreeEditor &q;
    const int serial;
    // May be null, which means that there is never a pending edit. askApply() uses it without a
    // test, so callers check pending() first.
    PendingEditGuard *guard = nullptr;
    std::function<std::string()> defaultColors;
    NodeTree *listenedTree = nullptr;

    // The tree does not store which nodes are open. A new set of pointers like this one must also
    // be cleaned in forget() and forgetAll(), or it would keep pointers to deleted nodes.
    std::unordered_set<const TreeNode *> expanded;
    std::unordered_set<const TreeNode *> marked; // cut-or-copy mark
    bool cutFlag = false;
    TreeNode *clipboardSource = nullptr;
    // The nodes of the last cut (outermost ones, in tree order) and of the
    // drag in progress, with the number that names them in the origin data.
    std::vector<TreeNode *> cutNodes;
    // 0 means that no cut can be moved. Real tokens start at 1, because nextToken is increased
    // before it is used.
    int cutToken = 0;
    std::vector<TreeNode *> dragNodes;
    int dragToken = 0;
    int nextToken = 0;

    // While above 0, focus changes come from the editor itself and ask
    // nothing.
    int quiet = 0;
    // While above 0 the editor tells about the focus change itself.
    int silent = 0;
    // While a paste or duplicate runs, renames skip the name checks.
    bool pasting = false;
    QTimer renameDelay;

    bool closing() const { return guard && guard->isClosing(); }
    bool pending() const { return guard && guard->hasPendingEdit(); }

    // Forgets every node of the subtrees in rows first to last of parent,
    // in one pass over what is remembered (a removal of many siblings).
    void forget(const TreeNode *parent, int first, int last)
    {
        auto inside = [parent, first, last](const TreeNode *n) {
            for (; n; n = n->parent()) {
                if (n->parent() == parent) {
                    const auto row = static_cast<long long>(n->row());
                    return row >= first && row <= last;
                }
            }
            return false;
        };
        std::erase_if(expanded, inside);
        std::erase_if(marked, inside);
        std::erase_if(cutNodes, inside);
        std::erase_if(dragNodes, inside);
        if (inside(clipboardSource))
            clipboardSource = nullptr;
        if (inside(q.m_lastTouched))
            q.m_lastTouched = nullptr;
    }

    void forgetAll()
    {
        expanded.clear();
        marked.clear();
        cutNodes.clear();
        dragNodes.clear();
        cutFlag = false;
        clipboardSource = nullptr;
        q.m_lastTouched = nullptr;
    }

    void aboutToRemove(const TreeNode *parent, int first, int last) override
    {
        if (parent && first <= last)
            forget(parent, first, last);
    }
    void aboutToReset() override { forgetAll(); }
    void treeDestroyed() override
    {
        forgetAll();
        listenedTree = nullptr;
    }

    QModelIndex indexOf(const TreeNode *node) const { return q.m_model.index(node); }

    // Asks the apply question about node; false on Cancel.
    bool askApply(const TreeNode *node)
    {
        const QString text = applyChangesQuestion(node ? node->name() : std::string());
        const DialogButton answer = q.m_dialogs.message(MessageIcon::Warning, text,
                                                        {DialogButton::Yes, DialogButton::No, DialogButton::Cancel});
        if (answer == DialogButton::Yes) {
            guard->applyPendingEdit();
            // Edits that could not be applied keep the node where it is.
            return !guard->hasPendingEdit();
        }
        if (answer == DialogButton::No) {
            guard->discardPendingEdit();
            return true;
        }
        return false;
    }

    // Focus and select node alone, without asking.
    void focusQuietly(TreeNode *node)
    {
        // setCurrentIndex() runs the currentChanged handler before it returns. quiet keeps that
        // handler from asking, and silent keeps it from announcing the focus, which is done once
        // below.
        ++quiet;
        ++silent;
        const QModelIndex index = indexOf(node);
        q.m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        --silent;
        --quiet;
        // With a null node, the node touched last is kept.
        if (node)
            q.m_lastTouched = node;
        emit q.focusChanged(node);
        emit q.scrollToRequested(node);
    }

    void expand(TreeNode *node)
    {
        if (!node || expanded.count(node))
            return;
        // The set changes before the signal is sent, so a receiver that calls isExpanded() gets
        // the new state.
        expanded.insert(node);
        emit q.expansionChanged(node, true);
    }

    void expandFully(TreeNode *node)
    {
        if (!node)
            return;
        // Walks the whole branch, but opens just the nodes that have children. Nodes that are
        // already open send no signal again.
        std::vector<TreeNode *> stack{node};
        while (!stack.empty()) {
            TreeNode *n = stack.back();
            stack.pop_back();
            if (n->hasChildren())
                expand(n);
            for (const auto &c : n->children())
                stack.push_back(c.get());
        }
    }

    void collapseQuietly(TreeNode *node)
    {
        if (!node || !expanded.count(node))
            return;
        // Nodes below keep their own open state and show it again when this one is opened. Neither
        // the selection nor the focus is changed here.
        expanded.erase(node);
        emit q.expansionChanged(node, false);
    }

    void clearMarks()
    {
        // Removes the pictures alone. The cut flag, the cut nodes and the token are separate and
        // stay for the caller to reset.
        const bool had = !marked.empty();
        marked.clear();
        if (had)
            emit q.marksChanged();
    }

    // Marks the nodes with their whole branches (the cut or copied pictures).
    void markBranches(const std::vector<TreeNode *> &nodes)
    {
        for (TreeNode *n : nodes) {
            std::vector<const TreeNode *> stack{n};
            while (!stack.empty()) {
                const TreeNode *x = stack.back();
                stack.pop_back();
                marked.insert(x);
                for (const auto &c : x->children())
                    stack.push_back(c.get());
            }
        }
    }

    // Renames of nodes in the tree, pushed as one step of the current macro
    // (the undo step that holds the paste, drop or import).
    void pushRenames(std::vector<NodeRename> renames)
    {
        if (renames.empty())
            return;
        std::vector<RenameNodesCommand::Rename> steps;
        steps.reserve(renames.size());
        for (NodeRename &r : renames)
            steps.push_back({pathOf(r.node), std::move(r.name)});
        q.m_undo.push(new RenameNodesCommand(q.tree(), std::move(steps)));
    }

    // Before a command moves the focus away from a node with an unapplied
    // page edit: the apply question; false on Cancel (nothing is done).
    bool mayLeaveFocusedNode()
    {
        // With nothing focused, nothing pending or the program closing, there is nothing to ask
        // and the command may go on.
        TreeNode *focused = q.focusedNode();
        if (!focused || !pending() || closing())
            return true;
        return askApply(focused);
    }

    // The start of Cut and Copy: the last source and marks are forgotten;
    // the nodes are the selected ones but the top node.
    std::vector<TreeNode *> startClipboardCommand()
    {
        clipboardSource = nullptr;
        clearMarks();
        std::vector<TreeNode *> nodes = q.selectedNodes();
        std::erase_if(nodes, [](const TreeNode *n) { return n->isTop(); });
        return nodes;
    }
    // Their end: the data goes to the clipboard and the nodes are marked
    // with their branches.
    void finishClipboardCommand(QMimeData *data, const std::vector<TreeNode *> &nodes)
    {
        QGuiApplication::clipboard()->setMimeData(data);
        clipboardSource = q.focusedNode();
        markBranches(nodes);
    }

    // Where a command that adds right after the focused node puts the new
    // node: the focused node (nullptr when there is none, when it is the top
    // node or when the apply question was cancelled), its parent and the row
    // after it.
    struct AfterFocused {
        TreeNode *focused = nullptr;
        TreeNode *parent = nullptr;
        int row = 0;
    };
    AfterFocused afterFocused()
    {
        if (!mayLeaveFocusedNode())
            return {};
        TreeNode *focused = q.focusedNode();
        if (!focused || focused->isTop())
            return {};
        return {focused, focused->parent(), static_cast<int>(focused->row()) + 1};
    }

    // A new connection under parent at row, with the settings it takes from
    // parent (a first-level one: the defaults).
    void insertNewConnection(TreeNode *parent, int row)
    {
        NodeRecord record = newConnectionData(makeNewNodeName(q.tree()),
                                              parent->isTop() ? nullptr : &parent->record(), q.defaultColors());
        q.m_undo.push(
            new InsertNodesCommand(q.tree(), pathOf(parent), row, std::make_unique<TreeNode>(std::move(record))));
    }

    // Common ending of the adding commands.
    void finishAdd(TreeNode *added, bool openEditor)
    {
        // The new node is focused before an editor is requested for it, and the command states are
        // refreshed last.
        focusQuietly(added);
        emit q.treeModified();
        if (openEditor)
            emit q.editRequested(added);
        emit q.refreshRequested();
    }

    std::string originOf(bool cut, int token) const
    {
        // Process, editor, cut flag and token, separated by colons: "4321:1:1:7" is a cut with
        // token 7 from editor 1 of process 4321.
        return std::to_string(QCoreApplication::applicationPid()) + ":" + std::to_string(serial) + ":"
               + (cut ? "1" : "0") + ":" + std::to_string(token);
    }

    // The token of tree data that came from this editor, 0 otherwise.
    int ownToken(const QMimeData *data, bool *cut = nullptr) const
    {
        if (!data || !data->hasFormat(kOriginMimeType))
            return 0;
        const QList<QByteArray> parts = data->data(kOriginMimeType).split(':');
        // The node pointers kept here mean nothing in another process or editor, so both numbers
        // must match before a token is accepted. Anything that is not made up of exactly four
        // parts counts as foreign.
        if (parts.size() != 4 || parts[0].toLongLong() != QCoreApplication::applicationPid()
            || parts[1].toInt() != serial)
            return 0;
        if (cut)
            *cut = parts[2] == "1";
        return parts[3].toInt();
    }

    // Moves nodes (outermost, tree order) under parent from row on, inside
    // the current macro: nodes that follow each other among their siblings
    // move as one block, one step per block.
    void moveNodes(const std::vector<TreeNode *> &nodes, TreeNode *parent, int row)
    {
        int next = row;
        for (std::size_t i = 0; i < nodes.size();) {
            TreeNode *n = nodes[i];
            if (n->contains(parent)) {
                ++i;
                continue;
            }
            std::size_t count = 1;
            while (i + count < nodes.size() && nodes[i + count]->parent() == n->parent()
                   && nodes[i + count]->row() == n->row() + count && !nodes[i + count]->contains(parent))
                ++count;
            TreeNode *last = nodes[i + count - 1];
            q.m_undo.push(new MoveNodeCommand(q.tree(), pathOf(n), count, pathOf(parent), next));
            next = static_cast<int>(last->row()) + 1;
            i += count;
        }
    }

    // Inserts decoded subtrees under parent at row (-1: after the last
    // child), with the renames that make every group of siblings below
    // parent unique, inside the current macro. The subtrees take their new
    // names before they go in (nobody sees them renamed); nodes already
    // there that clash with them are renamed after the insert. Returns the
    // number of renamed nodes.
    int insertUnique(std::vector<std::unique_ptr<TreeNode>> subtrees, TreeNode *parent, int row)
    {
        const std::size_t at = row < 0 ? parent->childCount() : static_cast<std::size_t>(row);
        std::size_t renamedIncoming = 0;
        std::vector<NodeRename> inTree = renameIncoming(parent, subtrees, at, renamedIncoming);
        const int count = static_cast<int>(renamedIncoming + inTree.size());
        if (!subtrees.empty())
            q.m_undo.push(new InsertNodesCommand(q.tree(), pathOf(parent), row, std::move(subtrees)));
        pushRenames(std::move(inTree));
        return count;
    }

    // The nodes of a paste or drop go under parent from row on, inside the
    // current macro: the nodes of moving (this editor's, outermost, in tree
    // order) move, or else the copies are inserted; then the names below
    // parent are made unique.
    void place(const std::vector<TreeNode *> &moving, std::vector<std::unique_ptr<TreeNode>> copies,
               TreeNode *parent, int row)
    {
        if (moving.empty()) {
            insertUnique(std::move(copies), parent, row);
            return;
        }
        moveNodes(moving, parent, row);
        pushRenames(planUniqueNames(parent));
    }
};

// --- Construction -------------------------------------------------------------

TreeEditor::TreeEditor(NodeTreeModel &model, QUndoStack &undoStack, DialogService &dialogs, QObject *parent)
    : QObject(parent), m_model(model), m_undo(undoStack), m_dialogs(dialogs),
      m_selection(nullptr), m_d(std::make_unique<Impl>(*this))
{
    // Current-index changes that the model's own row changes cause (an undo
    // taking the focused node away) ask nothing: these connections come
    // before the selection model's, so the count is up when it reacts.
    auto enter = [this] { ++m_d->quiet; };
    // Each signal announcing a change is paired with the one that ends it. A counter instead of a
    // flag lets these pairs nest with the places that raise quiet themselves.
    auto leave = [this] { --m_d->quiet; };
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, enter);
    connect(&model, &QAbstractItemModel::rowsInserted, this, leave);
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, enter);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, leave);
    connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, this, enter);
    connect(&model, &QAbstractItemModel::rowsMoved, this, leave);
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, enter);
    connect(&model, &QAbstractItemModel::modelReset, this, leave);
    m_selection = new QItemSelectionModel(&model, this);
    // Rows taken away under the focus (an undo, say): the focus goes to the
    // row that took the place, else the one before, else the parent.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &removedFrom, int first) {
        // The selection model has already found a new current row, so nothing has to be chosen.
        if (m_selection->currentIndex().isValid())
            return;
        const int rows = m_model.rowCount(removedFrom);
        QModelIndex next = removedFrom;
        // first is the row where the removed block began. With rows 0 to 2 and row 1 removed, the
        // former row 2 now stands at 1 and gets the focus. With row 2 removed, two rows are left
        // and row 1 gets it.
        if (first < rows)
            next = m_model.index(first, 0, removedFrom);
        else if (rows > 0)
            next = m_model.index(rows - 1, 0, removedFrom);
        if (TreeNode *node = m_model.node(next))
            m_d->focusQuietly(node);
    });
    m_d->listenedTree = model.tree();
    m_d->listenedTree->addListener(m_d.get());
    m_d->renameDelay.setSingleShot(true);
    // For 300 milliseconds after treeFocused(), canBeginEdit() answers false.
    m_d->renameDelay.setInterval(300);
    m_d->expanded.insert(tree().top());

    connect(m_selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                TreeNode *now = m_model.node(current);
                TreeNode *before = m_model.node(previous);
                // A change made by the editor or by the model still updates m_lastTouched, but
                // asks nothing and requests neither scrolling nor a refresh. focusChanged is left
                // out when the code that caused the change sends it itself.
                if (m_d->quiet > 0) {
                    if (now)
                        m_lastTouched = now;
                    if (m_d->silent == 0)
                        emit focusChanged(now);
                    return;
                }
                // The question comes up when a pending edit would really be left. Going to the
                // node touched last asks nothing, and neither does closing.
                if (before && now != before && now != m_lastTouched && m_d->pending() && !m_d->closing()) {
                    if (!m_d->askApply(before)) {
                        // Cancel: the old node stays focused and selected.
                        ++m_d->quiet;
                        ++m_d->silent;
                        // The focus has already moved when this handler runs, so Cancel has to
                        // move it back. That call enters the handler again, and the raised
                        // counters make the inner run return early.
                        m_selection->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
                        --m_d->silent;
                        --m_d->quiet;
                        m_lastTouched = before;
                        return;
                    }
                }
                if (now)
                    m_lastTouched = now;
                emit focusChanged(now);
                if (now)
                    emit scrollToRequested(now);
                if (!m_d->closing())
                    emit refreshRequested();
            });
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, [this] { emit selectionChanged(); });
    // The reset emptied the expansion set through aboutToReset(), so the top node is entered
    // again.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { m_d->expanded.insert(tree().top()); });
}

TreeEditor::~TreeEditor()
{
    // The tree may have gone first, in which case treeDestroyed() has set the pointer to null.
    if (m_d->listenedTree)
        m_d->listenedTree->removeListener(m_d.get());
}

NodeTree &TreeEditor::tree() const
{
    return *m_model.tree();
}

void TreeEditor::setPendingEditGuard(PendingEditGuard *guard)
{
    // Stored as a plain pointer and used until it is replaced, so the guard has to live that long.
    // Null turns the questions about pending edits off.
    m_d->guard = guard;
}

void TreeEditor::setDefaultColorsProvider(std::function<std::string()> provider)
{
    m_d->defaultColors = std::move(provider);
}

std::string TreeEditor::defaultColors() const
{
    return m_d->defaultColors ? m_d->defaultColors() : std::string();
}

// --- Focus and selection --------------------------------------------------------

TreeNode *TreeEditor::focusedNode() const
{
    return m_model.node(m_selection->currentIndex());
}

std::vector<TreeNode *> TreeEditor::selectedNodes() const
{
    // Taken from the selection and put in tree order by row path (pre-order
    // is the order of row paths). Asking the selection about every node of
    // the tree instead cost a walk over all of it on every command-state
    // refresh, which dominated opening a large tree.
    std::vector<std::pair<std::vector<int>, TreeNode *>> keyed;
    for (const QModelIndex &index : m_selection->selectedIndexes())
        if (TreeNode *n = m_model.node(index))
            keyed.emplace_back(NodeTree::rowPath(n), n);
    // Row paths compare element by element with a prefix first, so a parent comes before its
    // children: [0], [0,2], [1]. Duplicates end up side by side, which lets the loop below drop
    // them by looking at the last result.
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TreeNode *> result;
    result.reserve(keyed.size());
    for (const auto &entry : keyed)
        if (result.empty() || result.back() != entry.second)
            result.push_back(entry.second);
    return result;
}

bool TreeEditor::isSelected(const TreeNode *node) const
{
    return node && m_selection->isSelected(m_model.index(node));
}

int TreeEditor::selectedCount() const
{
    return static_cast<int>(m_selection->selectedIndexes().size());
}

bool TreeEditor::focusNode(TreeNode *node)
{
    if (!node)
        return false;
    // Goes through the currentChanged handler with its question about a pending edit. On Cancel
    // the handler puts the old focus back, and the comparison below then gives false.
    m_selection->setCurrentIndex(m_model.index(node), QItemSelectionModel::ClearAndSelect);
    return focusedNode() == node;
}

bool TreeEditor::confirmFocusChange(TreeNode *node)
{
    TreeNode *focused = focusedNode();
    // The same conditions as in the currentChanged handler, but asked before the focus moves, so
    // Cancel needs no way back.
    if (!node || !focused || node == focused || node == m_lastTouched || !m_d->pending() || m_d->closing())
        return true;
    return m_d->askApply(focused);
}

void TreeEditor::setSelected(TreeNode *node, bool selected)
{
    if (!node)
        return;
    // Changes the selection and leaves the current index alone, so the focused node may be
    // unselected and a selected node need not have the focus.
    m_selection->select(m_model.index(node), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

TreeNode *TreeEditor::clipboardSourceNode() const
{
    return m_d->clipboardSource;
}

bool TreeEditor::isMarkedCut(const TreeNode *node) const
{
    // Copied and cut branches share one set of marks, and cutFlag tells which of the two it is.
    return m_d->cutFlag && node && !node->isTop() && m_d->marked.count(node) > 0;
}

void TreeEditor::cancelClipboardMarkOn(const TreeNode *node)
{
    if (!node || !m_d->marked.count(node))
        return;
    m_d->clearMarks();
    m_d->cutFlag = false;
    m_d->cutNodes.clear();
    // The data stays on the clipboard, but its token no longer matches, so a later paste inserts
    // copies instead of moving the nodes.
    m_d->cutToken = 0;
    m_d->clipboardSource = nullptr;
    emit marksChanged();
}

std::vector<TreeNode *> TreeEditor::draggedNodes() const
{
    return m_d->dragNodes;
}

bool TreeEditor::isExpanded(const TreeNode *node) const
{
    return node && m_d->expanded.count(node) > 0;
}

void TreeEditor::setExpanded(TreeNode *node, bool expanded)
{
    // Neither direction asks about a pending edit or moves the focus. collapseNode() is the way
    // that does both.
    if (expanded)
        m_d->expand(node);
    else
        m_d->collapseQuietly(node);
}

bool TreeEditor::collapseNode(TreeNode *node)
{
    if (!node || m_d->closing())
        return false;
    // A node that is already closed counts as success, so true does not mean that something
    // changed.
    if (!isExpanded(node))
        return true;
    // The question is needed when the node with the pending edit would disappear from view, that
    // is, when it lies in the branch being closed.
    if (m_d->pending() && m_lastTouched && node->contains(m_lastTouched)) {
        if (!m_d->askApply(m_lastTouched))
            return false;
    } else if (node->isTop()) {
        return false;
    }
    m_d->collapseQuietly(node);
    // Nothing hidden stays selected; the collapsed node takes the focus.
    for (const auto &child : node->children()) {
        std::vector<const TreeNode *> stack{child.get()};
        while (!stack.empty()) {
            const TreeNode *n = stack.back();
            stack.pop_back();
            // Deselects the whole branch at every depth, open or not. The cast is needed because
            // the stack holds const pointers while setSelected() takes a mutable one.
            setSelected(const_cast<TreeNode *>(n), false);
            for (const auto &c : n->children())
                stack.push_back(c.get());
        }
    }
    ++m_d->quiet;
    ++m_d->silent;
    // NoUpdate moves the focus and keeps selected nodes outside the branch selected. The closed
    // node is selected just when nothing else is left.
    if (focusedNode() != node)
        m_selection->setCurrentIndex(m_model.index(node), QItemSelectionModel::NoUpdate);
    if (selectedCount() == 0)
        setSelected(node, true);
    --m_d->silent;
    --m_d->quiet;
    // Set by hand because the handler does not run when the node already had the focus.
    m_lastTouched = node;
    emit focusChanged(node);
    emit refreshRequested();
    return true;
}

// --- State for the shell ---------------------------------------------------------

bool TreeEditor::clipboardHasTreeData()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Looks at the format alone. Damaged data still enables Paste, and paste() then finds nothing
    // usable and returns.
    return data && data->hasFormat(kMimeType);
}

void TreeEditor::addTreeFacts(RefreshFacts &f) const
{
    const TreeNode *top = tree().top();
    const TreeNode *focused = focusedNode();
    f.hasFocusedNode = focused != nullptr;
    if (focused) {
        f.focusedIsTop = focused->isTop();
        f.focusedIsSeparator = !focused->isTop() && isSeparator(focused);
        f.focusedLevel = focused->isTop() ? 0 : focused->record().level;
        f.focusedSelected = isSelected(focused);
        if (const TreeNode *parent = focused->parent()) {
            f.focusedHasPreviousSibling = focused->row() > 0;
            f.focusedHasNextSibling = focused->row() + 1 < parent->childCount();
            f.ancestorHasMacro = ancestorHasMacro(focused);
        }
    }
    const std::vector<TreeNode *> selected = selectedNodes();
    f.selectedCount = static_cast<int>(selected.size());
    f.topSelected = isSelected(top);
    f.selectedAllRunnable = !selected.empty() && std::all_of(selected.begin(), selected.end(), runnableInBatch);
    f.topHasChildren = top->hasChildren();
    f.clipboardHasTreeData = clipboardHasTreeData();
}

void TreeEditor::newTree()
{
    ++m_d->quiet;
    ++m_d->silent;
    // The selection is emptied before the tree, with the counters raised, so that clearing neither
    // asks about an edit nor announces a focus that is about to go.
    m_selection->clear();
    tree().clear();
    --m_d->silent;
    --m_d->quiet;
    m_undo.clear();
    treeLoaded(nullptr);
}

void TreeEditor::treeLoaded(TreeNode *focus)
{
    m_d->forgetAll();
    // The recorded commands hold row paths into the former contents, and undoing them would hit
    // the wrong nodes.
    m_undo.clear();
    m_d->expanded.insert(tree().top());
    emit expansionChanged(tree().top(), true);
    emit marksChanged();
    // Without a node to focus, the top node is used, so there is a focus after every load.
    m_d->focusQuietly(focus ? focus : tree().top());
    emit refreshRequested();
}

bool TreeEditor::extendSelectionToRoot(bool ask)
{
    TreeNode *top = tree().top();
    setSelected(top, false);
    bool asked = false;
    bool ok = true;
    for (TreeNode *n : selectedNodes()) {
        if (isOrphan(n))
            continue;
        for (TreeNode *p = n->parent(); p && !p->isTop(); p = p->parent()) {
            if (!isSelected(p)) {
                if (ask && !asked) {
                    asked = true;
                    const DialogButton answer = m_dialogs.message(
                        MessageIcon::Warning,
                        tr("Connection nodes have to be exported together with their parent nodes.\r"
                           "Press Ok to automatically expand your selection."),
                        {DialogButton::OK, DialogButton::Cancel});
                    if (answer != DialogButton::OK) {
                        ok = false;
                        break;
                    }
                }
                setSelected(p, true);
            }
            if (isOrphan(p))
                break;
        }
        if (!ok)
            break;
    }
    setSelected(top, false);
    return ok;
}

int TreeEditor::addImported(std::vector<std::unique_ptr<TreeNode>> subtrees)
{
    TreeNode *top = tree().top();
    if (subtrees.empty() && planUniqueNames(top).empty())
        return 0;
    m_undo.beginMacro(tr("Import connections"));
    const int renamed = m_d->insertUnique(std::move(subtrees), top, -1);
    m_undo.endMacro();
    m_d->expand(top);
    emit treeModified();
    emit refreshRequested();
    return renamed;
}

// --- Renaming ----------------------------------------------------------------

bool TreeEditor::renameNode(TreeNode *node, const QString &text)
{
    if (!node || node->isTop())
        return false;
    const QString trimmed = trimmedName(text);
    if (trimmed.isEmpty()) {
        m_dialogs.warning(translate("NodeNames", kNameEmptyMessage));
        return false;
    }
    NodeRecord record = node->record();
    if (text.startsWith(QLatin1Char('-'))) {
        if (node->hasChildren()) {
            m_dialogs.warning(
                tr("Connection '%1' cannot be replaced with separator line when it has at least one child.")
                    .arg(fromWindows1252(node->name())));
            return false;
        }
        if (!m_d->closing() && !m_d->pasting) {
            const DialogButton answer = m_dialogs.message(
                MessageIcon::Warning,
                tr("Connection '%1' will be converted into separator line. All associated data will be deleted.\r"
                   "\rDo you want to continue?")
                    .arg(fromWindows1252(node->name())),
                {DialogButton::Yes, DialogButton::No});
            if (answer != DialogButton::Yes)
                return false;
        }
        record.name = kSeparatorName;
        record.imageIndex = SeparatorImage;
        record.macro.clear();
        record.popup.clear();
        record.schedule.clear();
        record.flags = 0;
    } else {
        // Not as question marks: the user is told which characters do not fit.
        if (const MessageText refusal = unstorableTextMessage(trimmed); !refusal.empty()) {
            m_dialogs.warning(refusal);
            return false;
        }
        const std::string candidate = toWindows1252(trimmed);
        if (!m_d->pasting) {
            const std::string refusal = validateNodeName(candidate, node);
            if (!refusal.empty()) {
                m_dialogs.warning(refusal);
                return false;
            }
        }
        if (isSeparator(node)) {
            record.macro.clear();
            record.popup.clear();
            record.schedule.clear();
            setFlag(record.flags, NodeFlag::LogSession, false);
            record.colors = node->parent()->isTop() ? defaultColors() : node->parent()->record().colors;
        }
        record.name = unescapeName(candidate);
        m_lastTouched = node;
    }
    if (record != node->record())
        m_undo.push(new SetRecordCommand(tree(), pathOf(node), std::move(record)));
    emit focusChanged(focusedNode());
    emit treeModified();
    emit refreshRequested();
    return true;
}

bool TreeEditor::canBeginEdit() const
{
    TreeNode *focused = focusedNode();
    return focused && !focused->isTop() && isSelected(focused) && !renameDelayRunning();
}

void TreeEditor::treeFocused()
{
    // Starting a running timer begins its interval anew, so the delay counts from the latest
    // focus.
    m_d->renameDelay.start();
}

void TreeEditor::stopRenameDelay()
{
    m_d->renameDelay.stop();
}

bool TreeEditor::renameDelayRunning() const
{
    return m_d->renameDelay.isActive();
}

void TreeEditor::beginRename()
{
    TreeNode *focused = focusedNode();
    // Does not look at the delay, unlike canBeginEdit(), so an explicit rename command works at
    // once.
    if (focused && !focused->isTop() && isSelected(focused) && selectedCount() == 1)
        emit editRequested(focused);
}

// --- Tree data ------------------------------------------------------------------

QMimeData *TreeEditor::mimeDataFor(const std::vector<TreeNode *> &nodes, bool cut) const
{
    std::vector<TreeNode *> roots;
    // A node below another listed one is already part of that one's subtree and would otherwise be
    // written twice. The top node cannot be copied.
    for (TreeNode *n : outermost(nodes))
        if (n && !n->isTop())
            roots.push_back(n);
    std::string bytes(kTreeFileSignature);
    std::string records;
    int count = 0;
    for (const TreeNode *root : roots)
        appendSubtree(records, root, count);
    // The count stands before the records but is known after they are built, so they are collected
    // in a string of their own.
    appendInt(bytes, count);
    bytes += records;

    // Each call takes a new token and replaces the remembered cut or drag. Data made earlier then
    // no longer matches and is inserted as copies. The method is const, but it changes this state
    // through m_d.
    const int token = ++m_d->nextToken;
    auto *data = new QMimeData;
    data->setData(kMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const std::string origin = m_d->originOf(cut, token);
    data->setData(kOriginMimeType, QByteArray(origin.data(), static_cast<qsizetype>(origin.size())));
    if (cut) {
        m_d->cutNodes = roots;
        m_d->cutToken = token;
    } else {
        m_d->dragNodes = roots;
        m_d->dragToken = token;
    }
    return data;
}

std::vector<std::unique_ptr<TreeNode>> TreeEditor::subtreesFrom(const QMimeData *data)
{
    std::vector<std::unique_ptr<TreeNode>> result;
    if (!data || !data->hasFormat(kMimeType))
        return result;
    const QByteArray bytes = data->data(kMimeType);
    // The nodes are built in a scratch tree, so that levels and parents come
    // out right, and then taken out as subtrees.
    NodeTree scratch;
    std::vector<TreeNode *> chain{scratch.top()}; // chain[d] is the last node at depth d
    bool complete = true;
    const TreeReadResult read = readTreeRecords(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        [&](std::int32_t, const TreeRecordView &r) {
            if (r.name.empty()) {
                complete = false;
                return;
            }
            // Never trust the level: below 1 counts as 1, and a jump of
            // more than one goes one deeper than the previous node.
            const std::size_t maxDepth = chain.size();
            std::size_t depth = r.level < 1 ? 1 : static_cast<std::size_t>(r.level);
            depth = std::min(depth, maxDepth);
            NodeRecord record;
            record.name = std::string(r.name);
            record.macro = std::string(r.macro);
            record.popup = std::string(r.popup);
            record.schedule = std::string(r.schedule);
            record.updated = std::string(r.updated);
            record.colors = std::string(r.colors);
            record.imageIndex = r.imageIndex;
            record.flags = static_cast<std::uint8_t>(r.flags & 0x1F);
            TreeNode *node = scratch.addChild(chain[depth - 1], std::move(record));
            chain.resize(depth);
            chain.push_back(node);
        });
    if (!read.ok() || read.records != read.count || !complete)
        return result;
    return scratch.takeRange(scratch.top(), 0, scratch.top()->childCount());
}

bool TreeEditor::canDrop(const std::vector<TreeNode *> &dragged, TreeNode *target, DropPosition position) const
{
    if (!target)
        return false;
    if (target->isTop() && position != DropPosition::On)
        return false; // nothing stands beside the top node
    if (position == DropPosition::On && isSeparator(target))
        return false;
    // An empty list stands for data to be copied, and a copy cannot end up inside itself.
    if (dragged.empty())
        return true;
    TreeNode *touched = m_lastTouched;
    // Refuses the node touched last itself, its present parent and anything below it as a target,
    // whatever the position.
    if (touched && (touched == target || touched->parent() == target || touched->contains(target)))
        return false;
    for (const TreeNode *n : dragged)
        if (n->contains(target))
            return false;
    return true;
}

void TreeEditor::dragStarted()
{
    // Shares the variable with cut and copy. drop() closes this node for the move and opens it
    // again afterwards.
    m_d->clipboardSource = focusedNode();
}

bool TreeEditor::drop(const QMimeData *data, TreeNode *target, DropPosition position, bool move)
{
    if (!target || !data || !data->hasFormat(kMimeType))
        return false;
    const int token = m_d->ownToken(data);
    const bool own = token != 0;
    std::vector<TreeNode *> dragged;
    if (own && move && token == m_d->dragToken)
        dragged = m_d->dragNodes;
    if (own && !canDrop(dragged, target, position))
        return false;

    TreeNode *parent = nullptr;
    int row = 0;
    if (!own) {
        // Data of another editor goes before the target.
        if (target->isTop()) {
            parent = target;
            row = 0;
        } else {
            parent = target->parent();
            row = static_cast<int>(target->row());
        }
    } else if (position == DropPosition::Above) {
        parent = target->parent();
        row = static_cast<int>(target->row());
    } else if (position == DropPosition::Below || (position == DropPosition::On && isSeparator(target))) {
        parent = target->parent();
        row = static_cast<int>(target->row()) + 1;
    } else {
        parent = target;
        row = -1;
    }
    if (!parent)
        return false;

    std::vector<std::unique_ptr<TreeNode>> copies;
    if (dragged.empty()) {
        copies = subtreesFrom(data);
        if (copies.empty())
            return false;
    }
    TreeNode *source = m_d->clipboardSource;
    const bool sourceWasExpanded = source && isExpanded(source);
    if (sourceWasExpanded)
        m_d->collapseQuietly(source);
    m_undo.beginMacro(tr("Drop"));
    m_d->place(dragged, std::move(copies), parent, row);
    m_undo.endMacro();
    if (sourceWasExpanded && m_d->clipboardSource)
        m_d->expandFully(m_d->clipboardSource);
    m_d->dragNodes.clear();
    m_d->expand(parent);
    emit treeModified();
    emit marksChanged();
    emit refreshRequested();
    return true;
}

// --- Commands -------------------------------------------------------------------

void TreeEditor::addChild()
{
    if (!m_d->mayLeaveFocusedNode())
        return;
    TreeNode *focused = focusedNode();
    if (!focused || isSeparator(focused))
        return;
    m_d->insertNewConnection(focused, 0);
    if (!focused->hasChildren())
        return;
    TreeNode *added = focused->child(0);
    m_d->expand(focused);
    m_d->finishAdd(added, true);
}

void TreeEditor::addSibling()
{
    const auto [focused, parent, row] = m_d->afterFocused();
    if (!focused)
        return;
    m_d->insertNewConnection(parent, row);
    TreeNode *added = parent->child(static_cast<std::size_t>(row));
    m_d->expand(focused);
    m_d->finishAdd(added, true);
}

void TreeEditor::addSeparator()
{
    if (!m_d->mayLeaveFocusedNode())
        return;
    TreeNode *focused = focusedNode();
    if (!focused)
        return;
    TreeNode *parent = focused->isTop() ? focused : focused->parent();
    // On the top node the separator becomes its last child. With three children it goes to row 3,
    // where the lookup below finds it. On any other node it goes right after that node.
    const int row = focused->isTop() ? static_cast<int>(focused->childCount()) : static_cast<int>(focused->row()) + 1;
    m_undo.push(new InsertNodesCommand(tree(), pathOf(parent), row,
                                       std::make_unique<TreeNode>(newSeparatorData(defaultColors()))));
    TreeNode *added = parent->child(static_cast<std::size_t>(row));
    if (focused->isTop())
        m_d->expand(focused);
    m_d->finishAdd(added, false);
}

void TreeEditor::duplicateSelected()
{
    const auto [focused, parent, row] = m_d->afterFocused();
    if (!focused)
        return;
    const bool wasExpanded = isExpanded(focused);
    if (wasExpanded)
        m_d->collapseQuietly(focused);
    m_d->pasting = true;
    m_undo.beginMacro(tr("Duplicate"));
    m_undo.push(new InsertNodesCommand(tree(), pathOf(parent), row, NodeTree::cloneSubtree(focused)));
    TreeNode *copy = parent->child(static_cast<std::size_t>(row));
    // A separator keeps its name; anything else gets a name no sibling has.
    const std::string name = makeCopyName(copy);
    if (name != copy->name())
        m_undo.push(new RenameNodeCommand(tree(), pathOf(copy), name));
    m_undo.endMacro();
    m_d->pasting = false;
    if (wasExpanded) {
        m_d->expand(focused);
        m_d->expand(copy);
    }
    m_d->finishAdd(copy, false);
}

void TreeEditor::deleteSelected()
{
    std::vector<TreeNode *> selected = selectedNodes();
    if (selected.empty() || isSelected(tree().top()))
        return;
    TreeNode *focused = focusedNode();
    TreeNode *parent = focused && !focused->isTop() ? focused->parent() : tree().top();

    auto removeSelected = [&] {
        // The parent to focus afterwards must survive the delete.
        for (TreeNode *n : selected)
            while (parent && !parent->isTop() && n->contains(parent))
                parent = parent->parent();
        if (!parent)
            parent = tree().top();
        std::vector<RowPath> paths;
        for (TreeNode *n : selected)
            paths.push_back(pathOf(n));
        ++m_d->quiet;
        ++m_d->silent;
        m_undo.push(new RemoveNodesCommand(tree(), std::move(paths)));
        --m_d->silent;
        --m_d->quiet;
        m_d->focusQuietly(parent);
        emit treeModified();
    };

    if (m_d->pending()) {
        const std::string name = m_lastTouched ? m_lastTouched->name() : std::string();
        const DialogButton answer =
            m_dialogs.message(MessageIcon::Warning,
                              tr("Do you want to discard all data assosiated with '%1' ?").arg(fromWindows1252(name)),
                              {DialogButton::Yes, DialogButton::No});
        if (answer == DialogButton::Yes) {
            m_d->guard->discardPendingEdit();
            removeSelected();
        }
        emit refreshRequested();
        return;
    }

    // Count the selected connections (separators aside) in tree order and
    // keep the last one for the question.
    int count = 0;
    const TreeNode *last = nullptr;
    for (TreeNode *n : selected) {
        if (n->isTop() || isSeparator(n))
            continue;
        ++count;
        last = n;
    }
    bool confirmed = true;
    if (count == 1) {
        QString text;
        bool ask = true;
        if (last->hasChildren())
            text = tr("Connection '%1' with all descendants and associated data will be deleted.\r"
                      "Do you want to continue?");
        else if (!last->record().macro.empty() || !last->record().popup.empty())
            text = tr("Connection '%1' with associated data will be deleted.\rDo you want to continue?");
        else
            ask = false;
        if (ask) {
            text = text.arg(fromWindows1252(last->name()));
            confirmed = m_dialogs.message(MessageIcon::Warning, text, {DialogButton::Yes, DialogButton::No})
                        != DialogButton::No;
        }
    } else if (count >= 2) {
        const QString text =
            tr("Deleting %1 connections. All descendant connections will be also deleted.\rDo you want to continue?")
                .arg(count);
        confirmed = m_dialogs.message(MessageIcon::Confirmation, text, {DialogButton::Yes, DialogButton::No})
                    == DialogButton::Yes;
    }
    if (confirmed)
        removeSelected();
    emit refreshRequested();
}

void TreeEditor::moveUp()
{
    TreeNode *focused = focusedNode();
    if (focused && !focused->isTop() && focused->row() > 0) {
        // Rows are counted with the node still in place, so going up by one means the row of the
        // sibling before it.
        m_undo.push(new MoveNodeCommand(tree(), pathOf(focused), pathOf(focused->parent()),
                                        static_cast<int>(focused->row()) - 1));
        emit treeModified();
    }
    emit refreshRequested();
}

void TreeEditor::moveDown()
{
    TreeNode *focused = focusedNode();
    if (focused && !focused->isTop() && focused->row() + 1 < focused->parent()->childCount()) {
        // The target is the gap behind the next sibling, counted before the node is taken out.
        // From row 1 the target is 3, and the node ends in row 2. Adding 1 would name the gap
        // where it already stands.
        m_undo.push(new MoveNodeCommand(tree(), pathOf(focused), pathOf(focused->parent()),
                                        static_cast<int>(focused->row()) + 2));
        emit treeModified();
    }
    emit refreshRequested();
}

void TreeEditor::cut()
{
    const std::vector<TreeNode *> nodes = m_d->startClipboardCommand();
    if (nodes.empty()) {
        emit refreshRequested();
        return;
    }
    m_d->finishClipboardCommand(mimeDataFor(nodes, true), nodes);
    m_d->cutFlag = true;
    emit marksChanged();
    emit refreshRequested();
}

void TreeEditor::copy()
{
    const std::vector<TreeNode *> nodes = m_d->startClipboardCommand();
    m_d->cutFlag = false;
    m_d->cutNodes.clear();
    m_d->cutToken = 0;
    if (!nodes.empty()) {
        QMimeData *data = mimeDataFor(nodes, false);
        m_d->dragNodes.clear();
        m_d->dragToken = 0;
        m_d->finishClipboardCommand(data, nodes);
    }
    emit marksChanged();
    emit refreshRequested();
}

void TreeEditor::paste()
{
    TreeNode *focused = focusedNode();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!focused || !data || !data->hasFormat(kMimeType))
        return;
    bool cutData = false;
    const int token = m_d->ownToken(data, &cutData);
    // A cut of this editor whose nodes are all still here moves them.
    std::vector<TreeNode *> moving;
    if (token != 0 && cutData && token == m_d->cutToken)
        moving = m_d->cutNodes;
    for (TreeNode *n : moving)
        if (n->contains(focused))
            return; // a branch cannot go into itself
    std::vector<std::unique_ptr<TreeNode>> copies;
    if (moving.empty()) {
        copies = subtreesFrom(data);
        if (copies.empty())
            return; // nothing usable on the clipboard
    }
    const bool wasCut = m_d->cutFlag;
    m_d->cutFlag = false;

    TreeNode *source = m_d->clipboardSource;
    const bool sourceWasExpanded = source && isExpanded(source);
    if (sourceWasExpanded)
        m_d->collapseQuietly(source);
    // Rows that join an open node make the view lay out every row it shows
    // again; under a closed one only the new rows are laid out, when it
    // opens below (and the view then scrolls to it).
    if (moving.empty() && !focused->isTop())
        m_d->collapseQuietly(focused);
    m_d->pasting = true;
    m_undo.beginMacro(tr("Paste"));
    m_d->place(moving, std::move(copies), focused, 0);
    m_undo.endMacro();
    m_d->pasting = false;
    if (!moving.empty()) {
        // The moved nodes are where the paste put them; a second paste copies.
        m_d->cutNodes.clear();
        m_d->cutToken = 0;
    }
    if (sourceWasExpanded && m_d->clipboardSource)
        m_d->expandFully(m_d->clipboardSource);
    if (wasCut)
        emit marksChanged();
    m_d->expand(focused);
    m_d->focusQuietly(focused);
    emit treeModified();
    emit refreshRequested();
}

void TreeEditor::selectAll()
{
    if (m_d->pending() && m_lastTouched) {
        // Leaving the edited node raises the apply question; select all only
        // when it was answered.
        if (!m_d->askApply(m_lastTouched))
            return;
    }
    // Collected first and applied in one call, so that the selection changes once and not for
    // every node. The top node is added by hand, since forEach() does not visit it.
    QItemSelection all;
    all.select(m_model.index(tree().top()), m_model.index(tree().top()));
    tree().forEach([&](TreeNode *n) {
        const QModelIndex i = m_model.index(n);
        all.select(i, i);
        return true;
    });
    m_selection->select(all, QItemSelectionModel::Select);
    emit refreshRequested();
}

void TreeEditor::selectFromRoot()
{
    // Without a question the call cannot be cancelled, so its result is not needed.
    extendSelectionToRoot(false);
    emit refreshRequested();
}

void TreeEditor::expandAll()
{
    // Opening branches above the focused node pushes it down, hence the request to scroll to it.
    m_d->expandFully(tree().top());
    if (TreeNode *focused = focusedNode())
        emit scrollToRequested(focused);
}

void TreeEditor::collapseAll()
{
    // Starts at the children of the top node, so the first level stays in view. Branches are
    // closed at every depth and do not come up open inside when one is opened again.
    for (const auto &child : tree().top()->children()) {
        std::vector<TreeNode *> stack{child.get()};
        while (!stack.empty()) {
            TreeNode *n = stack.back();
            stack.pop_back();
            m_d->collapseQuietly(n);
            for (const auto &c : n->children())
                stack.push_back(c.get());
        }
    }
    // The focus and the selection leave nodes that are now hidden.
    TreeNode *focused = focusedNode();
    // A focused node on the first level stays visible. A deeper one hands the focus to its
    // ancestor on the first level, and the selection is dealt with separately below.
    if (focused && !focused->isTop() && focused->parent() && !focused->parent()->isTop()) {
        TreeNode *visible = focused;
        while (!visible->parent()->isTop())
            visible = visible->parent();
        ++m_d->quiet;
        ++m_d->silent;
        m_selection->setCurrentIndex(m_model.index(visible), QItemSelectionModel::NoUpdate);
        --m_d->silent;
        --m_d->quiet;
        m_lastTouched = visible;
        emit focusChanged(visible);
    }
    // Everything below the first level is hidden now and is deselected. If nothing else was
    // selected, the focused node is, so that the commands have a node to work on.
    for (TreeNode *n : selectedNodes())
        if (!n->isTop() && !n->parent()->isTop())
            setSelected(n, false);
    if (selectedCount() == 0 && focusedNode())
        setSelected(focusedNode(), true);
    emit refreshRequested();
}

namespace {

void putPathOnClipboard(std::string path)
{
    // A path with a blank is put in quotation marks, so that it stays one argument on a command
    // line.
    if (path.find(' ') != std::string::npos)
        path = "\"" + path + "\"";
    QGuiApplication::clipboard()->setText(fromWindows1252(path));
}

} // namespace

void TreeEditor::copyNodePath()
{
    TreeNode *focused = focusedNode();
    if (!focused)
        return;
    std::vector<const TreeNode *> chain;
    // Collected from the node upwards and read backwards below: C in B in A gives \A\B\C. The
    // names are joined as they are.
    for (const TreeNode *n = focused; n && !n->isTop(); n = n->parent())
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += "\\" + (*it)->name();
    // The top node has no name below itself: its path is the bare "\".
    putPathOnClipboard(path.empty() ? std::string("\\") : path);
}

void TreeEditor::copyLastTouchedNodePath()
{
    if (!m_lastTouched || m_lastTouched->isTop())
        return;
    // Takes its text from nodePath(), unlike copyNodePath(), which joins the names itself. Nothing
    // reaches the clipboard for the top node or when no node has been touched.
    putPathOnClipboard(nodePath(m_lastTouched));
}

} // namespace vantor
