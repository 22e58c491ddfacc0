// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/NodeTreeModel.h"

#include "platform/Windows1252.h"

namespace vantor {

// Shows a NodeTree to Qt views without copying it: each valid index carries a TreeNode pointer,
// and rows, parents and names are read from the tree on demand. The model registers itself as a
// listener, and the tree's notices before and after a change become Qt's begin and end calls,
// which must stay paired around the change so that views and persistent indexes remain correct. A
// null m_tree leaves an empty model.
NodeTreeModel::NodeTreeModel(NodeTree *tree, const QString &computerName, QObject *parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
    , m_topCaption(QString::fromStdString(NodeTree::topCaption(computerName.toStdString())))
{
    if (m_tree)
        m_tree->addListener(this);
}

NodeTreeModel::~NodeTreeModel()
{
    // m_tree is null once treeDestroyed() has run, so a tree that is gone is not called.
    if (m_tree)
        m_tree->removeListener(this);
}

TreeNode *NodeTreeModel::node(const QModelIndex &index) const
{
    // An index of another model, such as a proxy, carries a pointer of its own kind that the cast
    // below would misread.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TreeNode *>(index.internalPointer());
}

QModelIndex NodeTreeModel::index(const TreeNode *node) const
{
    if (!node || !m_tree)
        return {};
    // The top node is the single row at the root; every other node sits at
    // its row under its parent.
    return createIndex(node->isTop() ? 0 : static_cast<int>(node->row()), 0, const_cast<TreeNode *>(node));
}

QModelIndex NodeTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_tree || column != 0 || row < 0)
        return {};
    // The invalid parent is Qt's hidden root, whose one child is the top node.
    if (!parent.isValid())
        return row == 0 ? index(m_tree->top()) : QModelIndex();
    const TreeNode *p = node(parent);
    if (!p || parent.column() != 0 || static_cast<std::size_t>(row) >= p->childCount())
        return {};
    // A view laying out many rows asks for them in order and then whether
    // each has children: the node a few rows on is fetched from memory
    // meanwhile.
    constexpr std::size_t kAhead = 8;
    // With 20 children, row 11 prefetches child 19; from row 12 on there is none left to fetch.
    if (static_cast<std::size_t>(row) + kAhead < p->childCount())
        NodeTree::prefetch(p->child(static_cast<std::size_t>(row) + kAhead));
    return createIndex(row, 0, p->child(static_cast<std::size_t>(row)));
}

QModelIndex NodeTreeModel::parent(const QModelIndex &child) const
{
    const TreeNode *n = node(child);
    if (!n || n->isTop())
        return {};
    return index(n->parent());
}

int NodeTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_tree)
        return 0;
    if (!parent.isValid())
        return 1;
    if (parent.column() != 0)
        return 0;
    const TreeNode *p = node(parent);
    return p ? static_cast<int>(p->childCount()) : 0;
}

int NodeTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool NodeTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!m_tree)
        return false;
    if (!parent.isValid())
        return true;
    if (parent.column() != 0)
        return false;
    const TreeNode *p = node(parent);
    return p && p->hasChildren();
}

QVariant NodeTreeModel::data(const QModelIndex &index, int role) const
{
    TreeNode *n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return n->isTop() ? m_topCaption : fromWindows1252(n->name());
    case NodeRole:
        return QVariant::fromValue(n);
    default:
        return {};
    }
}

Qt::ItemFlags NodeTreeModel::flags(const QModelIndex &index) const
{
    if (!node(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// The parent's index is taken before the tree changes; first and last are both included, so two
// nodes put in at row 3 arrive as 3 and 4.
void NodeTreeModel::aboutToInsert(const TreeNode *parent, int first, int last)
{
    beginInsertRows(index(parent), first, last);
}

void NodeTreeModel::inserted(const TreeNode *, int, int)
{
    endInsertRows();
}

void NodeTreeModel::aboutToRemove(const TreeNode *parent, int first, int last)
{
    beginRemoveRows(index(parent), first, last);
}

void NodeTreeModel::removed(const TreeNode *, int, int)
{
    endRemoveRows();
}

// destRow counts rows as they stand before the move: taking row 1 to just behind row 3 under the
// same parent means destRow 4.
void NodeTreeModel::aboutToMove(const TreeNode *srcParent, int first, int last, const TreeNode *destParent,
                                int destRow)
{
    // The tree sends no notice for a move onto the node's own place, the one
    // case beginMoveRows refuses.
    const bool ok = beginMoveRows(index(srcParent), first, last, index(destParent), destRow);
    Q_ASSERT(ok);
    Q_UNUSED(ok);
}

void NodeTreeModel::moved(const TreeNode *, int, int, const TreeNode *, int)
{
    endMoveRows();
}

void NodeTreeModel::dataChanged(const TreeNode *node)
{
    const QModelIndex i = index(node);
    // Qualified because the listener method of the same name hides Qt's signal.
    emit QAbstractItemModel::dataChanged(i, i);
}

void NodeTreeModel::aboutToReset()
{
    beginResetModel();
}

void NodeTreeModel::reset()
{
    endResetModel();
}

void NodeTreeModel::treeDestroyed()
{
    beginResetModel();
    // Cleared inside the reset, so views that ask again afterwards find no rows.
    m_tree = nullptr;
    endResetModel();
}

} // namespace vantor
