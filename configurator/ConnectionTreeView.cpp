// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConnectionTreeView.h"

#include "configurator/NodePictures.h"
#include "core/NodeNames.h"
#include "gui/DialogService.h"
#include "gui/NodeTreeModel.h"
#include "gui/OneLineEdit.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vantor {

namespace {

// Draws each row with the node's picture and the view's row height.
class NodeDelegate : public QStyledItemDelegate
{
public:
    explicit NodeDelegate(ConnectionTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    // Gives the picture for an image index. While it is empty the rows are drawn without one.
    std::function<QIcon(int)> icons;
    bool hideIcons = false;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class still decides the width; only the height is the view's, the same for all
        // rows, as setUniformRowHeights in the view's constructor requires.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_view->rowHeight());
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (hideIcons || !icons)
            return;
        const TreeNode *node = m_view->editor().model().node(index);
        if (!node)
            return;
        // Goes through the view's index rather than the record's own, so that a node marked as cut
        // gets its other picture.
        const QIcon icon = icons(m_view->displayedImageIndex(node));
        if (icon.isNull())
            return;
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }

private:
    ConnectionTreeView *m_view;
};

// The keys that may move the focus to another node. keyPressEvent uses this twice: to ask the
// apply question first, and to decide what the top node still lets through.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

class ConnectionTreeView::Impl
{
public:
    // Owned by the view as its QObject parent, not by this struct.
    NodeDelegate *delegate = nullptr;
    // Not null exactly while a name is being edited; isEditingName tests nothing else.
    QPointer<QLineEdit> nameEditor;
    // Persistent, so that it still leads to the same node when rows are inserted or removed during
    // the edit, and turns invalid when the node's row goes.
    QPersistentModelIndex editedIndex;
    // The name the edit is measured against: a commit with this same text renames nothing.
    QString editStartText;
    // Set while commitNameEdit takes the editor down and renames, so that a commit or cancel
    // arriving in between returns at once.
    bool committing = false;
    bool overwrite = false;
    // Expanding or collapsing to mirror the editor's state.
    int syncing = 0;
    // A press on the node that was already focused and selected: the
    // release opens the name editor.
    bool renameOnRelease = false;
    // The row of the last accepted press; the name editor opens only if the release is on the same
    // one.
    QPersistentModelIndex pressedIndex;
    QPoint pressPos;
    // Armed by a left press on a selected node other than the top one, and spent by the release or
    // by the start of a drag.
    bool mayDrag = false;
    // The last press was refused by the apply question: its release does
    // nothing either.
    bool pressRefused = false;
    // The drop mark while dragging.
    QPersistentModelIndex dropIndex;
    // Has a meaning only while dropIndex is valid.
    TreeEditor::DropPosition dropPosition = TreeEditor::DropPosition::On;
    // Asked for while the view was hidden: scrolled to when it shows, so
    // a file loaded before the window opens is laid out once, for the paint.
    QPersistentModelIndex pendingScroll;
};

ConnectionTreeView::ConnectionTreeView(TreeEditor &editor, QWidget *parent)
    : QTreeView(parent), m_editor(editor), m_d(std::make_unique<Impl>())
{
    // The model has to come first: setModel gives the view a new selection model of its own, which
    // would replace the editor's shared one if the order were turned round.
    setModel(&editor.model());
    setSelectionModel(editor.selectionModel());
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt's own item editing stays off; names are edited in the line that beginEdit lays over the
    // row.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false); // the view paints its own drop mark
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAutoExpandDelay(200);
    setAutoScroll(true);
    setUniformRowHeights(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem); // scrolling snaps to whole rows
    m_d->delegate = new NodeDelegate(this);
    m_d->delegate->icons = &NodePictures::picture;
    setItemDelegate(m_d->delegate);

    // setExpanded makes the view emit expanded or collapsed, which the handlers below would report
    // back to the editor as the user's doing. The counter tells them to keep still; being a
    // counter, it also holds when such changes nest.
    connect(&editor, &TreeEditor::expansionChanged, this, [this](TreeNode *node, bool expanded) {
        ++m_d->syncing;
        setExpanded(m_editor.model().index(node), expanded);
        --m_d->syncing;
    });
    connect(&editor, &TreeEditor::scrollToRequested, this, [this](TreeNode *node) {
        const QModelIndex index = m_editor.model().index(node);
        if (!isVisible()) {
            m_d->pendingScroll = index;
            return;
        }
        // A later request replaces one still waiting, so showing the view does not jump back to an
        // older node.
        m_d->pendingScroll = QPersistentModelIndex();
        scrollTo(index);
    });
    connect(&editor, &TreeEditor::editRequested, this, [this](TreeNode *node) {
        // beginEdit works on the focused node whatever was asked for, so a request for a node that
        // is not focused is dropped rather than opening the wrong name.
        if (m_editor.focusedNode() != node)
            return;
        // As F2 does: no wait after the focus.
        m_editor.stopRenameDelay();
        beginEdit();
    });
    connect(&editor, &TreeEditor::marksChanged, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        // A press that opened or closed a branch must not end in the name editor when the button
        // comes up.
        m_d->renameOnRelease = false;
        if (m_d->syncing == 0)
            m_editor.setExpanded(m_editor.model().node(index), true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        m_d->renameOnRelease = false;
        if (m_d->syncing > 0)
            return;
        // The view has already closed the row when this signal arrives. If the editor refuses, the
        // row is opened again, with the counter raised so that the editor is not told of it.
        if (!m_editor.collapseNode(m_editor.model().node(index))) {
            ++m_d->syncing;
            expand(index);
            --m_d->syncing;
        }
    });
    // After a model reset (a loaded file) the view opens what the editor has open.
    connect(&editor.model(), &QAbstractItemModel::modelReset, this, [this] {
        ++m_d->syncing;
        expand(m_editor.model().index(m_editor.tree().top()));
        --m_d->syncing;
    });
    // The signals connected above report only later changes, so the top row is opened by hand
    // here, without telling the editor.
    ++m_d->syncing;
    expand(editor.model().index(editor.tree().top()));
    --m_d->syncing;
    applyTreeFont(font(), false);
}

ConnectionTreeView::~ConnectionTreeView() = default;

// Twice the point size plus 2, and at least 18 where pictures are shown: 10 points give 22; 7
// points give 16 without pictures and 18 with them.
int ConnectionTreeView::rowHeightFor(const QFont &font, bool hideIcons)
{
    int points = font.pointSize();
    // A font whose size was set in pixels reports -1 here; QFontInfo gives the point size of the
    // font actually in use.
    if (points <= 0)
        points = QFontInfo(font).pointSize();
    // Every desktop here counts as the newer Windows generation: + 2.
    int height = points * 2 + 2;
    if (!hideIcons)
        height = std::max(height, 18);
    return height;
}

void ConnectionTreeView::applyTreeFont(const QFont &font, bool hideIcons)
{
    const int rowHeight = rowHeightFor(font, hideIcons);
    // The same look again (the settings applied at start): the rows keep
    // their layout, which for a big tree is a walk over every open row.
    if (font == this->font() && rowHeight == m_rowHeight && hideIcons == m_d->delegate->hideIcons)
        return;
    setFont(font);
    m_rowHeight = rowHeight;
    m_d->delegate->hideIcons = hideIcons;
    // With pictures shown the row is at least 18 high, so this comes to 16 or more and the cap
    // below makes the picture 16 by 16.
    const int iconSide = std::max(8, m_rowHeight - 2);
    setIconSize(hideIcons ? QSize(0, 0) : QSize(std::min(iconSide, 16), std::min(iconSide, 16)));
    // Laid out when next needed (a paint, a scroll, a hit test), once.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ConnectionTreeView::setIconProvider(std::function<QIcon(int)> provider)
{
    m_d->delegate->icons = std::move(provider);
    viewport()->update();
}

void ConnectionTreeView::setOverwriteMode(bool overwrite)
{
    m_d->overwrite = overwrite;
}

int ConnectionTreeView::displayedImageIndex(const TreeNode *node) const
{
    if (!node)
        return 0;
    // The pictures of cut nodes lie 9 places after the plain ones: image 3 becomes 12 while the
    // node is marked. A provider given to setIconProvider has to answer for both ranges.
    const int image = liveNodeImageIndex(node->record(), node->isTop());
    return m_editor.isMarkedCut(node) ? image + 9 : image;
}

// --- Name editor ------------------------------------------------------------------

bool ConnectionTreeView::beginEdit()
{
    if (isEditingName() || !m_editor.canBeginEdit())
        return false;
    TreeNode *node = m_editor.focusedNode();
    const QModelIndex index = m_editor.model().index(node);
    // Scrolling comes before visualRect below is asked, or a row out of sight would place the
    // editor outside the visible area.
    scrollTo(index);
    m_editor.cancelClipboardMarkOn(node);
    auto *line = new QLineEdit(viewport());
    keepOnOneLine(line);
    line->setFrame(true);
    line->setFont(font());
    m_d->editStartText = fromWindows1252(node->name());
    line->setText(m_d->editStartText);
    // All selected with the caret at the start, so that a name wider than
    // the editor shows its beginning.
    line->setSelection(static_cast<int>(m_d->editStartText.size()), -static_cast<int>(m_d->editStartText.size()));
    QRect rect = visualRect(index);
    // Stretches the line to the right edge of the viewport and never shortens it: a row ending at
    // 120 in a viewport 300 wide gets a line ending at 299.
    rect.setRight(std::max(rect.right(), viewport()->width() - 1));
    line->setGeometry(rect);
    line->installEventFilter(this);
    // Set before the line is shown and focused, because eventFilter recognises the line by this
    // pointer.
    m_d->nameEditor = line;
    m_d->editedIndex = index;
    line->show();
    line->setFocus(Qt::OtherFocusReason);
    emit nameEditingChanged(true);
    return true;
}

bool ConnectionTreeView::isEditingName() const
{
    return !m_d->nameEditor.isNull();
}

QLineEdit *ConnectionTreeView::nameEditor() const
{
    return m_d->nameEditor.data();
}

void ConnectionTreeView::commitNameEdit()
{
    if (!isEditingName() || m_d->committing)
        return;
    // The line is taken down first and the node renamed afterwards, so whatever the rename sets
    // off already finds the view out of editing.
    m_d->committing = true;
    const QString text = m_d->nameEditor->text();
    // Null when the row has gone in the meantime; the typed text is then dropped.
    TreeNode *node = m_editor.model().node(m_d->editedIndex);
    // Only a changed text is a new name, as with any in-place editor.
    const bool changed = text != m_d->editStartText;
    QLineEdit *line = m_d->nameEditor.data();
    // Cleared, and the filter removed, before the line is hidden: hiding takes the focus from it,
    // and that must not count as another commit.
    m_d->nameEditor.clear();
    line->removeEventFilter(this);
    line->hide();
    // Not deleted at once, since the call may come out of the line's own key or focus event.
    line->deleteLater();
    // This reason keeps focusInEvent from calling treeFocused, as the focus merely comes back from
    // the view's own editor.
    setFocus(Qt::OtherFocusReason);
    const bool refused = node && changed && !m_editor.renameNode(node, text);
    m_d->committing = false;
    // Sent before the editor may open again below, so listeners see the end of one edit and then
    // the start of the next.
    emit nameEditingChanged(false);
    // A name with characters the file cannot hold comes back for correction.
    if (refused && !unstorableCharacters(text).isEmpty() && beginEdit()) {
        // The refused text is shown again, but the start text stays the stored name. Pressing
        // Enter without a correction therefore counts as a change and is tried, and refused,
        // again.
        m_d->nameEditor->setText(text);
        m_d->editStartText = fromWindows1252(node->name());
    }
    emit m_editor.refreshRequested();
}

// The same taking down as in commitNameEdit, without the rename: the typed text is lost and the
// node keeps its name.
void ConnectionTreeView::cancelNameEdit()
{
    if (!isEditingName() || m_d->committing)
        return;
    QLineEdit *line = m_d->nameEditor.data();
    m_d->nameEditor.clear();
    line->removeEventFilter(this);
    line->hide();
    line->deleteLater();
    setFocus(Qt::OtherFocusReason);
    emit nameEditingChanged(false);
    emit m_editor.refreshRequested();
}

bool ConnectionTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_d->nameEditor.data()) {
        auto *line = m_d->nameEditor.data();
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The key is swallowed after this, as the line is already hidden and waiting to be
                // deleted.
                commitNameEdit();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                cancelNameEdit();
                return true;
            }
            // Overwriting is done by selecting the next character and letting the line edit
            // replace it: in "abc" with the caret after "a", typing "x" selects "b" and leaves
            // "axc". At the end of the text, or over an existing selection, normal typing already
            // does the right thing.
            if (m_d->overwrite && !key->text().isEmpty() && key->text().at(0).isPrint() && !line->hasSelectedText()
                && line->cursorPosition() < line->text().size())
                line->setSelection(line->cursorPosition(), 1);
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the line by any way other than Escape keeps what was typed.
            commitNameEdit();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            emit m_editor.refreshRequested();
        }
    }
    return QTreeView::eventFilter(watched, event);
}

