// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/RunCommands.h"

#include "core/NodeFinder.h"
#include "core/NodePath.h"
#include "core/RunRequests.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "core/TrayMenuModel.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tools/vxf/MacroCommands.h"
#include "tools/vxf/SettingsCommands.h"
#include "tools/vxf/VxfCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace vantor::vxf {

namespace {

constexpr const char *kRunUsage =
    "usage: vxf run TREE NODEPATH\n"
    "  Asks the tray launcher that runs for this user to run the node, as a click on\n"
    "  its menu item does (popup question, counters). NODEPATH \\Servers\\Web 1 or\n"
    "  /Servers/Web 1. TREE need not be the launcher's current tree file.\n"
    "  Exit status: 0 handed over, 1 no such file or node, 2 no tray launcher runs\n"
    "  (or wrong arguments).\n";

constexpr const char *kPathsUsage =
    "usage: vxf paths [TREE]\n"
    "  Prints the paths of the nodes the tray launcher can run, one a line, in menu\n"
    "  order. TREE defaults to the current tree file (\"LastVXFFile\").\n";

bool wantsHelp(const std::vector<std::string> &args, std::ostream &out, const char *usage)
{
    for (const std::string &a : args) {
        if (a == "--help" || a == "-h") {
            out << usage;
            return true;
        }
    }
    return false;
}

} // namespace

int runRun(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (wantsHelp(args, out, kRunUsage))
        return ExitOk;
    if (args.size() != 2) {
        err << kRunUsage;
        return ExitUsage;
    }
    const std::string &file = args[0];
    std::string ansiPath;
    const bool representable = argumentToAnsi(args[1], ansiPath);
    const std::optional<std::string> path = canonicalNodePath(ansiPath);
    if (!path) {
        err << "vxf: " << terminalText(notANodePathText(ansiPath), true) << '\n';
        return ExitUsage;
    }
    const LinuxSystemInfo system;
    const QString user = system.userName();
    const QString tray = QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantor).executable);
    if (!LinuxProcessFinder().isProcessRunning(tray, user, NameMatch::Exact, OwnerMatch::GivenUser)) {
        err << "vxf: no tray launcher runs for " << user.toStdString() << "; \"vantor -run NODEPATH\" starts one\n";
        return ExitUsage;
    }
    if (file == "-") {
        err << "vxf: run needs a tree file, not standard input\n";
        return ExitUsage;
    }
    NodeList data;
    if (!loadTree(file, data, err))
        return ExitFailed;
    if (!representable || findRunnableNode(data, *path) < 0) {
        err << "vxf: " << terminalText(noSuchNodeText(*path, displayName(file)), true)
            << " (hidden nodes and their subtrees are not in the tray launcher's view; separators, snippets and"
               " nodes without macro cannot run)\n";
        return ExitFailed;
    }
    // The launcher reads the file itself; it gets the absolute path.
    const QString absolute = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absoluteFilePath();
    FileRegistryStore registry;
    RegistrySettingsKey settings(registry);
    if (!appendRunRequest(settings, {QFile::encodeName(absolute).toStdString(), *path})) {
        err << "vxf: cannot write the settings file " << registry.filePath().toStdString() << '\n';
        return ExitFailed;
    }
    // The bus wants an application object; the broadcast leaves before it goes.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "vxf";
        static char *argv[] = {name, nullptr};
        app.emplace(argc, argv);
    }
    DBusMessageBus bus(user);
    bus.broadcast(user + QString::fromLatin1(kVantorMessage), bus.ownHandle(), kVantorMessageRunNodes);
    return ExitOk;
}

int runPaths(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (wantsHelp(args, out, kPathsUsage))
        return ExitOk;
    if (args.size() > 1) {
        err << kPathsUsage;
        return ExitUsage;
    }
    std::string file;
    if (!args.empty()) {
        file = args[0];
    } else {
        FileRegistryStore registry;
        RegistrySettingsKey settings(registry);
        file = readSettingString(settings, "LastVXFFile");
        if (file.empty()) {
            err << "vxf: no current tree file (\"LastVXFFile\" is empty)\n";
            return ExitFailed;
        }
    }
    NodeList data;
    if (!loadTree(file, data, err))
        return ExitFailed;
    for (int index : runnableNodes(TrayMenuModel::Build(data, false, true)))
        out << terminalText(nodePath(data, index), true) << '\n';
    return ExitOk;
}

} // namespace vantor::vxf
