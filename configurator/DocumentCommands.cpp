// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/DocumentCommands.h"

#include "configurator/AboutWindow.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/EditorText.h"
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
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QUrl>

namespace vantor {

DocumentCommands::DocumentCommands(MainWindow &window, QObject *parent)
    : QObject(parent ? parent : &window)
    , m_window(window)
    , m_printers(systemPrinterState)
{
    setObjectName(QStringLiteral("DocumentCommands"));
    ConfigurationShell &shell = window.shell();
    DialogService &dialogs = shell.services().dialogs;
    const QString folder = shell.services().system.programFolder();

    // A print command asks for the printers as it runs: the answer is kept.
    m_print = std::make_unique<PrintCommands>(
        dialogs,
        [this] {
            m_printerState = m_printers ? m_printers() : PrinterState{};
            m_sincePrintersRead.start();
            return m_printerState;
        },
        [this] { return subject(); },
        [this] { return m_window.shell().settings().PrintPreviewScale; }, folder + QStringLiteral("KeyFile.ini"));
    connect(m_print.get(), &PrintCommands::zoomChosen, this,
            [this](int index) { m_window.shell().settings().PrintPreviewScale = index; });
    connect(m_print.get(), &PrintCommands::printersChanged, this, &DocumentCommands::rereadPrinters);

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
    const ConfiguratorActions &actions = window.actions();
    m_toolbarPrint = actions.printNow;
    const auto bind = [this](QAction *action, auto slot) { connect(action, &QAction::triggered, this, slot); };
    bind(actions.print, [this] {
        m_print->printWithDialog();
        rereadPrinters();
    });
    bind(actions.printNow, [this] { m_print->printNow(); });
    bind(actions.printPreview, [this] {
        m_print->preview();
        rereadPrinters();
    });
    bind(actions.printerSetup, [this] { m_print->printerSetup(); });
    bind(actions.find, [this] { m_search->find(); });
    bind(actions.findNext, [this] { m_search->findNext(); });
    bind(actions.findPrevious, [this] { m_search->findPrevious(); });
    bind(actions.replace, [this] { m_search->replace(); });
    bind(actions.info, [this] { showInfo(); });
    bind(actions.about, [this] { showAbout(); });
    connect(actions.searchMenu, &QMenu::aboutToShow, this, &DocumentCommands::refreshSearchCommands);
    shell.addFactsSupplier(this, [this](RefreshFacts &f) {
        m_search->addFacts(f);
        f.printerAvailable = m_printerState.available;
    });
    // The search commands' shortcuts work without the menu being opened:
    // their states follow every refresh too, not only the menu's opening.
    connect(&shell, &ConfigurationShell::statesChanged, this, [this, &shell] {
        showPrintStates(shell.states());
        showSearchStates(shell.states());
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && m_sincePrintersRead.hasExpired(kPrinterRereadMs))
            rereadPrinters();
    });
    rereadPrinters();
}

// Defaulted here because the header only forward-declares InfoWindow and AboutWindow, and
// unique_ptr needs the complete types to delete them.
DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::setPrinterQuery(std::function<PrinterState()> query)
{
    m_printers = std::move(query);
    rereadPrinters();
}

void DocumentCommands::rereadPrinters()
{
    m_printerState = m_printers ? m_printers() : PrinterState{};
    m_sincePrintersRead.start();
    refreshPrintCommands();
}

PrintSubject DocumentCommands::subject() const
{
    ConfigurationShell &shell = m_window.shell();
    PrintSubject s;
    s.editor = m_window.macroEditor();
    s.focused = shell.editor().focusedNode();
    s.file = shell.currentFile();
    // A tree that has no file yet is printed under the shell's placeholder name.
    s.documentName = s.file.isEmpty() ? QString::fromLatin1(ConfigurationShell::kNoname) : fileDisplayName(s.file);
    // nodePath stays empty when no node has been touched or the touched one is the top node.
    if (const TreeNode *touched = shell.editor().lastTouchedNode(); touched && !touched->isTop())
        s.nodePath = nodePath(touched);
    s.printBranch = shell.settings().PrintBranch;
    return s;
}

CommandStates DocumentCommands::freshStates() const
{
    // The states part of the outcome is there even when the refresh stops.
    return computeCommandStates(m_window.shell().gatherFacts()).states;
}

void DocumentCommands::refreshPrintCommands()
{
    showPrintStates(freshStates());
}

void DocumentCommands::showPrintStates(const CommandStates &states)
{
    const ConfiguratorActions &actions = m_window.actions();
    // The menu items take the buttons' states.
    for (QAction *action : {actions.printPreview, actions.printNow, actions.print}) {
        if (action->isEnabled() != states.print)
            action->setEnabled(states.print);
    }
    m_toolbarPrint->setToolTip(m_printerState.available ? tr("Print")
                                                        : PrintCommands::tr(PrintCommands::kNoPrinterHint));
}

void DocumentCommands::refreshSearchCommands()
{
    showSearchStates(freshStates());
}

void DocumentCommands::showSearchStates(const CommandStates &s)
{
    const ConfiguratorActions &actions = m_window.actions();
    actions.find->setEnabled(s.find);
    actions.findNext->setEnabled(s.findNext);
    actions.findPrevious->setEnabled(s.findPrevious);
    actions.replace->setEnabled(s.replace);
}

TreeFigures DocumentCommands::treeFigures() const
{
    std::vector<const NodeRecord *> records;
    std::vector<const TreeNode *> stack{m_window.shell().tree().top()};
    // Pre-order without recursion: trees may be deep.
    while (!stack.empty()) {
        const TreeNode *node = stack.back();
        stack.pop_back();
        // The top node is walked through but adds no record, so a tree with nothing else gives an
        // empty list.
        if (!node->isTop())
            records.push_back(&node->record());
        // Children are pushed last to first so that the first is popped next. With children A and
        // B, B goes on the stack, then A; A and its whole subtree are handled before B.
        for (auto it = node->children().rbegin(); it != node->children().rend(); ++it)
            stack.push_back(it->get());
    }
    // The qualification is needed because the member of the same name hides the free function. The
    // records are borrowed from the tree, so the list is good only while the tree is unchanged.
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
    // The window is built once and reused, so it is filled before each showing; exec returns only
    // after it is closed.
    m_info->fill();
    showModal(*m_info);
}

void DocumentCommands::showAbout()
{
    // The reused window would otherwise open on the tab that was left last time.
    m_about->tabs()->setCurrentIndex(AboutWindow::kAboutTab);
    showModal(*m_about);
}

} // namespace vantor
