// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class ConfigurationShell;
class MacroEditorAccess;
class TreeNode;
struct TreeLoadResult;

// The File menu's transfers: "Import connection ..." (the connections of
// another tree file join the open tree), "Export connection ..." (the
// selected connections, with the ancestors they need, into a new tree file)
// and "Import macro ..." (a TTL file into the macro editor). Every question
// and file dialog goes through the shell's DialogService.
class ImportExportCommands : public QObject
{
    Q_OBJECT
public:
    struct Hooks {
        // Apply of the node pages (the answer Yes to the apply question).
        std::function<void()> applyChanges;
        // Gives the connection tree the keyboard focus.
        std::function<void()> focusTree;
    };

    ImportExportCommands(ConfigurationShell &shell, MacroEditorAccess &macroEditor, Hooks hooks,
                         QObject *parent = nullptr);

    // Messages and names the commands use.
    static QStringList treeFileFilters();
    static QStringList macroFileFilters();
    // "1 imported item was" / n + " imported items were", then " renamed to
    // avoid duplicate names among siblings."; empty for 0.
    static std::string renamedMessage(int count);
    static constexpr const char *kUnsupportedFormatMessage = "Cannot import the file. Unsupported file format.";
    // The standard error text of a file that cannot be read.
    static std::string cannotOpenFileMessage(const QString &path, int error);
    // The first-level connections of a tree file's bytes, each with its
    // subtree, as an import adds them; result tells how the reading went.
    static std::vector<std::unique_ptr<TreeNode>> readConnections(std::string_view bytes, TreeLoadResult &result);

public slots:
    // Each returns whether it changed anything.
    bool importConnections();
    bool exportConnections();
    bool importMacro();

private:
    ConfigurationShell &m_shell;
    MacroEditorAccess &m_macroEditor;
    Hooks m_hooks;
};

} // namespace vantor
