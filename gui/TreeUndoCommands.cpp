// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TreeUndoCommands.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantor {

namespace {

// A path's parent path and last row; the top node has neither.
RowPath parentOf(const RowPath &path)
{
    return RowPath(path.begin(), path.end() - 1);
}

bool isBelow(const RowPath &path, const RowPath &ancestor)
{
    return path.size() > ancestor.size() && std::equal(ancestor.begin(), ancestor.end(), path.begin());
}

// Gives the node at path the name other and keeps its old name in other;
// false when there is no such node.
bool swapName(NodeTree &tree, const RowPath &path, std::string &other)
{
    TreeNode *node = path.empty() ? nullptr : tree.nodeAtRowPath(path);
    if (!node)
        return false;
    std::string previous = node->name();
    tree.rename(node, std::move(other));
    other = std::move(previous);
    return true;
}

} // namespace

// --- InsertNodesCommand ------------------------------------------------------

InsertNodesCommand::InsertNodesCommand(NodeTree &tree, RowPath parent, int row,
                                       std::vector<std::unique_ptr<TreeNode>> subtrees, QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Insert"), parentCommand)
    , m_tree(tree)
    , m_parent(std::move(parent))
    , m_row(row)
    , m_held(std::move(subtrees))
{
    m_held.erase(std::remove(m_held.begin(), m_held.end(), nullptr), m_held.end());
    m_count = m_held.size();
}

InsertNodesCommand::InsertNodesCommand(NodeTree &tree, RowPath parent, int row, std::unique_ptr<TreeNode> subtree,
                                       QUndoCommand *parentCommand)
    : InsertNodesCommand(tree, std::move(parent), row, [&subtree] {
          std::vector<std::unique_ptr<TreeNode>> v;
          v.push_back(std::move(subtree));
          return v;
      }(), parentCommand)
{
}

void InsertNodesCommand::redo()
{
    TreeNode *parent = m_tree.nodeAtRowPath(m_parent);
    if (!parent || m_held.empty()) {
        setObsolete(true);
        return;
    }
    // Fix the row on the first run so that undo knows where to look.
    const std::size_t children = parent->childCount();
    if (m_row < 0 || static_cast<std::size_t>(m_row) > children)
        m_row = static_cast<int>(children);
    m_tree.insert(parent, std::move(m_held), m_row);
    m_held.clear();
}

void InsertNodesCommand::undo()
{
    TreeNode *parent = m_tree.nodeAtRowPath(m_parent);
    if (!parent)
        return;
    // The inserted rows go in one piece: one notice however many they are.
    m_held = m_tree.takeRange(parent, static_cast<std::size_t>(m_row), m_count);
}

// --- RemoveNodesCommand ------------------------------------------------------

RemoveNodesCommand::RemoveNodesCommand(NodeTree &tree, std::vector<RowPath> nodes, QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Delete"), parentCommand)
    , m_tree(tree)
{
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    // Sorted, a node's descendants follow it directly.
    for (RowPath &p : nodes) {
        if (p.empty())
            continue; // the top node stays
        if (!m_nodes.empty() && isBelow(p, m_nodes.back()))
            continue;
        m_nodes.push_back(std::move(p));
    }
}

void RemoveNodesCommand::redo()
{
    if (m_nodes.empty()) {
        setObsolete(true);
        return;
    }
    std::vector<TreeNode *> found;
    found.reserve(m_nodes.size());
    for (const RowPath &p : m_nodes) {
        TreeNode *n = m_tree.nodeAtRowPath(p);
        if (!n) {
            setObsolete(true);
            return;
        }
        found.push_back(n);
    }
    // From the last in tree order back: taking a node only shifts nodes that
    // come after it, so the paths still to go stay right, and undo can put
    // each back at its own path in tree order.
    m_held.resize(m_nodes.size());
    for (std::size_t i = found.size(); i-- > 0;)
        m_held[i] = m_tree.take(found[i]);
}

void RemoveNodesCommand::undo()
{
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (!m_held[i])
            continue;
        TreeNode *parent = m_tree.nodeAtRowPath(parentOf(m_nodes[i]));
        if (parent)
            m_tree.insert(parent, std::move(m_held[i]), m_nodes[i].back());
    }
    m_held.clear();
}

// --- MoveNodeCommand ---------------------------------------------------------

MoveNodeCommand::MoveNodeCommand(NodeTree &tree, RowPath node, RowPath newParent, int row,
                                 QUndoCommand *parentCommand)
    : MoveNodeCommand(tree, std::move(node), 1, std::move(newParent), row, parentCommand)
{
}

MoveNodeCommand::MoveNodeCommand(NodeTree &tree, RowPath node, std::size_t count, RowPath newParent, int row,
                                 QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Move"), parentCommand)
    , m_tree(tree)
    , m_node(std::move(node))
    , m_count(count)
    , m_newParent(std::move(newParent))
    , m_row(row)
{
}

void MoveNodeCommand::redo()
{
    TreeNode *node = m_node.empty() ? nullptr : m_tree.nodeAtRowPath(m_node);
    TreeNode *newParent = m_tree.nodeAtRowPath(m_newParent);
    if (!node || !newParent) {
        setObsolete(true);
        return;
    }
    TreeNode *oldParent = node->parent();
    const int oldRow = static_cast<int>(node->row());
    // Fewer when the parent has fewer: undo moves back as many as moved.
    m_count = std::min(m_count, oldParent->childCount() - node->row());
    if (!m_tree.moveRange(node, m_count, newParent, m_row)) {
        setObsolete(true); // into its own subtree
        return;
    }
    m_movedTo = NodeTree::rowPath(node);
    m_oldParentAfter = NodeTree::rowPath(oldParent);
    m_oldRow = oldRow;
    m_done = true;
}

void MoveNodeCommand::undo()
{
    if (!m_done)
        return;
    TreeNode *node = m_tree.nodeAtRowPath(m_movedTo);
    TreeNode *oldParent = m_tree.nodeAtRowPath(m_oldParentAfter);
    if (!node || !oldParent)
        return;
    // The row counts before the nodes are taken out: back under the same
    // parent and further down, they still occupy rows above their old ones.
    int row = m_oldRow;
    if (node->parent() == oldParent && static_cast<int>(node->row()) < m_oldRow)
        row += static_cast<int>(m_count);
    m_tree.moveRange(node, m_count, oldParent, row);
}

// --- SetRecordCommand --------------------------------------------------------

SetRecordCommand::SetRecordCommand(NodeTree &tree, RowPath node, NodeRecord record, QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Change"), parentCommand)
    , m_tree(tree)
    , m_node(std::move(node))
    , m_other(std::move(record))
{
}

void SetRecordCommand::redo()
{
    if (!swap())
        setObsolete(true);
}

void SetRecordCommand::undo()
{
    swap();
}

bool SetRecordCommand::swap()
{
    TreeNode *node = m_node.empty() ? nullptr : m_tree.nodeAtRowPath(m_node);
    if (!node)
        return false;
    NodeRecord previous = node->record();
    m_tree.setRecord(node, std::move(m_other));
    m_other = std::move(previous);
    return true;
}

// --- RenameNodeCommand -------------------------------------------------------

RenameNodeCommand::RenameNodeCommand(NodeTree &tree, RowPath node, std::string name, QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Rename"), parentCommand)
    , m_tree(tree)
    , m_node(std::move(node))
    , m_other(std::move(name))
{
}

void RenameNodeCommand::redo()
{
    if (!swap())
        setObsolete(true);
}

void RenameNodeCommand::undo()
{
    swap();
}

bool RenameNodeCommand::swap()
{
    return swapName(m_tree, m_node, m_other);
}

// --- RenameNodesCommand ------------------------------------------------------

RenameNodesCommand::RenameNodesCommand(NodeTree &tree, std::vector<Rename> renames, QUndoCommand *parentCommand)
    : QUndoCommand(QCoreApplication::translate("TreeCommands", "Rename"), parentCommand)
    , m_tree(tree)
    , m_renames(std::move(renames))
{
}

void RenameNodesCommand::redo()
{
    if (!m_done) {
        // The first run: every node must be there, or nothing is renamed.
        for (const Rename &r : m_renames) {
            if (r.node.empty() || !m_tree.nodeAtRowPath(r.node)) {
                setObsolete(true);
                return;
            }
        }
        if (m_renames.empty()) {
            setObsolete(true);
            return;
        }
        m_done = true;
    }
    for (Rename &r : m_renames)
        swapName(m_tree, r.node, r.name);
}

void RenameNodesCommand::undo()
{
    for (auto r = m_renames.rbegin(); r != m_renames.rend(); ++r)
        swapName(m_tree, r->node, r->name);
}

} // namespace vantor
