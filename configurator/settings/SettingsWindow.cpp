// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/SettingsWindow.h"

#include "configurator/ConfiguratorTexts.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/settings/ConfigUtilityPage.h"
#include "configurator/settings/EditContextMenu.h"
#include "configurator/settings/GeneralPage.h"
#include "configurator/settings/HighlighterPage.h"
#include "configurator/settings/LoginsPage.h"
#include "configurator/settings/MacroEditorPage.h"
#include "configurator/settings/PathPage.h"
#include "configurator/settings/TrayPage.h"
#include "configurator/settings/UpdatesPage.h"
#include "configurator/settings/UserDataPage.h"
#include "core/HelpContexts.h"
#include "platform/ProgramLauncher.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace vantor {

namespace {

// Runs the modal settings dialog: a tree on the left picks one of ten pages in a stack, and the
// buttons move values between those pages and the shell's settings. load() fills the pages while
// m_loading mutes their changed() signals; after that the first user change enables Apply. apply()
// refuses an invalid proxy port, then lets the pages write into the settings, saves, and only then
// tells listeners. The state of the Apply button doubles as the "something is unsaved" flag that
// ok() reads. Every way out ends in cancel(), which resets that flag for the next use.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

SettingsWindow::SettingsWindow(ConfigurationShell &shell, const SettingsPageContext &context, QWidget *parent)
    : QDialog(parent)
    , m_shell(shell)
    , m_context(context)
{
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(tr(" Vantor Settings"));
    setModal(true);
    resize(572, 439);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvSettings"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stack = new QStackedWidget(this);

    m_general = new GeneralPage(m_context, m_stack);
    m_configUtility = new ConfigUtilityPage(m_context, m_stack);
    m_tray = new TrayPage(m_context, m_stack);
    m_macroEditor = new MacroEditorPage(m_context, m_stack);
    m_highlighter = new HighlighterPage(m_context, m_stack);
    m_templates = new PathPage(PathPage::Kind::Templates, m_context, m_stack);
    m_updates = new UpdatesPage(m_context, m_stack);
    m_teraTerm = new PathPage(PathPage::Kind::TeraTerm, m_context, m_stack);
    m_penwright = new PathPage(PathPage::Kind::Penwright, m_context, m_stack);
    m_userData = new UserDataPage(m_context, m_stack);

    QTreeWidgetItem *general = nullptr;
    addPage(nullptr, tr("General"), 1, 6120, m_general);
    general = m_tree->topLevelItem(0);
    addPage(general, tr("Configuration Utility"), 11, 6130, m_configUtility);
    addPage(general, tr("Tray Application"), 12, 6140, m_tray);
    addPage(nullptr, tr("Macro Editor"), 2, 6150, m_macroEditor);
    QTreeWidgetItem *macro = m_tree->topLevelItem(1);
    addPage(macro, tr("Highlighter"), 21, 6160, m_highlighter);
    addPage(macro, tr("Templates"), 22, 6170, m_templates);
    addPage(nullptr, tr("Updates"), 3, 6180, m_updates);
    QTreeWidgetItem *updates = m_tree->topLevelItem(2);
    addPage(updates, tr("Tera Term"), 31, 6190, m_teraTerm);
    addPage(updates, tr("Penwright"), 32, 6200, m_penwright);
    addPage(nullptr, tr("User Data"), 4, 6210, m_userData);
    addPage(nullptr, tr("Logins"), 5, help::kSettingsLogins, new LoginsPage(m_context, m_stack));
    m_tree->expandAll();
    // At least as wide as the longest caption (translated captions are longer).
    const int captionsWidth = static_cast<QAbstractItemView *>(m_tree)->sizeHintForColumn(0);
    m_tree->setFixedWidth(std::max(170, captionsWidth + m_tree->indentation() + 2 * m_tree->frameWidth() + 8));

    m_help = new QPushButton(tr("Help"), this);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setEnabled(false);
    m_help->setEnabled(shell.helpFileExists());
    m_updates->setCancelButton(m_cancel);

    auto *top = new QHBoxLayout;
    top->addWidget(m_tree);
    top->addWidget(m_stack, 1);
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_help);
    bar->addStretch();
    bar->addWidget(m_ok);
    bar->addWidget(m_cancel);
    bar->addWidget(m_apply);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bar);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            m_stack->setCurrentIndex(item->data(0, Qt::UserRole + 1).toInt());
    });
    connect(m_macroEditor, &MacroEditorPage::syntaxHighlightingChosen, m_highlighter,
            &HighlighterPage::setHighlightingChosen);
    connect(m_macroEditor, &MacroEditorPage::sampleFontChanged, m_highlighter, &HighlighterPage::setPreviewFont);
    connect(m_templates, &PathPage::templateFileChanged, this, &SettingsWindow::templateFileChanged);
    connect(m_ok, &QPushButton::clicked, this, &SettingsWindow::ok);
    connect(m_cancel, &QPushButton::clicked, this, &SettingsWindow::cancel);
    connect(m_apply, &QPushButton::clicked, this, &SettingsWindow::apply);
    // The login store answered an Apply that had already saved: the moved
    // password is saved too, and the tray launcher re-reads it, open window
    // or not.
    connect(m_updates, &UpdatesPage::passwordMoved, this, [this] { m_shell.saveSettingsAndNotify(); });
    connect(m_help, &QPushButton::clicked, this, &SettingsWindow::help);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    for (QLineEdit *field : findChildren<QLineEdit *>())
        EditContextMenu::install(field, field == m_updates->portField());
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::addPage(QTreeWidgetItem *parent, const QString &caption, int key, int helpContext,
                             SettingsPage *page)
{
    // Each item carries two numbers: its key, used by selectPage() and help(), and its stack
    // index. They differ: "Tray Application" has key 12 but is the third page added, so its index
    // is 2.
    auto *item = parent ? new QTreeWidgetItem(parent, {caption}) : new QTreeWidgetItem(m_tree, {caption});
    item->setData(0, Qt::UserRole, key);
    item->setData(0, Qt::UserRole + 1, m_stack->addWidget(page));
    m_entries.push_back({caption, key, helpContext, page});
    connect(page, &SettingsPage::changed, this, &SettingsWindow::onPageChanged);
}

