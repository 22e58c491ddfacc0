// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/ImportExportCommands.h"
#include "configurator/MacroEditorAccess.h"
#include "configurator/MacroTemplates.h"
#include "configurator/TeraTermBackup.h"

#include <QObject>

#include <memory>

namespace vantor {

class MainWindow;

// Connects the main window's File commands for import and export, the macro
// template submenu and the Tera Term configuration backup to the classes that
// carry them out (Import and Export connection, the other programs' formats,
// Import macro, the template submenu, Backup and Restore). Create it once the
// shell has started (the template menu is built from the loaded settings).
class ImportExportActions : public QObject
{
    Q_OBJECT
public:
    explicit ImportExportActions(MainWindow &window);
    ~ImportExportActions() override;

    ImportExportCommands &commands() { return *m_commands; }
    MacroTemplates &templates() { return *m_templates; }
    TeraTermBackup &backup() { return *m_backup; }
    // A backup was there at the start or has been stored since ("Restore").
    bool backupKnown() const { return m_backupKnown; }

public slots:
    // Builds the template menu again from the file the settings name now
    // (the settings window calls it after applying its changes).
    void reloadTemplates();

private:
    MacroEditorAccess m_macroEditor;
    std::unique_ptr<ImportExportCommands> m_commands;
    std::unique_ptr<MacroTemplates> m_templates;
    std::unique_ptr<TeraTermBackup> m_backup;
    bool m_backupKnown = false;
};

} // namespace vantor
