// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConfiguratorCommands.h"

#include "configurator/AssembledMacroView.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/DocumentCommands.h"
#include "configurator/FavouriteCommands.h"
#include "configurator/ImportExportActions.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/SchedulePage.h"
#include "configurator/settings/SettingsCommand.h"
#include "configurator/settings/SettingsWindow.h"
#include "core/Settings.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace vantor {

// Connects the main window's actions, menus and editors to the objects that carry the commands
// out, and keeps the enabled states in step with the program. A trigger goes to the shell, the
// tree editor, the node panel or the run actions, and many of them then ask the shell for a
// refresh. For a refresh the shell gets the window's facts from addWindowFacts, and its
// statesChanged signal brings showStates, which copies the results to the actions. States that
// cost more to find are worked out by freshStates when a menu is about to open. The runner, the
// settings window and the import commands arrive later, through attachRunner and attachLoaded;
// until then the run commands stay off.
ConfiguratorCommands::ConfiguratorCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_actions(window.actions())
{
    setObjectName(QStringLiteral("ConfiguratorCommands"));
    connectCommands();
    connectEditCommands();
    m_documents = new DocumentCommands(window, this);
    // From here on addWindowFacts can be called. It reads m_favourites, which connectCommands has
    // made, and m_runActions, which is still null at this point, so it checks both pointers.
    window.shell().addFactsSupplier(this, [this](RefreshFacts &f) { addWindowFacts(f); });
}

ConfiguratorCommands::~ConfiguratorCommands()
{
    // The settings window and the import commands reach the shell: they go first.
    m_settings.reset();
    // Goes after the settings window, whose templateFileChanged signal is connected to it: the
    // sender is gone before the receiver.
    m_importExport.reset();
    // The reset leaves a null pointer, so the checks in connectRunActions and addWindowFacts still
    // hold for a call that arrives during the rest of the teardown.
    m_runActions.reset();
}

