// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/RecentFiles.h"

#include <QCoreApplication>
#include <QList>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace vantor {

// Every command of the configuration utility's main window, with its text,
// shortcut, hint and picture, and the menus that hold them. The menu bar,
// the toolbars and the context menu are built from these members; a command
// that shows in two places is one QAction placed twice. A command with a
// toolbar button is declared with its picture (CommandPicture). The actions
// keep the object names of their menu items ("mnNew", "tbWordWrap", ...) for
// tests and for people reading a widget dump; nothing finds them by it.
struct ConfiguratorActions {
    Q_DECLARE_TR_FUNCTIONS(ConfiguratorActions)

public:
    // Makes the actions and fills the menus; owner becomes their parent.
    explicit ConfiguratorActions(QWidget *owner);

    // The menus of the menu bar, in order.
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *searchMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *connectionMenu = nullptr;
    QMenu *actionsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    // Their submenus.
    QMenu *importFromProgramsMenu = nullptr;
    QMenu *exportToProgramsMenu = nullptr;
    QMenu *importTemplateMenu = nullptr; // filled from the template file
    QMenu *teraTermConfigMenu = nullptr;
    QMenu *pageMenu = nullptr;
    QMenu *treeMenu = nullptr;
    QMenu *toolbarsMenu = nullptr;
    // The context menu of the tree, the two editors and the schedule fields;
    // fillContextMenu puts the commands in.
    QMenu *contextMenu = nullptr;

    // File.
    QAction *newFile = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *importConnection = nullptr;
    QAction *exportConnection = nullptr;
    QAction *importSshConfig = nullptr;
    QAction *importPutty = nullptr;
    QAction *importMremoteng = nullptr;
    QAction *importCsv = nullptr;
    QAction *exportCsv = nullptr;
    QAction *exportSshConfig = nullptr;
    QAction *importMacro = nullptr;
    QAction *exportMacro = nullptr;
    QAction *backup = nullptr;
    QAction *restore = nullptr;
    QAction *info = nullptr;
    QAction *printerSetup = nullptr;
    QAction *printPreview = nullptr;
    QAction *print = nullptr; // asks with the print dialog
    QAction *close = nullptr;
    std::array<QAction *, RecentFiles::kMaximum> recentFiles{};
    // The toolbar's print button: prints at once, without the dialog.
    QAction *printNow = nullptr;

    // Edit.
    QAction *undo = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *selectAll = nullptr;
    QAction *copyNodePath = nullptr;
    QAction *settings = nullptr;

    // Search.
    QAction *find = nullptr;
    QAction *findNext = nullptr;
    QAction *findPrevious = nullptr;
    QAction *replace = nullptr;

    // View.
    std::array<QAction *, 4> pages{}; // Macro, Popup, Colors, Schedule
    QAction *treeHide = nullptr;
    QAction *treeMaximize = nullptr;
    QAction *treeRestore = nullptr;
    QAction *assembledMacro = nullptr; // shows and hides the dock
    std::array<QAction *, 4> toolbars{}; // File, Tree, Editor, Action commands
    QAction *nodeAddress = nullptr; // shown checked; it has no effect

    // Connection.
    QAction *addChild = nullptr;
    QAction *addSibling = nullptr;
    QAction *duplicate = nullptr;
    QAction *deleteSelected = nullptr;
    QAction *addSeparator = nullptr;
    QAction *moveUp = nullptr;
    QAction *moveDown = nullptr;
    QAction *expandAll = nullptr;
    QAction *collapseAll = nullptr;
    QAction *selectFromRoot = nullptr;
    QAction *addFavourite = nullptr;
    QAction *removeFavourite = nullptr;
    QAction *apply = nullptr;

    // Actions.
    QAction *runToCursor = nullptr;
    QAction *run = nullptr;
    QAction *runBranchToCursor = nullptr;
    QAction *runBranch = nullptr;
    QAction *runAllSelected = nullptr;
    QAction *showPopup = nullptr;

    // Help.
    QAction *help = nullptr;
    QAction *macroHelp = nullptr;
    QAction *supportForum = nullptr;
    QAction *checkUpdates = nullptr;
    QAction *about = nullptr;

    // The toggles of the Editor Commands toolbar (no menu items of their own).
    QAction *wordWrap = nullptr;
    QAction *specialChars = nullptr;

    // Only in the context menu.
    QAction *copyTouchedNodePath = nullptr; // the node last clicked or moved to
    QAction *rename = nullptr;

    // The buttons of the four toolbars (File, Tree, Editor, Action), in order.
    QList<QAction *> toolBarItems(int index) const;
    // The menus that take the menu font: the menu bar's with their submenus,
    // and the context menu.
    QList<QMenu *> fontMenus() const;
    // Fills the context menu afresh: the node commands (Add child, ...,
    // Move down) only while the tree has the focus, "Add separator line"
    // only then and for one selected node.
    void fillContextMenu(bool nodeCommands, bool addSeparatorItem) const;
};

} // namespace vantor
