// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConfiguratorActions.h"

#include "configurator/CommandIcons.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace vantor {

namespace {

// Makes the actions with the object name of their item and puts them in a menu.
struct Maker {
    // Parent of each action and menu made here, so Qt deletes them with it. Putting an action or
    // submenu into a menu does not change this owner.
    QWidget *owner;

    // A picture, for the commands that have a toolbar button: the desktop
    // theme's, else our own.
    QAction *operator()(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut = {},
                        const QString &hint = {}, const CommandPicture &picture = {}) const
    {
        // The action belongs to the owner and not to the menu it goes into, which lets
        // fillContextMenu clear and refill the context menu with the same objects.
        auto *action = new QAction(text, owner);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // Without a hint Qt makes the tooltip from the text, leaving out the "&" mark and a
        // closing "...".
        if (!hint.isEmpty())
            action->setToolTip(hint);
        // A null icon is not set, so a command without a picture shows as plain text.
        if (const QIcon icon = commandIcon(picture); !icon.isNull())
            action->setIcon(icon);
        // A null menu leaves the action unplaced. The caller then reaches it through its member
        // alone, as with printNow, wordWrap and rename, and puts it in a toolbar or the context
        // menu later.
        if (menu)
            menu->addAction(action);
        return action;
    }

    // Makes a menu owned by the owner and hangs it under parentMenu at the current end. With a
    // null parentMenu the menu stands alone: the seven menus of the menu bar and the context menu
    // are made this way.
    QMenu *menu(QMenu *parentMenu, const char *name, const QString &title) const
    {
        auto *m = new QMenu(title, owner);
        m->setObjectName(QString::fromLatin1(name));
        if (parentMenu)
            parentMenu->addMenu(m);
        return m;
    }

    // Makes a plain action through operator() and turns it into a check item. It takes no
    // shortcut. The first check mark is set before a caller can connect to toggled, so it starts
    // no handler.
    QAction *checkable(QMenu *menu, const char *name, const QString &text, bool checked = false,
                       const QString &hint = {}, const CommandPicture &picture = {}) const
    {
        QAction *action = (*this)(menu, name, text, {}, hint, picture);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    }
};

} // namespace