// Makes the fixed connections, those that need no runner. It must run once only: a second call
// would connect each action again, and one click would then carry out its command twice.
void ConfiguratorCommands::connectCommands()
{
    ConfigurationShell *shell = &m_window.shell();
    TreeEditor &editor = shell->editor();
    const ConfiguratorActions &a = m_actions;
    // Uses triggered, which comes from the user's click or shortcut and not from setChecked. Qt
    // drops the signal's checked argument for slots that take none, and ends the connection when
    // the receiver is deleted.
    const auto bind = [](QAction *action, auto receiver, auto slot) {
        connect(action, &QAction::triggered, receiver, slot);
    };
    bind(a.newFile, shell, &ConfigurationShell::newFile);
    bind(a.open, shell, &ConfigurationShell::openFile);
    bind(a.save, shell, &ConfigurationShell::save);
    bind(a.saveAs, shell, &ConfigurationShell::saveAs);
    bind(a.close, &m_window, &QWidget::close);
    bind(a.help, shell, &ConfigurationShell::showHelp);
    bind(a.macroHelp, shell, &ConfigurationShell::showMacroHelp);
    bind(a.supportForum, shell, &ConfigurationShell::openSupportForum);
    bind(a.checkUpdates, shell, &ConfigurationShell::checkForUpdates);
    // The slot number is captured by value, so each action keeps its own: the third item calls
    // openRecent(2).
    for (int k = 0; k < static_cast<int>(a.recentFiles.size()); ++k)
        connect(a.recentFiles[static_cast<std::size_t>(k)], &QAction::triggered, shell,
                [shell, k] { shell->openRecent(k); });

    bind(a.addChild, &editor, &TreeEditor::addChild);
    bind(a.addSibling, &editor, &TreeEditor::addSibling);
    bind(a.duplicate, &editor, &TreeEditor::duplicateSelected);
    bind(a.deleteSelected, &editor, &TreeEditor::deleteSelected);
    bind(a.addSeparator, &editor, &TreeEditor::addSeparator);
    bind(a.moveUp, &editor, &TreeEditor::moveUp);
    bind(a.moveDown, &editor, &TreeEditor::moveDown);
    bind(a.expandAll, &editor, &TreeEditor::expandAll);
    bind(a.collapseAll, &editor, &TreeEditor::collapseAll);
    bind(a.selectFromRoot, &editor, &TreeEditor::selectFromRoot);
    bind(a.copyNodePath, &editor, &TreeEditor::copyNodePath);
    bind(a.copyTouchedNodePath, &editor, &TreeEditor::copyLastTouchedNodePath);
    bind(a.rename, &editor, &TreeEditor::beginRename);
    NodeEditorPanel *panel = m_window.nodePanel();
    bind(a.apply, panel, &NodeEditorPanel::applyChanges);
    // A second F12 while this one runs finds the command disabled; the
    // refresh at the end enables it again when due.
    connect(panel, &NodeEditorPanel::applyStarting, this, [this] {
        // Set before the refresh, because the refresh reads it through addWindowFacts as
        // applyRunning. In the other order Apply would still count as free.
        m_applying = true;
        m_window.shell().refreshCommandStates();
    });
    connect(panel, &NodeEditorPanel::applyFinished, this, [this] {
        // Cleared before the refresh is asked for, so the new facts no longer report a running
        // apply.
        m_applying = false;
        m_window.shell().requestRefresh();
        // Applying can change the focused node's text without moving the focus, so focusChanged
        // would not bring the dock up to date.
        updateAssembledMacro();
    });
    // The lambda asks for the focused node at the time of the command. Its capture refers to the
    // shell's TreeEditor itself and not to the local name, so it outlives this method.
    m_favourites = new FavouriteCommands(shell->services().settings, shell->services().bus,
                                         [&editor] { return editor.focusedNode(); }, this);
    bind(a.addFavourite, m_favourites, &FavouriteCommands::addFocused);
    bind(a.removeFavourite, m_favourites, &FavouriteCommands::removeFocused);
    // A second connection on the same signal. Qt runs slots in the order they were connected, so
    // the favourite is added or removed before the refresh is requested.
    bind(a.addFavourite, shell, &ConfigurationShell::requestRefresh);
    bind(a.removeFavourite, shell, &ConfigurationShell::requestRefresh);

    // View.
    for (int i = 0; i < static_cast<int>(a.pages.size()); ++i) {
        connect(a.pages[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] {
            m_window.pages()->setCurrentIndex(i);
            m_window.shell().requestRefresh();
        });
    }
    // The page items get their states only when the View menu opens. The loop runs over pageItems,
    // which therefore must not hold more entries than the four actions in pages.
    connect(a.viewMenu, &QMenu::aboutToShow, this, [this] {
        const MenuStates s = freshStates().menus;
        m_actions.pageMenu->setEnabled(s.pageMenu);
        for (std::size_t i = 0; i < s.pageItems.size(); ++i)
            m_actions.pages[i]->setEnabled(s.pageItems[i]);
    });
    bind(a.treeHide, &m_window, &MainWindow::hideTree);
    bind(a.treeMaximize, &m_window, &MainWindow::maximizeTree);
    bind(a.treeRestore, &m_window, &MainWindow::restoreTree);
    // Links each toolbar and its menu item in both directions without a loop: the item acts on
    // triggered, while the bar answers with setChecked, which emits toggled but not triggered.
    for (int i = 0; i < 4; ++i) {
        QToolBar *bar = m_window.toolBar(i);
        QAction *item = a.toolbars[static_cast<std::size_t>(i)];
        connect(item, &QAction::triggered, bar, [bar](bool checked) { bar->setVisible(checked); });
        // Hiding the toolbar any other way unchecks its item the same.
        connect(bar, &QToolBar::visibilityChanged, item, [this, bar, item](bool) {
            // Hiding or closing the whole window also reports its bars as not visible. The check
            // skips that case, and isHidden tells whether the bar itself was put away, so the
            // items keep their marks.
            if (m_window.isVisible())
                item->setChecked(!bar->isHidden());
        });
    }
    QDockWidget *dock = m_window.assembledMacroDock();
    connect(a.assembledMacro, &QAction::triggered, dock, [dock](bool checked) { dock->setVisible(checked); });
    // The dock fills when shown; its item follows it, closed by its button too.
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool visible) {
        // Asks isHidden and not the signal's argument. A dock lying behind another dock's tab
        // reports visible as false but is not hidden, so its item stays checked.
        m_actions.assembledMacro->setChecked(!dock->isHidden());
        if (visible)
            updateAssembledMacro();
    });

    connect(a.fileMenu, &QMenu::aboutToShow, this, &ConfiguratorCommands::showFileMenu);
    // Whether the help files exist is looked up each time this menu opens, so a file added or
    // removed while the program runs is noticed.
    connect(a.helpMenu, &QMenu::aboutToShow, this, [this] {
        const MenuStates s = freshStates().menus;
        m_actions.help->setEnabled(s.help);
        m_actions.macroHelp->setEnabled(s.macroHelp);
    });

    // These widgets share one context menu: the tree, both script editors and each field of the
    // schedule page.
    QList<QWidget *> owners{m_window.treeView(), m_window.macroEditor(), m_window.popupEditor()};
    for (int i = 0; i < kScheduleFieldCount; ++i)
        owners << panel->schedulePage()->field(i);
    for (QWidget *owner : owners) {
        // With this policy Qt emits customContextMenuRequested in place of the widget's own menu.
        // Without it the connection below would never fire.
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this, [this, owner](const QPoint &pos) {
            prepareContextMenu()->popup(owner->mapToGlobal(pos));
        });
    }

    connect(shell, &ConfigurationShell::statesChanged, this, &ConfiguratorCommands::showStates);
    connect(panel, &NodeEditorPanel::insertModeChanged, this, &ConfiguratorCommands::showStates);
    // When the focus moves to another node, the panel shows that node first and the assembled
    // macro follows. During closing both are skipped.
    connect(&editor, &TreeEditor::focusChanged, this, [this](TreeNode *node) {
        if (!m_window.shell().isClosing()) {
            m_window.nodePanel()->showFocusedNode(node);
            updateAssembledMacro();
        }
    });
}

