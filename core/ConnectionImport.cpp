// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConnectionImport.h"

#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/LoginMarkers.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"
#include "core/Stamp.h"
#include "core/WizardScript.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

namespace vantor {

namespace {

// Splits text into lines (LF, CR LF or CR).
template <typename F>
void forEachLine(std::string_view text, F &&f)
{
    // An empty line inside the text is passed on too, but a break at the very end adds no last
    // empty line.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        f(text.substr(start, end - start));
        // CR LF is one break: without this step "a", CR, LF, "b" would give an empty line between
        // a and b.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

// Blanks around the number are accepted, which std::from_chars alone would refuse in front. value
// changes only on success, so a caller can pass a field of the connection itself and find its
// earlier content there after a failure.
bool parseNumber(std::string_view text, int &value, int min, int max)
{
    text = trimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

std::string tooManyEntriesText()
{
    return formatText(translate("ConnectionImport", "The source holds more than %1 entries."),
                      {std::to_string(kMaxImportEntries)});
}

std::string unsupportedProtocolText(const std::string &protocol)
{
    return formatText(translate("ConnectionImport", "protocol %1 is not supported"), {protocol});
}

std::string badSerialLineText(const std::string &line)
{
    return formatText(translate("ConnectionImport", "the serial line \"%1\" is no COM port"), {line});
}

std::string badPortText(const std::string &port)
{
    return formatText(translate("ConnectionImport", "the port \"%1\" is not a number"), {port});
}

std::string noHostText()
{
    return translate("ConnectionImport", "no host name");
}

// True also means that the error is set, so callers return result at once. Shifting by 20 divides
// by 1048576 and turns the byte limit into MiB for the message.
bool tooLarge(std::string_view text, ImportResult &result)
{
    if (text.size() <= kMaxImportSourceBytes)
        return false;
    result.error = formatText(translate("ConnectionImport", "The file is larger than %1 MiB."),
                              {std::to_string(kMaxImportSourceBytes >> 20)});
    return true;
}

// Called before an entry is added; skipped entries count as well as connections. At the limit the
// whole result is thrown away, which leaves just the error and no half-finished import for the
// caller to take up.
bool entryLimitReached(ImportResult &result)
{
    if (result.connections.size() + result.skipped.size() < kMaxImportEntries)
        return false;
    result = ImportResult();
    result.error = tooManyEntriesText();
    return true;
}

void addFolder(ImportResult &result, const std::vector<std::string> &folders)
{
    // Every prefix of a folder path is a folder too.
    for (std::size_t n = 1; n <= folders.size(); ++n) {
        // For {a, b} this adds {a} and then {a, b}, unless they are known already, so a parent is
        // listed before its children.
        std::vector<std::string> prefix(folders.begin(), folders.begin() + static_cast<std::ptrdiff_t>(n));
        if (std::find(result.folders.begin(), result.folders.end(), prefix) == result.folders.end()) {
            // Folders and connections draw their places from one sequence: the sum of both counts
            // grows by one with each addition, so no two items share a place. importedNodes sorts
            // by it to restore the order of the source.
            result.folderOrder.push_back(result.folders.size() + result.connections.size());
            result.folders.push_back(std::move(prefix));
        }
    }
}

void addConnection(ImportResult &result, ImportedConnection connection)
{
    // The depth is checked before addFolder runs, so a refused connection leaves no folders
    // behind.
    if (connection.folders.size() > static_cast<std::size_t>(kMaxXmlDepth)) {
        result.skipped.push_back({connection.name, formatText(translate("ConnectionImport", "its folders nest deeper than %1 levels"),
                                                              {std::to_string(kMaxXmlDepth)})});
        return;
    }
    // New folders go in first, which gives them lower places than the connection inside them.
    addFolder(result, connection.folders);
    connection.order = result.folders.size() + result.connections.size();
    result.connections.push_back(std::move(connection));
}

// "COM3", "3", "/dev/ttyS2" (-> 3): the COM port number Tera Term's /C= takes.
bool parseSerialLine(std::string_view line, int &port)
{
    line = trimBlanks(line);
    if (startsWithNoCase(line, "COM"))
        line.remove_prefix(3);
    else if (startsWithNoCase(line, "/dev/ttyS") || startsWithNoCase(line, "/dev/ttyUSB")) {
        // COM ports count from 1 and these devices from 0, hence n + 1 below. Reading into n first
        // leaves port unchanged on failure.
        int n = 0;
        // 9 and 11 are the lengths of the two prefixes. "/dev/ttyUSB0" leaves "0" and so becomes
        // port 1.
        line.remove_prefix(startsWithNoCase(line, "/dev/ttyS") ? 9 : 11);
        if (!parseNumber(line, n, 0, 254))
            return false;
        port = n + 1;
        return true;
    }
    return parseNumber(line, port, 1, 256);
}

// --- OpenSSH ----------------------------------------------------------------------

// ssh's glob match of one pattern: "*" any run, "?" one character; host
// names compare without regard to letter case.
bool globMatch(std::string_view pattern, std::string_view text)
{
    // Matches from left to right and remembers the last "*" and where its run began. On a mismatch
    // that run is made one character longer and matching resumes behind the star. For "*.lan" and
    // "a.b.lan" the run grows to "a.b" before ".lan" fits. Earlier stars need no second try, so
    // there is no recursion.
    std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        // The literal comparison comes before the test for "*", so a star in text would be matched
        // as itself and open no run. importSshConfig keeps to this by passing only aliases without
        // pattern characters.
        if (p < pattern.size() && (pattern[p] == '?' || sameLetterNoCase(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run; other leftover characters mean that the text
    // was too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool isPattern(std::string_view word)
{
    // "!" counts too: a negated word says which hosts to leave out, not which one to connect to.
    return word.find_first_of("*?!") != std::string_view::npos;
}

// A Host line's patterns match alias when one positive pattern matches and
// no negated one does.
bool hostLineMatches(const std::vector<std::string> &patterns, std::string_view alias)
{
    bool matched = false;
    for (const std::string &pattern : patterns) {
        // A negated match decides at once, wherever it stands, while a positive one has to wait
        // for the patterns after it: "web* !web3" takes web1 and refuses web3. A line of negated
        // patterns alone matches nothing.
        if (!pattern.empty() && pattern.front() == '!') {
            if (globMatch(std::string_view(pattern).substr(1), alias))
                return false;
        } else if (globMatch(pattern, alias)) {
            matched = true;
        }
    }
    return matched;
}

// Splits a configuration line into keyword and arguments: "Key value",
// "Key=value", "Key = value"; arguments may be quoted with "...".
bool splitSshLine(std::string_view line, std::string &keyword, std::vector<std::string> &args)
{
    line = trimBlanks(line);
    if (line.empty() || line.front() == '#')
        return false;
    std::size_t i = 0;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '=')
        ++i;
    // ssh keywords ignore letter case; in lower case they can be compared with plain literals and
    // serve as map keys later.
    keyword = asciiLower(line.substr(0, i));
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    // At most one "=" is passed over, and blanks around it do not matter: "Port 22", "Port=22" and
    // "Port = 22" all give the keyword port and the argument 22.
    if (i < line.size() && line[i] == '=')
        ++i;
    args.clear();
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // "#" begins a comment only where an argument could start; in the middle of an argument it
        // is an ordinary character.
        if (i >= line.size() || line[i] == '#')
            break;
        std::string arg;
        if (line[i] == '"') {
            ++i;
            // Without a closing quote the argument runs to the end of the line. A quoted argument
            // may also be empty, and is still added.
            while (i < line.size() && line[i] != '"')
                arg += line[i++];
            if (i < line.size())
                ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                arg += line[i++];
        }
        args.push_back(std::move(arg));
    }
    // The keyword is empty when the line begins with "=", and such a line is passed over like a
    // comment.
    return !keyword.empty();
}

// One Host or Match section. The blocks are kept in reading order, because the first value found
// for a keyword is the one that counts.
struct SshBlock {
    std::vector<std::string> patterns; // empty: the lines before the first Host
    bool isMatch = false;
    std::vector<std::pair<std::string, std::string>> values; // keyword (lower case), first argument
};

// Gathers a configuration and the files it includes into one list of blocks. resolver and result
// are references and have to outlive the reader. importSshConfig fills the members by position, so
// their order matters. files and bytes add up over the whole recursion, while depth belongs to a
// single branch of it.
struct SshReader {
    const SshIncludeResolver &resolver;
    ImportResult &result;
    std::vector<SshBlock> blocks;
    std::size_t files = 0;
    std::size_t bytes = 0;

    // False means that result.error is set and the import ends. Three limits bound the recursion:
    // a file that includes itself stops at the depth limit, and a wide set of includes at the
    // number of files, the first one counted too, or at the sum of their sizes.
    bool read(std::string_view text, const std::string &path, int depth)
    {
        if (depth > kMaxIncludeDepth) {
            result.error = formatText(translate("ConnectionImport", "Include nests deeper than %1 files in %2."),
                                      {std::to_string(kMaxIncludeDepth), path});
            return false;
        }
        if (++files > kMaxIncludedFiles) {
            result.error = formatText(translate("ConnectionImport", "Include names more than %1 files."),
                                      {std::to_string(kMaxIncludedFiles)});
            return false;
        }
        // Added up before the file is split into lines, so the file that goes over the limit is
        // not parsed.
        bytes += text.size();
        if (bytes > kMaxImportSourceBytes) {
            result.error = formatText(translate("ConnectionImport", "The configuration and its included files are larger than %1 MiB."),
                                      {std::to_string(kMaxImportSourceBytes >> 20)});
            return false;
        }
        bool ok = true;
        std::string keyword;
        std::vector<std::string> args;
        // forEachLine cannot be stopped early, so after a failure ok makes the remaining lines do
        // nothing. keyword and args are locals of this call, so the nested read of an included
        // file does not overwrite them.
        forEachLine(text, [&](std::string_view line) {
            if (!ok || !splitSshLine(line, keyword, args))
                return;
            if (keyword == "host" || keyword == "match") {
                SshBlock block;
                block.isMatch = keyword == "match";
                block.patterns = args;
                blocks.push_back(std::move(block));
            } else if (keyword == "include") {
                for (const std::string &pattern : args) {
                    std::string error;
                    // Without a resolver an Include gives no files and is passed over without an
                    // error.
                    const std::vector<IncludedFile> included = resolver ? resolver(pattern, path, error)
                                                                        : std::vector<IncludedFile>{};
                    if (!error.empty()) {
                        result.error = error;
                        ok = false;
                        return;
                    }
                    for (const IncludedFile &file : included) {
                        // The blocks of the included file are appended to the same list at this
                        // point, between those read before and after the Include line.
                        if (!read(file.text, file.path, depth + 1)) {
                            ok = false;
                            return;
                        }
                    }
                }
            } else if (!args.empty()) {
                // Values ahead of the first Host or Match line need a block as well: one without
                // patterns, which importSshConfig applies to all aliases.
                if (blocks.empty())
                    blocks.emplace_back();
                // Just the first argument of a keyword is kept.
                blocks.back().values.emplace_back(keyword, args.front());
            }
        });
        return ok;
    }
};

// %h (the host name given), %% and %r-free tokens of HostName.
std::string expandHostName(std::string_view value, std::string_view alias)
{
    // With the alias web, "%h.lan" gives "web.lan". "%%" is taken as a pair, so "%%h" gives the
    // text "%h" and not the alias. Other tokens and a "%" at the end stay as they are.
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 1 < value.size()) {
            if (value[i + 1] == 'h') {
                out += alias;
                ++i;
                continue;
            }
            if (value[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

} // namespace

// Several importers and the exporter's parser compare with this number to store 0 for a standard
// port, and importedConnectionScript puts the number back. The 0 for a serial line says that it
// has no network port.
int defaultPort(ImportProtocol protocol)
{
    switch (protocol) {
    case ImportProtocol::Telnet: return 23;
    case ImportProtocol::Serial: return 0;
    case ImportProtocol::Ssh1:
    case ImportProtocol::Ssh2: break;
    }
    return 22;
}

// These names go into the protocol column of the CSV export and parseProtocolName reads them back,
// so the two functions have to stay in step.
const char *protocolName(ImportProtocol protocol)
{
    switch (protocol) {
    case ImportProtocol::Ssh1: return "ssh1";
    case ImportProtocol::Telnet: return "telnet";
    case ImportProtocol::Serial: return "serial";
    case ImportProtocol::Ssh2: break;
    }
    return "ssh2";
}

bool parseProtocolName(std::string_view text, ImportProtocol &protocol)
{
    // A plain "ssh" means version 2. On false protocol is left unchanged.
    text = trimBlanks(text);
    if (equalsNoCase(text, "ssh") || equalsNoCase(text, "ssh2"))
        protocol = ImportProtocol::Ssh2;
    else if (equalsNoCase(text, "ssh1"))
        protocol = ImportProtocol::Ssh1;
    else if (equalsNoCase(text, "telnet"))
        protocol = ImportProtocol::Telnet;
    else if (equalsNoCase(text, "serial"))
        protocol = ImportProtocol::Serial;
    else
        return false;
    return true;
}

// Works in two passes: the reader first collects the blocks of all files, then each Host word that
// is no pattern becomes a connection. The passes cannot be merged, since a block further down,
// such as a closing "Host *", still contributes values to an alias above it.
ImportResult importSshConfig(std::string_view text, const std::string &path, const SshIncludeResolver &resolver)
{
    ImportResult result;
    SshReader reader{resolver, result, {}, 0, 0};
    if (tooLarge(text, result) || !reader.read(text, path, 0))
        return result;

    std::set<std::string> seen;
    for (const SshBlock &block : reader.blocks) {
        // The conditions of a Match block are not evaluated. It is reported here, and its values
        // are left out of the collecting loop below.
        if (block.isMatch) {
            std::string what = "Match";
            for (const std::string &arg : block.patterns)
                what += " " + arg;
            result.skipped.push_back({what, translate("ConnectionImport", "Match blocks are not imported")});
            continue;
        }
        if (block.patterns.empty())
            continue; // values before the first Host line apply to every host
        bool concrete = false;
        for (const std::string &alias : block.patterns) {
            if (isPattern(alias))
                continue;
            // Set before the test for repeats, so a block whose aliases were all handled earlier
            // is not reported as a pattern.
            concrete = true;
            // A second mention of an alias, in whatever letter case, adds nothing: the first one
            // already gathered the values from all matching blocks.
            if (!seen.insert(asciiLower(alias)).second)
                continue;
            if (entryLimitReached(result))
                return result;
            // ssh takes the first value of each keyword among matching blocks.
            std::map<std::string, std::string> values;
            // map::emplace keeps an existing key, so the earliest block wins. With "Host web"
            // setting User bob, followed by "Host *" setting User root and Port 2222, web gets the
            // user bob and the port 2222.
            for (const SshBlock &other : reader.blocks) {
                if (other.isMatch || (!other.patterns.empty() && !hostLineMatches(other.patterns, alias)))
                    continue;
                for (const auto &[keyword, value] : other.values)
                    values.emplace(keyword, value);
            }
            ImportedConnection connection;
            connection.name = alias;
            const auto hostName = values.find("hostname");
            // Without a HostName line the alias itself is the address.
            connection.host = hostName == values.end() ? alias : expandHostName(hostName->second, alias);
            connection.user = values.count("user") ? values["user"] : std::string();
            connection.identityFile = values.count("identityfile") ? values["identityfile"] : std::string();
            // A port that is no number from 1 to 65535 drops the connection with a reason instead
            // of leading to the default port.
            if (values.count("port") && !parseNumber(values["port"], connection.port, 1, 65535)) {
                result.skipped.push_back({"Host " + alias, badPortText(values["port"])});
                continue;
            }
            if (connection.port == 22)
                connection.port = 0;
            addConnection(result, std::move(connection));
        }
        // A block of nothing but patterns gives no connection and is reported, although its values
        // were used for the aliases that it matches.
        if (!concrete) {
            std::string what = "Host";
            for (const std::string &arg : block.patterns)
                what += " " + arg;
            result.skipped.push_back({what, translate("ConnectionImport", "a host pattern")});
        }
    }
    return result;
}

// --- PuTTY ---------------------------------------------------------------------------

std::map<std::string, std::string> parseSessionFile(std::string_view text)
{
    // Where a key is repeated, the first line counts, since emplace does not replace.
    std::map<std::string, std::string> values;
    forEachLine(text, [&](std::string_view line) {
        if (line.empty())
            return;
        // KiTTY: "Key\Value\" (a backslash in the value is doubled).
        const std::size_t eq = line.find('=');
        const std::size_t bs = line.find('\\');
        // Whichever separator comes first decides the form: "HostName\srv\" is split at the
        // backslash, while "LogFile=C:\logs\" has "=" in front and is taken as key and value, with
        // its last backslash kept.
        if (bs != std::string_view::npos && (eq == std::string_view::npos || bs < eq) && line.back() == '\\') {
            std::string value;
            // Leaves out the closing backslash. For a line such as "Key\" the subtraction wraps
            // round to npos and substr starts at the end, so the value is empty.
            std::string_view rest = line.substr(bs + 1, line.size() - bs - 2);
            for (std::size_t i = 0; i < rest.size(); ++i) {
                value += rest[i];
                if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == '\\')
                    ++i;
            }
            values.emplace(std::string(line.substr(0, bs)), std::move(value));
        } else if (eq != std::string_view::npos) {
            values.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        }
    });
    return values;
}

std::string unescapeSessionName(std::string_view name)
{
    // "My%20Server" becomes "My Server". Bytes are decoded one at a time, so a character of
    // several bytes arrives as its separate bytes in order. A "%" without two hex digits behind it
    // stays in the name.
    std::string out;
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size() + 0 && hex(name[i + 1]) >= 0 && hex(name[i + 2]) >= 0) {
            out += static_cast<char>(hex(name[i + 1]) * 16 + hex(name[i + 2]));
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

// Adds one connection or one skipped entry to result, or nothing for the stored defaults, so one
// result can collect many sessions. At the entry limit it is replaced by an error, and nothing is
// returned, so the caller has to look at result.ok() between calls.
void importPuttySession(const std::string &storedName, const std::map<std::string, std::string> &values,
                        ImportResult &result)
{
    const std::string name = unescapeSessionName(storedName);
    const std::string what = formatText(translate("ConnectionImport", "session %1"), {name});
    if (name == "Default Settings")
        return; // PuTTY's defaults, no connection
    if (entryLimitReached(result))
        return;
    const auto value = [&](const char *key) {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    ImportedConnection connection;
    connection.name = name;
    // The protocol is settled first: it decides which keys are read and, through defaultPort,
    // which port number is stored as 0. A session that does not name one is taken as SSH.
    const std::string protocol = asciiLower(value("Protocol"));
    if (protocol == "ssh" || protocol.empty()) {
        // SshProt: 0 and 1 prefer or demand SSH-1; 2 and 3 SSH-2.
        const std::string version = value("SshProt");
        connection.protocol = version == "0" || version == "1" ? ImportProtocol::Ssh1 : ImportProtocol::Ssh2;
    } else if (protocol == "telnet") {
        connection.protocol = ImportProtocol::Telnet;
    } else if (protocol == "serial") {
        connection.protocol = ImportProtocol::Serial;
    } else {
        result.skipped.push_back({what, unsupportedProtocolText(protocol)});
        return;
    }
    if (connection.protocol == ImportProtocol::Serial) {
        if (!parseSerialLine(value("SerialLine"), connection.serialPort)) {
            result.skipped.push_back({what, badSerialLineText(value("SerialLine"))});
            return;
        }
        // An unreadable speed is not reported: 0 means unset, and importedConnectionScript then
        // uses 9600.
        if (!value("SerialSpeed").empty() && !parseNumber(value("SerialSpeed"), connection.serialSpeed, 1, 10000000))
            connection.serialSpeed = 0;
    } else {
        std::string host = std::string(trimBlanks(value("HostName")));
        // PuTTY accepts "user@host" in the host field.
        if (const std::size_t at = host.rfind('@'); at != std::string::npos) {
            // The last "@" divides the two parts. A UserName value of the session, read below,
            // replaces this user.
            connection.user = host.substr(0, at);
            host.erase(0, at + 1);
        }
        if (host.empty()) {
            result.skipped.push_back({what, noHostText()});
            return;
        }
        connection.host = host;
        if (!value("UserName").empty())
            connection.user = value("UserName");
        connection.identityFile = value("PublicKeyFile");
        int port = 0;
        // An unreadable port number is passed over here, not reported as in importCsv, and leaves
        // the protocol's default.
        if (parseNumber(value("PortNumber"), port, 1, 65535) && port != defaultPort(connection.protocol))
            connection.port = port;
    }
    // KiTTY keeps a folder per session ("Default" is none).
    const std::string folder = value("Folder");
    if (!folder.empty() && folder != "Default") {
        std::string part;
        // The added backslash closes the last part, so it needs no step of its own behind the
        // loop: "a/b" is read as "a/b\" and gives a and b. Empty parts, from a leading or doubled
        // separator, are dropped.
        for (char c : folder + "\\") {
            if (c == '\\' || c == '/') {
                if (!part.empty())
                    connection.folders.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
    }
    addConnection(result, std::move(connection));
}

// --- mRemoteNG -----------------------------------------------------------------------

namespace {

// Just enough XML for a connection file: elements, attributes, comments,
// processing instructions and the predefined and numeric entities. A
// document type declaration (and with it any entity of the file's own) is
// refused, so no entity can expand.
class XmlScanner
{
public:
    // One tag as the scanner finds it. selfClosing and closing let importMremoteng follow the
    // nesting, which the scanner itself does not check.
    struct Element {
        std::string name;
        std::map<std::string, std::string> attributes;
        bool selfClosing = false;
        bool closing = false;
    };

    // Only a view is kept, so the text has to outlive the scanner.
    explicit XmlScanner(std::string_view text) : m_text(text) {}

    // The next tag; false at the end or on an error (error() says which).
    bool next(Element &element)
    {
        while (m_pos < m_text.size()) {
            // Each round jumps to the next "<", so text between tags is passed over unread.
            const std::size_t lt = m_text.find('<', m_pos);
            if (lt == std::string_view::npos)
                return false;
            m_pos = lt;
            // Comments and CDATA sections also begin with "<!", so they have to be recognized
            // before the test that refuses everything else of that form.
            if (m_text.substr(m_pos, 4) == "<!--") {
                const std::size_t end = m_text.find("-->", m_pos + 4);
                if (end == std::string_view::npos)
                    return fail(translate("ConnectionImport", "a comment is not closed"));
                m_pos = end + 3;
                continue;
            }
            if (m_text.substr(m_pos, 2) == "<?") {
                const std::size_t end = m_text.find("?>", m_pos + 2);
                if (end == std::string_view::npos)
                    return fail(translate("ConnectionImport", "a processing instruction is not closed"));
                m_pos = end + 2;
                continue;
            }
            // A CDATA section can hold "<" as plain text; skipping to its end keeps that from
            // being read as a tag.
            if (m_text.substr(m_pos, 9) == "<![CDATA[") {
                const std::size_t end = m_text.find("]]>", m_pos + 9);
                if (end == std::string_view::npos)
                    return fail(translate("ConnectionImport", "a CDATA section is not closed"));
                m_pos = end + 3;
                continue;
            }
            if (m_text.substr(m_pos, 2) == "<!")
                return fail(translate("ConnectionImport", "document type declarations are not accepted"));
            return readTag(element);
        }
        return false;
    }

    const std::string &error() const { return m_error; }

private:
    bool fail(const std::string &why)
    {
        // Returns false so that callers can hand the failure straight on. Moving to the end of the
        // text makes later calls of next() return false too, so no tag can follow an error.
        m_error = formatText(translate("ConnectionImport", "The file is not a connection file that can be read: %1."), {why});
        m_pos = m_text.size();
        return false;
    }

    static bool nameChar(char c)
    {
        // Bytes from 0x80 up belong to UTF-8 characters of several bytes and are taken into names
        // without a closer look.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
               c == '_' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }

    std::string readName()
    {
        // Gives an empty name when no name character stands here; readTag turns that into an
        // error.
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && nameChar(m_text[m_pos]))
            ++m_pos;
        return std::string(m_text.substr(start, m_pos - start));
    }

    static void appendUtf8(std::string &out, unsigned long code)
    {
        // code has to lie between 1 and 0x10FFFF, which decodeValue checks. 0x20AC takes the third
        // branch and gives the bytes E2 82 AC: the top 4 bits, then twice 6 bits.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Appends the decoded text to out. False means that fail() has set the error, and readTag then
    // gives up the tag.
    bool decodeValue(std::string_view raw, std::string &out)
    {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            // In the longest valid references, "&#x10FFFF;" and "&#1114111;", the ";" stands 9
            // places after the "&". One further than 10 places away is not taken as the end of
            // this entity.
            const std::size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos || semi - i > 10)
                return fail(translate("ConnectionImport", "an entity is not closed"));
            const std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (!entity.empty() && entity.front() == '#') {
                // from_chars does not accept the "x" of a hexadecimal reference, so it is cut off
                // together with the "#". An empty rest, as in "&#;", fails as an invalid number.
                const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
                const std::string_view digits = entity.substr(hex ? 2 : 1);
                unsigned long code = 0;
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
                if (ec != std::errc() || end != digits.data() + digits.size() || code == 0 || code > 0x10FFFF)
                    return fail(translate("ConnectionImport", "a character reference is invalid"));
                appendUtf8(out, code);
            } else {
                return fail(formatText(translate("ConnectionImport", "the entity &%1; is unknown"), {entity}));
            }
            // The step of the loop then moves on behind the ";". The decoded character is not
            // scanned again, so "&amp;lt;" gives the text "&lt;".
            i = semi;
        }
        return true;
    }

    bool readTag(Element &element)
    {
        // The caller reuses one Element for all tags, so attributes and flags of the previous tag
        // have to be cleared.
        element = Element();
        ++m_pos; // '<'
        if (m_pos < m_text.size() && m_text[m_pos] == '/') {
            element.closing = true;
            ++m_pos;
        }
        element.name = readName();
        if (element.name.empty())
            return fail(translate("ConnectionImport", "a tag has no name"));
        // Closing tags take the same path, so blanks before their ">" are accepted. The loop ends
        // with the tag or with an error, and the end of the text is one of the errors.
        for (;;) {
            skipBlanks();
            if (m_pos >= m_text.size())
                return fail(translate("ConnectionImport", "a tag is not closed"));
            if (m_text[m_pos] == '>') {
                ++m_pos;
                return true;
            }
            if (m_text.substr(m_pos, 2) == "/>") {
                element.selfClosing = true;
                m_pos += 2;
                return true;
            }
            const std::string attribute = readName();
            if (attribute.empty())
                return fail(translate("ConnectionImport", "an attribute has no name"));
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != '=')
                return fail(formatText(translate("ConnectionImport", "the attribute %1 has no value"), {attribute}));
            ++m_pos;
            skipBlanks();
            if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\''))
                return fail(formatText(translate("ConnectionImport", "the value of %1 is not quoted"), {attribute}));
            const char quote = m_text[m_pos++];
            // Looking for the matching quote first means that a ">" or "/>" inside a value does
            // not end the tag.
            const std::size_t end = m_text.find(quote, m_pos);
            if (end == std::string_view::npos)
                return fail(formatText(translate("ConnectionImport", "the value of %1 is not closed"), {attribute}));
            std::string value;
            if (!decodeValue(m_text.substr(m_pos, end - m_pos), value))
                return false;
            // A repeated attribute keeps its last value.
            element.attributes[attribute] = std::move(value);
            m_pos = end + 1;
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

// Walks through the tags with two stacks: folders is the path of the open containers, and open has
// one flag per open element that tells whether its end also leaves a folder. Connections copy
// folders as their path. The errors found along the way replace the result as a whole; unusable
// single connections are only listed as skipped.
ImportResult importMremoteng(std::string_view xml)
{
    ImportResult result;
    if (tooLarge(xml, result))
        return result;
    XmlScanner scanner(xml);
    XmlScanner::Element element;
    std::vector<std::string> folders;
    // Per open element: whether it opened a folder.
    std::vector<bool> open;
    bool sawRoot = false;
    while (scanner.next(element)) {
        if (element.closing) {
            // Names of closing tags are not compared with the opening ones. A surplus closing tag
            // is ignored, since there is nothing to pop.
            if (!open.empty()) {
                if (open.back())
                    folders.pop_back();
                open.pop_back();
            }
            continue;
        }
        const auto attribute = [&](const char *key) {
            const auto it = element.attributes.find(key);
            return it == element.attributes.end() ? std::string() : it->second;
        };
        const bool isRoot = element.name == "mrng:Connections" || element.name == "Connections";
        if (isRoot) {
            sawRoot = true;
            // The attribute stands on the root element, so an encrypted file is refused before the
            // content of that element is read.
            if (asciiLower(attribute("FullFileEncryption")) == "true") {
                result.error = translate("ConnectionImport", "The connection file is encrypted. Export it from mRemoteNG "
                                                             "without full file encryption, then import it again.");
                return result;
            }
        }
        bool folder = false;
        if (element.name == "Node") {
            const std::string type = attribute("Type");
            const std::string name = attribute("Name");
            if (type == "Container") {
                folders.push_back(name);
                // Added here and not just through addConnection, so that a container without
                // connections is kept as well.
                addFolder(result, folders);
                folder = true;
            } else if (type == "Connection") {
                if (entryLimitReached(result))
                    return result;
                const std::string protocol = attribute("Protocol");
                ImportedConnection connection;
                connection.folders = folders;
                connection.name = name;
                const std::string what = formatText(translate("ConnectionImport", "connection %1"), {name});
                bool supported = true;
                if (protocol == "SSH2")
                    connection.protocol = ImportProtocol::Ssh2;
                else if (protocol == "SSH1")
                    connection.protocol = ImportProtocol::Ssh1;
                else if (protocol == "Telnet")
                    connection.protocol = ImportProtocol::Telnet;
                else if (protocol == "Serial")
                    connection.protocol = ImportProtocol::Serial;
                else
                    supported = false;
                const std::string host = std::string(trimBlanks(attribute("Hostname")));
                int port = 0;
                if (!supported) {
                    result.skipped.push_back({what, unsupportedProtocolText(protocol)});
                } else if (connection.protocol == ImportProtocol::Serial) {
                    // For a serial connection the Hostname attribute is read as the name of the
                    // serial line, such as COM3.
                    if (parseSerialLine(host, connection.serialPort))
                        addConnection(result, std::move(connection));
                    else
                        result.skipped.push_back({what, badSerialLineText(host)});
                } else if (host.empty()) {
                    result.skipped.push_back({what, noHostText()});
                } else {
                    connection.host = host;
                    connection.user = attribute("Username");
                    // An unreadable or standard port leaves connection.port as it was, and the
                    // protocol's default applies later.
                    if (parseNumber(attribute("Port"), port, 1, 65535) && port != defaultPort(connection.protocol))
                        connection.port = port;
                    addConnection(result, std::move(connection));
                }
            }
        }
        if (!element.selfClosing) {
            // open grows by one per nested element, whatever its name, so its size is the current
            // depth.
            if (open.size() >= static_cast<std::size_t>(kMaxXmlDepth)) {
                result = ImportResult();
                result.error = formatText(translate("ConnectionImport", "The connection file nests deeper than %1 levels."),
                                          {std::to_string(kMaxXmlDepth)});
                return result;
            }
            open.push_back(folder);
        } else if (folder) {
            // A container without content has no closing tag that could leave the folder, so it is
            // left right away.
            folders.pop_back();
        }
    }
    // next() returns false at the end of the text and on an error alike, so the error is asked for
    // here. Connections read before it are dropped, so a damaged file is not imported in part.
    if (!scanner.error().empty()) {
        result = ImportResult();
        result.error = scanner.error();
    } else if (!sawRoot) {
        result = ImportResult();
        result.error = translate("ConnectionImport", "The file is no mRemoteNG connection file (it has no Connections element).");
    }
    return result;
}

// --- CSV -------------------------------------------------------------------------------

namespace {

// RFC 4180 records: fields split by ",", quoted fields may hold commas,
// doubled quotes and line breaks.
std::vector<std::vector<std::string>> csvRecords(std::string_view text, std::string &error)
{
    // fieldStarted tells whether the current field has had a character or an opening quote, quoted
    // whether the position is inside quotes. While quoted, commas and line breaks are content. An
    // empty list comes back both for an error and for an empty text, so the caller has to look at
    // error first.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false, fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one: "a""b" is read as a"b. A single one ends the
                // quoted part, and what follows up to the comma is appended to the same field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part only at the start of a field; in 5"x it is an ordinary
        // character.
        if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            // A blank line gives a record with one empty field and is dropped.
            if (!(record.size() == 1 && record.front().empty()))
                records.push_back(std::move(record));
            record.clear();
            // The extra one allows for the header row. Checking while reading keeps a long file
            // from being split to its end before it is refused.
            if (records.size() > kMaxImportEntries + 1) {
                error = tooManyEntriesText();
                return {};
            }
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        error = translate("ConnectionImport", "A quoted field of the CSV file is not closed.");
        return {};
    }
    // Takes in a last record without a line break. After a final break all three conditions are
    // false, so no empty record is added.
    if (fieldStarted || !field.empty() || !record.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> splitFolderPath(std::string_view path)
{
    // Both slashes separate, blanks around a name are cut and empty names dropped: "a// b \c"
    // gives a, b and c.
    std::vector<std::string> folders;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!trimBlanks(part).empty())
                folders.emplace_back(trimBlanks(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!trimBlanks(part).empty())
        folders.emplace_back(trimBlanks(part));
    return folders;
}

} // namespace

// Maps the header names to column numbers, then turns each further record into a connection or a
// skipped entry. Problems of the file as a whole end the import with an error; problems of one row
// do not disturb the others.
ImportResult importCsv(std::string_view text)
{
    ImportResult result;
    if (tooLarge(text, result))
        return result;
    // A UTF-8 byte order mark would otherwise stick to the first header name, and that column
    // would not be found.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> records = csvRecords(text, result.error);
    // Has to come before the test for an empty list, since csvRecords returns one after an error
    // too.
    if (!result.ok())
        return result;
    if (records.empty()) {
        result.error = translate("ConnectionImport", "The CSV file is empty: it needs a header row.");
        return result;
    }
    std::map<std::string, std::size_t> column;
    // Columns are found by name in any order and letter case, and unknown ones are ignored. Of two
    // columns with the same name the first counts, as emplace does not replace.
    for (std::size_t i = 0; i < records.front().size(); ++i)
        column.emplace(asciiLower(trimBlanks(records.front()[i])), i);
    for (const char *required : {"name", "host"}) {
        if (!column.count(required)) {
            result.error = formatText(translate("ConnectionImport", "The CSV file's header row has no column \"%1\"."), {required});
            return result;
        }
    }
    for (std::size_t row = 1; row < records.size(); ++row) {
        const std::vector<std::string> &record = records[row];
        const auto field = [&](const char *key) {
            // An optional column that is missing and a row shorter than the header both give an
            // empty text, so record is not read beyond its end.
            const auto it = column.find(key);
            return it == column.end() || it->second >= record.size() ? std::string()
                                                                      : std::string(trimBlanks(record[it->second]));
        };
        ImportedConnection connection;
        connection.name = field("name");
        connection.folders = splitFolderPath(field("folder"));
        const std::string what =
            formatText(translate("ConnectionImport", "line %1 (%2)"), {std::to_string(row + 1), connection.name});
        if (connection.name.empty()) {
            result.skipped.push_back({what, translate("ConnectionImport", "no name")});
            continue;
        }
        const std::string protocol = field("protocol");
        // An empty protocol field is no error: the connection keeps the protocol it was created
        // with.
        if (!protocol.empty() && !parseProtocolName(protocol, connection.protocol)) {
            result.skipped.push_back({what, unsupportedProtocolText(protocol)});
            continue;
        }
        const std::string host = field("host");
        const std::string port = field("port");
        // A serial row uses the host column for the line and the port column for the speed, as
        // exportConnections writes them: COM3 and 115200.
        if (connection.protocol == ImportProtocol::Serial) {
            if (!parseSerialLine(host, connection.serialPort)) {
                result.skipped.push_back({what, badSerialLineText(host)});
                continue;
            }
            if (!port.empty() && !parseNumber(port, connection.serialSpeed, 1, 10000000)) {
                result.skipped.push_back({what, formatText(translate("ConnectionImport", "the speed \"%1\" is not a number"), {port})});
                continue;
            }
        } else {
            if (host.empty()) {
                result.skipped.push_back({what, noHostText()});
                continue;
            }
            connection.host = host;
            if (!port.empty() && !parseNumber(port, connection.port, 1, 65535)) {
                result.skipped.push_back({what, badPortText(port)});
                continue;
            }
            // exportConnections writes standard ports out in full; here they turn back into 0.
            if (connection.port == defaultPort(connection.protocol))
                connection.port = 0;
            connection.user = field("user");
            connection.identityFile = field("keyfile");
        }
        addConnection(result, std::move(connection));
    }
    return result;
}

// --- Into the tree ----------------------------------------------------------------------

namespace {

// UTF-8 to Windows-1252; false (with the characters it lacks in missing)
// when the text cannot be stored as it is.
bool toCodePage(std::string_view utf8, std::string &out, std::string &missing)
{
    // Entry k is the character of byte 0x80 + k, the range in which Windows-1252 differs from
    // Unicode: the code 0x20AC is entry 0 and becomes byte 0x80.
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // out is started afresh, but missing is not: importedNodes passes the same string for several
    // texts to collect the characters of a whole entry.
    out.clear();
    bool ok = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The leading bits of the first byte tell the length: 110 means 2 bytes, 1110 means 3 and
        // 11110 means 4. Other bytes from 0x80 up cannot begin a character and give 0.
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        unsigned long code = 0;
        if (length == 0 || i + length > utf8.size()) {
            // A wrong or cut-off sequence is passed over one byte at a time. 0xFFFD is not in the
            // table, so it ends up among the missing characters.
            length = 1;
            code = 0xFFFD;
        } else if (length == 1) {
            code = b;
        } else {
            // The mask removes the length bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. The
            // bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9, which is stored as the one byte E9.
            code = b & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        char byte = 0;
        bool found = false;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            byte = static_cast<char>(code);
            found = true;
        } else {
            for (int k = 0; k < 32; ++k) {
                if (high[k] == code) {
                    byte = static_cast<char>(0x80 + k);
                    found = true;
                }
            }
        }
        if (found) {
            out += byte;
        } else {
            // The loop goes on after a missing character, so that the report can name them all,
            // each one once.
            ok = false;
            if (missing.find(utf8.substr(i, length)) == std::string::npos)
                missing += utf8.substr(i, length);
        }
        i += length;
    }
    return ok;
}

std::string folderText(const std::vector<std::string> &folders)
{
    // {a, b} gives "\a\b", and an entry at the top level gives an empty text, so callers can
    // append "\" and the name in both cases.
    std::string text;
    for (const std::string &folder : folders)
        text += "\\" + folder;
    return text;
}

} // namespace

std::string importedConnectionScript(const ImportedConnection &entry, const LocalTime &now,
                                     const std::string &shortTime, const std::vector<std::string> &logins)
{
    // The login store is used only when it has an entry for exactly this user name. Serial
    // connections are left out, as they are given no credentials.
    const bool withLogin = !entry.user.empty() && entry.protocol != ImportProtocol::Serial &&
                           std::find(logins.begin(), logins.end(), entry.user) != logins.end();
    WizardAnswers answers;
    answers.connectionName = entry.name;
    switch (entry.protocol) {
    case ImportProtocol::Ssh1:
    case ImportProtocol::Ssh2:
        answers.connectionType = entry.protocol == ImportProtocol::Ssh1 ? ConnectionType::Ssh1 : ConnectionType::Ssh2;
        // A key file switches to public key authentication; without one a password is asked for.
        answers.authentication = entry.identityFile.empty() ? SshAuthentication::Password : SshAuthentication::PublicKey;
        answers.keyFile = entry.identityFile;
        answers.userNameMethod = entry.user.empty() ? UserNameMethod::Interactive : UserNameMethod::Hardcoded;
        answers.userName = entry.user;
        answers.passwordMethod = PasswordMethod::Interactive;
        break;
    case ImportProtocol::Telnet:
        answers.connectionType = ConnectionType::Telnet;
        answers.userNameMethod = entry.user.empty() ? UserNameMethod::Interactive : UserNameMethod::Hardcoded;
        answers.userName = entry.user;
        answers.passwordMethod = PasswordMethod::Interactive;
        // The prompts lack their first letter, so "Login:" and "login:" both contain the text.
        answers.userNamePrompt = "ogin:";
        answers.passwordPrompt = "assword:";
        break;
    case ImportProtocol::Serial:
        answers.connectionType = ConnectionType::Serial;
        answers.userNameMethod = UserNameMethod::NoCredentials;
        // A speed of 0 means that the source gave none that could be used; the script then gets
        // 9600.
        answers.baudRate = std::to_string(entry.serialSpeed > 0 ? entry.serialSpeed : 9600);
        break;
    }
    // Comes after the switch because it replaces the user name and password methods chosen there.
    // The script holds markers built from the user name, not the password itself.
    if (withLogin) {
        // The login store's user name and password, filled in by the run.
        answers.userNameMethod = UserNameMethod::Hardcoded;
        answers.userName = std::string(kUserMarkerPrefix) + entry.user + "$";
        answers.passwordMethod = PasswordMethod::Hardcoded;
        answers.password = std::string(kPasswordMarkerPrefix) + entry.user + "$";
    }
    // For a serial line the port answer carries the COM number, and for the others a stored 0 is
    // turned back into the protocol's default port.
    answers.hostName = entry.host;
    answers.port = entry.protocol == ImportProtocol::Serial
                       ? std::to_string(entry.serialPort)
                       : std::to_string(entry.port > 0 ? entry.port : defaultPort(entry.protocol));
    return wizardScript(answers, ScriptTime{now, shortTime});
}

// Converts and filters the entries, then lists the tree depth-first. result is changed on the way:
// refused connections move to skipped and folders that cannot be stored are removed, so
// importSummary called afterwards reports what went into the tree. The texts left in result stay
// in UTF-8, while the nodes get Windows-1252.
NodeList importedNodes(ImportResult &result, const LocalTime &now, const std::string &shortTime,
                       std::string_view defaultColors, const std::vector<std::string> &logins)
{
    // Texts go into the tree as Windows-1252; an entry that cannot be stored
    // so is reported rather than stored with question marks.
    struct Converted {
        std::vector<std::string> folders;
        ImportedConnection connection; // texts in Windows-1252
    };
    std::vector<Converted> converted;
    std::vector<ImportedConnection> kept;
    for (ImportedConnection &entry : result.connections) {
        Converted c;
        std::string missing, text;
        bool ok = true;
        for (const std::string &folder : entry.folders) {
            // The call stands before "&& ok" on purpose of its effects: the other way round, a
            // first failure would skip the conversion of the remaining names.
            ok = toCodePage(folder, text, missing) && ok;
            c.folders.push_back(text);
        }
        c.connection = entry;
        for (std::string *field : {&c.connection.name, &c.connection.host, &c.connection.user,
                                   &c.connection.identityFile}) {
            ok = toCodePage(*field, text, missing) && ok;
            *field = text;
        }
        // Tested before ok, so a name that fails for both reasons is reported once, as a
        // separator.
        if (isSeparatorName(c.connection.name)) {
            result.skipped.push_back({folderText(entry.folders) + "\\" + entry.name,
                                      translate("ConnectionImport", "a name that begins with \"-\" makes a separator line")});
            continue;
        }
        if (!ok) {
            result.skipped.push_back({folderText(entry.folders) + "\\" + entry.name,
                                      formatText(translate("ConnectionImport", "a tree file cannot hold the characters \"%1\""), {missing})});
            continue;
        }
        converted.push_back(std::move(c));
        // entry is given up here, after its last use; c holds a converted copy of its own.
        kept.push_back(std::move(entry));
    }
    result.connections = std::move(kept);

    // Folders in the order they first appear; connections after the folder
    // they belong to, in source order.
    struct Folder {
        std::vector<std::string> path; // Windows-1252
        std::size_t order = 0;
    };
    std::vector<Folder> folders;
    std::vector<std::vector<std::string>> folderUtf8;
    std::vector<std::size_t> folderOrder;
    for (std::size_t i = 0; i < result.folders.size(); ++i) {
        std::string missing, text;
        Folder folder;
        folder.order = i < result.folderOrder.size() ? result.folderOrder[i] : 0;
        bool ok = true;
        for (const std::string &name : result.folders[i]) {
            ok = toCodePage(name, text, missing) && ok;
            folder.path.push_back(text);
        }
        // A folder that cannot be converted is left out without a report. Nothing loses its parent
        // by that: connections and subfolders below it have the same name in their paths and fail
        // as well.
        if (ok) {
            folders.push_back(std::move(folder));
            folderUtf8.push_back(result.folders[i]);
            folderOrder.push_back(folders.back().order);
        }
    }
    result.folders = std::move(folderUtf8);
    // folders and folderOrder are matched by index, so both have to be replaced together.
    result.folderOrder = std::move(folderOrder);

    NodeList nodes;
    const std::string stamp = formatStamp(now);
    // Gives the fields that folders and connections share. The icon is computed last, from the
    // otherwise finished record.
    const auto folderRecord = [&](const std::string &name, int level) {
        NodeRecord record = newConnectionData(escapeName(name), nullptr, defaultColors);
        record.updated = stamp;
        record.schedule = kWizardNodeSchedule;
        record.level = level;
        record.imageIndex = nodeImageIndex(record, false);
        return record;
    };
    // Depth-first: the connections and sub-folders of each folder in the
    // order the source has them. Keys: source place * 2, + 1 for a folder.
    using Child = std::pair<std::size_t, const void *>;
    // Maps a folder path to the items directly inside it; the empty path is the top level. The
    // pointers lead into converted and folders, so neither vector may grow from here on. The
    // lowest bit of the key tells which type a pointer has.
    std::map<std::vector<std::string>, std::vector<Child>> children;
    for (const Converted &c : converted)
        children[c.folders].emplace_back(c.connection.order * 2, &c);
    for (const Folder &folder : folders) {
        // path has at least one name, because addFolder starts with prefixes of length 1, so end()
        // - 1 is valid. A top-level folder gets the empty path as its parent.
        std::vector<std::string> parent(folder.path.begin(), folder.path.end() - 1);
        children[parent].emplace_back(folder.order * 2 + 1, &folder);
    }
    // With folder a at place 0, connection x in it at 1 and connection y at the top at 2, the top
    // level holds the keys 1 and 4, and a holds the key 2. The nodes come out as a (level 1), x
    // (level 2), y (level 1).
    const std::function<void(const std::vector<std::string> &)> emit = [&](const std::vector<std::string> &parent) {
        const auto found = children.find(parent);
        // A folder without content has no map entry, which ends the recursion.
        if (found == children.end())
            return;
        std::vector<Child> &items = found->second;
        std::sort(items.begin(), items.end(), [](const Child &a, const Child &b) { return a.first < b.first; });
        const int level = static_cast<int>(parent.size()) + 1;
        for (const auto &[key, item] : items) {
            if (key % 2 == 0) {
                const Converted &c = *static_cast<const Converted *>(item);
                NodeRecord record = folderRecord(c.connection.name, level);
                record.macro = encodeField(importedConnectionScript(c.connection, now, shortTime, logins));
                // Computed a second time, because folderRecord chose the icon while the record had
                // no connection macro yet.
                record.imageIndex = nodeImageIndex(record, false);
                nodes.push_back(std::move(record));
            } else {
                const Folder &folder = *static_cast<const Folder *>(item);
                nodes.push_back(folderRecord(folder.path.back(), level));
                // The content has to follow its folder directly: the list is flat, and the level
                // alone tells what belongs to what.
                emit(folder.path);
            }
        }
    };
    emit({});
    return nodes;
}

// With done false this is a preview, "3 connections in 2 folders to import, 1 entry skipped:", and
// with done true the report of the same counts. After an error there is nothing to count, and the
// error text is returned alone.
std::string importSummary(const ImportResult &result, bool done)
{
    if (!result.ok())
        return result.error;
    const std::size_t n = result.connections.size();
    // Pieces, each translated whole: "3 connections", "in 2 folders", ...
    const auto counted = [](std::size_t count, const char *one, const char *many) {
        // The literals reach translate through parameters, which is why the calls below mark them
        // with QT_TRANSLATE_NOOP for the translation tools.
        return formatText(translate("ConnectionImport", count == 1 ? one : many), {std::to_string(count)});
    };
    std::string what = counted(n, QT_TRANSLATE_NOOP("ConnectionImport", "%1 connection"),
                               QT_TRANSLATE_NOOP("ConnectionImport", "%1 connections"));
    if (!result.folders.empty())
        what = formatText(translate("ConnectionImport", "%1 in %2"),
                          {what, counted(result.folders.size(), QT_TRANSLATE_NOOP("ConnectionImport", "%1 folder"),
                                         QT_TRANSLATE_NOOP("ConnectionImport", "%1 folders"))});
    std::string text = formatText(done ? translate("ConnectionImport", "%1 imported")
                                       : translate("ConnectionImport", "%1 to import"),
                                  {what});
    const std::size_t s = result.skipped.size();
    // The colon announces the list of skipped entries that the loop below adds; without any the
    // sentence ends with a full stop.
    if (s > 0)
        text = formatText(translate("ConnectionImport", "%1, %2 skipped:"),
                          {text, counted(s, QT_TRANSLATE_NOOP("ConnectionImport", "%1 entry"),
                                         QT_TRANSLATE_NOOP("ConnectionImport", "%1 entries"))});
    else
        text = formatText(translate("ConnectionImport", "%1."), {text});
    for (const SkippedEntry &skip : result.skipped)
        text += "\n" + skip.entry + ": " + skip.reason;
    return text;
}

} // namespace vantor
