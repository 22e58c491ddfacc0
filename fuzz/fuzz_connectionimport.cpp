// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the readers of other programs' connection stores
// (OpenSSH configuration with Include, PuTTY and KiTTY session files,
// mRemoteNG's XML, CSV), the records made of them and the connect lines read
// back for export. The first byte picks the reader.
//
//   build-fuzz/fuzz/fuzz_connectionimport -max_total_time=600 NEW_DIR fuzz/corpus/connectionimport
#include "core/ConnectionExport.h"
#include "core/ConnectionImport.h"
#include "core/NodeText.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 5;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    ImportResult result;
    switch (kind) {
    case 0: {
        // Every Include names this same text again: a loop the reader must cut.
        const SshIncludeResolver resolver = [&text](const std::string &, const std::string &, std::string &) {
            return std::vector<IncludedFile>{{"included", text}};
        };
        result = importSshConfig(text, "config", resolver);
        break;
    }
    case 1: importPuttySession("fuzz%20session", parseSessionFile(text), result); break;
    case 2: result = importMremoteng(text); break;
    case 3: result = importCsv(text); break;
    case 4: {
        const ConnectParseResult parsed = parseConnectMacro(text);
        require(parsed.status != ConnectParse::Found || !parsed.target.host.empty() ||
                parsed.target.protocol == ImportProtocol::Serial);
        return 0;
    }
    }
    require(result.ok() || (result.connections.empty() && result.skipped.empty()) || kind == 1);
    require(result.connections.size() + result.skipped.size() <= kMaxImportEntries + 1);
    const std::size_t connections = result.connections.size();
    const std::size_t skipped = result.skipped.size();
    const NodeList nodes = importedNodes(result, LocalTime{}, "00:00", "");
    // Each entry is either kept or moved to the skipped list, never lost.
    require(result.connections.size() + result.skipped.size() == connections + skipped);
    int level = 0;
    for (const NodeRecord &node : nodes) {
        require(node.level >= 1 && node.level <= level + 1);
        level = node.level;
    }
    std::vector<ExportEntry> entries;
    for (const NodeRecord &node : nodes)
        entries.push_back({{unescapeName(node.name)}, decodeField(node.macro)});
    exportConnections(entries, ExportFormat::Csv);
    exportConnections(entries, ExportFormat::SshConfig);
    importSummary(result, false);
    return 0;
}
