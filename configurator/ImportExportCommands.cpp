// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ImportExportCommands.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorTexts.h"
#include "configurator/MacroEditorAccess.h"
#include "core/Ascii.h"
#include "core/MacroAssembly.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"
#include "gui/DialogService.h"
#include "platform/AtomicFile.h"
#include "platform/FileDisplayName.h"
#include "platform/LocalPath.h"
#include "platform/LoginStore.h"
#include "platform/Windows1252.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstring>

namespace vantor {

namespace {


// A report of several lines for a message box: lines end in a single CR,
// and a long report is cut at a length a box can hold.
QString messageText(const std::string &utf8)
{
    QStringList lines = QString::fromStdString(utf8).split(QLatin1Char('\n'));
    constexpr int kMostLines = 30;
    if (lines.size() > kMostLines) {
        const qsizetype more = lines.size() - kMostLines;
        lines = lines.mid(0, kMostLines);
        lines << ImportExportCommands::tr("... and %1 more").arg(more);
    }
    return lines.join(QLatin1Char('\r'));
}

QString sourceCaption(ImportSource source)
{
    switch (source) {
    case ImportSource::SshConfig: return ImportExportCommands::tr("Import connections from an OpenSSH configuration");
    case ImportSource::Putty: return ImportExportCommands::tr("Import PuTTY or KiTTY sessions from folder");
    case ImportSource::Mremoteng: return ImportExportCommands::tr("Import connections from an mRemoteNG file");
    case ImportSource::Csv: return ImportExportCommands::tr("Import connections from a CSV file");
    }
    return QString();
}

} // namespace

ImportExportCommands::ImportExportCommands(ConfigurationShell &shell, MacroEditorAccess &macroEditor, Hooks hooks,
                                           QObject *parent)
    : QObject(parent), m_shell(shell), m_macroEditor(macroEditor), m_hooks(std::move(hooks))
{
}

QStringList ImportExportCommands::treeFileFilters() { return vantor::treeFileFilters(); }

QStringList ImportExportCommands::macroFileFilters() { return vantor::macroFileFilters(); }

QString ImportExportCommands::renamedMessage(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return tr("1 imported item was renamed to avoid duplicate names among siblings.");
    return tr("%n imported items were renamed to avoid duplicate names among siblings.", nullptr, count);
}

QString ImportExportCommands::cannotOpenFileMessage(const QString &path, int error)
{
    return fileErrorMessage(FileAction::Open, path, error);
}

std::vector<std::unique_ptr<TreeNode>> ImportExportCommands::readConnections(std::string_view bytes,
                                                                             TreeLoadResult &result)
{
    // The file is read into a tree of its own; its first-level connections
    // then join the open tree as one undoable step. That tree is empty and
    // nobody listens to it, so it is filled as an open fills one, without
    // the staging an import into a shown tree needs (each pass over many
    // nodes costs a read of every one from memory); the file does not
    // become the current file.
    NodeTree imported;
    TreeLoadOptions options;
    options.selectedNodeIndex = -1;
    result = loadTreeFile(bytes, imported, options);
    result.becomesCurrent = false;
    return imported.takeRange(imported.top(), 0, imported.top()->childCount());
}

bool ImportExportCommands::importConnections()
{
    DialogService &dialogs = m_shell.services().dialogs;
    FileRequest request;
    request.caption = dialogBytes(tr("Import connections from file"));
    request.nameFilters = treeFileFilters();
    request.defaultExtension = "vxf";
    const std::optional<QString> chosen = dialogs.openFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo(path).suffix().toUpper() != QLatin1String("VXF")) {
        dialogs.error(tr(kUnsupportedFormatMessage));
        return false;
    }

    const QString name = fileDisplayName(path);
    const FileReadResult read = readFileBytes(localPathBytes(path));
    if (read.outcome == FileReadOutcome::Missing) {
        dialogs.fileMessage(withFileName(configuratorFileMissingMessage, name));
        return false;
    }
    if (!read.ok()) {
        dialogs.fileMessage(withFileName(configuratorCannotOpenMessage, name));
        return false;
    }
    TreeLoadResult result;
    std::vector<std::unique_ptr<TreeNode>> subtrees = readConnections(read.bytes, result);
    const auto readFailed = [&result](const std::string &n) {
        return configuratorReadFailedMessage(result.read.status, n);
    };
    if (result.read.status == TreeReadStatus::BadSignature) {
        dialogs.fileMessage(withFileName(readFailed, name));
        return false;
    }
    const bool added = !subtrees.empty();
    const int renamed = m_shell.editor().addImported(std::move(subtrees));
    // Nodes read before a damaged part stay, as with an open.
    if (!result.read.ok())
        dialogs.fileMessage(withFileName(readFailed, name));
    m_shell.requestRefresh();
    if (renamed > 0)
        dialogs.warning(renamedMessage(renamed));
    return added || renamed > 0;
}

