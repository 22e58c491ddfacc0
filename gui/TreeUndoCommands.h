// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeTree.h"

#include <QUndoCommand>

#include <memory>
#include <vector>

namespace vantor {

// Undoable edits of a NodeTree. Commands name nodes by their row path (the
// rows from the top node down, NodeTree::rowPath), never by pointer: a
// pointer dies with a delete that a later undo brings back as a new node,
// while a row path names the same place again once the commands after this
// one have been undone. Each command also works as a child of a macro
// command (a paste followed by its unique-name renames).
//
// A command whose nodes are not there when it is first pushed marks itself
// obsolete, and QUndoStack drops it.
using RowPath = std::vector<int>;

// Adds subtrees under one parent as consecutive rows: add child, add
// sibling, add separator, duplicate, paste, drop of a copy, import.
class InsertNodesCommand : public QUndoCommand
{
public:
    // row -1 (or past the end): after the last child.
    InsertNodesCommand(NodeTree &tree, RowPath parent, int row, std::vector<std::unique_ptr<TreeNode>> subtrees,
                       QUndoCommand *parentCommand = nullptr);
    InsertNodesCommand(NodeTree &tree, RowPath parent, int row, std::unique_ptr<TreeNode> subtree,
                       QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

private:
    NodeTree &m_tree;
    RowPath m_parent;
    int m_row;
    // The subtrees while they are not in the tree.
    std::vector<std::unique_ptr<TreeNode>> m_held;
    std::size_t m_count;
};

// Removes nodes with their subtrees: delete, cut. A node that lies below
// another one of the list goes with it and is not counted twice.
class RemoveNodesCommand : public QUndoCommand
{
public:
    RemoveNodesCommand(NodeTree &tree, std::vector<RowPath> nodes, QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

    // The paths actually removed, in tree order.
    const std::vector<RowPath> &nodes() const { return m_nodes; }

private:
    NodeTree &m_tree;
    std::vector<RowPath> m_nodes;
    std::vector<std::unique_ptr<TreeNode>> m_held; // same order as m_nodes
};

// Moves one node with its subtree: move up/down, drop of a move, paste of a
// cut. row counts before the move, as NodeTree::move says.
class MoveNodeCommand : public QUndoCommand
{
public:
    MoveNodeCommand(NodeTree &tree, RowPath node, RowPath newParent, int row, QUndoCommand *parentCommand = nullptr);
    // count consecutive siblings from node on, as one block
    // (NodeTree::moveRange).
    MoveNodeCommand(NodeTree &tree, RowPath node, std::size_t count, RowPath newParent, int row,
                    QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

private:
    NodeTree &m_tree;
    RowPath m_node;
    std::size_t m_count;
    RowPath m_newParent;
    int m_row;
    // Filled by redo: where the node ended up, and where its old parent and
    // row are once it has moved.
    RowPath m_movedTo;
    RowPath m_oldParentAfter;
    int m_oldRow = 0;
    bool m_done = false;
};

// Replaces a node's record: Apply of the node pages, conversion to or from
// a separator line.
class SetRecordCommand : public QUndoCommand
{
public:
    SetRecordCommand(NodeTree &tree, RowPath node, NodeRecord record, QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

private:
    bool swap();
    NodeTree &m_tree;
    RowPath m_node;
    NodeRecord m_other; // the record the next redo or undo puts in place
};

// Changes a node's name only: in-place renaming, unique names after paste.
class RenameNodeCommand : public QUndoCommand
{
public:
    RenameNodeCommand(NodeTree &tree, RowPath node, std::string name, QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

private:
    bool swap();
    NodeTree &m_tree;
    RowPath m_node;
    std::string m_other;
};

// Changes the names of several nodes as one command: the unique names after
// a paste, drop or import, however many they are.
class RenameNodesCommand : public QUndoCommand
{
public:
    struct Rename {
        RowPath node;
        std::string name;
    };
    RenameNodesCommand(NodeTree &tree, std::vector<Rename> renames, QUndoCommand *parentCommand = nullptr);

    void redo() override;
    void undo() override;

private:
    NodeTree &m_tree;
    // The names the next redo or undo puts in place.
    std::vector<Rename> m_renames;
    bool m_done = false;
};

} // namespace vantor
