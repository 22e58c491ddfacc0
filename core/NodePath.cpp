// SPDX-License-Identifier: GPL-3.0-or-later
#include "NodePath.h"

#include "NodeText.h"

#include <vector>

namespace vantor {
namespace {

std::string join(const std::vector<const std::string *> &namesBottomUp)
{
    std::string path;
    for (auto it = namesBottomUp.rbegin(); it != namesBottomUp.rend(); ++it) {
        path += '\\';
        path += EscapeName(**it);
    }
    return path;
}

} // namespace

std::string NodePath(const TreeNode *node)
{
    std::vector<const std::string *> names;
    for (const TreeNode *n = node; n && !n->isTop(); n = n->parent())
        names.push_back(&n->data.Name);
    return join(names);
}

std::string NodePath(const VTData &data, int index)
{
    std::vector<const std::string *> names;
    for (int i = index; i >= 0 && i < static_cast<int>(data.size()); i = FlatParent(data, i))
        names.push_back(&data[static_cast<std::size_t>(i)].Name);
    return join(names);
}

} // namespace vantor
