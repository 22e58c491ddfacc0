// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeTree.h"

#include <QAbstractItemModel>
#include <QString>

namespace vantor {

// The connection tree as a Qt item model: one column, the top node as the
// single root row and the stored nodes below it. The model listens to the
// NodeTree and mirrors each change with the matching begin/end calls, so
// views stay in step with edits made through the tree (or through undo
// commands), never behind the model's back.
class NodeTreeModel : public QAbstractItemModel, private NodeTreeListener
{
    Q_OBJECT
public:
    enum Role {
        // The TreeNode * of an index.
        NodeRole = Qt::UserRole + 1,
    };

    // computerName fills the top node's caption "This computer (...)".
    NodeTreeModel(NodeTree *tree, const QString &computerName, QObject *parent = nullptr);
    ~NodeTreeModel() override;

    NodeTree *tree() const { return m_tree; }

    // The node of an index (nullptr for an invalid index) and the other way.
    TreeNode *node(const QModelIndex &index) const;
    QModelIndex index(const TreeNode *node) const;
    using QAbstractItemModel::index;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // What the tree view asks of every row of an expanded node when it lays
    // them out (a million first-level nodes: a million times at open); the
    // base class's answer takes two virtual calls and the child count.
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void aboutToInsert(const TreeNode *parent, int first, int last) override;
    void inserted(const TreeNode *parent, int first, int last) override;
    void aboutToRemove(const TreeNode *parent, int first, int last) override;
    void removed(const TreeNode *parent, int first, int last) override;
    void aboutToMove(const TreeNode *srcParent, int first, int last, const TreeNode *destParent,
                     int destRow) override;
    void moved(const TreeNode *srcParent, int first, int last, const TreeNode *destParent, int destRow) override;
    void dataChanged(const TreeNode *node) override;
    void aboutToReset() override;
    void reset() override;
    void treeDestroyed() override;

    NodeTree *m_tree;
    QString m_topCaption;
};

} // namespace vantor

Q_DECLARE_METATYPE(vantor::TreeNode *)
