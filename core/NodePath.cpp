// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodePath.h"

#include "core/NodeText.h"

#include <vector>

namespace vantor {
namespace {

// Builds a node's path by climbing towards the top while collecting pointers to the names, then
// joining them in reverse, so the tree form and the flat form give the same text.
std::string join(const std::vector<const std::string *> &namesBottomUp)
{
    std::string path;
    for (auto it = namesBottomUp.rbegin(); it != namesBottomUp.rend(); ++it) {
        path += '\\';
        path += escapeName(**it);
    }
    return path;
}

} // namespace

std::string nodePath(const TreeNode *node)
{
    std::vector<const std::string *> names;
    for (const TreeNode *n = node; n && !n->isTop(); n = n->parent())
        names.push_back(&n->record().name);
    return join(names);
}

std::string nodePath(const NodeList &data, int index)
{
    std::vector<const std::string *> names;
    // flatParent gives -1 above the first level, which ends the climb; an index out of range
    // leaves the path empty.
    for (int i = index; i >= 0 && i < static_cast<int>(data.size()); i = flatParent(data, i))
        names.push_back(&data[static_cast<std::size_t>(i)].name);
    return join(names);
}

} // namespace vantor
