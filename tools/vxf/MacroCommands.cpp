// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/MacroCommands.h"

#include "core/NodeFinder.h"

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/registry/FileRegistryStore.h"
#include "core/LocalTime.h"
#include "core/AnnotatedMacro.h"
#include "core/MacroAssembly.h"
#include "core/NodePath.h"
#include "core/NodeText.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "core/Scheduler.h"
#include "core/Settings.h"
#include "tools/vxf/SettingsCommands.h"
#include "platform/SuiteEnvironment.h"
#include "platform/registry/TextRegistryStore.h"
#include "core/TreeFile.h"
#include "core/Translate.h"
#include "tools/vxf/VxfCommand.h"
#include "platform/linux/LinuxSystemInfo.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <optional>
#include <ostream>

namespace vantor::vxf {
namespace {

const ArgumentSpec kMacro{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf macro FILE NODEPATH [--branch] [--annotate]\n"
    "  Prints the node's macro as the tray launcher would run it: variables filled in\n"
    "  from the settings and this system, no prompts ($[1]$ ... stay). Without --branch\n"
    "  the node's own macro alone (\"Run\" in the configuration utility); with --branch\n"
    "  its ancestors' macros first, as every run from the tray menu.\n"
    "  NODEPATH is the node path: \\Servers\\Web 1 (quote it for the shell; a \\ in a\n"
    "  name is written %5C, ' and \" may be %27 and %22). /Servers/Web 1 is read the same\n"
    "  way when the path starts with /; a name holding / then needs the \\ form. Hidden\n"
    "  nodes and their subtrees are not found, as in the tray menu.\n"
    "  Lines end with LF and texts are shown as UTF-8; the macro file itself gets\n"
    "  CR LF and Windows-1252.\n"
    "  --annotate: each line preceded by the path of the node it came from and a tab,\n"
    "  passwords masked as ******** (the value of /passwd= and /password=, assignments\n"
    "  to variables named like pass, pwd or secret, and what a send command types\n"
    "  right after a wait for a password prompt).\n"),
                          2, 2, {"--branch", "--annotate"}};

const ArgumentSpec kDue{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf due FILE [--at \"YYYY-MM-DD HH:MM\"]\n"
    "  Prints the node paths of the nodes the tray launcher's scheduler starts in that\n"
    "  local minute (default: the current one), one a line, in file order.\n"),
                        1, 1, {}, {"--at"}};

std::string macroTooLargeText(const std::string &path)
{
    return formatText(translate("vxf", "%1: the assembled macro would be larger than 16 MB"), {terminalText(path, true)});
}

} // namespace

bool loadTree(const std::string &path, NodeList &data, std::ostream &err)
{
    const std::string name = displayName(path);
    std::string bytes;
    if (!readInputFile(path, bytes, err))
        return false;
    const TreeReadResult read = loadNodeArray(bytes, data);
    if (!read.ok()) {
        err << "vxf: "
            << formatText(translate("vxf", "%1: %2 at offset %3; the tray launcher loads no node from this file"),
                          {name, treeReadStatusName(read.status), std::to_string(read.offset)})
            << '\n';
        return false;
    }
    return true;
}

// The pattern checks the shape and QDate the calendar. "2024-02-29 23:59" passes both; "2024-02-30
// 10:00" matches the pattern but is no valid date, so it gives std::nullopt.
std::optional<LocalTime> parseMinute(const std::string &text)
{
    // Static, so the pattern is built once. Each field has a fixed width: "2024-2-9 8:05" does not
    // match.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLocal8Bit(text.c_str()));
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    // Only upper limits are tested for hour and minute, since \d lets no minus sign through.
    if (!date.isValid() || hour > 23 || minute > 59)
        return std::nullopt;
    LocalTime at;
    at.year = date.year();
    at.month = date.month();
    at.day = date.day();
    at.hour = hour;
    at.minute = minute;
    at.second = 0;
    // Qt counts from Monday as 1 to Sunday as 7, so 2024-02-29, a Thursday, gives 4.
    at.dayOfWeek = date.dayOfWeek();
    return at;
}