void ConfiguratorCommands::connectEditCommands()
{
    ConfigurationShell &shell = m_window.shell();
    TreeEditor &editor = shell.editor();
    // Undo, Cut, Copy, Paste and Select All act on what has the focus.
    using Edit = NodeEditorPanel::EditCommand;
    // Connects one edit command to three possible targets. The inner lambda captures by copy, so
    // the two functions live on after this method has returned.
    const auto dispatch = [this](QAction *action, Edit command, std::function<void()> tree,
                                 std::function<void(QLineEdit *)> line) {
        connect(action, &QAction::triggered, this, [=, this] {
            NodeEditorPanel *panel = m_window.nodePanel();
            // Read at the moment of the command, since the same action serves whichever widget has
            // the focus then.
            const FocusTarget target = panel->focusTarget();
            // The tree counts only if the command has a function for it. Undo passes none, so with
            // the focus in the tree it falls through to the panel's editCommand with the target
            // Tree.
            if (target == FocusTarget::Tree && tree) {
                tree();
            } else if (target == FocusTarget::NameEditor) {
                // The name editor is found through the application's focus widget. If that is not
                // a line edit, the cast gives null and nothing is done.
                if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                    line(field);
            } else {
                panel->editCommand(command, target);
            }
            m_window.shell().requestRefresh();
        });
    };
    const ConfiguratorActions &a = m_actions;
    dispatch(a.undo, Edit::Undo, nullptr, [](QLineEdit *e) { e->undo(); });
    dispatch(a.cut, Edit::Cut, [&editor] { editor.cut(); }, [](QLineEdit *e) { e->cut(); });
    dispatch(a.copy, Edit::Copy, [&editor] { editor.copy(); }, [](QLineEdit *e) { e->copy(); });
    dispatch(a.paste, Edit::Paste, [&editor] { editor.paste(); }, [](QLineEdit *e) { e->paste(); });
    dispatch(a.selectAll, Edit::SelectAll, [&editor] { editor.selectAll(); }, [](QLineEdit *e) { e->selectAll(); });

    // Listens to toggled and not triggered, so a change made from code is stored as well. The
    // value goes both into the settings in memory and into the stored settings, and the refresh
    // then brings the matching hint.
    connect(a.wordWrap, &QAction::toggled, this, [this](bool on) {
        ConfigurationShell &s = m_window.shell();
        s.settings().WordWrap = on;
        writeSettingBool(s.services().settings, "WordWrap", on);
        s.requestRefresh();
    });
    connect(a.specialChars, &QAction::toggled, this, [this](bool on) {
        // The editors change first, then the choice is kept in memory and in the stored settings,
        // as for word wrap.
        m_window.showSpecialCharacters(on);
        ConfigurationShell &s = m_window.shell();
        s.settings().ShowSpecial = on;
        writeSettingBool(s.services().settings, "ShowSpecial", on);
        s.requestRefresh();
    });
}