// --- Mouse and keyboard -----------------------------------------------------------

void ConnectionTreeView::mousePressEvent(QMouseEvent *event)
{
    // The edit ends before the row under the pointer is looked up, so that the lookup sees the
    // tree as the rename leaves it.
    if (isEditingName()) {
        m_d->renameOnRelease = false;
        commitNameEdit();
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    TreeNode *node = m_editor.model().node(index);
    // The apply question comes before the press changes focus or selection;
    // Cancel leaves both as they are.
    m_d->pressRefused = false;
    if (node && !m_editor.confirmFocusChange(node)) {
        // The base class never sees this press, so its release must be kept from it too;
        // mouseReleaseEvent does so by this flag.
        m_d->pressRefused = true;
        m_d->renameOnRelease = false;
        m_d->mayDrag = false;
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // Read before the base class handles the press, which itself focuses and selects the node;
    // read later, the first click on any node would already open its name.
    m_d->renameOnRelease = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && node
                           && node == m_editor.focusedNode() && m_editor.isSelected(node);
    m_d->pressedIndex = index;
    m_d->pressPos = event->position().toPoint();
    // The selection changes in this call. The rename flag above needs the state before it, the
    // drag flag below the state after it, so that a node can be pressed and dragged in one
    // movement.
    QTreeView::mousePressEvent(event);
    // The model marks no row as draggable, so the view starts drags itself.
    m_d->mayDrag = event->button() == Qt::LeftButton && node && !node->isTop() && m_editor.isSelected(node);
    setFocus(Qt::MouseFocusReason);
    viewport()->update();
}

void ConnectionTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    m_d->mayDrag = false;
    if (m_d->pressRefused) {
        m_d->pressRefused = false;
        event->accept();
        return;
    }
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    TreeNode *node = m_editor.model().node(index);
    // Brings the editor's focus to the node under the pointer if the press has not done so. A
    // release with Ctrl or Shift held is left out, as it belongs to selecting several nodes.
    if (node && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier
        && m_editor.focusedNode() != node)
        m_editor.focusNode(node);
    // The flag has survived only if no drag, double click, or opening or closing of a branch came
    // in between.
    if (m_d->renameOnRelease && index.isValid() && index == m_d->pressedIndex)
        beginEdit();
    m_d->renameOnRelease = false;
}

void ConnectionTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both directions: with a start distance of 10, a move of 6 across
    // and 4 down begins the drag.
    if (m_d->mayDrag && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_d->pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared first, since startDrag does not return until the drag is over.
        m_d->mayDrag = false;
        m_d->renameOnRelease = false;
        startDrag(Qt::MoveAction | Qt::CopyAction);
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void ConnectionTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Otherwise the release that ends the double click would open the name editor as well.
    m_d->renameOnRelease = false;
    QTreeView::mouseDoubleClickEvent(event);
}

void ConnectionTreeView::showEvent(QShowEvent *event)
{
    QTreeView::showEvent(event);
    // Invalid when nothing was asked for, or when the node was removed before the view was shown.
    if (m_d->pendingScroll.isValid()) {
        const QModelIndex index = m_d->pendingScroll;
        m_d->pendingScroll = QPersistentModelIndex();
        scrollTo(index);
    }
}

void ConnectionTreeView::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    // The name editor hands the focus back with OtherFocusReason; only a click, Tab or the like
    // counts as the user coming to the tree.
    if (event->reason() != Qt::OtherFocusReason)
        m_editor.treeFocused();
}

