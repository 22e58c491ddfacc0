// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/ConfigurationShell.h"
#include "configurator/NodePages.h"
#include "core/MemorySettingsStore.h"
#include "core/SuitePrograms.h"
#include "core/TreeFile.h"
#include "gui/NodeTreeModel.h"
#include "gui/SuiteCoordinator.h"
#include "platform/registry/MemoryRegistryStore.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace vantor::test {

// Names of the stored nodes, in file order.
inline QStringList storedNames(const QString &path)
{
    // The record views passed to the lambda below may point into this buffer, so it is a named
    // local that lives until the read is over.
    const QByteArray bytes = slurp(path);
    QStringList names;
    readTreeRecords(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    [&](std::int32_t, const TreeRecordView &r) {
                        // The name is copied by length, one character per byte, so it needs no
                        // terminating zero. treeNames() decodes UTF-8 instead, so the two lists
                        // are sure to agree only for plain ASCII names.
                        names << QString::fromLatin1(r.name.data(), static_cast<qsizetype>(r.name.size()));
                    });
    return names;
}

inline QStringList treeNames(NodeTree &tree)
{
    QStringList names;
    tree.forEach([&](const TreeNode *n) {
        names << QString::fromStdString(n->name());
        return true;
    });
    return names;
}


// Pages whose answers the test sets; counts what the shell asks of them.
class ScriptedPages : public NodePages
{
public:
    FocusTarget focusTarget() const override { return target; }
    EditorFacts editorFacts() const override { return editor; }
    std::string macroText() const override { return macro; }
    bool snippetChecked() const override { return snippet; }
    bool orphanChecked() const override { return orphan; }
    void showFocusedNode(const TreeNode *) override { ++shown; }
    void applyChanges() override
    {
        // Counted before the hook runs, so onApply already sees the current call in applied. An
        // empty std::function would throw when called, hence the check.
        ++applied;
        if (onApply)
            onApply();
    }
    void clearEditors() override { ++cleared; }

    FocusTarget target = FocusTarget::Tree;
    EditorFacts editor;
    std::string macro;
    bool snippet = false;
    bool orphan = false;
    int shown = 0;
    int applied = 0;
    int cleared = 0;
    std::function<void()> onApply;
};

// One shell over fakes and an in-memory registry, in a folder of its own.
// The bus is handed in, so the same rig runs on the fake hub or on a real
// session bus.
struct ShellRig {
    explicit ShellRig(MessageBus &messageBus)
        : bus(messageBus)
        , coordinator(suiteProgramOf(SuiteProgramId::Vantorc), system, processes, bus, launcher, dialogs, settings)
    {
        // The trailing slash lets path() simply append: "/tmp/x" becomes "/tmp/x/", and
        // path("lab.vxf") gives "/tmp/x/lab.vxf".
        folder = dir.path() + QLatin1Char('/');
        system.setUserName(QStringLiteral("alice"));
        system.setComputerName(QStringLiteral("pc1"));
        system.setProgramFolder(folder);
        system.setProgramPath(folder + QStringLiteral("vantorc"));
    }

    // Builds a new bundle on each call, so a shell made elsewhere, such as the one inside a main
    // window, can run over the same fakes. The cleanup lambda captures this: the rig must not move
    // and must outlive the shell.
    ShellServices services()
    {
        SettingsEnvironment env;
        // A folder of that name does not count as an existing file.
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        env.fontInstalled = [](const std::string &) { return true; };
        env.userName = "alice";
        return ShellServices{settings, registry,    env,      bus, dialogs, system,
                             coordinator, launcher, {}, [this] { ++tempCleanups; }};
    }

    // Settings the shell should find at startup, such as "LastVXFFile", have to be written before
    // this call. A second call replaces the shell, which leaves earlier returned references
    // dangling, but keeps settings and registry.
    ConfigurationShell &start()
    {
        shell = std::make_unique<ConfigurationShell>(services(), pages);
        shell->start();
        return *shell;
    }

    QString path(const QString &name) const { return folder + name; }

    // Focuses node through the editor's selection model (the view does the same).
    void focus(TreeNode *node)
    {
        // Needs start() first, as shell is null until then.
        shell->editor().selectionModel()->setCurrentIndex(shell->model().index(node),
                                                          QItemSelectionModel::ClearAndSelect);
    }

    // Declared first and so destroyed last: the folder is removed only after the shell and the
    // fakes are gone.
    QTemporaryDir dir;
    QString folder;
    MessageBus &bus;
    FakeSystemInfo system;
    FakeProcessFinder processes;
    RecordingProgramLauncher launcher;
    ScriptedDialogService dialogs;
    MemorySettingsStore settings;
    MemoryRegistryStore registry;
    // Members are initialised in declaration order, so the fakes and the settings passed to the
    // constructor must stay above this line.
    SuiteCoordinator coordinator;
    ScriptedPages pages;
    int tempCleanups = 0;
    // Last member, so the shell is destroyed before the pages, services and bus reference it was
    // built over.
    std::unique_ptr<ConfigurationShell> shell;
};

} // namespace vantor::test
