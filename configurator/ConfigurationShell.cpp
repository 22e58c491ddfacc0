// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConfigurationShell.h"
#include "platform/LocalPath.h"

#include "configurator/ConfiguratorTexts.h"
#include "configurator/NodePages.h"
#include "core/Stamp.h"
#include "core/NodeText.h"
#include "core/SuitePrograms.h"
#include "core/TreeFile.h"
#include "gui/HelpPages.h"
#include "gui/NodeTreeModel.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "platform/AtomicFile.h"
#include "platform/FileDisplayName.h"
#include "platform/MessageBus.h"
#include "platform/ProgramLauncher.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"
#include "platform/registry/RegistryStore.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace vantor {

namespace {

// Where the update check leaves its end-of-support marker.
constexpr const char *kEndOfSupportKey =
    "Software\\Classes\\CLSID\\{6D3C1E52-0B7A-4F19-9C2E-57A8D40B9E61}\\MiscStatus\\1";
// The product web site's pages this window links to.
constexpr const char *kEditionsPagePath = "/vantor-editions.html";
constexpr const char *kSupportForumPath = "/forum/";
// The suite's help pages lie beside the program in "help/"; their table of
// contents stands for the help file.
constexpr const char *kHelpIndex = "help/index.html";
constexpr const char *kMacroHelpFile = "teraterm.chm";

// A stored address that fails the check is replaced by the default, so the links always have a
// usable base.
std::string siteAddress(const std::string &stored)
{
    return isValidServiceAddress(stored) ? stored : std::string(kDefaultUpdateServiceAddress);
}

// A folder of that name does not count, and neither does an empty path.
bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool clipboardHasText()
{
    // The clipboard may have no data object at all, so the pointer is tested first.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

ConfigurationShell::ConfigurationShell(ShellServices services, NodePages &pages, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_pages(pages)
{
    m_model = std::make_unique<NodeTreeModel>(&m_tree, m_services.system.computerName());
    m_editor = std::make_unique<TreeEditor>(*m_model, m_undo, m_services.dialogs);
    m_editor->setPendingEditGuard(this);

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ConfigurationShell::refreshCommandStates);
    m_keywordTipTimer.setSingleShot(true);
    m_keywordTipTimer.setInterval(3000);

    connect(&m_fileWatcher, &FileChangeWatcher::changed, this, &ConfigurationShell::onFileChangedOnDisk);
    connect(m_editor.get(), &TreeEditor::treeModified, this, [this] {
        if (!m_loading && !m_closing)
            setFileModified(true);
    });
    connect(m_editor.get(), &TreeEditor::focusChanged, this, [this](TreeNode *) {
        if (!m_closing)
            emitSelectionText();
    });
    connect(m_editor.get(), &TreeEditor::selectionChanged, this, [this] {
        if (m_closing)
            return;
        m_pages.showSelectionState(m_editor->selectedCount());
        emitSelectionText();
    });
    connect(m_editor.get(), &TreeEditor::refreshRequested, this, &ConfigurationShell::requestRefresh);

    MessageBus &bus = m_services.bus;
    m_services.coordinator.registerMessages();
    bus.registerUserMessage(QString::fromLatin1(kConfigMessage));
    bus.registerUserMessage(QString::fromLatin1(kRereadConfigMessage));
    bus.registerUserMessage(QString::fromLatin1(kCheck4UpdatesMessage));
    m_shutdown = std::make_unique<ShutdownListener>(bus);
    connect(m_shutdown.get(), &ShutdownListener::shutdownRequested, this, &ConfigurationShell::onShutdown);
    connect(&bus, &MessageBus::received, this, &ConfigurationShell::onMessage);
}

ConfigurationShell::~ConfigurationShell()
{
    // Set first so that signals sent during the teardown are ignored. The editor goes before the
    // model because it holds a reference to it.
    m_closing = true;
    m_editor.reset();
    m_model.reset();
}

void ConfigurationShell::start(const std::function<void(int, int)> &progress)
{
    m_settings = loadSettings(m_services.settings, m_services.environment).values;
    emit settingsLoaded();
    m_recent = RecentFiles::fromStored(m_settings.MRU);
    m_editor->newTree();
    m_startNodeCount = 0;
    const QString last = fromFilePath(m_settings.LastVXFFile);
    if (fileExists(last)) {
        m_loadProgress = progress;
        if (loadTreeFile(last) || !m_tree.top()->children().empty())
            m_startNodeCount = m_lastLoadNodes;
        m_loadProgress = nullptr;
    }
    setFileModified(false);
    setNodeModified(false);
    m_pages.showMacroPage();
    emitCaption();
    emitSelectionText();
    emit recentFilesChanged();
}

// --- State --------------------------------------------------------------------

QString ConfigurationShell::fileLabel() const
{
    // The bare file name, as used in the question about saving; the caption goes through
    // fileDisplayName instead.
    return m_currentFile.isEmpty() ? QString::fromLatin1(kNoname) : QFileInfo(m_currentFile).fileName();
}

QString ConfigurationShell::captionFor(const QString &displayName, bool modified)
{
    return tr("Vantor Configuration - [%1]").arg(displayName + (modified ? QStringLiteral("*") : QString()));
}

QString ConfigurationShell::caption() const
{
    const QString label = m_currentFile.isEmpty() ? QString::fromLatin1(kNoname) : fileDisplayName(m_currentFile);
    return captionFor(label, m_fileModified);
}

void ConfigurationShell::setFileModified(bool on)
{
    // Setting the same value again sends no signal, so callers may clear the flag without checking
    // it.
    if (m_fileModified == on)
        return;
    m_fileModified = on;
    emitCaption();
}

void ConfigurationShell::setNodeModified(bool on)
{
    if (m_nodeModified == on)
        return;
    m_nodeModified = on;
    // While closing, listeners are told false whatever the new value is.
    emit nodeModifiedChanged(on && !m_closing);
}

QString ConfigurationShell::selectionText() const
{
    const int selected = m_editor->selectedCount();
    if (selected > 1)
        return QCoreApplication::translate("StatusBar", " %1 nodes selected").arg(selected);
    const TreeNode *focused = m_editor->focusedNode();
    if (focused && !focused->isTop() && !focused->record().updated.empty())
        return nodeUpdatedText(stampDisplayText(focused->record().updated));
    return QString();
}

void ConfigurationShell::emitCaption() { emit captionChanged(caption()); }

void ConfigurationShell::emitSelectionText() { emit selectionTextChanged(selectionText()); }

QString ConfigurationShell::displayName(const QString &path) const
{
    return fileDisplayName(path);
}

void ConfigurationShell::applyPendingEdit()
{
    m_pages.applyChanges();
}

// --- Prompts --------------------------------------------------------------------

DialogButton ConfigurationShell::askToKeepChanges()
{
    using B = DialogButton;
    DialogService &dialogs = m_services.dialogs;
    const TreeNode *focused = m_editor->focusedNode();
    if (m_nodeModified && focused && !focused->isTop()) {
        const B answer =
            dialogs.message(MessageIcon::Warning, applyChangesQuestion(focused->name()), {B::Yes, B::No, B::Cancel});
        if (answer == B::Cancel)
            return B::Cancel;
        if (answer == B::Yes)
            m_pages.applyChanges();
        else
            setNodeModified(false);
        // Edits that could not be applied are not given up.
        if (m_nodeModified)
            return B::Cancel;
    }
    if (!m_fileModified)
        return B::No;
    return dialogs.message(MessageIcon::Warning,
                           tr("Do you want to save the changes made to %1?").arg(fileLabel()),
                           {B::Yes, B::No, B::Cancel});
}

bool ConfigurationShell::clearTreeIfAllowed()
{
    const DialogButton answer = askToKeepChanges();
    if (answer == DialogButton::Cancel)
        return false;
    if (answer == DialogButton::Yes)
        save();
    else
        setFileModified(false);
    if (m_fileModified)
        return false;
    m_loading = true;
    m_tree.clear();
    m_editor->newTree();
    m_loading = false;
    m_pages.clearEditors();
    m_pages.selectFirstColorScheme();
    m_currentFile.clear();
    m_diskIdentity = FileIdentity();
    m_fileWatcher.watch(QString());
    m_settings.LastVXFFile = {};
    setNodeModified(false);
    emitCaption();
    m_pages.showFocusedNode(m_editor->focusedNode());
    m_pages.showSelectionState(m_editor->selectedCount());
    emitSelectionText();
    requestRefresh();
    return true;
}

// --- Files --------------------------------------------------------------------------

void ConfigurationShell::showTreeFileMessage(const FileMessage &message)
{
    m_services.dialogs.fileMessage(message);
}

bool ConfigurationShell::loadTreeFile(const QString &path)
{
    const QString name = displayName(path);
    if (!fileExists(path)) {
        showTreeFileMessage(withFileName(configuratorFileMissingMessage, name));
        return false;
    }
    // Read in pieces and loaded as they come: the file's bytes are never
    // held whole beside the tree (their hash is kept, to see later whether
    // another program changed the file).
    FileInPieces file(QFile::encodeName(path).toStdString());
    FileIdentityHash hash;
    const auto cannotOpen = [&] {
        showTreeFileMessage(withFileName(configuratorCannotOpenMessage, name));
        return false;
    };
    if (!file.result().ok())
        return cannotOpen();
    TreeLoadOptions options;
    options.selectedNodeIndex = m_settings.SelectedNodeIndex;
    options.progress = m_loadProgress;
    m_loading = true;
    const TreeLoadResult result = vantor::loadTreeFile(
        [&file, &hash](char *out, std::size_t size) {
            const std::size_t n = file.read(out, size);
            hash.add(std::string_view(out, n));
            return n;
        },
        m_tree, options);
    m_loading = false;
    m_lastLoadNodes = static_cast<std::size_t>(std::max(result.added, 0));
    if (!file.result().ok()) {
        // Reading failed midway: as when it fails at once, nothing of the
        // file is kept (an open starts from the emptied tree).
        m_tree.clear();
        m_editor->treeLoaded(nullptr);
        return cannotOpen();
    }
    m_editor->treeLoaded(result.focus);
    if (!result.focus)
        m_settings.SelectedNodeIndex = 0;
    if (result.read.ok()) {
        m_currentFile = path;
        noteDiskFile(path, hash.finish(path));
        m_settings.LastVXFFile = toFilePath(path);
    } else if (result.becomesCurrent) {
        // Part of the file was read. It stays the file the suite names, but
        // not the one Save writes to: saving the shortened tree over it
        // would throw away what could not be read.
        m_currentFile.clear();
        m_diskIdentity = FileIdentity();
        m_fileWatcher.watch(QString());
        m_settings.LastVXFFile = toFilePath(path);
    }
    setFileModified(false);
    setNodeModified(false);
    emitCaption();
    if (!result.read.ok()) {
        showTreeFileMessage(withFileName(
            [&result](const std::string &n) { return configuratorReadFailedMessage(result.read.status, n); }, name));
        return false;
    }
    return true;
}

bool ConfigurationShell::saveTreeFile(const QString &path)
{
    // Another program wrote the file since this window read it: its change
    // is not written over without asking.
    if (path == m_currentFile && changedOnDisk(path, m_diskIdentity)) {
        switch (askBeforeOverwriting(path)) {
        case OverwriteAnswer::Reloaded: return true;
        case OverwriteAnswer::Cancel: return false;
        case OverwriteAnswer::SaveOver: break;
        }
    }
    AtomicWriteOptions options;
    // Macros may hold passwords: a new tree file is the user's alone; an
    // existing one keeps the mode its owner gave it.
    options.newFileMode = 0600;
    // The file goes to the temporary file piece by piece from one reused
    // buffer: building a large tree's file whole first would cost more in
    // fresh memory than the writing itself.
    FileIdentityHash hash;
    const auto produce = [this, &hash](const FilePieceWriter &write) {
        return writeTreeFile(m_tree, [&](std::string_view piece) {
            hash.add(piece);
            return write(piece);
        });
    };
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), produce, options).ok) {
        showTreeFileMessage(withFileName(configuratorWriteFailedMessage, displayName(path)));
        return false;
    }
    if (path == m_currentFile)
        noteDiskFile(path, hash.finish(path));
    saveSettingsAndNotify();
    return true;
}