void ConnectionTreeView::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        m_editor.stopRenameDelay();
        beginEdit();
        event->accept();
        return;
    }
    // Ctrl together with Alt is left out, because AltGr can arrive as that pair on some keyboards.
    if (ctrl && !(event->modifiers() & Qt::AltModifier)) {
        switch (event->key()) {
        case Qt::Key_C:
            m_editor.copy();
            event->accept();
            return;
        case Qt::Key_X:
            m_editor.cut();
            event->accept();
            return;
        case Qt::Key_V:
            // Without tree data on the clipboard nothing is pasted, yet the key is still taken and
            // goes no further.
            if (TreeEditor::clipboardHasTreeData())
                m_editor.paste();
            event->accept();
            return;
        case Qt::Key_A:
            m_editor.selectAll();
            event->accept();
            return;
        default:
            break;
        }
    }
    // The apply question comes before a key moves the focus away.
    TreeNode *focused = m_editor.focusedNode();
    if (focused && isNavigationKey(event->key())) {
        QModelIndex target;
        // Left on an open node closes it and Right on a closed one opens it. Neither moves the
        // focus, so the target stays invalid for them. Left otherwise goes to the parent, and
        // Right on an open node to its first child.
        const bool open = m_editor.isExpanded(focused) && focused->hasChildren();
        switch (event->key()) {
        // moveCursor only works out where the key would lead; the focus itself moves in the base
        // class at the end of this method, once the question is answered.
        case Qt::Key_Up: target = moveCursor(MoveUp, event->modifiers()); break;
        case Qt::Key_Down: target = moveCursor(MoveDown, event->modifiers()); break;
        case Qt::Key_Home: target = moveCursor(MoveHome, event->modifiers()); break;
        case Qt::Key_End: target = moveCursor(MoveEnd, event->modifiers()); break;
        case Qt::Key_PageUp: target = moveCursor(MovePageUp, event->modifiers()); break;
        case Qt::Key_PageDown: target = moveCursor(MovePageDown, event->modifiers()); break;
        case Qt::Key_Left:
            if (!open && focused->parent())
                target = m_editor.model().index(focused->parent());
            break;
        case Qt::Key_Right:
            if (open)
                target = m_editor.model().index(focused->child(0));
            break;
        default: break;
        }
        TreeNode *to = m_editor.model().node(target);
        // A key that leads nowhere, such as Up on the first row, raises no question.
        if (to && to != focused && !m_editor.confirmFocusChange(to)) {
            event->accept();
            return;
        }
    }
    // On the top node only moving the focus is left to the tree.
    if (focused && focused->isTop() && !isNavigationKey(event->key())) {
        // An ignored key is passed on to the parent widget, so it can still have an effect there.
        event->ignore();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// --- Drag and drop ------------------------------------------------------------------

TreeEditor::DropPosition ConnectionTreeView::dropPositionAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    // The empty space below the rows belongs to no node, so there is nothing to be above or below
    // of.
    if (!index.isValid())
        return TreeEditor::DropPosition::On;
    const QRect rect = visualRect(index);
    // The outer quarters of a row mean above and below, the middle means on. A row 22 high has
    // margins of 5: its first 5 pixel rows count as above, the last 5 as below, the 12 between as
    // on. The minimum of 2 keeps the edges reachable in very low rows.
    const int margin = std::max(2, rect.height() / 4);
    if (pos.y() < rect.top() + margin)
        return TreeEditor::DropPosition::Above;
    if (pos.y() > rect.bottom() - margin)
        return TreeEditor::DropPosition::Below;
    return TreeEditor::DropPosition::On;
}

