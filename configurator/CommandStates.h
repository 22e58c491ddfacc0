// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace vantor {

class TreeNode;

// Which control of the main window has the keyboard focus, as the commands
// Undo, Cut, Copy, Paste and Select All dispatch on it. The numbers are the
// ones the help contexts and the pages use.
enum class FocusTarget {
    None = -1,
    Tree = 0,
    MacroEditor = 1,
    PopupEditor = 2,
    ScheduleMinute = 6,
    ScheduleHour = 7,
    ScheduleDayOfMonth = 8,
    ScheduleMonth = 9,
    ScheduleDayOfWeek = 10,
    NameEditor = 11,
    OptionBox = 12,
};

constexpr bool isScheduleField(FocusTarget target)
{
    return static_cast<int>(target) >= static_cast<int>(FocusTarget::ScheduleMinute)
        && static_cast<int>(target) <= static_cast<int>(FocusTarget::ScheduleDayOfWeek);
}
// Editors, schedule fields and the name editor refresh the commands at once
// (Undo and Copy follow every keystroke); the tree and the option boxes go
// through the 200 ms timer.
constexpr bool refreshesAtOnce(FocusTarget target)
{
    return target != FocusTarget::Tree && target != FocusTarget::OptionBox;
}

// The state of the focused text field, as far as Undo and Copy need it.
struct EditorFacts {
    bool undoAvailable = false;
    bool hasSelection = false;
    // 1-based caret position; shown for the macro and popup editors.
    int caretLine = 1;
    int caretColumn = 1;
    // Querying the field failed (the name editor may be gone): Undo and
    // Copy are then left as they are.
    bool queryFailed = false;
};

// What the window shows, for the rules of its menus (the File, View and Help
// menus as they open, the context menu as it pops up).
struct WindowFacts {
    bool treePanelVisible = true;
    // The right half, and the pages in it (shown for one editable node).
    bool pagesPanelVisible = true;
    bool pagesVisible = false;
    int currentPage = 0; // Macro, Popup, Colors, Schedule
    // The Apply command as it stands (off while an Apply runs).
    bool applyEnabled = false;
    int templateCount = 0;
    // A printer is there or at least listed.
    bool printerKnown = false;
    bool teraTermFileExists = false;
    bool helpFileExists = false;
    bool macroHelpFileExists = false;
};

// Everything the command-state refresh looks at, gathered in one place so
// that the rules below are one function tests call with a table of cases.
struct RefreshFacts {
    bool treeHasFocus = false;
    FocusTarget focusTarget = FocusTarget::None;

    // The tree.
    bool hasFocusedNode = false;
    bool focusedIsTop = false;
    bool focusedIsSeparator = false;
    int focusedLevel = 0;
    bool focusedHasPreviousSibling = false;
    bool focusedHasNextSibling = false;
    // Some ancestor of the focused node (from its parent up, the top node
    // included) has a macro that is not blank.
    bool ancestorHasMacro = false;
    // The parent's colour string differs from the one the Colors page shows.
    bool parentColorsDiffer = false;
    int selectedCount = 0;
    bool topSelected = false;
    // Every selected node has a macro and is neither a separator nor a snippet.
    bool selectedAllRunnable = false;
    bool topHasChildren = false;
    // The focused node is one of the selected.
    bool focusedSelected = false;
    // The tree's name editor is open.
    bool nameBeingEdited = false;
    // The focused node is one of the favourites.
    bool focusedIsFavourite = false;

    // The shell.
    bool fileModified = false; // the caption holds "*"
    bool nodeModified = false;
    // An Apply is under way: a second one must not start.
    bool applyRunning = false;

    // The clipboard.
    bool clipboardHasText = false;
    bool clipboardHasTreeData = false;

    // The pages.
    EditorFacts editor; // the focused text field, when there is one
    // The editors hold only blanks (control characters count as blanks).
    bool macroBlank = true;
    bool popupBlank = true;
    // The macro editor holds only what Qt counts as spaces (printing and
    // the search look at this).
    bool macroSpacesOnly = true;
    // A search text was entered ("Find Next", "Find Previous").
    bool searchTextEntered = false;
    // A printer is there (as the printer list was last read).
    bool printerAvailable = false;
    bool snippetChecked = false;
    bool orphanChecked = false;
    bool specialCharsChecked = false;
    bool wordWrapChecked = false;
    bool backgroundRadioChecked = false;
    bool backgroundsAllEqual = true;

