// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/NodeRecord.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Connections brought in from other programs' stores: the OpenSSH client
// configuration, PuTTY and KiTTY saved sessions, mRemoteNG's connection file
// and CSV. Each reader turns its source into ImportedConnection entries (texts
// in UTF-8, as the sources hold them) and says what it skipped and why;
// importedNodes() then makes tree records of them whose macros are the
// wizard's connection scripts. No password is ever taken over.
//
// Readers work on texts the caller has read; a source larger than
// kMaxImportSourceBytes is refused before it is parsed.

enum class ImportProtocol { Ssh2, Ssh1, Telnet, Serial };

struct ImportedConnection {
    // Folder names from the outermost down; empty for a first-level node.
    std::vector<std::string> folders;
    std::string name;
    ImportProtocol protocol = ImportProtocol::Ssh2;
    std::string host;
    // 0: the protocol's usual port (22, 23). For a serial line: unused.
    int port = 0;
    std::string user;
    std::string identityFile;
    // Serial connections: the COM port number and the speed (0: 9600).
    int serialPort = 0;
    int serialSpeed = 0;
    // Place in the source among connections and folders, from 0.
    std::size_t order = 0;

    bool operator==(const ImportedConnection &) const = default;
};

struct SkippedEntry {
    std::string entry;  // how the source names it ("Host *.lab", "session web")
    std::string reason; // "a host pattern", "protocol RDP is not supported"

    bool operator==(const SkippedEntry &) const = default;
};

struct ImportResult {
    std::vector<ImportedConnection> connections;
    // Folders of the source in their order, also those that end up empty.
    std::vector<std::vector<std::string>> folders;
    // Place in the source of each folder, counted with the connections.
    std::vector<std::size_t> folderOrder;
    std::vector<SkippedEntry> skipped;
    // Set when the source as a whole is refused; nothing is imported then.
    std::string error;

    bool ok() const { return error.empty(); }
};

inline constexpr std::size_t kMaxImportSourceBytes = 16u << 20;
inline constexpr std::size_t kMaxImportEntries = 100000;
inline constexpr int kMaxIncludeDepth = 16;
inline constexpr std::size_t kMaxIncludedFiles = 256;
inline constexpr int kMaxXmlDepth = 64;

int defaultPort(ImportProtocol protocol);
// "ssh2", "ssh1", "telnet", "serial": the words of CSV files and of vxf.
const char *protocolName(ImportProtocol protocol);
bool parseProtocolName(std::string_view text, ImportProtocol &protocol);

// --- OpenSSH client configuration ------------------------------------------------

// One file an Include names, as the resolver found it.
struct IncludedFile {
    std::string path;
    std::string text;
};
// Expands one Include argument (globs, "~", paths relative to ~/.ssh) seen
// in file `from` to the files it names, in the order ssh reads them. Sets
// error (and returns nothing) when it cannot.
using SshIncludeResolver =
    std::function<std::vector<IncludedFile>(const std::string &pattern, const std::string &from, std::string &error)>;

// Every concrete alias of a Host line becomes a connection whose values are
// what ssh would take for it: the first value of each keyword among the
// blocks that match the alias (patterns included, "Host *" too). Host lines
// with only patterns, and Match blocks, are skipped and counted.
ImportResult importSshConfig(std::string_view text, const std::string &path, const SshIncludeResolver &resolver);

// --- PuTTY and KiTTY saved sessions -------------------------------------------

// The values of one session: PuTTY's "Key=Value" lines or KiTTY's
// "Key\Value\" lines.
std::map<std::string, std::string> parseSessionFile(std::string_view text);
// "Web%20server" -> "Web server": PuTTY's escaping of session names.
std::string unescapeSessionName(std::string_view name);
// Adds the session (its name as stored, escaped) to result. KiTTY's
// "Folder" value places it in a folder.
void importPuttySession(const std::string &storedName, const std::map<std::string, std::string> &values,
                        ImportResult &result);

// --- mRemoteNG --------------------------------------------------------------------

// confCons.xml: containers become folders; SSH1, SSH2, Telnet and serial
// connections become nodes; passwords are never read. An encrypted file, a
// document type declaration and nesting deeper than kMaxXmlDepth are refused.
ImportResult importMremoteng(std::string_view xml);

// --- CSV ------------------------------------------------------------------------

// A header row names the columns (any order, any letter case): "folder"
// (the folder path, "\" or "/" between names), "name", "protocol", "host",
// "port", "user" and, optionally, "keyfile". Fields may be quoted as RFC 4180
// says. For serial connections "host" is the line ("COM3") and "port" the
// speed.
ImportResult importCsv(std::string_view text);

// --- Into the tree ---------------------------------------------------------------

// The connection macro the wizard would write for entry, without a
// password: SSH asks for it (/ask4passwd), Telnet prompts for it. When
// logins holds a login named like the entry's user, the macro logs in with
// that login's markers ($user:NAME$, $password:NAME$) instead, which a run
// fills in from the login store.
std::string importedConnectionScript(const ImportedConnection &entry, const LocalTime &now,
                                     const std::string &shortTime, const std::vector<std::string> &logins = {});

// Records in file pre-order (levels from 1) for the folders and connections
// of result: folders are nodes without a macro, names are converted to
// Windows-1252 and escaped. An entry whose texts hold characters that code
// page lacks is moved to the skipped list. Names are not made unique here:
// the tree that takes the records does that, as for any import.
NodeList importedNodes(ImportResult &result, const LocalTime &now, const std::string &shortTime,
                       std::string_view defaultColors, const std::vector<std::string> &logins = {});

// The text of a preview ("3 connections in 1 folder to import") or of the
// report after the import ("3 connections in 1 folder imported"), then one
// line per skipped entry ("Host *.lab: a host pattern").
std::string importSummary(const ImportResult &result, bool done);

} // namespace vantor