void ConnectionTreeView::startDrag(Qt::DropActions supportedActions)
{
    TreeNode *focused = m_editor.focusedNode();
    if (!focused || focused->isTop())
        return;
    std::vector<TreeNode *> nodes = m_editor.selectedNodes();
    // The top node can be selected along with others; it stays behind while the rest is dragged.
    std::erase_if(nodes, [](const TreeNode *n) { return n->isTop(); });
    if (nodes.empty())
        return;
    m_editor.dragStarted();
    auto *drag = new QDrag(this);
    // The drag takes over ownership of the mime data.
    drag->setMimeData(m_editor.mimeDataFor(nodes, false));
    // Blocks until the drag has ended. The resulting action is not looked at, because dropEvent
    // has the editor do the moving and nothing is left to remove here.
    drag->exec(supportedActions & (Qt::MoveAction | Qt::CopyAction), Qt::MoveAction);
    // However the drag ended, dropped or given up, no mark may stay painted.
    m_d->dropIndex = QPersistentModelIndex();
    viewport()->update();
}

void ConnectionTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the format is tested on entering; whether a place will do is decided by dragMoveEvent
    // for each position.
    if (event->mimeData()->hasFormat(TreeEditor::kMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ConnectionTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls near the edges and opens collapsed nodes.
    QTreeView::dragMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    TreeNode *target = m_editor.model().node(index);
    const TreeEditor::DropPosition position = dropPositionAt(pos);
    const bool own = event->source() == this;
    // Nodes can be compared with the target only when the drag began in this view. For a drag from
    // elsewhere canDrop gets an empty list.
    const std::vector<TreeNode *> dragged = own ? m_editor.draggedNodes() : std::vector<TreeNode *>{};
    const bool ok = event->mimeData()->hasFormat(TreeEditor::kMimeType) && m_editor.canDrop(dragged, target, position);
    m_d->dropIndex = ok ? QPersistentModelIndex(index) : QPersistentModelIndex();
    m_d->dropPosition = position;
    // Set either way, so that this verdict replaces the one the base class left on the event
    // above.
    if (ok)
        event->accept();
    else
        event->ignore();
    viewport()->update();
}

void ConnectionTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTreeView::dragLeaveEvent(event);
    m_d->dropIndex = QPersistentModelIndex();
    viewport()->update();
}

