// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/SettingsCommand.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/MacroEditorSupport.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/settings/SettingsWindow.h"
#include "run/NodeRunner.h"
#include "platform/FontFamilies.h"
#include "core/NodeText.h"
#include "platform/LocalPath.h"
#include "platform/LoginStore.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QFileInfo>

namespace vantor {

SettingsPageContext SettingsCommand::contextFor(MainWindow &window, ShellIntegration &shellIntegration,
                                                const ProxyCrypto &crypto)
{
    ConfigurationShell &shell = window.shell();
    const Settings &settings = shell.settings();
    const QString teraTerm = fromFilePath(settings.Path2TeraTerm);
    // CygWin sessions start "cygterm.exe" beside Tera Term.
    const bool cygTerm = !teraTerm.isEmpty()
                         && QFileInfo(QFileInfo(teraTerm).absolutePath() + QStringLiteral("/cygterm.exe")).isFile();
    return SettingsPageContext{
        shell.services().dialogs,
        shellIntegration,
        crypto,
        shell.services().system.userName(),
        shell.services().system.programFolder(),
        desktopFontFamily(),
        cygTerm && NodeRunner::cygwinInstalled(settings.Path2TeraTerm.bytes()),
        nullptr,
        [&shell] {
            std::vector<std::string> macros;
            shell.editor().tree().forEach([&macros](const TreeNode *node) {
                macros.push_back(decodeField(node->record().macro));
                return true;
            });
            return macros;
        },
        &shell.services().settings,
    };
}

namespace {

SettingsPageContext withLogins(SettingsPageContext context, LoginStore *logins)
{
    context.logins = logins;
    return context;
}

} // namespace

SettingsCommand::SettingsCommand(MainWindow &window, ShellIntegration &shellIntegration, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_logins(std::make_unique<KeychainLoginStore>(window.shell().services().settings))
    , m_context(std::make_unique<SettingsPageContext>(
          withLogins(contextFor(window, shellIntegration, m_crypto), m_logins.get())))
    , m_settingsWindow(std::make_unique<SettingsWindow>(window.shell(), *m_context, &window))
{
    // The highlighter page edits a copy of the macro editor's lexer and hands
    // its colours back on Apply.
    m_settingsWindow->setEditorLexer(&window.macroEditorSupport().lexer());
    if (QAction *action = window.actions().settings)
        connect(action, &QAction::triggered, this, [this] { m_settingsWindow->showSettings(); });
    connect(m_settingsWindow.get(), &SettingsWindow::settingsApplied, this, [this] {
        m_window.applySettings();
        m_window.macroEditorSupport().applySettings();
        m_window.nodePanel()->showFocusedNode(m_window.shell().editor().focusedNode());
    });
}

// Defined here because the header only forward-declares SettingsWindow, and unique_ptr needs the
// complete type to delete it.
SettingsCommand::~SettingsCommand() = default;

} // namespace vantor