void ConfigurationShell::noteDiskFile(const QString &path, const FileIdentity &identity)
{
    m_diskIdentity = identity;
    m_fileWatcher.watch(path);
}

ConfigurationShell::OverwriteAnswer ConfigurationShell::askBeforeOverwriting(const QString &path)
{
    MessageRequest request;
    request.icon = MessageIcon::Warning;
    request.text = tr("The file '%1' was changed by another program since it was opened here.\r"
                      "Reload it and lose the changes made here, or save over the other program's changes?")
                       .arg(displayName(path));
    request.buttons = {DialogButton::Yes, DialogButton::No, DialogButton::Cancel};
    request.buttonCaptions = dialogBytes(QStringList{tr("&Reload"), tr("&Save over it")});
    request.defaultButton = DialogButton::Cancel;
    m_askingAboutChange = true;
    const DialogButton answer = m_services.dialogs.showMessage(request);
    m_askingAboutChange = false;
    if (answer == DialogButton::No)
        return OverwriteAnswer::SaveOver;
    if (answer != DialogButton::Yes)
        return OverwriteAnswer::Cancel;
    reloadFile(path);
    return OverwriteAnswer::Reloaded;
}

void ConfigurationShell::onFileChangedOnDisk()
{
    const QString path = m_currentFile;
    if (path.isEmpty() || m_closing || m_askingAboutChange || !changedOnDisk(path, m_diskIdentity))
        return;
    // Pending edits are asked about when they are saved.
    if (m_fileModified || m_nodeModified)
        return;
    m_askingAboutChange = true;
    const DialogButton answer = m_services.dialogs.message(
        MessageIcon::Confirmation,
        tr("The file '%1' was changed by another program.\rDo you want to reload it?").arg(displayName(path)),
        {DialogButton::Yes, DialogButton::No});
    m_askingAboutChange = false;
    if (answer != DialogButton::Yes) {
        // Asked once per change: the next question comes with the next change.
        if (QFileInfo::exists(path)) {
            const FileReadResult read = readFileBytes(QFile::encodeName(path).toStdString());
            if (read.ok())
                m_diskIdentity = FileIdentity::of(path, read.bytes);
        }
        return;
    }
    if (m_fileModified || m_nodeModified)
        return; // edited while the question was open
    reloadFile(path);
}

