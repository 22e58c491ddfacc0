// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MainWindow.h"
#include "platform/IconTitleFont.h"
#include "configurator/FavouriteCommands.h"

#include "configurator/EditorText.h"

#include "configurator/AssembledMacroView.h"
#include "configurator/CommandIcons.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/MacroEditorSupport.h"
#include "configurator/DocumentCommands.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/SchedulePage.h"
#include "configurator/RecentFiles.h"
#include "configurator/WindowPlacement.h"
#include "core/NodeText.h"
#include "core/Settings.h"
#include "gui/BringToFront.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantor {

namespace {

constexpr int kInitialWidth = 700;
constexpr int kInitialHeight = 440;
constexpr int kInitialTreeWidth = 200;
constexpr int kSplitterWidth = 3;

// Status bar panels: width and alignment; panel 7 takes the spare width.
struct PanelLayout {
    int width;
    Qt::Alignment alignment;
};
constexpr std::array<PanelLayout, MainWindow::kStatusPanels> kPanels{{
    {330, Qt::AlignLeft | Qt::AlignVCenter},
    {120, Qt::AlignCenter},
    {80, Qt::AlignCenter},
    {40, Qt::AlignCenter},
    {40, Qt::AlignCenter},
    {40, Qt::AlignCenter},
    {60, Qt::AlignCenter},
    {5, Qt::AlignLeft | Qt::AlignVCenter},
}};

const char *const kToolBarNames[4] = {"TBarFile", "TBarTree", "TBarEdit", "TBarAction"};
const char *const kToolBarTitles[4] = {"File Commands", "Tree Commands", "Editor Commands", "Action Commands"};
const char *const kToolBarItems[4] = {"mnTBFile", "mnTBTree", "mnTBEdit", "mnTBAction"};

QString latin(const std::string &bytes) { return fromWindows1252(bytes); }

} // namespace

std::vector<std::vector<int>> toolbarRows(const std::vector<ToolbarDock> &docks)
{
    std::vector<int> order(docks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ToolbarDock &x = docks[static_cast<std::size_t>(a)];
        const ToolbarDock &y = docks[static_cast<std::size_t>(b)];
        return x.row != y.row ? x.row < y.row : x.pos < y.pos;
    });
    std::vector<std::vector<int>> rows;
    int lastRow = 0;
    for (int i : order) {
        const int row = docks[static_cast<std::size_t>(i)].row;
        if (rows.empty() || row != lastRow)
            rows.emplace_back();
        rows.back().push_back(i);
        lastRow = row;
    }
    return rows;
}

