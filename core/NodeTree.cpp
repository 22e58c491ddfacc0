// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeTree.h"

#include <algorithm>

namespace vantor {

TreeNode::~TreeNode()
{
    // Nodes go in pre-order, the order a load allocated them in, so that the
    // allocator can merge the freed memory back into large blocks.
    std::vector<std::unique_ptr<TreeNode>> pending = std::move(m_children);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        std::unique_ptr<TreeNode> n = std::move(pending.back());
        pending.pop_back();
        for (auto c = n->m_children.rbegin(); c != n->m_children.rend(); ++c)
            pending.push_back(std::move(*c));
        n->m_children.clear();
    }
}

std::size_t TreeNode::row() const
{
    if (!m_parent)
        return 0;
    const auto &siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

NodeTree::NodeTree()
{
    m_top.data.level = 0;
    m_top.data.imageIndex = 0;
}

std::string NodeTree::topCaption(const std::string &computerName)
{
    return "This computer (" + computerName + ")";
}

TreeNode *NodeTree::addChild(TreeNode *parent, NodeRecord data, int pos)
{
    auto node = std::make_unique<TreeNode>();
    node->data = std::move(data);
    return insert(parent, std::move(node), pos);
}

std::unique_ptr<TreeNode> NodeTree::take(TreeNode *node)
{
    if (!node || !node->m_parent)
        return nullptr;
    auto &siblings = node->m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [node](const std::unique_ptr<TreeNode> &p) { return p.get() == node; });
    if (it == siblings.end())
        return nullptr;
    std::unique_ptr<TreeNode> owned = std::move(*it);
    siblings.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

TreeNode *NodeTree::insert(TreeNode *parent, std::unique_ptr<TreeNode> subtree, int pos)
{
    if (!parent || !subtree)
        return nullptr;
    TreeNode *raw = subtree.get();
    raw->m_parent = parent;
    setLevels(raw, parent->data.level + 1);
    auto &siblings = parent->m_children;
    if (pos < 0 || static_cast<std::size_t>(pos) >= siblings.size())
        siblings.push_back(std::move(subtree));
    else
        siblings.insert(siblings.begin() + pos, std::move(subtree));
    return raw;
}

void NodeTree::setLevels(TreeNode *node, std::int32_t level)
{
    node->data.level = level;
    if (node->m_children.empty())
        return; // the common case when a loader adds one node after another
    std::vector<std::pair<TreeNode *, std::int32_t>> pending{{node, level}};
    while (!pending.empty()) {
        auto [n, l] = pending.back();
        pending.pop_back();
        n->data.level = l;
        for (auto &c : n->m_children)
            pending.emplace_back(c.get(), l + 1);
    }
}

void NodeTree::clear()
{
    m_top.m_children.clear();
}

std::size_t NodeTree::size() const
{
    std::size_t n = 0;
    forEach([&n](const TreeNode *) { ++n; return true; });
    return n;
}

TreeNode *NodeTree::next(TreeNode *node)
{
    if (!node)
        return nullptr;
    if (!node->m_children.empty())
        return node->m_children.front().get();
    while (node->m_parent) {
        TreeNode *parent = node->m_parent;
        const std::size_t r = node->row();
        if (r + 1 < parent->m_children.size())
            return parent->m_children[r + 1].get();
        node = parent;
    }
    return nullptr;
}

const TreeNode *NodeTree::next(const TreeNode *node)
{
    return next(const_cast<TreeNode *>(node));
}

void NodeTree::forEach(const std::function<bool(TreeNode *)> &visit)
{
    // Iterative, with an explicit stack of (node, next child) so that deep
    // trees never exhaust the call stack and siblings are not searched.
    std::vector<std::pair<TreeNode *, std::size_t>> stack;
    stack.emplace_back(&m_top, 0);
    while (!stack.empty()) {
        auto &[node, i] = stack.back();
        if (i >= node->m_children.size()) {
            stack.pop_back();
            continue;
        }
        TreeNode *c = node->m_children[i++].get();
        if (!visit(c))
            return;
        stack.emplace_back(c, 0);
    }
}

void NodeTree::forEach(const std::function<bool(const TreeNode *)> &visit) const
{
    const_cast<NodeTree *>(this)->forEach([&visit](TreeNode *n) { return visit(n); });
}

int NodeTree::absoluteIndex(const TreeNode *node) const
{
    if (node == &m_top)
        return 0;
    int index = 0;
    int found = -1;
    forEach([&](const TreeNode *n) {
        ++index;
        if (n == node) {
            found = index;
            return false;
        }
        return true;
    });
    return found;
}

TreeNode *NodeTree::nodeAt(int absoluteIndex)
{
    if (absoluteIndex == 0)
        return &m_top;
    if (absoluteIndex < 0)
        return nullptr;
    int index = 0;
    TreeNode *found = nullptr;
    forEach([&](TreeNode *n) {
        if (++index == absoluteIndex) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace vantor
