// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MainWindow.h"
#include "platform/IconTitleFont.h"

#include "configurator/AssembledMacroView.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/MacroEditorSupport.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/RecentFiles.h"
#include "configurator/WindowPlacement.h"
#include "core/Settings.h"
#include "gui/BringToFront.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantor {

namespace {

// Builds the configuration window and joins its menus, toolbars, connection tree, node pages, dock
// and status bar to the shell, which holds the open file, the settings and the command states.
// Actions and menus are registered by name, and the later building steps look them up there, so
// the menus have to be built first. Commands go out to the shell, the tree editor, the node panel
// or the run actions; the shell answers with signals, and showStates writes its states back to the
// actions. Settings come in through applySettings and leave through collectSettings, while the
// placement is restored on the first show and saved on closing.
constexpr int kInitialWidth = 700;
constexpr int kInitialHeight = 440;
// Also the width restoreTree falls back on when no earlier width is remembered.
constexpr int kInitialTreeWidth = 200;
constexpr int kSplitterWidth = 3;

// Status bar panels: width and alignment; panel 7 takes the spare width.
struct PanelLayout {
    // A minimum in pixels: the label may grow beyond it with a longer text.
    int width;
    Qt::Alignment alignment;
};
// The index here is the index into m_panels: 0 takes the selection text, 1 the caret position, 2
// "Modified", 3 INS or OVR, and 4 to 6 the lock keys.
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

// Texts in the settings are Windows-1252 bytes and have to be decoded before Qt shows them or uses
// them as a path.
QString latin(const std::string &bytes) { return fromWindows1252(bytes); }

} // namespace

// Groups the toolbars by stored row and orders each row by position; the result holds indexes into
// docks. With rows {2, 1, 1, 2} and positions {0, 50, 0, 30} it is {{2, 1}, {0, 3}}. Row numbers
// are only compared, so a gap between them makes no empty row. Hidden toolbars are placed as well.
std::vector<std::vector<int>> toolbarRows(const std::vector<ToolbarDock> &docks)
{
    std::vector<int> order(docks.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so toolbars with the same row and position keep their usual order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ToolbarDock &x = docks[static_cast<std::size_t>(a)];
        const ToolbarDock &y = docks[static_cast<std::size_t>(b)];
        return x.row != y.row ? x.row < y.row : x.pos < y.pos;
    });
    std::vector<std::vector<int>> rows;
    int lastRow = 0;
    for (int i : order) {
        const int row = docks[static_cast<std::size_t>(i)].row;
        // The test for an empty result is needed because a first row numbered 0 equals the start
        // value of lastRow.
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
    setWindowTitle(tr("Vantor configuration"));
    setMinimumSize(409, 259);
    // The shell works over the pages; the pages are built over the shell.
    m_panel = new NodeEditorPanel;
    m_shell = makeShell(*m_panel);
    m_shell->setParent(this);
    m_shell->setWindowSettingsCollector([this](Settings &values) { collectSettings(values); });

    const QFont titleFont = iconTitleFont();
    setFont(titleFont);
    m_baseFontSize = titleFont.pointSize() > 0 ? titleFont.pointSize() : 9;

    m_actions = std::make_unique<ConfiguratorActions>(this);
    buildMenus();
    buildToolBars();
    buildCentre();
    m_editorSupport = new MacroEditorSupport(*this);
    // In "Connection colors" mode the macro editor shows the node's Normal colours.
    connect(m_panel, &NodeEditorPanel::nodeColorsShown, m_editorSupport, &MacroEditorSupport::setConnectionColors);
    buildAssembledMacroDock();
    buildWarningPanel();
    buildStatusBar();
    connectShell();
    m_commands = new ConfiguratorCommands(*this);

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
    delete m_commands;
    m_commands = nullptr;
    delete m_shell;
    m_shell = nullptr;
}

// An index outside the four toolbars gives null instead of reading past the array.
QToolBar *MainWindow::toolBar(int index) const
{
    return index >= 0 && index < 4 ? m_toolBars[static_cast<std::size_t>(index)] : nullptr;
}

