// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ascii.h"

#include "configurator/CommandStates.h"

#include <string>

namespace vantor {

class TreeNode;

// What the shell needs from the right-hand side of the main window: the
// pages of the focused node (Macro, Popup, Colors, Schedule) and the option
// boxes below them. NodeEditorPanel implements it over its widgets (the
// focus, the tree's included, is read there too); tests put a scripted one in. Everything here that the node pages own themselves
// (loading a node, Apply, the colour lists) has a plain default, so the shell
// works before those pages exist.
class NodePages
{
public:
    virtual ~NodePages() = default;

    // Which control has the keyboard focus.
    virtual FocusTarget focusTarget() const = 0;
    // The focused text field (editor, schedule field or name editor).
    virtual EditorFacts editorFacts() const { return {}; }
    // The macro editor's text, Windows-1252.
    virtual std::string macroText() const { return {}; }
    // The macro and popup editors hold only blanks and control characters
    // (cheap: read after every keystroke).
    virtual bool macroBlank() const { return isBlankText(macroText()); }
    virtual bool popupBlank() const { return true; }
    virtual bool snippetChecked() const { return false; }
    virtual bool orphanChecked() const { return false; }
    // The colour string the Colors page shows.
    virtual std::string shownColors() const { return {}; }
    virtual bool backgroundRadioChecked() const { return false; }
    virtual bool backgroundsAllEqual() const { return true; }
    virtual bool specialCharsChecked() const { return false; }
    virtual bool wordWrapChecked() const { return false; }
    virtual void setMacroWordWrap(bool /*on*/) {}

    // Shows node's record on the pages (nothing while the node-modified
    // state is set: the edits stay on the pages).
    virtual void showFocusedNode(const TreeNode * /*node*/) {}
    // Shows the pages for one selected node, hides them for several.
    virtual void showSelectionState(int /*selectedCount*/) {}
    // Apply: writes the pages' edits into the focused node.
    virtual void applyChanges() {}
    // Empties the macro and popup editors.
    virtual void clearEditors() {}
    // Selects the first colour scheme when the Colors page is showing.
    virtual void selectFirstColorScheme() {}
    virtual void showMacroPage() {}
};

} // namespace vantor
