// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/TrayMenuModel.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QStyle;

namespace vantor {

struct TrayMenuOptions {
    bool hideIcons = false;      // "HideIcons": no picture on tree items
    bool teraTermExists = false; // the file "Path2TeraTerm" exists
    bool cygWinVisible = false;  // CygWin is available
    QFont font;                  // the menu font
    int dblClickAction = 0;      // marks the default item (DefaultMenuItemName)
};

// The tray icon's popup menu: the fixed items, then one item per shown node
// of the loaded tree. Submenus are filled when they open, so a tree of any
// size gives a menu at once; what the user sees is exactly the tray menu
// model's walk.
//
// A level of more than kPageSize items would be a menu nobody can use (and
// one that takes minutes to build): its items go into pages instead, each a
// submenu named after its first and last item and holding up to kPageSize
// items or pages of its own.
//
// A clickable node with children is a split item: a click on its text runs
// the node, the arrow (or hovering) opens the children. QMenu knows no such
// item, so an event filter on every menu turns a click on the text, and
// Return or Enter, into the item's trigger.
class TrayMenu : public QObject
{
    Q_OBJECT
public:
    explicit TrayMenu(QObject *parent = nullptr);
    ~TrayMenu() override;

    static constexpr std::size_t kPageSize = 1000;

    QMenu *menu() const { return m_menu.get(); }

    // Rebuilds the tree items and applies the options. The data is kept for
    // filling submenus later.
    void build(const NodeList &data, const TrayMenuOptions &options);
    // markers: the macros' markers as the load found them (see
    // TrayMenuModel::Build); the menu does not keep them.
    void build(std::shared_ptr<const NodeList> data, const TrayMenuOptions &options,
               const std::vector<std::uint8_t> *markers = nullptr);

    // The favourite and the recently run nodes (indexes into the data of
    // the last build), each group followed by a separator, between the
    // fixed items and the tree: items "F_" / "R_" + node index that run
    // their node as its tree item does. A build removes them.
    void setQuickItems(const std::vector<int> &favourites, const std::vector<int> &recent);
    QList<QAction *> quickItems() const;

    void setUpgradeVisible(bool visible);
    void setTeraTermEnabled(bool enabled);

    // The fixed items by name ("pmnFind", "pmnExit", ..., "pmnIPaddress") and tree items
    // by "M_" + node index; the submenus on the way to a tree item are filled
    // first. nullptr when there is no such item.
    QAction *item(const QString &objectName) const;
    // Fills every submenu (pictures of the whole menu).
    void fillAll();

    // The "IP Addresses" submenu, which IpAddressMenu fills.
    QMenu *ipAddressMenu() const;
    // A new submenu of `parent` in the menus' look; its item is a split item
    // (a click on its text triggers it) when `split`.
    QMenu *newSubmenu(QMenu *parent, bool split);

    // The menu font of the last build, for items added later.
    const QFont &menuFont() const { return m_font; }

signals:
    // The menu is about to open (refresh what depends on the moment).
    void aboutToShow();
    void findTriggered();
    void exitTriggered();
    void configureTriggered();
    void upgradeTriggered();
    void teraTermTriggered();
    void cygWinTriggered();
    // A tree item was chosen: its index in the loaded node array.
    void nodeTriggered(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFixedItems();
    void clearTree();
    void fill(QMenu *menu, int parentEntry);
    void fillRange(QMenu *menu, int parentEntry, std::size_t begin, std::size_t end);
    QMenu *newSubmenu(QMenu *parent);
    QString pageCaption(int parentEntry, std::size_t begin, std::size_t end) const;
    void fillPage(std::size_t page);
    void ensureFilled(int entry);
    QIcon picture(int number);
    bool isSplitText(QMenu *menu, QAction *action, const QPoint &pos) const;
    void runSplitItem(QAction *action);
    void closeMenus();

    // The style outlives every menu that uses it.
    std::unique_ptr<QStyle> m_style;
    std::unique_ptr<QMenu> m_menu;

    QAction *m_find = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_configure = nullptr;
    QAction *m_upgrade = nullptr;
    QAction *m_teraTerm = nullptr;
    QAction *m_cygWin = nullptr;
    QAction *m_ipAddress = nullptr;
    int m_fixedCount = 0;

    std::shared_ptr<const NodeList> m_data;
    TrayMenuModel m_model;
    std::vector<QAction *> m_actionOfEntry; // created items; nullptr until their menu is filled
    std::vector<bool> m_filled;
    // A page: children [begin, end) of parentEntry in a submenu of their own.
    struct Page {
        QMenu *menu = nullptr;
        int parentEntry = -1;
        std::size_t begin = 0;
        std::size_t end = 0;
        bool filled = false;
    };
    std::vector<Page> m_pages;
    unsigned m_generation = 0;
    bool m_hideIcons = false;
    bool m_teraTermExists = false;
    QList<QAction *> m_quickActions;
    QFont m_font;
    std::array<QIcon, 22> m_pictures;
    QMenu *m_pressedMenu = nullptr;
};

} // namespace vantor