QLabel *MainWindow::statusPanel(int index) const
{
    return index >= 0 && index < kStatusPanels ? m_panels[static_cast<std::size_t>(index)] : nullptr;
}

void MainWindow::buildMenus()
{
    const ConfiguratorActions &a = *m_actions;
    for (QMenu *menu : {a.fileMenu, a.editMenu, a.searchMenu, a.viewMenu, a.connectionMenu, a.actionsMenu, a.helpMenu})
        menuBar()->addMenu(menu);
}

void MainWindow::buildToolBars()
{
    const QString titles[4] = {tr("File Commands"), tr("Tree Commands"), tr("Editor Commands"), tr("Action Commands")};
    for (int i = 0; i < 4; ++i) {
        auto *bar = new QToolBar(titles[i], this);
        bar->setObjectName(QString::fromLatin1(kToolBarNames[i]));
        bar->addActions(m_actions->toolBarItems(i));
        addToolBar(Qt::TopToolBarArea, bar);
        m_toolBars[static_cast<std::size_t>(i)] = bar;
    }
    // The Apply button shows its caption (the action's icon text).
    if (auto *button = qobject_cast<QToolButton *>(m_toolBars[3]->widgetForAction(m_actions->apply)))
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

    m_panel->setParent(m_splitter);
    m_panel->attach(*m_shell, {m_treeView, m_actions->wordWrap, m_actions->specialChars});
    connect(m_panel, &NodeEditorPanel::insertModeChanged, this, [this](bool insert) {
        m_treeView->setOverwriteMode(!insert);
        m_shell->requestRefresh();
        showStatus();
    });

    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_panel);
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
    m_assembledDock = new QDockWidget(m_actions->assembledMacro->text(), this);
    m_assembledDock->setObjectName(QStringLiteral("AssembledMacroDock"));
    m_assembledView = new AssembledMacroView(m_assembledDock);
    m_assembledView->setObjectName(QStringLiteral("AssembledMacro"));
    m_assembledDock->setWidget(m_assembledView);
    addDockWidget(Qt::BottomDockWidgetArea, m_assembledDock);
    m_assembledDock->hide();
}