MainWindow::MainWindow(std::function<ConfigurationShell *(NodePages &)> makeShell, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vantor configuration"));
    setMinimumSize(409, 259);
    m_shell = makeShell(*this);
    m_shell->setParent(this);
    m_shell->setWindowSettingsCollector([this](Settings &values) { collectSettings(values); });

    const QFont titleFont = iconTitleFont();
    setFont(titleFont);
    m_baseFontSize = titleFont.pointSize() > 0 ? titleFont.pointSize() : 9;

    buildMenus();
    buildToolBars();
    buildCentre();
    m_editorSupport = new MacroEditorSupport(*this);
    // In "Connection colors" mode the macro editor shows the node's Normal colours.
    connect(m_panel, &NodeEditorPanel::nodeColorsShown, m_editorSupport, &MacroEditorSupport::setConnectionColors);
    buildAssembledMacroDock();
    buildWarningPanel();
    buildStatusBar();
    buildContextMenu();
    connectShell();
    new DocumentCommands(*this);

    resize(kInitialWidth, kInitialHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // Nothing may reach the pages of a half-destroyed window: the close that
    // QWidget's destructor sends, focus changes, the shell's signals.
    m_closed = true;
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    m_shell->disconnect(this);
    delete m_treeView;
    m_treeView = nullptr;
    m_runActions.reset();
    delete m_shell;
    m_shell = nullptr;
}

QAction *MainWindow::action(const QString &name) const { return m_actions.value(name); }

QMenu *MainWindow::menu(const QString &name) const { return m_menus.value(name); }

QToolBar *MainWindow::toolBar(int index) const
{
    return index >= 0 && index < 4 ? m_toolBars[static_cast<std::size_t>(index)] : nullptr;
}

QLabel *MainWindow::statusPanel(int index) const
{
    return index >= 0 && index < kStatusPanels ? m_panels[static_cast<std::size_t>(index)] : nullptr;
}

QAction *MainWindow::addAction(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut,
                               const QString &hint)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (menu)
        menu->addAction(action);
    m_actions.insert(name, action);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto newMenu = [&](QMenu *parentMenu, const QString &name, const QString &title) {
        QMenu *m = parentMenu ? parentMenu->addMenu(title) : bar->addMenu(title);
        m->setObjectName(name);
        m_menus.insert(name, m);
        return m;
    };

    QMenu *file = newMenu(nullptr, QStringLiteral("mnFile"), QStringLiteral("&File"));
    addAction(file, QStringLiteral("mnNew"), QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
              QStringLiteral("New (Ctrl+N)"));
    addAction(file, QStringLiteral("mnOpen"), QStringLiteral("Open ..."), QKeySequence(Qt::CTRL | Qt::Key_O),
              QStringLiteral("Open (Ctrl+O)"));
    addAction(file, QStringLiteral("mnSave"), QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
              QStringLiteral("Save (Ctrl+S)"));
    addAction(file, QStringLiteral("mnSaveAs"), QStringLiteral("Save as ..."), {}, QStringLiteral("Save as ..."));
    file->addSeparator();
    addAction(file, QStringLiteral("mnImportConnection"), QStringLiteral("Import connection ..."));
    addAction(file, QStringLiteral("mnExportConnection"), QStringLiteral("Export connection ..."));
    QMenu *fromPrograms =
        newMenu(file, QStringLiteral("mnImportFromPrograms"), QStringLiteral("Import from other programs"));
    addAction(fromPrograms, QStringLiteral("mnImportSshConfig"), QStringLiteral("OpenSSH configuration ..."));
    addAction(fromPrograms, QStringLiteral("mnImportPutty"), QStringLiteral("PuTTY or KiTTY sessions ..."));
    addAction(fromPrograms, QStringLiteral("mnImportMremoteng"), QStringLiteral("mRemoteNG connections ..."));
    addAction(fromPrograms, QStringLiteral("mnImportCsv"), QStringLiteral("CSV file ..."));
    QMenu *toPrograms = newMenu(file, QStringLiteral("mnExportToPrograms"), QStringLiteral("Export to other programs"));
    addAction(toPrograms, QStringLiteral("mnExportCsv"), QStringLiteral("CSV file ..."));
    addAction(toPrograms, QStringLiteral("mnExportSshConfig"), QStringLiteral("OpenSSH configuration ..."));
    newMenu(file, QStringLiteral("mnImportTemplate"), QStringLiteral("Import macro Template"));
    addAction(file, QStringLiteral("mnImportMacro"), QStringLiteral("Import macro ..."));
    addAction(file, QStringLiteral("mnExportMacro"), QStringLiteral("Export macro ..."));
    file->addSeparator();
    QMenu *teraTerm = newMenu(file, QStringLiteral("mnTeraTermConfig"), QStringLiteral("Tera Term configuration"));
    addAction(teraTerm, QStringLiteral("mnBackup"), QStringLiteral("Backup"));
    addAction(teraTerm, QStringLiteral("mnRestore"), QStringLiteral("Restore"));
    addAction(file, QStringLiteral("mnInfo"), QStringLiteral("Info ..."));
    file->addSeparator();
    addAction(file, QStringLiteral("mnPrinterSetup"), QStringLiteral("Printer setup ..."));
    addAction(file, QStringLiteral("mnPrintPreview"), QStringLiteral("Print preview"), {},
              QStringLiteral("Print preview"));
    addAction(file, QStringLiteral("mnPrint"), QStringLiteral("Print ..."), QKeySequence(Qt::CTRL | Qt::Key_P),
              QStringLiteral("Print"));
    file->addSeparator();
    addAction(file, QStringLiteral("mnClose"), QStringLiteral("Close"));
    file->addSeparator();
    for (int k = 0; k < RecentFiles::kMaximum; ++k) {
        QAction *item = addAction(file, QStringLiteral("mnMRU%1").arg(k), QString());
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, k] { m_shell->openRecent(k); });
    }
    connect(file, &QMenu::aboutToShow, this, &MainWindow::onFileMenuAboutToShow);

    QMenu *edit = newMenu(nullptr, QStringLiteral("mnEdit"), QStringLiteral("&Edit"));
    addAction(edit, QStringLiteral("mnUndo"), QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
              QStringLiteral("Undo (Ctrl+Z)"));
    addAction(edit, QStringLiteral("mnCut"), QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X),
              QStringLiteral("Cut (Ctrl+X)"));
    addAction(edit, QStringLiteral("mnCopy"), QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
              QStringLiteral("Copy (Ctrl+C)"));
    addAction(edit, QStringLiteral("mnPaste"), QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
              QStringLiteral("Paste (Ctrl+V)"));
    addAction(edit, QStringLiteral("mnSelectAll"), QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    addAction(edit, QStringLiteral("mnCopyNodePath"), QStringLiteral("Copy node path"));
    edit->addSeparator();
    addAction(edit, QStringLiteral("mnSettings"), QStringLiteral("Settings ..."));

    QMenu *search = newMenu(nullptr, QStringLiteral("mnSearch"), QStringLiteral("&Search"));
    addAction(search, QStringLiteral("mnFind"), QStringLiteral("Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(search, QStringLiteral("mnFindNext"), QStringLiteral("Find Next"), QKeySequence(Qt::Key_F3));
    addAction(search, QStringLiteral("mnFindPrevious"), QStringLiteral("Find Previous"),
              QKeySequence(Qt::SHIFT | Qt::Key_F3));
    addAction(search, QStringLiteral("mnReplace"), QStringLiteral("Replace"), QKeySequence(Qt::CTRL | Qt::Key_R));

    QMenu *view = newMenu(nullptr, QStringLiteral("mnView"), QStringLiteral("&View"));
    QMenu *page = newMenu(view, QStringLiteral("mnPage"), QStringLiteral("Page"));
    const QStringList pageNames{QStringLiteral("Macro"), QStringLiteral("Popup"), QStringLiteral("Colors"),
                                QStringLiteral("Schedule")};
    for (int i = 0; i < pageNames.size(); ++i) {
        QAction *item = addAction(page, QStringLiteral("mnPage") + pageNames.at(i), pageNames.at(i));
        connect(item, &QAction::triggered, this, [this, i] {
            pages()->setCurrentIndex(i);
            m_shell->requestRefresh();
        });
    }
    // Enabled for one editable node; the active page's item is disabled.
    connect(view, &QMenu::aboutToShow, this, [this, page] {
        page->setEnabled(m_panel->pageMenuEnabled());
        const QList<QAction *> items = page->actions();
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->setEnabled(i != pages()->currentIndex());
    });
    QMenu *treeMenu = newMenu(view, QStringLiteral("mnConnectionTree"), QStringLiteral("Connection Tree"));
    connect(addAction(treeMenu, QStringLiteral("mnTreeHide"), QStringLiteral("Hide")), &QAction::triggered, this,
            &MainWindow::hideTree);
    connect(addAction(treeMenu, QStringLiteral("mnTreeMaximize"), QStringLiteral("Maximize")), &QAction::triggered,
            this, &MainWindow::maximizeTree);
    QAction *restore = addAction(treeMenu, QStringLiteral("mnTreeRestore"), QStringLiteral("Restore"));
    restore->setEnabled(false);
    connect(restore, &QAction::triggered, this, &MainWindow::restoreTree);
    QMenu *toolbars = newMenu(view, QStringLiteral("mnToolbars"), QStringLiteral("Toolbars"));
    const QStringList toolbarItems{QStringLiteral("File commands"), QStringLiteral("Tree commands"),
                                   QStringLiteral("Editor commands"), QStringLiteral("Action commands")};
    for (int i = 0; i < 4; ++i) {
        QAction *item = addAction(toolbars, QString::fromLatin1(kToolBarItems[i]), toolbarItems.at(i));
        item->setCheckable(true);
        item->setChecked(true);
    }
    QAction *nodeAddress = addAction(toolbars, QStringLiteral("mnTBNodeAddress"), QStringLiteral("Node Address"));
    nodeAddress->setCheckable(true);
    nodeAddress->setChecked(true);
    // Shown checked; it has no effect.
    connect(nodeAddress, &QAction::toggled, nodeAddress, [nodeAddress] { nodeAddress->setChecked(true); });

    QMenu *connection = newMenu(nullptr, QStringLiteral("mnConnection"), QStringLiteral("&Connection"));
    addAction(connection, QStringLiteral("mnAddChild"), QStringLiteral("Add child"), QKeySequence(Qt::CTRL | Qt::Key_I),
              QStringLiteral("Add child (Ctrl-I)"));
    addAction(connection, QStringLiteral("mnAddSibling"), QStringLiteral("Add sibling"),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), QStringLiteral("Add sibling (Ctrl-Alt-I)"));
    addAction(connection, QStringLiteral("mnDuplicate"), QStringLiteral("Duplicate selected"),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    addAction(connection, QStringLiteral("mnDelete"), QStringLiteral("Delete selected"),
              QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("Delete selected (Ctrl+Delete)"));
    addAction(connection, QStringLiteral("mnAddSeparator"), QStringLiteral("Add separator line"),
              QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(connection, QStringLiteral("mnMoveUp"), QStringLiteral("Move up"), QKeySequence(Qt::CTRL | Qt::Key_U),
              QStringLiteral("Move node up (Ctrl+U)"));
    addAction(connection, QStringLiteral("mnMoveDown"), QStringLiteral("Move down"),
              QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("Move node down (Ctrl+D)"));
    addAction(connection, QStringLiteral("mnExpandAll"), QStringLiteral("Expand all"));
    addAction(connection, QStringLiteral("mnCollapseAll"), QStringLiteral("Collapse all"));
    addAction(connection, QStringLiteral("mnSelectFromRoot"), QStringLiteral("Select from root"));
    connection->addSeparator();
    addAction(connection, QStringLiteral("mnAddFavourite"), QStringLiteral("Add to favourites"));
    addAction(connection, QStringLiteral("mnRemoveFavourite"), QStringLiteral("Remove from favourites"));
    connection->addSeparator();
    addAction(connection, QStringLiteral("mnApply"), QStringLiteral("Apply changes"), QKeySequence(Qt::Key_F12),
              QStringLiteral("Apply changes (F12)"));

    QMenu *actions = newMenu(nullptr, QStringLiteral("mnActions"), QStringLiteral("&Actions"));
    addAction(actions, QStringLiteral("mnRunToCursor"), QStringLiteral("Run to cursor"), QKeySequence(Qt::Key_F8),
              QStringLiteral("Run to cursor (F8)"));
    addAction(actions, QStringLiteral("mnRun"), QStringLiteral("Run"), QKeySequence(Qt::Key_F9),
              QStringLiteral("Run (F9)"));
    addAction(actions, QStringLiteral("mnRunBranchToCursor"), QStringLiteral("Run branch to cursor"),
              QKeySequence(Qt::CTRL | Qt::Key_F8), QStringLiteral("Run branch to cursor (Ctrl-F8)"));
    addAction(actions, QStringLiteral("mnRunBranch"), QStringLiteral("Run branch"), QKeySequence(Qt::CTRL | Qt::Key_F9),
              QStringLiteral("Run branch (Ctrl-F9)"));
    addAction(actions, QStringLiteral("mnRunAllSelected"), QStringLiteral("Run all selected"),
              QKeySequence(Qt::Key_F11), QStringLiteral("Run all selected (F11)"));
    addAction(actions, QStringLiteral("mnShowPopup"), QStringLiteral("Show popup"));

    QMenu *help = newMenu(nullptr, QStringLiteral("mnHelpMenu"), QStringLiteral("&Help"));
    addAction(help, QStringLiteral("mnHelp"), QStringLiteral("Vantor Help"), QKeySequence(Qt::Key_F1));
    addAction(help, QStringLiteral("mnMacroHelp"), QStringLiteral("Tera Term Macro Help"),
              QKeySequence(Qt::SHIFT | Qt::Key_F1));
    addAction(help, QStringLiteral("mnSupportForum"), QStringLiteral("Support Forum"));
    addAction(help, QStringLiteral("mnCheckUpdates"), QStringLiteral("Check for Updates"));
    addAction(help, QStringLiteral("mnAbout"), QStringLiteral("About Vantor"));
    connect(help, &QMenu::aboutToShow, this, &MainWindow::onHelpMenuAboutToShow);

    // Toggles of the Editor Commands toolbar (no menu items of their own).
    QAction *wordWrap = addAction(nullptr, QStringLiteral("tbWordWrap"), QStringLiteral("Word wrap"), {},
                                  QStringLiteral("Turn wordwrap on"));
    wordWrap->setCheckable(true);
    QAction *special = addAction(nullptr, QStringLiteral("tbSpecialChars"), QStringLiteral("Special characters"), {},
                                 QStringLiteral("Show special characters"));
    special->setCheckable(true);
}

void MainWindow::buildToolBars()
{
    const QStringList items[4] = {
        {"mnNew", "mnOpen", "mnSave", "mnSaveAs", "mnPrint", "mnPrintPreview"},
        {"mnAddChild", "mnAddSibling", "mnDelete", "mnMoveUp", "mnMoveDown"},
        {"mnUndo", "mnCut", "mnCopy", "mnPaste", "tbWordWrap", "tbSpecialChars"},
        {"mnRunToCursor", "mnRun", "mnRunBranchToCursor", "mnRunBranch", "mnRunAllSelected", "mnApply"},
    };
    // Every button shows a picture (the desktop theme's, else our own); the
    // Apply button only its caption.
    for (const QStringList &bar : items) {
        for (const QString &name : bar) {
            const QIcon icon = commandIcon(name);
            if (!icon.isNull())
                m_actions.value(name)->setIcon(icon);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto *bar = new QToolBar(QString::fromLatin1(kToolBarTitles[i]), this);
        bar->setObjectName(QString::fromLatin1(kToolBarNames[i]));
        for (const QString &name : items[i])
            bar->addAction(m_actions.value(name));
        addToolBar(Qt::TopToolBarArea, bar);
        m_toolBars[static_cast<std::size_t>(i)] = bar;
        QAction *item = m_actions.value(QString::fromLatin1(kToolBarItems[i]));
        connect(item, &QAction::triggered, bar, [bar](bool checked) { bar->setVisible(checked); });
        // Hiding the toolbar any other way unchecks its item the same.
        connect(bar, &QToolBar::visibilityChanged, item, [this, bar, item](bool) {
            if (isVisible())
                item->setChecked(!bar->isHidden());
        });
    }
    // The Apply button shows its caption; the menu item keeps "Apply changes".
    // The toolbar takes the action's icon text at every change of the action.
    QAction *apply = m_actions.value(QStringLiteral("mnApply"));
    apply->setIconText(QStringLiteral("Apply"));
    if (auto *button = qobject_cast<QToolButton *>(m_toolBars[3]->widgetForAction(apply)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void MainWindow::buildCentre()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setHandleWidth(kSplitterWidth);
    m_splitter->setChildrenCollapsible(false);

    m_treePanel = new QWidget(m_splitter);
    m_treePanel->setObjectName(QStringLiteral("TreePanel"));
    auto *treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_treeView = new ConnectionTreeView(m_shell->editor(), m_treePanel);
    m_treeView->setObjectName(QStringLiteral("VT"));
    treeLayout->addWidget(m_treeView);

    m_panel = new NodeEditorPanel(*m_shell, m_splitter);
    m_rightPanel = m_panel;
    connect(m_panel, &NodeEditorPanel::insertModeChanged, this, [this](bool insert) {
        m_treeView->setOverwriteMode(!insert);
        m_shell->requestRefresh();
        showStates();
    });

    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_rightPanel);
    // The tree keeps its width when the window is resized.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kInitialTreeWidth, kInitialWidth - kInitialTreeWidth});

    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter, 1);
    setCentralWidget(centre);
}

void MainWindow::buildAssembledMacroDock()
{
    m_assembledDock = new QDockWidget(QStringLiteral("Assembled macro"), this);
    m_assembledDock->setObjectName(QStringLiteral("AssembledMacroDock"));
    m_assembledView = new AssembledMacroView(m_assembledDock);
    m_assembledView->setObjectName(QStringLiteral("AssembledMacro"));
    m_assembledDock->setWidget(m_assembledView);
    addDockWidget(Qt::BottomDockWidgetArea, m_assembledDock);
    m_assembledDock->hide();
    // View > Assembled macro shows and hides the dock; it fills when shown.
    QAction *item = m_assembledDock->toggleViewAction();
    item->setObjectName(QStringLiteral("mnAssembledMacro"));
    m_actions.insert(item->objectName(), item);
    QMenu *view = m_menus.value(QStringLiteral("mnView"));
    view->insertAction(m_menus.value(QStringLiteral("mnToolbars"))->menuAction(), item);
    connect(m_assembledDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            updateAssembledMacro();
    });
}

void MainWindow::attachRunner(NodeRunner &runner, WindowArranger &arranger)
{
    m_runActions = std::make_unique<RunActions>(m_shell->tree(), runner, m_shell->services().dialogs, arranger,
                                                m_shell->services().system);
    // The batch ends after the command: its command state comes back then.
    m_runActions->setBatchEnded([this](BatchResult) { afterRun(); });
    connectRunActions();
}

void MainWindow::connectRunActions()
{
    const auto bind = [this](const char *name, auto command) {
        connect(m_actions.value(QString::fromLatin1(name)), &QAction::triggered, this, [this, command] {
            if (!m_runActions)
                return;
            const QString file = m_shell->currentFile();
            command(*m_runActions, runContext(), m_shell->settings(), file);
            afterRun();
        });
    };
    bind("mnRun", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.run(c, s, f);
    });
    bind("mnRunToCursor", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.runToCursor(c, s, f);
    });
    bind("mnRunBranch", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.runBranch(c, s, f);
    });
    bind("mnRunBranchToCursor", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.runBranchToCursor(c, s, f);
    });
    bind("mnRunAllSelected", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.runAllSelected(c, s, f);
    });
    bind("mnExportMacro", [](RunActions &a, const RunActionContext &c, const Settings &s, const QString &f) {
        a.exportMacro(c, s, f);
    });
    connect(m_actions.value(QStringLiteral("mnShowPopup")), &QAction::triggered, this, [this] {
        if (m_runActions)
            m_runActions->showPopup(runContext());
    });
}

