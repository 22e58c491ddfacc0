// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/ImportCommands.h"

#include "core/Ascii.h"
#include "core/ColorSet.h"
#include "core/ConnectionExport.h"
#include "core/MacroAssembly.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"
#include "core/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/ConnectionSources.h"
#include "platform/LoginStore.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/registry/RegistryStore.h"
#include "platform/Windows1252.h"
#include "tools/vxf/VxfCommand.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <cstring>
#include <memory>
#include <ostream>

namespace vantor::vxf {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools under the context "vxf"; the
// constant itself keeps the English text.
const ArgumentSpec kImport{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf import FORMAT SOURCE OUT.vxf\n"
    "  Adds the connections of SOURCE to the tree file OUT.vxf (a new file when it does\n"
    "  not exist). FORMAT is one of:\n"
    "    ssh-config  an OpenSSH client configuration (~/.ssh/config), Include followed;\n"
    "                every concrete Host, patterns and Match blocks skipped\n"
    "    putty       a folder of PuTTY or KiTTY session files (~/.putty/sessions), or\n"
    "                \"registry\": the saved sessions in the user's registry (Windows)\n"
    "    mremoteng   mRemoteNG's confCons.xml (not encrypted as a whole)\n"
    "    csv         a header row naming folder, name, protocol, host, port, user\n"
    "                (and keyfile); protocol ssh, ssh2, ssh1, telnet or serial\n"
    "  Each connection gets the macro the wizard writes for its protocol; no password\n"
    "  is taken over (SSH asks for it, Telnet prompts). Sources are folders in the tree.\n"
    "  Prints what was added and every entry skipped, with the reason.\n"),
                           3, 3};

const ArgumentSpec kExport{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf export FORMAT TREE OUT\n"
    "  Writes every node of TREE whose macro (with its ancestors' macros) holds a\n"
    "  connect command with a literal target to OUT. FORMAT is csv (the columns vxf\n"
    "  import reads) or ssh-config (a Host block per SSH connection). OUT \"-\" writes to\n"
    "  standard output. Prints a report of the nodes left out, and why.\n"),
                           3, 3};

// Follows the default locale's short time format, so the same moment can give different text for
// different users.
std::string shortTimeNow(const QDateTime &now)
{
    return QLocale().toString(now.time(), QLocale::ShortFormat).toStdString();
}

// Qt counts the days of the week from 1 for Monday to 7 for Sunday, and that number is passed on
// unchanged.
LocalTime localTime(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
}

// Shared by both commands. The path "-" sends the bytes to `out` and reports success; any other
// path is replaced atomically, and a failure is explained on `err` before false is returned.
bool writeOut(const std::string &path, const std::string &bytes, std::ostream &out, std::ostream &err)
{
    if (path == "-") {
        out << bytes;
        return true;
    }
    AtomicWriteOptions options;
    // Owner read and write only, for a file that does not exist yet.
    options.newFileMode = 0600;
    const AtomicWriteResult w = writeFileAtomically(path, bytes, options);
    if (!w.ok)
        err << "vxf: " << formatText(translate("vxf", "cannot write %1: %2"), {displayName(path), std::strerror(w.error)})
            << '\n';
    return w.ok;
}

// The summary's texts are UTF-8 already; only control characters are shown escaped.
void report(std::ostream &stream, const std::string &text)
{
    // Splits at line feeds first, so that terminalBytes sees single lines and the breaks
    // themselves are not escaped. "a\nb" gives two lines; a text that is empty or ends in a line
    // feed gives a blank last line, because the loop also runs with start equal to the size.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        stream << terminalBytes(text.substr(start, end - start)) << '\n';
        start = end + 1;
    }
}

} // namespace

