// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/TreeEditor.h"

#include <QFont>
#include <QIcon>
#include <QTreeView>

#include <functional>
#include <memory>

class QLineEdit;

namespace vantor {

// The connection tree on the left of the configuration utility: a QTreeView
// over the editor's model and selection model with multi-selection, its own
// in-place name editor, drag and drop above, on and below nodes, the cut
// pictures and the tree's keyboard. The logic lives in TreeEditor; this
// class turns mouse and keys into editor calls.
class ConnectionTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit ConnectionTreeView(TreeEditor &editor, QWidget *parent = nullptr);
    ~ConnectionTreeView() override;

    TreeEditor &editor() const { return m_editor; }

    // Row height for a tree font: twice the font's point size plus 2, at
    // least 18 unless the icons are hidden.
    static int rowHeightFor(const QFont &font, bool hideIcons);
    // Sets the tree font and the row height of every row (after a new tree,
    // the settings window and an import).
    void applyTreeFont(const QFont &font, bool hideIcons);
    int rowHeight() const { return m_rowHeight; }

    // The picture number shown for node: the node's icon, plus 9 while it
    // carries the cut mark (never for the top node).
    int displayedImageIndex(const TreeNode *node) const;

    // The name editor. beginEdit opens it on the focused node (false when
    // refused: top node, the 300 ms after focus, nothing focused).
    bool beginEdit();
    bool isEditingName() const;
    QLineEdit *nameEditor() const;
    // Ends the name editor with its text (the rename rules decide) / without.
    void commitNameEdit();
    void cancelNameEdit();

    // Where a drop at pos (viewport coordinates) would go.
    TreeEditor::DropPosition dropPositionAt(const QPoint &pos) const;

    // The pictures of the image list by number (0 to 18), NodePictures
    // unless set; with hidden icons, or a null provider, rows show none.
    void setIconProvider(std::function<QIcon(int)> provider);
    // Overwrite mode of the name editor: a key typed without a selection
    // first selects the next character.
    void setOverwriteMode(bool overwrite);

signals:
    // The name editor opened (true) or closed (false): the shell's focus
    // target.
    void nameEditingChanged(bool editing);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;

private:
    class Impl;
    TreeEditor &m_editor;
    int m_rowHeight = 0; // set by the constructor's applyTreeFont
    std::unique_ptr<Impl> m_d;
};

} // namespace vantor