void MainWindow::afterRun()
{
    // The window may have closed while a batch waited.
    if (m_closed || m_shell->isClosing())
        return;
    m_shell->requestRefresh();
}

RunActionContext MainWindow::runContext(bool withTexts) const
{
    RunActionContext c;
    TreeEditor &editor = m_shell->editor();
    c.focused = editor.focusedNode();
    for (const TreeNode *node : editor.selectedNodes())
        c.selected.push_back(node);
    c.pagesVisible = !m_rightPanel->isHidden() && !pages()->isHidden();
    c.macroPageActive = pages()->currentIndex() == 0;
    if (withTexts) {
        c.macroEditorText = toWindows1252(macroEditor()->text());
        c.popupEditorText = toWindows1252(popupEditor()->text());
    } else {
        c.macroEditorBlank = editorBlank(*macroEditor(), BlankChars::Controls);
        c.popupEditorBlank = editorBlank(*popupEditor(), BlankChars::Controls);
    }
    int line = 0;
    int index = 0;
    macroEditor()->getCursorPosition(&line, &index);
    c.caretLine = line;
    c.unappliedEdits = m_shell->isNodeModified();
    c.logSessionTicked = m_panel->optionBox(NodeFlag::LogSession)->isChecked();
    c.snippetTicked = m_panel->optionBox(NodeFlag::Snippet)->isChecked();
    c.orphanTicked = m_panel->optionBox(NodeFlag::Orphan)->isChecked();
    const Settings &s = m_shell->settings();
    c.editorFont = EditorFont{s.Font1Name, s.Font1Size, s.Font1CharSet};
    return c;
}

