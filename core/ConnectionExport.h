// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ConnectionImport.h"
#include "core/NodeRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// What a TTL macro's connect command line says: the target of Tera Term's
// command line inside `connect '...'` ("host:port /ssh /2 /user=bob",
// "/C=3 /BAUD=115200", "telnet://host:23"). Only a literal argument can be
// read; `connect connectstr` and the like cannot.
struct ConnectTarget {
    ImportProtocol protocol = ImportProtocol::Ssh2;
    std::string host;
    int port = 0;
    std::string user;
    std::string identityFile;
    int serialPort = 0;
    int serialSpeed = 0;

    bool operator==(const ConnectTarget &) const = default;
};

// Why a macro gives no target.
enum class ConnectParse { Found, NoConnect, NotLiteral, NoHost };

struct ConnectParseResult {
    ConnectParse status = ConnectParse::NoConnect;
    ConnectTarget target;
};

// Reads the first connect command of macro (decoded TTL, CR LF or LF lines)
// at or after byte connectFrom (the node's own part of an assembled macro:
// an ancestor's connect is the ancestor's). A user name the macro assigns to
// "username" as a literal before the connect, anywhere in it, is taken when
// the command line names none (the wizard's Telnet scripts log in that way).
ConnectParseResult parseConnectMacro(std::string_view macro, std::size_t connectFrom = 0);

// Reads Tera Term's command-line options as its own parser splits them:
// blanks separate options except inside "..." or '...'.
std::vector<std::string> splitTeraTermOptions(std::string_view commandLine);

enum class ExportFormat { Csv, SshConfig };
bool parseExportFormat(std::string_view text, ExportFormat &format);

// One node to export: its path of names (UTF-8, outermost first, the node
// itself last) and its macro as a run assembles it (decoded), whose own part
// starts at ownFrom.
struct ExportEntry {
    std::vector<std::string> path;
    std::string macro;
    std::size_t ownFrom = 0;
};

struct ExportResult {
    std::string text;      // the file's contents (UTF-8, LF line breaks)
    int exported = 0;
    std::vector<SkippedEntry> skipped;
};

// CSV with the header "folder,name,protocol,host,port,user,keyfile", or an
// OpenSSH client configuration with one Host block per connection (serial
// lines and Telnet cannot go there and are reported).
ExportResult exportConnections(const std::vector<ExportEntry> &entries, ExportFormat format);

// A short report: "3 connections exported." and one line per node left out.
std::string exportSummary(const ExportResult &result);

} // namespace vantor
