// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantor {

class ConfigurationShell;
class ConfigUtilityPage;
class GeneralPage;
class HighlighterPage;
class MacroEditorPage;
class PathPage;
class TrayPage;
class TtlLexer;
class UpdatesPage;
class UserDataPage;

// The suite's settings window. It is made once, at start-up, and hidden
// between uses; showSettings() refills every page from the shell's settings
// and shows it modally. Nothing takes effect before Apply (or OK): Apply
// takes the pages' values over into the shell's settings, saves them, tells
// the tray launcher to re-read them and announces settingsApplied().
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    // One node of the page tree.
    struct PageEntry {
        QString caption;
        int key;        // 1, 11, 12, 2, ...: a node under key k has key 10k + n
        int helpContext;
        SettingsPage *page;
    };

    SettingsWindow(ConfigurationShell &shell, const SettingsPageContext &context, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // The macro editor's highlighter (null while there is none).
    void setEditorLexer(TtlLexer *lexer);

    // Refills the pages (changes made by the filling do not enable Apply).
    void load();
    // load(), then the modal window.
    void showSettings();

    // The buttons' work.
    bool apply();
    void ok();
    void cancel();
    void help();

    bool applyEnabled() const;
    const std::vector<PageEntry> &pageEntries() const { return m_entries; }
    void selectPage(int key);
    int currentPageKey() const;

    QTreeWidget *pageTree() const { return m_tree; }
    QPushButton *helpButton() const { return m_help; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *applyButton() const { return m_apply; }

    GeneralPage *generalPage() const { return m_general; }
    ConfigUtilityPage *configUtilityPage() const { return m_configUtility; }
    TrayPage *trayPage() const { return m_tray; }
    MacroEditorPage *macroEditorPage() const { return m_macroEditor; }
    HighlighterPage *highlighterPage() const { return m_highlighter; }
    PathPage *templatesPage() const { return m_templates; }
    UpdatesPage *updatesPage() const { return m_updates; }
    PathPage *teraTermPage() const { return m_teraTerm; }
    PathPage *penwrightPage() const { return m_penwright; }
    UserDataPage *userDataPage() const { return m_userData; }

signals:
    // After every Apply, once the settings are saved: the main window takes
    // over what it shows (node icons, popups, colours, editor options and
    // font, menu font) and the macro editor its highlighter's colours.
    void settingsApplied();
    // Apply took a new template file: the template menu reloads it.
    void templateFileChanged(const QString &path);

public slots:
    void reject() override;

private:
    void addPage(QTreeWidgetItem *parent, const QString &caption, int key, int helpContext, SettingsPage *page);
    void onPageChanged();

    ConfigurationShell &m_shell;
    SettingsPageContext m_context;
    QTreeWidget *m_tree = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
    GeneralPage *m_general = nullptr;
    ConfigUtilityPage *m_configUtility = nullptr;
    TrayPage *m_tray = nullptr;
    MacroEditorPage *m_macroEditor = nullptr;
    HighlighterPage *m_highlighter = nullptr;
    PathPage *m_templates = nullptr;
    UpdatesPage *m_updates = nullptr;
    PathPage *m_teraTerm = nullptr;
    PathPage *m_penwright = nullptr;
    UserDataPage *m_userData = nullptr;
    std::vector<PageEntry> m_entries;
    bool m_loading = false;
};

} // namespace vantor