void MainWindow::buildWarningPanel()
{
    m_warningPanel = new QWidget(centralWidget());
    m_warningPanel->setObjectName(QStringLiteral("WarningPanel"));
    auto *layout = new QVBoxLayout(m_warningPanel);
    auto *text = new QLabel(tr("WARNING: You are using old version of Vantor that has reached the end of "
                               "development and support."),
                            m_warningPanel);
    text->setObjectName(QStringLiteral("lbWarning"));
    text->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warningLink = new QLabel(tr("Click here to learn about the latest editions of Vantor"), m_warningPanel);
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
    connect(shell, &ConfigurationShell::captionChanged, this, &QWidget::setWindowTitle);
    connect(shell, &ConfigurationShell::nodeModifiedChanged, this, [this](bool modified) {
        m_panels[2]->setText(modified ? tr("Modified") : QString());
    });
    connect(shell, &ConfigurationShell::selectionTextChanged, m_panels[0], &QLabel::setText);
    connect(m_panel, &NodeEditorPanel::statusTextChanged, m_panels[0], &QLabel::setText);
    connect(shell, &ConfigurationShell::statesChanged, this, &MainWindow::showStatus);
    connect(shell, &ConfigurationShell::recentFilesChanged, this, &MainWindow::updateRecentItems);
    connect(shell, &ConfigurationShell::closeRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(shell, &ConfigurationShell::bringToFrontRequested, this, [this] { bringToFront(this); });
    connect(shell, &ConfigurationShell::focusTreeRequested, this, [this] { m_treeView->setFocus(); });
    connect(m_treeView, &ConnectionTreeView::nameEditingChanged, this, [this] { m_shell->requestRefresh(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { m_shell->requestRefresh(); });
}

void MainWindow::showStatus()
{
    const CommandStates &s = m_shell->states();
    m_panels[1]->setText(s.caretText);
    const FocusTarget target = m_panel->focusTarget();
    const bool typing = target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor
                     || isScheduleField(target);
    m_panels[3]->setText(typing ? (m_panel->insertMode() ? tr("INS") : tr("OVR")) : QString());
    m_panel->setColorButtonsEnabled(s.currentBackground, s.setParentColors);
}

void MainWindow::updateRecentItems()
{
    const RecentFiles &recent = m_shell->recentFiles();
    const bool fullPath = m_shell->settings().FullPathMRU;
    for (int k = 0; k < RecentFiles::kMaximum; ++k) {
        QAction *item = m_actions->recentFiles[static_cast<std::size_t>(k)];
        item->setVisible(recent.count() > k);
        if (recent.count() > k) {
            const QString path = recent.at(k);
            item->setText(RecentFiles::caption(path, fullPath));
            item->setToolTip(RecentFiles::hint(path, fullPath));
            item->setStatusTip(RecentFiles::hint(path, fullPath));
        }
    }
}

void MainWindow::showSpecialCharacters(bool on)
{
    macroEditor()->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    macroEditor()->setEolVisibility(on);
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
            m_actions->toolbars[static_cast<std::size_t>(i)]->setChecked(visible);
        }
    }
    {
        const QSignalBlocker blockWrap(m_actions->wordWrap);
        const QSignalBlocker blockSpecial(m_actions->specialChars);
        m_actions->wordWrap->setChecked(s.WordWrap);
        m_actions->specialChars->setChecked(s.ShowSpecial);
    }
    m_panel->setMacroWordWrap(s.WordWrap);
    showSpecialCharacters(s.ShowSpecial);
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
    for (QMenu *m : m_actions->fontMenus())
        m->setFont(font);
    m_treeView->applyTreeFont(font, hideIcons);
}

void MainWindow::collectSettings(Settings &values) const
{
    std::int32_t *rows[4] = {&values.TBarFileDockRow, &values.TBarTreeDockRow, &values.TBarEditDockRow,
                             &values.TBarActionDockRow};
    std::int32_t *places[4] = {&values.TBarFileDockPos, &values.TBarTreeDockPos, &values.TBarEditDockPos,
                               &values.TBarActionDockPos};
    bool *visible[4] = {&values.TBFileVisible, &values.TBTreeVisible, &values.TBEditVisible, &values.TBActionVisible};
    for (int i = 0; i < 4; ++i)
        *visible[i] = m_actions->toolbars[static_cast<std::size_t>(i)]->isChecked();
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
    if (!m_treePanel->isHidden() && !m_panel->isHidden())
        values.TreeWidth = m_treePanel->width();
}

void MainWindow::refreshLockKeys()
{
    const LockKeyState keys = m_lockKeys ? m_lockKeys() : LockKeyState{};
    m_panels[4]->setText(keys.num ? tr("NUM") : QString());
    m_panels[5]->setText(keys.caps ? tr("CAPS") : QString());
    m_panels[6]->setText(keys.scroll ? tr("SCROLL") : QString());
}

void MainWindow::themeChanged()
{
    const QFont title = iconTitleFont();
    const int size = title.pointSize() > 0 ? title.pointSize() : m_baseFontSize;
    m_menuFontPercent = static_cast<int>(std::lround(size * 100.0 / m_baseFontSize));
    for (QMenu *m : m_actions->fontMenus()) {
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

// --- View > Connection Tree -----------------------------------------------------

bool MainWindow::treePanelVisible() const { return !m_treePanel->isHidden(); }

void MainWindow::hideTree()
{
    if (m_rememberedTreeWidth < 0)
        m_rememberedTreeWidth = m_treePanel->width();
    m_treePanel->hide();
    m_panel->show();
    m_commands->showTreeLayout();
    m_panel->showSelectionState(m_shell->editor().selectedCount());
}

void MainWindow::maximizeTree()
{
    if (m_rememberedTreeWidth < 0)
        m_rememberedTreeWidth = m_treePanel->width();
    m_panel->hide();
    m_treePanel->show();
    m_commands->showTreeLayout();
    m_shell->requestRefresh();
}

void MainWindow::restoreTree()
{
    m_treePanel->show();
    m_panel->show();
    m_commands->showTreeLayout();
    const int width = m_rememberedTreeWidth < 0 ? kInitialTreeWidth : m_rememberedTreeWidth;
    const int total = std::max(m_splitter->width(), width + 1);
    m_splitter->setSizes({width, total - width});
    m_rememberedTreeWidth = -1;
    m_panel->showSelectionState(m_shell->editor().selectedCount());
}

// --- Events ---------------------------------------------------------------------

void MainWindow::savePlacement()
{
    WindowPlacement p;
    // For a maximized window this is the size it returns to; storing the maximized size would lose
    // the normal one.
    const QRect n = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.left = n.left();
    p.top = n.top();
    // Left plus width is the edge just outside the window. QRect::right() is one less: for left
    // 100 and width 700 it gives 799, not 800.
    p.right = n.left() + n.width();
    p.bottom = n.top() + n.height();
    p.minX = p.minY = p.maxX = p.maxY = -1;
    p.showCmd = showCmdOf(isMinimized() ? WindowShow::Minimized
                                        : (isMaximized() ? WindowShow::Maximized : WindowShow::Normal));
    // Stored with the placement, because the reader is given the resolution of its own time along
    // with the stored values.
    p.pixelsPerInch = logicalDpiY();
    // closeEvent calls this before it hides the window; in the other order the placement would be
    // stored as not visible.
    p.visible = isVisible();
    writeWindowPlacement(m_shell->services().registry, p);
}

void MainWindow::restorePlacement()
{
    const std::optional<RestoredPlacement> p =
        readWindowPlacement(m_shell->services().registry, logicalDpiY(), geometry());
    // Without a usable placement the size and centred position from the constructor stay.
    if (!p)
        return;
    // The normal rectangle is set before the maximized or minimized state, so the window returns
    // to it when that state ends.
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
    const int rightWidth = std::max({pagesHint.width(), optionsHint.width(), m_panel->minimumSizeHint().width()});
    const int rightHeight = pagesHint.height() + optionsHint.height();
    const int panes = kInitialTreeWidth + kSplitterWidth + rightWidth + frame.left() + frame.right();
    const QSize least = minimumSizeHint();
    const int height = least.height() + std::max(0, rightHeight - m_panel->minimumSizeHint().height());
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
    if (m_commands->runActions() && m_commands->runActions()->busy()) {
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
    // Catches releases that arrive at the window itself; those that go to its child widgets are
    // seen by eventFilter.
    if (event->key() == Qt::Key_CapsLock || event->key() == Qt::Key_NumLock || event->key() == Qt::Key_ScrollLock)
        refreshLockKeys();
    QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::textFieldHasFocus(QObject *watched) const
{
    const FocusTarget target = m_panel->focusTarget();
    return watched == QApplication::focusWidget()
        && (target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor || isScheduleField(target)
            || target == FocusTarget::NameEditor);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // One filter on the application sees every object's events.
    if (event->type() == QEvent::ApplicationFontChange) {
        // Qt may announce the new font to more than one object; taking just the application's own
        // event makes the change count once.
        if (watched == qApp)
            themeChanged();
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    // Events of dialogs and other windows pass through untouched, as do those of objects that are
    // no widgets, and nothing is handled once the window has closed.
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
        // Not swallowed, so the label still handles its mouse events itself.
        return false;
    }
    // Noticed here because a focused editor may consume the key, and keyReleaseEvent would then
    // not be called.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            refreshLockKeys();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert
               && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && textFieldHasFocus(watched)) {
        // Insert and overwrite mode is one state for every text field.
        m_panel->toggleInsertMode();
        // The press ends here. If it went on, the editor would also switch its own overwrite mode
        // and fall out of step with the shared one.
        return true;
    }
    return false;
}

} // namespace vantor