    // Tera Term: the configured executable exists and is "ttermpro.exe".
    bool teraTermUsable = false;
    // A "Run all selected" batch is under way.
    bool batchRunning = false;
    // A backup of Tera Term's configuration is there to restore.
    bool teraTermBackupExists = false;

    // The window, as far as its menus need it.
    WindowFacts window;
};

// The states of the menus' own items and of the context menu's make-up.
struct MenuStates {
    // File.
    bool importConnection = false;
    bool importFromPrograms = false;
    bool exportToPrograms = false;
    bool exportConnection = false;
    bool importMacro = false;
    bool importTemplates = false; // the submenu
    bool printerSetup = false;
    bool teraTermConfig = false; // the submenu
    // View.
    bool pageMenu = false;
    std::array<bool, 4> pageItems{}; // the active page's item is off
    bool treeHide = false;
    bool treeMaximize = false;
    bool treeRestore = false;
    // Help.
    bool help = false;
    bool macroHelp = false;
    // The context menu: the node commands are in it while the tree has the
    // focus, "Add separator line" then for one selected node.
    bool contextNodeCommands = false;
    bool contextAddSeparator = false;
    bool copyTouchedNodePath = false;

    bool operator==(const MenuStates &) const = default;
};

// Enabled states (and the hints and panel text that go with them) of every
// command the refresh keeps in step. Menus take their items' states from
// these, as from the toolbar buttons.
struct CommandStates {
    bool newFile = false;
    bool saveAs = false;
    bool save = false;
    bool moveUp = false;
    bool moveDown = false;
    bool deleteSelected = false;
    bool paste = false;
    bool undo = false;
    bool copy = false;
    bool cut = false;
    bool specialChars = false;
    QString specialCharsHint;
    bool wordWrap = false;
    QString wordWrapHint;
    bool run = false;
    bool runAllSelected = false;
    bool runToCursor = false;
    bool runBranch = false;
    bool runBranchToCursor = false;
    bool showPopup = false;
    bool exportMacro = false;
    bool setParentColors = false;
    bool apply = false;
    bool addChild = false;
    bool addSibling = false;
    bool currentBackground = false;
    // The tree commands without a toolbar button.
    bool addSeparator = false;
    bool duplicate = false;
    bool rename = false;
    bool expandAll = false;
    bool collapseAll = false;
    bool selectFromRoot = false;
    bool copyNodePath = false;
    bool addFavourite = false;
    bool removeFavourite = false;
    bool restore = false;
    // The print commands (the menu's, the toolbar's, the preview) and the
    // Search menu. Worked out even when the refresh stops: the Search menu
    // opens all the same.
    bool print = false;
    bool find = false;
    bool findNext = false;
    bool findPrevious = false;
    bool replace = false;
    // Status bar panel 2 ("Ln. 3, Col. 7"); empty when no editor has the focus.
    QString caretText;
    // Undo and Copy were not worked out (a failed query of the name editor):
    // the window keeps their current states.
    bool keepUndoAndCopy = false;

    bool operator==(const CommandStates &) const = default;
};

// What a refresh yields: when it stops early (the tree has the focus and no
// node is focused) only the menus and the print and search states, else
// every state.
struct RefreshOutcome {
    bool stopped = false;
    // The tree has the focus: the pages show the focused node first.
    bool showFocusedNode = false;
    CommandStates states;
    // Worked out even when the refresh stops: the menus open all the same.
    MenuStates menus;
};

RefreshOutcome computeCommandStates(const RefreshFacts &facts);

// Facts about nodes, shared by those who gather them.
// Some ancestor below the top node, from the parent up, has a macro that is
// not blank.
bool ancestorHasMacro(const TreeNode *node);
// A node "Run all selected" can run: no separator, a stored macro, no snippet.
bool runnableInBatch(const TreeNode *node);

// "Ln. " line ", Col. " column.
QString caretPositionText(int line, int column);

} // namespace vantor