void ConfigurationShell::reloadFile(QString path)
{
    // The edits made here are dropped: the user chose the file's state.
    setNodeModified(false);
    setFileModified(false);
    if (!clearTreeIfAllowed())
        return;
    loadTreeFile(path);
    m_pages.showFocusedNode(m_editor->focusedNode());
    requestRefresh();
}

void ConfigurationShell::saveSettingsAndNotify()
{
    m_settings.MRU = m_recent.toStored();
    // While closing the tree is gone: the index noted before it went stays.
    if (!m_closing)
        noteSelectedNodeIndex();
    if (m_collectWindowSettings)
        m_collectWindowSettings(m_settings);
    saveSettings(m_services.settings, m_settings);
    emit settingsSaved();
    // The tree file the whole suite works on is this window's.
    writeSettingPath(m_services.settings, "LastVXFFile", m_settings.LastVXFFile);
    MessageBus &bus = m_services.bus;
    bus.broadcast(bus.userName() + QLatin1String(kRereadConfigMessage), 0, 0);
}

void ConfigurationShell::newFile()
{
    // A refusal needs no handling: the old tree is still there, and the commands are refreshed
    // either way.
    clearTreeIfAllowed();
    requestRefresh();
}

void ConfigurationShell::openFile()
{
    FileRequest request;
    request.caption = dialogBytes(tr("Open Vantor file"));
    request.nameFilters = treeFileFilters();
    request.defaultExtension = "vxf";
    const std::optional<QString> chosen = m_services.dialogs.openFile(request);
    if (!chosen || !clearTreeIfAllowed())
        return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (loadTreeFile(path)) {
        m_recent.add(path);
        if (m_services.addToRecentDocuments)
            m_services.addToRecentDocuments(path);
        emit recentFilesChanged();
    }
    saveSettingsAndNotify();
    setFileModified(false);
    setNodeModified(false);
    m_pages.showFocusedNode(m_editor->focusedNode());
    requestRefresh();
}

