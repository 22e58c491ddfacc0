// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

// A node of the tree form. The tree owns its nodes; parent links are plain
// back pointers that stay valid while the node is in the tree.
class TreeNode
{
public:
    TreeNode() = default;
    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;
    // Tears the subtree down without recursion: a hand-made file can nest
    // thousands of levels deep.
    ~TreeNode();

    NodeRecord data;

    TreeNode *parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TreeNode>> &children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    TreeNode *child(std::size_t i) const { return m_children[i].get(); }
    bool hasChildren() const { return !m_children.empty(); }
    // Position among the parent's children; 0 for the top node.
    std::size_t row() const;
    bool isTop() const { return m_parent == nullptr; }

private:
    friend class NodeTree;
    TreeNode *m_parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> m_children;
};

// The tree form used by the configuration utility: one top node (level 0,
// never stored) above the first-level connections.
class NodeTree
{
public:
    NodeTree();
    NodeTree(const NodeTree &) = delete;
    NodeTree &operator=(const NodeTree &) = delete;

    TreeNode *top() { return &m_top; }
    const TreeNode *top() const { return &m_top; }

    // Caption of the top node: "This computer (" + computer name + ")".
    static std::string topCaption(const std::string &computerName);

    // Adds a node under parent at position pos (-1: last). Level is set from
    // the parent (parent's Level + 1).
    TreeNode *addChild(TreeNode *parent, NodeRecord data, int pos = -1);
    // Removes node (and its subtree) from the tree and hands it to the caller.
    std::unique_ptr<TreeNode> take(TreeNode *node);
    // Re-inserts a taken subtree under parent at pos (-1: last); levels of the
    // whole subtree are recomputed.
    TreeNode *insert(TreeNode *parent, std::unique_ptr<TreeNode> subtree, int pos = -1);
    void remove(TreeNode *node) { take(node); }
    void clear();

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

private:
    static void setLevels(TreeNode *node, std::int32_t level);
    TreeNode m_top;
};

} // namespace vantor