void MainWindow::updateAssembledMacro()
{
    if (!m_runActions || m_assembledDock->isHidden() || m_closed)
        return;
    m_assembledView->setMacro(m_runActions->assembledMacro(runContext(), m_shell->settings(), m_shell->currentFile()));
}

void MainWindow::buildContextMenu()
{
    // Items of their own that trigger the commands: their visibility here
    // must not hide the menu bar's and toolbars' copies.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("pmTree"));
    const auto add = [this](const char *name) {
        QAction *command = m_actions.value(QString::fromLatin1(name));
        QAction *item = addAction(m_contextMenu, QStringLiteral("pm") + command->objectName().mid(2), command->text(),
                                  command->shortcut());
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, command, &QAction::trigger);
        return item;
    };
    for (const char *name : {"mnUndo", "mnCut", "mnCopy", "mnPaste", "mnSelectAll"})
        add(name);
    m_contextMenu->addSeparator();
    QAction *path = addAction(m_contextMenu, QStringLiteral("pmCopyNodePath"), QStringLiteral("Copy node path"));
    connect(path, &QAction::triggered, &m_shell->editor(), &TreeEditor::copyLastTouchedNodePath);
    add("mnAddFavourite");
    add("mnRemoveFavourite");
    m_contextMenu->addSeparator();
    add("mnAddChild");
    add("mnAddSibling");
    QAction *rename = addAction(m_contextMenu, QStringLiteral("pmRename"), QStringLiteral("Rename selected"),
                                QKeySequence(Qt::Key_F2));
    rename->setShortcutContext(Qt::WidgetShortcut);
    connect(rename, &QAction::triggered, &m_shell->editor(), &TreeEditor::beginRename);
    for (const char *name : {"mnDuplicate", "mnDelete", "mnAddSeparator", "mnMoveUp", "mnMoveDown"})
        add(name);
    m_contextMenu->addSeparator();
    for (const char *name : {"mnRun", "mnRunBranch", "mnRunAllSelected"})
        add(name);
    m_contextMenu->addSeparator();
    add("mnApply");
    QList<QWidget *> owners{m_treeView, macroEditor(), popupEditor()};
    for (int i = 0; i < kScheduleFieldCount; ++i)
        owners << m_panel->schedulePage()->field(i);
    for (QWidget *owner : owners) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this, [this, owner](const QPoint &pos) {
            prepareContextMenu()->popup(owner->mapToGlobal(pos));
        });
    }
}

QMenu *MainWindow::prepareContextMenu()
{
    // The items copy fresh states: the refresh runs now rather than after its delay.
    m_shell->refreshCommandStates();
    for (QAction *item : m_contextMenu->actions()) {
        const QString name = item->objectName();
        if (name.startsWith(QLatin1String("pm"))) {
            if (QAction *command = m_actions.value(QStringLiteral("mn") + name.mid(2)))
                item->setEnabled(command->isEnabled());
        }
    }
    const bool tree = focusTarget() == FocusTarget::Tree;
    TreeCommandContext context;
    context.treeHasFocus = tree;
    context.treePanelVisible = !m_treePanel->isHidden();
    context.applyEnabled = m_actions.value(QStringLiteral("mnApply"))->isEnabled();
    context.nameBeingEdited = m_treeView->isEditingName();
    const TreeCommandStates states = m_shell->editor().commandStates(context);
    for (const char *name : {"pmAddChild", "pmAddSibling", "pmRename", "pmDuplicate", "pmDelete", "pmMoveUp",
                             "pmMoveDown"})
        m_actions.value(QString::fromLatin1(name))->setVisible(tree);
    m_actions.value(QStringLiteral("pmAddSeparator"))->setVisible(tree && m_shell->editor().selectedCount() == 1);
    m_actions.value(QStringLiteral("pmRename"))->setEnabled(states.rename);
    m_actions.value(QStringLiteral("pmDuplicate"))->setEnabled(states.duplicate);
    m_actions.value(QStringLiteral("pmCopyNodePath"))->setEnabled(!pages()->isHidden() && !m_rightPanel->isHidden());
    return m_contextMenu;
}

void MainWindow::buildWarningPanel()
{
    m_warningPanel = new QWidget(centralWidget());
    m_warningPanel->setObjectName(QStringLiteral("WarningPanel"));
    auto *layout = new QVBoxLayout(m_warningPanel);
    auto *text = new QLabel(QStringLiteral("WARNING: You are using old version of Vantor that has reached the end of "
                                           "development and support."),
                            m_warningPanel);
    text->setObjectName(QStringLiteral("lbWarning"));
    text->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warningLink = new QLabel(QStringLiteral("Click here to learn about the latest editions of Vantor"), m_warningPanel);
    m_warningLink->setObjectName(QStringLiteral("lbUpgradeLink"));
    m_warningLink->setStyleSheet(QStringLiteral("color: rgb(56, 74, 136);"));
    m_warningLink->setCursor(Qt::PointingHandCursor);
    layout->addWidget(text);
    layout->addWidget(m_warningLink);
    m_warningPanel->setVisible(false);
    static_cast<QVBoxLayout *>(centralWidget()->layout())->addWidget(m_warningPanel);
}

