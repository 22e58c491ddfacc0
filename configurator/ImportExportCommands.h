// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ConnectionExport.h"
#include "platform/ConnectionSources.h"

#include <QCoreApplication>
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
    static QString renamedMessage(int count);
    // English; shown translated.
    static constexpr const char *kUnsupportedFormatMessage =
        QT_TRANSLATE_NOOP("vantor::ImportExportCommands", "Cannot import the file. Unsupported file format.");
    // The standard error text of a file that cannot be read.
    static QString cannotOpenFileMessage(const QString &path, int error);
    // The first-level connections of a tree file's bytes, each with its
    // subtree, as an import adds them; result tells how the reading went.
    static std::vector<std::unique_ptr<TreeNode>> readConnections(std::string_view bytes, TreeLoadResult &result);

public slots:
    // Each returns whether it changed anything.
    bool importConnections();
    bool exportConnections();
    bool importMacro();
    // Connections of another program's store (an OpenSSH configuration, PuTTY
    // sessions, an mRemoteNG file, CSV), shown first as a preview of what is
    // added and what is skipped; added below the top node as one undo step.
    bool importFromProgram(vantor::ImportSource source);
    // The selected connections (with everything below them), or the whole
    // tree when only the top node or nothing is selected, as CSV or an
    // OpenSSH configuration; a report says what could not be exported.
    bool exportToProgram(vantor::ExportFormat format);

private:
    ConfigurationShell &m_shell;
    MacroEditorAccess &m_macroEditor;
    Hooks m_hooks;
};

} // namespace vantor
