// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/NodePages.h"
#include "configurator/RunActions.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QsciScintilla;
class QSplitter;
class QTabWidget;
class QToolBar;
class QWidget;

namespace vantor {

class AssembledMacroView;
class NodeEditorPanel;
class ConfigurationShell;
class ConnectionTreeView;
class FavouriteCommands;
class MacroEditorSupport;
class NodeRunner;
class WindowArranger;
struct Settings;

// State of the three lock keys for the status bar.
struct LockKeyState {
    bool num = false;
    bool caps = false;
    bool scroll = false;
};

// Where a toolbar sits in the top dock: its row (the menu bar is row 0) and
// its place in that row, as the settings store them.
struct ToolbarDock {
    int row = 1;
    int pos = 0;
    bool visible = true;
};

// The toolbars in the order the dock shows them, split into rows: indexes
// into docks, sorted by row and then by place (ties keep their order).
std::vector<std::vector<int>> toolbarRows(const std::vector<ToolbarDock> &docks);

// The configuration utility's main window: menu bar, the four toolbars, the
// connection tree beside the pages of the focused node, the warning panel
// and the status bar. What a command does is decided by ConfigurationShell
// (and, for the tree, TreeEditor); this class builds the widgets, forwards
// the commands and shows the states. The pages are simple editors here,
// enough to see and change a node's macro, popup, schedule and options.
class MainWindow : public QMainWindow, public NodePages
{
    Q_OBJECT
public:
    static constexpr int kStatusPanels = 8;

    // shell is created by the window over services; see ConfigurationShell.
    explicit MainWindow(std::function<ConfigurationShell *(NodePages &)> makeShell, QWidget *parent = nullptr);
    ~MainWindow() override;

    ConfigurationShell &shell() const { return *m_shell; }
    ConnectionTreeView *treeView() const { return m_treeView; }

    // Every command by the name of its menu item or button ("mnNew",
    // "tbWordWrap", ...); nullptr when unknown. Later parts connect theirs.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QToolBar *toolBar(int index) const;
    QLabel *statusPanel(int index) const; // from 0
    QWidget *warningPanel() const { return m_warningPanel; }
    QLabel *warningLink() const { return m_warningLink; }
    QSplitter *splitter() const { return m_splitter; }
    QTabWidget *pages() const;
    QsciScintilla *macroEditor() const;
    QsciScintilla *popupEditor() const;
    // The right half: the node's pages and option boxes.
    NodeEditorPanel *nodePanel() const { return m_panel; }
    // The TTL editing of the two editors (lexer, completion, help, tips).
    MacroEditorSupport &macroEditorSupport() const { return *m_editorSupport; }

    // Gives the window its run commands over the shell's tree: "Run", "Run
    // to cursor", "Run branch", "Run branch to cursor", "Run all selected",
    // "Export macro ..." and "Show popup" work from then on, and the
    // assembled-macro view fills. Both stay owned by the caller; call it
    // before the shell starts (the next refresh shows the states).
    void attachRunner(NodeRunner &runner, WindowArranger &arranger);
    RunActions *runActions() const { return m_runActions.get(); }
    // What the run commands see of the window now.
    RunActionContext runContext() const;
    // View > Assembled macro: the read-only macro "Run branch" would send
    // for the focused node.
    QDockWidget *assembledMacroDock() const { return m_assembledDock; }
    AssembledMacroView *assembledMacroView() const { return m_assembledView; }
    void updateAssembledMacro();

    // After the shell started: applies the loaded settings (toolbars, docks,
    // editor toggles) and the end-of-support warning.
    void applySettings();
    // The toolbars' rows, places and visibility into values.
    void collectSettings(Settings &values) const;
    // Reads the lock keys; the status bar calls it on lock key releases.
    void setLockKeyReader(std::function<LockKeyState()> reader) { m_lockKeys = std::move(reader); }
    void refreshLockKeys();
    // The window font size from which theme changes scale the menus.
    int baseFontSize() const { return m_baseFontSize; }
    int menuFontPercent() const { return m_menuFontPercent; }
    // A system font change, as a theme change shows here.
    void themeChanged();

    // NodePages: the tree's part here, the pages' part in the panel.
    FocusTarget focusTarget() const override;
    EditorFacts editorFacts() const override;
    std::string macroText() const override;
    bool snippetChecked() const override;
    bool orphanChecked() const override;
    std::string shownColors() const override;
    bool backgroundRadioChecked() const override;
    bool backgroundsAllEqual() const override;
    bool specialCharsChecked() const override;
    bool wordWrapChecked() const override;
    void setMacroWordWrap(bool on) override;
    void showFocusedNode(const TreeNode *node) override;
    void showSelectionState(int selectedCount) override;
    void applyChanges() override;
    void clearEditors() override;
    void selectFirstColorScheme() override;
    void showMacroPage() override;

    // The context menu shared by the tree, the two editors and the schedule
    // fields, made ready for the control that has the focus: fresh states,
    // and the node commands shown only while the tree has the focus.
    QMenu *prepareContextMenu();

    // View > Connection Tree.
    void hideTree();
    void maximizeTree();
    void restoreTree();
    int rememberedTreeWidth() const { return m_rememberedTreeWidth; }

signals:
    // The menu font percentage after a theme change (the settings window
    // selects that size in its list).
    void menuFontPercentChanged(int percent);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QAction *addAction(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut = {},
                       const QString &hint = {});
    void buildMenus();
    void buildToolBars();
    void buildCentre();
    void buildStatusBar();
    void buildWarningPanel();
    void connectShell();
    void showStates();
    void updateRecentItems();
    void onFileMenuAboutToShow();
    void onHelpMenuAboutToShow();
    void buildContextMenu();
    void savePlacement();
    bool textFieldHasFocus(QObject *watched) const;
    void restorePlacement();
    // The menu font of the settings ("Font2Name" to "Font2Italic").
    QFont menuFontFromSettings() const;
    // Gives the menus and the tree the font (the tree's rows follow it) and
    // shows or hides the node pictures.
    void applyMenuFont(const QFont &font, bool hideIcons);
    // The menus that take the menu font (names starting "mn" or "pm").
    QList<QMenu *> fontMenus() const;
    void buildAssembledMacroDock();
    void connectRunActions();
    void afterRun();

    ConfigurationShell *m_shell = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    std::array<QToolBar *, 4> m_toolBars{};
    std::array<QLabel *, kStatusPanels> m_panels{};
    ConnectionTreeView *m_treeView = nullptr;
    QWidget *m_treePanel = nullptr;
    NodeEditorPanel *m_panel = nullptr;
    QWidget *m_rightPanel = nullptr; // the panel
    QSplitter *m_splitter = nullptr;
    MacroEditorSupport *m_editorSupport = nullptr;
    QMenu *m_contextMenu = nullptr;
    QWidget *m_warningPanel = nullptr;
    QLabel *m_warningLink = nullptr;
    std::unique_ptr<RunActions> m_runActions;
    FavouriteCommands *m_favourites = nullptr;
    QDockWidget *m_assembledDock = nullptr;
    AssembledMacroView *m_assembledView = nullptr;
    std::function<LockKeyState()> m_lockKeys;
    int m_baseFontSize = 9;
    int m_menuFontPercent = 100;
    int m_rememberedTreeWidth = -1;
    bool m_placementRestored = false;
    bool m_closed = false;
};

} // namespace vantor
