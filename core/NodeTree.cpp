// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeTree.h"

#include "core/Translate.h"

#include <algorithm>

namespace vantor {

// Keeps an ordered tree of records in which each child knows its parent and row, and tells
// listeners about changes. An insert, removal or move checks its arguments, opens a ChangeScope,
// sends the first notice, edits the child vectors, repairs the links, rows and levels, and sends
// the second notice. m_row must match the index in the parent's vector, since take, moveRange,
// next and rowPath use it instead of searching. While m_bulkDepth is above zero, a single reset
// pair replaces those notices. Walks down the tree use explicit stacks, so deep nesting cannot
// exhaust the call stack.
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

bool TreeNode::contains(const TreeNode *node) const
{
    // Climbs from node towards the root, so the cost is node's depth, not the size of this
    // subtree. A null node gives false.
    for (; node; node = node->m_parent) {
        if (node == this)
            return true;
    }
    return false;
}

void NodeTreeListener::aboutToInsert(const TreeNode *, int, int) {}
void NodeTreeListener::inserted(const TreeNode *, int, int) {}
void NodeTreeListener::aboutToRemove(const TreeNode *, int, int) {}
void NodeTreeListener::removed(const TreeNode *, int, int) {}
void NodeTreeListener::aboutToMove(const TreeNode *, int, int, const TreeNode *, int) {}
void NodeTreeListener::moved(const TreeNode *, int, int, const TreeNode *, int) {}
void NodeTreeListener::dataChanged(const TreeNode *) {}
void NodeTreeListener::aboutToReset() {}
void NodeTreeListener::reset() {}
void NodeTreeListener::treeDestroyed() {}

NodeTree::NodeTree()
{
    // Children get their parent's level + 1, so first-level nodes come out as 1.
    m_top.m_record.level = 0;
    m_top.m_record.imageIndex = 0;
}

NodeTree::~NodeTree()
{
    // Sent from the destructor body, while the members still exist: a listener may still call
    // removeListener from this notice.
    tell([](NodeTreeListener *l) { l->treeDestroyed(); });
}

std::string NodeTree::topCaption(const std::string &computerName)
{
    return formatText(translate("NodeTree", "This computer (%1)"), {computerName});
}

void NodeTree::addListener(NodeTreeListener *listener)
{
    // Null and repeated listeners are ignored. Both lists are searched, so a listener still
    // waiting to join cannot be queued twice.
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()
        || std::find(m_joining.begin(), m_joining.end(), listener) != m_joining.end())
        return;
    // Joining the main list in mid-change would let a listener hear inserted without the
    // aboutToInsert before it.
    if (m_changeDepth > 0)
        m_joining.push_back(listener);
    else
        m_listeners.push_back(listener);
}

NodeTree::ChangeScope::ChangeScope(NodeTree &tree, bool active) : m_tree(tree), m_active(active)
{
    // A quiet change leaves the counter alone; the destructor tests the same flag, so the count
    // stays balanced.
    if (m_active)
        ++m_tree.m_changeDepth;
}

NodeTree::ChangeScope::~ChangeScope()
{
    if (m_active)
        m_tree.endChange();
}

void NodeTree::endChange()
{
    // Waiting listeners join only when the outermost change ends. For a change made inside a
    // BulkReset or by a listener, the depth goes from 2 to 1 and they keep waiting.
    if (--m_changeDepth == 0 && !m_joining.empty()) {
        m_listeners.insert(m_listeners.end(), m_joining.begin(), m_joining.end());
        m_joining.clear();
    }
}

void NodeTree::removeListener(NodeTreeListener *listener)
{
    // A listener added and removed within the same change is still only in this list.
    m_joining.erase(std::remove(m_joining.begin(), m_joining.end(), listener), m_joining.end());
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return;
    // Erasing during a walk would shift later entries under tell's index: with three listeners,
    // erasing entry 1 while it is being told moves entry 2 to 1, and the loop goes on to 2 and
    // misses it.
    if (m_tellDepth > 0) {
        // Someone is walking the list: leave a hole, swept afterwards.
        *it = nullptr;
        m_listenersRemoved = true;
    } else {
        m_listeners.erase(it);
    }
}