bool ImportExportCommands::exportConnections()
{
    TreeEditor &editor = m_shell.editor();
    DialogService &dialogs = m_shell.services().dialogs;
    TreeNode *top = m_shell.tree().top();
    if (!editor.extendSelectionToRoot(true))
        return false;
    if (m_hooks.focusTree)
        m_hooks.focusTree();
    m_shell.refreshCommandStates();

    FileRequest request;
    request.caption = dialogBytes(tr("Export selected connections to file"));
    request.nameFilters = treeFileFilters();
    request.defaultExtension = "vxf";
    request.overwritePrompt = true;
    const std::optional<QString> chosen = dialogs.saveFile(request);
    bool written = false;
    if (chosen && !chosen->isEmpty()) {
        const QString path = QFileInfo(*chosen).absoluteFilePath();
        editor.setSelected(top, false);
        std::string bytes;
        AtomicWriteOptions options;
        // Macros may hold passwords: a new file is the user's alone.
        options.newFileMode = 0600;
        written = writeSelectedNodes(
                      m_shell.tree(), [&editor](const TreeNode *n) { return !n->isTop() && editor.isSelected(n); },
                      bytes)
               && writeFileAtomically(localPathBytes(path), bytes, options).ok;
        if (written)
            m_shell.saveSettingsAndNotify();
        else
            dialogs.fileMessage(withFileName(configuratorWriteFailedMessage, fileDisplayName(path)));
    }
    if (editor.isSelected(top))
        editor.setSelected(top, false);
    m_shell.requestRefresh();
    return written;
}

bool ImportExportCommands::importMacro()
{
    DialogService &dialogs = m_shell.services().dialogs;
    if (m_shell.isNodeModified() && !m_macroEditor.isBlank()) {
        const TreeNode *focused = m_shell.editor().focusedNode();
        const DialogButton answer =
            dialogs.message(MessageIcon::Warning, applyChangesQuestion(focused ? focused->name() : std::string()),
                            {DialogButton::Yes, DialogButton::No, DialogButton::Cancel});
        if (answer == DialogButton::Cancel || answer == DialogButton::None)
            return false;
        if (answer == DialogButton::Yes && m_hooks.applyChanges)
            m_hooks.applyChanges();
    }
    FileRequest request;
    request.caption = dialogBytes(tr("Import macro from file"));
    request.nameFilters = macroFileFilters();
    request.defaultExtension = "ttl";
    const std::optional<QString> chosen = dialogs.openFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // Read first: a file that cannot be read leaves the editor (and any
    // edit not applied yet) as it was.
    const FileReadResult read = readFileBytes(localPathBytes(path));
    if (!read.ok()) {
        dialogs.error(cannotOpenFileMessage(path, read.error));
        return false;
    }
    m_macroEditor.replaceText(read.bytes);
    m_shell.setNodeModified(true);
    m_shell.requestRefresh();
    return true;
}

} // namespace vantor

