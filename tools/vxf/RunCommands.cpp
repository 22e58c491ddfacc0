// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/RunCommands.h"

#include "core/NodeFinder.h"
#include "core/NodePath.h"
#include "core/RunRequests.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "core/TrayMenuModel.h"
#include "core/Translate.h"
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

const ArgumentSpec kRun{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf run TREE NODEPATH\n"
    "  Asks the tray launcher that runs for this user to run the node, as a click on\n"
    "  its menu item does (popup question, counters). NODEPATH \\Servers\\Web 1 or\n"
    "  /Servers/Web 1. TREE need not be the launcher's current tree file.\n"
    "  Exit status: 0 handed over, 1 no such file or node, 2 no tray launcher runs\n"
    "  (or wrong arguments).\n"),
                        2, 2};

const ArgumentSpec kPaths{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf paths [TREE]\n"
    "  Prints the paths of the nodes the tray launcher can run, one a line, in menu\n"
    "  order. TREE defaults to the current tree file (\"LastVXFFile\").\n"),
                          0, 1};

} // namespace

int runRun(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kRun, args, a, out, err))
        return *done;
    const std::string &file = a.plain[0];
    std::string ansiPath;
    const bool representable = argumentToAnsi(a.plain[1], ansiPath);
    const std::optional<std::string> path = canonicalNodePath(ansiPath);
    if (!path) {
        err << "vxf: " << terminalMessage(notANodePathText(ansiPath)) << '\n';
        return ExitUsage;
    }
    const LinuxSystemInfo system;
    const QString user = system.userName();
    const QString tray = QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantor).executable);
    if (!LinuxProcessFinder().isProcessRunning(tray, user, NameMatch::Exact, OwnerMatch::GivenUser)) {
        err << "vxf: "
            << formatText(translate("vxf", "no tray launcher runs for %1; \"vantor -run NODEPATH\" starts one"),
                          {user.toStdString()})
            << '\n';
        return ExitUsage;
    }
    if (file == "-") {
        err << "vxf: " << translate("vxf", "run needs a tree file, not standard input") << '\n';
        return ExitUsage;
    }
    NodeList data;
    if (!loadTree(file, data, err))
        return ExitFailed;
    if (!representable || findRunnableNode(data, *path) < 0) {
        err << "vxf: " << terminalMessage(noSuchNodeText(*path, displayName(file))) << ' '
            << translate("vxf", "(hidden nodes and their subtrees are not in the tray launcher's view; separators, "
                                "snippets and nodes without macro cannot run)")
            << '\n';
        return ExitFailed;
    }
    // The launcher reads the file itself; it gets the absolute path.
    const QString absolute = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absoluteFilePath();
    FileRegistryStore registry;
    RegistrySettingsKey settings(registry);
    if (!appendRunRequest(settings, {QFile::encodeName(absolute).toStdString(), *path})) {
        err << "vxf: " << formatText(translate("vxf", "cannot write the settings file %1"), {registry.filePath().toStdString()})
            << '\n';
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
    Arguments a;
    if (const std::optional<int> done = parseArguments(kPaths, args, a, out, err))
        return *done;
    std::string file;
    if (!a.plain.empty()) {
        file = a.plain[0];
    } else {
        FileRegistryStore registry;
        RegistrySettingsKey settings(registry);
        file = readSettingString(settings, "LastVXFFile");
        if (file.empty()) {
            err << "vxf: " << translate("vxf", "no current tree file (\"LastVXFFile\" is empty)") << '\n';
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
