// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/DocumentCommands.h"

#include "configurator/AboutWindow.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/InfoWindow.h"
#include "configurator/MainWindow.h"
#include "configurator/PrintPreviewWindow.h"
#include "configurator/TreeEditor.h"
#include "core/NodePath.h"
#include "core/NodeTree.h"
#include "core/TreeFigures.h"
#include "platform/FileDisplayName.h"
#include "platform/ProgramLauncher.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

namespace vantor {

DocumentCommands::DocumentCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_printers(systemPrinterState)
{
    setObjectName(QStringLiteral("DocumentCommands"));
    ConfigurationShell &shell = window.shell();
    DialogService &dialogs = shell.services().dialogs;
    const QString folder = shell.services().system.programFolder();

    m_print = std::make_unique<PrintCommands>(
        dialogs, [this] { return m_printers ? m_printers() : PrinterState{}; }, [this] { return subject(); },
        [this] { return m_window.shell().settings().PrintPreviewScale; }, folder + QStringLiteral("KeyFile.ini"));
    connect(m_print.get(), &PrintCommands::zoomChosen, this,
            [this](int index) { m_window.shell().settings().PrintPreviewScale = index; });
    connect(m_print.get(), &PrintCommands::printersChanged, this, &DocumentCommands::refreshPrintCommands);

    m_print->previewWindow().setHelpHandler([this](int context) { m_window.shell().showHelpContext(context); });

    m_search = std::make_unique<MacroSearch>(*window.macroEditor(), dialogs);

    m_info = std::make_unique<InfoWindow>([this] {
        return std::pair<QString, TreeFigures>(m_window.shell().currentFile(), treeFigures());
    });
    AboutLinks links;
    links.supportForum = shell.supportForumAddress();
    links.webPage = QUrl(links.supportForum).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()
                  + QStringLiteral("/");
    links.open = [this](const QString &address) { m_window.shell().services().launcher.open(address); };
    m_about = std::make_unique<AboutWindow>(links, ownVersion());

    // The toolbar's print button prints at once; the menu item asks first.
    QAction *menuPrint = window.action(QStringLiteral("mnPrint"));
    m_toolbarPrint = new QAction(menuPrint->icon(), QStringLiteral("Print"), this);
    m_toolbarPrint->setObjectName(QStringLiteral("tbPrint"));
    m_toolbarPrint->setToolTip(QStringLiteral("Print"));
    if (QToolBar *bar = window.toolBar(0)) {
        bar->insertAction(menuPrint, m_toolbarPrint);
        bar->removeAction(menuPrint);
    }

    const auto bind = [&](const char *name, auto slot) {
        if (QAction *action = window.action(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, slot);
    };
    bind("mnPrint", [this] { m_print->printWithDialog(); });
    connect(m_toolbarPrint, &QAction::triggered, this, [this] { m_print->printNow(); });
    bind("mnPrintPreview", [this] { m_print->preview(); });
    bind("mnPrinterSetup", [this] { m_print->printerSetup(); });
    bind("mnFind", [this] { m_search->find(); });
    bind("mnFindNext", [this] { m_search->findNext(); });
    bind("mnFindPrevious", [this] { m_search->findPrevious(); });
    bind("mnReplace", [this] { m_search->replace(); });
    bind("mnInfo", [this] { showInfo(); });
    bind("mnAbout", [this] { showAbout(); });

    if (QMenu *search = window.menu(QStringLiteral("mnSearch")))
        connect(search, &QMenu::aboutToShow, this, &DocumentCommands::refreshSearchCommands);
    if (QMenu *file = window.menu(QStringLiteral("mnFile"))) {
        connect(file, &QMenu::aboutToShow, this, [this] {
            // The menu items take the buttons' states; the set-up is there
            // whenever something can be printed on.
            m_window.action(QStringLiteral("mnPrint"))->setEnabled(m_toolbarPrint->isEnabled());
            const PrinterState state = m_printers ? m_printers() : PrinterState{};
            m_window.action(QStringLiteral("mnPrinterSetup"))
                ->setEnabled(state.available || !state.printers.isEmpty());
        });
    }
    connect(&shell, &ConfigurationShell::statesChanged, this, &DocumentCommands::refreshPrintCommands);
    // The search commands' shortcuts work without the menu being opened:
    // their states follow every refresh too, not only the menu's opening.
    connect(&shell, &ConfigurationShell::statesChanged, this, &DocumentCommands::refreshSearchCommands);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshPrintCommands();
    });
    refreshPrintCommands();
}

DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::setPrinterQuery(std::function<PrinterState()> query)
{
    m_printers = std::move(query);
    refreshPrintCommands();
}

PrintSubject DocumentCommands::subject() const
{
    ConfigurationShell &shell = m_window.shell();
    PrintSubject s;
    s.editor = m_window.macroEditor();
    s.focused = shell.editor().focusedNode();
    s.file = shell.currentFile();
    s.documentName = s.file.isEmpty() ? QString::fromLatin1(ConfigurationShell::kNoname) : fileDisplayName(s.file);
    if (const TreeNode *touched = shell.editor().lastTouchedNode(); touched && !touched->isTop())
        s.nodePath = nodePath(touched);
    s.printBranch = shell.settings().PrintBranch;
    return s;
}

PrintCommandFacts DocumentCommands::printFacts(bool printer) const
{
    ConfigurationShell &shell = m_window.shell();
    PrintCommandFacts f;
    f.macroBlank = m_window.macroEditor()->text().trimmed().isEmpty();
    const std::vector<TreeNode *> selected = shell.editor().selectedNodes();
    f.selectedCount = static_cast<int>(selected.size());
    for (const TreeNode *node : selected)
        f.topSelected = f.topSelected || node->isTop();
    QTabWidget *pages = m_window.pages();
    f.pagesVisible = pages && pages->isVisibleTo(&m_window);
    f.macroPageActive = pages && pages->currentIndex() == 0;
    f.printer = printer;
    return f;
}

void DocumentCommands::refreshPrintCommands()
{
    const PrinterState state = m_printers ? m_printers() : PrinterState{};
    const bool enabled = PrintCommands::previewEnabled(printFacts(state.available));
    QAction *preview = m_window.action(QStringLiteral("mnPrintPreview"));
    if (preview->isEnabled() != enabled || m_toolbarPrint->isEnabled() != enabled) {
        preview->setEnabled(enabled);
        m_toolbarPrint->setEnabled(enabled);
        m_window.action(QStringLiteral("mnPrint"))->setEnabled(enabled);
    }
    m_toolbarPrint->setToolTip(state.available ? QStringLiteral("Print")
                                               : QString::fromLatin1(PrintCommands::kNoPrinterHint));
}

void DocumentCommands::refreshSearchCommands()
{
    QTabWidget *pages = m_window.pages();
    const MacroSearch::MenuStates s =
        m_search->menuStates(pages && pages->currentIndex() == 0, pages && pages->isVisibleTo(&m_window));
    m_window.action(QStringLiteral("mnFind"))->setEnabled(s.find);
    m_window.action(QStringLiteral("mnFindNext"))->setEnabled(s.findNext);
    m_window.action(QStringLiteral("mnFindPrevious"))->setEnabled(s.findPrevious);
    m_window.action(QStringLiteral("mnReplace"))->setEnabled(s.replace);
}

TreeFigures DocumentCommands::treeFigures() const
{
    std::vector<const NodeRecord *> records;
    std::vector<const TreeNode *> stack{m_window.shell().tree().top()};
    // Pre-order without recursion: trees may be deep.
    while (!stack.empty()) {
        const TreeNode *node = stack.back();
        stack.pop_back();
        if (!node->isTop())
            records.push_back(&node->record());
        for (auto it = node->children().rbegin(); it != node->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return vantor::treeFigures(records);
}

void DocumentCommands::showModal(QDialog &dialog)
{
    if (m_runModal)
        m_runModal(dialog);
    else
        dialog.exec();
}

void DocumentCommands::showInfo()
{
    m_info->fill();
    showModal(*m_info);
}

void DocumentCommands::showAbout()
{
    m_about->tabs()->setCurrentIndex(AboutWindow::kAboutTab);
    showModal(*m_about);
}

} // namespace vantor