void SettingsWindow::setEditorLexer(TtlLexer *lexer) { m_highlighter->setEditorLexer(lexer); }

void SettingsWindow::load()
{
    // Must stay set until the last page is filled, or a page that emits changed() while loading
    // would enable Apply.
    m_loading = true;
    m_tree->setFocus();
    const Settings &settings = m_shell.settings();
    for (const PageEntry &entry : m_entries)
        entry.page->load(settings);
    m_loading = false;
}

void SettingsWindow::showSettings()
{
    load();
    exec();
}

void SettingsWindow::onPageChanged()
{
    if (!m_loading)
        m_apply->setEnabled(true);
}

bool SettingsWindow::applyEnabled() const { return m_apply->isEnabled(); }

bool SettingsWindow::apply()
{
    // Checked before any page writes, so a refused Apply leaves the settings untouched.
    if (!m_updates->portValid())
        return false;
    // Lives to the end of the function, so the wait cursor also covers the slots called directly
    // by settingsApplied().
    const WaitCursor wait;
    Settings &settings = m_shell.settings();
    // In the order the effects are announced: the template, Tera Term and
    // Penwright warnings come in that order.
    SettingsPage *const order[] = {m_configUtility, m_tray,      m_general,  m_macroEditor, m_userData,
                                   m_templates,     m_teraTerm,  m_penwright, m_highlighter, m_updates};
    for (SettingsPage *page : order)
        page->apply(settings);
    m_shell.saveSettingsAndNotify();
    m_apply->setEnabled(false);
    m_shell.requestRefresh();
    emit settingsApplied();
    return true;
}

void SettingsWindow::ok()
{
    if (!m_updates->portValid())
        return;
    // With nothing changed, OK only closes: no save and no signal. The port was checked above, so
    // apply() does not refuse here.
    if (m_apply->isEnabled())
        apply();
    // Closing through cancel() makes exec() return Rejected even after OK; showSettings() ignores
    // that result.
    cancel();
}

void SettingsWindow::cancel()
{
    // load() does not reset the button, so it has to be done on closing.
    m_apply->setEnabled(false);
    QDialog::reject();
}

// Escape and the title bar's close button arrive here, so they also reset Apply. cancel() names
// QDialog::reject() explicitly; a plain reject() would recurse.
void SettingsWindow::reject() { cancel(); }

void SettingsWindow::help()
{
    const QString file = m_shell.helpFile();
    if (!QFileInfo(file).isFile()) {
        m_context.dialogs.error(helpFileNotFound(file));
        return;
    }
    int context = m_entries.front().helpContext;
    for (const PageEntry &entry : m_entries)
        if (entry.key == currentPageKey())
            context = entry.helpContext;
    m_shell.services().launcher.open(m_shell.helpTarget(context).toString());
}

void SettingsWindow::selectPage(int key)
{
    QTreeWidgetItemIterator it(m_tree);
    // The iterator visits child items too and yields null at the end; an unknown key leaves the
    // selection unchanged.
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == key) {
            m_tree->setCurrentItem(*it);
            return;
        }
}

int SettingsWindow::currentPageKey() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // No page uses key 0, so it can stand for "no current item".
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace vantor
