// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/CommandStates.h"

#include "core/Ascii.h"
#include "core/NodeText.h"
#include "core/NodeTree.h"

#include <QCoreApplication>

namespace vantor {

// Works out which commands and menu items are enabled from a snapshot of facts, without touching a
// widget. computeCommandStates() fills the menu states first, then the print and search states,
// and stops there when the tree has the focus but no node is focused. Otherwise it goes on to the
// states that depend on the focused field, the selection and unapplied edits; some later states
// build on earlier ones, so their order matters. The two functions on TreeNode at the end answer
// questions about a node that such facts are made from.
QString caretPositionText(int line, int column)
{
    return QCoreApplication::translate("CommandStates", "Ln. %1, Col. %2").arg(line).arg(column);
}

namespace {

MenuStates menuStates(const RefreshFacts &f)
{
    const WindowFacts &w = f.window;
    MenuStates m;
    const bool pagesVisible = w.pagesPanelVisible && w.pagesVisible;
    const bool macroPage = pagesVisible && w.currentPage == 0;
    m.importMacro = macroPage;
    // An empty template submenu stays disabled all the same.
    m.importTemplates = macroPage && w.templateCount > 0;
    m.importConnection = w.treePanelVisible && !w.applyEnabled;
    m.importFromPrograms = m.importConnection;
    m.exportToPrograms = m.importConnection;
    // One selected node needs both the tree and the pages in view; several need only that Apply is
    // disabled. With three nodes selected and Apply enabled, the item is off.
    m.exportConnection = (w.treePanelVisible && f.selectedCount == 1 && pagesVisible)
                      || (f.selectedCount > 1 && !w.applyEnabled);
    m.printerSetup = w.printerKnown;
    m.teraTermConfig = w.teraTermFileExists;

    m.pageMenu = w.pagesPanelVisible && f.hasFocusedNode && !f.focusedIsTop && !f.focusedIsSeparator
               && f.selectedCount == 1;
    // With page 2 current, the items become on, on, off, on.
    for (std::size_t i = 0; i < m.pageItems.size(); ++i)
        m.pageItems[i] = static_cast<int>(i) != w.currentPage;
    // Hidden, maximized or both halves shown: the one that is, is off.
    m.treeHide = w.treePanelVisible;
    m.treeMaximize = w.pagesPanelVisible;
    // With both halves shown, Hide and Maximize are on and Restore is off; once either half is
    // hidden, Restore comes on.
    m.treeRestore = !w.treePanelVisible || !w.pagesPanelVisible;

    m.help = w.helpFileExists;
    m.macroHelp = w.macroHelpFileExists;

    m.contextNodeCommands = f.treeHasFocus;
    m.contextAddSeparator = f.treeHasFocus && f.selectedCount == 1;
    m.copyTouchedNodePath = pagesVisible;
    return m;
}

} // namespace

RefreshOutcome computeCommandStates(const RefreshFacts &f)
{
    RefreshOutcome outcome;
    outcome.menus = menuStates(f);
    CommandStates &s = outcome.states;
    const bool macroPageShown = f.window.pagesPanelVisible && f.window.pagesVisible && f.window.currentPage == 0;
    // Looks at macroSpacesOnly, not macroBlank: the two differ for a text of control characters.
    s.print = !f.macroSpacesOnly && f.selectedCount == 1 && !f.topSelected && macroPageShown && f.printerAvailable;
    s.find = macroPageShown && !f.macroSpacesOnly;
    s.findNext = s.find && f.searchTextEntered;
    s.findPrevious = s.findNext;
    s.replace = s.find;
    // The states not yet set keep their defaults, so they are off here and their hints empty. The
    // caller tells this from a full result by the stopped flag.
    if (f.treeHasFocus && !f.hasFocusedNode) {
        outcome.stopped = true;
        return outcome;
    }
    outcome.showFocusedNode = f.treeHasFocus;

    s.newFile = f.topHasChildren;
    s.saveAs = f.topHasChildren;
    s.save = f.fileModified;

    const bool oneFocused = f.treeHasFocus && f.selectedCount == 1 && f.hasFocusedNode;
    s.moveUp = oneFocused && f.focusedHasPreviousSibling;
    s.moveDown = oneFocused && f.focusedHasNextSibling;
    s.deleteSelected = f.treeHasFocus && f.selectedCount >= 1 && !f.topSelected;

    // Above 0 means a field other than the tree, as None is -1 and Tree is 0. For the tree, the
    // switch below replaces this value.
    s.paste = static_cast<int>(f.focusTarget) > 0 && f.clipboardHasText;

    // Off unless the switch below finds the focus in the macro editor; the hint is set in either
    // case.
    s.specialChars = false;
    s.specialCharsHint = f.specialCharsChecked
                           ? QCoreApplication::translate("CommandStates", "Hide special characters")
                           : QCoreApplication::translate("CommandStates", "Show special characters");
    s.wordWrap = f.focusTarget == FocusTarget::MacroEditor;
    s.wordWrapHint = f.wordWrapChecked ? QCoreApplication::translate("CommandStates", "Turn wordwrap off")
                                       : QCoreApplication::translate("CommandStates", "Turn wordwrap on");

    switch (f.focusTarget) {
    case FocusTarget::Tree:
        s.undo = false;
        s.copy = f.hasFocusedNode && !f.topSelected && f.selectedCount >= 1;
        // The tree pastes nodes, not text, so clipboard text alone doesn't enable the command
        // here.
        s.paste = f.treeHasFocus && f.selectedCount >= 1 && f.clipboardHasTreeData;
        break;
    case FocusTarget::MacroEditor:
    case FocusTarget::PopupEditor:
        s.undo = f.editor.undoAvailable;
        s.copy = f.editor.hasSelection;
        s.caretText = caretPositionText(f.editor.caretLine, f.editor.caretColumn);
        s.specialChars = f.focusTarget == FocusTarget::MacroEditor;
        break;
    case FocusTarget::NameEditor:
        if (f.editor.queryFailed) {
            // The facts about the field can't be relied on after a failed query, so undo and copy
            // are left unset and the flag tells the caller to keep what it shows.
            s.keepUndoAndCopy = true;
            break;
        }
        s.undo = f.editor.undoAvailable;
        s.copy = f.editor.hasSelection;
        break;
    default:
        // Targets 6 to 10 are text fields with their own undo and selection; no focus and the
        // option boxes end up in the other branch.
        if (isScheduleField(f.focusTarget)) {
            s.undo = f.editor.undoAvailable;
            s.copy = f.editor.hasSelection;
        } else {
            s.undo = false;
            s.copy = false;
        }
        break;
    }
    // Must follow the switch, which settles copy for the focused control.
    s.cut = s.copy;

    const bool focusedNode = f.hasFocusedNode && !f.focusedIsTop;
    // The top node can be selected while another node has the focus, so both are checked.
    s.run = focusedNode && !f.macroBlank && f.selectedCount == 1 && !f.topSelected && !f.snippetChecked
         && !f.focusedIsSeparator && f.teraTermUsable;
    s.runAllSelected = !f.batchRunning && !f.topSelected && !f.nodeModified && f.selectedCount > 1
                    && f.selectedAllRunnable;
    s.runToCursor = s.run && !f.macroBlank;
    // An orphan gets neither command, as both draw on its ancestors. Level 1 fails the tests
    // below; level 2 is the first that can pass.
    if (s.run && !f.orphanChecked) {
        s.runBranch = f.focusedLevel >= 2 && f.ancestorHasMacro;
        s.setParentColors = f.focusedLevel >= 2 && f.parentColorsDiffer;
    }
    s.runBranchToCursor = s.runBranch && s.runToCursor;
    const bool pagesVisible = f.window.pagesPanelVisible && f.window.pagesVisible;
    s.showPopup = pagesVisible && !f.popupBlank;
    s.exportMacro = pagesVisible && f.window.currentPage == 0 && !f.macroBlank && focusedNode;

    // Edits count only with a focused node. They enable Apply, and they hold back Collapse All and
    // Select From Root further down.
    const bool unappliedEdits = f.nodeModified && f.hasFocusedNode;
    s.apply = unappliedEdits && !f.applyRunning;

    const bool treeOne = f.treeHasFocus && f.hasFocusedNode && f.selectedCount == 1;
    // The top node can have children but no siblings; a separator can have siblings but no
    // children.
    s.addChild = treeOne && !f.focusedIsSeparator;
    s.addSibling = treeOne && !f.focusedIsTop;

    s.currentBackground = f.backgroundRadioChecked && !f.backgroundsAllEqual;

    const bool treeShown = f.window.treePanelVisible;
    s.addSeparator = f.treeHasFocus && f.selectedCount == 1;
    s.duplicate = focusedNode && f.selectedCount == 1 && treeShown;
    // The focused node must itself be the one selected, since focus and selection can be on
    // different nodes.
    s.rename = !f.nameBeingEdited && focusedNode && f.focusedSelected && f.selectedCount == 1;
    s.expandAll = treeShown;
    s.collapseAll = treeShown && !unappliedEdits;
    s.selectFromRoot = treeShown && focusedNode && !unappliedEdits;
    s.copyNodePath = treeShown;
    // Separators are no favourites.
    const bool favouriteCandidate = focusedNode && !f.focusedIsSeparator;
    // At most one of the two favourite commands is on; for a separator or the top node both are
    // off.
    s.addFavourite = favouriteCandidate && !f.focusedIsFavourite;
    s.removeFavourite = favouriteCandidate && f.focusedIsFavourite;
    s.restore = f.teraTermBackupExists;
    return outcome;
}

// Starts at the parent and ends before the top node, so a macro on the node itself or on the top
// node doesn't count, and a direct child of the top gives false. The node must not be null.
bool ancestorHasMacro(const TreeNode *node)
{
    for (const TreeNode *a = node->parent(); a && !a->isTop(); a = a->parent()) {
        // The stored field has to be decoded before it can be tested for blanks.
        if (!isBlankText(decodeField(a->record().macro)))
            return true;
    }
    return false;
}

// Accepts null and answers false for it. The macro is tested as stored, without decoding, so
// unlike in ancestorHasMacro() the check is for an empty field and not for blank text.
bool runnableInBatch(const TreeNode *node)
{
    return node && !node->isTop() && !isSeparatorName(node->name()) && !node->record().macro.empty()
        && !hasFlag(node->record().flags, NodeFlag::Snippet);
}

} // namespace vantor
