// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/configurator/ShellRig.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/DocumentCommands.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/TreeEditor.h"
#include "core/NodeTree.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QTemporaryDir>

#include <memory>

namespace vantor::test {

// The real main window over the shell's fakes, with a tree file loaded,
// HOME in a folder of its own (printing to a file writes there) and a
// scripted printer.
struct DocumentRig {
    DocumentRig() : bus(hub, QStringLiteral("alice"), 100), rig(bus)
    {
        env.set("HOME", QFile::encodeName(home.path()));
    }

    // rows empty: a new tree (no file).
    MainWindow &start(const std::vector<testsupport::NodeRow> &rows, const QString &fileName = QStringLiteral("lab.vxf"))
    {
        if (!rows.empty()) {
            file = rig.path(fileName);
            if (!writeFile(file, testsupport::treeFileBytes(rows)))
                qFatal("cannot write the tree file");
            rig.settings.writeString("LastVXFFile", file.toStdString());
        }
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window->shell().start();
        window->applySettings();
        commands = window->findChild<DocumentCommands *>();
        if (!commands)
            qFatal("the window made no document commands");
        commands->setPrinterQuery([this] {
            ++printerQueries;
            return printer;
        });
        return *window;
    }

    // The node at the path of names below the top node.
    TreeNode *node(const std::vector<std::string> &names) const
    {
        TreeNode *n = window->shell().tree().top();
        for (const std::string &name : names) {
            TreeNode *next = nullptr;
            for (const auto &child : n->children()) {
                if (child->name() == name)
                    next = child.get();
            }
            if (!next)
                qFatal("no node %s", name.c_str());
            n = next;
        }
        return n;
    }

    void focus(const std::vector<std::string> &names) { window->shell().editor().focusNode(node(names)); }

    QString homePath(const QString &name) const { return home.path() + QLatin1Char('/') + name; }

    QTemporaryDir home;
    EnvGuard env;
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    QString file;
    PrinterState printer{true, false, QStringLiteral("Lab printer"), {QStringLiteral("Lab printer")}};
    int printerQueries = 0; // how often the window read the printer list
    std::unique_ptr<MainWindow> window;
    DocumentCommands *commands = nullptr;
};

} // namespace vantor::test
