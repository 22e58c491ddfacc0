// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/CommandStates.h"
#include "configurator/RunActions.h"

#include <QObject>

#include <memory>

class QMenu;

namespace vantor {

class DocumentCommands;
class FavouriteCommands;
class ImportExportActions;
class MainWindow;
class NodeRunner;
class SettingsCommand;
class ShellIntegration;
class WindowArranger;
struct ConfiguratorActions;

// Connects every command of the configuration utility's main window
// (ConfiguratorActions) to what carries it out: the shell, the tree editor,
// the pages, the document commands, the run commands, import and export, the
// settings window. It shows the states the refresh worked out on the
// actions. Made by the window; the run commands and the parts that need the
// loaded settings are attached later.
class ConfiguratorCommands : public QObject
{
    Q_OBJECT
public:
    explicit ConfiguratorCommands(MainWindow &window);
    ~ConfiguratorCommands() override;

    // Gives the window its run commands over the shell's tree: "Run", "Run
    // to cursor", "Run branch", "Run branch to cursor", "Run all selected",
    // "Export macro ..." and "Show popup" work from then on, and the
    // assembled-macro view fills. Both stay owned by the caller; call it
    // before the shell starts (the next refresh shows the states).
    void attachRunner(NodeRunner &runner, WindowArranger &arranger);
    // After the shell started: "Settings ...", import and export, the macro
    // templates and the Tera Term backup (they are made over the loaded
    // settings).
    void attachLoaded(ShellIntegration &shellIntegration);

    RunActions *runActions() const { return m_runActions.get(); }
    DocumentCommands &documents() const { return *m_documents; }
    ImportExportActions *importExport() const { return m_importExport.get(); }
    SettingsCommand *settingsCommand() const { return m_settings.get(); }
    // What the run commands see of the window now (the editors' texts included).
    RunActionContext runContext() const;
    void updateAssembledMacro();

    // The facts of a refresh with the window's own added, and what the
    // rules make of them.
    RefreshOutcome freshStates() const;
    // The context menu shared by the tree, the two editors and the schedule
    // fields, made ready for the control that has the focus: fresh states,
    // and the node commands in it only while the tree has the focus.
    QMenu *prepareContextMenu();
    // The View menu's Connection Tree items after the halves were shown or hidden.
    void showTreeLayout();

private:
    void connectCommands();
    void connectEditCommands();
    void connectRunActions();
    void showStates();
    void showFileMenu();
    void afterRun();
    void addWindowFacts(RefreshFacts &facts) const;

    MainWindow &m_window;
    const ConfiguratorActions &m_actions;
    FavouriteCommands *m_favourites = nullptr;
    bool m_applying = false; // an Apply is under way
    DocumentCommands *m_documents = nullptr;
    std::unique_ptr<RunActions> m_runActions;
    std::unique_ptr<ImportExportActions> m_importExport;
    std::unique_ptr<SettingsCommand> m_settings;
};

} // namespace vantor
