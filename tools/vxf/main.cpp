// SPDX-License-Identifier: GPL-3.0-or-later
// vxf: command-line tool over tree files and the suite's other formats.
#include "core/Translate.h"
#include "platform/CoreDumps.h"
#include "tools/vxf/SettingsCommands.h"
#include "tools/vxf/TreeCommands.h"
#include "tools/vxf/VxfCommand.h"
#include "platform/AtomicFile.h"
#include "tools/vxf/ImportCommands.h"
#include "tools/vxf/LoginCommands.h"
#ifdef _WIN32
#include "platform/PlatformObjects.h"
#include "platform/windows/WindowsFileVersion.h"
#else
#include "tools/vxf/MacroCommands.h"
#include "tools/vxf/NetCommands.h"
#include "tools/vxf/RunCommands.h"
#include "platform/ProgramStart.h"
#endif
#include "gui/Translations.h"

#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor::vxf {

namespace {

// Every subcommand; add a row for a new one.
const VxfCommand kCommands[] = {
    {"dump", "[--json] FILE", QT_TRANSLATE_NOOP("vxf", "show levels, flags and names of a tree file; --json: every field"), &runDump},
    {"check", "FILE", QT_TRANSLATE_NOOP("vxf", "exit 0 only when the tree file reads completely, else show status and offset"), &runCheck},
    {"build", "JSON OUT", QT_TRANSLATE_NOOP("vxf", "write a tree file from the JSON that dump --json writes"), &runBuild},
#ifndef _WIN32
    {"macro", "FILE NODEPATH [--branch] [--annotate]",
     QT_TRANSLATE_NOOP("vxf",
                       "the node's macro as the tray launcher runs it, variables filled in; --branch: with its\n"
                       "      ancestors' macros; --annotate: each line after its node's path and a tab, passwords\n"
                       "      masked. NODEPATH \\Servers\\Web 1 or /Servers/Web 1; LF line ends (see --help)"),
     &runMacro},
    {"due", "FILE [--at \"YYYY-MM-DD HH:MM\"]", QT_TRANSLATE_NOOP("vxf", "paths of the nodes the scheduler starts in that minute (default: now)"),
     &runDue},
    {"settings", "list | get NAME | set NAME [VALUE]",
     QT_TRANSLATE_NOOP("vxf", "the suite's settings in $XDG_CONFIG_HOME/vantor/HKCU.reg; set ProxyPwd reads standard input"),
     &runSettings},
    {"net", "list | release INDEX | renew INDEX | release-all | renew-all",
     QT_TRANSLATE_NOOP("vxf", "the tray launcher's network adapter list and its DHCP lease commands, with its texts"),
     &runNet},
    {"login", "list | set NAME [--key-file PATH] | delete NAME",
     QT_TRANSLATE_NOOP("vxf", "the logins of $user:NAME$ and $password:NAME$ in the desktop's secret store; set reads\n"
                              "      the user name and the password from standard input"),
     &runLogin},
    {"run", "TREE NODEPATH", QT_TRANSLATE_NOOP("vxf", "ask the running tray launcher to run the node; exit 2 when none runs"), &runRun},
    {"paths", "[TREE]", QT_TRANSLATE_NOOP("vxf", "paths of the nodes the tray launcher can run (default: the current tree file)"), &runPaths},
#else
    {"settings", "list | get NAME | set NAME [VALUE]",
     QT_TRANSLATE_NOOP("vxf", "the suite's settings in HKEY_CURRENT_USER\\Software\\Vantor; set ProxyPwd reads standard input"),
     &runSettings},
    {"login", "list | set NAME [--key-file PATH] | delete NAME",
     "the logins of $user:NAME$ and $password:NAME$ in the Windows Credential Manager; set\n"
     "      reads the user name and the password from standard input",
     &runLogin},
#endif
    {"import", "FORMAT SOURCE OUT.vxf",
     QT_TRANSLATE_NOOP("vxf", "add the connections of an OpenSSH configuration (ssh-config), PuTTY or KiTTY sessions\n"
                              "      (putty), mRemoteNG (mremoteng) or a CSV file (csv) to a tree file"),
     &runImport},
    {"export", "FORMAT TREE OUT", QT_TRANSLATE_NOOP("vxf", "the tree's connections as CSV (csv) or an OpenSSH configuration (ssh-config)"),
     &runExport},
};

std::string versionLine()
{
#ifdef _WIN32
    const vantor::FileVersion v = vantor::readWindowsFileVersion(vantor::makeSystemInfo()->programPath());
    std::string text = "vxf " + std::to_string(v.major) + '.' + std::to_string(v.minor) + '.' + std::to_string(v.release);
    if (v.build != 0)
        text += '.' + std::to_string(v.build);
    return text;
#else
    return vantor::ProgramStart::versionLine(QStringLiteral("vxf"), QStringLiteral("/proc/self/exe")).toStdString();
#endif
}

void help(std::ostream &out)
{
    out << translate("vxf", "usage: vxf COMMAND [ARGS]\n"
                            "       vxf --help | --version\n\n");
    for (const VxfCommand &c : kCommands)
        out << "  vxf " << c.name << ' ' << c.usage << "\n      " << translate("vxf", c.summary) << '\n';
    out << translate("vxf", "\nTree file JSON: {\"signature\": \"VXF21\", \"nodes\": [{\"Level\", \"ImageIndex\", \"Flags\",\n"
           "\"Name\", \"Macro\", \"Popup\", \"Schedule\", \"Updated\", \"Colors\"}, ...]} with the texts as\n"
           "stored (Name escaped, Macro and Popup encoded). Texts are Windows-1252 in the file\n"
           "and the characters they stand for in JSON (\"\u20ac\" is written as itself); the\n"
           "five bytes the code page leaves undefined are U+0081, U+008D, U+008F, U+0090,\n"
           "U+009D. build also takes PlainName, PlainMacro, PlainPopup (plain text, escaped\n"
           "or encoded on the way in). FILE or JSON \"-\" reads standard input.\n"
           "Every command answers --help.\n\n"
           "Exit status: 0 ok, 1 bad file or failed operation, 2 wrong arguments.\n");
}

} // namespace
} // namespace vantor::vxf

int main(int argc, char **argv)
{
    // Proxy passwords, macros with logins: no memory image of them on disk.
    vantor::disableCoreDumps();
    vantor::installTranslations();
    using namespace vantor::vxf;
    if (argc < 2) {
        std::cerr << "vxf: " << vantor::translate("vxf", "no command given; see \"vxf --help\"") << '\n';
        return ExitUsage;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        help(std::cout);
        return ExitOk;
    }
    if (name == "--version") {
        std::cout << versionLine() << '\n';
        return ExitOk;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const VxfCommand &c : kCommands) {
        if (name != c.name)
            continue;
        // A hostile file must not abort the tool: running out of memory is a
        // failed operation like any other.
        try {
            return c.run(args, std::cout, std::cerr);
        } catch (const std::bad_alloc &) {
        } catch (const std::length_error &) {
        }
        std::cout.flush();
        std::cerr << "vxf: " << vantor::formatText(vantor::translate("vxf", "%1: out of memory"), {name}) << '\n';
        return ExitFailed;
    }
    std::cerr << "vxf: " << vantor::formatText(vantor::translate("vxf", "unknown command \"%1\"; see \"vxf --help\""), {terminalBytes(name)})
              << '\n';
    return ExitUsage;
}