// Builds the menus from top to bottom: each make call appends, so the order of the statements is
// the order of the items on screen. A menu or submenu has to exist before the first item that
// names it, otherwise a null pointer is passed and the item lands in no menu.
ConfiguratorActions::ConfiguratorActions(QWidget *owner)
{
    const Maker make{owner};

    fileMenu = make.menu(nullptr, "mnFile", tr("&File"));
    newFile = make(fileMenu, "mnNew", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("New (Ctrl+N)"),
                   {"document-new", QStyle::SP_FileIcon});
    open = make(fileMenu, "mnOpen", tr("Open ..."), QKeySequence(Qt::CTRL | Qt::Key_O), tr("Open (Ctrl+O)"),
                {"document-open", QStyle::SP_DialogOpenButton});
    save = make(fileMenu, "mnSave", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), tr("Save (Ctrl+S)"),
                {"document-save", QStyle::SP_DialogSaveButton});
    saveAs = make(fileMenu, "mnSaveAs", tr("Save as ..."), {}, tr("Save as ..."),
                  {"document-save-as", QStyle::SP_DriveFDIcon});
    // This is QMenu::addSeparator, which draws a line in the menu. The member addSeparator further
    // down is a command that acts on the connection tree.
    fileMenu->addSeparator();
    importConnection = make(fileMenu, "mnImportConnection", tr("Import connection ..."));
    exportConnection = make(fileMenu, "mnExportConnection", tr("Export connection ..."));
    importFromProgramsMenu = make.menu(fileMenu, "mnImportFromPrograms", tr("Import from other programs"));
    importSshConfig = make(importFromProgramsMenu, "mnImportSshConfig", tr("OpenSSH configuration ..."));
    importPutty = make(importFromProgramsMenu, "mnImportPutty", tr("PuTTY or KiTTY sessions ..."));
    importMremoteng = make(importFromProgramsMenu, "mnImportMremoteng", tr("mRemoteNG connections ..."));
    importCsv = make(importFromProgramsMenu, "mnImportCsv", tr("CSV file ..."));
    exportToProgramsMenu = make.menu(fileMenu, "mnExportToPrograms", tr("Export to other programs"));
    exportCsv = make(exportToProgramsMenu, "mnExportCsv", tr("CSV file ..."));
    exportSshConfig = make(exportToProgramsMenu, "mnExportSshConfig", tr("OpenSSH configuration ..."));
    // The submenu stays empty here. Its place in the File menu is fixed now, whatever is put into
    // it later.
    importTemplateMenu = make.menu(fileMenu, "mnImportTemplate", tr("Import macro Template"));
    importMacro = make(fileMenu, "mnImportMacro", tr("Import macro ..."));
    exportMacro = make(fileMenu, "mnExportMacro", tr("Export macro ..."));
    fileMenu->addSeparator();
    teraTermConfigMenu = make.menu(fileMenu, "mnTeraTermConfig", tr("Tera Term configuration"));
    backup = make(teraTermConfigMenu, "mnBackup", tr("Backup"));
    restore = make(teraTermConfigMenu, "mnRestore", tr("Restore"));
    info = make(fileMenu, "mnInfo", tr("Info ..."));
    fileMenu->addSeparator();
    printerSetup = make(fileMenu, "mnPrinterSetup", tr("Printer setup ..."));
    printPreview = make(fileMenu, "mnPrintPreview", tr("Print preview"), {}, tr("Print preview"),
                        {"document-print-preview", CommandDrawing::Preview});
    // Shared by print and printNow, so the menu item and the toolbar button show the same picture
    // although they are two separate actions.
    const CommandPicture printer{"document-print", CommandDrawing::Printer};
    print = make(fileMenu, "mnPrint", tr("Print ..."), QKeySequence(Qt::CTRL | Qt::Key_P), tr("Print"), printer);
    fileMenu->addSeparator();
    close = make(fileMenu, "mnClose", tr("Close"));
    fileMenu->addSeparator();
    // Makes one hidden slot for each recent file, between the last two groups of the File menu.
    // The slots keep their place and number, because connectCommands ties slot k to openRecent(k).
    for (std::size_t k = 0; k < recentFiles.size(); ++k) {
        recentFiles[k] = make(fileMenu, "mnMRU", QString());
        // Replaces the common name given by make with a numbered one: the first slot becomes
        // mnMRU0, the second mnMRU1.
        recentFiles[k]->setObjectName(QStringLiteral("mnMRU%1").arg(k));
        // An empty slot would show as a blank line, so each one stays out of sight until it has a
        // file to show.
        recentFiles[k]->setVisible(false);
    }
    // Gets no shortcut, since print already holds Ctrl+P. Qt treats one shortcut on two active
    // actions of a window as ambiguous and triggers neither.
    printNow = make(nullptr, "tbPrint", tr("Print"), {}, tr("Print"), printer);

    editMenu = make.menu(nullptr, "mnEdit", tr("&Edit"));
    undo = make(editMenu, "mnUndo", tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), tr("Undo (Ctrl+Z)"),
                {"edit-undo", QStyle::SP_ArrowBack});
    cut = make(editMenu, "mnCut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), tr("Cut (Ctrl+X)"),
               {"edit-cut", CommandDrawing::Scissors});
    copy = make(editMenu, "mnCopy", tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), tr("Copy (Ctrl+C)"),
                {"edit-copy", CommandDrawing::CopySheets});
    paste = make(editMenu, "mnPaste", tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), tr("Paste (Ctrl+V)"),
                 {"edit-paste", CommandDrawing::Clipboard});
    selectAll = make(editMenu, "mnSelectAll", tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    editMenu->addSeparator();
    copyNodePath = make(editMenu, "mnCopyNodePath", tr("Copy node path"));
    editMenu->addSeparator();
    settings = make(editMenu, "mnSettings", tr("Settings ..."));

    searchMenu = make.menu(nullptr, "mnSearch", tr("&Search"));
    find = make(searchMenu, "mnFind", tr("Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    findNext = make(searchMenu, "mnFindNext", tr("Find Next"), QKeySequence(Qt::Key_F3));
    findPrevious = make(searchMenu, "mnFindPrevious", tr("Find Previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    replace = make(searchMenu, "mnReplace", tr("Replace"), QKeySequence(Qt::CTRL | Qt::Key_R));

    viewMenu = make.menu(nullptr, "mnView", tr("&View"));
    pageMenu = make.menu(viewMenu, "mnPage", tr("Page"));
    // The position in this array is the tab index: connectCommands passes it to setCurrentIndex,
    // and runContext takes index 0 for the macro page. Reordering the items means reordering the
    // tabs as well.
    pages[0] = make(pageMenu, "mnPageMacro", tr("Macro"));
    pages[1] = make(pageMenu, "mnPagePopup", tr("Popup"));
    pages[2] = make(pageMenu, "mnPageColors", tr("Colors"));
    pages[3] = make(pageMenu, "mnPageSchedule", tr("Schedule"));
    treeMenu = make.menu(viewMenu, "mnConnectionTree", tr("Connection Tree"));
    treeHide = make(treeMenu, "mnTreeHide", tr("Hide"));
    treeMaximize = make(treeMenu, "mnTreeMaximize", tr("Maximize"));
    treeRestore = make(treeMenu, "mnTreeRestore", tr("Restore"));
    // Nothing has been hidden or maximized yet, so there is no layout to go back to.
    // ConfiguratorCommands::showTreeLayout sets the state afterwards.
    treeRestore->setEnabled(false);
    // The dock's title: the item reads as the window it shows.
    assembledMacro = make.checkable(viewMenu, "mnAssembledMacro", tr("Assembled macro"));
    toolbarsMenu = make.menu(viewMenu, "mnToolbars", tr("Toolbars"));
    // The four positions match the index that toolBarItems and MainWindow::toolBar take, so item 2
    // shows and hides the bar that holds undo, cut, copy and paste. They start checked, as for
    // bars that are in view.
    toolbars[0] = make.checkable(toolbarsMenu, "mnTBFile", tr("File commands"), true);
    toolbars[1] = make.checkable(toolbarsMenu, "mnTBTree", tr("Tree commands"), true);
    toolbars[2] = make.checkable(toolbarsMenu, "mnTBEdit", tr("Editor commands"), true);
    toolbars[3] = make.checkable(toolbarsMenu, "mnTBAction", tr("Action commands"), true);
    nodeAddress = make.checkable(toolbarsMenu, "mnTBNodeAddress", tr("Node Address"), true);
    QAction *address = nodeAddress;
    // Keeps the item checked. A click unchecks it and emits toggled(false), and the handler checks
    // it again; that emits toggled(true), where setChecked(true) changes nothing and the chain
    // ends.
    QObject::connect(address, &QAction::toggled, address, [address] { address->setChecked(true); });

    connectionMenu = make.menu(nullptr, "mnConnection", tr("&Connection"));
    // The null in the picture stands where other commands give a theme icon name, so this one
    // relies on the drawing alone.
    addChild = make(connectionMenu, "mnAddChild", tr("Add child"), QKeySequence(Qt::CTRL | Qt::Key_I),
                    tr("Add child (Ctrl-I)"), {nullptr, CommandDrawing::AddChild});
    addSibling = make(connectionMenu, "mnAddSibling", tr("Add sibling"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I),
                      tr("Add sibling (Ctrl-Alt-I)"), {nullptr, CommandDrawing::AddSibling});
    // Differs from "Move down" (Ctrl+D) only by Alt. A new shortcut has to be checked against all
    // the menus here, because they share one window.
    duplicate = make(connectionMenu, "mnDuplicate", tr("Duplicate selected"),
                     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    deleteSelected = make(connectionMenu, "mnDelete", tr("Delete selected"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          tr("Delete selected (Ctrl+Delete)"), {"edit-delete", QStyle::SP_TrashIcon});
    addSeparator = make(connectionMenu, "mnAddSeparator", tr("Add separator line"), QKeySequence(Qt::CTRL | Qt::Key_L));
    moveUp = make(connectionMenu, "mnMoveUp", tr("Move up"), QKeySequence(Qt::CTRL | Qt::Key_U),
                  tr("Move node up (Ctrl+U)"), {"go-up", QStyle::SP_ArrowUp});
    moveDown = make(connectionMenu, "mnMoveDown", tr("Move down"), QKeySequence(Qt::CTRL | Qt::Key_D),
                    tr("Move node down (Ctrl+D)"), {"go-down", QStyle::SP_ArrowDown});
    expandAll = make(connectionMenu, "mnExpandAll", tr("Expand all"));
    collapseAll = make(connectionMenu, "mnCollapseAll", tr("Collapse all"));
    selectFromRoot = make(connectionMenu, "mnSelectFromRoot", tr("Select from root"));
    connectionMenu->addSeparator();
    addFavourite = make(connectionMenu, "mnAddFavourite", tr("Add to favourites"));
    removeFavourite = make(connectionMenu, "mnRemoveFavourite", tr("Remove from favourites"));
    connectionMenu->addSeparator();
    apply = make(connectionMenu, "mnApply", tr("Apply changes"), QKeySequence(Qt::Key_F12), tr("Apply changes (F12)"));
    // The Apply button shows this caption; the menu item keeps "Apply changes".
    apply->setIconText(tr("Apply"));

    actionsMenu = make.menu(nullptr, "mnActions", tr("&Actions"));
    runToCursor = make(actionsMenu, "mnRunToCursor", tr("Run to cursor"), QKeySequence(Qt::Key_F8),
                       tr("Run to cursor (F8)"), {nullptr, CommandDrawing::RunToCursor});
    run = make(actionsMenu, "mnRun", tr("Run"), QKeySequence(Qt::Key_F9), tr("Run (F9)"),
               {nullptr, CommandDrawing::Run});
    runBranchToCursor = make(actionsMenu, "mnRunBranchToCursor", tr("Run branch to cursor"),
                             QKeySequence(Qt::CTRL | Qt::Key_F8), tr("Run branch to cursor (Ctrl-F8)"), {nullptr, CommandDrawing::RunBranchToCursor});
    runBranch = make(actionsMenu, "mnRunBranch", tr("Run branch"), QKeySequence(Qt::CTRL | Qt::Key_F9),
                     tr("Run branch (Ctrl-F9)"), {nullptr, CommandDrawing::RunBranch});
    runAllSelected = make(actionsMenu, "mnRunAllSelected", tr("Run all selected"), QKeySequence(Qt::Key_F11),
                          tr("Run all selected (F11)"), {nullptr, CommandDrawing::RunAllSelected});
    showPopup = make(actionsMenu, "mnShowPopup", tr("Show popup"));

    helpMenu = make.menu(nullptr, "mnHelpMenu", tr("&Help"));
    help = make(helpMenu, "mnHelp", tr("Vantor Help"), QKeySequence(Qt::Key_F1));
    macroHelp = make(helpMenu, "mnMacroHelp", tr("Tera Term Macro Help"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    supportForum = make(helpMenu, "mnSupportForum", tr("Support Forum"));
    checkUpdates = make(helpMenu, "mnCheckUpdates", tr("Check for Updates"));
    about = make(helpMenu, "mnAbout", tr("About Vantor"));

    // Made without a menu, as is specialChars. Both start unchecked, and ConfiguratorCommands
    // listens to their toggled signal, so checking them from code has the same effect as a click.
    wordWrap = make.checkable(nullptr, "tbWordWrap", tr("Word wrap"), false, tr("Turn wordwrap on"),
                              {"format-text-wrap", CommandDrawing::WordWrap});
    specialChars = make.checkable(nullptr, "tbSpecialChars", tr("Special characters"), false,
                                  tr("Show special characters"), {"format-show-formatting", CommandDrawing::Pilcrow});

    // Has no title because it opens at the mouse and never hangs in the menu bar. It stays empty
    // until fillContextMenu runs.
    contextMenu = make.menu(nullptr, "pmTree", QString());
    copyTouchedNodePath = make(nullptr, "pmCopyNodePath", tr("Copy node path"));
    rename = make(nullptr, "pmRename", tr("Rename selected"), QKeySequence(Qt::Key_F2));
    // The tree renames on F2 itself; the item only shows the key.
    rename->setShortcutContext(Qt::WidgetShortcut);

}

// Hands out the same QAction objects that sit in the menus, so enabling or disabling a command
// changes its button and its menu item together. The index follows the toolbars array: 1 gives the
// five tree commands, while 4 or -1 gives an empty list.
QList<QAction *> ConfiguratorActions::toolBarItems(int index) const
{
    switch (index) {
    case 0:
        return {newFile, open, save, saveAs, printNow, printPreview};
    case 1:
        return {addChild, addSibling, deleteSelected, moveUp, moveDown};
    case 2:
        return {undo, cut, copy, paste, wordWrap, specialChars};
    case 3:
        // The apply action lives in the Connection menu but has its button here, after the run
        // commands.
        return {runToCursor, run, runBranchToCursor, runBranch, runAllSelected, apply};
    default:
        return {};
    }
}

// The list is kept by hand: seven menus of the menu bar, their seven submenus and the context
// menu. A menu added to the constructor has to be added here too, or it misses the menu font.
QList<QMenu *> ConfiguratorActions::fontMenus() const
{
    return {fileMenu,           editMenu,     searchMenu,     viewMenu,
            connectionMenu,     actionsMenu,  helpMenu,       importFromProgramsMenu,
            exportToProgramsMenu, importTemplateMenu, teraTermConfigMenu, pageMenu,
            treeMenu,           toolbarsMenu, contextMenu};
}

// Rebuilds the one shared context menu in four groups: editing, path and favourites, node
// commands, and running with apply. It only places actions; their enabled state is set elsewhere.
void ConfiguratorActions::fillContextMenu(bool nodeCommands, bool addSeparatorItem) const
{
    // The window owns the actions: clearing takes them out, it does not delete them.
    contextMenu->clear();
    contextMenu->addActions({undo, cut, copy, paste, selectAll});
    contextMenu->addSeparator();
    contextMenu->addActions({copyTouchedNodePath, addFavourite, removeFavourite});
    contextMenu->addSeparator();
    // The second flag counts only inside this block, so fillContextMenu(false, true) leaves out
    // "Add separator line" as well.
    if (nodeCommands) {
        contextMenu->addActions({addChild, addSibling, rename, duplicate, deleteSelected});
        if (addSeparatorItem)
            contextMenu->addAction(addSeparator);
        contextMenu->addActions({moveUp, moveDown});
    }
    // Without node commands this separator directly follows the previous one. QMenu shows
    // neighbouring separators as a single line by default, so no gap appears.
    contextMenu->addSeparator();
    contextMenu->addActions({run, runBranch, runAllSelected});
    contextMenu->addSeparator();
    contextMenu->addAction(apply);
}

} // namespace vantor
