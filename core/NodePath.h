// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/NodeTree.h"

#include <string>

namespace vantor {

// "\" + the escaped names from the first-level ancestor down to the node,
// joined by "\". The top node (and anything not in a tree) has an empty path.
std::string nodePath(const TreeNode *node);
// The same for the flat form; ancestors are found with FlatParent.
std::string nodePath(const NodeList &data, int index);

} // namespace vantor