namespace {

// The longest text a panel shows.
const char *const kPanelSamples[MainWindow::kStatusPanels] = {
    " Node last updated on Wednesday, 30-Sep-2026 at 23:59:59", "Ln. 99999, Col. 9999", "Modified", "OVR", "NUM",
    "CAPS", "SCROLL", "",
};

} // namespace

int MainWindow::panelWidth(const QLabel &label, int index)
{
    // The panel's usual width, or what the longest text needs in the label's font
    // (a desktop font is wider than the small font the widths were made for).
    const int frame = 2 * label.frameWidth() + 2 * label.margin() + 8;
    const int text = label.fontMetrics().horizontalAdvance(QString::fromLatin1(kPanelSamples[index]));
    const int designed = kPanels[static_cast<std::size_t>(index)].width;
    return kPanelSamples[index][0] ? std::max(designed, text + frame) : designed;
}

void MainWindow::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < kStatusPanels; ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // The panels show node and file names: never markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(kPanels[static_cast<std::size_t>(i)].alignment);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(panelWidth(*label, i));
        bar->addWidget(label, i == 6 ? 1 : 0);
        m_panels[static_cast<std::size_t>(i)] = label;
    }
}

void MainWindow::connectShell()
{
    ConfigurationShell *shell = m_shell;
    TreeEditor &editor = shell->editor();
    const auto bind = [this](const char *name, auto receiver, auto slot) {
        connect(m_actions.value(QString::fromLatin1(name)), &QAction::triggered, receiver, slot);
    };
    bind("mnNew", shell, &ConfigurationShell::newFile);
    bind("mnOpen", shell, &ConfigurationShell::openFile);
    bind("mnSave", shell, &ConfigurationShell::save);
    bind("mnSaveAs", shell, &ConfigurationShell::saveAs);
    bind("mnClose", this, &QWidget::close);
    bind("mnHelp", shell, &ConfigurationShell::showHelp);
    bind("mnMacroHelp", shell, &ConfigurationShell::showMacroHelp);
    bind("mnSupportForum", shell, &ConfigurationShell::openSupportForum);
    bind("mnCheckUpdates", shell, &ConfigurationShell::checkForUpdates);

    bind("mnAddChild", &editor, &TreeEditor::addChild);
    bind("mnAddSibling", &editor, &TreeEditor::addSibling);
    bind("mnDuplicate", &editor, &TreeEditor::duplicateSelected);
    bind("mnDelete", &editor, &TreeEditor::deleteSelected);
    bind("mnAddSeparator", &editor, &TreeEditor::addSeparator);
    bind("mnMoveUp", &editor, &TreeEditor::moveUp);
    bind("mnMoveDown", &editor, &TreeEditor::moveDown);
    bind("mnExpandAll", &editor, &TreeEditor::expandAll);
    bind("mnCollapseAll", &editor, &TreeEditor::collapseAll);
    bind("mnSelectFromRoot", &editor, &TreeEditor::selectFromRoot);
    bind("mnCopyNodePath", &editor, &TreeEditor::copyNodePath);
    bind("mnApply", this, &MainWindow::applyChanges);
    m_favourites = new FavouriteCommands(shell->services().settings, shell->services().bus,
                                         [&editor] { return editor.focusedNode(); }, this);
    bind("mnAddFavourite", m_favourites, &FavouriteCommands::addFocused);
    bind("mnRemoveFavourite", m_favourites, &FavouriteCommands::removeFocused);
    for (const char *name : {"mnAddFavourite", "mnRemoveFavourite"})
        connect(m_actions.value(QString::fromLatin1(name)), &QAction::triggered, shell,
                &ConfigurationShell::requestRefresh);

    // Undo, Cut, Copy, Paste and Select All act on what has the focus.
    using Edit = NodeEditorPanel::EditCommand;
    const auto dispatch = [this](const char *name, Edit command, std::function<void()> tree,
                                 std::function<void(QLineEdit *)> line) {
        connect(m_actions.value(QString::fromLatin1(name)), &QAction::triggered, this, [=, this] {
            const FocusTarget target = focusTarget();
            if (target == FocusTarget::Tree && tree) {
                tree();
            } else if (target == FocusTarget::NameEditor) {
                if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                    line(field);
            } else {
                m_panel->editCommand(command, target);
            }
            m_shell->requestRefresh();
        });
    };
    dispatch("mnUndo", Edit::Undo, nullptr, [](QLineEdit *e) { e->undo(); });
    dispatch("mnCut", Edit::Cut, [&editor] { editor.cut(); }, [](QLineEdit *e) { e->cut(); });
    dispatch("mnCopy", Edit::Copy, [&editor] { editor.copy(); }, [](QLineEdit *e) { e->copy(); });
    dispatch("mnPaste", Edit::Paste, [&editor] { editor.paste(); }, [](QLineEdit *e) { e->paste(); });
    dispatch("mnSelectAll", Edit::SelectAll, [&editor] { editor.selectAll(); }, [](QLineEdit *e) { e->selectAll(); });

    QAction *wordWrap = m_actions.value(QStringLiteral("tbWordWrap"));
    connect(wordWrap, &QAction::toggled, this, [this](bool on) {
        m_shell->settings().WordWrap = on;
        writeSettingBool(m_shell->services().settings, "WordWrap", on);
        m_shell->requestRefresh();
    });
    QAction *special = m_actions.value(QStringLiteral("tbSpecialChars"));
    connect(special, &QAction::toggled, this, [this](bool on) {
        macroEditor()->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
        macroEditor()->setEolVisibility(on);
        m_shell->settings().ShowSpecial = on;
        writeSettingBool(m_shell->services().settings, "ShowSpecial", on);
        m_shell->requestRefresh();
    });

    connect(shell, &ConfigurationShell::captionChanged, this, &QWidget::setWindowTitle);
    connect(shell, &ConfigurationShell::nodeModifiedChanged, this, [this](bool modified) {
        m_panels[2]->setText(modified ? QStringLiteral("Modified") : QString());
    });
    connect(shell, &ConfigurationShell::selectionTextChanged, m_panels[0], &QLabel::setText);
    connect(m_panel, &NodeEditorPanel::statusTextChanged, m_panels[0], &QLabel::setText);
    connect(shell, &ConfigurationShell::statesChanged, this, &MainWindow::showStates);
    connect(shell, &ConfigurationShell::recentFilesChanged, this, &MainWindow::updateRecentItems);
    connect(shell, &ConfigurationShell::closeRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(shell, &ConfigurationShell::bringToFrontRequested, this, [this] { bringToFront(this); });
    connect(shell, &ConfigurationShell::focusTreeRequested, this, [this] { m_treeView->setFocus(); });
    connect(&editor, &TreeEditor::focusChanged, this, [this](TreeNode *node) {
        if (!m_shell->isClosing()) {
            showFocusedNode(node);
            updateAssembledMacro();
        }
    });
    connect(m_treeView, &ConnectionTreeView::nameEditingChanged, this, [this] { m_shell->requestRefresh(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { m_shell->requestRefresh(); });
}

void MainWindow::showStates()
{
    const CommandStates &s = m_shell->states();
    const auto set = [this](const char *name, bool enabled) {
        QAction *a = m_actions.value(QString::fromLatin1(name));
        if (a->isEnabled() != enabled)
            a->setEnabled(enabled);
    };
    set("mnNew", s.newFile);
    set("mnSaveAs", s.saveAs);
    set("mnSave", s.save);
    set("mnMoveUp", s.moveUp);
    set("mnMoveDown", s.moveDown);
    set("mnDelete", s.deleteSelected);
    set("mnPaste", s.paste);
    set("mnUndo", s.undo);
    set("mnCopy", s.copy);
    set("mnCut", s.cut);
    set("tbSpecialChars", s.specialChars);
    set("tbWordWrap", s.wordWrap);
    set("mnApply", s.apply);
    set("mnAddChild", s.addChild);
    set("mnAddSibling", s.addSibling);
    if (m_runActions) {
        // The run commands' own rules: they know the running batch too.
        const RunActionStates run = m_runActions->states(runContext(false), m_shell->settings());
        set("mnRun", run.run);
        set("mnRunToCursor", run.runToCursor);
        set("mnRunBranch", run.runBranch);
        set("mnRunBranchToCursor", run.runBranchToCursor);
        set("mnRunAllSelected", run.runAllSelected);
        set("mnShowPopup", run.showPopup);
        set("mnExportMacro", run.exportMacro);
    } else {
        set("mnRun", s.run);
        set("mnRunAllSelected", s.runAllSelected);
        set("mnRunToCursor", s.runToCursor);
        set("mnRunBranch", s.runBranch);
        set("mnRunBranchToCursor", s.runBranchToCursor);
        set("mnShowPopup", false);
        set("mnExportMacro", false);
    }
    m_actions.value(QStringLiteral("tbSpecialChars"))->setToolTip(s.specialCharsHint);
    m_actions.value(QStringLiteral("tbWordWrap"))->setToolTip(s.wordWrapHint);

    // The tree commands without a refresh step of their own follow the editor.
    TreeCommandContext context;
    context.treeHasFocus = focusTarget() == FocusTarget::Tree;
    context.treePanelVisible = !m_treePanel->isHidden();
    context.applyEnabled = s.apply;
    context.nameBeingEdited = m_treeView->isEditingName();
    const TreeCommandStates tree = m_shell->editor().commandStates(context);
    set("mnDuplicate", tree.duplicate);
    set("mnAddSeparator", tree.addSeparator);
    set("mnExpandAll", tree.expandAll);
    set("mnCollapseAll", tree.collapseAll);
    set("mnSelectFromRoot", tree.selectFromRoot);
    set("mnCopyNodePath", tree.copyNodePath);
    const FavouriteCommands::States favourite = m_favourites ? m_favourites->states() : FavouriteCommands::States{};
    set("mnAddFavourite", favourite.add);
    set("mnRemoveFavourite", favourite.remove);

    m_panels[1]->setText(s.caretText);
    const FocusTarget target = focusTarget();
    const bool typing = target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor
                     || isScheduleField(target);
    m_panels[3]->setText(typing ? (m_panel->insertMode() ? QStringLiteral("INS") : QStringLiteral("OVR")) : QString());
    m_panel->setColorButtonsEnabled(s.currentBackground, s.setParentColors);
}

void MainWindow::updateRecentItems()
{
    const RecentFiles &recent = m_shell->recentFiles();
    const bool fullPath = m_shell->settings().FullPathMRU;
    for (int k = 0; k < RecentFiles::kMaximum; ++k) {
        QAction *item = m_actions.value(QStringLiteral("mnMRU%1").arg(k));
        item->setVisible(recent.count() > k);
        if (recent.count() > k) {
            const QString path = recent.at(k);
            item->setText(RecentFiles::caption(path, fullPath));
            item->setToolTip(RecentFiles::hint(path, fullPath));
            item->setStatusTip(RecentFiles::hint(path, fullPath));
        }
    }
}

void MainWindow::onFileMenuAboutToShow()
{
    updateRecentItems();
    const bool pagesVisible = !m_rightPanel->isHidden() && !pages()->isHidden();
    const bool macroPage = pagesVisible && pages()->currentIndex() == 0;
    const bool applyEnabled = m_actions.value(QStringLiteral("mnApply"))->isEnabled();
    const bool treeVisible = !m_treePanel->isHidden();
    const int selected = m_shell->editor().selectedCount();
    m_actions.value(QStringLiteral("mnImportMacro"))->setEnabled(macroPage);
    m_menus.value(QStringLiteral("mnImportTemplate"))->setEnabled(macroPage);
    m_actions.value(QStringLiteral("mnExportMacro"))
        ->setEnabled(m_runActions && m_runActions->states(runContext(false), m_shell->settings()).exportMacro);
    m_actions.value(QStringLiteral("mnImportConnection"))->setEnabled(treeVisible && !applyEnabled);
    m_menus.value(QStringLiteral("mnImportFromPrograms"))->setEnabled(treeVisible && !applyEnabled);
    m_menus.value(QStringLiteral("mnExportToPrograms"))->setEnabled(treeVisible && !applyEnabled);
    m_actions.value(QStringLiteral("mnExportConnection"))
        ->setEnabled((treeVisible && selected == 1 && pagesVisible) || (selected > 1 && !applyEnabled));
    // Disabled as well when the printer list cannot be read (it is empty then).
    m_actions.value(QStringLiteral("mnPrinterSetup"))->setEnabled(!QPrinterInfo::availablePrinterNames().isEmpty());
    m_menus.value(QStringLiteral("mnTeraTermConfig"))
        ->setEnabled(QFileInfo(fromFilePath(m_shell->settings().Path2TeraTerm)).isFile());
    m_actions.value(QStringLiteral("mnInfo"))
        ->setText(QStringLiteral("Information for ") + m_shell->fileLabel() + QStringLiteral(" ..."));
}

void MainWindow::onHelpMenuAboutToShow()
{
    m_actions.value(QStringLiteral("mnHelp"))->setEnabled(m_shell->helpFileExists());
    m_actions.value(QStringLiteral("mnMacroHelp"))->setEnabled(m_shell->macroHelpFileExists());
}

void MainWindow::applySettings()
{
    const Settings &s = m_shell->settings();
    const std::vector<ToolbarDock> docks{
        {s.TBarFileDockRow, s.TBarFileDockPos, s.TBFileVisible},
        {s.TBarTreeDockRow, s.TBarTreeDockPos, s.TBTreeVisible},
        {s.TBarEditDockRow, s.TBarEditDockPos, s.TBEditVisible},
        {s.TBarActionDockRow, s.TBarActionDockPos, s.TBActionVisible},
    };
    for (QToolBar *bar : m_toolBars)
        removeToolBar(bar);
    bool first = true;
    for (const std::vector<int> &row : toolbarRows(docks)) {
        if (!first)
            addToolBarBreak(Qt::TopToolBarArea);
        first = false;
        for (int i : row) {
            QToolBar *bar = m_toolBars[static_cast<std::size_t>(i)];
            addToolBar(Qt::TopToolBarArea, bar);
            const bool visible = docks[static_cast<std::size_t>(i)].visible;
            bar->setVisible(visible);
            m_actions.value(QString::fromLatin1(kToolBarItems[i]))->setChecked(visible);
        }
    }
    {
        const QSignalBlocker blockWrap(m_actions.value(QStringLiteral("tbWordWrap")));
        const QSignalBlocker blockSpecial(m_actions.value(QStringLiteral("tbSpecialChars")));
        m_actions.value(QStringLiteral("tbWordWrap"))->setChecked(s.WordWrap);
        m_actions.value(QStringLiteral("tbSpecialChars"))->setChecked(s.ShowSpecial);
    }
    setMacroWordWrap(s.WordWrap);
    macroEditor()->setWhitespaceVisibility(s.ShowSpecial ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    macroEditor()->setEolVisibility(s.ShowSpecial);
    if (s.TreeWidth > 0)
        m_splitter->setSizes({s.TreeWidth, std::max(1, width() - s.TreeWidth)});
    m_warningPanel->setVisible(m_shell->endOfSupportMarkerSet());
    updateRecentItems();
    applyMenuFont(menuFontFromSettings(), s.HideIcons);
}

QFont MainWindow::menuFontFromSettings() const
{
    const Settings &s = m_shell->settings();
    // The size is a percentage of the system's font, as the settings window
    // stores the point size chosen there.
    QFont f = iconTitleFont();
    if (!s.Font2Name.empty())
        f.setFamily(latin(s.Font2Name));
    const int percent = kMenuFontPercents[static_cast<std::size_t>(menuFontSizeIndex(s.Font2Size100))];
    f.setPointSizeF(m_baseFontSize * percent / 100.0);
    f.setBold(s.Font2Bold);
    f.setItalic(s.Font2Italic);
    return f;
}

void MainWindow::applyMenuFont(const QFont &font, bool hideIcons)
{
    for (QMenu *m : fontMenus())
        m->setFont(font);
    m_treeView->applyTreeFont(font, hideIcons);
}

QList<QMenu *> MainWindow::fontMenus() const
{
    // The menus of the menu bar and the context menus share the tree's font.
    QList<QMenu *> menus = findChildren<QMenu *>();
    menus.removeIf([](const QMenu *m) {
        const QString name = m->objectName();
        return !name.startsWith(QLatin1String("mn"), Qt::CaseInsensitive)
            && !name.startsWith(QLatin1String("pm"), Qt::CaseInsensitive);
    });
    return menus;
}

void MainWindow::collectSettings(Settings &values) const
{
    std::int32_t *rows[4] = {&values.TBarFileDockRow, &values.TBarTreeDockRow, &values.TBarEditDockRow,
                             &values.TBarActionDockRow};
    std::int32_t *places[4] = {&values.TBarFileDockPos, &values.TBarTreeDockPos, &values.TBarEditDockPos,
                               &values.TBarActionDockPos};
    bool *visible[4] = {&values.TBFileVisible, &values.TBTreeVisible, &values.TBEditVisible, &values.TBActionVisible};
    for (int i = 0; i < 4; ++i)
        *visible[i] = m_actions.value(QString::fromLatin1(kToolBarItems[i]))->isChecked();
    if (!m_placementRestored)
        return; // never shown: the docks are as loaded
    // Rows by the toolbars' height in the dock, places by their order in a row.
    std::vector<int> tops;
    for (int i = 0; i < 4; ++i) {
        const QToolBar *bar = m_toolBars[static_cast<std::size_t>(i)];
        if (!bar->isHidden())
            tops.push_back(bar->geometry().top());
    }
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (int i = 0; i < 4; ++i) {
        const QToolBar *bar = m_toolBars[static_cast<std::size_t>(i)];
        if (bar->isHidden())
            continue;
        const auto row = std::find(tops.begin(), tops.end(), bar->geometry().top()) - tops.begin();
        *rows[i] = static_cast<std::int32_t>(row + 1);
        int place = 0;
        for (int j = 0; j < 4; ++j) {
            const QToolBar *other = m_toolBars[static_cast<std::size_t>(j)];
            if (j != i && !other->isHidden() && other->geometry().top() == bar->geometry().top()
                && other->geometry().left() < bar->geometry().left())
                ++place;
        }
        *places[i] = place;
    }
    if (!m_treePanel->isHidden() && !m_rightPanel->isHidden())
        values.TreeWidth = m_treePanel->width();
}

void MainWindow::refreshLockKeys()
{
    const LockKeyState keys = m_lockKeys ? m_lockKeys() : LockKeyState{};
    m_panels[4]->setText(keys.num ? QStringLiteral("NUM") : QString());
    m_panels[5]->setText(keys.caps ? QStringLiteral("CAPS") : QString());
    m_panels[6]->setText(keys.scroll ? QStringLiteral("SCROLL") : QString());
}

void MainWindow::themeChanged()
{
    const QFont title = iconTitleFont();
    const int size = title.pointSize() > 0 ? title.pointSize() : m_baseFontSize;
    m_menuFontPercent = static_cast<int>(std::lround(size * 100.0 / m_baseFontSize));
    for (QMenu *m : fontMenus()) {
        QFont f = m->font();
        f.setPointSizeF(m_baseFontSize * m_menuFontPercent / 100.0);
        m->setFont(f);
    }
    emit menuFontPercentChanged(m_menuFontPercent);
}

// --- Pages ----------------------------------------------------------------------

QTabWidget *MainWindow::pages() const { return m_panel->pages(); }

QsciScintilla *MainWindow::macroEditor() const { return m_panel->macroEditor(); }

QsciScintilla *MainWindow::popupEditor() const { return m_panel->popupEditor(); }

FocusTarget MainWindow::focusTarget() const
{
    QWidget *w = QApplication::focusWidget();
    // While no window of the program is active (the desktop did not activate
    // it at start, say), the window's own focus child is what gets the keys
    // once it is: the tree after every show.
    if (!w && !QApplication::activeWindow())
        w = focusWidget();
    if (!w || w->window() != this)
        return FocusTarget::None;
    if (m_treeView->isEditingName() && w == m_treeView->nameEditor())
        return FocusTarget::NameEditor;
    if (w == m_treeView || m_treeView->isAncestorOf(w)) {
        if (qobject_cast<QLineEdit *>(w))
            return FocusTarget::NameEditor;
        return FocusTarget::Tree;
    }
    return m_panel->focusTargetOf(w);
}

EditorFacts MainWindow::editorFacts() const
{
    if (focusTarget() == FocusTarget::NameEditor) {
        EditorFacts facts;
        if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            facts.undoAvailable = field->isUndoAvailable();
            facts.hasSelection = field->hasSelectedText();
        } else {
            facts.queryFailed = true;
        }
        return facts;
    }
    return m_panel->editorFacts();
}

std::string MainWindow::macroText() const { return m_panel->macroText(); }

bool MainWindow::macroBlank() const { return m_panel->macroBlank(); }

bool MainWindow::snippetChecked() const { return m_panel->snippetChecked(); }

bool MainWindow::orphanChecked() const { return m_panel->orphanChecked(); }

std::string MainWindow::shownColors() const { return m_panel->shownColors(); }

bool MainWindow::backgroundRadioChecked() const { return m_panel->backgroundRadioChecked(); }

bool MainWindow::backgroundsAllEqual() const { return m_panel->backgroundsAllEqual(); }

bool MainWindow::specialCharsChecked() const { return m_actions.value(QStringLiteral("tbSpecialChars"))->isChecked(); }

bool MainWindow::wordWrapChecked() const { return m_actions.value(QStringLiteral("tbWordWrap"))->isChecked(); }

void MainWindow::setMacroWordWrap(bool on) { m_panel->setMacroWordWrap(on); }

void MainWindow::showFocusedNode(const TreeNode *node) { m_panel->showFocusedNode(node); }

void MainWindow::showSelectionState(int selectedCount) { m_panel->showSelectionState(selectedCount); }

void MainWindow::applyChanges()
{
    // A second F12 while this one runs finds the command disabled; the
    // refresh at the end enables it again when due.
    m_actions.value(QStringLiteral("mnApply"))->setEnabled(false);
    m_panel->applyChanges();
    updateAssembledMacro();
}

void MainWindow::clearEditors() { m_panel->clearEditors(); }

void MainWindow::selectFirstColorScheme() { m_panel->selectFirstColorScheme(); }

void MainWindow::showMacroPage() { m_panel->showMacroPage(); }

// --- View > Connection Tree -----------------------------------------------------

void MainWindow::hideTree()
{
    if (m_rememberedTreeWidth < 0)
        m_rememberedTreeWidth = m_treePanel->width();
    m_actions.value(QStringLiteral("mnTreeHide"))->setEnabled(false);
    m_actions.value(QStringLiteral("mnTreeMaximize"))->setEnabled(true);
    m_actions.value(QStringLiteral("mnTreeRestore"))->setEnabled(true);
    m_treePanel->hide();
    m_rightPanel->show();
    showSelectionState(m_shell->editor().selectedCount());
}

void MainWindow::maximizeTree()
{
    if (m_rememberedTreeWidth < 0)
        m_rememberedTreeWidth = m_treePanel->width();
    m_actions.value(QStringLiteral("mnTreeMaximize"))->setEnabled(false);
    m_actions.value(QStringLiteral("mnTreeRestore"))->setEnabled(true);
    m_actions.value(QStringLiteral("mnTreeHide"))->setEnabled(true);
    m_rightPanel->hide();
    m_treePanel->show();
    m_shell->requestRefresh();
}

void MainWindow::restoreTree()
{
    m_actions.value(QStringLiteral("mnTreeRestore"))->setEnabled(false);
    m_actions.value(QStringLiteral("mnTreeHide"))->setEnabled(true);
    m_actions.value(QStringLiteral("mnTreeMaximize"))->setEnabled(true);
    m_treePanel->show();
    m_rightPanel->show();
    const int width = m_rememberedTreeWidth < 0 ? kInitialTreeWidth : m_rememberedTreeWidth;
    const int total = std::max(m_splitter->width(), width + 1);
    m_splitter->setSizes({width, total - width});
    m_rememberedTreeWidth = -1;
    showSelectionState(m_shell->editor().selectedCount());
}

// --- Events ---------------------------------------------------------------------

void MainWindow::savePlacement()
{
    WindowPlacement p;
    const QRect n = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.left = n.left();
    p.top = n.top();
    p.right = n.left() + n.width();
    p.bottom = n.top() + n.height();
    p.minX = p.minY = p.maxX = p.maxY = -1;
    p.showCmd = showCmdOf(isMinimized() ? WindowShow::Minimized
                                        : (isMaximized() ? WindowShow::Maximized : WindowShow::Normal));
    p.pixelsPerInch = logicalDpiY();
    p.visible = isVisible();
    writeWindowPlacement(m_shell->services().registry, p);
}

void MainWindow::restorePlacement()
{
    const std::optional<RestoredPlacement> p =
        readWindowPlacement(m_shell->services().registry, logicalDpiY(), geometry());
    if (!p)
        return;
    setGeometry(p->normal);
    if (p->show == WindowShow::Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (p->show == WindowShow::Minimized)
        setWindowState(windowState() | Qt::WindowMinimized);
}

QSize MainWindow::initialSize() const
{
    // Every toolbar shows its buttons in its row (no overflow arrow) ...
    int toolbarWidth = 0;
    int rowWidth = 0;
    for (QToolBar *bar : m_toolBars) {
        if (!bar || bar->isHidden())
            continue;
        if (toolBarBreak(bar))
            rowWidth = 0;
        rowWidth += bar->sizeHint().width();
        toolbarWidth = std::max(toolbarWidth, rowWidth);
    }
    const QMargins frame = contentsMargins();
    toolbarWidth += frame.left() + frame.right() + 4;
    // ... and both panes fit: the tree at its initial width beside the pages
    // with every field of every page.
    // (The pages are hidden while the top node is shown: their hint counts.)
    const QSize pagesHint = m_panel->pages()->sizeHint();
    const QSize optionsHint = m_panel->optionsPanel()->sizeHint();
    const int rightWidth = std::max({pagesHint.width(), optionsHint.width(), m_rightPanel->minimumSizeHint().width()});
    const int rightHeight = pagesHint.height() + optionsHint.height();
    const int panes = kInitialTreeWidth + kSplitterWidth + rightWidth + frame.left() + frame.right();
    const QSize least = minimumSizeHint();
    const int height = least.height() + std::max(0, rightHeight - m_rightPanel->minimumSizeHint().height());
    return {std::max({kInitialWidth, toolbarWidth, panes, least.width()}), std::max(kInitialHeight, height)};
}

void MainWindow::fitInitialSize()
{
    QSize size = initialSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        size = size.boundedTo(available.size());
        resize(size);
        move(available.center() - rect().center());
    } else {
        resize(size);
    }
    m_splitter->setSizes({kInitialTreeWidth, std::max(0, size.width() - kInitialTreeWidth - kSplitterWidth)});
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_placementRestored) {
        m_placementRestored = true;
        // 700 x 440 suits small fonts; with the desktop's font
        // the window opens as large as its toolbars and panes need. A stored
        // placement then wins.
        fitInitialSize();
        restorePlacement();
        refreshLockKeys();
    }
    m_treeView->setFocus();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // A running "Run all selected" batch runs the nodes of this window's
    // tree: the window stays until it has ended.
    if (m_runActions && m_runActions->busy()) {
        event->ignore();
        return;
    }
    if (!m_shell->isClosing() && !m_shell->closeQuery()) {
        event->ignore();
        return;
    }
    savePlacement();
    hide();
    m_shell->closeDown();
    m_closed = true;
    event->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_CapsLock || event->key() == Qt::Key_NumLock || event->key() == Qt::Key_ScrollLock)
        refreshLockKeys();
    QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::textFieldHasFocus(QObject *watched) const
{
    const FocusTarget target = focusTarget();
    return watched == QApplication::focusWidget()
        && (target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor || isScheduleField(target)
            || target == FocusTarget::NameEditor);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // One filter on the application sees every object's events.
    if (event->type() == QEvent::ApplicationFontChange) {
        if (watched == qApp)
            themeChanged();
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (m_closed || !widget || widget->window() != this)
        return false;
    if (watched == m_warningLink) {
        QFont f = m_warningLink->font();
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            f.setUnderline(event->type() == QEvent::Enter);
            m_warningLink->setFont(f);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_shell->openEditionsPage();
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            refreshLockKeys();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert
               && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && textFieldHasFocus(watched)) {
        // Insert and overwrite mode is one state for every text field.
        m_panel->toggleInsertMode();
        return true;
    }
    return false;
}

} // namespace vantor