template <class Notice>
void NodeTree::tell(Notice &&notice)
{
    if (m_listeners.empty())
        return;
    ++m_tellDepth;
    // Walks by index and rereads the size, because a notice may append to the vector or put null
    // in an entry, and appending would invalidate iterators.
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        if (NodeTreeListener *l = m_listeners[i])
            notice(l);
    }
    // Notices nest when a listener changes the tree. Only the outermost call sweeps the holes,
    // since the outer loops still depend on the positions.
    if (--m_tellDepth == 0 && m_listenersRemoved) {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr), m_listeners.end());
        m_listenersRemoved = false;
    }
}

TreeNode *NodeTree::addChild(TreeNode *parent, NodeRecord record, int pos)
{
    // Any level in record is overwritten by insert.
    return insert(parent, std::make_unique<TreeNode>(std::move(record)), pos);
}

std::unique_ptr<TreeNode> NodeTree::take(TreeNode *node)
{
    if (!node || !node->m_parent)
        return nullptr;
    TreeNode *parent = node->m_parent;
    auto &siblings = parent->m_children;
    const std::size_t r = node->m_row;
    // Confirms that the slot holds this very node before anything is told or removed.
    if (r >= siblings.size() || siblings[r].get() != node)
        return nullptr;
    // Decided once for both notices, so the second is not sent without the first if a listener
    // alters the conditions in between.
    const bool notify = notifying();
    ChangeScope scope(*this, notify);
    const int row = static_cast<int>(r);
    if (notify)
        tell([&](NodeTreeListener *l) { l->aboutToRemove(parent, row, row); });
    std::unique_ptr<TreeNode> owned = std::move(siblings[r]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(r));
    // Starts at r because the next sibling has moved into that slot: after taking row 2 of five,
    // old rows 3 and 4 become 2 and 3.
    renumber(parent, r);
    // A null parent marks the root of a detached subtree; insert refuses a subtree whose parent is
    // still set.
    owned->m_parent = nullptr;
    owned->m_row = 0;
    if (notify)
        tell([&](NodeTreeListener *l) { l->removed(parent, row, row); });
    return owned;
}

std::vector<std::unique_ptr<TreeNode>> NodeTree::takeRange(TreeNode *parent, std::size_t first, std::size_t count)
{
    std::vector<std::unique_ptr<TreeNode>> taken;
    if (!parent || first >= parent->m_children.size() || count == 0)
        return taken;
    auto &siblings = parent->m_children;
    // first is below the size here, so the subtraction cannot wrap. With 5 children, first 3 and
    // count 10, count becomes 2 and the notice names rows 3 to 4.
    count = std::min(count, siblings.size() - first);
    const bool notify = notifying();
    ChangeScope scope(*this, notify);
    const int from = static_cast<int>(first);
    const int to = static_cast<int>(first + count - 1);
    if (notify)
        tell([&](NodeTreeListener *l) { l->aboutToRemove(parent, from, to); });
    const auto begin = siblings.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = begin + static_cast<std::ptrdiff_t>(count);
    // Moving leaves null pointers behind in siblings, which the erase then drops without
    // destroying a node.
    taken.assign(std::make_move_iterator(begin), std::make_move_iterator(end));
    siblings.erase(begin, end);
    renumber(parent, first);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (i + 8 < taken.size())
            prefetch(taken[i + 8].get());
        taken[i]->m_parent = nullptr;
        taken[i]->m_row = 0;
    }
    if (notify)
        tell([&](NodeTreeListener *l) { l->removed(parent, from, to); });
    return taken;
}

