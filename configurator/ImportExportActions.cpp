// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ImportExportActions.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/MainWindow.h"
#include "platform/SuiteEnvironment.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QMenu>

namespace vantor {

ImportExportActions::ImportExportActions(MainWindow &window)
    : m_macroEditor(window.macroEditor())
{
    ConfigurationShell &shell = window.shell();
    ImportExportCommands::Hooks hooks;
    hooks.applyChanges = [&window] { window.applyChanges(); };
    hooks.focusTree = [&window] { window.treeView()->setFocus(Qt::OtherFocusReason); };
    m_commands = std::make_unique<ImportExportCommands>(shell, m_macroEditor, std::move(hooks));
    m_templates = std::make_unique<MacroTemplates>(*window.menu(QStringLiteral("mnImportTemplate")), shell,
                                                   m_macroEditor);
    ShellServices &services = shell.services();
    m_backup = std::make_unique<TeraTermBackup>(TeraTermBackup::Services{
        services.settings,
        services.dialogs,
        [&shell] { return shell.settings().Path2TeraTerm.bytes(); },
        services.system.programFolder(),
        currentLocalTime,
    });

    connect(window.action(QStringLiteral("mnImportConnection")), &QAction::triggered, m_commands.get(),
            &ImportExportCommands::importConnections);
    connect(window.action(QStringLiteral("mnExportConnection")), &QAction::triggered, m_commands.get(),
            &ImportExportCommands::exportConnections);
    const std::pair<const char *, ImportSource> imports[] = {
        {"mnImportSshConfig", ImportSource::SshConfig},
        {"mnImportPutty", ImportSource::Putty},
        {"mnImportMremoteng", ImportSource::Mremoteng},
        {"mnImportCsv", ImportSource::Csv},
    };
    for (const auto &[name, source] : imports) {
        connect(window.action(QLatin1String(name)), &QAction::triggered, m_commands.get(),
                [this, source = source] { m_commands->importFromProgram(source); });
    }
    connect(window.action(QStringLiteral("mnExportCsv")), &QAction::triggered, m_commands.get(),
            [this] { m_commands->exportToProgram(ExportFormat::Csv); });
    connect(window.action(QStringLiteral("mnExportSshConfig")), &QAction::triggered, m_commands.get(),
            [this] { m_commands->exportToProgram(ExportFormat::SshConfig); });
    connect(window.action(QStringLiteral("mnImportMacro")), &QAction::triggered, m_commands.get(),
            &ImportExportCommands::importMacro);
    connect(window.action(QStringLiteral("mnBackup")), &QAction::triggered, m_backup.get(), &TeraTermBackup::backup);
    QAction *restore = window.action(QStringLiteral("mnRestore"));
    connect(restore, &QAction::triggered, m_backup.get(), &TeraTermBackup::restore);
    connect(m_backup.get(), &TeraTermBackup::backupStored, restore, [restore] { restore->setEnabled(true); });
    restore->setEnabled(m_backup->backupExists());

    // The window enables the template submenu with "Import macro ..." when
    // the File menu opens; an empty submenu stays disabled all the same.
    QMenu *templateMenu = window.menu(QStringLiteral("mnImportTemplate"));
    connect(window.menu(QStringLiteral("mnFile")), &QMenu::aboutToShow, this, [this, templateMenu] {
        if (m_templates->templates().templateCount() == 0)
            templateMenu->setEnabled(false);
    });
    reloadTemplates();
}

ImportExportActions::~ImportExportActions() = default;

void ImportExportActions::reloadTemplates() { m_templates->loadFromSettings(); }

} // namespace vantor