void ConfigurationShell::save()
{
    if (m_currentFile.isEmpty()) {
        saveAs();
        return;
    }
    // A failed write keeps the mark: the tree is still not on disk.
    if (saveTreeFile(m_currentFile))
        setFileModified(false);
    emit focusTreeRequested();
    requestRefresh();
}

void ConfigurationShell::saveAs()
{
    FileRequest request;
    request.caption = dialogBytes(tr("Save Vantor file as"));
    request.nameFilters = treeFileFilters();
    request.defaultExtension = "vxf";
    request.fileName = m_currentFile;
    request.overwritePrompt = true;
    const std::optional<QString> chosen = m_services.dialogs.saveFile(request);
    if (!chosen)
        return;
    m_currentFile = QFileInfo(*chosen).absoluteFilePath();
    // The file chosen here is written over by choice (the dialog asked).
    m_diskIdentity = FileIdentity();
    m_settings.LastVXFFile = toFilePath(m_currentFile);
    emitCaption();
    save();
    m_recent.add(m_currentFile);
    emit recentFilesChanged();
}

void ConfigurationShell::openRecent(int index)
{
    if (index < 0 || index >= m_recent.count())
        return;
    const QString path = m_recent.at(index);
    if (!fileExists(path)) {
        m_services.dialogs.warning(tr("The file '%1' does not exist.").arg(displayName(path)));
        m_recent.removeAt(index);
        emit recentFilesChanged();
        return;
    }
    if (!clearTreeIfAllowed())
        return;
    if (loadTreeFile(path)) {
        m_recent.add(path);
        if (m_services.addToRecentDocuments)
            m_services.addToRecentDocuments(path);
        emit recentFilesChanged();
    }
    saveSettingsAndNotify();
    setFileModified(false);
    requestRefresh();
}