namespace vantor {

bool ImportExportCommands::importFromProgram(ImportSource source)
{
    DialogService &dialogs = m_shell.services().dialogs;
    const QString usual = defaultImportPath(source);
    std::optional<QString> chosen;
#ifdef _WIN32
    // PuTTY keeps its sessions in the registry on Windows: nothing to choose.
    const bool fromRegistry = source == ImportSource::Putty;
#else
    const bool fromRegistry = false;
#endif
    if (fromRegistry) {
        chosen = QString();
    } else if (source == ImportSource::Putty) {
        FolderRequest request;
        request.caption = dialogBytes(sourceCaption(source));
        request.initialFolder = QFileInfo(usual).isDir() ? usual : QDir::homePath();
        chosen = dialogs.chooseFolder(request);
    } else {
        FileRequest request;
        request.caption = dialogBytes(sourceCaption(source));
        if (source == ImportSource::Mremoteng)
            request.nameFilters = {tr("mRemoteNG connections (*.xml)"), tr("All files (*)")};
        else if (source == ImportSource::Csv)
            request.nameFilters = {tr("CSV files (*.csv)"), tr("All files (*)")};
        else
            request.nameFilters = {tr("All files (*)")};
        if (!usual.isEmpty()) {
            request.initialFolder = QFileInfo(usual).absolutePath();
            if (QFileInfo::exists(usual))
                request.fileName = usual;
        }
        chosen = dialogs.openFile(request);
    }
    if (!chosen || (chosen->isEmpty() && !fromRegistry))
        return false;

    ImportResult result = fromRegistry ? readPuttyRegistrySessions(m_shell.services().registry)
                                       : readImportSource(source, QFileInfo(*chosen).absoluteFilePath());
    if (!result.ok()) {
        dialogs.error(messageText(result.error));
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const LocalTime time{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute(), now.time().second(), now.date().dayOfWeek()};
    // Connections whose user has a login of that name log in with it.
    std::vector<std::string> logins;
    for (const QString &name : KeychainLoginStore(m_shell.services().settings).loginNames())
        logins.push_back(name.toStdString());
    const NodeList nodes = importedNodes(result, time, QLocale().toString(now.time(), QLocale::ShortFormat).toStdString(),
                                         m_shell.editor().defaultColors(), logins);
    if (result.connections.empty()) {
        dialogs.information(messageText(importSummary(result, false)));
        return false;
    }
    // The preview: what is added and what is skipped, before anything is.
    MessageRequest preview;
    preview.icon = MessageIcon::Confirmation;
    preview.text = messageText(importSummary(result, false)) + tr("\r\rAdd them to the tree?");
    preview.buttons = {DialogButton::OK, DialogButton::Cancel};
    if (dialogs.showMessage(preview) != DialogButton::OK)
        return false;

    std::string bytes;
    writeNodeArray(nodes, bytes);
    TreeLoadResult loaded;
    std::vector<std::unique_ptr<TreeNode>> subtrees = readConnections(bytes, loaded);
    const int renamed = m_shell.editor().addImported(std::move(subtrees));
    m_shell.requestRefresh();
    if (renamed > 0)
        dialogs.warning(renamedMessage(renamed));
    return true;
}

bool ImportExportCommands::exportToProgram(ExportFormat format)
{
    TreeEditor &editor = m_shell.editor();
    DialogService &dialogs = m_shell.services().dialogs;
    // The selected nodes with their subtrees; the whole tree when the top
    // node is among them or nothing is selected.
    std::vector<const TreeNode *> roots;
    for (TreeNode *node : editor.selectedNodes()) {
        if (node->isTop()) {
            roots.clear();
            break;
        }
        roots.push_back(node);
    }
    if (roots.empty())
        roots.push_back(m_shell.tree().top());

    std::vector<ExportEntry> entries;
    std::vector<const TreeNode *> done;
    std::vector<const TreeNode *> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        const TreeNode *node = stack.back();
        stack.pop_back();
        if (std::find(done.begin(), done.end(), node) != done.end())
            continue;
        done.push_back(node);
        for (std::size_t i = node->childCount(); i-- > 0;)
            stack.push_back(node->child(i));
        if (node->isTop() || isSeparatorName(node->name()) || trimBlanks(decodeField(node->record().macro)).empty())
            continue;
        const TreeLineage lineage(node);
        const AssembledMacro macro = assembleMacro(lineage, true, RunnerProgram::Configurator);
        if (macro.tooLarge)
            continue;
        ExportEntry entry;
        for (int up = lineage.count() - 1; up >= 0; --up)
            entry.path.push_back(fromWindows1252(unescapeName(lineage.name(up))).toStdString());
        entry.macro = macro.text;
        if (!macro.partSizes.empty())
            entry.ownFrom = macro.text.size() - macro.partSizes.back();
        entries.push_back(std::move(entry));
    }

    FileRequest request;
    request.overwritePrompt = true;
    if (format == ExportFormat::Csv) {
        request.caption = dialogBytes(tr("Export connections as CSV"));
        request.nameFilters = {tr("CSV files (*.csv)"), tr("All files (*)")};
        request.defaultExtension = "csv";
    } else {
        request.caption = dialogBytes(tr("Export connections as an OpenSSH configuration"));
        request.nameFilters = {tr("All files (*)")};
        request.initialFolder = QDir::homePath() + QLatin1String("/.ssh");
    }
    const std::optional<QString> chosen = dialogs.saveFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const ExportResult result = vantor::exportConnections(entries, format);
    AtomicWriteOptions write;
    write.newFileMode = 0600;
    const AtomicWriteResult written = writeFileAtomically(localPathBytes(path), result.text, write);
    if (!written.ok) {
        dialogs.fileMessage(withFileName(configuratorWriteFailedMessage, fileDisplayName(path)));
        return false;
    }
    dialogs.information(messageText(exportSummary(result)));
    return true;
}

} // namespace vantor
