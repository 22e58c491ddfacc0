// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ImportExportActions.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "platform/SuiteEnvironment.h"
#include "platform/SystemInfo.h"

#include <QAction>

namespace vantor {

ImportExportActions::ImportExportActions(MainWindow &window)
    : m_macroEditor(window.macroEditor())
{
    ConfigurationShell &shell = window.shell();
    ImportExportCommands::Hooks hooks;
    hooks.applyChanges = [&window] { window.nodePanel()->applyChanges(); };
    hooks.focusTree = [&window] { window.treeView()->setFocus(Qt::OtherFocusReason); };
    m_commands = std::make_unique<ImportExportCommands>(shell, m_macroEditor, std::move(hooks));
    m_templates = std::make_unique<MacroTemplates>(*window.actions().importTemplateMenu, shell, m_macroEditor);
    ShellServices &services = shell.services();
    m_backup = std::make_unique<TeraTermBackup>(TeraTermBackup::Services{
        services.settings,
        services.dialogs,
        [&shell] { return shell.settings().Path2TeraTerm.bytes(); },
        services.system.programFolder(),
        currentLocalTime,
    });

    const ConfiguratorActions &actions = window.actions();
    connect(actions.importConnection, &QAction::triggered, m_commands.get(), &ImportExportCommands::importConnections);
    connect(actions.exportConnection, &QAction::triggered, m_commands.get(), &ImportExportCommands::exportConnections);
    const std::pair<QAction *, ImportSource> imports[] = {
        {actions.importSshConfig, ImportSource::SshConfig},
        {actions.importPutty, ImportSource::Putty},
        {actions.importMremoteng, ImportSource::Mremoteng},
        {actions.importCsv, ImportSource::Csv},
    };
    for (const auto &[action, source] : imports) {
        connect(action, &QAction::triggered, m_commands.get(),
                [this, source = source] { m_commands->importFromProgram(source); });
    }
    connect(actions.exportCsv, &QAction::triggered, m_commands.get(),
            [this] { m_commands->exportToProgram(ExportFormat::Csv); });
    connect(actions.exportSshConfig, &QAction::triggered, m_commands.get(),
            [this] { m_commands->exportToProgram(ExportFormat::SshConfig); });
    connect(actions.importMacro, &QAction::triggered, m_commands.get(), &ImportExportCommands::importMacro);
    connect(actions.backup, &QAction::triggered, m_backup.get(), &TeraTermBackup::backup);
    connect(actions.restore, &QAction::triggered, m_backup.get(), &TeraTermBackup::restore);
    // "Restore" follows the command-state refresh, which asks backupKnown().
    m_backupKnown = m_backup->backupExists();
    connect(m_backup.get(), &TeraTermBackup::backupStored, this, [this, &window] {
        m_backupKnown = true;
        window.shell().refreshCommandStates();
    });
    window.shell().addFactsSupplier(this, [this](RefreshFacts &f) {
        f.teraTermBackupExists = m_backupKnown;
        f.window.templateCount = m_templates->offeredCount();
    });
    reloadTemplates();
    window.shell().refreshCommandStates();
}

ImportExportActions::~ImportExportActions() = default;

void ImportExportActions::reloadTemplates() { m_templates->loadFromSettings(); }

} // namespace vantor