void ConnectionTreeView::dropEvent(QDropEvent *event)
{
    const QPoint pos = event->position().toPoint();
    TreeNode *target = m_editor.model().node(indexAt(pos));
    // Data from another source is never treated as a move, whatever action it proposes, since the
    // nodes it came from are not this view's to take away.
    const bool move = event->source() == this && event->dropAction() == Qt::MoveAction;
    m_d->dropIndex = QPersistentModelIndex();
    viewport()->update();
    // The position is worked out afresh from the drop point instead of taken from the last painted
    // mark.
    if (m_editor.drop(event->mimeData(), target, dropPositionAt(pos), move)) {
        // The nodes are in place already: the drag source removes nothing.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ConnectionTreeView::paintEvent(QPaintEvent *event)
{
    // The rows are painted first so that the drop mark lies on top of them.
    QTreeView::paintEvent(event);
    if (!m_d->dropIndex.isValid())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    const QRect rect = visualRect(m_d->dropIndex);
    switch (m_d->dropPosition) {
    case TreeEditor::DropPosition::Above:
        painter.drawLine(rect.topLeft(), rect.topRight());
        break;
    case TreeEditor::DropPosition::Below:
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        break;
    case TreeEditor::DropPosition::On:
        // drawRect puts its right and bottom edges one pixel past the rectangle's last column and
        // row, so both are drawn in by one to stay on this row.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    }
}

} // namespace vantor