// --- Command states ---------------------------------------------------------------------

void ConfigurationShell::requestRefresh()
{
    // Closing may already have emptied the tree, and gathering facts needs its top node.
    if (m_closing)
        return;
    if (refreshesAtOnce(m_pages.focusTarget()))
        refreshCommandStates();
    else
        m_refreshTimer.start();
}

RefreshFacts ConfigurationShell::gatherFacts() const
{
    RefreshFacts f;
    f.focusTarget = m_pages.focusTarget();
    f.treeHasFocus = f.focusTarget == FocusTarget::Tree;

    m_editor->addTreeFacts(f);
    const TreeNode *focused = m_editor->focusedNode();
    if (focused && focused->parent())
        f.parentColorsDiffer = focused->parent()->record().colors != m_pages.shownColors();
    f.fileModified = m_fileModified;
    f.nodeModified = m_nodeModified;
    f.clipboardHasText = clipboardHasText();
    f.editor = m_pages.editorFacts();
    f.macroBlank = m_pages.macroBlank();
    f.popupBlank = m_pages.popupBlank();
    f.snippetChecked = m_pages.snippetChecked();
    f.orphanChecked = m_pages.orphanChecked();
    f.specialCharsChecked = m_pages.specialCharsChecked();
    f.wordWrapChecked = m_pages.wordWrapChecked();
    f.backgroundRadioChecked = m_pages.backgroundRadioChecked();
    f.backgroundsAllEqual = m_pages.backgroundsAllEqual();
    f.teraTermUsable = isAcceptedExecutablePath(m_settings.Path2TeraTerm.bytes(), kTeraTermExe,
                                                [](const std::string &p) { return QFileInfo(QFile::decodeName(p.c_str())).isFile(); });
    for (const auto &[owner, add] : m_factSuppliers) {
        if (owner)
            add(f);
    }
    return f;
}

