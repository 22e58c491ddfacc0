// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class NodeTree;

// A node of the tree form. The tree owns its nodes; parent links are plain
// back pointers that stay valid while the node is in the tree. The record is
// read here and changed only through the NodeTree, which tells its listeners.
class TreeNode
{
public:
    TreeNode() = default;
    explicit TreeNode(NodeRecord record) : m_record(std::move(record)) {}
    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;
    // Tears the subtree down without recursion: a hand-made file can nest
    // thousands of levels deep.
    ~TreeNode();

    const NodeRecord &record() const { return m_record; }
    const std::string &name() const { return m_record.name; }

    TreeNode *parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TreeNode>> &children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    TreeNode *child(std::size_t i) const { return m_children[i].get(); }
    bool hasChildren() const { return !m_children.empty(); }
    // Position among the parent's children; 0 for the top node and for the
    // root of a subtree outside any tree.
    std::size_t row() const { return m_row; }
    // Whether node is this node or lies below it.
    bool contains(const TreeNode *node) const;
    // The top node of a tree, or the root of a subtree taken out of one.
    bool isTop() const { return m_parent == nullptr; }

private:
    friend class NodeTree;
    NodeRecord m_record;
    TreeNode *m_parent = nullptr;
    std::size_t m_row = 0;
    std::vector<std::unique_ptr<TreeNode>> m_children;
};

// Told about every change of a NodeTree, before and after it happens, in the
// shape a Qt item model needs (rows are positions among a parent's children).
// Every method does nothing by default.
class NodeTreeListener
{
public:
    virtual ~NodeTreeListener() = default;

    // Rows first..last of parent are about to be filled / have been filled.
    virtual void aboutToInsert(const TreeNode *parent, int first, int last);
    virtual void inserted(const TreeNode *parent, int first, int last);
    // Rows first..last of parent (with their subtrees) are about to go / went.
    virtual void aboutToRemove(const TreeNode *parent, int first, int last);
    virtual void removed(const TreeNode *parent, int first, int last);
    // Rows first..last of srcParent move to destParent, to stand before the
    // row that is destRow before the move (destParent's child count: last).
    virtual void aboutToMove(const TreeNode *srcParent, int first, int last, const TreeNode *destParent,
                             int destRow);
    virtual void moved(const TreeNode *srcParent, int first, int last, const TreeNode *destParent, int destRow);
    // The record of node changed. Levels that follow from the structure
    // after an insert or a move are not reported.
    virtual void dataChanged(const TreeNode *node);
    // Everything below the top node is about to be replaced / was replaced
    // (clear, load, import).
    virtual void aboutToReset();
    virtual void reset();
    // The tree is being destroyed; the listener must not touch it any more.
    virtual void treeDestroyed();
};

// The tree form used by the configuration utility: one top node (level 0,
// never stored) above the first-level connections. Every change goes through
// here and is reported to the registered listeners.
class NodeTree
{
public:
    NodeTree();
    ~NodeTree();
    NodeTree(const NodeTree &) = delete;
    NodeTree &operator=(const NodeTree &) = delete;

    TreeNode *top() { return &m_top; }
    const TreeNode *top() const { return &m_top; }

    // Caption of the top node: "This computer (" + computer name + ")".
    static std::string topCaption(const std::string &computerName);

    // Listeners are told in the order they were added. A listener may add or
    // remove listeners (itself included) while it is being told; one added
    // then hears from the next change on (never the second half of the
    // current one), one removed hears nothing more.
    void addListener(NodeTreeListener *listener);
    void removeListener(NodeTreeListener *listener);

