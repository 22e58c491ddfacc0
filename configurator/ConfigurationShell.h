// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/CommandStates.h"
#include "configurator/RecentFiles.h"
#include "configurator/TreeEditor.h"
#include "core/NodeTree.h"
#include "core/Settings.h"
#include "gui/DialogService.h"

#include "platform/FileChangeWatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vantor {

class MessageBus;
class NodePages;
class NodeTreeModel;
class ProgramLauncher;
class RegistryStore;
class SettingsStore;
class ShutdownListener;
class SuiteCoordinator;
class SystemInfo;

// What the shell works with; all owned by the caller.
struct ShellServices {
    SettingsStore &settings;
    // The user's registry: window placement, the end-of-support marker.
    RegistryStore &registry;
    SettingsEnvironment environment;
    MessageBus &bus;
    DialogService &dialogs;
    SystemInfo &system;
    SuiteCoordinator &coordinator;
    ProgramLauncher &launcher;
    // Adds a file to the desktop's recently used documents; may be empty.
    std::function<void(const QString &path)> addToRecentDocuments;
    // Deletes the temporary macro and configuration files; may be empty.
    std::function<void()> deleteTemporaryFiles;
};

// The configuration utility's frame without its widgets: the open tree and
// its file, the two "unsaved" states (the file-modified mark in the caption
// and the node-modified state of the pages), the prompts that protect them,
// the File commands and recent files, the central command-state refresh, the
// suite's messages and the help commands. The main window shows what this
// class decides and forwards its commands here; tests drive it directly.
class ConfigurationShell : public QObject, private PendingEditGuard
{
    Q_OBJECT
public:
    static constexpr const char *kNoname = "Noname.VXF";
    static constexpr int kRefreshDelayMs = 200;
    // Help contexts of the suite's help pages.
    static constexpr int kHelpContents = 5000;
    static constexpr int kMacroHelpContext = 90000;

    ConfigurationShell(ShellServices services, NodePages &pages, QObject *parent = nullptr);
    ~ConfigurationShell() override;

    // Loads the settings, builds the tree with only the top node, loads the
    // file named by "LastVXFFile" when it exists (focusing the node stored
    // as "SelectedNodeIndex"), clears both modified states and shows the
    // Macro page. progress(r, count) is called per record while loading.
    void start(const std::function<void(int, int)> &progress = {});
    // The nodes under the top node when start() returned, counted as the
    // file was read (the tree is not walked again for it).
    std::size_t startNodeCount() const { return m_startNodeCount; }

    NodeTree &tree() { return m_tree; }
    NodeTreeModel &model() { return *m_model; }
    TreeEditor &editor() { return *m_editor; }
    QUndoStack &undoStack() { return m_undo; }
    Settings &settings() { return m_settings; }
    const RecentFiles &recentFiles() const { return m_recent; }
    ShellServices &services() { return m_services; }

    // --- Shell state ----------------------------------------------------------
    QString currentFile() const { return m_currentFile; }
    // The current file's name without folder, or "Noname.VXF".
    QString fileLabel() const;
    // "Vantor Configuration - [" + label + "*" when modified + "]"; the label
    // is the file's display name.
    QString caption() const;
    static QString captionFor(const QString &displayName, bool modified);
    bool isFileModified() const { return m_fileModified; }
    bool isNodeModified() const { return m_nodeModified; }
    bool isClosing() const override { return m_closing; }
    void setFileModified(bool on);
    void setNodeModified(bool on);
    // " Node last updated on " + stamp, " n nodes selected" or empty.
    QString selectionText() const;

    // --- Prompts and file commands ---------------------------------------------
    // Before a tree is discarded: the apply question for the pages' edits,
    // then the save question. Yes, No or Cancel.
    DialogButton askToKeepChanges();
    // New, and the first step of every open: false when the tree stays.
    bool clearTreeIfAllowed();
    // Loads path into the (emptied) tree; true when the whole file was read.
    bool loadTreeFile(const QString &path);
    // Writes the whole tree to path; false (after the error box) when the
    // file could not be written, which leaves it as it was.
    bool saveTreeFile(const QString &path);
    void saveSettingsAndNotify();

    // --- Command states -------------------------------------------------------
    // Refreshes at once while a text field has the focus, else 200 ms after
    // the last request.
    void requestRefresh();
    void refreshCommandStates();
    RefreshFacts gatherFacts() const;
    // The window and its commands add what only they know (the layout, the
    // running batch, the favourites, the backup, ...) to the facts of every
    // refresh, as long as owner lives.
    void addFactsSupplier(QObject *owner, std::function<void(RefreshFacts &)> add)
    {
        m_factSuppliers.emplace_back(owner, std::move(add));
    }
    const CommandStates &states() const { return m_states; }
    // The window puts its own settings (toolbars, docks, editor toggles)
    // into the values before every settings save.
    void setWindowSettingsCollector(std::function<void(Settings &)> collect)
    {
        m_collectWindowSettings = std::move(collect);
    }
    QTimer &refreshTimer() { return m_refreshTimer; }
    // The pacing timer of "Run all selected" (its handler only stops it).
    // Hides the key word tip of the macro editor after 3 s.
    QTimer &keywordTipTimer() { return m_keywordTipTimer; }