// Switches the run commands on once a runner exists. Call it once: connectRunActions adds
// connections each time, and a second call would make each click run its command twice.
void ConfiguratorCommands::attachRunner(NodeRunner &runner, WindowArranger &arranger)
{
    ConfigurationShell &shell = m_window.shell();
    m_runActions = std::make_unique<RunActions>(shell.tree(), runner, shell.services().dialogs, arranger,
                                                shell.services().system);
    // The batch ends after the command: its command state comes back then.
    m_runActions->setBatchEnded([this](BatchResult) { afterRun(); });
    connectRunActions();
}

// Makes both objects before connecting them, so that choosing another template file in the
// settings window reloads the template list of the import commands.
void ConfiguratorCommands::attachLoaded(ShellIntegration &shellIntegration)
{
    m_settings = std::make_unique<SettingsCommand>(m_window, shellIntegration);
    m_importExport = std::make_unique<ImportExportActions>(m_window);
    connect(&m_settings->settingsWindow(), &SettingsWindow::templateFileChanged, m_importExport.get(),
            &ImportExportActions::reloadTemplates);
}

void ConfiguratorCommands::connectRunActions()
{
    // Takes a pointer to a RunActions method, so the six commands bound here must share one
    // parameter list: context, settings and current file.
    const auto bind = [this](QAction *action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            if (!m_runActions)
                return;
            ConfigurationShell &shell = m_window.shell();
            // Keeps its own copy of the name for the whole command, whatever happens to the
            // current file while it runs.
            const QString file = shell.currentFile();
            (m_runActions.get()->*command)(runContext(), shell.settings(), file);
            // Runs as soon as the command returns. For a batch that goes on after this, the
            // callback set in attachRunner calls afterRun again at its end.
            afterRun();
        });
    };
    bind(m_actions.run, &RunActions::run);
    bind(m_actions.runToCursor, &RunActions::runToCursor);
    bind(m_actions.runBranch, &RunActions::runBranch);
    bind(m_actions.runBranchToCursor, &RunActions::runBranchToCursor);
    bind(m_actions.runAllSelected, &RunActions::runAllSelected);
    bind(m_actions.exportMacro, &RunActions::exportMacro);
    // The popup needs the context alone and is not followed by afterRun.
    connect(m_actions.showPopup, &QAction::triggered, this, [this] {
        if (m_runActions)
            m_runActions->showPopup(runContext());
    });
}

// Can be reached twice for one command, once on its return and once at the end of its batch. It
// only requests a refresh, so the repeat does no harm.
void ConfiguratorCommands::afterRun()
{
    // The window may have closed while a batch waited.
    if (m_window.isClosed() || m_window.shell().isClosing())
        return;
    m_window.shell().requestRefresh();
}

// Takes a snapshot of what the run commands and the assembled macro need, read from the tree, the
// panel and the editors at the moment of the call. A later change in the window does not reach a
// context already handed out.
RunActionContext ConfiguratorCommands::runContext() const
{
    RunActionContext c;
    ConfigurationShell &shell = m_window.shell();
    TreeEditor &editor = shell.editor();
    NodeEditorPanel *panel = m_window.nodePanel();
    c.focused = editor.focusedNode();
    // Copied one by one, in the order selectedNodes gives, because the context keeps pointers to
    // const nodes.
    for (const TreeNode *node : editor.selectedNodes())
        c.selected.push_back(node);
    // isHidden tells whether the widget itself was put away. A minimized window therefore does not
    // change the answer.
    c.pagesVisible = !panel->isHidden() && !m_window.pages()->isHidden();
    c.macroPageActive = m_window.pages()->currentIndex() == 0;
    QsciScintilla *macro = m_window.macroEditor();
    QsciScintilla *popup = m_window.popupEditor();
    // Both texts come from the editors and not from the node, so they include edits not yet
    // applied; unappliedEdits below tells the two cases apart.
    c.macroEditorText = toWindows1252(macro->text());
    c.popupEditorText = toWindows1252(popup->text());
    int line = 0;
    int index = 0;
    // Both numbers count from zero, so a caret in the first line gives caretLine 0. The call needs
    // a place for the column as well, which is not used further.
    macro->getCursorPosition(&line, &index);
    c.caretLine = line;
    c.unappliedEdits = shell.isNodeModified();
    // The three ticks are read from the check boxes, so they too show the state on screen, applied
    // or not.
    c.logSessionTicked = panel->optionBox(NodeFlag::LogSession)->isChecked();
    c.snippetTicked = panel->optionBox(NodeFlag::Snippet)->isChecked();
    c.orphanTicked = panel->optionBox(NodeFlag::Orphan)->isChecked();
    const Settings &s = shell.settings();
    c.editorFont = EditorFont{s.Font1Name, s.Font1Size, s.Font1CharSet};
    return c;
}