std::optional<std::string> canonicalPath(const std::string &input)
{
    return canonicalNodePath(input);
}

int findNode(const NodeList &data, const std::string &path)
{
    return findNodeByPath(data, path);
}

int runMacro(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kMacro, args, a, out, err))
        return *done;
    const bool branch = a.has("--branch");
    const bool annotate = a.has("--annotate");
    const std::vector<std::string> &positional = a.plain;
    const std::string &file = positional[0];
    std::string ansiPath;
    const bool representable = argumentToAnsi(positional[1], ansiPath);
    const std::optional<std::string> path = canonicalPath(ansiPath);
    if (!path) {
        err << "vxf: " << translate("vxf", "the node path must start with \\ or /, as in \\Servers\\Web 1") << '\n';
        return ExitUsage;
    }

    NodeList data;
    if (!loadTree(file, data, err))
        return ExitFailed;
    const int index = representable ? findNode(data, *path) : -1;
    if (index < 0) {
        err << "vxf: "
            << formatText(translate("vxf", "%1: no node %2 (hidden nodes and their subtrees are not in the tray "
                                           "launcher's view)"),
                          {displayName(file), terminalText(*path, true)})
            << '\n';
        return ExitFailed;
    }

    const LinuxSystemInfo system;
    FileRegistryStore registry;
    RegistrySettingsKey settingsKey(registry);
    const TraySettings settings = loadTraySettings(settingsKey, systemSettingsEnvironment(system));
    const DataFolderResult logs = dataFolder(system, QStringLiteral("Logs"));
    if (logs.path.isEmpty()) {
        err << "vxf: " << logs.message.toStdString() << '\n';
        return ExitFailed;
    }
    const QString treeFile = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absoluteFilePath();
    const MacroEnvironment env =
        makeMacroEnvironment(system, settings.values, logs.path, treeFile, currentLocalTime());

    const FlatLineage lineage(data, index);
    if (annotate) {
        const AnnotatedMacro annotated = annotateMacro(lineage, branch, OwnTextSource{}, env, RunnerProgram::TrayLauncher);
        if (annotated.tooLarge) {
            err << "vxf: " << macroTooLargeText(*path) << '\n';
            return ExitFailed;
        }
        for (const AnnotatedLine &line : annotated.lines)
            out << terminalText(line.nodePath, true) << '\t' << terminalMacroText(line.text) << '\n';
        return ExitOk;
    }
    const MacroRun run = buildRunMacro(lineage, branch, OwnTextSource{}, env, RunnerProgram::TrayLauncher);
    if (run.tooLarge) {
        err << "vxf: " << macroTooLargeText(*path) << '\n';
        return ExitFailed;
    }
    std::string text = macroFileContent(run.text);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    // Names reach the text through the variables: control characters other
    // than tabs and line ends are shown escaped, as everywhere else.
    out << terminalMacroText(lines);
    return ExitOk;
}

int runDue(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kDue, args, a, out, err))
        return *done;
    const std::string *at = a.value("--at");
    const std::vector<std::string> &positional = a.plain;
    LocalTime now = currentLocalTime();
    if (at) {
        const std::optional<LocalTime> parsed = parseMinute(*at);
        if (!parsed) {
            err << "vxf: " << formatText(translate("vxf", "\"%1\" is not a date and time of the form \"YYYY-MM-DD HH:MM\""), {*at})
                << '\n';
            return ExitUsage;
        }
        now = *parsed;
    }
    NodeList data;
    if (!loadTree(positional[0], data, err))
        return ExitFailed;
    for (int index : dueNodes(data, now))
        out << terminalText(nodePath(data, index), true) << '\n';
    return ExitOk;
}

} // namespace vantor::vxf
