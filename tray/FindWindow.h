// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeFinder.h"
#include "core/NodeRecord.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace vantor {

// The find window of the tray launcher: a text field above a list. Typing
// filters the runnable nodes of the loaded tree by name and node path (see
// NodeFinder); Up and Down choose, Enter runs the chosen node, Esc closes,
// Ctrl+D makes the chosen node a favourite or no longer one. When the text
// matches no node, or after Alt+Enter, the list offers quick connect: the
// text as a host with the login of each folder that has one.
//
// The window only asks: the main window runs nodes, keeps favourites and
// does the quick connect.
class FindWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::size_t kListLimit = 200;
    // Item data roles of the list.
    static constexpr int NodeRole = Qt::UserRole + 1;   // node index, or -1
    static constexpr int FolderRole = Qt::UserRole + 2; // quick connect folder, or -1

    explicit FindWindow(QWidget *parent = nullptr);
    ~FindWindow() override;

    // The loaded tree; the finder was built over its runnable nodes, the
    // folders are quickConnectFolders' answer. Refreshes the list.
    void setTree(std::shared_ptr<const NodeList> data, std::shared_ptr<const NodeFinder> finder,
                 std::vector<int> quickConnectFolders);
    // Favourite nodes are marked with a star.
    void setFavourites(std::vector<int> nodes);

    // Shows the window in front with the text selected, so that typing
    // replaces it.
    void popUp();

    QLineEdit *textField() const { return m_text; }
    QListWidget *list() const { return m_list; }
    // "3 of 120" under the list.
    QString countText() const;

    // "Connect to HOST with the login of FOLDER".
    static QString quickConnectCaption(const QString &host, const QString &folder);

signals:
    void runRequested(int node);
    void favouriteToggled(int node);
    void quickConnectRequested(int folder, const QString &host);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void activate(QListWidgetItem *item);
    void moveCurrent(int by);

    QLineEdit *m_text = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_count = nullptr;
    std::shared_ptr<const NodeList> m_data;
    std::shared_ptr<const NodeFinder> m_finder;
    std::vector<int> m_folders;
    std::vector<bool> m_favourite; // by node index
    bool m_offerQuickConnect = false;
};

} // namespace vantor