// Works in a fixed order: read the source, load the existing tree, merge in memory, write, then
// report. Each failure before the write returns early, so OUT.vxf is left as it was.
int runImport(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    // A value means the run ends here with that exit code. The indexing of args[0] to args[2]
    // below has no size check of its own and relies on this step.
    if (const std::optional<int> done = parseArguments(kImport, args, a, out, err))
        return *done;
    ImportSource source;
    if (!parseImportSource(QString::fromStdString(args[0]), source))
        return usageError(kImport, err);
    // "registry": PuTTY's sessions in the user's registry, where Windows keeps them.
    const bool fromRegistry = source == ImportSource::Putty && args[1] == "registry";
    // Null unless the registry is the source; the choice below dereferences it only in that case.
    // For the other formats "registry" is an ordinary path.
    const std::unique_ptr<RegistryStore> registry = fromRegistry ? makeUserRegistry() : nullptr;
    ImportResult result = fromRegistry ? readPuttyRegistrySessions(*registry)
                                       : readImportSource(source, QFile::decodeName(args[1].c_str()));
    if (!result.ok()) {
        err << "vxf: " << displayName(args[1]) << ": ";
        report(err, result.error);
        return ExitFailed;
    }

    // The tree file to add to, or a new one.
    const std::string &treePath = args[2];
    // Stays empty when the file does not exist, so the import then makes up the whole tree.
    NodeTree tree;
    if (QFileInfo::exists(QFile::decodeName(treePath.c_str()))) {
        const FileReadResult read = readFileBytes(treePath);
        if (!read.ok()) {
            err << "vxf: "
                << formatText(translate("vxf", "cannot read %1: %2"), {displayName(treePath), std::strerror(read.error)})
                << '\n';
            return ExitFailed;
        }
        const TreeLoadResult loaded = loadTreeFile(read.bytes, tree);
        if (!loaded.read.ok()) {
            err << "vxf: "
                << formatText(translate("vxf", "%1: %2 at offset %3; nothing imported"),
                              {displayName(treePath), treeReadStatusName(loaded.read.status),
                               std::to_string(loaded.read.offset)})
                << '\n';
            return ExitFailed;
        }
    }

    // Taken once, so that the date fields and the short time text passed to importedNodes describe
    // the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    // Connections whose user has a login of that name log in with it.
    const std::unique_ptr<RegistryStore> userRegistry = makeUserRegistry();
    // Holds on to the store behind userRegistry, which therefore has to stay alive as long as this
    // key is used.
    RegistrySettingsKey settings(*userRegistry);
    std::vector<std::string> logins;
    for (const QString &name : KeychainLoginStore(settings).loginNames())
        logins.push_back(name.toStdString());
    // The imported nodes are serialised and then loaded by the same loader as a tree file, this
    // time with the import option and into the tree that already holds the file's nodes.
    const NodeList nodes = importedNodes(result, localTime(now), shortTimeNow(now), defaultColorString(), logins);
    std::string bytes;
    writeNodeArray(nodes, bytes);
    TreeLoadOptions asImport;
    asImport.import = true;
    loadTreeFile(bytes, tree, asImport);
    // Has to follow the load, since a clash between old and new siblings shows only once both are
    // in the tree.
    const int renamed = makeNamesUnique(tree, tree.top());

    std::string file;
    // The summary comes after this check, so nothing is announced as added unless the file was
    // written.
    if (!writeTreeFile(tree, file) || !writeOut(treePath, file, out, err))
        return ExitFailed;
    report(out, importSummary(result, true));
    // One and many have separate texts for the translators; with zero renamed nothing is printed.
    if (renamed == 1)
        out << translate("vxf", "1 imported item was renamed to avoid duplicate names among siblings.") << '\n';
    else if (renamed > 1)
        out << formatText(translate("vxf", "%1 imported items were renamed to avoid duplicate names among siblings."),
                          {std::to_string(renamed)})
            << '\n';
    return ExitOk;
}

// Works on the flat node list rather than a NodeTree, and finds each node's ancestors by its index
// in that list.
int runExport(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kExport, args, a, out, err))
        return *done;
    ExportFormat format;
    if (!parseExportFormat(args[0], format))
        return usageError(kExport, err);
    std::string bytes;
    if (!readInputFile(args[1], bytes, err))
        return ExitFailed;
    NodeList data;
    const TreeReadResult read = readNodeArray(bytes, data);
    if (!read.ok()) {
        err << "vxf: "
            << formatText(translate("vxf", "%1: %2 at offset %3; nothing exported"),
                          {displayName(args[1]), treeReadStatusName(read.status), std::to_string(read.offset)})
            << '\n';
        return ExitFailed;
    }
    // Decodes all macros before the loop below, because a node's assembled macro also draws on its
    // ancestors' records; decoding one by one inside the loop could mix both forms.
    for (NodeRecord &record : data)
        record.macro = decodeField(record.macro);

    std::vector<ExportEntry> entries;
    // Goes by index because FlatLineage needs the node's position in `data`, not just its record.
    for (int i = 0; i < static_cast<int>(data.size()); ++i) {
        const NodeRecord &record = data[static_cast<std::size_t>(i)];
        if (isSeparatorName(record.name))
            continue;
        const FlatLineage lineage(data, i);
        const AssembledMacro macro = assembleMacro(lineage, true, RunnerProgram::TrayLauncher);
        ExportEntry entry;
        // Counts down, so the lineage's highest index comes first in the path and index 0 last:
        // with a count of 3 the order is 2, 1, 0.
        for (int up = lineage.count() - 1; up >= 0; --up)
            entry.path.push_back(fromWindows1252(unescapeName(lineage.name(up))).toStdString());
        // Folders (nodes without a macro of their own) are no connections.
        if (trimBlanks(record.macro).empty() || macro.tooLarge)
            continue;
        entry.macro = macro.text;
        // Offset at which the last assembled part starts. With 120 bytes of text and a last part
        // of 30, ownFrom is 90. Without parts it keeps its default.
        if (!macro.partSizes.empty())
            entry.ownFrom = macro.text.size() - macro.partSizes.back();
        entries.push_back(std::move(entry));
    }
    const ExportResult result = exportConnections(entries, format);
    if (!writeOut(args[2], result.text, out, err))
        return ExitFailed;
    // With "-" the exported data itself goes to standard output, so the report moves to `err` to
    // keep the two apart.
    report(args[2] == "-" ? err : out, exportSummary(result));
    return ExitOk;
}

} // namespace vantor::vxf