TreeNode *NodeTree::insert(TreeNode *parent, std::unique_ptr<TreeNode> subtree, int pos)
{
    // The subtree is passed by value, so a refused one is destroyed with the parameter and does
    // not return to the caller.
    if (!parent || !subtree || subtree->m_parent)
        return nullptr;
    auto &siblings = parent->m_children;
    // With 3 children, pos -1, 3 and 9 all append at row 3, while pos 1 pushes the old rows 1 and
    // 2 back.
    const bool append = pos < 0 || static_cast<std::size_t>(pos) >= siblings.size();
    const std::size_t at = append ? siblings.size() : static_cast<std::size_t>(pos);
    const bool notify = notifying();
    ChangeScope scope(*this, notify);
    if (notify)
        tell([&](NodeTreeListener *l) { l->aboutToInsert(parent, static_cast<int>(at), static_cast<int>(at)); });
    // Kept for the return value, as subtree is empty once it has been moved into the vector.
    TreeNode *raw = subtree.get();
    raw->m_parent = parent;
    raw->m_row = at;
    setLevels(raw, parent->m_record.level + 1);
    if (append) {
        siblings.push_back(std::move(subtree)); // a loader adds one node after another
    } else {
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(subtree));
        renumber(parent, at + 1);
    }
    if (notify)
        tell([&](NodeTreeListener *l) { l->inserted(parent, static_cast<int>(at), static_cast<int>(at)); });
    return raw;
}

TreeNode *NodeTree::insert(TreeNode *parent, std::vector<std::unique_ptr<TreeNode>> subtrees, int pos)
{
    if (!parent)
        return nullptr;
    // Unusable entries go before anything is counted, so the rows in the notices match the rows
    // filled.
    subtrees.erase(std::remove_if(subtrees.begin(), subtrees.end(),
                                  [](const std::unique_ptr<TreeNode> &s) { return !s || s->m_parent; }),
                   subtrees.end());
    if (subtrees.empty())
        return nullptr;
    auto &siblings = parent->m_children;
    const std::size_t at =
        pos < 0 || static_cast<std::size_t>(pos) >= siblings.size() ? siblings.size() : static_cast<std::size_t>(pos);
    const int first = static_cast<int>(at);
    // Inclusive: three subtrees at row 2 give 2 to 4.
    const int last = first + static_cast<int>(subtrees.size()) - 1;
    const bool notify = notifying();
    ChangeScope scope(*this, notify);
    if (notify)
        tell([&](NodeTreeListener *l) { l->aboutToInsert(parent, first, last); });
    // Read now, because the entries of subtrees are null after the move into siblings.
    TreeNode *firstNode = subtrees.front().get();
    // One pass over the new nodes sets all they need: with many of them,
    // each pass costs a read of every one from memory.
    std::size_t row = at;
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < subtrees.size(); ++i) {
        if (i + kAhead < subtrees.size())
            prefetch(subtrees[i + kAhead].get());
        TreeNode *s = subtrees[i].get();
        s->m_parent = parent;
        s->m_row = row++;
        setLevels(s, parent->m_record.level + 1);
    }
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(subtrees.begin()),
                    std::make_move_iterator(subtrees.end()));
    // row now stands just past the new nodes, at the first old sibling that was pushed back.
    renumber(parent, row);
    if (notify)
        tell([&](NodeTreeListener *l) { l->inserted(parent, first, last); });
    return firstNode;
}