    // Adds a node under parent at position pos (-1 or past the end: last).
    // Level is set from the parent (parent's Level + 1).
    TreeNode *addChild(TreeNode *parent, NodeRecord record, int pos = -1);
    // Removes node (and its subtree) from the tree and hands it to the
    // caller; nullptr for the top node or a node of no tree.
    std::unique_ptr<TreeNode> take(TreeNode *node);
    // Removes count consecutive children of parent from row first on (fewer
    // when the parent has fewer) with one notice, in row order.
    std::vector<std::unique_ptr<TreeNode>> takeRange(TreeNode *parent, std::size_t first, std::size_t count);
    // Inserts a subtree (taken from a tree, or a copy) under parent at pos
    // (-1 or past the end: last); levels of the whole subtree are recomputed.
    TreeNode *insert(TreeNode *parent, std::unique_ptr<TreeNode> subtree, int pos = -1);
    // Inserts several subtrees as consecutive rows from pos on, with one
    // notice. Returns the first inserted node (nullptr when none).
    TreeNode *insert(TreeNode *parent, std::vector<std::unique_ptr<TreeNode>> subtrees, int pos = -1);
    void remove(TreeNode *node) { take(node); }
    // Moves node with its subtree under newParent, before the child that is
    // at row before the move (-1 or past the end: last), as a drop does:
    // move up is row() - 1, move down row() + 2. Refused (false) for the top
    // node and when newParent is node itself or lies in its subtree; a move
    // to where the node already is succeeds without any notice.
    bool move(TreeNode *node, TreeNode *newParent, int row) { return moveRange(node, 1, newParent, row); }
    // The same for count consecutive siblings from node on (fewer when the
    // parent has fewer), with one notice: refused when newParent is one of
    // them or lies below one; a move to where they already are (row from
    // node's row to the row after the last) succeeds without any notice.
    bool moveRange(TreeNode *node, std::size_t count, TreeNode *newParent, int row);
    // Replaces node's record. The Level stays the node's depth. Refused
    // (false) for the top node, whose record stays empty.
    bool setRecord(TreeNode *node, NodeRecord record);
    // Changes the name only (in-place renaming, unique names).
    bool rename(TreeNode *node, std::string name);
    // Renames a node of a subtree that is in no tree (a copy about to be
    // inserted, which takes its name with it): nobody is told.
    static void renameDetached(TreeNode *node, std::string name);
    void clear();

    // Builds a tree without a notice per node: while a BulkReset lives, the
    // changes are not reported, and when it ends the listeners hear one
    // reset. Loading and import use it.
    class BulkReset
    {
    public:
        explicit BulkReset(NodeTree &tree);
        ~BulkReset();
        BulkReset(const BulkReset &) = delete;
        BulkReset &operator=(const BulkReset &) = delete;

    private:
        NodeTree &m_tree;
    };

    // Asks for node's memory (its name, its children) before a walk over
    // many nodes reads it; changes nothing.
    static void prefetch(const TreeNode *node)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&node->m_record.name);
        __builtin_prefetch(&node->m_children);
#else
        (void)node;
#endif
    }

    // A copy of node and its subtree, outside any tree.
    static std::unique_ptr<TreeNode> cloneSubtree(const TreeNode *node);

    // Number of nodes below the top node.
    std::size_t size() const;
    bool empty() const { return m_top.m_children.empty(); }

    // Pre-order visit of every node below the top node; the visitor returns
    // false to stop.
    void forEach(const std::function<bool(TreeNode *)> &visit);
    void forEach(const std::function<bool(const TreeNode *)> &visit) const;

    // Absolute index: top node 0, then pre-order. -1 when node is not found.
    int absoluteIndex(const TreeNode *node) const;
    // Node at an absolute index, or nullptr.
    TreeNode *nodeAt(int absoluteIndex);

    // Next node in pre-order, or nullptr after the last one.
    static TreeNode *next(TreeNode *node);
    static const TreeNode *next(const TreeNode *node);

    // Row numbers from the top node down to node (empty for the top node):
    // a way to name a node that survives the node being taken out and put
    // back, as undo needs.
    static std::vector<int> rowPath(const TreeNode *node);
    // The node a row path names, or nullptr when there is none.
    TreeNode *nodeAtRowPath(const std::vector<int> &path);

private:
    bool notifying() const { return !m_listeners.empty() && m_bulkDepth == 0; }
    // Brackets one change from its first notice to its last; listeners
    // added meanwhile join when it ends.
    class ChangeScope
    {
    public:
        ChangeScope(NodeTree &tree, bool active);
        ~ChangeScope();
        ChangeScope(const ChangeScope &) = delete;
        ChangeScope &operator=(const ChangeScope &) = delete;

    private:
        NodeTree &m_tree;
        bool m_active;
    };
    void endChange();
    template <class Notice>
    void tell(Notice &&notice);
    static void setLevels(TreeNode *node, std::int32_t level);
    static void renumber(TreeNode *parent, std::size_t from);

    TreeNode m_top;
    std::vector<NodeTreeListener *> m_listeners;
    std::vector<NodeTreeListener *> m_joining; // added during a change
    int m_changeDepth = 0;
    int m_tellDepth = 0;
    bool m_listenersRemoved = false;
    int m_bulkDepth = 0;
};

} // namespace vantor