    // --- Closing --------------------------------------------------------------
    // Whether the window may close (saves or asks first). A refusal starts
    // the tray launcher when it does not run for this user.
    bool closeQuery();
    // After the window agreed to close: the tree is cleared without any
    // work in its events, the temporary files are deleted.
    void closeDown();

    // --- Help -------------------------------------------------------------------
    // The suite's help page file beside the program, and Tera Term's help
    // file beside the configured ttermpro.exe.
    QString helpFile() const;
    QString macroHelpFile() const;
    bool helpFileExists() const;
    bool macroHelpFileExists() const;
    // The help page of a help context and its anchor (the page of the help
    // folder that holds it); showHelpContext opens it, or says that the help
    // file is missing.
    QUrl helpTarget(int context) const;
    void showHelpContext(int context);
    QString supportForumAddress() const;
    QString editionsPageAddress() const;
    // The end-of-support marker of the update check is set.
    bool endOfSupportMarkerSet() const;

public slots:
    void newFile();
    void openFile();
    void save();
    void saveAs();
    void openRecent(int index);
    void showHelp();
    void showMacroHelp();
    void openSupportForum();
    void openEditionsPage();
    void checkForUpdates();

signals:
    void captionChanged(const QString &caption);
    void nodeModifiedChanged(bool modified);
    // After every refresh: the window copies the states to its commands.
    void statesChanged();
    void recentFilesChanged();
    // The window should close (it asks closeQuery itself).
    void closeRequested();
    void bringToFrontRequested();
    // The tree should take the keyboard focus.
    void focusTreeRequested();
    // Panel 1 of the status bar.
    void selectionTextChanged(const QString &text);
    // At the end of every settings load and of every settings save: values
    // kept outside the settings table (the macro editor's colours) follow.
    void settingsLoaded();
    void settingsSaved();

private:
    // PendingEditGuard: the pages' unapplied edit as the tree editor sees it.
    bool hasPendingEdit() const override { return m_nodeModified; }
    void applyPendingEdit() override;
    void discardPendingEdit() override { setNodeModified(false); }

    void onMessage(const QString &name, qint64 senderId, qint64 argument);
    void onShutdown();
    void openFileFromMessage();
    // The current file as it now is on disk; watches it.
    void noteDiskFile(const QString &path, const FileIdentity &identity);
    // Someone else wrote the current file: Save asks (reload, save over it,
    // cancel); while nothing is pending, a change offers to reload.
    enum class OverwriteAnswer { Reloaded, SaveOver, Cancel };
    OverwriteAnswer askBeforeOverwriting(const QString &path);
    void onFileChangedOnDisk();
    // By value: callers may hand in m_currentFile, which the reload clears on the way.
    void reloadFile(QString path);
    void noteSelectedNodeIndex();
    void showTreeFileMessage(const FileMessage &message);
    void showHelpFile(const QString &file, int context);
    void emitCaption();
    void emitSelectionText();
    QString displayName(const QString &path) const;

    ShellServices m_services;
    NodePages &m_pages;
    NodeTree m_tree;
    std::unique_ptr<NodeTreeModel> m_model;
    QUndoStack m_undo;
    std::unique_ptr<TreeEditor> m_editor;
    std::unique_ptr<ShutdownListener> m_shutdown;
    Settings m_settings;
    RecentFiles m_recent;
    CommandStates m_states;

    QString m_currentFile;
    // The current file as this window last read or wrote it, and the watch
    // that tells when another program (the wizard, a second utility, a
    // shared folder) changes it.
    FileIdentity m_diskIdentity;
    FileChangeWatcher m_fileWatcher;
    bool m_askingAboutChange = false;
    bool m_fileModified = false;
    bool m_nodeModified = false;
    bool m_closing = false;
    bool m_loading = false;
    // Nodes the last loadTreeFile() left in the tree (it starts empty).
    std::size_t m_lastLoadNodes = 0;
    std::size_t m_startNodeCount = 0;

    std::function<void(int, int)> m_loadProgress;
    std::function<void(Settings &)> m_collectWindowSettings;
    std::vector<std::pair<QPointer<QObject>, std::function<void(RefreshFacts &)>>> m_factSuppliers;

    QTimer m_refreshTimer;
    QTimer m_keywordTipTimer;
};

} // namespace vantor