bool NodeTree::moveRange(TreeNode *node, std::size_t count, TreeNode *newParent, int row)
{
    if (!node || !node->m_parent || !newParent || count == 0)
        return false;
    TreeNode *oldParent = node->m_parent;
    auto &source = oldParent->m_children;
    const std::size_t from = node->m_row;
    if (from >= source.size() || source[from].get() != node)
        return false;
    // Also keeps from + count below from overflowing for a huge count.
    count = std::min(count, source.size() - from);
    // Into one of the moved subtrees: newParent or one of its ancestors is
    // among them.
    for (const TreeNode *p = newParent; p; p = p->m_parent) {
        // Without this check the moved nodes would end up owning their own new parent, a cycle cut
        // off from the top node.
        if (p->m_parent == oldParent && p->m_row >= from && p->m_row < from + count)
            return false;
    }
    auto &dest = newParent->m_children;
    const std::size_t before =
        row < 0 || static_cast<std::size_t>(row) >= dest.size() ? dest.size() : static_cast<std::size_t>(row);
    // For two nodes from row 1, target rows 1, 2 and 3 all leave the order as it is.
    if (newParent == oldParent && before >= from && before <= from + count)
        return true; // already there
    const int first = static_cast<int>(from);
    const int last = static_cast<int>(from + count - 1);
    const int destRow = static_cast<int>(before);
    const bool notify = notifying();
    ChangeScope scope(*this, notify);
    if (notify)
        tell([&](NodeTreeListener *l) { l->aboutToMove(oldParent, first, last, newParent, destRow); });
    const auto begin = source.begin() + static_cast<std::ptrdiff_t>(from);
    // Held in a vector of their own, since source and dest are the same vector when the parent
    // does not change.
    std::vector<std::unique_ptr<TreeNode>> moving(std::make_move_iterator(begin),
                                                  std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(count)));
    source.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
    // Taking the nodes out shifts the later rows of their own parent.
    const std::size_t at = (newParent == oldParent && before > from) ? before - count : before;
    for (auto &owned : moving) {
        owned->m_parent = newParent;
        // Under the same parent the depth is unchanged, so the walk through each subtree is saved.
        if (newParent != oldParent)
            setLevels(owned.get(), newParent->m_record.level + 1);
    }
    // With children A B C D E, moving B and C before row 4 gives at = 4 - 2 = 2 and the order A D
    // B C E.
    dest.insert(dest.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(moving.begin()),
                std::make_move_iterator(moving.end()));
    if (newParent == oldParent) {
        // Rows before the lower of the two positions have not shifted; in that example numbering
        // starts at 1.
        renumber(newParent, std::min(from, at));
    } else {
        renumber(oldParent, from);
        renumber(newParent, at);
    }
    // destRow is still the row before the move, the same value as in aboutToMove, not the adjusted
    // at.
    if (notify)
        tell([&](NodeTreeListener *l) { l->moved(oldParent, first, last, newParent, destRow); });
    return true;
}

bool NodeTree::setRecord(TreeNode *node, NodeRecord record)
{
    if (!node || node == &m_top)
        return false;
    // The level follows from the position in the tree, so the one passed in is discarded.
    record.level = node->m_record.level;
    node->m_record = std::move(record);
    if (notifying()) {
        ChangeScope scope(*this, true);
        tell([node](NodeTreeListener *l) { l->dataChanged(node); });
    }
    return true;
}

bool NodeTree::rename(TreeNode *node, std::string name)
{
    if (!node || node == &m_top)
        return false;
    node->m_record.name = std::move(name);
    if (notifying()) {
        ChangeScope scope(*this, true);
        tell([node](NodeTreeListener *l) { l->dataChanged(node); });
    }
    return true;
}

void NodeTree::renameDetached(TreeNode *node, std::string name)
{
    if (node)
        node->m_record.name = std::move(name);
}

void NodeTree::clear()
{
    // Lives until the function returns, so listeners hear reset only after the children are gone.
    BulkReset reset(*this);
    m_top.m_children.clear();
}

NodeTree::BulkReset::BulkReset(NodeTree &tree) : m_tree(tree)
{
    // Raised before the first notice, so a listener added during aboutToReset waits and does not
    // hear the matching reset alone.
    ++m_tree.m_changeDepth;
    if (m_tree.m_bulkDepth == 0)
        m_tree.tell([](NodeTreeListener *l) { l->aboutToReset(); });
    ++m_tree.m_bulkDepth;
}

NodeTree::BulkReset::~BulkReset()
{
    // Lowered before the notice, so changes that listeners make in answer to the outermost reset
    // are reported again.
    if (--m_tree.m_bulkDepth == 0)
        m_tree.tell([](NodeTreeListener *l) { l->reset(); });
    // Comes last, so that waiting listeners join after reset has been sent.
    m_tree.endChange();
}