// Brings the dock up to date after an apply, after a change of focus and when the dock is shown. A
// hidden dock costs nothing: the method returns before the macro is put together, and showing the
// dock fills it then.
void ConfiguratorCommands::updateAssembledMacro()
{
    if (!m_runActions || m_window.assembledMacroDock()->isHidden() || m_window.isClosed())
        return;
    ConfigurationShell &shell = m_window.shell();
    m_window.assembledMacroView()->setMacro(
        m_runActions->assembledMacro(runContext(), shell.settings(), shell.currentFile()));
}

void ConfiguratorCommands::addWindowFacts(RefreshFacts &f) const
{
    // Cheap facts only: they are gathered on every refresh.
    WindowFacts &w = f.window;
    w.treePanelVisible = m_window.treePanelVisible();
    w.pagesPanelVisible = !m_window.nodePanel()->isHidden();
    w.pagesVisible = !m_window.pages()->isHidden();
    w.currentPage = m_window.pages()->currentIndex();
    // Passes the action's present state in, so the computation knows how Apply stands before this
    // refresh.
    w.applyEnabled = m_actions.apply->isEnabled();
    f.nameBeingEdited = m_window.treeView()->isEditingName();
    f.applyRunning = m_applying;
    // False while no runner is attached; busy is asked only when there is one.
    f.batchRunning = m_runActions && m_runActions->busy();
    const TreeNode *focused = m_window.shell().editor().focusedNode();
    // Reads focusedIsTop and focusedIsSeparator, so the shell has to fill these before it calls
    // the suppliers. For a top node or a separator the answer is false without asking
    // m_favourites.
    f.focusedIsFavourite = m_favourites && focused && !f.focusedIsTop && !f.focusedIsSeparator
                        && m_favourites->isFavourite(focused);
}

// Works out the states from facts gathered now and returns them to the caller. Nothing is written
// to the actions here, so each caller sets the items it is responsible for.
RefreshOutcome ConfiguratorCommands::freshStates() const
{
    // The shell adds the window's facts; the menus' own are added here.
    RefreshFacts facts = m_window.shell().gatherFacts();
    ConfigurationShell &shell = m_window.shell();
    WindowFacts &w = facts.window;
    // The pointer is checked because connectCommands, which sets up callers of this method, runs
    // before the constructor makes m_documents.
    w.printerKnown = m_documents && m_documents->printerKnown();
    // A folder or a missing path gives false: isFile is true only for an existing file.
    w.teraTermFileExists = QFileInfo(fromFilePath(shell.settings().Path2TeraTerm)).isFile();
    w.helpFileExists = shell.helpFileExists();
    w.macroHelpFileExists = shell.macroHelpFileExists();
    return computeCommandStates(facts);
}

// Brings the File menu up to date just before it opens: first the recent files, then the states
// that depend on fresh facts, and last the text of the Info item.
void ConfiguratorCommands::showFileMenu()
{
    m_window.updateRecentItems();
    const ConfiguratorActions &a = m_actions;
    // Kept in a local because the reference below points into it. The other callers copy the menus
    // part and can let the rest go.
    const RefreshOutcome outcome = freshStates();
    const MenuStates &s = outcome.menus;
    a.importMacro->setEnabled(s.importMacro);
    a.importTemplateMenu->setEnabled(s.importTemplates);
    // Takes its value from the command states and not the menu states, and needs a runner too.
    // This is the rule showStates applies, so both give the item the same condition.
    a.exportMacro->setEnabled(m_runActions && outcome.states.exportMacro);
    a.importConnection->setEnabled(s.importConnection);
    a.importFromProgramsMenu->setEnabled(s.importFromPrograms);
    a.exportToProgramsMenu->setEnabled(s.exportToPrograms);
    a.exportConnection->setEnabled(s.exportConnection);
    a.printerSetup->setEnabled(s.printerSetup);
    a.teraTermConfigMenu->setEnabled(s.teraTermConfig);
    // Built anew on each opening, since the label follows the current file.
    a.info->setText(tr("Information for %1 ...").arg(m_window.shell().fileLabel()));
}

