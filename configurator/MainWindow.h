// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/NodePages.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QDockWidget;
class QLabel;
class QsciScintilla;
class QSplitter;
class QTabWidget;
class QToolBar;
class QWidget;

namespace vantor {

class AssembledMacroView;
class ConfigurationShell;
class ConfiguratorCommands;
class ConnectionTreeView;
class MacroEditorSupport;
class NodeEditorPanel;
struct ConfiguratorActions;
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
// and the status bar. It lays out the widgets; the commands are declared in
// ConfiguratorActions and wired by ConfiguratorCommands, what a command does
// is decided by ConfigurationShell (and, for the tree, TreeEditor), and the
// pages are NodeEditorPanel's.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kStatusPanels = 8;

    // shell is created by the window over the pages; see ConfigurationShell.
    explicit MainWindow(std::function<ConfigurationShell *(NodePages &)> makeShell, QWidget *parent = nullptr);
    ~MainWindow() override;

    ConfigurationShell &shell() const { return *m_shell; }
    ConnectionTreeView *treeView() const { return m_treeView; }

    // Every command of the window.
    const ConfiguratorActions &actions() const { return *m_actions; }
    ConfiguratorCommands &commands() const { return *m_commands; }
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
    // View > Assembled macro: the read-only macro "Run branch" would send
    // for the focused node.
    QDockWidget *assembledMacroDock() const { return m_assembledDock; }
    AssembledMacroView *assembledMacroView() const { return m_assembledView; }

    // After the shell started: applies the loaded settings (toolbars, docks,
    // editor toggles) and the end-of-support warning.
    void applySettings();
    // The size the window opens at without a stored placement: at least the
    // designed 700 x 440, and enough for every visible toolbar in its row and
    // for both panes with the desktop's font.
    QSize initialSize() const;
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
    // The recent files' items of the File menu, from the shell's list.
    void updateRecentItems();
    // Blanks and line ends shown in the macro editor.
    void showSpecialCharacters(bool on);
    // The window closed (or is being destroyed): nothing reaches the pages.
    bool isClosed() const { return m_closed; }

    // View > Connection Tree.
    void hideTree();
    void maximizeTree();
    void restoreTree();
    int rememberedTreeWidth() const { return m_rememberedTreeWidth; }
    bool treePanelVisible() const;

signals:
    // The menu font percentage after a theme change (the settings window
    // selects that size in its list).
    void menuFontPercentChanged(int percent);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void fitInitialSize();
    // Minimum width of status panel index (0 to 7) in label's font.
    static int panelWidth(const QLabel &label, int index);
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildCentre();
    void buildStatusBar();
    void buildWarningPanel();
    void buildAssembledMacroDock();
    void connectShell();
    // The status bar's panels and the colour buttons after a refresh.
    void showStatus();
    bool textFieldHasFocus(QObject *watched) const;
    void savePlacement();
    void restorePlacement();
    // The menu font of the settings ("Font2Name" to "Font2Italic").
    QFont menuFontFromSettings() const;
    // Gives the menus and the tree the font (the tree's rows follow it) and
    // shows or hides the node pictures.
    void applyMenuFont(const QFont &font, bool hideIcons);

    ConfigurationShell *m_shell = nullptr;
    std::unique_ptr<ConfiguratorActions> m_actions;
    ConfiguratorCommands *m_commands = nullptr;
    std::array<QToolBar *, 4> m_toolBars{};
    std::array<QLabel *, kStatusPanels> m_panels{};
    ConnectionTreeView *m_treeView = nullptr;
    QWidget *m_treePanel = nullptr;
    NodeEditorPanel *m_panel = nullptr;
    QSplitter *m_splitter = nullptr;
    MacroEditorSupport *m_editorSupport = nullptr;
    QWidget *m_warningPanel = nullptr;
    QLabel *m_warningLink = nullptr;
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