void ConfigurationShell::refreshCommandStates()
{
    // A refresh that runs at once also settles one still waiting in the timer.
    m_refreshTimer.stop();
    if (m_closing)
        return;
    if (m_pages.focusTarget() == FocusTarget::Tree && !m_editor->focusedNode())
        return;
    // With an unapplied edit the pages are left alone; showing the node again would replace what
    // the user typed.
    if (m_pages.focusTarget() == FocusTarget::Tree && !m_nodeModified)
        m_pages.showFocusedNode(m_editor->focusedNode());
    const RefreshOutcome outcome = computeCommandStates(gatherFacts());
    if (outcome.stopped)
        return;
    CommandStates states = outcome.states;
    if (states.keepUndoAndCopy) {
        states.undo = m_states.undo;
        states.copy = m_states.copy;
        // Cut follows copy, so it takes the kept value of copy as well.
        states.cut = m_states.copy;
    }
    m_pages.setMacroWordWrap(m_pages.wordWrapChecked());
    // Stored before the signal, so listeners that ask for the states get the new ones.
    m_states = states;
    emit statesChanged();
}

// --- Closing ----------------------------------------------------------------------------

bool ConfigurationShell::closeQuery()
{
    bool allowed = false;
    if (m_fileModified && m_settings.AutoSave) {
        // Saving without asking would drop edits still on the pages: those
        // are asked about first.
        const TreeNode *focused = m_editor->focusedNode();
        bool cancelled = false;
        if (m_nodeModified && focused && !focused->isTop()) {
            const DialogButton answer =
                m_services.dialogs.message(MessageIcon::Warning, applyChangesQuestion(focused->name()),
                                           {DialogButton::Yes, DialogButton::No, DialogButton::Cancel});
            if (answer == DialogButton::Cancel)
                cancelled = true;
            else if (answer == DialogButton::Yes)
                m_pages.applyChanges();
            else
                setNodeModified(false);
            cancelled = cancelled || m_nodeModified;
        }
        if (!cancelled) {
            save();
            allowed = !m_fileModified;
        }
    } else {
        const DialogButton answer = askToKeepChanges();
        if (answer == DialogButton::Yes) {
            save();
            allowed = !m_fileModified;
        } else {
            allowed = answer == DialogButton::No;
        }
    }
    if (allowed)
        m_closing = true;
    else
        m_services.coordinator.startTrayLauncherUnlessRunning();
    return allowed;
}

void ConfigurationShell::noteSelectedNodeIndex()
{
    const TreeNode *focused = m_editor->focusedNode();
    const int index = focused ? m_tree.absoluteIndex(focused) : 0;
    // No focused node and a negative index both become 0.
    m_settings.SelectedNodeIndex = index < 0 ? 0 : index;
}

void ConfigurationShell::closeDown()
{
    // The index can only be worked out while the tree exists. Once m_closing is set,
    // saveSettingsAndNotify no longer replaces it, so a later save keeps this value.
    noteSelectedNodeIndex();
    m_closing = true;
    m_refreshTimer.stop();
    m_tree.clear();
    if (m_services.deleteTemporaryFiles)
        m_services.deleteTemporaryFiles();
}

// --- Messages ---------------------------------------------------------------------------

void ConfigurationShell::onShutdown()
{
    if (m_closing)
        return;
    // Closing is then likely to ask a question, which the user should see in front of other
    // windows.
    if (m_nodeModified || m_fileModified)
        emit bringToFrontRequested();
    emit closeRequested();
}

