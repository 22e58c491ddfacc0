// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/TreeEditor.h"

#include "gui/DialogService.h"
#include "gui/NodeTreeModel.h"

#include <QMimeData>
#include <QUndoStack>

namespace vantor {

class TreeEditor::Impl
{
public:
    PendingEditGuard *guard = nullptr;
    std::function<std::string()> defaultColors;
};

TreeEditor::TreeEditor(NodeTreeModel &model, QUndoStack &undoStack, DialogService &dialogs, QObject *parent)
    : QObject(parent), m_model(model), m_undo(undoStack), m_dialogs(dialogs),
      m_selection(new QItemSelectionModel(&model, this)), m_d(std::make_unique<Impl>())
{
}

TreeEditor::~TreeEditor() = default;

NodeTree &TreeEditor::tree() const { return *m_model.tree(); }
void TreeEditor::setPendingEditGuard(PendingEditGuard *guard) { m_d->guard = guard; }
void TreeEditor::setDefaultColorsProvider(std::function<std::string()> provider) { m_d->defaultColors = std::move(provider); }
std::string TreeEditor::defaultColors() const { return m_d->defaultColors ? m_d->defaultColors() : std::string(); }
TreeNode *TreeEditor::focusedNode() const { return m_model.node(m_selection->currentIndex()); }
std::vector<TreeNode *> TreeEditor::selectedNodes() const { return {}; }
bool TreeEditor::isSelected(const TreeNode *) const { return false; }
int TreeEditor::selectedCount() const { return 0; }
bool TreeEditor::focusNode(TreeNode *) { return false; }
void TreeEditor::setSelected(TreeNode *, bool) {}
TreeNode *TreeEditor::clipboardSourceNode() const { return nullptr; }
bool TreeEditor::isMarkedCut(const TreeNode *) const { return false; }
bool TreeEditor::isExpanded(const TreeNode *) const { return false; }
void TreeEditor::setExpanded(TreeNode *, bool) {}
bool TreeEditor::collapseNode(TreeNode *) { return false; }
TreeCommandStates TreeEditor::commandStates(const TreeCommandContext &) const { return {}; }
bool TreeEditor::clipboardHasTreeData() { return false; }
void TreeEditor::newTree() {}
void TreeEditor::treeLoaded(TreeNode *) {}
bool TreeEditor::extendSelectionToRoot(bool) { return false; }
bool TreeEditor::renameNode(TreeNode *, const QString &) { return false; }
bool TreeEditor::canBeginEdit() const { return false; }
void TreeEditor::treeFocused() {}
void TreeEditor::stopRenameDelay() {}
bool TreeEditor::renameDelayRunning() const { return false; }
QMimeData *TreeEditor::mimeDataFor(const std::vector<TreeNode *> &, bool) const { return new QMimeData; }
std::vector<std::unique_ptr<TreeNode>> TreeEditor::subtreesFrom(const QMimeData *) { return {}; }
bool TreeEditor::canDrop(const std::vector<TreeNode *> &, TreeNode *, DropPosition) const { return false; }
bool TreeEditor::drop(const QMimeData *, TreeNode *, DropPosition, bool) { return false; }
void TreeEditor::dragStarted() {}
void TreeEditor::addChild() {}
void TreeEditor::addSibling() {}
void TreeEditor::addSeparator() {}
void TreeEditor::duplicateSelected() {}
void TreeEditor::deleteSelected() {}
void TreeEditor::moveUp() {}
void TreeEditor::moveDown() {}
void TreeEditor::cut() {}
void TreeEditor::copy() {}
void TreeEditor::paste() {}
void TreeEditor::selectAll() {}
void TreeEditor::selectFromRoot() {}
void TreeEditor::expandAll() {}
void TreeEditor::collapseAll() {}
void TreeEditor::copyNodePath() {}
void TreeEditor::copyLastTouchedNodePath() {}
void TreeEditor::beginRename() {}

} // namespace vantor
