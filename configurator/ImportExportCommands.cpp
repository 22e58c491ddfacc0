// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ImportExportCommands.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/MacroEditorAccess.h"
#include "core/TreeFile.h"
#include "gui/DialogService.h"
#include "platform/AtomicFile.h"
#include "platform/FileDisplayName.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <QFileInfo>

#include <cstring>

namespace vantor {

namespace {

void showTreeFileMessage(DialogService &dialogs, const TreeFileMessage &m)
{
    dialogs.message(m.kind == TreeFileMessageKind::Warning ? MessageIcon::Warning : MessageIcon::Error, m.text);
}

} // namespace

ImportExportCommands::ImportExportCommands(ConfigurationShell &shell, MacroEditorAccess &macroEditor, Hooks hooks,
                                           QObject *parent)
    : QObject(parent), m_shell(shell), m_macroEditor(macroEditor), m_hooks(std::move(hooks))
{
}

QStringList ImportExportCommands::treeFileFilters()
{
    return {QStringLiteral("Vantor file (*.VXF)"), QStringLiteral("All files (*.*)")};
}

QStringList ImportExportCommands::macroFileFilters()
{
    // Both spellings of the extension, as "Export macro ..." offers them.
    return {QStringLiteral("Tera Term Macro files (*.TTL *.ttl)"), QStringLiteral("All files (*)")};
}

std::string ImportExportCommands::renamedMessage(int count)
{
    if (count <= 0)
        return {};
    const std::string head = count == 1 ? std::string("1 imported item was")
                                        : std::to_string(count) + " imported items were";
    return head + " renamed to avoid duplicate names among siblings.";
}

std::string ImportExportCommands::cannotOpenFileMessage(const QString &path, int error)
{
    return "Cannot open file \"" + toWindows1252(path) + "\". " + std::strerror(error);
}

std::vector<std::unique_ptr<TreeNode>> ImportExportCommands::readConnections(std::string_view bytes,
                                                                             TreeLoadResult &result)
{
    // The file is read into a tree of its own; its first-level connections
    // then join the open tree as one undoable step.
    NodeTree imported;
    TreeLoadOptions options;
    options.import = true;
    options.selectedNodeIndex = -1;
    result = loadTreeFile(bytes, imported, options);
    return imported.takeRange(imported.top(), 0, imported.top()->childCount());
}

bool ImportExportCommands::importConnections()
{
    DialogService &dialogs = m_shell.services().dialogs;
    FileRequest request;
    request.caption = "Import connections from file";
    request.nameFilters = treeFileFilters();
    request.defaultExtension = "vxf";
    const std::optional<QString> chosen = dialogs.openFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo(path).suffix().toUpper() != QLatin1String("VXF")) {
        dialogs.error(kUnsupportedFormatMessage);
        return false;
    }

    const std::string name = toWindows1252(fileDisplayName(path));
    const FileReadResult read = readFileBytes(localPathBytes(path));
    if (read.outcome == FileReadOutcome::Missing) {
        showTreeFileMessage(dialogs, configuratorFileMissingMessage(name));
        return false;
    }
    if (!read.ok()) {
        showTreeFileMessage(dialogs, configuratorCannotOpenMessage(name));
        return false;
    }
    TreeLoadResult result;
    std::vector<std::unique_ptr<TreeNode>> subtrees = readConnections(read.bytes, result);
    if (result.read.status == TreeReadStatus::BadSignature) {
        showTreeFileMessage(dialogs, configuratorReadFailedMessage(result.read.status, name));
        return false;
    }
    const bool added = !subtrees.empty();
    const int renamed = m_shell.editor().addImported(std::move(subtrees));
    // Nodes read before a damaged part stay, as with an open.
    if (!result.read.ok())
        showTreeFileMessage(dialogs, configuratorReadFailedMessage(result.read.status, name));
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
    request.caption = "Export selected connections to file";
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
            dialogs.error(configuratorWriteFailedMessage(toWindows1252(fileDisplayName(path))).text);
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
        const DialogButton answer = dialogs.message(
            MessageIcon::Warning,
            "Do you want to apply the changes made to " + std::string(" '") + (focused ? focused->name() : "")
                + "' ?",
            {DialogButton::Yes, DialogButton::No, DialogButton::Cancel});
        if (answer == DialogButton::Cancel || answer == DialogButton::None)
            return false;
        if (answer == DialogButton::Yes && m_hooks.applyChanges)
            m_hooks.applyChanges();
    }
    FileRequest request;
    request.caption = "Import macro from file";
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