void ConfigurationShell::onMessage(const QString &name, qint64 /*senderId*/, qint64 argument)
{
    // The name holds the user's name, so messages of other users' sessions do not match. Unknown
    // arguments are ignored below.
    if (m_closing || name != m_services.bus.userName() + QLatin1String(kConfigMessage))
        return;
    if (argument == kConfigMessageFront) {
        emit bringToFrontRequested();
    } else if (argument == kConfigMessageOpenFile) {
        emit bringToFrontRequested();
        openFileFromMessage();
    }
}

void ConfigurationShell::openFileFromMessage()
{
    if (!clearTreeIfAllowed())
        return;
    const FilePath stored = readSettingPath(m_services.settings, "VXFFile2Edit");
    const QString path = fromFilePath(stored);
    if (loadTreeFile(path)) {
        m_recent.add(path);
        emit recentFilesChanged();
    }
    // Named as the file to open even when it could not be loaded.
    m_settings.LastVXFFile = stored;
    saveSettingsAndNotify();
    setFileModified(false);
    setNodeModified(false);
    m_pages.showFocusedNode(m_editor->focusedNode());
    requestRefresh();
}

// --- Help and links ---------------------------------------------------------------------

QString ConfigurationShell::helpFile() const
{
    // Joined without a separator, so programFolder() has to end in one.
    return m_services.system.programFolder() + QLatin1String(kHelpIndex);
}

QString ConfigurationShell::macroHelpFile() const
{
    const QString teraTerm = fromFilePath(m_settings.Path2TeraTerm);
    if (teraTerm.isEmpty())
        return QString::fromLatin1(kMacroHelpFile);
    return QFileInfo(teraTerm).absolutePath() + QLatin1Char('/') + QLatin1String(kMacroHelpFile);
}

bool ConfigurationShell::helpFileExists() const { return fileExists(helpFile()); }

bool ConfigurationShell::macroHelpFileExists() const { return fileExists(macroHelpFile()); }

void ConfigurationShell::showHelpFile(const QString &file, int context)
{
    if (!fileExists(file)) {
        m_services.dialogs.error(helpFileNotFound(file));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // The suite's pages carry an anchor per help context, each on the page
    // of its topic; Tera Term's help file is opened as it is.
    if (file.endsWith(QLatin1String(".html")))
        url = helpPageFor(QFileInfo(file).absolutePath(), context);
    m_services.launcher.open(url.toString());
}

QUrl ConfigurationShell::helpTarget(int context) const
{
    return helpPageFor(QFileInfo(helpFile()).absolutePath(), context);
}

void ConfigurationShell::showHelpContext(int context) { showHelpFile(helpFile(), context); }

void ConfigurationShell::showHelp() { showHelpContext(kHelpContents); }

void ConfigurationShell::showMacroHelp() { showHelpFile(macroHelpFile(), kMacroHelpContext); }

QString ConfigurationShell::supportForumAddress() const
{
    return QString::fromStdString(siteAddress(m_settings.UpdateServiceAddress))
         + QLatin1String(kSupportForumPath);
}

QString ConfigurationShell::editionsPageAddress() const
{
    return QString::fromStdString(siteAddress(m_settings.UpdateServiceAddress))
         + QLatin1String(kEditionsPagePath);
}

void ConfigurationShell::openSupportForum() { m_services.launcher.open(supportForumAddress()); }

void ConfigurationShell::openEditionsPage() { m_services.launcher.open(editionsPageAddress()); }

void ConfigurationShell::checkForUpdates()
{
    MessageBus &bus = m_services.bus;
    // This window does no check itself; it only broadcasts the request to programs listening for
    // this user.
    bus.broadcast(bus.userName() + QLatin1String(kCheck4UpdatesMessage), 0, 0);
}

bool ConfigurationShell::endOfSupportMarkerSet() const
{
    std::string value;
    // A failed read and an empty value both count as not set.
    return m_services.registry.readString(kEndOfSupportKey, "", value) == RegStatus::Ok && !value.empty();
}

} // namespace vantor