std::unique_ptr<TreeNode> NodeTree::cloneSubtree(const TreeNode *node)
{
    if (!node)
        return nullptr;
    // The root keeps a null parent, which insert requires. Levels are copied as they are and
    // recomputed on insertion.
    auto root = std::make_unique<TreeNode>(node->m_record);
    // Iterative: the subtree may be deeper than the call stack allows.
    std::vector<std::pair<const TreeNode *, TreeNode *>> pending{{node, root.get()}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        to->m_children.reserve(from->m_children.size());
        // Children are appended in source order here; the last-in, first-out stack affects only
        // when their subtrees are filled, not their rows.
        for (const auto &c : from->m_children) {
            auto copy = std::make_unique<TreeNode>(c->m_record);
            copy->m_parent = to;
            copy->m_row = to->m_children.size();
            to->m_children.push_back(std::move(copy));
            pending.emplace_back(c.get(), to->m_children.back().get());
        }
    }
    return root;
}

void NodeTree::setLevels(TreeNode *node, std::int32_t level)
{
    node->m_record.level = level;
    if (node->m_children.empty())
        return; // the common case when a loader adds one node after another
    // Each entry carries the level meant for its node, so no parent has to be looked up.
    std::vector<std::pair<TreeNode *, std::int32_t>> pending{{node, level}};
    while (!pending.empty()) {
        auto [n, l] = pending.back();
        pending.pop_back();
        n->m_record.level = l;
        for (auto &c : n->m_children)
            pending.emplace_back(c.get(), l + 1);
    }
}

void NodeTree::renumber(TreeNode *parent, std::size_t from)
{
    auto &children = parent->m_children;
    // Rows before from must already be right; a from at or past the end does nothing.
    for (std::size_t i = from; i < children.size(); ++i)
        children[i]->m_row = i;
}

std::size_t NodeTree::size() const
{
    std::size_t n = 0;
    // Walks the whole tree on every call; empty() answers the simpler question at once.
    forEach([&n](const TreeNode *) { ++n; return true; });
    return n;
}

TreeNode *NodeTree::next(TreeNode *node)
{
    if (!node)
        return nullptr;
    if (!node->m_children.empty())
        return node->m_children.front().get();
    // After a leaf, climbs until some ancestor has a later sibling. The walk ends at the root, not
    // at the subtree where the caller began.
    while (node->m_parent) {
        TreeNode *parent = node->m_parent;
        const std::size_t r = node->m_row;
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

std::vector<int> NodeTree::rowPath(const TreeNode *node)
{
    std::vector<int> path;
    // In a detached subtree the path is relative to its root. Null gives an empty path, just as
    // the top node does.
    for (; node && node->m_parent; node = node->m_parent)
        path.push_back(static_cast<int>(node->m_row));
    std::reverse(path.begin(), path.end());
    return path;
}

TreeNode *NodeTree::nodeAtRowPath(const std::vector<int> &path)
{
    // An empty path therefore names the top node.
    TreeNode *node = &m_top;
    for (int r : path) {
        if (r < 0 || static_cast<std::size_t>(r) >= node->m_children.size())
            return nullptr;
        node = node->m_children[static_cast<std::size_t>(r)].get();
    }
    return node;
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
        // i refers into the stack, so it is advanced before emplace_back, which may reallocate and
        // leave the reference dangling.
        TreeNode *c = node->m_children[i++].get();
        // The children of c are read after the visit, so nodes added below it are visited too. A
        // visitor that returns true must not have freed c.
        if (!visit(c))
            return;
        stack.emplace_back(c, 0);
    }
}

void NodeTree::forEach(const std::function<bool(const TreeNode *)> &visit) const
{
    // The walk itself changes nothing, and the visitor still receives a const pointer.
    const_cast<NodeTree *>(this)->forEach([&visit](TreeNode *n) { return visit(n); });
}

int NodeTree::absoluteIndex(const TreeNode *node) const
{
    if (node == &m_top)
        return 0;
    int index = 0;
    int found = -1;
    // If the top node holds A and C, and A holds B, the indexes are A 1, B 2, C 3. A null node
    // costs a full walk and gives -1.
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
        // Counts as absoluteIndex does, so each undoes the other while the tree is unchanged. An
        // index past the last node leaves found null.
        if (++index == absoluteIndex) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace vantor
