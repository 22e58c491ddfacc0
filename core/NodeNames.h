// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/Translate.h"
#include "core/NodeTree.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Rules that keep node names usable, the icon number of a node, the load-time
// upgrade of old option markers and the contents of new nodes.

inline constexpr const char *kNewNodeNamePrefix = "Unnamed connection #";

// A name for a new connection: "Unnamed connection #" + the first n from 1 on
// whose name occurs nowhere in the names of all nodes joined together (so #1
// is taken while a node named "Unnamed connection #12" exists).
std::string makeNewNodeName(const NodeTree &tree);
std::string makeNewNodeName(const NodeList &data);

// A name for node that no sibling has: the name itself, else "Copy of " +
// name, else "Copy (2) of " + name, "Copy (3) of " ... Separators keep their
// name. Comparison is exact and case-sensitive.
std::string makeCopyName(const TreeNode *node);

// One rename that makeNamesUnique would do.
struct NodeRename {
    TreeNode *node = nullptr;
    std::string name;
    // Planned with incoming subtrees: node lies in one of them, outside the
    // tree.
    bool incoming = false;
};

// The renames that make the children of parent unique and, below them, those
// of every node: within one parent the children are visited from the last to
// the first, so of two clashing siblings the later one is renamed. The tree
// is not changed; an editor applies the list as one undoable step.
std::vector<NodeRename> planUniqueNames(const TreeNode *parent);
// The same renames as planUniqueNames(parent) once the subtrees incoming
// stand at rows at, at + 1, ... among parent's children (at past the end:
// after the last), planned before they are inserted: a rename may name a
// node of incoming (marked as such) or one already below parent.
std::vector<NodeRename> planUniqueNames(const TreeNode *parent, const std::vector<std::unique_ptr<TreeNode>> &incoming,
                                        std::size_t at);

// Applies planUniqueNames(parent) through tree (which tells its listeners);
// renamed (if given) is called after each rename. Returns the number of
// renamed nodes.
int makeNamesUnique(NodeTree &tree, TreeNode *parent, const std::function<void(TreeNode *)> &renamed = {});

inline constexpr const char *kNameHasAmpersandMessage =
    QT_TRANSLATE_NOOP("NodeNames", "Connection name cannot contain '&' character.");
inline constexpr const char *kNameNotUniqueMessage =
    QT_TRANSLATE_NOOP("NodeNames", "Connection name has to be unique among its sibling connections.");
// Callers refuse an empty name themselves, with this text.
inline constexpr const char *kNameEmptyMessage = QT_TRANSLATE_NOOP("NodeNames", "Connection name cannot be empty.");

// Checks candidate as the new name of node: the warning to show (one of the
// texts above), or an empty text when the name may be used.
std::string validateNodeName(std::string_view candidate, const TreeNode *node);

// Older files kept the options as markers inside the texts: "$SNIPPET$" and
// "$LOGIT$" in the (still encoded) macro, a "=" before the schedule. Moves
// them into Flags; a snippet is neither logged nor scheduled.
void upgradeLegacyOptions(NodeRecord &record);

// Icon numbers of nodes (also the pictures of the tree's image list).
enum NodeImage : int {
    TopNodeImage = 0,
    EmptyMacroImage = 1,
    SnippetImage = 2,
    SeparatorImage = 3,
    HiddenImage = 4,
    OrphanSnippetImage = 5,
    ConnectionImage = 6,
    OrphanConnectionImage = 7,
    ScheduledConnectionImage = 8,
    ScheduledOrphanConnectionImage = 9,
};

// The icon number of node, whose Macro is field-encoded (the form the tree
// keeps); an empty macro is one that is empty after trimming the decoded text.
// Scheduled means NodeFlag::Schedule.
int nodeImageIndex(const NodeRecord &node, bool isTopNode);
// The same as the tree shows it live, where a Schedule beginning with "="
// (the old marker) counts as scheduled too.
int liveNodeImageIndex(const NodeRecord &node, bool isTopNode);

// A new connection named name. parent is the record of the node it goes
// under, or nullptr under the top node. Under the top node it gets
// defaultColorString and no flags; under another node the parent's Colors and
// the parent's NodeFlag::LogSession bit. Level is left to the tree that takes the
// node (NodeTree::addChild sets it).
NodeRecord newConnectionData(std::string name, const NodeRecord *parent, std::string_view defaultColorString);
// A new separator line.
NodeRecord newSeparatorData(std::string_view defaultColorString);

} // namespace vantor