// Refills the shared menu on each request, as the commands it holds depend on the focus and the
// selection at that moment. The caller decides where it opens.
QMenu *ConfiguratorCommands::prepareContextMenu()
{
    // The items show fresh states: the refresh runs now rather than after its delay.
    ConfigurationShell &shell = m_window.shell();
    shell.refreshCommandStates();
    const RefreshOutcome outcome = freshStates();
    m_actions.fillContextMenu(outcome.menus.contextNodeCommands, outcome.menus.contextAddSeparator);
    // These three are set from the states just computed, in addition to what the refresh has
    // already shown through showStates.
    m_actions.rename->setEnabled(outcome.states.rename);
    m_actions.duplicate->setEnabled(outcome.states.duplicate);
    m_actions.copyTouchedNodePath->setEnabled(outcome.menus.copyTouchedNodePath);
    return m_actions.contextMenu;
}

// Sets the three tree layout items from fresh facts. showStates leaves them alone, so they follow
// the layout through this method.
void ConfiguratorCommands::showTreeLayout()
{
    const MenuStates s = freshStates().menus;
    m_actions.treeHide->setEnabled(s.treeHide);
    m_actions.treeMaximize->setEnabled(s.treeMaximize);
    m_actions.treeRestore->setEnabled(s.treeRestore);
}

// Copies the states the shell has already computed to the actions and gathers no facts itself,
// which keeps it cheap enough to run on each change. Menu items and toolbar buttons change
// together, as they share their actions.
void ConfiguratorCommands::showStates()
{
    ConfigurationShell &shell = m_window.shell();
    const CommandStates &s = shell.states();
    // Leaves an action alone when it already has the wanted state, so a refresh without changes
    // touches nothing.
    const auto set = [](QAction *a, bool enabled) {
        if (a->isEnabled() != enabled)
            a->setEnabled(enabled);
    };
    const ConfiguratorActions &a = m_actions;
    set(a.newFile, s.newFile);
    set(a.saveAs, s.saveAs);
    set(a.save, s.save);
    set(a.moveUp, s.moveUp);
    set(a.moveDown, s.moveDown);
    set(a.deleteSelected, s.deleteSelected);
    set(a.paste, s.paste);
    set(a.undo, s.undo);
    set(a.copy, s.copy);
    set(a.cut, s.cut);
    set(a.specialChars, s.specialChars);
    set(a.wordWrap, s.wordWrap);
    set(a.apply, s.apply);
    set(a.addChild, s.addChild);
    set(a.addSibling, s.addSibling);
    // The run commands are on only with a runner (attached after the window is made).
    const bool runner = m_runActions != nullptr;
    set(a.run, runner && s.run);
    set(a.runToCursor, runner && s.runToCursor);
    set(a.runBranch, runner && s.runBranch);
    set(a.runBranchToCursor, runner && s.runBranchToCursor);
    set(a.runAllSelected, runner && s.runAllSelected);
    set(a.showPopup, runner && s.showPopup);
    set(a.exportMacro, runner && s.exportMacro);
    // The hints are part of the computed states, so the tooltip given in ConfiguratorActions lasts
    // only until the first call of this method.
    a.specialChars->setToolTip(s.specialCharsHint);
    a.wordWrap->setToolTip(s.wordWrapHint);

    set(a.duplicate, s.duplicate);
    set(a.addSeparator, s.addSeparator);
    set(a.expandAll, s.expandAll);
    set(a.collapseAll, s.collapseAll);
    set(a.selectFromRoot, s.selectFromRoot);
    set(a.copyNodePath, s.copyNodePath);
    set(a.addFavourite, s.addFavourite);
    set(a.removeFavourite, s.removeFavourite);
    set(a.restore, s.restore);
}

} // namespace vantor
