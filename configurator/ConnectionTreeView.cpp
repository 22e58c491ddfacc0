// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConnectionTreeView.h"

#include "gui/NodeTreeModel.h"

#include <QLineEdit>

namespace vantor {

class ConnectionTreeView::Impl
{
};

ConnectionTreeView::ConnectionTreeView(TreeEditor &editor, QWidget *parent)
    : QTreeView(parent), m_editor(editor), m_d(std::make_unique<Impl>())
{
    setModel(&editor.model());
    setSelectionModel(editor.selectionModel());
}

ConnectionTreeView::~ConnectionTreeView() = default;

int ConnectionTreeView::rowHeightFor(const QFont &, bool) { return 18; }
void ConnectionTreeView::applyTreeFont(const QFont &, bool) {}
int ConnectionTreeView::displayedImageIndex(const TreeNode *) const { return 0; }
bool ConnectionTreeView::beginEdit() { return false; }
bool ConnectionTreeView::isEditingName() const { return false; }
QLineEdit *ConnectionTreeView::nameEditor() const { return nullptr; }
void ConnectionTreeView::commitNameEdit() {}
void ConnectionTreeView::cancelNameEdit() {}
TreeEditor::DropPosition ConnectionTreeView::dropPositionAt(const QPoint &) const { return TreeEditor::DropPosition::On; }
void ConnectionTreeView::keyPressEvent(QKeyEvent *event) { QTreeView::keyPressEvent(event); }
void ConnectionTreeView::mousePressEvent(QMouseEvent *event) { QTreeView::mousePressEvent(event); }
void ConnectionTreeView::mouseReleaseEvent(QMouseEvent *event) { QTreeView::mouseReleaseEvent(event); }
void ConnectionTreeView::mouseDoubleClickEvent(QMouseEvent *event) { QTreeView::mouseDoubleClickEvent(event); }
void ConnectionTreeView::focusInEvent(QFocusEvent *event) { QTreeView::focusInEvent(event); }
void ConnectionTreeView::startDrag(Qt::DropActions supportedActions) { QTreeView::startDrag(supportedActions); }
void ConnectionTreeView::dragEnterEvent(QDragEnterEvent *event) { QTreeView::dragEnterEvent(event); }
void ConnectionTreeView::dragMoveEvent(QDragMoveEvent *event) { QTreeView::dragMoveEvent(event); }
void ConnectionTreeView::dropEvent(QDropEvent *event) { QTreeView::dropEvent(event); }
bool ConnectionTreeView::eventFilter(QObject *watched, QEvent *event) { return QTreeView::eventFilter(watched, event); }

} // namespace vantor
